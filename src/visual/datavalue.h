#pragma once

#include "model/placement.h"
#include "platform/cstring.h"
#include "scene/narration.h"
#include "scene/scenebuilder.h"
#include "visual/valuelog.h"

#include <compare>
#include <string>
#include <utility>
#include <vector>

/// Which marks a dereference sets on an element (`CDataValue::Mark`).
constexpr int kMarkRead = 0;
constexpr int kMarkWrite = 1;
constexpr int kMarkBoth = 2;

/// The grey a drawn value's label takes while a new value travels into it.
constexpr COLORREF kOverwriteGrey = 0x00C8C8C8;

/// An element value that draws itself: once drawn it is a labelled circle, and assigning
/// into it plays the travel / grey / relabel picture along the iterator arrows that last
/// marked source and target. T is int, char, CString or std::pair<int, int>.
///
/// Copies are undrawn (temporaries leave no trace); destroying a drawn value hides its
/// circle in a new frame. There is deliberately no move: a moved-from drawn value would
/// have to give its circle away, and the library's refills must show undrawn copies.
template <class T> class CDataValue {
public:
    using value_type = T;

    CDataValue() : m_value() { Logged("make", m_value); }
    /// Constructions from a value, and copies, count as copies of the library call in progress.
    CDataValue(const T& value) : m_value(value) {
        CountOperation(EOperation::Copy);
        Logged("make", m_value);
    }
    /// Text from a string literal.
    CDataValue(const char* text) requires std::is_same_v<T, CString> : m_value(text) {
        CountOperation(EOperation::Copy);
        Logged("make", m_value);
    }
    /// The pair instantiation's constructor from first and second.
    CDataValue(int first, int second) requires std::is_same_v<T, std::pair<int, int>>
        : m_value(first, second) {
        CountOperation(EOperation::Copy);
        Logged("make", m_value);
    }
    /// An undrawn copy of the value and its origin; marks, name, position and circle are not
    /// copied.
    CDataValue(const CDataValue& other) : m_value(other.m_value), m_origin(other.m_origin) {
        CountOperation(EOperation::Copy);
        Logged("copy", m_value);
    }
    /// The assignment picture; nothing happens on self-assignment. Marks, origin, place and
    /// name of the target stay.
    CDataValue& operator=(const CDataValue& src);
    /// Hides the circle (a new frame) when the value is drawn.
    ~CDataValue();

    /// Draws the circle on `at` (its width, text colour and text as the name); when `at`
    /// carries an origin the circle flies in from that object. Returns the circle's index.
    int Draw(const CPlacement& at);
    /// Hides the circle now, exactly as destruction would, and leaves the value undrawn.
    /// Containers use it to destroy elements in the order they promise (front to back),
    /// whatever order the library vector would pick.
    void Vanish();
    /// Records the arrow that reads (side 0), writes (side 1) or both (side 2); other sides
    /// change nothing. Draws nothing.
    void Mark(int arrow, int side);
    /// The value as text: "%d", the character, the text, or "( %d, %d )".
    CString Label() const;
    static CString LabelOf(const T& value);
    /// What the circle shows: the label, or "name == label" for a named value.
    CString VisibleLabel() const;
    /// The value as a sentence names it: its position and label ("v[3] (4)"), a named
    /// value's name and label ("x (4)"), or the bare label; texts are quoted.
    CString Spoken() const;
    bool IsDrawn() const { return m_circle != -1; }

    /// Adds the other value's number and relabels the circle in the last frame (no travel;
    /// the other value is not marked). Only for int.
    CDataValue& operator+=(const CDataValue& other) requires std::is_same_v<T, int>;

    /// Comparisons look at the values only and draw nothing; each is counted and told as the
    /// question the algorithm asked, with its answer ("is v[2] (4) less than 5? yes"). Every
    /// operator is spelled out, with a plain value on either side, so that the language never
    /// rewrites `a < b` into a three-way comparison nobody asked for, nor turns `5 < v[2]`
    /// round: lower_bound learns "not less", and the narration must not say "equal".
    friend bool operator==(const CDataValue& a, const CDataValue& b) {
        return Asked(a, ERelation::Equal, b);
    }
    friend bool operator==(const CDataValue& a, const T& b) {
        return Asked(a, ERelation::Equal, b);
    }
    friend bool operator==(const T& a, const CDataValue& b) {
        return Asked(a, ERelation::Equal, b);
    }
    friend bool operator!=(const CDataValue& a, const CDataValue& b) {
        return Asked(a, ERelation::NotEqual, b);
    }
    friend bool operator!=(const CDataValue& a, const T& b) {
        return Asked(a, ERelation::NotEqual, b);
    }
    friend bool operator!=(const T& a, const CDataValue& b) {
        return Asked(a, ERelation::NotEqual, b);
    }
    friend bool operator<(const CDataValue& a, const CDataValue& b) {
        return Asked(a, ERelation::Less, b);
    }
    friend bool operator<(const CDataValue& a, const T& b) { return Asked(a, ERelation::Less, b); }
    friend bool operator<(const T& a, const CDataValue& b) { return Asked(a, ERelation::Less, b); }
    friend bool operator>(const CDataValue& a, const CDataValue& b) {
        return Asked(a, ERelation::Greater, b);
    }
    friend bool operator>(const CDataValue& a, const T& b) {
        return Asked(a, ERelation::Greater, b);
    }
    friend bool operator>(const T& a, const CDataValue& b) {
        return Asked(a, ERelation::Greater, b);
    }
    friend bool operator<=(const CDataValue& a, const CDataValue& b) {
        return Asked(a, ERelation::LessOrEqual, b);
    }
    friend bool operator<=(const CDataValue& a, const T& b) {
        return Asked(a, ERelation::LessOrEqual, b);
    }
    friend bool operator<=(const T& a, const CDataValue& b) {
        return Asked(a, ERelation::LessOrEqual, b);
    }
    friend bool operator>=(const CDataValue& a, const CDataValue& b) {
        return Asked(a, ERelation::GreaterOrEqual, b);
    }
    friend bool operator>=(const CDataValue& a, const T& b) {
        return Asked(a, ERelation::GreaterOrEqual, b);
    }
    friend bool operator>=(const T& a, const CDataValue& b) {
        return Asked(a, ERelation::GreaterOrEqual, b);
    }
    /// A three-way comparison asks for the order itself, and is told with it.
    friend auto operator<=>(const CDataValue& a, const CDataValue& b) { return Ordered(a, b); }
    friend auto operator<=>(const CDataValue& a, const T& b) { return Ordered(a, b); }
    /// A plain value as a sentence names it.
    static CString Spoken(const T& value);
    /// A plain value as its circle shows it, texts quoted.
    static CString Label(const T& value) { return Spoken(value); }
    /// Where the value's circle is drawn; empty when it is drawn nowhere.
    RECT Where() const { return IsDrawn() ? ObjectRect(m_circle) : RECT{}; }

    T m_value;
    int m_readArrow = -1;
    int m_writeArrow = -1;
    int m_origin = -1;
    CPlacement m_place{POINT{0, 0}, 0, 2};
    int m_circle = -1;
    CString m_name;
    /// Where the value stands in a vector picture ("v[3]"); empty elsewhere.
    CString m_position;

private:
    /// The questions a two-way comparison asks.
    enum class ERelation { Equal, NotEqual, Less, Greater, LessOrEqual, GreaterOrEqual };

    static CString SpokenOperand(const CDataValue& value) { return value.Spoken(); }
    static CString SpokenOperand(const T& value) { return Spoken(value); }
    static const T& OperandValue(const CDataValue& value) { return value.m_value; }
    static const T& OperandValue(const T& value) { return value; }
    /// Where the canvas marks an operand: a plain value is drawn nowhere.
    static RECT OperandWhere(const CDataValue& value) { return value.Where(); }
    static RECT OperandWhere(const T&) { return RECT{}; }
    static CString OperandLabel(const CDataValue& value) { return Label(value.m_value); }
    static CString OperandLabel(const T& value) { return Label(value); }

    /// Adds "what a [b]" to the value log being kept, if any.
    static void Logged(const char* what, const T& a) {
        if (CValueLog::Active())
            CValueLog::Add(std::string(what) + " " + Spoken(a).str());
    }
    static void Logged(const char* what, const T& a, const T& b) {
        if (CValueLog::Active())
            CValueLog::Add(std::string(what) + " " + Spoken(a).str() + " " + Spoken(b).str());
    }
    /// Counts and tells one two-way comparison as its question and answer; returns the answer.
    template <class L, class R> static bool Asked(const L& a, ERelation relation, const R& b) {
        CountOperation(EOperation::Comparison);
        const auto order = OperandValue(a) <=> OperandValue(b);
        bool answer = false;
        const char* question = "";
        const char* symbol = "";
        switch (relation) {
        case ERelation::Equal:
            answer = std::is_eq(order);
            question = " equal to ";
            symbol = "==";
            break;
        case ERelation::NotEqual:
            answer = std::is_neq(order);
            question = " not equal to ";
            symbol = "!=";
            break;
        case ERelation::Less:
            answer = std::is_lt(order);
            question = " less than ";
            symbol = "<";
            break;
        case ERelation::Greater:
            answer = std::is_gt(order);
            question = " greater than ";
            symbol = ">";
            break;
        case ERelation::LessOrEqual:
            answer = std::is_lteq(order);
            question = " less than or equal to ";
            symbol = "<=";
            break;
        case ERelation::GreaterOrEqual:
            answer = std::is_gteq(order);
            question = " greater than or equal to ";
            symbol = ">=";
            break;
        }
        Logged(symbol, OperandValue(a), OperandValue(b));
        const char* reply = answer ? "? yes" : "? no";
        NarrateQuestion("is " + SpokenOperand(a) + question + SpokenOperand(b) + reply,
                        ESentence::Comparison,
                        CQuestion{OperandWhere(a), OperandWhere(b),
                                  OperandLabel(a) + " " + symbol + " " + OperandLabel(b) + reply});
        return answer;
    }

    /// Counts and tells one three-way comparison, which asks for the order itself; returns it.
    template <class R> static auto Ordered(const CDataValue& a, const R& b) {
        CountOperation(EOperation::Comparison);
        Logged("<=>", a.m_value, OperandValue(b));
        const auto order = a.m_value <=> OperandValue(b);
        const char* word = std::is_lt(order) ? "less" : std::is_gt(order) ? "greater" : "equal";
        NarrateQuestion("compare " + a.Spoken() + " with " + SpokenOperand(b) + ": " + word,
                        ESentence::Comparison,
                        CQuestion{a.Where(), OperandWhere(b),
                                  OperandLabel(a) + " <=> " + OperandLabel(b) + "? " + word});
        return order;
    }
};

/// The end-of-line value ("\n"); never drawn, the output box knows it by its label. Constant:
/// a sentinel, not state.
extern const CDataValue<CString> g_endl;

/// Sets both marks of every element to `arrow` (-1 forgets them). Draws nothing.
template <class T> void SetAllMarks(std::vector<CDataValue<T>>& elems, int arrow) {
    for (CDataValue<T>& e : elems) {
        e.m_readArrow = arrow;
        e.m_writeArrow = arrow;
    }
}

// ---------------------------------------------------------------------------------------------

template <class T> CDataValue<T>::~CDataValue() {
    Logged("destroy", m_value);
    Vanish();
}

template <class T> void CDataValue<T>::Vanish() {
    if (m_circle == -1)
        return;
    HideObject(m_circle);
    m_circle = -1;
}

template <class T> CString CDataValue<T>::Label() const {
    return LabelOf(m_value);
}

template <class T> CString CDataValue<T>::LabelOf(const T& value) {
    if constexpr (std::is_same_v<T, int>)
        return CString::Formatted("%d", value);
    else if constexpr (std::is_same_v<T, char>)
        return CString(value);
    else if constexpr (std::is_same_v<T, CString>)
        return value;
    else
        return CString::Formatted("( %d, %d )", value.first, value.second);
}

template <class T> CString CDataValue<T>::VisibleLabel() const {
    if (m_name.IsEmpty())
        return Label();
    return m_name + " == " + Label();
}

template <class T> CString CDataValue<T>::Spoken(const T& value) {
    if constexpr (std::is_same_v<T, CString>)
        return "\"" + LabelOf(value) + "\"";
    else if constexpr (std::is_same_v<T, char>)
        return "'" + LabelOf(value) + "'";
    else
        return LabelOf(value);
}

template <class T> CString CDataValue<T>::Spoken() const {
    // A pair's label has its own parentheses.
    const CString label =
        std::is_same_v<T, std::pair<int, int>> ? Spoken(m_value) : "(" + Spoken(m_value) + ")";
    if (!m_position.IsEmpty())
        return m_position + " " + label;
    if (!m_name.IsEmpty())
        return m_name + " " + label;
    return Spoken(m_value);
}

template <class T> void CDataValue<T>::Mark(int arrow, int side) {
    if (side == kMarkRead || side == kMarkBoth)
        m_readArrow = arrow;
    if (side == kMarkWrite || side == kMarkBoth)
        m_writeArrow = arrow;
}

template <class T> int CDataValue<T>::Draw(const CPlacement& at) {
    m_place = at;
    m_name = at.m_text;
    if (at.m_origin == -1) {
        m_circle = AddCircle(at, at.m_widthCells, VisibleLabel(), at.m_textColour);
        SetObjectIdentity(m_circle, CObjectIdentity::Value(m_name));
        return m_circle;
    }
    // The circle appears empty first; its label arrives with the travel from the origin.
    m_circle = AddCircle(at, at.m_widthCells, CString(), at.m_textColour);
    SetObjectIdentity(m_circle, CObjectIdentity::Value(m_name));
    m_origin = at.m_origin;
    CPlacement from = ObjectSideFacing(m_origin, ObjectCentre(m_circle));
    CPlacement to = ObjectSideFacing(m_circle, from);
    AnimateTravel(from, to, 3, Label());
    SetObjectText(m_circle, VisibleLabel(), kSameFrame);
    return m_circle;
}

template <class T> CDataValue<T>& CDataValue<T>::operator=(const CDataValue& src) {
    // A self-assignment is an operation the algorithm performed, though it changes nothing.
    if (CValueLog::Active())
        CValueLog::Add("assign " + Spoken(src.m_value).str() + " over " + Spoken(m_value).str());
    if (&src == this)
        return *this;
    CountOperation(EOperation::Assignment);
    if (IsDrawn()) {
        const CString target =
            m_position.IsEmpty() ? (m_name.IsEmpty() ? CString("a value") : m_name) : m_position;
        Narrate("assign " + Spoken(src.m_value) + " to " + target + " (was " + Spoken(m_value) +
                    ")",
                ESentence::Assignment);
    }
    m_value = src.m_value;
    COLORREF colour = 0;
    if (IsDrawn())
        colour = SetObjectColour(m_circle, kOverwriteGrey);

    // (0, 0) stands for "no reading label point".
    CPlacement readLabel(POINT{0, 0}, 0, 2);
    if (src.IsDrawn() && src.m_readArrow != -1) {
        CPlacement elemEnd = ObjectTopLeft(src.m_readArrow);
        readLabel = LineEnd(src.m_readArrow);
        AnimateTravel(elemEnd, readLabel, 3, Label());
    }
    if (!IsDrawn())
        return *this;

    if (m_writeArrow != -1) {
        CPlacement writeLabel = LineEnd(m_writeArrow);
        CPlacement elemEnd = ObjectTopLeft(m_writeArrow);
        POINT p = readLabel.Point();
        if (p != POINT{0, 0} && p != writeLabel.Point() && p.x == writeLabel.m_x)
            AnimateTravel(readLabel, writeLabel, 3, Label());
        AnimateTravel(writeLabel, elemEnd, 3, Label());
    } else if (m_origin != -1) {
        CPlacement from = ObjectSideFacing(m_origin, ObjectCentre(m_circle));
        AnimateTravel(from, ObjectSideFacing(m_circle, from), 3, Label());
    }
    SetObjectColour(m_circle, colour);
    SetObjectText(m_circle, VisibleLabel(), kSameFrame);
    return *this;
}

template <class T>
CDataValue<T>& CDataValue<T>::operator+=(const CDataValue& other) requires std::is_same_v<T, int> {
    m_value += other.m_value;
    if (IsDrawn())
        SetObjectText(m_circle, VisibleLabel(), kSameFrame);
    return *this;
}
