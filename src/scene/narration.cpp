/*
 * Routes sentences and operation counts from instrumented code into the step being recorded. Every
 * entry point first resolves Target, and does nothing when no recording has a valid step.
 * Sentences become step events stamped with the step's current frame count. The narration state
 * keeps a stack of open library calls: counts and the call name always go to the outermost (front)
 * entry, while results and inputs go to the innermost (back). The nested quiet and predicate
 * counters drop operation sentences and comparison counts, so each Begin must be paired with its
 * End, and each OpenCall with a CloseCall.
 */
#include "scene/narration.h"

#include "content/recording.h"
#include "content/usecase.h"

#include <algorithm>
#include <cmath>

namespace {

/// The one way to the narration of the case under construction: the step being recorded
/// and the recording's state. Null when nothing is being recorded.
struct CNarrationTarget {
    CCaseStep* step = nullptr;
    CNarrationState* state = nullptr;
};

// Returns an empty target, with both pointers null, when there is no recording or its step index
// lies outside the case's steps, such as -1 before the first step.
CNarrationTarget Target() {
    CRecording* recording = CRecording::Current();
    if (!recording || recording->StepIndex() < 0 ||
        std::size_t(recording->StepIndex()) >= recording->Case().m_steps.size())
        return {};
    return {&recording->Step(), &recording->Narration()};
}

/// Appends the sentence; returns it, or null when a quiet passage leaves it out.
CStepEvent* Told(const CNarrationTarget& target, const CString& text, EEventKind kind,
                 ESentence sentence) {
    // Only Operation sentences are dropped inside a quiet passage; CallEnd and other kinds are
    // kept even when m_quiet > 0.
    if (kind == EEventKind::Operation && target.state->m_quiet > 0)
        return nullptr;
    CStepEvent& event = target.step->m_events.emplace_back();
    // The stamp is the number of frames the step holds when the sentence is told.
    event.m_frame = target.step->FrameCount();
    event.m_kind = kind;
    event.m_sentence = sentence;
    event.m_text = text;
    if (!target.state->m_calls.empty()) {
        // Name and counts come from the outermost call, so a sentence told inside nested calls is
        // credited to the outermost one.
        const CCallTally& outermost = target.state->m_calls.front();
        event.m_call = outermost.m_name;
        event.m_counts = outermost.m_counts;
        // Only the outermost call ends with a sentence, which tells what it returned.
        if (kind == EEventKind::CallEnd) {
            // The outermost tally's result is written by NarrateResult only while that call is
            // also the innermost, that is, while no nested call is open.
            event.m_result = outermost.m_result;
            event.m_facts.Merge(outermost.m_inputs);
        }
    }
    return &event;
}

} // namespace

void Narrate(const CString& text, EEventKind kind) {
    Narrate(text, ESentence::Other, kind);
}

void Narrate(const CString& text, ESentence sentence, EEventKind kind) {
    if (const CNarrationTarget target = Target(); target.step)
        Told(target, text, kind, sentence);
}

void NarrateResult(const CString& text, const CCallResult& result) {
    const CNarrationTarget target = Target();
    if (!target.step)
        return;
    // The result is stored on the innermost call before Told runs, so the call keeps it even when
    // a quiet passage drops this sentence.
    if (!target.state->m_calls.empty())
        target.state->m_calls.back().m_result = result;
    if (CStepEvent* event = Told(target, text, EEventKind::Operation, ESentence::Call))
        event->m_result = result;
}

void NarrateQuestion(const CString& text, ESentence sentence, const CQuestion& question) {
    if (const CNarrationTarget target = Target(); target.step)
        if (CStepEvent* event = Told(target, text, EEventKind::Operation, sentence))
            event->m_question = CEventQuestion(question);
}

void TellCallInputs(int elements, const CString& sought) {
    const CNarrationTarget target = Target();
    if (!target.state || target.state->m_calls.empty())
        return;
    // Inputs go to the innermost call, but Told merges only the outermost call's inputs into its
    // CallEnd sentence.
    CEventFacts& inputs = target.state->m_calls.back().m_inputs;
    inputs.m_elements = elements;
    inputs.m_sought = sought;
}

int SentencesTold() {
    const CNarrationTarget target = Target();
    // -1 when nothing is recorded, which TellFacts later ignores as an index.
    return target.step ? int(target.step->m_events.size()) : -1;
}

void TellFacts(int sentence, const CEventFacts& facts) {
    const CNarrationTarget target = Target();
    // A negative or out-of-range index is ignored, such as the index a watch took when its call
    // told nothing.
    if (!target.step || sentence < 0 || std::size_t(sentence) >= target.step->m_events.size())
        return;
    target.step->m_events[std::size_t(sentence)].m_facts.Merge(facts);
}

CIteratorWatch::CIteratorWatch(const CString& container, const CString& operation,
                               std::vector<CString> valid, const CString& rule)
    : m_first(SentencesTold()) {
    m_facts.m_rule = rule;
    m_facts.m_container = container;
    m_facts.m_operation = operation;
    m_facts.m_iterators = std::move(valid);
}

void CIteratorWatch::Tell(const std::vector<CString>& dangling) const {
    if (m_facts.m_iterators.empty())
        return;
    CEventFacts facts = m_facts;
    // The valid list is kept in its own order and filtered by dangling; a dangling name that is
    // not in the valid list is ignored.
    for (const CString& name : facts.m_iterators)
        if (std::find(dangling.begin(), dangling.end(), name) != dangling.end())
            facts.m_invalidated.push_back(name);
    TellFacts(m_first, facts);
}

void CountOperation(EOperation op) {
    const CNarrationTarget target = Target();
    if (!target.state || target.state->m_calls.empty())
        return;
    // Only comparisons are skipped inside a predicate; other operations are still counted.
    if (op == EOperation::Comparison && target.state->m_predicate > 0)
        return;
    ++target.state->m_calls.front().m_counts[op];
}

bool OpenCall(const CString& name) {
    const CNarrationTarget target = Target();
    if (!target.state)
        return false;
    target.state->m_calls.push_back(CCallTally{name, {}, {}, {}});
    // Returns true only when the stack was empty before the push: the first OpenCall gives true, a
    // nested one gives false.
    return target.state->m_calls.size() == 1;
}

void CloseCall() {
    const CNarrationTarget target = Target();
    // An unbalanced CloseCall on an empty stack is ignored.
    if (target.state && !target.state->m_calls.empty())
        target.state->m_calls.pop_back();
}

COperationCounts CallCounts() {
    const CNarrationTarget target = Target();
    if (!target.state || target.state->m_calls.empty())
        return {};
    return target.state->m_calls.front().m_counts;
}

void BeginQuiet() {
    if (const CNarrationTarget target = Target(); target.state)
        ++target.state->m_quiet;
}

void EndQuiet() {
    // An extra EndQuiet at zero is ignored, so the counter never goes negative.
    if (const CNarrationTarget target = Target(); target.state && target.state->m_quiet > 0)
        --target.state->m_quiet;
}

void BeginPredicate() {
    if (const CNarrationTarget target = Target(); target.state)
        ++target.state->m_predicate;
}

void EndPredicate() {
    if (const CNarrationTarget target = Target(); target.state && target.state->m_predicate > 0)
        --target.state->m_predicate;
}

CString CountedNoun(int count, const char* singular, const char* plural) {
    // Only exactly 1 takes the singular: 0 gives "0 comparisons".
    return CString::Formatted("%d %s", count, count == 1 ? singular : plural);
}

CString NarratedNumber(double value) {
    // A value within 0.005 of a whole number prints bare: 2.996 gives "3", while 2.994 gives
    // "2.99".
    if (std::abs(value - std::round(value)) < 0.005)
        return CString::Formatted("%.0f", std::round(value));
    return CString::Formatted("%.2f", value);
}

CString PredicateSentence(const CString& name, const CString& operands, bool answer) {
    return "does " + (name.IsEmpty() ? CString("the predicate") : name) + " hold for " + operands +
           (answer ? "? yes" : "? no");
}

CString PredicateMark(const CString& name, const CString& labels, bool answer) {
    return (name.IsEmpty() ? CString("pred") : name) + "(" + labels + ")" +
           (answer ? "? yes" : "? no");
}
