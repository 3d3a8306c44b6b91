/*
 * Holds the chapter's default examples as text, one table per group in the standard's grouping,
 * and turns each example into a registered case. LibraryExample parses an entry. MakeLibraryCase
 * derives from the parsed spec the case name, the formatted title, the generated program and a
 * builder that runs BuildExample on replay. RegisterLibraryCases walks groups and entries in table
 * order, so cases reach the document in that order, and an entry that fails to parse throws and
 * stops the walk there.
 */
#include "demos/librarychapter.h"

#include "demos/examplebuilder.h"
#include "demos/exampleprogram.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

// Each entry is parsed by ParseExampleSpec: the call comes first, then the input values after the
// colon. In "search_n(2, 4): 1 4 2 4 4 5 4 4 4" the first pair of 4s starts at index 3, past the
// lone 4 at index 1.
constexpr std::array kNonModifying{
    "all_of(greater_than(0)): 3 1 4 1 5 9 2 6",  "any_of(is_negative): 3 1 4 -1 5 9 2 6",
    "none_of(greater_than(8)): 3 1 4 1 5 9 2 6", "find(4): 3 1 4 1 5 9 2 6",
    "find_if_not(is_odd): 3 1 5 9 2 6",          "count(1): 3 1 4 1 5 9 1 6",
    "count_if(is_even): 3 1 4 1 5 9 2 6",        "adjacent_find: 3 1 4 4 5 9 2 6",
    "search_n(2, 4): 1 4 2 4 4 5 4 4 4"};
constexpr std::array kModifying{"copy: 3 1 4 1 5 9",
                                "copy_if(is_odd): 3 1 4 1 5 9",
                                "copy_n(3): 3 1 4 1 5 9",
                                "copy_backward: 3 1 4 1 5 9",
                                "move_backward: 3 1 4 1 5 9",
                                "reverse_copy: 3 1 4 1 5 9",
                                "move: 3 1 4 1 5 9",
                                "replace(1, 7): 3 1 4 1 5 9 1",
                                "replace_if(less_than(4), 0): 3 1 4 1 5 9 2 6",
                                "replace_copy(1, 7): 3 1 4 1 5 9 1",
                                "replace_copy_if(less_than(4), 0): 3 1 4 1 5 9 2 6",
                                "fill(7): 3 1 4 1 5 9",
                                "fill_n(3, 7): 3 1 4 1 5 9",
                                "generate(counter(1)): 3 1 4 1 5 9",
                                "generate_n(3, counter(1)): 3 1 4 1 5 9",
                                "remove(1): 3 1 4 1 5 9 1 6",
                                "remove_if(is_odd): 3 1 4 1 5 9 2 6",
                                "remove_copy(1): 3 1 4 1 5 9 1 6",
                                "remove_copy_if(is_odd): 3 1 4 1 5 9 2 6",
                                "unique: 1 1 2 2 2 3 1 1",
                                "unique_copy: 1 1 2 2 2 3 1 1",
                                "reverse: 1 2 3 4 5 6 7",
                                "rotate(3): 1 2 3 4 5 6 7",
                                "rotate_copy(3): 1 2 3 4 5 6 7",
                                "random_shuffle(7): 1 2 3 4 5 6 7 8"};
// partition_point needs partitioned input: in 3 1 4 1 2 5 9 6 every value below 5 comes first, so
// the point is the 5 at index 5.
constexpr std::array kPartitions{"partition(is_even): 3 1 4 1 5 9 2 6",
                                 "stable_partition(is_even): 3 1 4 1 5 9 2 6",
                                 "is_partitioned(less_than(5)): 3 1 4 1 5 9 2 6",
                                 "partition_point(less_than(5)): 3 1 4 1 2 5 9 6"};
constexpr std::array kSorting{"sort: 5 3 8 1 9 2 7 4",
                              "stable_sort: 5 3 8 1 9 2 7 4 3 6 1 5 8 2 9 7",
                              "partial_sort(3): 5 3 8 1 9 2 7 4",
                              "nth_element(4): 5 3 8 1 9 2 7 4 6 0",
                              "is_sorted: 1 2 4 4 3 5",
                              "is_sorted_until: 1 2 4 4 3 5"};
// All four share one sorted input with a repeated 4, so lower_bound lands at index 2 and
// upper_bound at index 4.
constexpr std::array kBinarySearch{"lower_bound(4): 1 2 4 4 5 7", "upper_bound(4): 1 2 4 4 5 7",
                                   "equal_range(4): 1 2 4 4 5 7", "binary_search(4): 1 2 4 4 5 7"};
// The first eight values of the push_heap input already form a max-heap, which leaves the final 8
// to sift up. In 9 6 4 1 5 7 2 the 7 under the 4 ends the heap at index 5.
constexpr std::array kHeap{"make_heap: 3 1 4 1 5 9 2 6", "push_heap: 9 6 4 1 5 3 2 1 8",
                           "pop_heap: 9 6 4 1 5 3 2 1",  "sort_heap: 9 6 4 1 5 3 2 1",
                           "is_heap: 9 6 4 1 5 7 2",     "is_heap_until: 9 6 4 1 5 7 2"};
constexpr std::array kMinMax{"min_element: 3 1 4 1 5 9 2 6", "max_element: 3 1 4 1 5 9 2 9",
                             "minmax_element: 3 1 4 1 5 9 2 9"};
constexpr std::array kPermutations{"next_permutation: 1 3 2", "prev_permutation: 1 3 2"};

constexpr std::array kGroups{
    CLibraryGroup{"Non-modifying", kNonModifying}, CLibraryGroup{"Modifying", kModifying},
    CLibraryGroup{"Partitions", kPartitions},      CLibraryGroup{"Sorting", kSorting},
    CLibraryGroup{"Binary search", kBinarySearch}, CLibraryGroup{"Heap", kHeap},
    CLibraryGroup{"Minimum and maximum", kMinMax}, CLibraryGroup{"Permutations", kPermutations},
};

} // namespace

std::span<const CLibraryGroup> LibraryGroups() {
    return kGroups;
}

// The sum of the group sizes; with the tables above it is 9 + 25 + 4 + 6 + 4 + 6 + 3 + 2 = 59.
std::size_t LibraryEntryCount() {
    std::size_t count = 0;
    for (const CLibraryGroup& group : LibraryGroups())
        count += group.m_examples.size();
    return count;
}

CString LibraryCaseName(const CExampleSpec& spec) {
    return CString("std::") + Algorithm(spec.m_algorithm).m_name;
}

CExampleSpec LibraryExample(const char* text) {
    const CParsed<CExampleSpec> parsed = ParseExampleSpec(text);
    // The tables are constants, so a parse failure is treated as a programming error and thrown
    // with the text and the parser's message rather than shown to a user.
    if (!parsed.Ok())
        throw std::logic_error("the default example \"" + std::string(text) +
                               "\" is not valid: " + parsed.m_error);
    return parsed.m_value;
}

CUseCase MakeLibraryCase(const CExampleSpec& spec) {
    return CUseCase(LibraryCaseName(spec), CString(FormatExampleSpec(spec)), ExampleProgram(spec),
                    [spec](CRecording&) { BuildExample(spec); });
}

void RegisterLibraryCases(CLumoDoc& doc) {
    for (const CLibraryGroup& group : LibraryGroups())
        for (const char* text : group.m_examples)
            doc.Register(MakeLibraryCase(LibraryExample(text)));
}
