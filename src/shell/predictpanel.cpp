/*
 * Runs a prediction quiz over the chosen case while it plays. The case's questions live in m_run,
 * and HoldForNext places a hold on the playback at the next question's step and stop. When the
 * playback reaches that hold, HoldReached asks the question, building the prompt, choice buttons
 * or answer field for its kind. Answers come from the field, the buttons, letter keys, arrow keys,
 * or clicks on the canvas hit-tested through the zoom transform. Answering or skipping keeps the
 * case's progress, sets the next hold and resumes whatever had stopped. m_asking marks an open
 * question, and Asked returns it only while one is open.
 */
#include "shell/predictpanel.h"

#include "scene/hittest.h"
#include "shell/accessibility.h"
#include "shell/canvaswidget.h"
#include "shell/predictprogress.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QVBoxLayout>

namespace {

QString Text(const CString& text) {
    return QString::fromUtf8(text.c_str());
}

/// The largest element index of `container` drawn in the step's complete picture; -1 when
/// it draws none.
int LastElementIndex(const CCaseStep& step, const CString& container) {
    int last = -1;
    if (step.m_frames.empty())
        return last;
    // Only the first frame's objects are read as the step's picture, and only elements named after
    // the container count.
    for (const auto& object : step.m_frames.front().m_objects)
        if (object->m_identity.Role() == CObjectIdentity::ERole::Element &&
            object->m_identity.Name() == container)
            last = std::max(last, object->m_identity.Index());
    return last;
}

} // namespace

CPredictPanel::CPredictPanel(CPlayback& playback, CCanvasWidget& canvas, QWidget* parent)
    : QWidget(parent), m_playback(playback), m_canvas(canvas) {
    setObjectName("predictPanel");
    setAccessibleName("Predict");
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    m_prompt = new QLabel(this);
    m_prompt->setWordWrap(true);
    layout->addWidget(m_prompt);
    auto* row = new QHBoxLayout;
    m_choices = new QHBoxLayout;
    row->addLayout(m_choices);
    m_field = new QLineEdit(this);
    m_field->setAccessibleName("Your answer");
    row->addWidget(m_field, 1);
    m_skip = new QPushButton("Skip (Esc)", this);
    row->addWidget(m_skip);
    layout->addLayout(row);
    m_feedback = new QLabel(this);
    m_feedback->setWordWrap(true);
    // A line kept for the feedback, so that the canvas does not jump when one comes.
    m_feedback->setMinimumHeight(m_feedback->fontMetrics().height());
    layout->addWidget(m_feedback);
    // Enter answers with the field's text exactly as typed; the run decides whether it reads.
    connect(m_field, &QLineEdit::returnPressed, this, [this] { AnswerWith(m_field->text()); });
    connect(m_skip, &QPushButton::clicked, this, &CPredictPanel::SkipQuestion);
    // The field's filter takes Escape and the arrow keys, and the canvas's filter turns left
    // clicks into answers while a clickable question is open.
    m_field->installEventFilter(this);
    m_canvas.installEventFilter(this);

    m_action = new QAction("&Predict", this);
    m_action->setCheckable(true);
    m_action->setStatusTip("Stop before each answer the animation shows and ask it first");
    // The choice is read from the settings before the toggled connection exists, so the
    // constructor applies it itself through SetOn below.
    m_action->setChecked(QSettings().value(kPredictKey, false).toBool());
    connect(m_action, &QAction::toggled, this, [this](bool on) {
        QSettings().setValue(kPredictKey, on);
        SetOn(on);
    });
    m_progress = new CPredictProgress(this);
    m_resetAction = new QAction("Reset &Progress", this);
    m_resetAction->setStatusTip("Forget which cases' questions were answered");
    connect(m_resetAction, &QAction::triggered, m_progress, &CPredictProgress::Reset);
    // Registered for the panel's lifetime; the destructor removes it again.
    m_playback.AddObserver(this);
    SetOn(m_action->isChecked());
}

CPredictPanel::~CPredictPanel() {
    m_playback.RemoveObserver(this);
}

void CPredictPanel::MarkProgressIn(QAbstractItemView& tree) {
    tree.setItemDelegate(new CProgressDelegate(*m_progress, &tree));
    // Each progress change repaints the tree's viewport, so the delegate draws the new marks.
    connect(m_progress, &CPredictProgress::Changed, tree.viewport(), qOverload<>(&QWidget::update));
}

void CPredictPanel::KeepProgress() {
    const CUseCase* useCase = m_playback.Case();
    if (!useCase)
        return;
    const QString name = QString::fromUtf8(useCase->m_name.c_str());
    const CCaseProgress kept = m_progress->Cached(name);
    // Answered and right take the best of the kept record and this run, so a weaker replay never
    // lowers them: kept 3 answered and this run 1 keeps 3.
    m_progress->Keep(name, {m_run.Count(), std::max(kept.m_answered, m_run.Answered()),
                            std::max(kept.m_right, m_run.Right())});
}

const CQuizQuestion* CPredictPanel::Asked() const {
    // Null while no question is open or after the run's last question.
    return m_asking && !m_run.IsOver() ? &m_run.Asked() : nullptr;
}

void CPredictPanel::SetOn(bool on) {
    setVisible(on);
    // Turning Predict off mid-question drops it; HoldForNext then clears the hold because the
    // action is already unchecked.
    if (!on && m_asking) {
        m_asking = false;
        m_prompt->clear();
    }
    HoldForNext();
    if (on)
        ShowCount();
}

void CPredictPanel::CaseChanged() {
    m_asking = false;
    const CUseCase* useCase = m_playback.Case();
    // Every case starts a fresh run; no case gives an empty run, whose hold is cleared.
    m_run = CQuizRun(useCase ? QuizQuestions(*useCase) : std::vector<CQuizQuestion>{});
    m_feedback->clear();
    HoldForNext();
    if (m_action->isChecked())
        ShowCount();
}

void CPredictPanel::HoldForNext() {
    // No hold while Predict is off or no question remains, so playback runs freely.
    if (!m_action->isChecked() || m_run.IsOver()) {
        m_playback.SetHold(std::nullopt);
        return;
    }
    const CQuizQuestion& next = m_run.Asked();
    m_playback.SetHold(CPlaybackHold{next.m_step, next.m_stop});
}

void CPredictPanel::ShowCount() {
    // Clears any question's controls and only tells how many questions the case holds.
    m_choices->setEnabled(false);
    for (QPushButton* button : m_choiceButtons)
        button->deleteLater();
    m_choiceButtons.clear();
    m_field->setEnabled(false);
    m_skip->setEnabled(false);
    if (!m_playback.Case()) {
        m_prompt->setText("Choose a case: its questions come as it plays.");
        return;
    }
    const QString count = Text(QuestionCountText(m_run.Count()));
    m_prompt->setText(m_run.Count() == 0 ? count + ": this case has nothing to predict."
                                         : count + ": play the case and predict each answer.");
    Announce(m_prompt->text());
}

void CPredictPanel::SkipPassed() {
    if (!m_action->isChecked() || m_asking)
        return;
    bool skipped = false;
    // Questions already passed by step, or by reached operation within the current step, are
    // skipped unasked: at step 4 with operation 2 reached, a question at step 4, operation 1 goes.
    while (!m_run.IsOver() && (m_run.Asked().m_step < m_playback.Step() ||
                               (m_run.Asked().m_step == m_playback.Step() &&
                                m_playback.ReachedOperation() >= m_run.Asked().m_operation))) {
        m_run.Skip();
        skipped = true;
    }
    // Only a change of question moves the hold.
    if (skipped)
        HoldForNext();
}

void CPredictPanel::HoldReached(EHeldFrom from) {
    if (!m_action->isChecked() || m_asking || m_run.IsOver())
        return;
    // Remembered so that Resume continues the same way the playback was going.
    m_heldFrom = from;
    Ask();
}

void CPredictPanel::Ask() {
    m_asking = true;
    const CQuizQuestion& question = m_run.Asked();
    for (QPushButton* button : m_choiceButtons)
        button->deleteLater();
    m_choiceButtons.clear();
    // The feedback on the question before stays until this one is answered.
    m_skip->setEnabled(true);
    // A Choice question hides the field; its answer comes from a button or a letter key on the
    // panel.
    const bool choice = question.m_kind == EQuizKind::Choice;
    m_field->setVisible(!choice);
    m_field->setEnabled(!choice);
    m_field->clear();
    QString how = "type it and press Enter";
    if (choice) {
        how = "press its first letter";
        for (const CString& option : question.m_choices) {
            auto* button = new QPushButton(Text(option), this);
            button->setToolTip(
                QString("Answer %1 (%2)").arg(Text(option), Text(option).left(1).toUpper()));
            connect(button, &QPushButton::clicked, this,
                    [this, option] { AnswerWith(Text(option)); });
            m_choices->addWidget(button);
            m_choiceButtons.push_back(button);
        }
    } else if (question.m_kind == EQuizKind::Node) {
        how = "click the node, or choose its key with the arrow keys and Enter";
        // For Node and Position the first choice names the container; a Node's keys follow it, so
        // the field starts on the first key.
        m_field->setText(Text(question.m_choices.at(1)));
    } else if (question.m_kind == EQuizKind::Iterators) {
        how = "click the iterators' arrows or buttons, or type their names (or none), then "
              "press Enter";
        for (const CString& name : question.m_choices) {
            auto* button = new QPushButton(Text(name), this);
            button->setCheckable(true);
            button->setToolTip(
                QString("Choose %1 as invalid; click again to take it back").arg(Text(name)));
            connect(button, &QPushButton::clicked, this,
                    [this, name] { ToggleIterator(Text(name)); });
            m_choices->addWidget(button);
            m_choiceButtons.push_back(button);
        }
        m_field->setText("none");
    } else if (question.m_kind == EQuizKind::Position) {
        how = "click the element or the end box, or choose with the arrow keys and Enter";
        const CCaseStep* step = m_playback.CurrentStep();
        // The arrows reach up to the largest drawn element index, raised to the answer's index
        // when that is larger; "end" stands one past it.
        m_lastIndex = step ? LastElementIndex(*step, question.m_choices.front()) : -1;
        if (question.m_answer != "end")
            m_lastIndex = std::max(m_lastIndex, Text(question.m_answer).toInt());
        m_field->setText("0");
    }
    // Current is zero-based, so the first question reads "Question 1 of N".
    m_prompt->setText(QString("Question %1 of %2: %3 %4")
                          .arg(m_run.Current() + 1)
                          .arg(m_run.Count())
                          .arg(Text(question.m_prompt), Text(question.ChoicesText())));
    m_prompt->setToolTip(how);
    Announce(m_prompt->text() + " (" + how + ")");
    // A Choice question focuses the panel itself so that keyPressEvent sees its letter keys; the
    // others focus the field.
    if (choice)
        setFocus(Qt::OtherFocusReason);
    else
        m_field->setFocus(Qt::OtherFocusReason);
    if (choice)
        m_field->setVisible(false);
}

void CPredictPanel::AnswerWith(const QString& typed) {
    if (!m_asking || m_run.IsOver())
        return;
    const CQuizQuestion& question = m_run.Asked();
    const EQuizOutcome outcome = m_run.Answer(typed.toStdString());
    m_feedback->setText(Text(QuizFeedback(question, outcome)));
    Announce(m_feedback->text());
    // TryAgain and Unreadable leave the question open; every other outcome closes it.
    if (outcome == EQuizOutcome::TryAgain || outcome == EQuizOutcome::Unreadable) {
        // The second try replaces the first as it is typed.
        m_field->selectAll();
        return;
    }
    Resume();
}

void CPredictPanel::SkipQuestion() {
    if (!m_asking || m_run.IsOver())
        return;
    const CQuizQuestion& question = m_run.Asked();
    // Skip gives the outcome whose feedback is shown, and moves the run on.
    m_feedback->setText(Text(QuizFeedback(question, m_run.Skip())));
    Announce(m_feedback->text());
    Resume();
}

void CPredictPanel::Resume() {
    m_asking = false;
    // Progress is kept after every answer or skip, not only at the end.
    KeepProgress();
    m_skip->setEnabled(false);
    m_field->setEnabled(false);
    for (QPushButton* button : m_choiceButtons)
        button->setEnabled(false);
    m_prompt->setText(m_run.IsOver() ? Text(QuizScoreText(m_run)) : QString());
    if (m_run.IsOver())
        Announce(m_prompt->text());
    // The canvas takes the focus back so that its keys drive the playback again.
    m_canvas.setFocus(Qt::OtherFocusReason);
    // The next hold is set before resuming, so the next question can stop the playback straight
    // away.
    HoldForNext();
    // Whatever stopped at the question goes on: the next question may stop it again at once.
    switch (m_heldFrom) {
    // Stepping moves on one operation; RunningStep plays and then turns the playing state off
    // again, while Autoplay keeps playing.
    case EHeldFrom::Stepping:
        m_playback.NextOperation();
        return;
    case EHeldFrom::RunningStep:
        m_playback.Play();
        m_playback.SetPlaying(false);
        return;
    case EHeldFrom::Autoplay:
        m_playback.Play();
        return;
    }
}

void CPredictPanel::Announce(const QString& text) {
    // Every announcement is recorded, even when no accessibility client listens.
    m_announced << text;
    if (!AccessibilityHeard())
        return;
    // The text is put in the feedback label's accessible name and sent as a name change.
    QAccessibleEvent changed(m_feedback, QAccessible::NameChanged);
    m_feedback->setAccessibleName(text);
    SendAccessibilityEvent(changed);
}

void CPredictPanel::ToggleIterator(const QString& name) {
    const CQuizQuestion* question = Asked();
    if (!question || question->m_kind != EQuizKind::Iterators)
        return;
    // Names may be separated by spaces or commas. The field's initial "none" is not a drawn name,
    // so clicking b gives {none, b}, which is ordered to "b".
    QStringList chosen = m_field->text().split(QRegularExpression("[ ,]+"), Qt::SkipEmptyParts);
    if (chosen.contains(name))
        chosen.removeAll(name);
    else
        chosen << name;
    // In the order they are drawn, whatever the order they were clicked in.
    QStringList ordered;
    for (std::size_t i = 0; i < question->m_choices.size(); ++i) {
        const QString drawn = Text(question->m_choices[i]);
        const bool on = chosen.contains(drawn);
        if (on)
            ordered << drawn;
        // Buttons match the choices one to one; the size check covers a list with fewer buttons.
        if (i < m_choiceButtons.size())
            m_choiceButtons[i]->setChecked(on);
    }
    m_field->setText(ordered.isEmpty() ? QString("none") : ordered.join(' '));
}

void CPredictPanel::StepPosition(int delta) {
    if (const CQuizQuestion* question = Asked(); question && question->m_kind == EQuizKind::Node) {
        // Through the keys in order, as the nodes stand from left to right.
        int at = 1;
        for (std::size_t i = 1; i < question->m_choices.size(); ++i)
            if (Text(question->m_choices[i]) == m_field->text().trimmed())
                at = int(i);
        // Clamped to the keys, index 1 onwards: with choices {container, 10, 20, 30} and "20", +1
        // gives "30", and a further +1 stays on "30".
        at = std::clamp(at + delta, 1, int(question->m_choices.size()) - 1);
        m_field->setText(Text(question->m_choices[std::size_t(at)]));
        return;
    }
    const QString shown = m_field->text().trimmed();
    // "end" counts as one past the last index, and unreadable text reads as 0: with last index 4,
    // "4" plus 1 gives "end", and "end" minus 1 gives "4".
    int index = shown == "end" ? m_lastIndex + 1 : shown.toInt();
    index = std::clamp(index + delta, 0, m_lastIndex + 1);
    m_field->setText(index > m_lastIndex ? QString("end") : QString::number(index));
}

void CPredictPanel::ClickedAt(const QPoint& widgetPoint) {
    const CQuizQuestion* question = Asked();
    const CUseCase* useCase = m_playback.Case();
    if (!question || !useCase)
        return;
    bool invertible = false;
    // Widget points are mapped back into picture pixels through the inverse of the zoom's matrix;
    // a matrix that cannot be inverted drops the click.
    const QPointF at =
        m_canvas.Zoom().Transform().Matrix().inverted(&invertible).map(QPointF(widgetPoint));
    if (!invertible)
        return;
    // The hit test uses the current step and the frame truncated to a whole number.
    const CHit hit = HitTest(*useCase, m_playback.Step(), int(m_playback.Frame()),
                             POINT{int(at.x()), int(at.y())});
    if (question->m_kind == EQuizKind::Iterators) {
        // Only a hit on an iterator toggles a name; a click elsewhere still moves the focus to the
        // field.
        if (hit.m_identity.Role() == CObjectIdentity::ERole::Iterator)
            ToggleIterator(Text(hit.m_identity.IteratorName()));
        // Enter answers next, whichever way the names were chosen.
        m_field->setFocus(Qt::MouseFocusReason);
        return;
    }
    // Only hits on the container the question is about count.
    if (hit.m_identity.Name() != question->m_choices.front())
        return;
    if (question->m_kind == EQuizKind::Node) {
        // The circle's label names its key ("2:20" for a map): its element index counts the
        // nodes drawn now, which the insert has not joined yet.
        if (hit.m_identity.Role() == CObjectIdentity::ERole::Element && hit.m_object)
            AnswerWith(Text(hit.m_object->m_label).section(':', 0, 0).trimmed());
        return;
    }
    // Position questions take the end box as "end" and an element as its index.
    if (hit.m_identity.Role() == CObjectIdentity::ERole::EndBox)
        AnswerWith("end");
    else if (hit.m_identity.Role() == CObjectIdentity::ERole::Element)
        AnswerWith(QString::number(hit.m_identity.Index()));
}

bool CPredictPanel::eventFilter(QObject* watched, QEvent* event) {
    // Left-button releases on the canvas answer clickable kinds and are consumed; Choice, Text and
    // Number questions let them pass.
    if (watched == &m_canvas && event->type() == QEvent::MouseButtonRelease && Asked()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && Asked()->m_kind != EQuizKind::Choice &&
            Asked()->m_kind != EQuizKind::Text && Asked()->m_kind != EQuizKind::Number) {
            ClickedAt(mouse->position().toPoint());
            return true;
        }
    }
    if (watched == m_field && event->type() == QEvent::KeyPress && Asked()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            SkipQuestion();
            return true;
        }
        // Arrow keys in the field step Position and Node answers; Left and Up go back, Right and
        // Down go forward.
        if ((Asked()->m_kind == EQuizKind::Position || Asked()->m_kind == EQuizKind::Node) &&
            (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
             key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            StepPosition(key->key() == Qt::Key_Left || key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CPredictPanel::keyPressEvent(QKeyEvent* event) {
    const CQuizQuestion* question = Asked();
    if (!question) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        SkipQuestion();
        return;
    }
    const QString typed = event->text().trimmed();
    // A single letter typed on the panel answers a Choice question; AnswerWith passes the letter
    // on, and the run matches it.
    if (question->m_kind == EQuizKind::Choice && typed.size() == 1 && typed[0].isLetter()) {
        AnswerWith(typed);
        return;
    }
    QWidget::keyPressEvent(event);
}
