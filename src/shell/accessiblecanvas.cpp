#include "shell/accessiblecanvas.h"

#include "scene/dataview.h"
#include "scene/picturedescription.h"
#include "shell/accessibility.h"
#include "shell/canvaswidget.h"

QString CanvasAccessibleName(const CPlayback& playback) {
    if (const CUseCase* useCase = playback.Case())
        return QString::fromLatin1(useCase->m_title.c_str());
    return QString::fromLatin1(WelcomePageHeading().c_str());
}

QString CanvasAccessibleDescription(const CPlayback& playback) {
    const CUseCase* useCase = playback.Case();
    if (!useCase)
        return QString::fromLatin1(WelcomePageText().c_str());
    return QString::fromStdString(DescribeStepPicture(*useCase, playback.Step())).trimmed();
}

CCanvasAccessible::CCanvasAccessible(CCanvasWidget* canvas)
    : QAccessibleWidget(canvas, QAccessible::Canvas) {}

CCanvasWidget* CCanvasAccessible::Canvas() const {
    return static_cast<CCanvasWidget*>(widget());
}

QString CCanvasAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return CanvasAccessibleName(Canvas()->View().Playback());
    case QAccessible::Description:
        return CanvasAccessibleDescription(Canvas()->View().Playback());
    default:
        return QAccessibleWidget::text(t);
    }
}

CCanvasDescriptionNotifier::CCanvasDescriptionNotifier(CCanvasWidget& canvas)
    : QObject(&canvas), m_canvas(canvas), m_playback(canvas.View().Playback()) {
    m_playback.AddObserver(this);
}

CCanvasDescriptionNotifier::~CCanvasDescriptionNotifier() {
    m_playback.RemoveObserver(this);
}

void CCanvasDescriptionNotifier::CaseChanged() {
    QAccessibleEvent name(&m_canvas, QAccessible::NameChanged);
    SendAccessibilityEvent(name);
    QAccessibleEvent description(&m_canvas, QAccessible::DescriptionChanged);
    SendAccessibilityEvent(description);
}

void CCanvasDescriptionNotifier::StepChanged(int) {
    QAccessibleEvent description(&m_canvas, QAccessible::DescriptionChanged);
    SendAccessibilityEvent(description);
}
