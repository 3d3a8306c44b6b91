/*
 * Gives the canvas an accessible name and description taken from the playback, and tells assistive
 * technology when they change. CCanvasAccessible builds both strings afresh each time it is asked.
 * CCanvasDescriptionNotifier observes the same playback and sends only change events, after which
 * a reader fetches the new text through the interface.
 */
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
    QString picture =
        QString::fromStdString(DescribeStepPicture(*useCase, playback.Step())).trimmed();
    // Standing on an operation, the reader first hears what it shows, told from the step's
    // own sentence of it (the question a comparison asked and its answer), not from pixels.
    const CCaseStep* step = playback.CurrentStep();
    const int operation = playback.Operation();
    // With no current step, or with an operation index outside the step's events (such as -1),
    // only the picture is told.
    if (!step || operation < 0 || operation >= int(step->m_events.size()))
        return picture;
    const CStepEvent& event = step->m_events[std::size_t(operation)];
    QString shown =
        QStringLiteral("Operation %1 of %2").arg(operation + 1).arg(playback.OperationCount());
    if (!event.m_call.IsEmpty())
        shown += QStringLiteral(" in ") + QString::fromLatin1(event.m_call.c_str());
    shown += QStringLiteral(": ") + QString::fromLatin1(event.m_text.c_str()) + QStringLiteral(".");
    // An empty picture leaves no trailing line break after the sentence.
    return picture.isEmpty() ? shown : shown + QStringLiteral("\n") + picture;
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
    // A new case changes the title as well as the picture, so both events go out; steps and
    // operations change only the description.
    QAccessibleEvent name(&m_canvas, QAccessible::NameChanged);
    SendAccessibilityEvent(name);
    QAccessibleEvent description(&m_canvas, QAccessible::DescriptionChanged);
    SendAccessibilityEvent(description);
}

void CCanvasDescriptionNotifier::OperationChanged() {
    QAccessibleEvent description(&m_canvas, QAccessible::DescriptionChanged);
    SendAccessibilityEvent(description);
}

void CCanvasDescriptionNotifier::StepChanged(int) {
    QAccessibleEvent description(&m_canvas, QAccessible::DescriptionChanged);
    SendAccessibilityEvent(description);
}
