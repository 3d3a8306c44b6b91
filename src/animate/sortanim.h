#pragma once

#include "animate/animargs.h"
#include "animate/narratedcall.h"
#include "content/recording.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"

#include <utility>

// The library's introspective sort written out over instrumented iterators and values, so
// that every iterator copy, move and destruction and every element assignment is recorded in
// the order the algorithm performs them: quicksort with median-of-three (of nine above 40
// elements) and a three-way partition while the budget lasts, heap sort when it runs out,
// insertion sort (by rotates) for ranges of at most 32 elements: the Classic library's. Under
// GNU libstdc++ it is that library's introsort: median-of-three partitions down to 16
// elements, then one insertion sort over the whole. For int and CString.
// Iterators follow the calling protocol of animate/animargs.h.

/// Sorts [first, last) in non-descending order; equal values keep their order only within
/// the insertion-sorted pieces (as the library's).
template <class I1, class I2>
requires RandomAccessRange<I1, I2>
void anim_sort(I1&& first, I2&& last);

/// Partitions while more than 32 elements remain and `ideal` lasts, then heap-sorts what is
/// left (budget exhausted) or insertion-sorts it.
template <class I1, class I2>
requires RandomAccessRange<I1, I2>
void anim_sort_loop(I1&& first, I2&& last, int ideal);

/// Three-way partition around a median pivot: returns (pfirst, plast) with the elements
/// before pfirst not greater than the pivot, [pfirst, plast) equal to it, the rest not less.
template <class I1, class I2>
requires RandomAccessRange<I1, I2> IterPair<I1> anim_unguarded_partition(I1&& first, I2&& last);

/// Orders *first, *mid, *last (last is the final element) by median of three, or of nine
/// when the range holds more than 41 elements.
template <class I1, class I2, class I3>
requires RandomAccessRange<I1, I2> && OneRange<I2, I3>
void anim_median(I1&& first, I2&& mid, I3&& last);

/// Puts the median of the three elements at mid (at most three exchanges).
template <class I1, class I2, class I3>
requires RandomAccessRange<I1, I2> && OneRange<I2, I3>
void anim_med3(I1&& first, I2&& mid, I3&& last);

/// Insertion sort: each element that is smaller than its left neighbour is rotated into
/// place; an element already in place costs no rotate and no assignment.
template <class I1, class I2>
requires RandomAccessRange<I1, I2>
void anim_insertion_sort(I1&& first, I2&& last);

/// Rotates [first, last) so that *mid comes first, by cycles through a saved value
/// (gcd(count, shift) cycles; nothing when first == mid or mid == last); under GNU
/// libstdc++ by that library's block swaps.
template <class I1, class I2, class I3>
requires RandomAccessRange<I1, I2> && OneRange<I2, I3>
void anim_rotate(I1&& first, I2&& mid, I3&& last);

/// Builds a max-heap over [first, last).
template <class I1, class I2>
requires RandomAccessRange<I1, I2>
void anim_make_heap(I1&& first, I2&& last);

/// Moves the hole down to a leaf of the heap [first, first + bottom), then pushes `saved`.
template <InstrumentedRandomAccessIterator I>
void anim_adjust_heap(I&& first, int hole, int bottom, CDataValue<ElemOf<I>> saved);

/// Moves `saved` up from `hole` while its parent is smaller, not above `top`.
template <InstrumentedRandomAccessIterator I>
void anim_push_heap(I&& first, int hole, int top, CDataValue<ElemOf<I>> saved);

/// push_heap(first, last): the last value climbs from its place while its parent is
/// smaller, on the engine's hole-moving step.
template <class I1, class I2>
requires RandomAccessRange<I1, I2>
void anim_push_heap(I1&& first, I2&& last);

/// Moves the largest element to last - 1 and restores the heap in front of it.
template <class I1, class I2>
requires RandomAccessRange<I1, I2>
void anim_pop_heap(I1&& first, I2&& last);

/// Sorts a heap by popping it element by element.
template <class I1, class I2>
requires RandomAccessRange<I1, I2>
void anim_sort_heap(I1&& first, I2&& last);

/// Two iterators whose elements can be exchanged: forward, over the same element type.
template <class I1, class I2>
concept SwappableIterators = InstrumentedForwardIterator<I1> && InstrumentedForwardIterator<I2> &&
    std::same_as<ElemOf<I1>, ElemOf<I2>>;

/// Exchanges the two elements through an undrawn saved value (for char, int and CString).
/// A self-exchange still relabels the element once.
template <class I1, class I2>
requires SwappableIterators<I1, I2>
void anim_iter_swap(I1&& a, I2&& b);

// ---------------------------------------------------------------------------------------------
// Where a call passes a temporary (it++, it - 1, first + k) the by-value parameters are made
// here, in the order the library makes them, and handed over with std::move: the callee then
// takes them over instead of copying them again. Do not "simplify" these into direct calls:
// the order of the arrows they draw is what the user watches.

namespace anim_detail {

/// The largest range left to the insertion sort; above this a median of nine is taken.
constexpr int kInsertionSortMax = 32;
constexpr int kMedianOfNineAbove = 40;

/// nxt of a rotate cycle: cur + shift, or first when that is last.
template <class It> It FirstCycleNext(const It& cur, int shift, const It& first, const It& last) {
    const It probe = cur + shift;
    if (probe == last)
        return It(first);
    const It second = cur + shift;
    return It(second);
}

/// The cycle layer of the rotate: gcd(count, shift) cycles through a saved value.
template <class I1, class I2, class I3>
void RotateCycles(I1&& firstArg, I2&& midArg, I3&& lastArg) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I3>(lastArg));
    It mid = ByValue(std::forward<I2>(midArg));
    It first = ByValue(std::forward<I1>(firstArg));
    const int shift = int(mid - first);
    const int count = int(last - first);
    int a = count;
    int b = shift;
    while (b != 0) {
        const int r = a % b;
        a = b;
        b = r;
    }
    const int gcd = a;
    if (gcd >= count)
        return;
    for (int c = gcd; c > 0; --c) {
        It hole = first + c;
        It cur(hole);
        CDataValue<T> saved(*hole);
        It nxt = FirstCycleNext(cur, shift, first, last);
        while (nxt != hole) {
            CDataValue<T>& source = *nxt;
            CDataValue<T>& target = *cur;
            target = source;
            cur = nxt;
            if (shift < last - nxt)
                nxt = nxt + shift;
            else
                nxt = first + (shift - int(last - nxt));
        }
        *cur = saved;
        // nxt, saved, cur and hole go in that order (reverse declaration).
    }
}

/// The dispatch layer: asks first for its distance and value types, then runs the cycles.
template <class I1, class I2, class I3>
void RotateDispatch(I1&& firstArg, I2&& midArg, I3&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I3>(lastArg));
    It mid = ByValue(std::forward<I2>(midArg));
    It first = ByValue(std::forward<I1>(firstArg));
    ThrowAwayCopy(first);
    ThrowAwayCopy(first);
    RotateCycles(first, mid, last);
}

} // namespace anim_detail

template <class I1, class I2>
requires SwappableIterators<I1, I2>
void anim_iter_swap(I1&& aArg, I2&& bArg) {
    using T = ElemOf<I1>;
    IterOf<I2> b = ByValue(std::forward<I2>(bArg));
    IterOf<I1> a = ByValue(std::forward<I1>(aArg));
    CDataValue<T>& second = *b;
    CDataValue<T>& first = *a;
    // An exchange of an element with itself is told, but it exchanges nothing.
    if (&first != &second) {
        CountOperation(EOperation::Swap);
        Narrate("exchange " + first.Spoken() + " with " + second.Spoken(), ESentence::Swap);
    } else {
        Narrate(first.Spoken() + " exchanged with itself", ESentence::Swap);
    }
    const CQuietPassage quiet;
    const CDataValue<T> saved(first);
    first = second;
    second = saved;
}

namespace anim_detail {

/// libstdc++'s rotate over random access: equal halves swap as ranges; otherwise the shorter
/// side is swapped across block by block, from the front or from the back, until what is
/// left divides evenly: N - gcd(N, k) swaps in all.
template <class It> void LibraryRotate(const It& first, const It& middle, const It& last) {
    int n = int(last - first);
    int k = int(middle - first);
    if (k == n - k) {
        It b(middle);
        for (It a(first); a != middle; ++a, ++b)
            anim_iter_swap(a, b);
        return;
    }
    It p(first);
    for (;;) {
        if (k < n - k) {
            It q = p + k;
            for (int i = 0; i < n - k; ++i) {
                anim_iter_swap(p, q);
                ++p;
                ++q;
            }
            n %= k;
            if (n == 0)
                return;
            std::swap(n, k);
            k = n - k;
        } else {
            k = n - k;
            It q = p + n;
            p = q - k;
            for (int i = 0; i < n - k; ++i) {
                --p;
                --q;
                anim_iter_swap(p, q);
            }
            n %= k;
            if (n == 0)
                return;
            std::swap(n, k);
        }
    }
}

} // namespace anim_detail

template <class I1, class I2, class I3>
requires RandomAccessRange<I1, I2> && OneRange<I2, I3>
void anim_rotate(I1&& firstArg, I2&& midArg, I3&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I3>(lastArg));
    It mid = ByValue(std::forward<I2>(midArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::Rotate, first, last, ", " + mid.Position() + " to the front");
    if (first == mid || mid == last)
        return;
    // libstdc++'s swaps are told one by one: they are what differs.
    if (RecordingLibrary() == ELibrary::Gnu) {
        anim_detail::LibraryRotate(first, mid, last);
        return;
    }
    // The cycles' assignments are what the rotate sentence already tells.
    const CQuietPassage quiet;
    anim_detail::RotateDispatch(first, mid, last);
}

template <class I1, class I2>
requires RandomAccessRange<I1, I2>
void anim_insertion_sort(I1&& firstArg, I2&& lastArg) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    if (first == last)
        return;
    It next(first);
    for (;;) {
        ++next;
        if (next == last)
            break;
        CDataValue<T>& front = *first;
        CDataValue<T>& value = *next;
        if (value < front) {
            // A new smallest element: rotate the block [first, next] by one.
            It next1(next);
            ++next1;
            anim_rotate(first, next, next1);
            continue;
        }
        It dest(next);
        {
            It dest0(dest);
            for (;;) {
                CDataValue<T>& moving = *next;
                --dest0;
                CDataValue<T>& left = *dest0;
                if (!(moving < left))
                    break;
                dest = dest0;
            }
        }
        if (dest != next) {
            It next1(next);
            ++next1;
            anim_rotate(dest, next, next1);
        }
    }
}

template <class I1, class I2, class I3>
requires RandomAccessRange<I1, I2> && OneRange<I2, I3>
void anim_med3(I1&& firstArg, I2&& midArg, I3&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I3>(lastArg));
    It mid = ByValue(std::forward<I2>(midArg));
    It first = ByValue(std::forward<I1>(firstArg));
    if (*mid < *first)
        anim_iter_swap(mid, first);
    if (*last < *mid)
        anim_iter_swap(last, mid);
    if (*mid < *first)
        anim_iter_swap(mid, first);
}

template <class I1, class I2, class I3>
requires RandomAccessRange<I1, I2> && OneRange<I2, I3>
void anim_median(I1&& firstArg, I2&& midArg, I3&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I3>(lastArg));
    It mid = ByValue(std::forward<I2>(midArg));
    It first = ByValue(std::forward<I1>(firstArg));
    const int n = int(last - first);
    if (n <= anim_detail::kMedianOfNineAbove) {
        anim_med3(first, mid, last);
        return;
    }
    const int step = (n + 1) / 8;
    {
        It c = first + 2 * step;
        It b = first + step;
        It a(first);
        anim_med3(std::move(a), std::move(b), std::move(c));
    }
    {
        It c = mid + step;
        It b(mid);
        It a = mid - step;
        anim_med3(std::move(a), std::move(b), std::move(c));
    }
    {
        It c(last);
        It b = last - step;
        It a = last - 2 * step;
        anim_med3(std::move(a), std::move(b), std::move(c));
    }
    {
        It c = last - step;
        It b(mid);
        It a = first + step;
        anim_med3(std::move(a), std::move(b), std::move(c));
    }
}

template <class I1, class I2>
requires RandomAccessRange<I1, I2> IterPair<I1> anim_unguarded_partition(I1&& firstArg,
                                                                         I2&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));

    It mid = first + int(last - first) / 2;
    anim_median(first, mid, last - 1);
    It pfirst(mid);
    It plast = pfirst + 1;

    while (first < pfirst && !(*(pfirst - 1) < *pfirst) && !(*pfirst < *(pfirst - 1)))
        --pfirst;
    while (plast < last && !(*plast < *pfirst) && !(*pfirst < *plast))
        ++plast;

    It gfirst(plast);
    It glast(pfirst);
    for (;;) {
        for (; gfirst < last; ++gfirst) {
            if (*pfirst < *gfirst)
                continue;
            if (*gfirst < *pfirst)
                break;
            It b(gfirst);
            It a(plast++);
            anim_iter_swap(std::move(a), std::move(b));
        }
        for (; first < glast; --glast) {
            if (*(glast - 1) < *pfirst)
                continue;
            if (*pfirst < *(glast - 1))
                break;
            It b = glast - 1;
            --pfirst;
            It a(pfirst);
            anim_iter_swap(std::move(a), std::move(b));
        }
        if (glast == first && gfirst == last)
            return IterPair<I1>(pfirst, plast);

        if (glast == first) {
            // No room below: rotate the pivot run upwards.
            if (plast != gfirst)
                anim_iter_swap(pfirst, plast);
            ++plast;
            It b(gfirst++);
            It a(pfirst++);
            anim_iter_swap(std::move(a), std::move(b));
        } else if (gfirst == last) {
            // No room above: rotate the pivot run downwards.
            --pfirst;
            --glast;
            if (glast != pfirst)
                anim_iter_swap(glast, pfirst);
            anim_iter_swap(pfirst, --plast);
        } else {
            --glast;
            It b(glast);
            It a(gfirst++);
            anim_iter_swap(std::move(a), std::move(b));
        }
    }
}

template <InstrumentedRandomAccessIterator I>
void anim_push_heap(I&& firstArg, int hole, int top, CDataValue<ElemOf<I>> saved) {
    using It = IterOf<I>;
    It first = ByValue(std::forward<I>(firstArg));
    for (int i = (hole - 1) / 2; top < hole && *(first + i) < saved; i = (hole - 1) / 2) {
        {
            It source = first + i;
            It target = first + hole;
            *target = *source;
        }
        hole = i;
    }
    *(first + hole) = saved;
}

template <InstrumentedRandomAccessIterator I>
void anim_adjust_heap(I&& firstArg, int hole, int bottom, CDataValue<ElemOf<I>> saved) {
    using It = IterOf<I>;
    It first = ByValue(std::forward<I>(firstArg));
    const int top = hole;
    int i = 2 * hole + 2;
    for (; i < bottom; i = 2 * i + 2) {
        {
            // The right operand of a comparison is made first, as for arguments.
            It left = first + (i - 1);
            It right = first + i;
            if (*right < *left)
                --i;
        }
        {
            It source = first + i;
            It target = first + hole;
            *target = *source;
        }
        hole = i;
    }
    if (i == bottom) {
        {
            It source = first + (bottom - 1);
            It target = first + hole;
            *target = *source;
        }
        hole = bottom - 1;
    }
    anim_push_heap(first, hole, top, CDataValue<ElemOf<I>>(saved));
}

template <class I1, class I2>
requires RandomAccessRange<I1, I2>
void anim_make_heap(I1&& firstArg, I2&& lastArg) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::MakeHeap, first, last);
    if (last - first < 2)
        return;
    anim_detail::ThrowAwayCopy(first);
    anim_detail::ThrowAwayCopy(first);
    const int bottom = int(last - first);
    for (int hole = bottom / 2; hole > 0;) {
        --hole;
        // The library moves the value out, then moves it again into the by-value
        // parameter: two copies. The iterator that reads it lives until the call is over.
        const It at = first + hole;
        const CDataValue<T> value(*at);
        anim_adjust_heap(first, hole, bottom, CDataValue<T>(value));
    }
}

template <class I1, class I2>
requires RandomAccessRange<I1, I2>
void anim_push_heap(I1&& firstArg, I2&& lastArg) {
    using It = IterOf<I1>;
    using T = ElemOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::PushHeap, first, last);
    if (first == last)
        return;
    const int hole = int(last - first) - 1;
    // Moved out, then moved into the by-value parameter: two copies, as the library's. A
    // single element is still assigned back into its place.
    const It at = last - 1;
    const CDataValue<T> value(*at);
    anim_push_heap(first, hole, 0, CDataValue<T>(value));
}

template <class I1, class I2>
requires RandomAccessRange<I1, I2>
void anim_pop_heap(I1&& firstArg, I2&& lastArg) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::PopHeap, first, last);
    if (last - first < 2)
        return;
    anim_detail::ThrowAwayCopy(first);
    CDataValue<T> saved(*(last - 1));
    *(last - 1) = *first;
    anim_adjust_heap(first, 0, int((last - 1) - first), CDataValue<T>(saved));
}

template <class I1, class I2>
requires RandomAccessRange<I1, I2>
void anim_sort_heap(I1&& firstArg, I2&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::SortHeap, first, last);
    while (last - first >= 2) {
        anim_pop_heap(first, last);
        --last;
    }
}

namespace anim_detail {

/// Keeps in the heap [first, middle) the smallest elements of [first, last): each later
/// element smaller than the heap's top takes its place, the top going to the element's.
template <class It> void HeapSelect(const It& first, const It& middle, const It& last) {
    using T = ElemOf<It>;
    anim_make_heap(first, middle);
    const int size = int(middle - first);
    for (It i(middle); i < last; ++i) {
        if (*i < *first) {
            const CDataValue<T> value(*i);
            *i = *first;
            anim_adjust_heap(first, 0, size, CDataValue<T>(value));
        }
    }
}

/// libstdc++'s insertion of the element at i into the sorted run before it: its larger left
/// neighbours move up one at a time, unchecked, a smaller or equal element stopping it.
template <class It> void UnguardedLinearInsert(const It& i) {
    using T = ElemOf<It>;
    const CDataValue<T> value(*i);
    It hole(i);
    It next(i);
    --next;
    while (value < *next) {
        *hole = *next;
        hole = next;
        --next;
    }
    *hole = value;
}

/// The library's insertion sort: an element smaller than the first goes to the front over a
/// move of everything before it one place up; any other moves its larger left neighbours up
/// one at a time, unchecked, the first element stopping it.
template <class It> void LibraryInsertionSort(const It& first, const It& last) {
    using T = ElemOf<It>;
    if (first == last)
        return;
    It i(first);
    for (++i; i != last; ++i) {
        if (*i < *first) {
            const CDataValue<T> value(*i);
            It target(i);
            ++target;
            for (It source(i); source != first;) {
                --source;
                --target;
                *target = *source;
            }
            *first = value;
            continue;
        }
        UnguardedLinearInsert(i);
    }
}

/// Exchanges into *result the median of *a, *b and *c.
template <class It>
void MoveMedianToFirst(const It& result, const It& a, const It& b, const It& c) {
    if (*a < *b) {
        if (*b < *c)
            anim_iter_swap(result, b);
        else if (*a < *c)
            anim_iter_swap(result, c);
        else
            anim_iter_swap(result, a);
    } else if (*a < *c) {
        anim_iter_swap(result, a);
    } else if (*b < *c) {
        anim_iter_swap(result, c);
    } else {
        anim_iter_swap(result, b);
    }
}

/// Partitions [first + 1, last) around the median of three moved to *first; returns the cut.
/// Neither walk checks its bounds: the pivot's equals stop them.
template <class It> It PartitionAroundPivot(const It& begin, const It& end) {
    It middle = begin + int(end - begin) / 2;
    MoveMedianToFirst(begin, It(begin + 1), middle, It(end - 1));
    It first = begin + 1;
    It last(end);
    for (;;) {
        while (*first < *begin)
            ++first;
        --last;
        while (*begin < *last)
            --last;
        if (!(first < last))
            return first;
        anim_iter_swap(first, last);
        ++first;
    }
}

/// floor(log2(n)) for n > 0.
constexpr int FloorLog2(int n) {
    int log = 0;
    while (n > 1) {
        n >>= 1;
        ++log;
    }
    return log;
}

/// The largest range libstdc++'s sort leaves to its final insertion sort.
constexpr int kLibrarySortThreshold = 16;

/// libstdc++'s introsort loop: partitions around a median of three while more than 16
/// elements remain, the right side recursing and the left one looping, until the depth
/// limit runs out, when a heap sorts what is left.
template <class It> void IntroSortLoop(const It& begin, const It& end, int depthLimit) {
    It first(begin);
    It last(end);
    while (last - first > kLibrarySortThreshold) {
        if (depthLimit == 0) {
            // partial_sort( first, last, last ): a heap of the whole, then sorted.
            HeapSelect(first, last, last);
            anim_sort_heap(first, last);
            return;
        }
        --depthLimit;
        const It cut = PartitionAroundPivot(first, last);
        IntroSortLoop(cut, last, depthLimit);
        last = cut;
    }
}

/// libstdc++'s sort: the introsort loop leaves runs of at most 16 elements unsorted, each
/// in its place; one insertion sort over the whole finishes, checked only over the first 16
/// (a smaller element is always among them after the loop).
template <class It> void LibrarySort(const It& first, const It& last) {
    if (first == last)
        return;
    IntroSortLoop(first, last, 2 * FloorLog2(int(last - first)));
    if (last - first <= kLibrarySortThreshold) {
        LibraryInsertionSort(first, last);
        return;
    }
    const It middle = first + kLibrarySortThreshold;
    LibraryInsertionSort(first, middle);
    for (It i(middle); i != last; ++i)
        UnguardedLinearInsert(i);
}

} // namespace anim_detail

template <class I1, class I2>
requires RandomAccessRange<I1, I2>
void anim_sort_loop(I1&& firstArg, I2&& lastArg, int ideal) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    int count = int(last - first);
    for (; count > anim_detail::kInsertionSortMax && ideal > 0; count = int(last - first)) {
        IterPair<I1> mid = anim_unguarded_partition(first, last);
        ideal /= 2;
        ideal += ideal / 2;
        // The smaller side recurses, the larger one loops; a tie recurses on the right.
        if (mid.first - first < last - mid.second) {
            anim_sort_loop(first, mid.first, ideal);
            first = mid.second;
        } else {
            anim_sort_loop(mid.second, last, ideal);
            last = mid.first;
        }
    }
    if (count > anim_detail::kInsertionSortMax) {
        anim_make_heap(first, last);
        anim_sort_heap(first, last);
    } else if (count > 1) {
        anim_insertion_sort(first, last);
    }
}

template <class I1, class I2>
requires RandomAccessRange<I1, I2>
void anim_sort(I1&& firstArg, I2&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::Sort, first, last);
    if (RecordingLibrary() == ELibrary::Gnu) {
        anim_detail::LibrarySort(first, last);
        return;
    }
    anim_sort_loop(first, last, int(last - first));
}
