/*
 * Holds the animations' narration to exact wording and their operation counts to the standard's
 * complexity guarantees. Each test builds CPictures in a fresh CScratchCase, runs anim_ calls and
 * reads the step's CStepEvents: their text, sentence kind, call name and running COperationCounts.
 * Wording cases compare every sentence after a start index word for word, and a detail test checks
 * which sentences drop out at the Essentials level. The CallGuarantee suite runs each listed
 * algorithm over random inputs and checks its closing sentence against KeepsGuarantee. Direct
 * tests of KeepsGuarantee and CallSummary pin down the bound arithmetic.
 */
#include "animate/animcase.h"
#include "animate/binarysearchanim.h"
#include "animate/exchangeanim.h"
#include "animate/guarantee.h"
#include "animate/linearwalkanim.h"
#include "animate/modifyanim.h"
#include "animate/partitionanim.h"
#include "animate/predicatewalkanim.h"
#include "animate/queryanim.h"
#include "animate/selectanim.h"
#include "animate/sortanim.h"
#include "animate/stablesortanim.h"
#include "animate/writeanim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using lumo_test::CPicture;
using lumo_test::CScratchCase;

/// The sentences of the scratch step from sentence `from` on, one per line.
std::string Sentences(CScratchCase& scratch, std::size_t from = 0) {
    // Starting at from lets a test skip whatever the step already held before its call.
    std::string text;
    const std::vector<CStepEvent>& events = scratch.Step().m_events;
    for (std::size_t i = from; i < events.size(); ++i)
        text += events[i].m_text.str() + "\n";
    return text;
}

/// The sentences that end a library call named `name`.
std::vector<CStepEvent> CallEnds(CScratchCase& scratch, const char* name) {
    // Every ending of the named call in order; callers check the count or take the last one.
    std::vector<CStepEvent> ends;
    for (const CStepEvent& event : scratch.Step().m_events)
        if (event.m_kind == EEventKind::CallEnd && event.m_call == name)
            ends.push_back(event);
    return ends;
}

// ---- Word for word ------------------------------------------------------------------------

struct WordingCase {
    const char* name;
    std::vector<int> values;
    std::function<void(CPicture<int>&)> run;
    // The whole narration expected, each sentence ended by a newline, closing summary with counts
    // and guarantee included.
    const char* expected;
};

class NarrationWording : public ::testing::TestWithParam<WordingCase> {};

TEST_P(NarrationWording, TellsEveryOperationOfTheCallInOrder) {
    const WordingCase& c = GetParam();
    CScratchCase scratch;
    CPicture<int> picture(c.values);
    // Events already in the step are skipped, so only the call's own sentences are compared.
    const std::size_t before = scratch.Step().m_events.size();
    c.run(picture);
    EXPECT_EQ(Sentences(scratch, before), c.expected);
}

// Find on {3, 1, 4, 1, 5} makes 3 comparisons, within N = 5. LowerBound on six values makes 3,
// within log2(6) + 1 ≈ 2.585 + 1 = 3.58. The sort inserts each element with a rotate after its
// comparisons, and its N log2 N = 5 × 2.32 = 11.61 is only a reference. Reverse of four values
// makes N/2 = 2 swaps.
const WordingCase kWordingCases[] = {
    {"Find",
     {3, 1, 4, 1, 5},
     [](CPicture<int>& p) { anim_find(p.Begin(), p.End(), 4); },
     "iterator copy made at v.end( )\n"
     "iterator copy made at v[0]\n"
     "find on v[0..5), looking for 4\n"
     "is v[0] (3) equal to 4? no\n"
     "iterator steps on to v[1]\n"
     "is v[1] (1) equal to 4? no\n"
     "iterator steps on to v[2]\n"
     "is v[2] (4) equal to 4? yes\n"
     "iterator copy made at v[2]\n"
     "find returns an iterator to v[2]\n"
     "find on 5 elements: 3 comparisons, 2 iterator moves (guarantee: at most N = 5 "
     "comparisons)\n"},
    {"LowerBound",
     {1, 2, 4, 4, 5, 9},
     [](CPicture<int>& p) { anim_lower_bound(p.Begin(), p.End(), 4); },
     "iterator copy made at v.end( )\n"
     "iterator copy made at v[0]\n"
     "lower_bound on v[0..6), looking for 4\n"
     "iterator copy made at v[0]\n"
     "iterator copy made at v.end( )\n"
     "iterator copy made at v[0]\n"
     "iterator copy made at v.end( )\n"
     "iterator copy made at v[0]\n"
     "iterator copy made at v[0]\n"
     "iterator jumps 3 places on to v[3]\n"
     "is v[3] (4) less than 4? no\n"
     "iterator copy made at v[0]\n"
     "iterator steps on to v[1]\n"
     "is v[1] (2) less than 4? yes\n"
     "iterator steps on to v[2]\n"
     "iterator set to v[2]\n"
     "iterator copy made at v[2]\n"
     "iterator stays at v[2]\n"
     "is v[2] (4) less than 4? no\n"
     "iterator copy made at v[2]\n"
     "lower_bound returns an iterator to v[2]\n"
     "lower_bound on 6 elements: 3 comparisons, 4 iterator moves (guarantee: at most "
     "log2(N) + 1 = 3.58 comparisons)\n"},
    {"SortOfFiveFourFourTwoOne",
     {5, 4, 4, 2, 1},
     [](CPicture<int>& p) { anim_sort(p.Begin(), p.End()); },
     "iterator copy made at v.end( )\n"
     "iterator copy made at v[0]\n"
     "sort on v[0..5)\n"
     "iterator copy made at v.end( )\n"
     "iterator copy made at v[0]\n"
     "iterator copy made at v.end( )\n"
     "iterator copy made at v[0]\n"
     "iterator copy made at v[0]\n"
     "iterator steps on to v[1]\n"
     "is v[1] (4) less than v[0] (5)? yes\n"
     "iterator copy made at v[1]\n"
     "iterator steps on to v[2]\n"
     "iterator copy made at v[2]\n"
     "iterator copy made at v[1]\n"
     "iterator copy made at v[0]\n"
     "rotate on v[0..2), v[1] to the front\n"
     "iterator steps on to v[2]\n"
     "is v[2] (4) less than v[0] (4)? no\n"
     "iterator copy made at v[2]\n"
     "iterator copy made at v[2]\n"
     "iterator steps back to v[1]\n"
     "is v[2] (4) less than v[1] (5)? yes\n"
     "iterator set to v[1]\n"
     "iterator steps back to v[0]\n"
     "is v[2] (4) less than v[0] (4)? no\n"
     "iterator copy made at v[2]\n"
     "iterator steps on to v[3]\n"
     "iterator copy made at v[3]\n"
     "iterator copy made at v[2]\n"
     "iterator copy made at v[1]\n"
     "rotate on v[1..3), v[2] to the front\n"
     "iterator steps on to v[3]\n"
     "is v[3] (2) less than v[0] (4)? yes\n"
     "iterator copy made at v[3]\n"
     "iterator steps on to v[4]\n"
     "iterator copy made at v[4]\n"
     "iterator copy made at v[3]\n"
     "iterator copy made at v[0]\n"
     "rotate on v[0..4), v[3] to the front\n"
     "iterator steps on to v[4]\n"
     "is v[4] (1) less than v[0] (2)? yes\n"
     "iterator copy made at v[4]\n"
     "iterator steps on to v.end( )\n"
     "iterator copy made at v.end( )\n"
     "iterator copy made at v[4]\n"
     "iterator copy made at v[0]\n"
     "rotate on v[0..5), v[4] to the front\n"
     "iterator steps on to v.end( )\n"
     "sort on 5 elements: 6 comparisons, 13 assignments, 4 copies, 11 iterator moves "
     "(O(N log N); N log2 N = 11.61 comparisons, shown as a reference, not a bound)\n"},
    {"Reverse",
     {1, 2, 3, 4},
     [](CPicture<int>& p) { anim_reverse(p.Begin(), p.End()); },
     "iterator copy made at v.end( )\n"
     "iterator copy made at v[0]\n"
     "reverse on v[0..4)\n"
     "iterator copy made at v.end( )\n"
     "iterator copy made at v[0]\n"
     "iterator steps back to v[3]\n"
     "iterator copy made at v[3]\n"
     "iterator copy made at v[0]\n"
     "exchange v[0] (1) with v[3] (4)\n"
     "iterator steps on to v[1]\n"
     "iterator steps back to v[2]\n"
     "iterator copy made at v[2]\n"
     "iterator copy made at v[1]\n"
     "exchange v[1] (2) with v[2] (3)\n"
     "iterator steps on to v[2]\n"
     "reverse on 4 elements: 4 assignments, 2 copies, 2 swaps, 4 iterator moves (guarantee: "
     "exactly N/2 = 2 swaps)\n"},
};

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Narration, NarrationWording, ::testing::ValuesIn(kWordingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NarrationWording, PushBackIntoAFullVectorTellsTheGrowth) {
    CScratchCase scratch;
    CPicture<int> picture({7, 8});
    const std::size_t before = scratch.Step().m_events.size();
    // The expected sentence shows the two-value picture has no spare room, so the third element
    // brings new storage for 3 and the copy and destruction of the 2 old ones.
    picture.m_vector.push_back(CDataValue<int>(9));
    EXPECT_EQ(Sentences(scratch, before),
              "push_back 9 at v[2]\n"
              "v is full: new storage for 3 elements, the 2 old ones copied there and "
              "destroyed\n");
}

// A predicate call is a question with its answer, as a comparison is: a named predicate is
// asked by the name the example gives it, any other one as "the predicate". The canvas's
// mark says the same in short.
TEST(NarrationWording, PredicateCallsAskTheirQuestionByName) {
    CScratchCase scratch;
    CPicture<int> picture({3, 4, 1});
    const std::size_t before = scratch.Step().m_events.size();
    // is_even on {3, 4, 1} stops at 4 after two questions, less_than(2) only at 1 after three, and
    // the lambda at 4 after two; only the named ones are asked by name.
    anim_find_if(picture.Begin(), picture.End(), CNamedPredicate{{EPredicate::IsEven, 0}});
    anim_find_if(picture.Begin(), picture.End(), CNamedPredicate{{EPredicate::LessThan, 2}});
    anim_find_if(picture.Begin(), picture.End(),
                 [](const CDataValue<int>& x) { return x.m_value > 3; });
    std::vector<std::string> asked;
    std::vector<std::string> marks;
    // Only predicate sentences are kept; each must carry a question whose text is the canvas mark,
    // and a missing one stops the test before it is read.
    for (std::size_t i = before; i < scratch.Step().m_events.size(); ++i) {
        const CStepEvent& event = scratch.Step().m_events[i];
        if (event.m_sentence != ESentence::Predicate)
            continue;
        asked.push_back(event.m_text.str());
        ASSERT_NE(event.m_question.get(), nullptr) << event.m_text;
        marks.push_back(event.m_question.get()->m_text.str());
    }
    EXPECT_EQ(asked, (std::vector<std::string>{
                         "does is_even hold for v[0] (3)? no",
                         "does is_even hold for v[1] (4)? yes",
                         "does less_than(2) hold for v[0] (3)? no",
                         "does less_than(2) hold for v[1] (4)? no",
                         "does less_than(2) hold for v[2] (1)? yes",
                         "does the predicate hold for v[0] (3)? no",
                         "does the predicate hold for v[1] (4)? yes",
                     }));
    // Marks are the short form: the predicate's name, or pred for the lambda, applied to the
    // element's value.
    EXPECT_EQ(marks,
              (std::vector<std::string>{"is_even(3)? no", "is_even(4)? yes", "less_than(2)(3)? no",
                                        "less_than(2)(4)? no", "less_than(2)(1)? yes",
                                        "pred(3)? no", "pred(4)? yes"}));
}

// ---- What each sentence is about ------------------------------------------------------------

// Essentials leave out exactly the iterator copies and moves, and every comparison is told as
// the question the algorithm asked with its answer, the operands in the order it asked them:
// upper_bound asks whether the value is less than an element, never the other way round.
TEST(NarrationDetail, EssentialsLeaveOutExactlyTheIteratorSentencesAndComparisonsAreQuestions) {
    CScratchCase scratch;
    CPicture<int> picture({5, 4, 4, 2, 1, 3});
    // Sorting leaves {1, 2, 3, 4, 4, 5}, so upper_bound for 3 and find for 4 run on sorted values.
    anim_sort(picture.Begin(), picture.End());
    // Events before this index belong to the sort.
    const std::size_t sorted = scratch.Step().m_events.size();
    anim_upper_bound(picture.Begin(), picture.End(), 3);
    anim_find(picture.Begin(), picture.End(), 4);
    int comparisons = 0;
    const std::vector<CStepEvent>& events = scratch.Step().m_events;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string text = events[i].m_text.str();
        // Iterator sentences are recognised by their first word; exactly those must drop out at
        // Essentials, while Everything keeps all.
        const bool iterator = text.starts_with("iterator ");
        EXPECT_EQ(IsToldAt(events[i].m_sentence, ENarrationDetail::Essentials), !iterator) << text;
        EXPECT_TRUE(IsToldAt(events[i].m_sentence, ENarrationDetail::Everything)) << text;
        if (events[i].m_sentence != ESentence::Comparison)
            continue;
        ++comparisons;
        EXPECT_TRUE(text.starts_with("is ") && (text.ends_with("? yes") || text.ends_with("? no")))
            << text;
        // upper_bound's questions put the value 3 first, as in value < element.
        if (i >= sorted && events[i].m_call == "upper_bound") {
            EXPECT_TRUE(text.starts_with("is 3 less than v[")) << text;
        }
        if (events[i].m_call == "find") {
            EXPECT_NE(text.find(" equal to 4? "), std::string::npos) << text;
        }
    }
    // The three calls together must have asked more than 10 questions, so the comparison checks
    // above did run.
    EXPECT_GT(comparisons, 10);
}

// ---- Counts against the guarantees ----------------------------------------------------------

/// One library call run on a picture of n values (sorted first where the call needs it),
/// with a second and third picture of n values for the calls that write elsewhere.
struct CountedCall {
    EAlgorithm algorithm;
    // When true, the random values are sorted before the pictures are built, for calls that take a
    // sorted range.
    bool sorted;
    // p is the range worked on; q starts with the same values, as a destination or second range; r
    // starts empty, used only by transform_to_back's append.
    std::function<void(CPicture<int>& p, CPicture<int>& q, CPicture<int>& r)> run;
};

// The split points n/3 and n/2 are 0 for the smallest n, so those calls then get Begin() as their
// middle.
const CountedCall kCountedCalls[] = {
    {EAlgorithm::Find, false, [](auto& p, auto&, auto&) { anim_find(p.Begin(), p.End(), 7); }},
    {EAlgorithm::FindIf, false,
     [](auto& p, auto&, auto&) { anim_find_if(p.Begin(), p.End(), less_than_7); }},
    {EAlgorithm::AdjacentFind, false,
     [](auto& p, auto&, auto&) {
         anim_adjacent_find(p.Begin(), p.End(), std::greater<CDataValue<int>>());
     }},
    {EAlgorithm::Count, false, [](auto& p, auto&, auto&) { anim_count(p.Begin(), p.End(), 3); }},
    {EAlgorithm::Mismatch, false,
     [](auto& p, auto& q, auto&) {
         anim_mismatch(p.Begin(), p.End(), q.Begin(), std::less_equal<CDataValue<int>>());
     }},
    {EAlgorithm::ForEach, false,
     [](auto& p, auto&, auto&) { anim_for_each(p.Begin(), p.End(), Sum<int>()); }},
    {EAlgorithm::Replace, false,
     [](auto& p, auto&, auto&) {
         anim_replace(p.Begin(), p.End(), CDataValue<int>(3), CDataValue<int>(30));
     }},
    {EAlgorithm::Copy, false,
     [](auto& p, auto& q, auto&) { anim_copy(p.Begin(), p.End(), q.Begin()); }},
    {EAlgorithm::ReverseCopy, false,
     [](auto& p, auto& q, auto&) { anim_reverse_copy(p.Begin(), p.End(), q.Begin()); }},
    {EAlgorithm::Transform, false,
     [](auto& p, auto& q, auto&) {
         anim_transform(p.Begin(), p.End(), q.Begin(), Populate<int>(2, 3));
     }},
    {EAlgorithm::CopyToBack, false,
     [](auto& p, auto& q, auto&) {
         anim_copy_to_back(p.Begin(), p.End(), back_inserter(q.m_vector));
     }},
    {EAlgorithm::TransformToBack, false,
     [](auto& p, auto& q, auto& r) {
         anim_transform_to_back(p.Begin(), p.End(), q.Begin(), back_inserter(r.m_vector),
                                std::multiplies<int>());
     }},
    {EAlgorithm::CopyIfToBack, false,
     [](auto& p, auto& q, auto&) {
         anim_copy_if_to_back(p.Begin(), p.End(), back_inserter(q.m_vector), less_than_7);
     }},
    {EAlgorithm::LowerBound, true,
     [](auto& p, auto&, auto&) { anim_lower_bound(p.Begin(), p.End(), 5); }},
    {EAlgorithm::UpperBound, true,
     [](auto& p, auto&, auto&) { anim_upper_bound(p.Begin(), p.End(), 5); }},
    {EAlgorithm::EqualRange, true,
     [](auto& p, auto&, auto&) { anim_equal_range(p.Begin(), p.End(), 5); }},
    {EAlgorithm::BinarySearch, true,
     [](auto& p, auto&, auto&) { anim_binary_search(p.Begin(), p.End(), 5); }},
    {EAlgorithm::Sort, false, [](auto& p, auto&, auto&) { anim_sort(p.Begin(), p.End()); }},
    {EAlgorithm::Reverse, false, [](auto& p, auto&, auto&) { anim_reverse(p.Begin(), p.End()); }},
    {EAlgorithm::Rotate, false,
     [](auto& p, auto&, auto&) {
         anim_rotate(p.Begin(), p.At(int(p.m_vector.size()) / 3), p.End());
     }},
    {EAlgorithm::MakeHeap, false,
     [](auto& p, auto&, auto&) { anim_make_heap(p.Begin(), p.End()); }},
    {EAlgorithm::PopHeap, false,
     [](auto& p, auto&, auto&) {
         // pop_heap, sort_heap and push_heap need a heap, so make_heap runs first; the check reads
         // only the named call's endings.
         anim_make_heap(p.Begin(), p.End());
         anim_pop_heap(p.Begin(), p.End());
     }},
    {EAlgorithm::SortHeap, false,
     [](auto& p, auto&, auto&) {
         anim_make_heap(p.Begin(), p.End());
         anim_sort_heap(p.Begin(), p.End());
     }},
    {EAlgorithm::RandomShuffle, false,
     [](auto& p, auto&, auto&) { anim_random_shuffle(p.Begin(), p.End()); }},
    {EAlgorithm::NextPermutation, false,
     [](auto& p, auto&, auto&) { anim_next_permutation(p.Begin(), p.End()); }},
    {EAlgorithm::PushHeap, false,
     [](auto& p, auto&, auto&) {
         anim_make_heap(p.Begin(), p.End());
         anim_push_heap(p.Begin(), p.End());
     }},
    {EAlgorithm::SearchN, false,
     [](auto& p, auto&, auto&) { anim_search_n(p.Begin(), p.End(), 2, 1); }},
    {EAlgorithm::Fill, false,
     [](auto& p, auto&, auto&) { anim_fill(p.Begin(), p.End(), CDataValue<int>(7)); }},
    {EAlgorithm::Remove, false, [](auto& p, auto&, auto&) { anim_remove(p.Begin(), p.End(), 1); }},
    {EAlgorithm::Unique, false, [](auto& p, auto&, auto&) { anim_unique(p.Begin(), p.End()); }},
    {EAlgorithm::IsSorted, false,
     [](auto& p, auto&, auto&) { anim_is_sorted(p.Begin(), p.End()); }},
    {EAlgorithm::IsSortedUntil, true,
     [](auto& p, auto&, auto&) { anim_is_sorted_until(p.Begin(), p.End()); }},
    {EAlgorithm::IsHeap, false, [](auto& p, auto&, auto&) { anim_is_heap(p.Begin(), p.End()); }},
    {EAlgorithm::IsHeapUntil, false,
     [](auto& p, auto&, auto&) { anim_is_heap_until(p.Begin(), p.End()); }},
    {EAlgorithm::MinElement, false,
     [](auto& p, auto&, auto&) { anim_min_element(p.Begin(), p.End()); }},
    {EAlgorithm::MaxElement, false,
     [](auto& p, auto&, auto&) { anim_max_element(p.Begin(), p.End()); }},
    {EAlgorithm::MinMaxElement, false,
     [](auto& p, auto&, auto&) { anim_minmax_element(p.Begin(), p.End()); }},
    {EAlgorithm::PrevPermutation, false,
     [](auto& p, auto&, auto&) { anim_prev_permutation(p.Begin(), p.End()); }},
    {EAlgorithm::Move, false,
     [](auto& p, auto& q, auto&) { anim_move(p.Begin(), p.End(), q.Begin()); }},
    {EAlgorithm::UniqueCopy, false,
     [](auto& p, auto& q, auto&) { anim_unique_copy(p.Begin(), p.End(), q.Begin()); }},
    {EAlgorithm::RemoveCopy, false,
     [](auto& p, auto& q, auto&) { anim_remove_copy(p.Begin(), p.End(), q.Begin(), 1); }},
    {EAlgorithm::ReplaceCopy, false,
     [](auto& p, auto& q, auto&) {
         anim_replace_copy(p.Begin(), p.End(), q.Begin(), CDataValue<int>(1), CDataValue<int>(9));
     }},
    {EAlgorithm::Partition, false,
     [](auto& p, auto&, auto&) {
         anim_partition(p.Begin(), p.End(), CNamedPredicate{{EPredicate::IsOdd, 0}});
     }},
    {EAlgorithm::StablePartition, false,
     [](auto& p, auto&, auto&) {
         anim_stable_partition(p.Begin(), p.End(), CNamedPredicate{{EPredicate::IsEven, 0}}, "R2");
     }},
    {EAlgorithm::IsPartitioned, false,
     [](auto& p, auto&, auto&) {
         anim_is_partitioned(p.Begin(), p.End(), CNamedPredicate{{EPredicate::LessThan, 2}});
     }},
    // Sorted values are partitioned by less_than.
    {EAlgorithm::PartitionPoint, true,
     [](auto& p, auto&, auto&) {
         anim_partition_point(p.Begin(), p.End(), CNamedPredicate{{EPredicate::LessThan, 2}});
     }},
    {EAlgorithm::CountIf, false,
     [](auto& p, auto&, auto&) {
         anim_count_if(p.Begin(), p.End(), CNamedPredicate{{EPredicate::IsOdd, 0}});
     }},
    {EAlgorithm::FindIfNot, false,
     [](auto& p, auto&, auto&) {
         anim_find_if_not(p.Begin(), p.End(), CNamedPredicate{{EPredicate::LessThan, 3}});
     }},
    {EAlgorithm::AllOf, false,
     [](auto& p, auto&, auto&) {
         anim_all_of(p.Begin(), p.End(), CNamedPredicate{{EPredicate::GreaterThan, 0}});
     }},
    {EAlgorithm::AnyOf, false,
     [](auto& p, auto&, auto&) {
         anim_any_of(p.Begin(), p.End(), CNamedPredicate{{EPredicate::Equals, 2}});
     }},
    {EAlgorithm::NoneOf, false,
     [](auto& p, auto&, auto&) {
         anim_none_of(p.Begin(), p.End(), CNamedPredicate{{EPredicate::IsNegative, 0}});
     }},
    {EAlgorithm::RemoveIf, false,
     [](auto& p, auto&, auto&) {
         anim_remove_if(p.Begin(), p.End(), CNamedPredicate{{EPredicate::IsEven, 0}});
     }},
    {EAlgorithm::ReplaceIf, false,
     [](auto& p, auto&, auto&) {
         anim_replace_if(p.Begin(), p.End(), CNamedPredicate{{EPredicate::IsOdd, 0}},
                         CDataValue<int>(0));
     }},
    {EAlgorithm::RemoveCopyIf, false,
     [](auto& p, auto& q, auto&) {
         anim_remove_copy_if(p.Begin(), p.End(), q.Begin(),
                             CNamedPredicate{{EPredicate::IsOdd, 0}});
     }},
    {EAlgorithm::ReplaceCopyIf, false,
     [](auto& p, auto& q, auto&) {
         anim_replace_copy_if(p.Begin(), p.End(), q.Begin(),
                              CNamedPredicate{{EPredicate::LessThan, 2}}, CDataValue<int>(9));
     }},
    {EAlgorithm::CopyIf, false,
     [](auto& p, auto& q, auto&) {
         anim_copy_if(p.Begin(), p.End(), q.Begin(), CNamedPredicate{{EPredicate::IsEven, 0}});
     }},
    {EAlgorithm::CopyN, false,
     [](auto& p, auto& q, auto&) { anim_copy_n(p.Begin(), int(p.m_vector.size()), q.Begin()); }},
    {EAlgorithm::CopyBackward, false,
     [](auto& p, auto& q, auto&) { anim_copy_backward(p.Begin(), p.End(), q.End()); }},
    {EAlgorithm::MoveBackward, false,
     [](auto& p, auto& q, auto&) { anim_move_backward(p.Begin(), p.End(), q.End()); }},
    {EAlgorithm::FillN, false,
     [](auto& p, auto&, auto&) {
         anim_fill_n(p.Begin(), int(p.m_vector.size()), CDataValue<int>(4));
     }},
    {EAlgorithm::RotateCopy, false,
     [](auto& p, auto& q, auto&) {
         anim_rotate_copy(p.Begin(), p.At(int(p.m_vector.size()) / 3), p.End(), q.Begin());
     }},
    {EAlgorithm::Generate, false,
     [](auto& p, auto&, auto&) { anim_generate(p.Begin(), p.End(), CCounter{1}); }},
    {EAlgorithm::GenerateN, false,
     [](auto& p, auto&, auto&) {
         anim_generate_n(p.Begin(), int(p.m_vector.size()), CCounter{-2});
     }},
    {EAlgorithm::StableSort, false,
     [](auto& p, auto&, auto&) { anim_stable_sort(p.Begin(), p.End(), "R2"); }},
    {EAlgorithm::PartialSort, false,
     [](auto& p, auto&, auto&) {
         anim_partial_sort(p.Begin(), p.At(int(p.m_vector.size()) / 3), p.End());
     }},
    {EAlgorithm::NthElement, false,
     [](auto& p, auto&, auto&) {
         anim_nth_element(p.Begin(), p.At(int(p.m_vector.size()) / 2), p.End());
     }},
};

class CallGuarantee : public ::testing::TestWithParam<CountedCall> {};

// Random values of several sizes, few distinct ones so that equal runs occur: every count
// the call makes must keep the standard's guarantee for its N, and its closing sentence says
// so. A reference figure (sort) binds nothing.
TEST_P(CallGuarantee, KeepsTheStandardsGuaranteeOverRandomInputs) {
    const CountedCall& c = GetParam();
    const char* const name = Algorithm(c.algorithm).m_name;
    // A fixed seed keeps failures reproducible; each size from empty to 34 is tried twice with
    // fresh values.
    std::mt19937 random(20261215u);
    for (const int n : {0, 1, 2, 3, 5, 8, 13, 34}) {
        for (int round = 0; round < 2; ++round) {
            std::vector<int> values(std::size_t(n), 0);
            // Values lie in [0, max(1, n/2)], so for n = 8 only 0 to 4 occur and repeats are
            // certain; max keeps the range from shrinking to 0 for n of 0 or 1.
            std::uniform_int_distribution<int> value(0, std::max(1, n / 2));
            for (int& v : values)
                v = value(random);
            if (c.sorted)
                std::sort(values.begin(), values.end());
            CScratchCase scratch;
            CPicture<int> p(values, "B2", "p");
            // q copies p's values so two-range calls such as mismatch compare equal lengths.
            CPicture<int> q(values, "F2", "q");
            CPicture<int> r({}, "L2", "r");
            c.run(p, q, r);
            const std::vector<CStepEvent> ends = CallEnds(scratch, name);
            ASSERT_FALSE(ends.empty()) << name << " told no end on " << n;
            // The last ending of the named call is the one measured.
            const CStepEvent& end = ends.back();
            // Where the clause allows the library more than its literal reading, the
            // sentence says so instead.
            const char* exceeded = GuaranteeOf(c.algorithm).m_exceeded;
            // A kept guarantee ends the sentence with the guarantee's closing parenthesis;
            // otherwise the algorithm must have an exceeded note and the sentence must contain it.
            if (KeepsGuarantee(c.algorithm, n, end.m_counts))
                EXPECT_TRUE(end.m_text.str().ends_with(")")) << end.m_text;
            else
                EXPECT_TRUE(exceeded && end.m_text.Find(exceeded) != -1)
                    << end.m_text << " for N = " << n;
            // Neither branch may call the guarantee broken.
            EXPECT_EQ(end.m_text.Find("broken"), -1) << end.m_text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Narration, CallGuarantee, ::testing::ValuesIn(kCountedCalls),
                         [](const auto& info) {
                             // The algorithm's name without underscores, plus the entry index, so
                             // two entries of one algorithm would still get distinct names.
                             std::string name = Algorithm(info.param.algorithm).m_name;
                             std::erase(name, '_');
                             return name + std::to_string(info.index);
                         });

// A call given a count is measured on the elements it takes, not on those the vector holds.
TEST(CallGuarantee, ACountedCallIsMeasuredOnTheElementsItWasGiven) {
    CScratchCase scratch;
    CPicture<int> p({3, 1, 4, 1, 5});
    CPicture<int> q({0, 0, 0, 0, 0}, "F2", "q");
    // copy_n of 2 writes only q[0] and q[1], leaving q as {3, 1, 0, 0, 0}, and its N is the 2
    // given, not the vector's 5.
    anim_copy_n(p.Begin(), 2, q.Begin());
    // A negative count takes no elements, so generate_n is measured on N = 0 and tells no
    // operations.
    anim_generate_n(p.Begin(), -1, CCounter{7});
    const std::vector<CStepEvent> copies = CallEnds(scratch, "copy_n");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(copies[0].m_text.str().starts_with("copy_n on 2 elements: 2 assignments"))
        << copies[0].m_text;
    EXPECT_TRUE(copies[0].m_text.str().ends_with("(guarantee: exactly N = 2 assignments)"))
        << copies[0].m_text;
    const std::vector<CStepEvent> generated = CallEnds(scratch, "generate_n");
    ASSERT_EQ(generated.size(), 1u);
    EXPECT_EQ(generated[0].m_text,
              "generate_n on 0 elements: no operations (guarantee: exactly N = 0 function calls)");
    EXPECT_EQ(q.Values(), (std::vector<int>{3, 1, 0, 0, 0}));
}

TEST(CallGuarantee, APermutationBeyondALiteralReadingIsToldPlainly) {
    COperationCounts counts;
    counts[EOperation::Comparison] = 2;
    counts[EOperation::Swap] = 2;
    // Two swaps on N = 3 exceed a literal N/2 = 1, so the summary appends the exceeded note after
    // a colon instead of calling it broken.
    EXPECT_EQ(CallSummary(EAlgorithm::NextPermutation, 3, counts),
              CString("next_permutation on 3 elements: 2 comparisons, 2 swaps (guarantee: at most "
                      "N/2 = 1 swaps): ") +
                  GuaranteeOf(EAlgorithm::NextPermutation).m_exceeded);
}

TEST(CallGuarantee, ACountOutsideTheBoundIsToldAsBroken) {
    COperationCounts counts;
    counts[EOperation::Comparison] = 4;
    // For N = 6 the bound is log2(6) + 1 = 3.58, so 4 comparisons break it and 3 keep it.
    EXPECT_FALSE(KeepsGuarantee(EAlgorithm::LowerBound, 6, counts));
    EXPECT_EQ(CallSummary(EAlgorithm::LowerBound, 6, counts),
              "lower_bound on 6 elements: 4 comparisons (guarantee: at most log2(N) + 1 = 3.58 "
              "comparisons): guarantee broken");
    counts[EOperation::Comparison] = 3;
    EXPECT_TRUE(KeepsGuarantee(EAlgorithm::LowerBound, 6, counts));
    // For N = 5, N/2 is 2; exactly means empty counts fail while these 2 swaps pass.
    counts[EOperation::Swap] = 2;
    EXPECT_FALSE(KeepsGuarantee(EAlgorithm::Reverse, 5, {})) << "exactly N/2 means at least too";
    EXPECT_TRUE(KeepsGuarantee(EAlgorithm::Reverse, 5, counts));
    // Sort's figure is only a reference, so even 1000 comparisons on 5 elements pass.
    counts[EOperation::Comparison] = 1000;
    EXPECT_TRUE(KeepsGuarantee(EAlgorithm::Sort, 5, counts)) << "a reference binds nothing";
}

TEST(CallGuarantee, RunningCountsRideOnEverySentenceOfTheCall) {
    CScratchCase scratch;
    CPicture<int> picture({4, 3, 2, 1});
    anim_reverse(picture.Begin(), picture.End());
    int lastSwaps = 0;
    for (const CStepEvent& event : scratch.Step().m_events) {
        // Events outside any call carry no call name and are skipped.
        if (event.m_call.IsEmpty())
            continue;
        EXPECT_EQ(event.m_call, "reverse");
        EXPECT_GE(event.m_counts[EOperation::Swap], lastSwaps) << "counts only grow";
        lastSwaps = event.m_counts[EOperation::Swap];
    }
    // Reversing four values swaps the outer pair and the inner pair, so the last count is 2.
    EXPECT_EQ(lastSwaps, 2);
}

} // namespace
