#include "shell/playbackbar.h"

#include "shell/canvaswidget.h"
#include "shell/timelineslider.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>

#include <algorithm>
#include <iterator>

namespace {

QString CounterText(const CPlaybackPosition& position) {
    return QString("Step %1 of %2").arg(position.step + 1).arg(position.stepCount);
}

} // namespace

CPlaybackBar::CPlaybackBar(CCanvasWidget& canvas, QWidget* parent)
    : QWidget(parent), m_canvas(&canvas), m_playback(canvas.View().Playback()) {
    m_toolBar = new QToolBar(this);
    m_toolBar->setIconSize(QSize(16, 16));
    const auto scoped = Qt::WidgetWithChildrenShortcut;
    m_first = AddCommand("First step", "media-skip-backward", QStyle::SP_MediaSkipBackward,
                         QKeySequence(Qt::Key_Home), scoped);
    m_previous = AddCommand("Previous step", "media-seek-backward", QStyle::SP_MediaSeekBackward,
                            QKeySequence(Qt::CTRL | Qt::Key_Left), scoped);
    // Space plays from anywhere in the window: a learner who has just chosen a topic in the
    // tree starts it without moving the focus.
    m_play = AddCommand("Play", "media-playback-start", QStyle::SP_MediaPlay,
                        QKeySequence(Qt::Key_Space), Qt::WindowShortcut);
    m_next = AddCommand("Next step", "media-seek-forward", QStyle::SP_MediaSeekForward,
                        QKeySequence(Qt::CTRL | Qt::Key_Right), scoped);
    m_last = AddCommand("Last step", "media-skip-forward", QStyle::SP_MediaSkipForward,
                        QKeySequence(Qt::Key_End), scoped);
    m_previousOperation = AddCommand("Previous operation", "go-previous", QStyle::SP_ArrowLeft,
                                     QKeySequence(Qt::SHIFT | Qt::Key_Left), scoped);
    m_nextOperation = AddCommand("Next operation", "go-next", QStyle::SP_ArrowRight,
                                 QKeySequence(Qt::SHIFT | Qt::Key_Right), scoped);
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
    m_counter->setMinimumWidth(m_counter->fontMetrics().horizontalAdvance("Step 8888 of 8888"));
    m_timeline = new CTimelineSlider(this);
    m_timeline->setToolTip("Timeline: drag or click to go to a step, or to an operation of the "
                           "current step");
    connect(m_timeline, &QSlider::valueChanged, this, &CPlaybackBar::OnTimelineMoved);
    connect(m_timeline, &QSlider::sliderReleased, this, &CPlaybackBar::Refresh);

    auto* speedLabel = new QLabel("Speed:", this);
    m_speed = new QComboBox(this);
    for (ESpeed speed : kSpeeds)
        m_speed->addItem(CPlayback::SpeedName(speed));
    m_speed->setToolTip("Playback speed");
    speedLabel->setBuddy(m_speed);
    connect(m_speed, &QComboBox::activated, this, &CPlaybackBar::OnSpeedChosen);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_counter);
    layout->addWidget(m_timeline, 1);
    layout->addWidget(speedLabel);
    layout->addWidget(m_speed);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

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
                                  QStyle::StandardPixmap fallbackIcon, const QKeySequence& key,
                                  Qt::ShortcutContext context) {
    // The desktop's icon theme first; the style's own media icons where it has none.
    auto* action =
        new QAction(QIcon::fromTheme(icon, style()->standardIcon(fallbackIcon)), text, this);
    action->setShortcut(key);
    action->setShortcutContext(context);
    action->setToolTip(QString("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText)));
    action->setStatusTip(text);
    m_toolBar->addAction(action);
    // The bar and the canvas both carry the commands, so their keys work in either.
    addAction(action);
    m_canvas->addAction(action);
    return action;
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
    const QString playText = playing ? "Pause" : "Play";
    if (m_play->text() != playText) {
        m_play->setText(playText);
        m_play->setToolTip(playText + " (Space)");
        m_play->setIcon(playing ? QIcon::fromTheme("media-playback-pause",
                                                   style()->standardIcon(QStyle::SP_MediaPause))
                                : QIcon::fromTheme("media-playback-start",
                                                   style()->standardIcon(QStyle::SP_MediaPlay)));
    }
    // Most calls only move the frame within a step; the rest of the bar stays as it is.
    const QString counter = CounterText(position);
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
    const ESpeed speed = kSpeeds[index];
    m_canvas->View().SetSpeed(speed);
    QSettings().setValue(kSpeedKey, CPlayback::SpeedName(speed));
}

void CPlaybackBar::OnTimelineMoved(int value) {
    m_canvas->View().Playback().GoToTimeline(m_timelineMap, value);
}
