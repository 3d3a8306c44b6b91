#include "shell/playbackbar.h"

#include "shell/canvaswidget.h"
#include "shell/keyboardaccess.h"
#include "shell/stepnumber.h"
#include "shell/timelineslider.h"
#include "shell/wraplayout.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace {

/// The tooltip of a command: its name and the key that works from every pane.
QString ToolTip(const QString& text, const QKeySequence& key) {
    return QString("%1 (%2)").arg(QString(text).remove('&'),
                                  key.toString(QKeySequence::NativeText));
}

} // namespace

CPlaybackBar::CPlaybackBar(CCanvasWidget& canvas, QWidget* parent)
    : QWidget(parent), m_canvas(&canvas), m_playback(canvas.View().Playback()) {
    m_toolBar = new QToolBar(this);
    m_toolBar->setIconSize(QSize(16, 16));
    // The commands' keys work whichever pane has the focus, so none of them may be a key a
    // pane uses itself: the tree's arrows, Home, End and type-to-find (Space among it), the
    // speed box's Space, Home and End. Shift+Left/Right stay free for the operations.
    m_first = AddCommand("&First Step", "media-skip-backward", QStyle::SP_MediaSkipBackward,
                         QKeySequence(Qt::CTRL | Qt::Key_Home));
    m_previous = AddCommand("P&revious Step", "media-seek-backward", QStyle::SP_MediaSeekBackward,
                            QKeySequence(Qt::CTRL | Qt::Key_Left));
    m_play =
        AddCommand("&Play", "media-playback-start", QStyle::SP_MediaPlay, QKeySequence(Qt::Key_F5));
    m_next = AddCommand("&Next Step", "media-seek-forward", QStyle::SP_MediaSeekForward,
                        QKeySequence(Qt::CTRL | Qt::Key_Right));
    m_last = AddCommand("&Last Step", "media-skip-forward", QStyle::SP_MediaSkipForward,
                        QKeySequence(Qt::CTRL | Qt::Key_End));
    m_previousOperation = AddCommand("Previous &Operation", "go-previous", QStyle::SP_ArrowLeft,
                                     QKeySequence(Qt::SHIFT | Qt::Key_Left));
    m_nextOperation = AddCommand("Nex&t Operation", "go-next", QStyle::SP_ArrowRight,
                                 QKeySequence(Qt::SHIFT | Qt::Key_Right));
    // On the canvas, which has no keys of its own but its arrows, the short keys work too.
    const std::pair<Qt::Key, QAction*> canvasKeys[] = {
        {Qt::Key_Space, m_play}, {Qt::Key_Home, m_first}, {Qt::Key_End, m_last}};
    for (const auto& [key, action] : canvasKeys) {
        auto* shortcut = new QShortcut(QKeySequence(key), &canvas);
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, action, &QAction::trigger);
    }
    CDataView& view = canvas.View();
    connect(m_previousOperation, &QAction::triggered, this,
            [this] { m_canvas->View().Playback().PreviousOperation(); });
    connect(m_nextOperation, &QAction::triggered, this,
            [this] { m_canvas->View().Playback().NextOperation(); });
    connect(m_first, &QAction::triggered, this, [this] { m_canvas->View().GoToStep(0); });
    connect(m_previous, &QAction::triggered, this, [this] { m_canvas->View().StepBack(); });
    connect(m_play, &QAction::triggered, this, [this] { m_canvas->View().TogglePlay(); });
    connect(m_next, &QAction::triggered, this, [this] { m_canvas->View().StepForward(); });
    connect(m_last, &QAction::triggered, this,
            [this] { m_canvas->View().GoToStep(m_playback.StepCount() - 1); });

    m_counter = new QLabel(this);
    m_counter->setAccessibleName("Step");
    m_counter->setMinimumWidth(m_counter->fontMetrics().horizontalAdvance("Step 8888 of 8888"));
    InstallTimelineAccessible();
    m_timeline = new CTimelineSlider(this);
    m_timeline->setToolTip("Timeline: drag or click to go to a step, or to an operation of the "
                           "current step");
    connect(m_timeline, &QSlider::valueChanged, this, &CPlaybackBar::OnTimelineMoved);
    connect(m_timeline, &QSlider::sliderReleased, this, &CPlaybackBar::Refresh);

    // The label and its box wrap to a new row together.
    auto* speedGroup = new QWidget(this);
    auto* speedLabel = new QLabel("Spee&d:", speedGroup);
    m_speed = new QComboBox(speedGroup);
    for (ESpeed speed : kSpeeds)
        m_speed->addItem(CPlayback::SpeedName(speed));
    m_speed->setToolTip("Playback speed");
    speedLabel->setBuddy(m_speed);
    connect(m_speed, &QComboBox::activated, this, &CPlaybackBar::OnSpeedChosen);
    m_speedRow = new QHBoxLayout(speedGroup);
    m_speedRow->setContentsMargins(0, 0, 0, 0);
    m_speedRow->addWidget(speedLabel);
    m_speedRow->addWidget(m_speed);

    // A narrow window puts what does not fit on a second row rather than behind the
    // toolbar's extension button.
    m_layout = new CWrapLayout(this);
    m_layout->setContentsMargins(4, 0, 4, 0);
    m_layout->addWidget(m_toolBar);
    m_layout->addWidget(m_counter);
    m_layout->addWidget(m_timeline);
    m_layout->addWidget(speedGroup);
    m_timeline->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    m_playback.AddObserver(this);
    if (const auto saved =
            CPlayback::SpeedNamed(QSettings().value(kSpeedKey).toString().toStdString()))
        view.SetSpeed(*saved);
    Refresh();
}

CPlaybackBar::~CPlaybackBar() {
    m_playback.RemoveObserver(this);
}

QAction* CPlaybackBar::AddCommand(const QString& text, const QString& icon,
                                  QStyle::StandardPixmap fallbackIcon, const QKeySequence& key) {
    // The desktop's icon theme first; the style's own media icons where it has none.
    auto* action =
        new QAction(QIcon::fromTheme(icon, style()->standardIcon(fallbackIcon)), text, this);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(ToolTip(text, key));
    action->setStatusTip(QString(text).remove('&'));
    m_toolBar->addAction(action);
    // Tab reaches the buttons; a click leaves the focus where it was (on the canvas, say).
    m_toolBar->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
    // The bar and the canvas both carry the commands, so their keys work in either.
    addAction(action);
    m_canvas->addAction(action);
    return action;
}

QToolButton* CPlaybackBar::AddToggle(QAction* action) {
    if (action->icon().isNull())
        action->setIcon(QIcon::fromTheme("dialog-question",
                                         style()->standardIcon(QStyle::SP_MessageBoxQuestion)));
    // The menu keeps showing the toggle as a check mark, like its other checkable items.
    action->setIconVisibleInMenu(false);
    // Beside the speed, which wraps onto a row of its own in a narrow window: on the toolbar
    // it would push the counter onto a third row.
    auto* button = new QToolButton(m_speedRow->parentWidget());
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setIconSize(m_toolBar->iconSize());
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFocusPolicy(Qt::TabFocus);
    m_speedRow->addWidget(button);
    m_toggles << button;
    const QString name = QString(action->text()).remove('&');
    button->setToolTip(action->statusTip().isEmpty() ? name : name + ": " + action->statusTip());
    button->setAccessibleName(name);
    return button;
}

void CPlaybackBar::StopAutoplayOnKeysIn(QWidget* pane) {
    pane->installEventFilter(this);
    m_keyPanes.append(pane);
}

bool CPlaybackBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && m_keyPanes.contains(watched) && m_canvas &&
        !IsModifierKey(static_cast<QKeyEvent*>(event)->key()))
        m_canvas->View().StopAutoplay();
    return QWidget::eventFilter(watched, event);
}

void CPlaybackBar::Refresh() {
    const CPlayback& playback = m_playback;
    const CPlaybackPosition position = playback.Position();
    const bool active = position.hasCase && position.stepCount > 0;
    setEnabled(active);
    m_first->setEnabled(active && position.step != 0);
    m_previous->setEnabled(active && position.step >= 0);
    m_play->setEnabled(active);
    m_next->setEnabled(active && position.step + 1 < position.stepCount);
    m_last->setEnabled(active && position.step + 1 < position.stepCount);
    m_previousOperation->setEnabled(active && position.step >= 0);
    m_nextOperation->setEnabled(active &&
                                (position.step + 1 < position.stepCount ||
                                 playback.ReachedOperation() + 1 < position.operationCount));

    const bool playing = playback.IsPlaying();
    const QString playText = playing ? "&Pause" : "&Play";
    if (m_play->text() != playText) {
        m_play->setText(playText);
        m_play->setToolTip(ToolTip(playText, m_play->shortcut()));
        m_play->setIcon(playing ? QIcon::fromTheme("media-playback-pause",
                                                   style()->standardIcon(QStyle::SP_MediaPause))
                                : QIcon::fromTheme("media-playback-start",
                                                   style()->standardIcon(QStyle::SP_MediaPlay)));
    }
    // Most calls only move the frame within a step; the rest of the bar stays as it is.
    const QString counter = StepOfText(position.step, position.stepCount);
    if (m_counter->text() != counter)
        m_counter->setText(counter);
    if (!m_timeline->isSliderDown())
        m_timelineMap = playback.TimelineMap();
    {
        // The bar shows the playback's position; only the user's moves of the timeline act.
        const QSignalBlocker blocker(m_timeline);
        if (m_timeline->maximum() != m_timelineMap.Length())
            m_timeline->setRange(0, m_timelineMap.Length());
        m_timeline->setValue(m_timelineMap.ValueOf(position.step, position.operation));
        m_timeline->SetMap(m_timelineMap);
    }
    m_timeline->SetStepProgress(position.frame, position.frameCount);
    const int speedIndex = int(std::find(std::begin(kSpeeds), std::end(kSpeeds), playback.Speed()) -
                               std::begin(kSpeeds));
    if (m_speed->currentIndex() != speedIndex) {
        const QSignalBlocker blocker(m_speed);
        m_speed->setCurrentIndex(speedIndex);
    }
}

void CPlaybackBar::OnSpeedChosen(int index) {
    if (index < 0 || index >= int(std::size(kSpeeds)))
        return;
    ChooseSpeed(kSpeeds[index]);
}

void CPlaybackBar::ChooseSpeed(ESpeed speed) {
    m_canvas->View().SetSpeed(speed);
    QSettings().setValue(kSpeedKey, CPlayback::SpeedName(speed));
}

void CPlaybackBar::OnTimelineMoved(int value) {
    m_canvas->View().Playback().GoToTimeline(m_timelineMap, value);
}
