#pragma once

#include "scene/quizquestion.h"

#include <istream>
#include <ostream>
#include <string_view>
#include <vector>

/// What one answer (or a skip) led to: right; wrong with a try left; wrong twice, so the
/// answer is shown; skipped, so the answer is shown; or not an answer, which costs no try.
enum class EQuizOutcome { Right, TryAgain, Revealed, Skipped, Unreadable };

/// A case's questions being asked one after another, each with two tries: which one is
/// asked, and how many were answered and answered right. Knows no terminal and no window.
class CQuizRun {
public:
    explicit CQuizRun(std::vector<CQuizQuestion> questions) : m_questions(std::move(questions)) {}

    const std::vector<CQuizQuestion>& Questions() const { return m_questions; }
    int Count() const { return int(m_questions.size()); }
    /// The index of the question being asked; Count() once all are over.
    int Current() const { return m_current; }
    bool IsOver() const { return m_current >= Count(); }
    /// The question being asked. Precondition: !IsOver().
    const CQuizQuestion& Asked() const { return m_questions[std::size_t(m_current)]; }
    /// Checks a typed answer to the question being asked; every outcome but TryAgain and
    /// Unreadable moves on to the next question. Nothing (Unreadable) once the run is over.
    EQuizOutcome Answer(std::string_view typed);
    /// Gives up the question being asked and moves on; Skipped, or Unreadable when over.
    EQuizOutcome Skip();
    /// Questions over (answered, shown or skipped), and those answered right.
    int Answered() const { return m_answered; }
    int Right() const { return m_right; }

private:
    EQuizOutcome MoveOn(EQuizOutcome outcome);

    std::vector<CQuizQuestion> m_questions;
    int m_current = 0;
    int m_tries = 0;
    int m_answered = 0;
    int m_right = 0;
};

/// What the learner is told after an answer to `question`: a tick; the hint and a second
/// try; the answer with the sentence that shows it; or which answers are understood.
CString QuizFeedback(const CQuizQuestion& question, EQuizOutcome outcome);

/// "1/5 step 8: Where does lower_bound stop? [index of v, or end]": one question on a line,
/// steps counted from 1 as the window counts them.
CString QuizQuestionLine(const CQuizQuestion& question, int index, int count);

/// "3 of 5 right".
CString QuizScoreText(const CQuizRun& run);

/// Asks the questions of a built case on `out`, one per line, and reads each answer as a
/// line of `in` ("skip" skips); ends with the score. The end of `in` ends the quiz early,
/// scoring what was answered.
void RunTerminalQuiz(const CUseCase& useCase, std::istream& in, std::ostream& out);
