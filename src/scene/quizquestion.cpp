/*
 * Builds the quiz for one use case and judges the answers typed to it. QuizQuestions walks every
 * step through a CQuestionMaker, which looks at each operation sentence the playback counts. It
 * asks where a tree's root ends up and which iterators become invalid. For each call it asks how
 * many operations the call makes, its first comparisons and its result. Printed pieces collect
 * into one pending line question, which may span steps and is inserted where the line began once
 * it closes. After the walk each question gets the operation to stop before (StopBefore). Check
 * normalises the typed text to single-blank words, lower case, and judges it by the question's
 * kind; ChoicesText tells the learner what form of answer is read.
 */
#include "scene/quizquestion.h"

#include "content/algorithm.h"
#include "scene/playback.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <string>

namespace {

/// The comparisons of one call worth predicting: the first ones teach how a search starts,
/// the rest repeat them.
constexpr int kComparisonsAsked = 2;

// Goes through unsigned char because passing a negative char to tolower is undefined.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& ch : lower)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return lower;
}

/// The words of a text joined by single blanks: a typed line is right whatever its spacing.
std::string Words(std::string_view text) {
    // Example: "  a \t b  " gives "a b": blanks before the first word never set the flag, and
    // trailing blanks add nothing because a blank is only written before the next character.
    std::string words;
    bool blank = false;
    for (const char ch : text) {
        if (std::isspace(static_cast<unsigned char>(ch))) {
            blank = !words.empty();
            continue;
        }
        if (blank)
            words += ' ';
        blank = false;
        words += ch;
    }
    return words;
}

// The whole text must parse: "12x", "" and an out-of-range value all give nothing, and from_chars
// takes a leading '-' but not '+'.
std::optional<long long> WholeNumber(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Only the first character is upper-cased; the rest stays as given.
CString Capitalised(std::string text) {
    if (!text.empty())
        text.front() = char(std::toupper(static_cast<unsigned char>(text.front())));
    return CString(std::move(text));
}

// A linear search of kAlgorithms by name; null for an unknown call, which makes Count ask nothing.
const CAlgorithm* AlgorithmNamed(const CString& name) {
    const auto row = std::find_if(kAlgorithms.begin(), kAlgorithms.end(),
                                  [&](const CAlgorithm& a) { return name == a.m_name; });
    return row == kAlgorithms.end() ? nullptr : &*row;
}

/// The calls whose returned iterator is where a walk over the values stopped.
bool IsSearch(const CString& call) {
    // Only these calls get the prompt "Where does X stop?"; other position results are asked as
    // where the returned iterator stands.
    static const char* const kSearches[] = {
        "lower_bound", "upper_bound", "find",        "find_if",         "adjacent_find",
        "search_n",    "min_element", "max_element", "is_sorted_until", "is_heap_until"};
    return std::any_of(std::begin(kSearches), std::end(kSearches),
                       [&](const char* name) { return call == name; });
}

/// A rule of thumb for where a call stops or what it answers, worded per algorithm.
CString ResultHint(const CString& call, const std::string& sought) {
    // Without a sought value from the call's facts, the hints say "the value" instead.
    const std::string value = sought.empty() ? std::string("the value") : sought;
    struct CHint {
        const char* name;
        std::string text;
    };
    const CHint hints[] = {
        {"lower_bound", "lower_bound stops at the first element not less than " + value},
        {"upper_bound", "upper_bound stops at the first element greater than " + value},
        {"equal_range", "equal_range starts at the first element not less than " + value +
                            " and ends at the first greater than it"},
        {"binary_search",
         "binary_search says whether an element equal to " + value + " is among the sorted values"},
        {"find", "find stops at the first element equal to " + value + ", or at the end"},
        {"find_if", "find_if stops at the first element the predicate says yes to, or at the end"},
        {"adjacent_find",
         "adjacent_find stops at the first of two equal neighbours, or at the end"},
        {"count", "count counts the elements equal to " + value},
        {"search_n", "search_n stops where the run it looks for starts, or at the end"},
        {"min_element", "min_element stops at the first smallest element"},
        {"max_element", "max_element stops at the first largest element"},
        {"is_sorted_until", "is_sorted_until stops at the first element smaller than the one "
                            "before it, or at the end"},
        {"is_heap_until", "is_heap_until stops at the first element larger than its parent, "
                          "or at the end"},
        {"remove", "remove returns the new end: one past the elements it keeps"},
        {"unique", "unique returns the new end: one past the elements it keeps"},
    };
    // The first hint whose name equals the call wins; any other call gets the generic advice to
    // follow its walk.
    for (const CHint& hint : hints)
        if (call == hint.name)
            return CString(hint.text);
    return call + " returns where its walk ends: follow the elements it looks at";
}

// AtMost and Exactly state the formula as a bound over N elements; Reference and any other bound
// fall through to "about".
CString CountHint(const CString& call, const CGuarantee& guarantee, const CString& noun) {
    switch (guarantee.m_bound) {
    case EBound::AtMost:
        return call + " makes at most " + guarantee.m_formula + " " + noun + "s for N elements";
    case EBound::Exactly:
        return call + " makes exactly " + guarantee.m_formula + " " + noun + "s for N elements";
    case EBound::Reference:
        break;
    }
    return call + " makes about " + guarantee.m_formula + " " + noun + "s: count them as it goes";
}

// Comparisons take the guarantee's own noun; callers form the plural by appending "s", as in "How
// many swaps".
const char* CounterNoun(const CGuarantee& guarantee) {
    switch (guarantee.m_counter) {
    case EOperation::Comparison:
        return guarantee.m_callNoun;
    case EOperation::Assignment:
        return "assignment";
    case EOperation::Copy:
        return "copy";
    case EOperation::Swap:
        return "swap";
    case EOperation::IteratorMove:
        return "iterator move";
    }
    return "operation";
}

/// "it1 it3", "none".
CString IteratorList(const std::vector<CString>& names, const char* separator) {
    // The separator goes only between names, so {"it1", "it3"} with " " gives "it1 it3"; an empty
    // list is spelt "none", which is also what Check accepts for no iterators.
    if (names.empty())
        return "none";
    CString list;
    for (const CString& name : names)
        list += (list.IsEmpty() ? "" : separator) + name;
    return list;
}

/// The names of a typed iterator list, lower case, blanks or commas between them.
std::vector<std::string> NamesIn(const std::string& typed) {
    std::vector<std::string> names;
    std::string name;
    // The blank appended to the text flushes the last name. Only blanks and commas separate, so
    // Check feeds this text already collapsed by Words.
    for (const char ch : typed + ' ') {
        if (ch == ' ' || ch == ',') {
            if (!name.empty())
                names.push_back(name);
            name.clear();
            continue;
        }
        name += ch;
    }
    // Sorted and deduplicated so order and repeats do not matter: "it3,it1 it1" becomes {"it1",
    // "it3"}.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

/// Makes the questions of one step, and of the lines its output leaves open for the steps
/// after it.
class CQuestionMaker {
public:
    // Appends to and inserts into the caller's vector, which must outlive the maker.
    explicit CQuestionMaker(std::vector<CQuizQuestion>& questions) : m_questions(questions) {}

    // The set of calls seen resets each step, so a repeated call is judged within one step only.
    // The call state and a pending printed line carry on into the next step. Only the operation
    // sentences are visited, not the closing ones.
    void Step(int stepIndex, const CCaseStep& step) {
        m_step = stepIndex;
        m_calledInStep.clear();
        const int operations = CPlayback::OperationsOf(step);
        for (int op = 0; op < operations; ++op)
            Event(step, op);
    }
    /// A line printed without its end is a line all the same once the program is over.
    void Finish() {
        if (m_line)
            CloseLine();
    }

private:
    // Facts questions (root, invalidation) come first, at the same operation as any call question
    // on that sentence.
    void Event(const CCaseStep& step, int op) {
        const CStepEvent& event = step.m_events[std::size_t(op)];
        if (const CEventFacts* facts = event.m_facts.get()) {
            if (facts->m_root >= 0)
                Root(*facts, op);
            if (!facts->m_iterators.empty())
                Invalidation(*facts, op);
        }
        if (event.m_sentence == ESentence::Output) {
            Output(event, op);
            return;
        }
        // A sentence outside any call ends the call state, so the next call sentence opens a fresh
        // call.
        if (event.m_call.IsEmpty()) {
            m_inCall = false;
            return;
        }
        if (!m_inCall)
            OpenCall(step, op);
        // The closing sentence is never the result sentence: OpenCall's search starts before it.
        if (event.m_kind == EEventKind::CallEnd) {
            m_inCall = false;
            return;
        }
        // Only a search's first comparisons are asked: they decide where it goes. A sort's
        // are too many to predict one by one.
        if (const CQuestion* asked = event.m_question.get(); asked && m_resultAt && !m_repeated &&
                                                             m_comparisons < kComparisonsAsked &&
                                                             asked->m_text != m_lastAsked) {
            // Counted before Comparison checks the text, so a question text without "? " still
            // uses up one of the asked comparisons.
            ++m_comparisons;
            m_lastAsked = asked->m_text;
            Comparison(event, *asked, op);
        }
        // m_resultAt is set only when OpenCall found the result among the call's own sentences.
        if (m_resultAt && *m_resultAt == op)
            Result(event, op);
    }

    /// The call's first sentence: the question on its counts, and where its result is told.
    void OpenCall(const CCaseStep& step, int op) {
        // Every per-call value restarts here; comparisons are only asked when m_resultAt gets set
        // below.
        m_inCall = true;
        m_comparisons = 0;
        m_lastAsked.Empty();
        m_sought.clear();
        m_resultAt.reset();
        const int operations = int(step.m_events.size());
        // Scans all events, closing sentences included, for this call's CallEnd; without one the
        // call asks no count, comparisons or result.
        int end = op;
        while (end < operations && step.m_events[std::size_t(end)].m_kind != EEventKind::CallEnd)
            ++end;
        if (end == operations)
            return;
        const CStepEvent& closing = step.m_events[std::size_t(end)];
        if (const CEventFacts* inputs = closing.m_facts.get())
            m_sought = inputs->m_sought.str();
        // The outermost call's own result is the last one told before it ends; a call inside
        // it tells its result earlier.
        for (int k = end - 1; k >= op && closing.m_result->m_kind != CCallResult::EKind::None; --k)
            if (*step.m_events[std::size_t(k)].m_result == *closing.m_result) {
                m_resultAt = k;
                break;
            }
        // A call repeated in one step (a loop) asks only for its result again.
        m_repeated = m_calledInStep.contains(closing.m_call.str());
        m_calledInStep.insert(closing.m_call.str());
        if (!m_repeated)
            Count(closing, op);
    }

    // Asked only for a known algorithm with facts and a non-negative element count. The right
    // answer is the count the closing sentence records for the guarantee's counter.
    void Count(const CStepEvent& closing, int op) {
        const CAlgorithm* algorithm = AlgorithmNamed(closing.m_call);
        const CEventFacts* inputs = closing.m_facts.get();
        if (!algorithm || !inputs || inputs->m_elements < 0)
            return;
        const int n = inputs->m_elements;
        const CGuarantee& guarantee = algorithm->m_guarantee;
        const long long count = closing.m_counts[guarantee.m_counter];
        const CString noun = CounterNoun(guarantee);
        CQuizQuestion question = Asked(EQuizKind::Number, op);
        question.m_prompt = "How many " + noun + "s will " + closing.m_call + " make?";
        question.m_answer = CString(std::to_string(count));
        question.m_low = count;
        question.m_high = count;
        // The narration shows the count beside the bound: anything between the two is a
        // fair prediction of a call that keeps its guarantee.
        if (guarantee.m_bound == EBound::AtMost && guarantee.m_limit)
            question.m_high = std::max(count, (long long)std::floor(guarantee.m_limit(n) + 1e-9));
        question.m_hint = CountHint(closing.m_call, guarantee, noun);
        question.m_narration = closing.m_text;
        m_questions.push_back(std::move(question));
    }

    // The question text ends in "? " and the answer, as in "pred(5)? yes": the answer is "yes" and
    // the short form keeps "pred(5)?". rfind takes the last "? " in the text.
    void Comparison(const CStepEvent& event, const CQuestion& asked, int op) {
        const std::string& text = asked.m_text.str();
        const std::size_t mark = text.rfind("? ");
        if (mark == std::string::npos)
            return;
        CQuizQuestion question = Asked(EQuizKind::Choice, op);
        question.m_answer = CString(text.substr(mark + 2));
        question.m_prompt = ComparisonPrompt(event, question.m_answer, text.substr(0, mark + 1));
        // A yes/no answer gets the two-way choice and a hint chosen by sentence kind; any other
        // answer gets the three-way comparison.
        if (question.m_answer == "yes" || question.m_answer == "no") {
            question.m_choices = {"yes", "no"};
            question.m_hint = event.m_sentence == ESentence::Predicate
                                  ? CString("the predicate answers for the element it is handed; "
                                            "look at its value")
                                  : CString("\"less than\" is yes only when the left value is "
                                            "smaller; equal values answer no");
        } else {
            question.m_choices = {"less", "equal", "greater"};
            question.m_hint = "compare the left value with the right one";
        }
        question.m_narration = event.m_text;
        m_questions.push_back(std::move(question));
    }

    /// The sentence without its answer where it is spoken as a question ("is v[2] (4) less
    /// than 4?"), else the canvas's short form ("pred(5)?").
    static CString ComparisonPrompt(const CStepEvent& event, const CString& answer,
                                    const std::string& shortForm) {
        // Example: the sentence "is v[2] (4) less than 4? yes" with answer "yes" ends in "? yes";
        // cutting the answer and its blank leaves "is v[2] (4) less than 4?", capitalised to "Is
        // v[2] (4) less than 4?".
        const std::string& sentence = event.m_text.str();
        const std::string told = "? " + answer.str();
        if (sentence.size() > told.size() &&
            sentence.compare(sentence.size() - told.size(), told.size(), told) == 0)
            return Capitalised(sentence.substr(0, sentence.size() - answer.str().size() - 1));
        return CString(shortForm);
    }

    // The question starts as a Choice and is switched to Position or Number below; Value and None
    // results ask nothing.
    void Result(const CStepEvent& event, int op) {
        const CCallResult& result = *event.m_result;
        CQuizQuestion question = Asked(EQuizKind::Choice, op);
        question.m_hint = ResultHint(event.m_call, m_sought);
        question.m_narration = event.m_text;
        switch (result.m_kind) {
        case CCallResult::EKind::Position:
        case CCallResult::EKind::Range:
            // A position needs a container name and either the end or a real index; otherwise
            // nothing is asked.
            if (result.m_container.IsEmpty() ||
                (!result.m_end && result.m_index == CObjectIdentity::kNoIndex))
                return;
            question.m_kind = EQuizKind::Position;
            question.m_prompt =
                result.m_kind == CCallResult::EKind::Range
                    ? "Where does the first iterator " + event.m_call + " returns stand?"
                : IsSearch(event.m_call)
                    ? "Where does " + event.m_call + " stop?"
                    : "Where does the iterator " + event.m_call + " returns stand?";
            // The only choice is the container's name, which Check strips from answers such as
            // "v[2]" and ChoicesText shows.
            question.m_choices = {result.m_container};
            question.m_answer =
                result.m_end ? CString("end") : CString(std::to_string(result.m_index));
            break;
        case CCallResult::EKind::Bool:
            question.m_prompt = "What does " + event.m_call + " return?";
            question.m_choices = {"true", "false"};
            // Any nonzero number is true.
            question.m_answer = result.m_number != 0 ? "true" : "false";
            break;
        case CCallResult::EKind::Number:
            question.m_kind = EQuizKind::Number;
            question.m_prompt = "What number does " + event.m_call + " return?";
            question.m_answer = CString(std::to_string(result.m_number));
            question.m_low = question.m_high = result.m_number;
            break;
        case CCallResult::EKind::None:
        case CCallResult::EKind::Value:
            return;
        }
        m_questions.push_back(std::move(question));
    }

    /// An insert into a tree that holds a node already: where its rebalancing leaves the root.
    void Root(const CEventFacts& facts, int op) {
        // Asked only with at least two keys and a root index within them.
        if (facts.m_keys.size() < 2 || std::size_t(facts.m_root) >= facts.m_keys.size())
            return;
        CQuizQuestion question = Asked(EQuizKind::Node, op);
        question.m_prompt = "Which node is the root after " + facts.m_operation + "?";
        // The container comes first; Check and ChoicesText treat the remaining entries as the node
        // keys.
        question.m_choices = {facts.m_container};
        for (const int key : facts.m_keys)
            question.m_choices.push_back(CString(std::to_string(key)));
        question.m_answer = CString(std::to_string(facts.m_keys[std::size_t(facts.m_root)]));
        question.m_hint = "the new node comes in red as a leaf; a red child of a red parent is "
                          "mended by recolouring or by rotations, and only a rotation at the top "
                          "changes the root";
        question.m_narration = "after " + facts.m_operation + " the root of " + facts.m_container +
                               " holds " + question.m_answer;
        m_questions.push_back(std::move(question));
    }

    /// A member call made with named iterators drawn: those it invalidates, every time it
    /// invalidates some, and once per member when it invalidates none, which teaches as much.
    void Invalidation(const CEventFacts& facts, int op) {
        // Builds the key "container:member". Example: container "v" and operation "v.push_back(5)"
        // give "v:push_back", the name running from after the first dot to the first '(' or blank,
        // or to the end.
        const std::string& operation = facts.m_operation.str();
        const std::size_t dot = operation.find('.');
        const std::size_t start = dot == std::string::npos ? 0 : dot + 1;
        const std::string member =
            facts.m_container.str() + ':' +
            operation.substr(start, operation.find_first_of("( ", start) - start);
        // insert's false second means this member was already asked about with nothing
        // invalidated, so it is not asked again; calls that invalidate something are always asked.
        if (facts.m_invalidated.empty() && !m_keptAll.insert(member).second)
            return;
        CQuizQuestion question = Asked(EQuizKind::Iterators, op);
        question.m_prompt = "Which iterators become invalid after " + facts.m_operation + "?";
        question.m_choices = facts.m_iterators;
        question.m_answer = IteratorList(facts.m_invalidated, " ");
        question.m_hint = facts.m_rule.IsEmpty()
                              ? CString("an iterator is invalid once what it points at is "
                                        "destroyed or moved")
                              : facts.m_rule;
        question.m_narration =
            facts.m_operation + (facts.m_invalidated.empty()
                                     ? CString(" leaves every iterator valid")
                                     : " invalidates " + IteratorList(facts.m_invalidated, ", "));
        m_questions.push_back(std::move(question));
    }

    // A piece is text of the form print "…": longer than the prefix and ending in a quote. Any
    // other output sentence closes the pending line.
    void Output(const CStepEvent& event, int op) {
        const std::string& text = event.m_text.str();
        const std::string open = "print \"";
        const bool piece = text.size() > open.size() && text.compare(0, open.size(), open) == 0 &&
                           text.back() == '"';
        if (!piece) {
            if (m_line)
                CloseLine();
            return;
        }
        // The first piece opens the question at its own step and operation; later pieces, even in
        // later steps, only add to its answer and narration.
        if (!m_line) {
            m_line = Asked(EQuizKind::Text, op);
            m_line->m_prompt = "What will the program print on this line?";
            m_line->m_hint = "the line holds what the code sends to the output, in order";
        }
        // Drops the prefix and the closing quote: print "ab" adds "ab".
        m_line->m_answer += CString(text.substr(open.size(), text.size() - open.size() - 1));
        m_line->m_narration = m_line->m_narration.IsEmpty()
                                  ? event.m_text
                                  : m_line->m_narration + ", " + event.m_text;
    }

    void CloseLine() {
        // A line of only blanks is dropped without a question.
        if (!Words(m_line->m_answer.str()).empty()) {
            // The line is asked where it starts, among the questions asked since.
            const auto at =
                std::find_if(m_questions.begin(), m_questions.end(), [&](const CQuizQuestion& q) {
                    return q.m_step > m_line->m_step ||
                           (q.m_step == m_line->m_step && q.m_operation > m_line->m_operation);
                });
            m_questions.insert(at, std::move(*m_line));
        }
        m_line.reset();
    }

    // Stamps the kind, step and operation; the stop is filled in later by QuizQuestions.
    CQuizQuestion Asked(EQuizKind kind, int op) const {
        CQuizQuestion question;
        question.m_kind = kind;
        question.m_step = m_step;
        question.m_operation = op;
        return question;
    }

    std::vector<CQuizQuestion>& m_questions;
    int m_step = 0;
    bool m_inCall = false;
    int m_comparisons = 0;
    /// An algorithm asks the same comparison again now and then; it is asked once.
    CString m_lastAsked;
    // The value the call looks for, from its closing facts; empty leaves the hint's generic
    // wording.
    std::string m_sought;
    // The operation whose sentence tells the outermost call's result; comparisons are asked only
    // while it is set.
    std::optional<int> m_resultAt;
    bool m_repeated = false;
    std::set<std::string> m_calledInStep;
    /// The members (container:member) already asked about with every iterator kept valid.
    std::set<std::string> m_keptAll;
    // The printed line being gathered, until a non-print output sentence or Finish closes it.
    std::optional<CQuizQuestion> m_line;
};

/// Where the question before operation `op` of `step` stands: an operation's picture is the
/// first overlay after its sentence, and the overlay that was the newest while `op` was told
/// may already hold what it drew (a call that draws before it narrates puts its whole walk
/// there), so the stop's overlay must come before that one.
int StopBefore(const CCaseStep& step, int op) {
    // Example: op told at frame 5; an earlier operation at frame 4 is passed over, one at frame 3
    // is returned (3 < 4). Frame 0 counts as 1, so with told at 2 or less no operation qualifies
    // and -1 is returned.
    const int told = step.m_events[std::size_t(op)].m_frame;
    for (int before = op - 1; before >= 0; --before)
        if (std::max(step.m_events[std::size_t(before)].m_frame, 1) < told - 1)
            return before;
    return -1;
}

} // namespace

// Unreadable means the text is not a form of answer the question reads; it is kept apart from
// Wrong.
EQuizVerdict CQuizQuestion::Check(std::string_view typed) const {
    const std::string answer = Lower(Words(typed));
    if (answer.empty())
        return EQuizVerdict::Unreadable;
    switch (m_kind) {
    case EQuizKind::Position: {
        // Example with container "v": "v[2]" becomes "2", "v end" becomes "end", "v.end()" becomes
        // ".end()" and then "end". A typed plain "2" or "end" passes through unchanged.
        std::string index = answer;
        const std::string container = m_choices.empty() ? std::string() : Lower(m_choices[0].str());
        // "v[2]" and "v end" name the same places as "2" and "end".
        if (!container.empty() && index.rfind(container, 0) == 0) {
            index = Words(index.substr(container.size()));
            // Needs more than two characters, so an empty "[]" is left as it stands and then
            // judged unreadable.
            if (index.size() > 2 && index.front() == '[' && index.back() == ']')
                index = index.substr(1, index.size() - 2);
        }
        if (index == "end" || index == ".end( )" || index == ".end()")
            index = "end";
        else if (!WholeNumber(index))
            return EQuizVerdict::Unreadable;
        return index == Lower(m_answer.str()) ? EQuizVerdict::Right : EQuizVerdict::Wrong;
    }
    case EQuizKind::Choice: {
        const auto chosen = std::find_if(m_choices.begin(), m_choices.end(), [&](const CString& c) {
            const std::string choice = Lower(c.str());
            // A single letter picks the first choice starting with it: "y" picks "yes", "l" picks
            // "less".
            return choice == answer || (answer.size() == 1 && choice.front() == answer.front());
        });
        if (chosen == m_choices.end())
            return EQuizVerdict::Unreadable;
        // The choice is compared as stored, not lower-cased, with the answer.
        return *chosen == m_answer ? EQuizVerdict::Right : EQuizVerdict::Wrong;
    }
    case EQuizKind::Text:
        // Both sides are reduced to single-blank words in lower case, so spacing and case never
        // make a line wrong.
        return answer == Lower(Words(m_answer.str())) ? EQuizVerdict::Right : EQuizVerdict::Wrong;
    case EQuizKind::Number: {
        const std::optional<long long> number = WholeNumber(answer);
        if (!number)
            return EQuizVerdict::Unreadable;
        // Right anywhere in the inclusive range Count or Result set.
        return *number >= m_low && *number <= m_high ? EQuizVerdict::Right : EQuizVerdict::Wrong;
    }
    case EQuizKind::Node: {
        // The typed key must be one of the listed keys (entries after the container), else it is
        // unreadable; it is then compared with the root's key.
        if (m_choices.size() < 2 ||
            !std::any_of(m_choices.begin() + 1, m_choices.end(),
                         [&](const CString& key) { return key.str() == answer; }))
            return EQuizVerdict::Unreadable;
        return answer == m_answer.str() ? EQuizVerdict::Right : EQuizVerdict::Wrong;
    }
    case EQuizKind::Iterators: {
        // "none" on its own stands for no invalidated iterators; beside other names it must match
        // a choice like any name.
        const std::vector<std::string> typedNames = NamesIn(answer);
        const bool none = typedNames == std::vector<std::string>{"none"};
        for (const std::string& name : typedNames)
            if (!none && std::none_of(m_choices.begin(), m_choices.end(),
                                      [&](const CString& c) { return Lower(c.str()) == name; }))
                return EQuizVerdict::Unreadable;
        // Runs after the name check, so an answer of only commas or blanks reaches here and is
        // unreadable.
        if (typedNames.empty())
            return EQuizVerdict::Unreadable;
        // Both sides go through NamesIn, so the answer "none" and a typed "none" compare as equal
        // sets.
        return typedNames == NamesIn(Lower(m_answer.str())) ? EQuizVerdict::Right
                                                            : EQuizVerdict::Wrong;
    }
    }
    // Reached only for a kind value outside the cases above.
    return EQuizVerdict::Unreadable;
}

// Each kind's text tells what Check reads: a Choice question shows "[yes/no]", the "/" added once
// the text is longer than "[".
CString CQuizQuestion::ChoicesText() const {
    switch (m_kind) {
    case EQuizKind::Position:
        return "[index of " + (m_choices.empty() ? CString("the container") : m_choices[0]) +
               ", or end]";
    case EQuizKind::Choice: {
        CString text = "[";
        for (const CString& choice : m_choices)
            text += (text.GetLength() > 1 ? "/" : "") + choice;
        return text + "]";
    }
    case EQuizKind::Text:
        return "[the printed text]";
    case EQuizKind::Number:
        return "[a number]";
    // The container name is the first entry and the keys follow, as Root fills them.
    case EQuizKind::Node: {
        if (m_choices.empty())
            return "[the key of a node]";
        CString text = "[key of a node of " + m_choices.front() + ":";
        for (std::size_t i = 1; i < m_choices.size(); ++i)
            text += " " + m_choices[i];
        return text + "]";
    }
    case EQuizKind::Iterators: {
        CString text = "[names among";
        for (const CString& name : m_choices)
            text += " " + name;
        return text + ", or none]";
    }
    }
    return {};
}

// kKinds is indexed by the enum's integer value, so its order follows EQuizKind's declaration. The
// range is printed only when it is wider than one value.
void PrintTo(const CQuizQuestion& question, std::ostream* out) {
    static const char* const kKinds[] = {"position", "choice", "text",
                                         "number",   "node",   "iterators"};
    *out << "step " << question.m_step << " op " << question.m_operation << ' '
         << kKinds[int(question.m_kind)] << " \"" << question.m_prompt
         << "\" = " << question.m_answer;
    if (question.m_low != question.m_high)
        *out << " (" << question.m_low << ".." << question.m_high << ')';
    *out << " hint \"" << question.m_hint << '"';
}

// The stops are computed after Finish, so a line question inserted at the end also gets one.
std::vector<CQuizQuestion> QuizQuestions(const CUseCase& useCase) {
    std::vector<CQuizQuestion> questions;
    CQuestionMaker maker(questions);
    for (std::size_t s = 0; s < useCase.m_steps.size(); ++s)
        maker.Step(int(s), useCase.m_steps[s]);
    maker.Finish();
    for (CQuizQuestion& question : questions)
        question.m_stop =
            StopBefore(useCase.m_steps[std::size_t(question.m_step)], question.m_operation);
    return questions;
}

// "1 question", and the plural for every other count, zero included.
CString QuestionCountText(int count) {
    return CString::Formatted("%d %s", count, count == 1 ? "question" : "questions");
}
