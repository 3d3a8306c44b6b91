// Predict mode's questions, made from the sentences a built case recorded, and the run that
// asks them: what is asked where, with which answer, and how typed answers fare.
#include "casebuild.h"
#include "content/examplespec.h"
#include "demos/dumpcommand.h"
#include "demos/examplebuilder.h"
#include "scene/quizsession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace {

std::string QuestionsText(const CUseCase& useCase) {
    std::string text;
    for (const CQuizQuestion& question : QuizQuestions(useCase))
        text += ::testing::PrintToString(question) + '\n';
    return text;
}

CUseCase BuiltExample(const char* spec) {
    const CParsed<CExampleSpec> parsed = ParseExampleSpec(spec);
    EXPECT_TRUE(parsed.Ok()) << parsed.m_error;
    CUseCase useCase = MakeExampleCase(spec, parsed.m_value);
    useCase.Build();
    return useCase;
}

struct CQuizCase {
    const char* name;
    /// An example spec, or the name of a built-in case.
    const char* source;
    bool example;
    const char* questions;
};

class QuizQuestionsTable : public ::testing::TestWithParam<CQuizCase> {};

TEST_P(QuizQuestionsTable, AsksAtTheMomentsThatTeachWithTheRecordedAnswers) {
    const CQuizCase& param = GetParam();
    if (param.example) {
        const CUseCase useCase = BuiltExample(param.source);
        EXPECT_EQ(QuestionsText(useCase), param.questions);
        return;
    }
    demotest::CaseBuild build;
    EXPECT_EQ(QuestionsText(build.Built(param.source)), param.questions);
}

// Each question stands before the sentence that first shows its answer: the count before
// the call opens, a comparison before it is asked, a result before it is told, a line
// before its first piece is printed.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuizQuestionsTable,
    ::testing::Values(
        CQuizCase{"LowerBoundStopsAtTheFirstElementNotLess", "lower_bound(4): 1 2 4 4 5", true,
                  "step 2 op 2 number \"How many comparisons will lower_bound make?\" = 2 "
                  "(2..3) hint \"lower_bound makes at most log2(N) + 1 comparisons for N "
                  "elements\"\n"
                  "step 2 op 10 choice \"Is v[2] (4) less than 4?\" = no hint \"\"less than\" "
                  "is yes only when the left value is smaller; equal values answer no\"\n"
                  "step 2 op 13 choice \"Is v[1] (2) less than 4?\" = yes hint \"\"less than\" "
                  "is yes only when the left value is smaller; equal values answer no\"\n"
                  "step 2 op 17 position \"Where does lower_bound stop?\" = 2 hint "
                  "\"lower_bound stops at the first element not less than 4\"\n"
                  "step 3 op 0 text \"What will the program print on this line?\" = "
                  "position 2 hint \"the line holds what the code sends to the output, in "
                  "order\"\n"},
        CQuizCase{"BinarySearchAnswersTrueOrFalse", "binary_search(6): 1 3 5", true,
                  "step 2 op 2 number \"How many comparisons will binary_search make?\" = 2 "
                  "(2..3) hint \"binary_search makes at most log2(N) + 2 comparisons for N "
                  "elements\"\n"
                  "step 2 op 13 choice \"Is v[1] (3) less than 6?\" = yes hint \"\"less than\" "
                  "is yes only when the left value is smaller; equal values answer no\"\n"
                  "step 2 op 18 choice \"Is v[2] (5) less than 6?\" = yes hint \"\"less than\" "
                  "is yes only when the left value is smaller; equal values answer no\"\n"
                  "step 2 op 24 choice \"What does binary_search return?\" = false hint "
                  "\"binary_search says whether an element equal to 6 is among the sorted "
                  "values\"\n"
                  "step 3 op 0 text \"What will the program print on this line?\" = false "
                  "hint \"the line holds what the code sends to the output, in order\"\n"},
        CQuizCase{"FindIfAsksThePredicate", "find_if", false,
                  "step 4 op 3 number \"How many predicate calls will find_if make?\" = 3 "
                  "(3..4) hint \"find_if makes at most N predicate calls for N elements\"\n"
                  "step 4 op 4 choice \"Does the predicate hold for vect[0] (-3)?\" = no "
                  "hint \"the predicate answers for the element it is handed; look at its "
                  "value\"\n"
                  "step 4 op 6 choice \"Does the predicate hold for vect[1] (0)?\" = no "
                  "hint \"the predicate answers for the element it is handed; look at its "
                  "value\"\n"
                  "step 4 op 10 position \"Where does find_if stop?\" = 2 hint \"find_if "
                  "stops at the first element the predicate says yes to, or at the end\"\n"
                  "step 5 op 0 text \"What will the program print on this line?\" = 3 hint "
                  "\"the line holds what the code sends to the output, in order\"\n"},
        CQuizCase{"AStepWithoutCallsOrOutputAsksNothing", "Quick Start", false, ""}),
    [](const ::testing::TestParamInfo<CQuizCase>& info) { return info.param.name; });

/// The sentences of a case from (step, operation) on, in playing order.
std::vector<CString> SentencesFrom(const CUseCase& useCase, int step, int operation) {
    std::vector<CString> sentences;
    for (std::size_t s = std::size_t(step); s < useCase.m_steps.size(); ++s)
        for (std::size_t e = s == std::size_t(step) ? std::size_t(operation) : 0;
             e < useCase.m_steps[s].m_events.size(); ++e)
            sentences.push_back(useCase.m_steps[s].m_events[e].m_text);
    return sentences;
}

TEST(QuizQuestions, EveryBuiltInCaseAsksBeforeTheAnswerIsToldAndAcceptsItsOwnAnswer) {
    demotest::CaseBuild build;
    CLumoDoc names;
    LoadTutorial(names);
    int asked = 0;
    for (const CString& name : CaseNamesInScriptOrder(names)) {
        const CUseCase& useCase = build.Built(name);
        for (const CQuizQuestion& question : QuizQuestions(useCase)) {
            ++asked;
            SCOPED_TRACE(::testing::PrintToString(question));
            const std::vector<CString> later =
                SentencesFrom(useCase, question.m_step, question.m_operation);
            // The first sentence that shows the answer is still to come where it is asked.
            const CString first = question.m_narration.Left(question.m_kind == EQuizKind::Text
                                                                ? question.m_narration.Find('"') + 1
                                                                : question.m_narration.GetLength());
            EXPECT_NE(std::find_if(later.begin(), later.end(),
                                   [&](const CString& s) { return s.Find(first.str()) == 0; }),
                      later.end());
            EXPECT_EQ(question.Check(question.m_answer.str()), EQuizVerdict::Right);
            EXPECT_FALSE(question.m_hint.IsEmpty());
            EXPECT_EQ(question.m_hint.Find(question.m_narration.str()), -1);
        }
    }
    EXPECT_GT(asked, 0);
}

struct CCheckCase {
    const char* name;
    EQuizKind kind;
    const char* answer;
    const char* typed;
    EQuizVerdict verdict;
};

class QuizCheckTable : public ::testing::TestWithParam<CCheckCase> {};

TEST_P(QuizCheckTable, JudgesATypedAnswer) {
    const CCheckCase& param = GetParam();
    CQuizQuestion question;
    question.m_kind = param.kind;
    question.m_answer = param.answer;
    if (param.kind == EQuizKind::Position)
        question.m_choices = {"v"};
    if (param.kind == EQuizKind::Choice)
        question.m_choices = {"yes", "no"};
    if (param.kind == EQuizKind::Number) {
        question.m_low = 2;
        question.m_high = 3;
    }
    EXPECT_EQ(question.Check(param.typed), param.verdict);
}

using V = EQuizVerdict;
using K = EQuizKind;
INSTANTIATE_TEST_SUITE_P(
    Answers, QuizCheckTable,
    ::testing::Values(CCheckCase{"IndexRight", K::Position, "2", " 2 ", V::Right},
                      CCheckCase{"ElementNamedRight", K::Position, "2", "v[2]", V::Right},
                      CCheckCase{"EndWhereAnElementStops", K::Position, "2", "end", V::Wrong},
                      CCheckCase{"EndRight", K::Position, "end", "END", V::Right},
                      CCheckCase{"WordIsNoPosition", K::Position, "2", "two", V::Unreadable},
                      CCheckCase{"FirstLetterChooses", K::Choice, "no", "N", V::Right},
                      CCheckCase{"OtherChoiceWrong", K::Choice, "no", "yes", V::Wrong},
                      CCheckCase{"NoSuchChoice", K::Choice, "no", "maybe", V::Unreadable},
                      CCheckCase{"LineWithOtherSpacing", K::Text, "found at 3", "Found  at 3",
                                 V::Right},
                      CCheckCase{"LineDiffers", K::Text, "found at 3", "found at 2", V::Wrong},
                      CCheckCase{"NumberWithinTheBound", K::Number, "2", "3", V::Right},
                      CCheckCase{"NumberBelowTheCount", K::Number, "2", "1", V::Wrong},
                      CCheckCase{"NumberAboveTheBound", K::Number, "2", "4", V::Wrong},
                      CCheckCase{"NotANumber", K::Number, "2", "3.5", V::Unreadable},
                      CCheckCase{"NothingTyped", K::Number, "2", "  ", V::Unreadable}),
    [](const ::testing::TestParamInfo<CCheckCase>& info) { return info.param.name; });

/// A two-question run: a number (2 or 3 right) and a yes/no (no right).
CQuizRun TwoQuestions() {
    CQuizQuestion count;
    count.m_kind = EQuizKind::Number;
    count.m_answer = "2";
    count.m_low = 2;
    count.m_high = 3;
    CQuizQuestion less;
    less.m_kind = EQuizKind::Choice;
    less.m_choices = {"yes", "no"};
    less.m_answer = "no";
    return CQuizRun({count, less});
}

TEST(QuizRun, AWrongAnswerGetsASecondTryThenTheAnswerAndASkipAlwaysMovesOn) {
    CQuizRun run = TwoQuestions();
    EXPECT_EQ(run.Answer("seven"), EQuizOutcome::Unreadable);
    EXPECT_EQ(run.Answer("5"), EQuizOutcome::TryAgain);
    EXPECT_EQ(run.Current(), 0);
    EXPECT_EQ(run.Answer("6"), EQuizOutcome::Revealed);
    EXPECT_EQ(run.Current(), 1);
    EXPECT_EQ(run.Skip(), EQuizOutcome::Skipped);
    EXPECT_TRUE(run.IsOver());
    EXPECT_EQ(run.Answer("no"), EQuizOutcome::Unreadable);
    EXPECT_EQ(QuizScoreText(run), "0 of 2 right");

    CQuizRun second = TwoQuestions();
    EXPECT_EQ(second.Answer("5"), EQuizOutcome::TryAgain);
    EXPECT_EQ(second.Answer("3"), EQuizOutcome::Right);
    EXPECT_EQ(second.Answer("n"), EQuizOutcome::Right);
    EXPECT_EQ(QuizScoreText(second), "2 of 2 right");
}

TEST(QuizTerminal, AsksOnePerLineGivesFeedbackAndScoresWhatWasAnsweredWhenInputEnds) {
    const CUseCase useCase = BuiltExample("lower_bound(4): 1 2 4 4 5");
    std::istringstream in("3\nmaybe\nno\nno\nno\nskip\n");
    std::ostringstream out;
    RunTerminalQuiz(useCase, in, out);
    EXPECT_EQ(out.str(),
              "lower_bound(4): 1 2 4 4 5: 5 questions\n"
              "1/5 step 3: How many comparisons will lower_bound make? [a number]\n"
              "\u2713 right: lower_bound on 5 elements: 2 comparisons, 3 iterator moves "
              "(guarantee: at most log2(N) + 1 = 3.32 comparisons)\n"
              "2/5 step 3: Is v[2] (4) less than 4? [yes/no]\n"
              "answer [yes/no], or skip\n"
              "\u2713 right: is v[2] (4) less than 4? no\n"
              "3/5 step 3: Is v[1] (2) less than 4? [yes/no]\n"
              "\u2717 not quite. Hint: \"less than\" is yes only when the left value is "
              "smaller; equal values answer no. Try once more.\n"
              "\u2717 the answer is yes: is v[1] (2) less than 4? yes\n"
              "4/5 step 3: Where does lower_bound stop? [index of v, or end]\n"
              "skipped: the answer is 2: lower_bound returns an iterator to v[2]\n"
              "5/5 step 4: What will the program print on this line? [the printed text]\n"
              "2 of 4 right\n");
}

} // namespace
