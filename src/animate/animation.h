#pragma once

#include "animate/binarysearchanim.h"
#include "animate/exchangeanim.h"
#include "animate/linearwalkanim.h"
#include "animate/modifyanim.h"
#include "animate/partitionanim.h"
#include "animate/predicatewalkanim.h"
#include "animate/queryanim.h"
#include "animate/selectanim.h"
#include "animate/sortanim.h"
#include "animate/stablesortanim.h"
#include "animate/writeanim.h"
#include "content/algorithm.h"

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

// Which animation runs each algorithm of content/algorithm.h when a user's example calls it:
// one row per algorithm, in the same order, checked at compile time. A row takes the
// iterators, then the values, in the order of the standard's declaration (a default
// predicate supplied) and returns what the library returns.

/// The row of an algorithm that an example calls: the callable that runs its animation.
template <EAlgorithm A, class F> struct CAnimationRow {
    static constexpr EAlgorithm kId = A;
    static constexpr bool kRuns = true;
    F m_call;
};
/// The row of an algorithm that only the built-in cases call, with their own arguments.
template <EAlgorithm A> struct CBuiltInRow {
    static constexpr EAlgorithm kId = A;
    static constexpr bool kRuns = false;
};

template <EAlgorithm A, class F> constexpr CAnimationRow<A, F> Runs(F call) {
    return {call};
}
template <EAlgorithm A> constexpr CBuiltInRow<A> BuiltIn() {
    return {};
}

/// The named predicate an example keeps as `code`; a code that names none (never made by the
/// example parser) asks is_even.
inline CNamedPredicate NamedPredicate(int code) {
    CPredicate predicate;
    PredicateOfCode(code, predicate);
    return {predicate};
}

/// Forwards everything to the animation function `fn`.
#define LUMO_ANIMATES(fn)                                                                          \
    [](auto&&... a) -> decltype(auto) { return (fn)(std::forward<decltype(a)>(a)...); }

/// Forwards the range to `fn` with the named predicate of the code that follows it.
#define LUMO_ASKS(fn)                                                                              \
    [](auto&& first, auto&& last, int predicate) -> decltype(auto) {                               \
        return (fn)(std::forward<decltype(first)>(first), std::forward<decltype(last)>(last),      \
                    NamedPredicate(predicate));                                                    \
    }
/// The same for a call that writes into a second range at dest.
#define LUMO_ASKS_INTO(fn)                                                                         \
    [](auto&& first, auto&& last, auto&& dest, int predicate) -> decltype(auto) {                  \
        return (fn)(std::forward<decltype(first)>(first), std::forward<decltype(last)>(last),      \
                    std::forward<decltype(dest)>(dest), NamedPredicate(predicate));                \
    }

// clang-format off
inline constexpr auto kAnimations = [] {
    using E = EAlgorithm;
    return std::make_tuple(
        Runs<E::Sort>(LUMO_ANIMATES(anim_sort)),
        Runs<E::LowerBound>(LUMO_ANIMATES(anim_lower_bound)),
        Runs<E::UpperBound>(LUMO_ANIMATES(anim_upper_bound)),
        Runs<E::EqualRange>(LUMO_ANIMATES(anim_equal_range)),
        Runs<E::BinarySearch>(LUMO_ANIMATES(anim_binary_search)),
        Runs<E::Find>(LUMO_ANIMATES(anim_find)),
        Runs<E::Count>(LUMO_ANIMATES(anim_count)),
        // adjacent_find( first, last ) compares neighbours with ==.
        Runs<E::AdjacentFind>([](auto&& first, auto&& last) {
            using T = ElemOf<decltype(first)>;
            return anim_adjacent_find(std::forward<decltype(first)>(first),
                                      std::forward<decltype(last)>(last),
                                      std::equal_to<CDataValue<T>>());
        }),
        Runs<E::Reverse>(LUMO_ANIMATES(anim_reverse)),
        Runs<E::Rotate>(LUMO_ANIMATES(anim_rotate)),
        Runs<E::NextPermutation>(LUMO_ANIMATES(anim_next_permutation)),
        // The seed is the example's srand( ), given to RandomSource() before the call.
        Runs<E::RandomShuffle>(LUMO_ANIMATES(anim_random_shuffle)),
        // The values are made as the library's by-value temporaries are, the last first;
        // they are never drawn.
        Runs<E::Replace>([](auto&& first, auto&& last, int oldValue, int newValue) {
            using T = ElemOf<decltype(first)>;
            const CDataValue<T> newOne(newValue);
            const CDataValue<T> oldOne(oldValue);
            anim_replace(std::forward<decltype(first)>(first), std::forward<decltype(last)>(last),
                         oldOne, newOne);
        }),
        Runs<E::Copy>(LUMO_ANIMATES(anim_copy)),
        Runs<E::ReverseCopy>(LUMO_ANIMATES(anim_reverse_copy)),
        Runs<E::MakeHeap>(LUMO_ANIMATES(anim_make_heap)),
        Runs<E::PushHeap>(LUMO_ANIMATES(anim_push_heap)),
        Runs<E::PopHeap>(LUMO_ANIMATES(anim_pop_heap)),
        Runs<E::SortHeap>(LUMO_ANIMATES(anim_sort_heap)),
        Runs<E::SearchN>(LUMO_ANIMATES(anim_search_n)),
        // The value is made as the library's by-value temporary is; it is never drawn.
        Runs<E::Fill>([](auto&& first, auto&& last, int value) {
            const CDataValue<ElemOf<decltype(first)>> filler(value);
            anim_fill(std::forward<decltype(first)>(first), std::forward<decltype(last)>(last),
                      filler);
        }),
        Runs<E::Remove>(LUMO_ANIMATES(anim_remove)),
        Runs<E::Unique>(LUMO_ANIMATES(anim_unique)),
        Runs<E::IsSorted>(LUMO_ANIMATES(anim_is_sorted)),
        Runs<E::IsSortedUntil>(LUMO_ANIMATES(anim_is_sorted_until)),
        Runs<E::IsHeap>(LUMO_ANIMATES(anim_is_heap)),
        Runs<E::IsHeapUntil>(LUMO_ANIMATES(anim_is_heap_until)),
        Runs<E::MinElement>(LUMO_ANIMATES(anim_min_element)),
        Runs<E::MaxElement>(LUMO_ANIMATES(anim_max_element)),
        Runs<E::MinMaxElement>(LUMO_ANIMATES(anim_minmax_element)),
        Runs<E::PrevPermutation>(LUMO_ANIMATES(anim_prev_permutation)),
        Runs<E::Move>(LUMO_ANIMATES(anim_move)),
        Runs<E::UniqueCopy>(LUMO_ANIMATES(anim_unique_copy)),
        Runs<E::RemoveCopy>(LUMO_ANIMATES(anim_remove_copy)),
        // As replace: the values are made as by-value temporaries, the last first.
        Runs<E::ReplaceCopy>([](auto&& first, auto&& last, auto&& dest, int oldValue,
                                int newValue) {
            using T = ElemOf<decltype(first)>;
            const CDataValue<T> newOne(newValue);
            const CDataValue<T> oldOne(oldValue);
            return anim_replace_copy(std::forward<decltype(first)>(first),
                                     std::forward<decltype(last)>(last),
                                     std::forward<decltype(dest)>(dest), oldOne, newOne);
        }),
        // The predicate comes as its code, as an example keeps it.
        Runs<E::Partition>([](auto&& first, auto&& last, int predicate) {
            return anim_partition(std::forward<decltype(first)>(first),
                                  std::forward<decltype(last)>(last), NamedPredicate(predicate));
        }),
        // The library's temporary buffer stands in the column an output vector would take.
        Runs<E::StablePartition>([](auto&& first, auto&& last, int predicate) {
            return anim_stable_partition(std::forward<decltype(first)>(first),
                                         std::forward<decltype(last)>(last),
                                         NamedPredicate(predicate), "n2");
        }),
        Runs<E::IsPartitioned>([](auto&& first, auto&& last, int predicate) {
            return anim_is_partitioned(std::forward<decltype(first)>(first),
                                       std::forward<decltype(last)>(last),
                                       NamedPredicate(predicate));
        }),
        Runs<E::PartitionPoint>([](auto&& first, auto&& last, int predicate) {
            return anim_partition_point(std::forward<decltype(first)>(first),
                                        std::forward<decltype(last)>(last),
                                        NamedPredicate(predicate));
        }),
        Runs<E::PartialSort>(LUMO_ANIMATES(anim_partial_sort)),
        Runs<E::NthElement>(LUMO_ANIMATES(anim_nth_element)),
        Runs<E::CountIf>(LUMO_ASKS(anim_count_if)),
        Runs<E::FindIfNot>(LUMO_ASKS(anim_find_if_not)),
        Runs<E::AllOf>(LUMO_ASKS(anim_all_of)),
        Runs<E::AnyOf>(LUMO_ASKS(anim_any_of)),
        Runs<E::NoneOf>(LUMO_ASKS(anim_none_of)),
        Runs<E::RemoveIf>(LUMO_ASKS(anim_remove_if)),
        // As replace: the new value is made as the library's by-value temporary is.
        Runs<E::ReplaceIf>([](auto&& first, auto&& last, int predicate, int newValue) {
            const CDataValue<ElemOf<decltype(first)>> newOne(newValue);
            anim_replace_if(std::forward<decltype(first)>(first),
                            std::forward<decltype(last)>(last), NamedPredicate(predicate), newOne);
        }),
        Runs<E::RemoveCopyIf>(LUMO_ASKS_INTO(anim_remove_copy_if)),
        Runs<E::ReplaceCopyIf>([](auto&& first, auto&& last, auto&& dest, int predicate,
                                  int newValue) {
            const CDataValue<ElemOf<decltype(first)>> newOne(newValue);
            return anim_replace_copy_if(std::forward<decltype(first)>(first),
                                        std::forward<decltype(last)>(last),
                                        std::forward<decltype(dest)>(dest),
                                        NamedPredicate(predicate), newOne);
        }),
        Runs<E::CopyIf>(LUMO_ASKS_INTO(anim_copy_if)),
        Runs<E::CopyN>(LUMO_ANIMATES(anim_copy_n)),
        // The destination is v2.end( ): the copy fills it from the back.
        Runs<E::CopyBackward>(LUMO_ANIMATES(anim_copy_backward)),
        Runs<E::MoveBackward>(LUMO_ANIMATES(anim_move_backward)),
        // As fill: the value is made as the library's by-value temporary is.
        Runs<E::FillN>([](auto&& first, int n, int value) {
            const CDataValue<ElemOf<decltype(first)>> filler(value);
            return anim_fill_n(std::forward<decltype(first)>(first), n, filler);
        }),
        Runs<E::RotateCopy>(LUMO_ANIMATES(anim_rotate_copy)),
        // The generator comes as its K.
        Runs<E::Generate>([](auto&& first, auto&& last, int start) {
            anim_generate(std::forward<decltype(first)>(first), std::forward<decltype(last)>(last),
                          CCounter{start});
        }),
        Runs<E::GenerateN>([](auto&& first, int n, int start) {
            return anim_generate_n(std::forward<decltype(first)>(first), n, CCounter{start});
        }),
        // The library's temporary buffer stands in the column an output vector would take.
        Runs<E::StableSort>([](auto&& first, auto&& last) {
            anim_stable_sort(std::forward<decltype(first)>(first),
                             std::forward<decltype(last)>(last), "n2");
        }),
        BuiltIn<E::FindIf>(),
        BuiltIn<E::Mismatch>(),
        BuiltIn<E::ForEach>(),
        BuiltIn<E::Transform>(),
        BuiltIn<E::CopyToBack>(),
        BuiltIn<E::TransformToBack>(),
        BuiltIn<E::CopyIfToBack>());
}();
// clang-format on

#undef LUMO_ANIMATES
#undef LUMO_ASKS
#undef LUMO_ASKS_INTO

namespace animation_detail {

using CRows = std::remove_const_t<decltype(kAnimations)>;

template <std::size_t... I> constexpr bool RowsMatchTable(std::index_sequence<I...>) {
    return ((std::tuple_element_t<I, CRows>::kId == EAlgorithm(I) &&
             std::tuple_element_t<I, CRows>::kRuns == kAlgorithms[I].IsOffered()) &&
            ...);
}

} // namespace animation_detail

static_assert(std::tuple_size_v<animation_detail::CRows> == kAlgorithmCount,
              "kAnimations has one row per algorithm");
static_assert(animation_detail::RowsMatchTable(std::make_index_sequence<kAlgorithmCount>()),
              "kAnimations follows EAlgorithm's order, and runs exactly the offered rows");

/// The animation an example runs for algorithm A.
template <EAlgorithm A> constexpr auto AnimationOf() {
    return std::get<std::size_t(A)>(kAnimations).m_call;
}
