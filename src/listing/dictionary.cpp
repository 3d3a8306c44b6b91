/*
 * Builds the syntax-colouring dictionary and finds its words in a line of code. MakeDictionary
 * appends three fixed word tables in order, each table with one font size and colour. FindWords
 * then scans the text once per entry, in that same order. It keeps an occurrence only when each
 * side is a boundary character or an end of the text. The boundary test uses fixed character sets,
 * not the C library's classification, so its result does not change with the process locale.
 */
#include "listing/dictionary.h"

#include "platform/colours.h"

#include <iterator>
#include <string_view>

namespace {

// The order matters: hits are collected entry by entry, and the size of entry 0 sets the
// height of a listing line.
// clang-format off
constexpr const char* kKeywords[] = {
    "asm", "auto", "bad_cast", "bad_typeid", "bool", "break", "case", "catch", "char", "class",
    "const", "const_cast", "continue", "default", "delete", "do", "double", "dynamic_cast", "else",
    "enum", "except", "explicit", "extern", "false", "finally", "float", "for", "friend", "goto",
    "if", "inline", "int", "long", "mutable", "namespace", "new", "operator", "private",
    "protected", "public", "register", "reinterpret_cast", "return", "short", "signed", "sizeof",
    "static", "static_cast", "struct", "switch", "template", "this", "throw", "true", "try",
    "type_info", "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void",
    "volatile", "while", "xalloc",
};

constexpr const char* kDirectives[] = {
    "#define", "#error", "#import", "#undef", "#elif", "#if", "#include", "#else", "#ifdef",
    "#line", "#endif", "#ifndef", "#pragma",
};

constexpr const char* kLibraryNames[] = {
    "accumulate", "adjacent_difference", "adjacent_find", "advance", "back_insert_iterator",
    "basic_string", "bidirectional_iterator_tag", "binary_compose", "binary_function",
    "binary_negate", "binary_search", "bind1st", "bind2nd", "binder1st", "binder2nd", "bit_vector",
    "bitset", "char_producer", "char_traits", "copy", "copy_backward", "copy_n", "count",
    "count_if", "deque", "destroy", "distance", "distance_type", "divides", "equal", "equal_range",
    "equal_to", "fill", "fill_n", "find", "find_end", "find_first_of", "find_if", "for_each",
    "forward_iterator", "forward_iterator_tag", "front_insert_iterator", "generate", "generate_n",
    "get_temporary_buffer", "greater", "greater_equal", "identity", "includes", "inner_product",
    "inplace_merge", "input_iterator", "input_iterator_tag", "insert_iterator", "iota", "is_heap",
    "is_sorted", "istream_iterator", "iter_swap", "iterator_category", "iterator_traits", "less",
    "less_equal", "lexicographical_compare", "lexicographical_compare_3way", "list", "logical_and",
    "logical_not", "logical_or", "lower_bound", "make_heap", "map", "max", "max_element",
    "mem_fun1_ref_t", "mem_fun1_t", "mem_fun_ref_t", "mem_fun_t", "merge", "min", "min_element",
    "minus", "mismatch", "modulus", "multimap", "multiplies", "multiset", "negate",
    "next_permutation", "not_equal_to", "nth_element", "ostream_iterator", "output_iterator",
    "output_iterator_tag", "pair", "partial_sort", "partial_sort_copy", "partial_sum", "partition",
    "plus", "pointer_to_binary_function", "pointer_to_unary_function", "pop_heap", "power",
    "prev_permutation", "priority_queue", "project1st", "project2nd", "ptr_fun", "push_heap",
    "queue", "random_access_iterator", "random_access_iterator_tag", "random_sample",
    "random_sample_n", "random_shuffle", "raw_storage_iterator", "remove", "remove_copy",
    "remove_copy_if", "remove_if", "replace", "replace_copy", "replace_copy_if", "replace_if",
    "return_temporary_buffer", "reverse", "reverse_bidirectional_iterator", "reverse_copy",
    "reverse_iterator", "rope", "rotate", "rotate_copy", "search", "search_n", "select1st",
    "select2nd", "sequence_buffer", "set", "set_difference", "set_intersection",
    "set_symmetric_difference", "set_union", "slist", "sort", "sort_heap", "stable_partition",
    "stable_sort", "stack", "subtractive_rng", "swap", "swap_ranges", "temporary_buffer",
    "transform", "unary_compose", "unary_function", "unary_negate", "uninitialized_copy",
    "uninitialized_copy_n", "uninitialized_fill", "uninitialized_fill_n", "unique", "unique_copy",
    "upper_bound", "value_type", "vector",
};
// clang-format on

void Append(std::vector<CTextChunk>& dictionary, const auto& words, int size, COLORREF colour) {
    // Every entry shares the face Courier New, both flags 0 and weight 400; only the size and
    // colour differ by table.
    for (const char* word : words)
        dictionary.emplace_back(word, "Courier New", 0, 0, 400, size, colour);
}

// Position 0 has nothing before it, so the start of the text counts as a boundary; the check also
// keeps text[position - 1] inside the string.
bool HasBoundaryBefore(const CString& text, int position) {
    return position == 0 || IsWordBoundary(text[position - 1]);
}

// end is one past the match; at the text's length nothing follows, which counts as a boundary.
bool HasBoundaryAfter(const CString& text, int end) {
    return end == text.GetLength() || IsWordBoundary(text[end]);
}

} // namespace

std::vector<CTextChunk> MakeDictionary() {
    std::vector<CTextChunk> dictionary;
    // Reserving the sum of the three table sizes lets the appends run without reallocating.
    dictionary.reserve(std::size(kKeywords) + std::size(kDirectives) + std::size(kLibraryNames));
    // The order of these calls fixes the order of the entries, and with it the order of FindWords'
    // hits.
    Append(dictionary, kKeywords, 10, kBlue);
    Append(dictionary, kDirectives, 12, kBlue);
    Append(dictionary, kLibraryNames, 10, kRed);
    return dictionary;
}

bool IsWordBoundary(char ch) {
    // The classes of the "C" locale, spelt out: the Qt shell switches the process to the
    // user's locale, and the colouring must not depend on it.
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    // The underscore is left out, so it stays part of a word: "int" inside "my_int" is not a hit.
    constexpr std::string_view kPunctuation = "!\"#$%&'()*+,-./:;<=>?@[\\]^`{|}~";
    // Both views are built from literals without their terminator, so a NUL byte, like any letter,
    // digit or byte above 127, is not a boundary.
    return kSpace.find(ch) != std::string_view::npos ||
           kPunctuation.find(ch) != std::string_view::npos;
}

std::vector<CWordHit> FindWords(const CString& text, const std::vector<CTextChunk>& dictionary) {
    std::vector<CWordHit> hits;
    for (const CTextChunk& entry : dictionary) {
        const int length = entry.m_text.GetLength();
        // The next search starts one past the last match rather than past its end, so overlapping
        // occurrences are all tried. In "#if x", "#if" matches at 0 and the keyword "if" matches
        // at 1, and both pass, because '#' and ' ' are boundaries.
        for (int p = text.Find(entry.m_text.str()); p != -1;
             p = text.Find(entry.m_text.str(), p + 1)) {
            // In "print", "int" is found at 2 but rejected, because the 'r' before it is not a
            // boundary.
            if (HasBoundaryBefore(text, p) && HasBoundaryAfter(text, p + length))
                hits.push_back({p, entry});
        }
    }
    // The hits are grouped by entry, not sorted by position; a caller that needs line order sorts
    // them itself.
    return hits;
}
