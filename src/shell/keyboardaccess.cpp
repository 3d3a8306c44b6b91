/*
 * Adds keyboard and assistive-technology support to the main window. A custom accessible interface
 * for CTimelineSlider is installed once through a Qt accessibility factory. It reports the
 * timeline's value as the text from TimelineValueText and exposes the slider's range through the
 * value interface. The Playback menu reuses the playback bar's toolbar actions and adds a Speed
 * submenu whose checks follow the bar's speed chooser each time it opens. InstallKeyboardAccess
 * binds F10 to the menu bar and names the panes that no label names.
 */
#include "shell/keyboardaccess.h"

#include "shell/canvaswidget.h"
#include "shell/codeview.h"
#include "shell/lumoview.h"
#include "shell/mainframe.h"
#include "shell/playbackbar.h"
#include "shell/stepnumber.h"
#include "shell/timelineslider.h"

#include <QAccessibleWidget>
#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

#include <iterator>

namespace {

/// The timeline for assistive technology: a slider whose value reads as the step counter does
/// ("step 3 of 12"), not as a bare number.
class CTimelineAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit CTimelineAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Slider) {}

    // Only the value and an empty name are replaced; every other text comes from the plain widget
    // interface.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return TimelineValueText(Slider()->Map(), Slider()->value());
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return "Timeline";
        return QAccessibleWidget::text(kind);
    }
    // Handing out this object as the value interface lets assistive tools read and set the
    // position as a number as well as read it as text.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return Slider()->value(); }
    // A value set by assistive technology moves the slider just as the user would, so the slider's
    // own signals follow.
    void setCurrentValue(const QVariant& value) override { Slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return Slider()->maximum(); }
    QVariant minimumValue() const override { return Slider()->minimum(); }
    QVariant minimumStepSize() const override { return Slider()->singleStep(); }

private:
    // The factory creates this interface only for objects whose class name is CTimelineSlider's,
    // which this cast relies on.
    CTimelineSlider* Slider() const { return static_cast<CTimelineSlider*>(widget()); }
};

// Returning null leaves every other object to Qt's other factories and its default interfaces.
QAccessibleInterface* TimelineAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(CTimelineSlider::staticMetaObject.className()) &&
        object->isWidgetType())
        return new CTimelineAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

// One checkable action per entry of kSpeeds, made exclusive by a group owned by the submenu. Each
// action captures its index and passes kSpeeds[i] to the bar.
void AddSpeedMenu(QMenu& menu, CPlaybackBar& bar) {
    QMenu* speeds = menu.addMenu("&Speed");
    auto* group = new QActionGroup(speeds);
    for (std::size_t i = 0; i < std::size(kSpeeds); ++i) {
        QAction* action = speeds->addAction(CPlayback::SpeedName(kSpeeds[i]));
        action->setCheckable(true);
        action->setStatusTip("Play the steps at this speed");
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, &bar,
                         [&bar, i] { bar.ChooseSpeed(kSpeeds[i]); });
    }
    // The bar's chooser shows the speed; the menu reads it whenever it opens.
    QObject::connect(speeds, &QMenu::aboutToShow, speeds, [speeds, &bar] {
        // Action i is checked when the chooser's current index is i, so the chooser's entries and
        // these actions must line up by position.
        const int current = bar.SpeedChooser()->currentIndex();
        const QList<QAction*> actions = speeds->actions();
        for (int i = 0; i < actions.size(); ++i)
            actions[i]->setChecked(i == current);
    });
}

} // namespace

// PositionAt splits the slider value into a step and an operation, and a negative operation means
// a whole-step position. Operation index 1 of a map with 12 steps and 9 operations reads "step N
// of 12, operation 2 of 9", where N is StepNumber(step).
QString TimelineValueText(const CTimelineMap& map, int value) {
    const auto [step, operation] = map.PositionAt(value);
    QString text = QString("step %1 of %2").arg(StepNumber(step)).arg(map.stepCount);
    if (operation < 0)
        return text;
    return text + QString(", operation %1 of %2").arg(operation + 1).arg(map.operationCount);
}

QMenu* AddPlaybackMenu(QMenuBar& menuBar, CPlaybackBar& bar) {
    QMenu* menu = menuBar.addMenu("&Playback");
    // The bar's own actions, in its order, whatever commands it carries.
    for (QAction* action : bar.ToolBar()->actions())
        menu->addAction(action);
    menu->addSeparator();
    AddSpeedMenu(*menu, bar);
    return menu;
}

void InstallTimelineAccessible() {
    // A function-local static is initialised exactly once, so later calls install nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(TimelineAccessibleFactory);
        return true;
    }();
    (void)installed;
}

void InstallKeyboardAccess(CMainFrame& frame) {
    // F10 opens the first menu, as on the common Linux desktops; Alt alone or Alt+letter
    // reaches the menus as Qt does everywhere.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), &frame);
    // The shortcut is owned by the frame; with no menus on the bar, F10 does nothing.
    QObject::connect(menuKey, &QShortcut::activated, &frame, [&frame] {
        QMenuBar* bar = frame.menuBar();
        if (!bar->actions().isEmpty())
            bar->setActiveAction(bar->actions().first());
    });

    // Panes whose names no label beside them gives.
    frame.TreeView()->setAccessibleName("Topics");
    // The column gets a header label as well, though CLumoView hides its header.
    frame.TreeView()->setHeaderLabel("Topic");
    frame.CodeView()->setAccessibleName("Code");
    frame.PlaybackBar()->Timeline()->setAccessibleName("Timeline");
}
