#pragma once

#include "animate/guarantee.h"
#include "content/recording.h"
#include "scene/narration.h"
#include "visual/dataiterator.h"

#include <concepts>
#include <type_traits>
#include <utility>

/// "v[1..4)" for two iterators over the same vector picture, "[a, b)" otherwise.
template <class T> CString RangeText(const CDataIterator<T>& first, const CDataIterator<T>& last) {
    if (first.m_rangeFirst && first.m_rangeFirst == last.m_rangeFirst)
        return first.m_range + CString::Formatted("[%td..%td)", first.m_pElem - first.m_rangeFirst,
                                                  last.m_pElem - last.m_rangeFirst);
    return "[" + first.Position() + ", " + last.Position() + ")";
}

/// "[l[1], l.end( ))" for the iterators of any other picture.
template <InstrumentedIterator It> CString RangeText(const It& first, const It& last) {
    return "[" + first.Position() + ", " + last.Position() + ")";
}

/// Where an iterator over a vector picture stands, as a call result: its element index, or
/// the end; an iterator over no picture has no index.
template <class T> CCallResult PositionResult(const CDataIterator<T>& it) {
    if (!it.m_rangeFirst)
        return CCallResult::Position(it.m_range, CObjectIdentity::kNoIndex, false);
    const std::ptrdiff_t index = it.m_pElem - it.m_rangeFirst;
    return CCallResult::Position(it.m_range, int(index), index == it.m_rangeSize);
}

/// The position of an iterator of any other picture, as it is spoken: those pictures have no
/// element indices yet.
template <InstrumentedIterator It> CCallResult PositionResult(const It& it) {
    return CCallResult::Value(it.Position());
}

/// The value a call looks for, as spoken: told after its range (", looking for 4") and kept
/// with the call for the questions on it.
struct CLookingFor {
    CString m_spoken;
};

/// One library call being recorded, for the lifetime of the object: it tells what the call
/// works on, names the arrows of its range's ends `first` and `last`, counts its operations
/// (a call inside another counts into the outer one), tells what it returns with the
/// structured result, and at its end, for the outermost call, tells the counts against the
/// call's guarantee. Declare it after the by-value parameters, so that it ends before they
/// are destroyed.
class CNarratedCall {
public:
    template <InstrumentedIterator It>
    CNarratedCall(EAlgorithm algorithm, const It& first, const It& last,
                  const CString& what = CString())
        : m_algorithm(algorithm), m_n(int(SilentDistance(first, last))) {
        m_outermost = OpenCall(Algorithm(algorithm).m_name);
        TellCallInputs(m_n, CString());
        Narrate(CString(Algorithm(algorithm).m_name) + " on " + RangeText(first, last) + what,
                ESentence::Call);
        NameArrow(first, "first");
        NameArrow(last, "last");
    }
    /// A call on [first, last) that looks for a value.
    template <InstrumentedIterator It>
    CNarratedCall(EAlgorithm algorithm, const It& first, const It& last, const CLookingFor& sought)
        : CNarratedCall(algorithm, first, last, ", looking for " + sought.m_spoken) {
        TellCallInputs(m_n, sought.m_spoken);
    }
    /// A call on the n elements from first, which has no last to name (copy_n, fill_n); a
    /// count of 0 or less takes none.
    template <InstrumentedIterator It>
    CNarratedCall(EAlgorithm algorithm, const It& first, int n, const CString& what = CString())
        : m_algorithm(algorithm), m_n(n > 0 ? n : 0) {
        m_outermost = OpenCall(Algorithm(algorithm).m_name);
        TellCallInputs(m_n, CString());
        Narrate(CString(Algorithm(algorithm).m_name) + " on " +
                    CountedNoun(m_n, "element", "elements") + " from " + first.Position() + what,
                ESentence::Call);
        NameArrow(first, "first");
    }
    /// A call on the two ranges [first1, last1) and [first2, last2), whose guarantee counts
    /// the elements of each.
    template <InstrumentedIterator It1, InstrumentedIterator It2>
    CNarratedCall(EAlgorithm algorithm, const It1& first1, const It1& last1, const It2& first2,
                  const It2& last2, const CString& what = CString())
        : m_algorithm(algorithm), m_n(int(SilentDistance(first1, last1))),
          m_n2(int(SilentDistance(first2, last2))) {
        m_outermost = OpenCall(Algorithm(algorithm).m_name);
        Narrate(CString(Algorithm(algorithm).m_name) + " on " + RangeText(first1, last1) + " and " +
                    RangeText(first2, last2) + what,
                ESentence::Call);
        NameArrow(first1, "first1");
        NameArrow(last1, "last1");
        NameArrow(first2, "first2");
        NameArrow(last2, "last2");
    }
    ~CNarratedCall() {
        // Told while the call is still open, so that the sentence carries the final counts.
        if (m_outermost)
            Narrate(m_n2 < 0
                        ? CallSummary(m_algorithm, m_n, CallCounts(), RecordingLibrary())
                        : CallSummary(m_algorithm, m_n, m_n2, CallCounts(), RecordingLibrary()),
                    ESentence::Call, EEventKind::CallEnd);
        CloseCall();
    }
    CNarratedCall(const CNarratedCall&) = delete;
    CNarratedCall& operator=(const CNarratedCall&) = delete;

    /// Tells where the returned iterator stands, and hands it on.
    template <InstrumentedIterator It> It Returns(It result) {
        NarrateResult(CString(Algorithm(m_algorithm).m_name) + " returns an iterator to " +
                          result.Position(),
                      PositionResult(result));
        return result;
    }
    /// Tells where both returned iterators stand ("the iterators to v[1] and v[3]"), and
    /// hands the pair on.
    template <InstrumentedIterator It1, InstrumentedIterator It2>
    std::pair<It1, It2> ReturnsPair(std::pair<It1, It2> result) {
        NarrateResult(
            CString(Algorithm(m_algorithm).m_name) + " returns the iterators to " +
                result.first.Position() + " and " + result.second.Position(),
            CCallResult::Range(PositionResult(result.first), PositionResult(result.second)));
        return result;
    }
    /// Tells the returned value, and hands it on: a bool, a whole number, or any other value
    /// as spoken.
    template <class V> V ReturnsValue(V result, const CString& spoken) {
        CCallResult structured = CCallResult::Value(spoken);
        if constexpr (std::is_same_v<V, bool>)
            structured = CCallResult::Bool(result);
        else if constexpr (std::integral<V>)
            structured = CCallResult::Number(static_cast<long long>(result));
        NarrateResult(CString(Algorithm(m_algorithm).m_name) + " returns " + spoken, structured);
        return result;
    }

private:
    /// Tells that the parameter's arrow stands for the call's iterator `name`.
    template <class T> static void NameArrow(const CDataIterator<T>& it, const char* name) {
        if (it.IsDrawn())
            SetObjectIdentity(it.m_arrow, CObjectIdentity::Iterator(it.m_range, name));
    }
    /// The arrows of other pictures are not named yet.
    template <InstrumentedIterator It>
    static void NameArrow(const It& /*it*/, const char* /*name*/) {}

    EAlgorithm m_algorithm;
    int m_n = 0;
    /// The second range's length, for a call on two; -1 for a call on one.
    int m_n2 = -1;
    bool m_outermost = false;
};

/// The name a predicate is told by; a function or lambda has none. A predicate type with a
/// name of its own gives it with an overload found beside the type.
template <class F> CString PredicateName(const F& /*predicate*/) {
    return {};
}

namespace anim_detail {

/// Calls a predicate or function object as one counted call; the comparisons it makes
/// itself are not counted. A predicate's own comparisons are not told either: its answer is
/// told with the operands. A function object's work (what it prints) is told as it happens.
template <class F, class... A> decltype(auto) Ask(F& f, A&... args) {
    using Result = decltype(f(args...));
    CountOperation(EOperation::Comparison);
    CString operands;
    ((operands += (operands.IsEmpty() ? "" : " and ") + args.Spoken()), ...);
    if constexpr (std::is_same_v<Result, bool>) {
        BeginPredicate();
        BeginQuiet();
        const bool answer = f(args...);
        EndQuiet();
        EndPredicate();
        // The canvas marks the first two arguments, which is all a predicate takes.
        const RECT where[] = {args.Where()..., RECT{}};
        CString labels;
        ((labels += (labels.IsEmpty() ? "" : ", ") + args.Label()), ...);
        const CString name = PredicateName(f);
        NarrateQuestion(PredicateSentence(name, operands, answer), ESentence::Predicate,
                        CQuestion{where[0], sizeof...(A) > 1 ? where[1] : RECT{},
                                  PredicateMark(name, labels, answer)});
        return answer;
    } else {
        Narrate("function called on " + operands, ESentence::Predicate);
        BeginPredicate();
        if constexpr (std::is_void_v<Result>) {
            f(args...);
            EndPredicate();
        } else {
            Result result = f(args...);
            EndPredicate();
            return result;
        }
    }
}

} // namespace anim_detail
