/*
 * Asks a case's questions in order and scores the answers. CQuizRun keeps the question being asked
 * and the tries left on it; Answer checks typed text with the question's Check, Skip gives the
 * question up, and both end through MoveOn. The free functions turn a question and an outcome into
 * the lines the learner reads. RunTerminalQuiz links them: it prints a question, reads lines until
 * the question changes, prints feedback after each line, and ends with the score.
 */
#include "scene/quizsession.h"

#include <string>

namespace {

/// The words a learner types to give a question up.
bool IsSkip(std::string_view typed) {
    // A trailing '\r' is trimmed too, so a line with a CRLF ending can still be a skip.
    while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\r' || typed.back() == '\t'))
        typed.remove_suffix(1);
    while (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t'))
        typed.remove_prefix(1);
    return typed == "skip" || typed == "Skip" || typed == "SKIP";
}

} // namespace

EQuizOutcome CQuizRun::Answer(std::string_view typed) {
    if (IsOver())
        return EQuizOutcome::Unreadable;
    // Unreadable returns before m_tries changes, so a stray word costs no try.
    switch (Asked().Check(typed)) {
    case EQuizVerdict::Unreadable:
        return EQuizOutcome::Unreadable;
    case EQuizVerdict::Right:
        ++m_right;
        return MoveOn(EQuizOutcome::Right);
    case EQuizVerdict::Wrong:
        break;
    }
    // First wrong answer: m_tries goes 0→1, TryAgain; second: 1→2, Revealed, and the run moves on.
    if (++m_tries < 2)
        return EQuizOutcome::TryAgain;
    return MoveOn(EQuizOutcome::Revealed);
}

EQuizOutcome CQuizRun::Skip() {
    if (IsOver())
        return EQuizOutcome::Unreadable;
    return MoveOn(EQuizOutcome::Skipped);
}

EQuizOutcome CQuizRun::MoveOn(EQuizOutcome outcome) {
    ++m_answered;
    ++m_current;
    m_tries = 0;
    return outcome;
}

CString QuizFeedback(const CQuizQuestion& question, EQuizOutcome outcome) {
    const CString shown = "the answer is " + question.m_answer + ": " + question.m_narration;
    switch (outcome) {
    case EQuizOutcome::Right:
        return "\u2713 right: " + question.m_narration;
    case EQuizOutcome::TryAgain:
        return "\u2717 not quite. Hint: " + question.m_hint + ". Try once more.";
    case EQuizOutcome::Revealed:
        return "\u2717 " + shown;
    case EQuizOutcome::Skipped:
        return "skipped: " + shown;
    case EQuizOutcome::Unreadable:
        break;
    }
    return "answer " + question.ChoicesText() + ", or skip";
}

CString QuizQuestionLine(const CQuizQuestion& question, int index, int count) {
    // Steps are stored from 0, so m_step 7 prints as "step 8".
    return CString::Formatted("%d/%d step %d: ", index + 1, count, question.m_step + 1) +
           question.m_prompt + " " + question.ChoicesText();
}

CString QuizScoreText(const CQuizRun& run) {
    return CString::Formatted("%d of %d right", run.Right(), run.Answered());
}

void RunTerminalQuiz(const CUseCase& useCase, std::istream& in, std::ostream& out) {
    CQuizRun run(QuizQuestions(useCase));
    out << useCase.m_name << ": " << QuestionCountText(run.Count()) << '\n';
    std::string typed;
    while (!run.IsOver()) {
        const int index = run.Current();
        out << QuizQuestionLine(run.Asked(), index, run.Count()) << '\n' << std::flush;
        // TryAgain and Unreadable leave Current unchanged, so the same question keeps reading
        // lines.
        while (run.Current() == index) {
            if (!std::getline(in, typed)) {
                out << QuizScoreText(run) << '\n';
                return;
            }
            // Taken before answering, because a final answer or skip advances m_current, after
            // which Asked() would name the next question.
            const CQuizQuestion& asked = run.Asked();
            const EQuizOutcome outcome = IsSkip(typed) ? run.Skip() : run.Answer(typed);
            out << QuizFeedback(asked, outcome) << '\n' << std::flush;
        }
    }
    out << QuizScoreText(run) << '\n';
}
