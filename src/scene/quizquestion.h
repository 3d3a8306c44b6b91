#pragma once

#include "content/usecase.h"
#include "platform/cstring.h"

#include <ostream>
#include <string_view>
#include <vector>

/// What a learner is asked to predict, and so how an answer is given: an element or the end
/// of a container (an index or "end"), yes or no (or another short choice), a printed line,
/// a whole number, a node of a tree (its key), or which of the drawn iterators (their names,
/// or "none").
enum class EQuizKind { Position, Choice, Text, Number, Node, Iterators };

/// How an answer fares: right, wrong, or not an answer to this question at all (a word where
/// a number belongs), which costs no try.
enum class EQuizVerdict { Right, Wrong, Unreadable };

/// One question of predict mode, made from a case's recorded sentences: where it is asked
/// (just before operation m_operation of step m_step, whose sentence is the first to show the
/// answer), what is asked, the right answer and how a typed one is checked.
struct CQuizQuestion {
    EQuizKind m_kind = EQuizKind::Choice;
    int m_step = 0;
    /// The sentence of the step the question stands before; the canvas must not have shown it.
    int m_operation = 0;
    /// The operation the canvas stands on while the question is asked: the last one whose
    /// picture was complete before m_operation was told, so that nothing drawn for the answer
    /// shows; -1 when there is none, and the step before is shown complete.
    int m_stop = -1;
    CString m_prompt;
    /// The answers offered, for a Choice; for a Position the container's name alone; for a
    /// Node the container's name, then every node's key in order (a circle's element index
    /// plus one); for Iterators the names of the iterators drawn.
    std::vector<CString> m_choices;
    /// The right answer as it is printed: "2", "end", "yes", "Found at 3", "5", "7" (a root's
    /// key), "it1 it3" or "none".
    CString m_answer;
    /// The whole numbers accepted for a Number: the call's count, and up to the guarantee's
    /// bound where the narration shows one.
    long long m_low = 0;
    long long m_high = 0;
    /// Said after a wrong answer; never gives the answer away.
    CString m_hint;
    /// The sentence that shows the answer, told once the question is over.
    CString m_narration;

    /// Checks a typed answer: an element index or "end" (or "v[2]") for a Position, a choice
    /// or its first letter, a line compared without regard to blanks at its ends or between
    /// words, a number within [m_low, m_high], a node's key, the names of iterators in any
    /// order (blanks or commas between them) or "none".
    EQuizVerdict Check(std::string_view typed) const;
    /// The answers as the terminal lists them: "[yes/no]", "[index of v, or end]",
    /// "[a number]", "[the printed text]", "[key of a node of s: 1 3 5]",
    /// "[names among it1 it2, or none]".
    CString ChoicesText() const;

    friend bool operator==(const CQuizQuestion&, const CQuizQuestion&) = default;
};

/// "step 7 op 12 position \"Where ...\" = 2 (hint ...)": one line, for tests.
void PrintTo(const CQuizQuestion& question, std::ostream* out);

/// The questions of a built case in playing order, at the moments that teach: before each
/// outermost library call, how many of its counted operations it will make; its first two
/// comparisons or predicate answers; what it returns (an element or end, a bool, a number);
/// each line the program prints, before its first part is printed; before an insert into a
/// tree that rotates, which node will be the root; and before a member call made
/// while named iterators are drawn, which of them it invalidates (each call that invalidates
/// some, and the first of each member that invalidates none). A case without library calls,
/// output or watched member calls has none.
std::vector<CQuizQuestion> QuizQuestions(const CUseCase& useCase);

/// "1 question", "5 questions".
CString QuestionCountText(int count);
