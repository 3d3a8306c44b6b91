// Predict mode's questions, made from the sentences a built case recorded, and the run that
// asks them: what is asked where, with which answer, and how typed answers fare.
#include "casebuild.h"
#include "content/examplespec.h"
#include "demos/containerchapter.h"
#include "demos/containerexample.h"
#include "demos/dumpcommand.h"
#include "demos/examplebuilder.h"
#include "scene/quizsession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace {

// One line per question, in the order QuizQuestions returns them, in gtest's printed form of a
// question, which is the form the table below spells out.
std::string QuestionsText(const CUseCase& useCase) {
    std::string text;
    for (const CQuizQuestion& question : QuizQuestions(useCase))
        text += ::testing::PrintToString(question) + '\n';
    return text;
}

// A spec that fails to parse is reported without stopping the test, and the case is still made
// from whatever was parsed. Build runs before the case is returned because the questions are made
// from the sentences the build records.
CUseCase BuiltExample(const char* spec) {
    const CParsed<CExampleSpec> parsed = ParseExampleSpec(spec);
    EXPECT_TRUE(parsed.Ok()) << parsed.m_error;
    CUseCase useCase = MakeExampleCase(spec, parsed.m_value);
    useCase.Build();
    return useCase;
}

// example picks how source is read: parsed as a spec, or built by name through CaseBuild.
// questions is the expected text, empty when nothing is asked.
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
    // The CaseBuild lives only for this row.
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
    // For step 2, operation 10 this collects the events of step 2 from index 10 on, then every
    // event of step 3 and later; the event at the starting position itself is included, since a
    // question stands right before it.
    std::vector<CString> sentences;
    for (std::size_t s = std::size_t(step); s < useCase.m_steps.size(); ++s)
        for (std::size_t e = s == std::size_t(step) ? std::size_t(operation) : 0;
             e < useCase.m_steps[s].m_events.size(); ++e)
            sentences.push_back(useCase.m_steps[s].m_events[e].m_text);
    return sentences;
}

// A separate document is loaded only for the list of case names; the cases themselves are built by
// CaseBuild.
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
            // The stored answer, typed back as text, must be judged Right by the question's own
            // Check.
            EXPECT_EQ(question.Check(question.m_answer.str()), EQuizVerdict::Right);
            EXPECT_FALSE(question.m_hint.IsEmpty());
            if (question.m_kind == EQuizKind::Node || question.m_kind == EQuizKind::Iterators) {
                // Told from the facts of the call it stands before, which no sentence tells
                // whole: it stands before the call's first sentence.
                const CStepEvent& event = useCase.m_steps[std::size_t(question.m_step)]
                                              .m_events[std::size_t(question.m_operation)];
                // For these two kinds only the presence of facts on that event is checked, and the
                // sentence search below is skipped.
                EXPECT_NE(event.m_facts.get(), nullptr);
                continue;
            }
            const std::vector<CString> later =
                SentencesFrom(useCase, question.m_step, question.m_operation);
            // The first sentence that shows the answer is still to come where it is asked.
            const CString first = question.m_narration.Left(question.m_kind == EQuizKind::Text
                                                                ? question.m_narration.Find('"') + 1
                                                                : question.m_narration.GetLength());
            // The prefix must open a later sentence, not merely occur inside one. For a Text
            // question the prefix ends at the narration's first double quote, so print "20" is
            // sought as print " and matches the sentence that starts printing the line.
            EXPECT_NE(std::find_if(later.begin(), later.end(),
                                   [&](const CString& s) { return s.Find(first.str()) == 0; }),
                      later.end());
            // The hint must not contain the narration, so it cannot give the answer away.
            EXPECT_EQ(question.m_hint.Find(question.m_narration.str()), -1);
        }
    }
    // Keeps the test from passing on a run in which no case asked anything.
    EXPECT_GT(asked, 0);
}

/// A case of the containers chapter, or a container example, built.
CUseCase BuiltContainerCase(const char* source) {
    // A source that parses as a container example is built as one; anything else is looked up by
    // case name in the containers chapter.
    const CParsed<CExampleSpec> example = ParseExample(source);
    if (example.Ok() && example.m_value.IsContainer()) {
        CUseCase useCase = MakeExampleCase(source, example.m_value);
        useCase.Build();
        return useCase;
    }
    for (const CContainerSection& section : ContainerSections())
        for (const CUseCase& listed : section.m_cases())
            if (listed.m_name == source) {
                // The listed case is copied and the copy built, so the chapter's own case stays
                // unbuilt.
                CUseCase useCase(listed);
                useCase.Build();
                return useCase;
            }
    // When neither matches, the failure is recorded and a case with no steps is returned, which
    // makes the question text empty.
    ADD_FAILURE() << "no container case or example " << source;
    return CUseCase(source, source, {}, nullptr);
}

/// The questions on the containers' shapes and iterators, one a line with the answer.
std::string ContainerQuestionsText(const CUseCase& useCase) {
    // Only Node and Iterators questions are written, each as its prompt, its choices, " = " and
    // the answer; the other kinds are left out.
    std::string text;
    for (const CQuizQuestion& question : QuizQuestions(useCase))
        if (question.m_kind == EQuizKind::Node || question.m_kind == EQuizKind::Iterators)
            text += question.m_prompt.str() + " " + question.ChoicesText().str() + " = " +
                    question.m_answer.str() + '\n';
    return text;
}

struct CContainerQuizCase {
    const char* name;
    /// A case of the containers chapter, or a container example.
    const char* source;
    const char* questions;
};

class ContainerQuestionsTable : public ::testing::TestWithParam<CContainerQuizCase> {};

// The answers are what the real containers do: the red-black rebalancing of libstdc++'s
// trees (the same shapes std::set reports through its nodes), and the invalidation rules of
// the standard for each member call.
TEST_P(ContainerQuestionsTable, AsksForTheRootAndTheInvalidatedIteratorsFromRecordedFacts) {
    // The whole text is compared, so a question added, dropped or moved fails the row; a row with
    // empty text expects no root or iterator question at all.
    EXPECT_EQ(ContainerQuestionsText(BuiltContainerCase(GetParam().source)), GetParam().questions);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContainerQuestionsTable,
    ::testing::Values(
        CContainerQuizCase{"SetInsertRotatesANewRootUp", "set::insert",
                           "Which node is the root after s.insert(30)? [key of a node of s: 10 "
                           "20 30] = 20\n"
                           "Which node is the root after s.insert(3)? [key of a node of s: 1 3 5 "
                           "10 15 20 25 30] = 20\n"},
        CContainerQuizCase{"InsertsThatOnlyRecolourAskNoRoot",
                           "set: insert 5 3 8 1 4; erase 3; find 4", ""},
        CContainerQuizCase{"MultisetKeepsEqualKeys", "multiset: insert 5 5 5",
                           "Which node is the root after s.insert(5)? [key of a node of s: 5 5 "
                           "5] = 5\n"},
        CContainerQuizCase{"MapByOperatorBrackets", "map: insert 3 30, 1 10; [] 2",
                           "Which node is the root after m[2]? [key of a node of m: 1 2 3] = 2\n"},
        CContainerQuizCase{"MultimapExample", "multimap: insert 1 10, 2 20, 3 30",
                           "Which node is the root after m.insert(3, 30)? [key of a node of m: 1 "
                           "2 3] = 2\n"},
        CContainerQuizCase{"VectorReallocationInvalidatesEveryIterator", "vector growth",
                           "Which iterators become invalid after v.push_back(2)? [names among "
                           "first, or none] = first\n"},
        CContainerQuizCase{"VectorInsertAndEraseInvalidateFromThePositionOn",
                           "vector insert and erase",
                           "Which iterators become invalid after v.insert(v.begin() + 2, 25)? "
                           "[names among p q, or none] = q\n"
                           "Which iterators become invalid after v.erase(v.begin() + 1)? [names "
                           "among p, or none] = p\n"},
        CContainerQuizCase{"ListEraseInvalidatesOnlyTheErasedNode", "std::list::insert, erase",
                           "Which iterators become invalid after l.erase at node 4? [names among "
                           "it, or none] = it\n"},
        CContainerQuizCase{"DequePushInvalidatesIteratorsButNotReferences",
                           "deque push_back and push_front",
                           "Which iterators become invalid after d.push_back(3)? [names among it "
                           "r, or none] = it\n"
                           "Which iterators become invalid after d.push_back(4)? [names among r, "
                           "or none] = none\n"
                           "Which iterators become invalid after d.push_front(0)? [names among "
                           "r, or none] = none\n"},
        CContainerQuizCase{"UnorderedRehashInvalidatesEveryIterator",
                           "unordered_set: insert 10 17; find 17; insert 24; rehash 29",
                           "Which iterators become invalid after s.insert(24)? [names among it, "
                           "or none] = none\n"
                           "Which iterators become invalid after s.rehash(29)? [names among it, "
                           "or none] = it\n"},
        CContainerQuizCase{"AVectorExampleDrawsNoIterators", "vector: push_back 1 2 3", ""}),
    [](const ::testing::TestParamInfo<CContainerQuizCase>& info) { return info.param.name; });

// Input runs out before a fourth answer, so that question is asked and left open; the score counts
// the three finished ones: two right at once and the root question, right on its second try.
TEST(QuizTerminal, ATreeExampleIsAnsweredByKeyAndAnInvalidationByNames) {
    const CUseCase tree = BuiltContainerCase("set: insert 10 20 30");
    // "n" and "y" answer the yes/no questions by their first letter; "10" is wrong and "20" right
    // for the root.
    std::istringstream treeIn("n\ny\n10\n20\n");
    std::ostringstream treeOut;
    RunTerminalQuiz(tree, treeIn, treeOut);
    EXPECT_EQ(treeOut.str(),
              "set: insert 10 20 30: 6 questions\n"
              "1/6 step 3: Is 20 less than node 10? [yes/no]\n"
              "\u2713 right: is 20 less than node 10? no\n"
              "2/6 step 3: Is node 10 less than 20? [yes/no]\n"
              "\u2713 right: is node 10 less than 20? yes\n"
              "3/6 step 4: Which node is the root after s.insert(30)? [key of a node of s: 10 20 "
              "30]\n"
              "\u2717 not quite. Hint: the new node comes in red as a leaf; a red child of a red "
              "parent is mended by recolouring or by rotations, and only a rotation at the top "
              "changes the root. Try once more.\n"
              "\u2713 right: after s.insert(30) the root of s holds 20\n"
              "4/6 step 4: Is 30 less than node 10? [yes/no]\n"
              "3 of 3 right\n");

    const CUseCase vector = BuiltContainerCase("vector insert and erase");
    // "it9" names no drawn iterator, so it is unreadable and only the answer format is shown
    // again; "p q" is wrong and "q" right on the second try; "skip" reveals the printed line;
    // "none" is wrong once before input ends. The score of 1 of 2 counts the first question and
    // the skipped second, not the third, which was left after one wrong try.
    std::istringstream vectorIn("it9\np q\nq\nskip\nnone\n");
    std::ostringstream vectorOut;
    RunTerminalQuiz(vector, vectorIn, vectorOut);
    // The same hint follows each wrong iterator answer in this case.
    const std::string hint =
        "\u2717 not quite. Hint: a call that reallocates invalidates every iterator; one that "
        "does not invalidates those from the position it changes on: an insert's or an erase's "
        "position, a push_back's end( ). Try once more.\n";
    EXPECT_EQ(vectorOut.str(),
              "vector insert and erase: 4 questions\n"
              "1/4 step 5: Which iterators become invalid after v.insert(v.begin() + 2, 25)? "
              "[names among p q, or none]\n"
              "answer [names among p q, or none], or skip\n" +
                  hint +
                  "\u2713 right: v.insert(v.begin() + 2, 25) invalidates q\n"
                  "2/4 step 6: What will the program print on this line? [the printed text]\n"
                  "skipped: the answer is 20: print \"20\"\n"
                  "3/4 step 7: Which iterators become invalid after v.erase(v.begin() + 1)? "
                  "[names among p, or none]\n" +
                  hint + "1 of 2 right\n");
}

// One judgement: the question's kind and stored answer, the typed text, and the verdict Check must
// give.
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
    // Only the fields Check reads for each kind are set: Position gets the container name "v", so
    // "v[2]" reads as index 2; Number the accepted bounds 2 to 3; Node the tree's name followed by
    // its keys; Iterators the drawn names.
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
    if (param.kind == EQuizKind::Node)
        question.m_choices = {"s", "1", "3", "5"};
    if (param.kind == EQuizKind::Iterators)
        question.m_choices = {"it1", "it2", "it3"};
    EXPECT_EQ(question.Check(param.typed), param.verdict);
}

using V = EQuizVerdict;
using K = EQuizKind;
// Unreadable is for input the question cannot take as an answer at all, such as "two" for a
// position, "maybe" for yes/no, or "4" where no node holds that key. A Number answer is right
// anywhere within 2 to 3, so "3" passes though the stored answer is "2"; Text ignores case and
// runs of spaces; Iterators ignore order, case and commas.
INSTANTIATE_TEST_SUITE_P(
    Answers, QuizCheckTable,
    ::testing::Values(
        CCheckCase{"IndexRight", K::Position, "2", " 2 ", V::Right},
        CCheckCase{"ElementNamedRight", K::Position, "2", "v[2]", V::Right},
        CCheckCase{"EndWhereAnElementStops", K::Position, "2", "end", V::Wrong},
        CCheckCase{"EndRight", K::Position, "end", "END", V::Right},
        CCheckCase{"WordIsNoPosition", K::Position, "2", "two", V::Unreadable},
        CCheckCase{"FirstLetterChooses", K::Choice, "no", "N", V::Right},
        CCheckCase{"OtherChoiceWrong", K::Choice, "no", "yes", V::Wrong},
        CCheckCase{"NoSuchChoice", K::Choice, "no", "maybe", V::Unreadable},
        CCheckCase{"LineWithOtherSpacing", K::Text, "found at 3", "Found  at 3", V::Right},
        CCheckCase{"LineDiffers", K::Text, "found at 3", "found at 2", V::Wrong},
        CCheckCase{"NumberWithinTheBound", K::Number, "2", "3", V::Right},
        CCheckCase{"NumberBelowTheCount", K::Number, "2", "1", V::Wrong},
        CCheckCase{"NumberAboveTheBound", K::Number, "2", "4", V::Wrong},
        CCheckCase{"NotANumber", K::Number, "2", "3.5", V::Unreadable},
        CCheckCase{"NothingTyped", K::Number, "2", "  ", V::Unreadable},
        CCheckCase{"RootByItsKey", K::Node, "3", " 3", V::Right},
        CCheckCase{"AnotherNodesKey", K::Node, "3", "5", V::Wrong},
        CCheckCase{"KeyOfNoNode", K::Node, "3", "4", V::Unreadable},
        CCheckCase{"IteratorsInAnyOrder", K::Iterators, "it1 it3", "it3, IT1", V::Right},
        CCheckCase{"OneIteratorMissing", K::Iterators, "it1 it3", "it1", V::Wrong},
        CCheckCase{"NoneWhereSomeAreInvalid", K::Iterators, "it1 it3", "none", V::Wrong},
        CCheckCase{"NoneRight", K::Iterators, "none", "None", V::Right},
        CCheckCase{"IteratorNotDrawn", K::Iterators, "it1", "it1 it9", V::Unreadable}),
    [](const ::testing::TestParamInfo<CCheckCase>& info) { return info.param.name; });

/// A two-question run: a number (2 or 3 right) and a yes/no (no right).
CQuizRun TwoQuestions() {
    // The count question accepts any number from 2 to 3; the yes/no question's answer is no.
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
    // An unreadable answer uses up no try.
    EXPECT_EQ(run.Answer("seven"), EQuizOutcome::Unreadable);
    // The first wrong answer keeps the run on question 0.
    EXPECT_EQ(run.Answer("5"), EQuizOutcome::TryAgain);
    EXPECT_EQ(run.Current(), 0);
    // A second wrong answer reveals the answer and moves the run to the next question.
    EXPECT_EQ(run.Answer("6"), EQuizOutcome::Revealed);
    EXPECT_EQ(run.Current(), 1);
    // Skipping the last question ends the run, and answers after that are unreadable.
    EXPECT_EQ(run.Skip(), EQuizOutcome::Skipped);
    EXPECT_TRUE(run.IsOver());
    EXPECT_EQ(run.Answer("no"), EQuizOutcome::Unreadable);
    // Revealed and skipped questions both count in the total, but not as right.
    EXPECT_EQ(QuizScoreText(run), "0 of 2 right");

    CQuizRun second = TwoQuestions();
    EXPECT_EQ(second.Answer("5"), EQuizOutcome::TryAgain);
    // An answer that is right on the second try scores as right.
    EXPECT_EQ(second.Answer("3"), EQuizOutcome::Right);
    EXPECT_EQ(second.Answer("n"), EQuizOutcome::Right);
    EXPECT_EQ(QuizScoreText(second), "2 of 2 right");
}

// Printed step numbers are one more than the recorded ones: the table's question at step 2, op 2
// appears here as step 3.
TEST(QuizTerminal, AsksOnePerLineGivesFeedbackAndScoresWhatWasAnsweredWhenInputEnds) {
    const CUseCase useCase = BuiltExample("lower_bound(4): 1 2 4 4 5");
    // "3" lies within the 2 to 3 bound; "maybe" is unreadable and only repeats the answer format;
    // the third question, whose answer is yes, gets "no" twice and is revealed; the fourth is
    // skipped; input ends at the fifth. The score of 2 of 4 counts the revealed and skipped
    // questions but not the fifth, which was left open.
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
