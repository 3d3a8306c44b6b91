/*
 * Announces the narration list's new sentences to assistive technology and exposes them as
 * read-only text. CNarrationLiveRegion follows the model's signals: FollowRows and FollowReset
 * switch steps through StartStep and pass each new sentence to Announce. m_next marks the step's
 * first sentence not yet told. On Qt 6.8 and later Announce sends an announcement; before that it
 * records a text insertion and queues the sentence for NotifyNext, which shows one notice at a
 * time, paced by the m_speaking timer. The two accessible classes read the region's text.
 */
#include "shell/accessiblenarration.h"

#include "shell/accessibility.h"
#include "shell/narrationpane.h"

#include <QAccessible>

#include <algorithm>

CNarrationLiveRegion::CNarrationLiveRegion(CNarrationModel& model, const CPlayback& playback,
                                           QWidget* parent)
    : QWidget(parent), m_model(&model), m_playback(playback) {
    setAccessibleName("Narration announcements");
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No room taken: the sentences are shown by the narration list.
    setGeometry(0, 0, 0, 0);
    // Insertions and removals both go to FollowRows, which tells from the last row's event index
    // whether the learner moved forward or back.
    connect(&model, &QAbstractItemModel::rowsInserted, this, &CNarrationLiveRegion::FollowRows);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &CNarrationLiveRegion::FollowRows);
    connect(&model, &QAbstractItemModel::modelReset, this, &CNarrationLiveRegion::FollowReset);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    constexpr int kNotices = 4;
    for (int i = 0; i < kNotices; ++i) {
        auto* notice = new QWidget(this);
        notice->setObjectName(kNarrationNoticeName);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setGeometry(0, 0, 0, 0);
        m_notices.push_back(notice);
    }
    // Single-shot: each timeout lets NotifyNext show the next waiting sentence, which starts the
    // timer again.
    m_speaking.setSingleShot(true);
    connect(&m_speaking, &QTimer::timeout, this, &CNarrationLiveRegion::NotifyNext);
#endif
}

int CNarrationLiveRegion::SpeakingMilliseconds(const QString& sentence, int wordsPerMinute) {
    const qsizetype words = sentence.split(' ', Qt::SkipEmptyParts).size();
    // A breath of one word's time between sentences.
    return int((words + 1) * 60'000 / std::max(1, wordsPerMinute));
}

void CNarrationLiveRegion::NotifyNext() {
    if (m_notices.empty())
        return;
    // Starting the timer for a sentence ends this loop, so one sentence is shown per timeout.
    while (!m_speaking.isActive() && !m_waiting.empty()) {
        const QString sentence = m_waiting.front();
        m_waiting.pop_front();
        QWidget* notice = m_notices[m_nextNotice];
        m_nextNotice = (m_nextNotice + 1) % m_notices.size();
        notice->setAccessibleName(sentence);
        // Readers speak a notification when it is shown, wherever the focus is.
        QAccessibleEvent shown(notice, QAccessible::ObjectShow);
        SendAccessibilityEvent(shown);
        if (const int speaking = SpeakingMilliseconds(sentence, m_wordsPerMinute); speaking > 0)
            m_speaking.start(speaking);
    }
}

int CNarrationLiveRegion::StepIndex(const CCaseStep* step) const {
    const CUseCase* useCase = m_playback.Case();
    if (!useCase || !step)
        return -1;
    for (std::size_t i = 0; i < useCase->m_steps.size(); ++i)
        if (&useCase->m_steps[i] == step)
            return int(i);
    return -1;
}

void CNarrationLiveRegion::StartStep(const CCaseStep* step) {
    // While playing, the queue is kept so that automatic playback is spoken in full.
    if (!m_playback.IsPlaying()) {
        // The learner moved on by hand: what was waiting to be spoken is stale now.
        m_waiting.clear();
        m_speaking.stop();
    }
    const int from = StepIndex(m_step);
    // Only a move to the very next step tells the old step's remaining sentences, filtered by the
    // model's detail; a jump or a move back drops them.
    if (from >= 0 && StepIndex(step) == from + 1) {
        const std::vector<CStepEvent>& events = m_step->m_events;
        for (std::size_t i = std::size_t(m_next); i < events.size(); ++i)
            if (IsToldAt(events[i].m_sentence, m_model->Detail()))
                Announce(QString::fromLatin1(events[i].m_text.c_str()));
    }
    m_step = step;
    m_next = 0;
    if (m_text.isEmpty())
        return;
    // The region starts empty with every step; readers ignore what is taken away.
    const QString old = m_text;
    m_text.clear();
    if (AccessibilityHeard()) {
        QAccessibleTextRemoveEvent removed(this, 0, old);
        SendAccessibilityEvent(removed);
    }
}

void CNarrationLiveRegion::FollowReset() {
    if (!m_model)
        return;
    if (m_model->Step() == m_step)
        return;
    // After the switch every row counts as new, since StartStep reset m_next to 0.
    StartStep(m_model->Step());
    FollowRows();
}

void CNarrationLiveRegion::FollowRows() {
    if (!m_model)
        return;
    if (m_model->Step() != m_step)
        StartStep(m_model->Step());
    const int rows = m_model->rowCount();
    // `last` is the last row's event index, or -1 for an empty list; the scans below rely on rows
    // being in rising event order.
    const int last = rows > 0 ? m_model->EventIndex(rows - 1) : -1;
    // E.g. events 0 to 4 have been told (m_next is 5) and the list is cut back to event 2: m_next
    // becomes 3 and event 2's row is told again.
    if (last < m_next - 1) {
        // The learner went back inside the step: the sentence they stand at is told again.
        m_next = last + 1;
        if (last >= 0)
            Announce(m_model->index(rows - 1).data().toString());
        return;
    }
    int row = rows;
    // E.g. rows for events 0, 1, 3 and 4 with m_next 3: the scan stops at row 2, and events 3 and
    // 4 are announced.
    while (row > 0 && m_model->EventIndex(row - 1) >= m_next)
        --row;
    for (; row < rows; ++row)
        Announce(m_model->index(row).data().toString());
    m_next = std::max(m_next, last + 1);
}

void CNarrationLiveRegion::Announce(const QString& sentence) {
    // Without assistive technology listening nothing is kept or sent: a sort of a thousand
    // values tells some sixty thousand sentences.
    if (!AccessibilityHeard())
        return;
    KeepShort();
    const QString line = sentence + '\n';
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    m_text += line;
    QAccessibleAnnouncementEvent announcement(this, sentence);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    SendAccessibilityEvent(announcement);
#else
    // The event is built before appending, so its offset is where the new line starts: the old
    // length.
    QAccessibleTextInsertEvent inserted(this, int(m_text.size()), line);
    m_text += line;
    SendAccessibilityEvent(inserted);
    m_waiting.push_back(sentence);
    NotifyNext();
#endif
}

void CNarrationLiveRegion::KeepShort() {
    // At 65536 characters or more, the text is cut after the first newline found in its last 32768
    // characters, so the removal ends on a sentence boundary.
    constexpr qsizetype kLongest = qsizetype(1) << 16;
    if (m_text.size() < kLongest)
        return;
    // The older half goes, whole sentences at a time; what is read has been read.
    const qsizetype cut = m_text.indexOf('\n', m_text.size() - kLongest / 2) + 1;
    const QString old = m_text.left(cut);
    m_text.remove(0, cut);
    QAccessibleTextRemoveEvent removed(this, 0, old);
    SendAccessibilityEvent(removed);
}

CNarrationNoticeAccessible::CNarrationNoticeAccessible(QWidget* notice)
    : QAccessibleWidget(notice, QAccessible::Notification) {}

QAccessible::State CNarrationNoticeAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.focusable = false;
    return state;
}

CNarrationLiveRegionAccessible::CNarrationLiveRegionAccessible(CNarrationLiveRegion* region)
    : QAccessibleWidget(region, QAccessible::StatusBar) {}

const QString& CNarrationLiveRegionAccessible::Announced() const {
    return static_cast<const CNarrationLiveRegion*>(object())->Text();
}

void* CNarrationLiveRegionAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString CNarrationLiveRegionAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return Announced();
    return QAccessibleWidget::text(t);
}

QAccessible::State CNarrationLiveRegionAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.focusable = false;
    return state;
}

void CNarrationLiveRegionAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString CNarrationLiveRegionAccessible::text(int startOffset, int endOffset) const {
    const QString& all = Announced();
    // Offsets are clamped into the text: a negative end means the end, and an end before the start
    // gives an empty string.
    const qsizetype from = std::clamp<qsizetype>(startOffset, 0, all.size());
    const qsizetype to =
        endOffset < 0 ? all.size() : std::clamp<qsizetype>(endOffset, from, all.size());
    return all.mid(from, to - from);
}

int CNarrationLiveRegionAccessible::characterCount() const {
    return int(Announced().size());
}

QString CNarrationLiveRegionAccessible::attributes(int offset, int* startOffset,
                                                   int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}
