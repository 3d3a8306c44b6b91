#pragma once

#include "content/stepevent.h"
#include "platform/cstring.h"

#include <vector>

// The narration of a recording: the instrumented types and the algorithm animations tell
// what they do in short sentences, which land in the step under construction beside its
// frames, and count the operations of the library call in progress. Without a case under
// construction every function here does nothing.

/// Appends a sentence to the step under construction, at the frame its picture will take.
/// Operation sentences are left out inside a quiet passage; the others never are.
void Narrate(const CString& text, EEventKind kind = EEventKind::Operation);
/// The same, for a sentence about `sentence`, which travels with it (the narration detail
/// filters on it).
void Narrate(const CString& text, ESentence sentence, EEventKind kind = EEventKind::Operation);
/// Tells what the innermost library call returns: the sentence carries the result, and the
/// call keeps it for the sentence that ends it. Left out inside a quiet passage like any
/// operation sentence; the call keeps its result even then.
void NarrateResult(const CString& text, const CCallResult& result);
/// Tells a comparison or predicate call, with the question the canvas marks while it is
/// the current operation. Left out inside a quiet passage like any operation sentence.
void NarrateQuestion(const CString& text, ESentence sentence, const CQuestion& question);
/// Counts one operation into the outermost library call in progress; comparisons inside a
/// predicate call are not counted (the call itself is, once).
void CountOperation(EOperation op);

/// Tells what the innermost library call works on: its element count and the value it looks
/// for as spoken (empty when none), which the sentence ending it carries as facts.
void TellCallInputs(int elements, const CString& sought);
/// How many sentences the step under construction holds; -1 when nothing is recorded.
int SentencesTold();
/// Adds facts to sentence `sentence` of the step under construction (CEventFacts::Merge);
/// nothing when the step has no such sentence.
void TellFacts(int sentence, const CEventFacts& facts);

/// One member call of a container whose named iterators are drawn, watched for those it
/// invalidates: the first sentence told after the watch began carries, as facts, the
/// iterators valid before the call and those it left invalid. A call that tells nothing, or
/// made with no valid iterator drawn, carries nothing.
class CIteratorWatch {
public:
    /// `rule` says what the standard lets such a call invalidate, without naming iterators.
    CIteratorWatch(const CString& container, const CString& operation, std::vector<CString> valid,
                   const CString& rule);
    /// Tells the facts, `dangling` naming the drawn iterators invalid after the call.
    void Tell(const std::vector<CString>& dangling) const;

private:
    int m_first = -1;
    CEventFacts m_facts;
};

/// Opens a library call; nested calls count into the outermost one. Returns true for the
/// outermost call, which alone tells its counts at the end.
bool OpenCall(const CString& name);
/// Closes the innermost call.
void CloseCall();
/// The counts of the outermost call in progress; zeros when there is none.
COperationCounts CallCounts();

/// Sentences of operations are left out between BeginQuiet and EndQuiet (nested).
void BeginQuiet();
void EndQuiet();
/// Comparisons are not counted between BeginPredicate and EndPredicate (nested).
void BeginPredicate();
void EndPredicate();

/// A quiet passage for the lifetime of the object.
class CQuietPassage {
public:
    CQuietPassage() { BeginQuiet(); }
    ~CQuietPassage() { EndQuiet(); }
    CQuietPassage(const CQuietPassage&) = delete;
    CQuietPassage& operator=(const CQuietPassage&) = delete;
};

/// The sentence of a predicate call, a question with its answer as a comparison's is:
/// "does is_even hold for v[2] (3)? no"; an empty name is told as "the predicate".
CString PredicateSentence(const CString& name, const CString& operands, bool answer);
/// The same as the canvas marks it beside the operands: "is_even(3)? no", "pred(3)? no".
CString PredicateMark(const CString& name, const CString& labels, bool answer);

/// "1 comparison", "3 comparisons": a count with its noun, singular or plural.
CString CountedNoun(int count, const char* singular, const char* plural);
/// A number as the narration prints it: whole numbers bare, others with two decimals.
CString NarratedNumber(double value);
