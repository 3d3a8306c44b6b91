#pragma once

#include "scene/playback.h"
#include "scene/quizsession.h"

#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class CCanvasWidget;
class CPredictProgress;
class QAbstractItemView;
class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

/// Predict mode in the window: while it is on, playing stops just before a question's answer
/// would be shown and this panel under the canvas asks it (yes / no buttons with Y and N, a
/// field taking a number or a printed line with Enter, for a position a click on the element
/// or the end box on the canvas, or the arrow keys and Enter in the field; for a tree's root a
/// click on the node or its key chosen the same way; for invalidated iterators a click on
/// their arrows or their buttons, or their names typed, then Enter). A right
/// answer gets a tick and the step plays on; a wrong one the hint and a second try, then the
/// answer; Skip (Esc) always moves on. Every question and every feedback is announced to
/// assistive technology. The mode is off until turned on and kept in the settings; while it
/// is off the panel is hidden and the playback is never touched.
class CPredictPanel : public QWidget, private CPlaybackObserver {
    Q_OBJECT

public:
    /// The settings key of View > Predict.
    static constexpr const char* kPredictKey = "View/Predict";

    /// Both must outlive the panel.
    CPredictPanel(CPlayback& playback, CCanvasWidget& canvas, QWidget* parent = nullptr);
    ~CPredictPanel() override;

    /// View > Predict and the playback bar's toggle: checkable, kept in the settings.
    QAction* PredictAction() const { return m_action; }
    /// Help > Reset Progress: forgets how far the learner got with every case.
    QAction* ResetProgressAction() const { return m_resetAction; }
    /// How far the learner got with each case.
    const CPredictProgress& Progress() const { return *m_progress; }
    /// Marks the cases of `tree` done or begun, as the kept progress says, from now on.
    void MarkProgressIn(QAbstractItemView& tree);
    /// The question being asked; none while the learner watches.
    const CQuizQuestion* Asked() const;
    /// The current case's questions and how the learner has fared with them.
    const CQuizRun& Run() const { return m_run; }
    /// Everything announced, oldest first: the count, each question and each feedback.
    const QStringList& Announced() const { return m_announced; }
    QLabel* Prompt() const { return m_prompt; }
    QLabel* Feedback() const { return m_feedback; }
    QLineEdit* AnswerField() const { return m_field; }
    QPushButton* SkipButton() const { return m_skip; }
    /// The buttons of a choice question ("yes", "no"), or the iterators' toggles, in order.
    const std::vector<QPushButton*>& ChoiceButtons() const { return m_choiceButtons; }

    /// Answers the question being asked as if typed; nothing while none is asked.
    void AnswerWith(const QString& typed);
    /// Gives the question up (Skip, Esc).
    void SkipQuestion();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CaseChanged() override;
    void StepChanged(int /*previousStep*/) override { SkipPassed(); }
    void FrameChanged() override { SkipPassed(); }
    void OperationChanged() override { SkipPassed(); }
    void HoldReached(EHeldFrom from) override;
    void SetOn(bool on);
    /// Gives up the questions whose answers a jump has shown: they are no longer predictions.
    void SkipPassed();
    /// Tells the playback to wait before the next question, while predict mode is on.
    void HoldForNext();
    void Ask();
    /// Hides the question and goes on playing the way the learner was.
    void Resume();
    void Announce(const QString& text);
    /// Keeps the run's progress for the case, never less than a run before it reached.
    void KeepProgress();
    void ShowCount();
    /// Moves the field's position answer by `delta` (an element index, or end past the last;
    /// a node's key, in key order).
    void StepPosition(int delta);
    /// Adds an iterator to the field's list of invalid ones, or takes it out.
    void ToggleIterator(const QString& name);
    void ClickedAt(const QPoint& widgetPoint);

    CPlayback& m_playback;
    CCanvasWidget& m_canvas;
    QAction* m_action = nullptr;
    QAction* m_resetAction = nullptr;
    CPredictProgress* m_progress = nullptr;
    QLabel* m_prompt = nullptr;
    QLabel* m_feedback = nullptr;
    QLineEdit* m_field = nullptr;
    QPushButton* m_skip = nullptr;
    QHBoxLayout* m_choices = nullptr;
    std::vector<QPushButton*> m_choiceButtons;
    CQuizRun m_run{{}};
    /// True while a question waits for its answer.
    bool m_asking = false;
    /// How the learner was moving when the question stopped them; they go on so after it.
    EHeldFrom m_heldFrom = EHeldFrom::Stepping;
    /// The largest element index a position answer's arrows reach.
    int m_lastIndex = 0;
    QStringList m_announced;
};
