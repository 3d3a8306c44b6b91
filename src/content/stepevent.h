#pragma once

#include "model/objectidentity.h"
#include "platform/cstring.h"
#include "platform/windef.h"

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

/// The operations a library call is measured by.
enum class EOperation { Comparison, Assignment, Copy, Swap, IteratorMove };
inline constexpr int kOperationKinds = 5;

/// How many operations of each kind a library call has performed so far.
class COperationCounts {
public:
    int& operator[](EOperation op) { return m_counts[std::size_t(op)]; }
    int operator[](EOperation op) const { return m_counts[std::size_t(op)]; }
    friend bool operator==(const COperationCounts&, const COperationCounts&) = default;

private:
    std::array<int, kOperationKinds> m_counts{};
};

/// What a library call returned, beside the sentence that tells it, so that an answer can be
/// checked against it without reading the sentence.
struct CCallResult {
    enum class EKind {
        None,     ///< nothing returned, or not yet
        Position, ///< an iterator: m_container, m_index and m_end
        Bool,     ///< m_number is 1 for true, 0 for false
        Number,   ///< a count or other whole number, in m_number
        Value,    ///< any other value, as the narration speaks it, in m_text
        Range,    ///< a pair of iterators: the first as for Position, the second in m_second*
    };
    EKind m_kind = EKind::None;
    /// The container the returned iterator walks; empty when it walks none drawn.
    CString m_container;
    /// The returned iterator's element index in its container (its size at the end);
    /// CObjectIdentity::kNoIndex when it walks no container.
    int m_index = CObjectIdentity::kNoIndex;
    /// True when the returned iterator is its container's end.
    bool m_end = false;
    long long m_number = 0;
    CString m_text;
    /// The second iterator of a Range, as m_container, m_index and m_end are the first.
    CString m_secondContainer;
    int m_secondIndex = CObjectIdentity::kNoIndex;
    bool m_secondEnd = false;

    static CCallResult Position(const CString& container, int index, bool end) {
        CCallResult result;
        result.m_kind = EKind::Position;
        result.m_container = container;
        result.m_index = index;
        result.m_end = end;
        return result;
    }
    /// The pair of iterators equal_range and mismatch return, from two Position results.
    static CCallResult Range(const CCallResult& first, const CCallResult& second) {
        CCallResult result = first;
        result.m_kind = EKind::Range;
        result.m_secondContainer = second.m_container;
        result.m_secondIndex = second.m_index;
        result.m_secondEnd = second.m_end;
        return result;
    }
    static CCallResult Bool(bool value) { return Numeric(EKind::Bool, value ? 1 : 0); }
    static CCallResult Number(long long value) { return Numeric(EKind::Number, value); }
    static CCallResult Value(const CString& spoken) {
        CCallResult result;
        result.m_kind = EKind::Value;
        result.m_text = spoken;
        return result;
    }
    /// What the canvas shows at a returned position: the element, or the container's end
    /// box; nothing for the other kinds and for iterators over no drawn container.
    CObjectIdentity PositionObject() const;

    friend bool operator==(const CCallResult&, const CCallResult&) = default;

private:
    static CCallResult Numeric(EKind kind, long long value) {
        CCallResult result;
        result.m_kind = kind;
        result.m_number = value;
        return result;
    }
};

/// "position v[3]", "position v end", "range v[1] v end", "bool true", "number 2",
/// "value \"Sea\"", "none".
void PrintTo(const CCallResult& result, std::ostream* out);

/// A sentence's share of a call result: none for nearly all of them (a sort of a thousand
/// values tells some sixty thousand sentences), so a result is held apart and a sentence
/// without one pays for a pointer only. A value: copies copy the result.
class CEventResult {
public:
    CEventResult() = default;
    /// Holds nothing for a result of kind None.
    CEventResult(const CCallResult& result)
        : m_result(result.m_kind == CCallResult::EKind::None
                       ? nullptr
                       : std::make_unique<const CCallResult>(result)) {}
    CEventResult(const CEventResult& other) : CEventResult(*other) {}
    CEventResult& operator=(const CEventResult& other) {
        if (this != &other)
            *this = CEventResult(*other);
        return *this;
    }
    CEventResult(CEventResult&&) noexcept = default;
    CEventResult& operator=(CEventResult&&) noexcept = default;
    ~CEventResult() = default;

    /// The result; one of kind None when there is none.
    const CCallResult& operator*() const { return m_result ? *m_result : None(); }
    const CCallResult* operator->() const { return &**this; }
    friend bool operator==(const CEventResult& a, const CEventResult& b) { return *a == *b; }

private:
    static const CCallResult& None() {
        static const CCallResult none;
        return none;
    }
    std::unique_ptr<const CCallResult> m_result;
};

/// What a comparison or predicate call asked, as the canvas marks it: where its operands
/// are drawn (an empty rectangle for a value drawn nowhere) and the question with its answer
/// ("5 < 3? no").
struct CQuestion {
    RECT m_left{};
    RECT m_right{};
    CString m_text;

    friend bool operator==(const CQuestion&, const CQuestion&) = default;
};

/// A sentence's question, held apart like its result: only comparisons and predicate calls
/// have one. A value; copies share the question, which never changes.
class CEventQuestion {
public:
    CEventQuestion() = default;
    explicit CEventQuestion(const CQuestion& question)
        : m_question(std::make_shared<const CQuestion>(question)) {}

    /// The question; null for a sentence that asks none.
    const CQuestion* get() const { return m_question.get(); }
    friend bool operator==(const CEventQuestion& a, const CEventQuestion& b) {
        return a.m_question == b.m_question ||
               (a.m_question && b.m_question && *a.m_question == *b.m_question);
    }

private:
    std::shared_ptr<const CQuestion> m_question;
};

/// What a sentence establishes beside its text and result, for the questions asked about it
/// without reading sentences: for the end of a library call, how many elements it worked on
/// and what it looked for; for the opening of a member call, the container, the call as the
/// program writes it and what the call does to the container's shape or its iterators.
struct CEventFacts {
    /// The elements the ended call worked on; -1 when not told.
    int m_elements = -1;
    /// The value the ended call looked for, as the narration speaks it; empty when none.
    CString m_sought;
    CString m_container;
    /// "s.insert(5)", "v.push_back(4)".
    CString m_operation;
    /// After a tree insert: every node's key in order (a circle's element index is its place
    /// here) and the root's place among them; -1 when the call inserted into no tree.
    std::vector<int> m_keys;
    int m_root = -1;
    /// The named iterators drawn valid when the call began, and those it left invalid, in the
    /// order they were drawn; none drawn when the call was watched for none.
    std::vector<CString> m_iterators;
    std::vector<CString> m_invalidated;
    /// What the standard says such a call invalidates, as a rule of thumb that does not name
    /// the iterators.
    CString m_rule;

    bool IsEmpty() const { return *this == CEventFacts(); }
    /// Takes the parts `other` tells, keeping the others.
    void Merge(const CEventFacts& other);
    friend bool operator==(const CEventFacts&, const CEventFacts&) = default;
};

/// A sentence's facts, held apart as its result is: few sentences have any. A value.
class CHeldFacts {
public:
    CHeldFacts() = default;
    CHeldFacts(const CHeldFacts& other) : m_facts(Copy(other.m_facts)) {}
    CHeldFacts& operator=(const CHeldFacts& other) {
        if (this != &other)
            m_facts = Copy(other.m_facts);
        return *this;
    }
    CHeldFacts(CHeldFacts&&) noexcept = default;
    CHeldFacts& operator=(CHeldFacts&&) noexcept = default;
    ~CHeldFacts() = default;

    /// The facts; null for a sentence that establishes none.
    const CEventFacts* get() const { return m_facts.get(); }
    /// Adds to the facts held (CEventFacts::Merge); holding none stays none.
    void Merge(const CEventFacts& facts) {
        if (facts.IsEmpty())
            return;
        if (!m_facts)
            m_facts = std::make_unique<CEventFacts>();
        m_facts->Merge(facts);
    }
    friend bool operator==(const CHeldFacts& a, const CHeldFacts& b) {
        return a.m_facts == b.m_facts || (a.m_facts && b.m_facts && *a.m_facts == *b.m_facts);
    }

private:
    static std::unique_ptr<CEventFacts> Copy(const std::unique_ptr<CEventFacts>& facts) {
        return facts ? std::make_unique<CEventFacts>(*facts) : nullptr;
    }
    std::unique_ptr<CEventFacts> m_facts;
};

/// What a sentence tells: one operation, the end of a library call (its counts and the
/// guarantee), or what a whole step meant.
enum class EEventKind { Operation, CallEnd, StepEnd };

/// What a sentence is about, so that a reader can choose how much to hear: a comparison the
/// algorithm asked, a predicate or function object called, an element assigned, two exchanged,
/// a value or container made or destroyed, a library call opened, returning or ended, an
/// iterator copied (or assigned), an iterator moved, a piece of the program's output printed,
/// or anything else.
enum class ESentence : std::uint8_t {
    Other,
    Comparison,
    Predicate,
    Assignment,
    Swap,
    Lifetime,
    Call,
    IteratorCopy,
    IteratorMove,
    Output,
};

/// How much of the narration the window tells and announces. Counting never depends on it.
enum class ENarrationDetail { Essentials, Everything };

/// True when a sentence about `sentence` is told at `detail`: Essentials leaves out the
/// iterator copies and moves, which outnumber everything else in a library call.
constexpr bool IsToldAt(ESentence sentence, ENarrationDetail detail) {
    return detail == ENarrationDetail::Everything ||
           (sentence != ESentence::IteratorCopy && sentence != ESentence::IteratorMove);
}

/// One sentence of a step's narration. m_frame is the first frame recorded after the event
/// (the step's frame count when nothing followed it): the canvas has shown the event once it
/// has painted that frame. Inside a library call m_call names the call and m_counts holds
/// its counts so far; outside one m_call is empty. The sentence that tells what a call
/// returns carries it in m_result, and so does the end of the outermost call.
struct CStepEvent {
    int m_frame = 0;
    EEventKind m_kind = EEventKind::Operation;
    ESentence m_sentence = ESentence::Other;
    CString m_text;
    CString m_call;
    COperationCounts m_counts;
    CEventResult m_result;
    /// What a comparison or predicate call asked; none for the other sentences.
    CEventQuestion m_question;
    /// What the sentence establishes for the questions on it; none for most.
    CHeldFacts m_facts;

    friend bool operator==(const CStepEvent&, const CStepEvent&) = default;
};

void PrintTo(const CStepEvent& event, std::ostream* out);

/// A library call being recorded: its name, what it has counted and, once told, what it
/// returns.
struct CCallTally {
    CString m_name;
    COperationCounts m_counts;
    CCallResult m_result;
    /// What the call works on, for the sentence that ends it.
    CEventFacts m_inputs;
};

/// The narration state of a recording: the library calls in progress (outermost first),
/// and how deep the recording is inside passages whose own sentences are left out
/// (an exchange tells itself, not its three assignments) or whose comparisons are counted
/// as one predicate call.
struct CNarrationState {
    std::vector<CCallTally> m_calls;
    int m_quiet = 0;
    int m_predicate = 0;
};
