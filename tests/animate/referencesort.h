/*
 * Sorts a vector of ints by introsort and logs every element write in order, along with a
 * partition count and a flag for the heap-sort path. Sort and SortWithBudget both enter SortLoop.
 * SortLoop partitions ranges above 32 elements while its budget lasts, recursing on the smaller
 * side, then finishes each range by heap sort or insertion sort. All writes go through Assign or
 * AssignSaved, so m_log follows their order. PartitionKiller drives one sort with a comparison
 * that settles values only as they are asked about, and returns them as an input.
 */
#pragma once

// The introspective sort on plain values, as an oracle for the order of the element
// assignments that the animated sort records: each assignment is logged as
// "v[target]=value<v[source]" ("<-" when the value comes from a saved copy), the form in which
// lumo_test::Assignments reads them off a storyboard. It also says which paths ran, and with
// a comparison adversary it makes inputs that exhaust the partition budget.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lumo_test {

class CReferenceSort {
public:
    using LessFn = std::function<bool(int, int)>;

    // less defaults to integer <. PartitionKiller passes one whose answers depend on earlier
    // calls, so the order of the Less calls matters as well as their results.
    CReferenceSort(std::vector<int> values, LessFn less = std::less<int>())
        : m_a(std::move(values)), m_less(std::move(less)) {}

    // The element count is the starting budget: 92 shrinks through 69, 51, 37, 27, 19, 13, 9, 6,
    // 4, 3 and 1 to 0, so a chain of twelve nested partitions spends it.
    void Sort() { SortWithBudget(int(m_a.size())); }
    /// The sort loop with `ideal` as its partition budget: 0 heap-sorts any range above 32.
    void SortWithBudget(int ideal) { SortLoop(0, int(m_a.size()), ideal); }

    std::vector<int> m_a;
    // One entry per logged write, in order; a copy of a slot onto itself leaves no entry.
    std::vector<std::string> m_log;
    // Counts Partition calls at every recursion level; zero means no range above 32 elements ever
    // had budget left.
    int m_partitions = 0;
    // Set when any range reaches the heap sort, and never cleared.
    bool m_heapSorted = false;

private:
    LessFn m_less;

    bool Less(int x, int y) const { return m_less(x, y); }
    // Skipping the self-copy is why IterSwap of a slot with itself logs only its saved-value
    // write.
    void Assign(int target, int source) {
        if (target == source)
            return;
        m_a[std::size_t(target)] = m_a[std::size_t(source)];
        Log(target, "v[" + std::to_string(source) + "]");
    }
    void AssignSaved(int target, int value) {
        m_a[std::size_t(target)] = value;
        Log(target, "-");
    }
    // The value is read after the write, so the entry shows what the slot now holds, e.g.
    // "v[1]=5<v[0]".
    void Log(int target, const std::string& from) {
        m_log.push_back("v[" + std::to_string(target) +
                        "]=" + std::to_string(m_a[std::size_t(target)]) + "<" + from);
    }
    int& At(int i) { return m_a[std::size_t(i)]; }
    // Swap as two logged writes: b's value moves to a, then a's saved old value goes to b.
    void IterSwap(int a, int b) {
        const int saved = At(a);
        Assign(a, b);
        AssignSaved(b, saved);
    }

    // Each pass halves the budget and adds back a quarter (10 becomes 5, then 7). It recurses on
    // the smaller side and keeps looping on the larger, which keeps the recursion depth
    // logarithmic; equal sides recurse on the right.
    void SortLoop(int first, int last, int ideal) {
        int count = last - first;
        for (; count > 32 && ideal > 0; count = last - first) {
            ++m_partitions;
            // [pfirst, plast) holds the elements equivalent to the pivot, already in place, so
            // only the parts outside it are sorted further.
            const auto [pfirst, plast] = Partition(first, last);
            ideal /= 2;
            ideal += ideal / 2;
            if (pfirst - first < last - plast) {
                SortLoop(first, pfirst, ideal);
                first = plast;
            } else {
                SortLoop(plast, last, ideal);
                last = pfirst;
            }
        }
        if (count > 32) {
            m_heapSorted = true;
            MakeHeap(first, last);
            for (; last - first >= 2; --last)
                PopHeap(first, last);
        } else if (count > 1) {
            InsertionSort(first, last);
        }
    }

    // Orders the three slots ascending, swapping only on strict less, so equal values stay put.
    void Med3(int first, int mid, int last) {
        if (Less(At(mid), At(first)))
            IterSwap(mid, first);
        if (Less(At(last), At(mid)))
            IterSwap(last, mid);
        if (Less(At(mid), At(first)))
            IterSwap(mid, first);
    }

    // last is inclusive, so n is one less than the range size. For n 49 the step is 6: the triples
    // are first, +6, +12 / mid-6, mid, mid+6 / last-12, last-6, last, then the median of first+6,
    // mid and last-6.
    void Median(int first, int mid, int last) {
        const int n = last - first;
        if (n <= 40) {
            Med3(first, mid, last);
            return;
        }
        const int step = (n + 1) / 8;
        Med3(first, first + step, first + 2 * step);
        Med3(mid - step, mid, mid + step);
        Med3(last - 2 * step, last - step, last);
        Med3(first + step, mid, last - step);
    }

    // Three-way partition around the median placed at mid. It returns the run of pivot-equivalent
    // elements, with smaller elements before the run and greater ones after. Equal elements met by
    // either scan join the run at its edge.
    std::pair<int, int> Partition(int first, int last) {
        const int mid = first + (last - first) / 2;
        Median(first, mid, last - 1);
        int pfirst = mid;
        int plast = pfirst + 1;
        // With 50 equal values this run covers the whole range, and no write follows.
        while (first < pfirst && !Less(At(pfirst - 1), At(pfirst)) &&
               !Less(At(pfirst), At(pfirst - 1)))
            --pfirst;
        while (plast < last && !Less(At(plast), At(pfirst)) && !Less(At(pfirst), At(plast)))
            ++plast;
        int gfirst = plast;
        int glast = pfirst;
        for (;;) {
            for (; gfirst < last; ++gfirst) {
                if (Less(At(pfirst), At(gfirst)))
                    continue;
                if (Less(At(gfirst), At(pfirst)))
                    break;
                IterSwap(plast++, gfirst);
            }
            for (; first < glast; --glast) {
                if (Less(At(glast - 1), At(pfirst)))
                    continue;
                if (Less(At(pfirst), At(glast - 1)))
                    break;
                IterSwap(--pfirst, glast - 1);
            }
            if (glast == first && gfirst == last)
                return {pfirst, plast};
            // Only a smaller element at gfirst is misplaced: the pivot run shifts one slot right
            // and the smaller element takes its old start.
            if (glast == first) {
                if (plast != gfirst)
                    IterSwap(pfirst, plast);
                ++plast;
                IterSwap(pfirst++, gfirst++);
            } else if (gfirst == last) {
                if (--glast != --pfirst)
                    IterSwap(glast, pfirst);
                IterSwap(pfirst, --plast);
            } else {
                IterSwap(gfirst++, --glast);
            }
        }
    }

    // a becomes the gcd of count and shift, the number of cycles. Every call comes from
    // InsertionSort with last = mid + 1, so a is 1 and one cycle, starting at first + 1, moves
    // every element.
    void Rotate(int first, int mid, int last) {
        const int shift = mid - first;
        const int count = last - first;
        int a = count;
        for (int b = shift; b != 0;) {
            const int r = a % b;
            a = b;
            b = r;
        }
        if (a >= count)
            return;
        for (int c = a; c > 0; --c) {
            const int hole = first + c;
            const int saved = At(hole);
            int cur = hole;
            int next = cur + shift == last ? first : cur + shift;
            while (next != hole) {
                Assign(cur, next);
                cur = next;
                // Step by shift with wraparound: with first 0, last 4 and shift 3, cur 3 steps to
                // 2.
                next = shift < last - next ? next + shift : first + (shift - (last - next));
            }
            AssignSaved(cur, saved);
        }
    }

    // An element below the first goes to the front. Otherwise the backward scan stops at the first
    // element not greater than it, and At(first) guarantees such a stop without a bound check.
    // Equal values are never passed over.
    void InsertionSort(int first, int last) {
        for (int next = first + 1; next != last; ++next) {
            if (Less(At(next), At(first))) {
                Rotate(first, next, next + 1);
                continue;
            }
            int dest = next;
            for (int dest0 = dest; Less(At(next), At(--dest0));)
                dest = dest0;
            if (dest != next)
                Rotate(dest, next, next + 1);
        }
    }

    // Parent of offset h is (h - 1) / 2; saved never rises above top.
    void PushHeap(int first, int hole, int top, int saved) {
        for (int i = (hole - 1) / 2; top < hole && Less(At(first + i), saved); i = (hole - 1) / 2) {
            Assign(first + hole, first + i);
            hole = i;
        }
        AssignSaved(first + hole, saved);
    }

    // Lifts the larger child (the right one on ties) all the way to a leaf, then sifts saved back
    // up, no higher than the starting hole.
    void AdjustHeap(int first, int hole, int bottom, int saved) {
        const int top = hole;
        int i = 2 * hole + 2;
        for (; i < bottom; i = 2 * i + 2) {
            if (Less(At(first + i), At(first + i - 1)))
                --i;
            Assign(first + hole, first + i);
            hole = i;
        }
        // The final hole has only a left child, at bottom - 1.
        if (i == bottom) {
            Assign(first + hole, first + bottom - 1);
            hole = bottom - 1;
        }
        PushHeap(first, hole, top, saved);
    }

    void MakeHeap(int first, int last) {
        const int bottom = last - first;
        for (int hole = bottom / 2; hole > 0;) {
            --hole;
            AdjustHeap(first, hole, bottom, At(first + hole));
        }
    }

    void PopHeap(int first, int last) {
        const int saved = At(last - 1);
        Assign(last - 1, first);
        AdjustHeap(first, 0, last - 1 - first, saved);
    }
};

/// McIlroy's adversary: sorts item numbers while deciding their values as late as it can,
/// always against the pivot candidate; the values it settles on make the sort's partitions
/// as lopsided as its pivot choice allows.
inline std::vector<int> PartitionKiller(int n) {
    // Unsettled items share the value n, above every settled one: solid counts up from 0, and each
    // item is settled at most once.
    const int gas = n;
    std::vector<int> value(static_cast<std::size_t>(n), gas);
    int solid = 0;
    int candidate = 0;
    auto less = [&](int x, int y) {
        auto& vx = value[std::size_t(x)];
        auto& vy = value[std::size_t(y)];
        // Of two unsettled items, x is settled if it is the candidate, otherwise y; the other
        // stays larger.
        if (vx == gas && vy == gas)
            (x == candidate ? vx : vy) = solid++;
        if (vx == gas)
            candidate = x;
        else if (vy == gas)
            candidate = y;
        return vx < vy;
    };
    std::vector<int> items(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        items[std::size_t(i)] = i;
    CReferenceSort(items, less).Sort();
    return value;
}

} // namespace lumo_test
