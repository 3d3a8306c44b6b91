#pragma once

#include "content/casestep.h"
#include "scene/playback.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <vector>

class CNarrationModel;

/// The object name of the live region's notification widgets.
inline constexpr const char* kNarrationNoticeName = "narrationNotice";

/// The narration's live region: every sentence the narration list gains is announced to
/// assistive technology, in order and none left out, without moving the focus from where the
/// learner is. Qt 6.8 and later send an announcement, which screen readers queue politely.
/// Before that each sentence is added at the end of the region's text, and is also shown as a
/// notification inside it, which screen readers such as Orca speak wherever the focus is. A
/// notification cuts off the speech before it, so they are paced: the next is shown when the
/// one before has had the time to be spoken, and those not yet shown are dropped when the
/// learner moves on by hand. The list's detail decides what is announced.
///
/// It paints nothing and takes no room; it is a widget only so that it has a place in the
/// window's accessible tree.
class CNarrationLiveRegion : public QWidget {
    Q_OBJECT

public:
    /// Follows the model for as long as both exist; the playback tells which case the model's
    /// steps belong to, and must outlive the region's parent.
    CNarrationLiveRegion(CNarrationModel& model, const CPlayback& playback,
                         QWidget* parent = nullptr);

    /// The sentences announced since the current step began, one a line, oldest first.
    const QString& Text() const { return m_text; }
    /// How fast the sentences are taken to be spoken, 175 words a minute unless set.
    void SetWordsPerMinute(int words) { m_wordsPerMinute = std::max(1, words); }
    /// How long a screen reader takes to speak a sentence at the given rate, with a breath
    /// after it.
    static int SpeakingMilliseconds(const QString& sentence, int wordsPerMinute);

private:
    /// Rows were added or taken away: announces the new ones, or, when the learner went back,
    /// the sentence they now stand at.
    void FollowRows();
    /// The rows were laid out again: announces a new step's sentences; the same step under
    /// another detail is not told twice.
    void FollowReset();
    /// Moves on to the model's step. From the step before it, the sentences of the old step
    /// not announced yet go first: the learner finished that step, even when it was never
    /// painted complete.
    void StartStep(const CCaseStep* step);
    /// The index of a step in the playback's case; -1 when it is not one of its steps.
    int StepIndex(const CCaseStep* step) const;
    void Announce(const QString& sentence);
    /// Shows the sentences waiting as the notification, one by one as each has been spoken.
    void NotifyNext();
    /// Lets the announced text grow to some sixty thousand characters, dropping the oldest.
    void KeepShort();

    QPointer<CNarrationModel> m_model;
    const CPlayback& m_playback;
    const CCaseStep* m_step = nullptr;
    /// The step's first sentence (in event order) not announced yet.
    int m_next = 0;
    QString m_text;
    /// The notifications, taken in turn (none where Qt announces): a screen reader that has
    /// fallen behind drops a notification shown again before it read the first showing.
    std::vector<QWidget*> m_notices;
    std::size_t m_nextNotice = 0;
    /// Sentences waiting for the one being spoken to end, oldest first.
    std::deque<QString> m_waiting;
    QTimer m_speaking;
    int m_wordsPerMinute = 175;
};

/// The sentence being spoken, as a notification inside the live region (so that readers do
/// not say "notification" before each sentence): its name is the sentence.
class CNarrationNoticeAccessible : public QAccessibleWidget {
public:
    explicit CNarrationNoticeAccessible(QWidget* notice);

    QAccessible::State state() const override;
};

/// The live region for assistive technology: a read-only status bar (a polite live region, as
/// ARIA's status role is exposed on the desktop) whose text is the narration announced so far.
class CNarrationLiveRegionAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CNarrationLiveRegionAccessible(CNarrationLiveRegion* region);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface: plain text without a caret or a selection.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    const QString& Announced() const;
};
