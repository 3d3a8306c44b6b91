#pragma once

#include "model/placement.h"
#include "scene/scenebuilder.h"
#include "visual/datavalue.h"
#include "visual/iteratorassign.h"
#include "visual/iteratorconcepts.h"

#include <compare>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

/// A random-access iterator (InstrumentedRandomAccessIterator) over the elements of a
/// `CDataVector<T>` that is drawn as an arrow (a line) from its element out to a label point. Every
/// copy draws a new arrow, every destruction hides one, every move of the position moves the arrow;
/// dereferencing marks the element with the arrow so that its next assignment travels along it.
///
/// The move constructor stands for the copy a compiler leaves out when a temporary becomes
/// a by-value parameter: the arrow changes owner and nothing is drawn. Assignment always
/// copies (it moves this iterator's own arrow).
template <class T> class CDataIterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = CDataValue<T>;
    using difference_type = std::ptrdiff_t;
    using pointer = CDataValue<T>*;
    using reference = CDataValue<T>&;
    using elem_type = T;

    /// Undrawn, between the default ends (cells "A0" and "Z0", mode 0, side 2).
    explicit CDataIterator(CDataValue<T>* elem = nullptr);
    /// Copies every member and draws its own arrow over the source's.
    CDataIterator(const CDataIterator& other);
    /// Takes over the other's arrow; the other is left undrawn. Draws nothing.
    CDataIterator(CDataIterator&& other) noexcept;
    /// Draws this iterator first when it is undrawn; then (unless self-assignment) takes the
    /// other's position and ends and moves its own arrow there.
    CDataIterator& operator=(const CDataIterator& other);
    /// Hides the arrow (a new frame) when drawn.
    ~CDataIterator();

    /// Draws the arrow between the two ends; mode and side come from the label end, and in
    /// mode 0 the label end takes the element end's row. A previous arrow is not hidden.
    void Draw(const CPlacement& elemEnd, const CPlacement& labelEnd);
    bool IsDrawn() const { return m_arrow != -1; }

    /// Marks the element with this arrow and side; draws nothing. Not guarded at the end.
    CDataValue<T>& operator*() const;
    CDataValue<T>* operator->() const { return &**this; }

    /// Moves the element end (and in mode 0 the label end) one row; the arrow follows in
    /// the last frame.
    CDataIterator& operator++() { return *this += 1; }
    CDataIterator& operator--() { return *this += -1; }
    /// A copy at the old row is made, this iterator advances, the copy is returned by copy.
    CDataIterator operator++(int);
    CDataIterator operator--(int);
    CDataIterator& operator+=(difference_type n);
    CDataIterator& operator-=(difference_type n) { return *this += -n; }
    /// A new iterator n rows further (drawn), returned by copy: two arrows drawn, one hidden.
    CDataIterator operator+(difference_type n) const;
    CDataIterator operator-(difference_type n) const { return *this + -n; }
    friend CDataIterator operator+(difference_type n, const CDataIterator& it) { return it + n; }
    /// *(it + n): the temporary's arrow is drawn, marks the element and goes again.
    CDataValue<T>& operator[](difference_type n) const { return *(*this + n); }

    /// Where the iterator stands as a sentence names it: "v[2]", "v.end( )", or "an element"
    /// when it was not made by a vector picture.
    CString Position() const;
    /// Makes the iterator know the vector picture it walks, for its sentences.
    void SetRange(const CString& name, const CDataValue<T>* first, std::ptrdiff_t size) {
        m_range = name;
        m_rangeFirst = first;
        m_rangeSize = size;
    }

    /// Comparisons and distances look at the element pointers only and draw nothing.
    friend difference_type operator-(const CDataIterator& a, const CDataIterator& b) {
        return a.m_pElem - b.m_pElem;
    }
    friend difference_type SilentDistance(const CDataIterator& first, const CDataIterator& last) {
        return last.m_pElem - first.m_pElem;
    }
    friend bool operator==(const CDataIterator& a, const CDataIterator& b) {
        return a.m_pElem == b.m_pElem;
    }
    friend std::strong_ordering operator<=>(const CDataIterator& a, const CDataIterator& b) {
        return a.m_pElem <=> b.m_pElem;
    }

    CDataValue<T>* m_pElem = nullptr;
    int m_mode = 0;
    int m_side = kMarkBoth;
    CPlacement m_elemEnd;
    CPlacement m_labelEnd;
    int m_arrow = -1;
    CString m_range;
    const CDataValue<T>* m_rangeFirst = nullptr;
    std::ptrdiff_t m_rangeSize = 0;

private:
    /// Moves both ends by n rows (the label end only in mode 0).
    void ShiftEnds(difference_type n);
};

/// True for CDataIterator<T> of any T, whatever its reference and const qualification.
template <class I>
concept DataIteratorArg = requires {
    typename std::remove_cvref_t<I>::elem_type;
}
&&std::is_same_v<std::remove_cvref_t<I>, CDataIterator<typename std::remove_cvref_t<I>::elem_type>>;

/// Makes the by-value parameter of an animation from its argument: a copy of a named
/// iterator (a new arrow), or the temporary itself taken over (no picture). Animations make
/// their parameters with it in an order they choose, so the pictures never depend on the
/// order in which a compiler evaluates arguments.
template <class I> std::remove_cvref_t<I> ByValue(I&& it) {
    return std::remove_cvref_t<I>(std::forward<I>(it));
}

// ---------------------------------------------------------------------------------------------

template <class T>
CDataIterator<T>::CDataIterator(CDataValue<T>* elem)
    : m_pElem(elem), m_elemEnd("A0", 0, 2), m_labelEnd("Z0", 0, 2) {}

template <class T>
CDataIterator<T>::CDataIterator(const CDataIterator& other)
    : m_pElem(other.m_pElem), m_mode(other.m_mode), m_side(other.m_side),
      m_elemEnd(other.m_elemEnd), m_labelEnd(other.m_labelEnd), m_arrow(other.m_arrow),
      m_range(other.m_range), m_rangeFirst(other.m_rangeFirst), m_rangeSize(other.m_rangeSize) {
    Narrate("iterator copy made at " + Position(), ESentence::IteratorCopy);
    Draw(other.m_elemEnd, other.m_labelEnd);
}

// The ends are copied, not moved: the moved-from iterator keeps them, and an assignment
// to it draws its arrow there again.
// NOLINTBEGIN(performance-move-constructor-init)
template <class T>
CDataIterator<T>::CDataIterator(CDataIterator&& other) noexcept
    : m_pElem(other.m_pElem), m_mode(other.m_mode), m_side(other.m_side),
      m_elemEnd(other.m_elemEnd), m_labelEnd(other.m_labelEnd), m_arrow(other.m_arrow),
      m_range(other.m_range), m_rangeFirst(other.m_rangeFirst), m_rangeSize(other.m_rangeSize) {
    other.m_arrow = -1;
}
// NOLINTEND(performance-move-constructor-init)

template <class T> CDataIterator<T>& CDataIterator<T>::operator=(const CDataIterator& other) {
    DrawBeforeAssignment(*this);
    if (&other == this)
        return *this;
    m_pElem = other.m_pElem;
    m_mode = other.m_mode;
    m_side = other.m_side;
    m_elemEnd = other.m_elemEnd;
    m_labelEnd = other.m_labelEnd;
    m_range = other.m_range;
    m_rangeFirst = other.m_rangeFirst;
    m_rangeSize = other.m_rangeSize;
    MoveArrowAfterAssignment(*this);
    return *this;
}

template <class T> CDataIterator<T>::~CDataIterator() {
    if (IsDrawn())
        HideObject(m_arrow);
}

template <class T>
void CDataIterator<T>::Draw(const CPlacement& elemEnd, const CPlacement& labelEnd) {
    m_elemEnd = elemEnd;
    m_labelEnd = labelEnd;
    m_mode = m_labelEnd.m_mode;
    m_side = m_labelEnd.m_side;
    if (m_mode == 0)
        m_labelEnd.m_y = m_elemEnd.m_y;
    m_arrow = AddLine(m_elemEnd, m_labelEnd, m_labelEnd.m_text, m_labelEnd.m_textColour);
    SetObjectIdentity(m_arrow, CObjectIdentity::Iterator(m_range));
}

template <class T> CDataValue<T>& CDataIterator<T>::operator*() const {
    m_pElem->Mark(m_arrow, m_side);
    return *m_pElem;
}

template <class T> void CDataIterator<T>::ShiftEnds(difference_type n) {
    m_elemEnd.RowsDown(int(n));
    if (m_mode == 0)
        m_labelEnd.RowsDown(int(n));
}

template <class T> CString CDataIterator<T>::Position() const {
    if (!m_rangeFirst)
        return "an element";
    const std::ptrdiff_t index = m_pElem - m_rangeFirst;
    if (index == m_rangeSize)
        return m_range + ".end( )";
    if (index < 0 || index > m_rangeSize)
        return "outside " + m_range;
    return m_range + CString::Formatted("[%td]", index);
}

template <class T> CDataIterator<T>& CDataIterator<T>::operator+=(difference_type n) {
    CountOperation(EOperation::IteratorMove);
    ShiftEnds(n);
    // An iterator that was never drawn has no arrow to move.
    m_pElem += n;
    Narrate(MoveSentence(n, Position()), ESentence::IteratorMove);
    if (IsDrawn())
        MoveLine(m_arrow, m_elemEnd, m_labelEnd);
    return *this;
}

template <class T> CDataIterator<T> CDataIterator<T>::operator++(int) {
    CDataIterator old(*this);
    ++*this;
    return CDataIterator(old);
}

template <class T> CDataIterator<T> CDataIterator<T>::operator--(int) {
    CDataIterator old(*this);
    --*this;
    return CDataIterator(old);
}

template <class T> CDataIterator<T> CDataIterator<T>::operator+(difference_type n) const {
    CDataIterator moved(m_pElem + n);
    moved.SetRange(m_range, m_rangeFirst, m_rangeSize);
    CPlacement elemEnd = m_elemEnd;
    CPlacement labelEnd = m_labelEnd;
    elemEnd.RowsDown(int(n));
    if (m_mode == 0)
        labelEnd.RowsDown(int(n));
    moved.Draw(elemEnd, labelEnd);
    // Returned by copy on purpose: the picture shows the new arrow, its copy, and the
    // first one hidden again, as the library's by-value return does.
    return CDataIterator(moved);
}
