#pragma once

#include "model/placement.h"
#include "scene/narration.h"
#include "scene/scenebuilder.h"
#include "visual/datavalue.h"
#include "visual/iteratorassign.h"
#include "visual/iteratorconcepts.h"

#include <cstddef>
#include <iterator>
#include <list>

template <class T> class CDataList;

/// Cells from one node of a list picture to the next along its row.
inline constexpr int kListNodeStep = 3;

/// A bidirectional iterator (InstrumentedBidirectionalIterator) over the nodes of a
/// `CDataList<T>`, drawn as an arrow from a label above the row down onto its node. It
/// follows CDataIterator's conventions: every copy draws a new arrow, a move takes the arrow
/// over, assignment moves this iterator's own arrow, destruction hides it, dereferencing
/// marks the node; each step moves the arrow one node along the row. It cannot jump or
/// subtract: a list's walk is step by step.
template <class T> class CListIterator {
public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = CDataValue<T>;
    using difference_type = std::ptrdiff_t;
    using pointer = CDataValue<T>*;
    using reference = CDataValue<T>&;
    using elem_type = T;
    using node_type = typename std::list<CDataValue<T>>::iterator;

    /// Undrawn, on no list.
    CListIterator() = default;
    /// Undrawn, on `node` of `list`.
    CListIterator(const CDataList<T>* list, node_type node) : m_list(list), m_node(node) {}
    /// Copies the position and draws its own arrow over the source's.
    CListIterator(const CListIterator& other)
        : m_list(other.m_list), m_node(other.m_node), m_elemEnd(other.m_elemEnd),
          m_labelEnd(other.m_labelEnd) {
        Narrate("iterator copy made at " + Position(), ESentence::IteratorCopy);
        Draw(m_elemEnd, m_labelEnd);
    }
    /// Takes over the other's arrow; the other is left undrawn. Draws nothing. The ends are
    /// copied: an assignment to the moved-from iterator draws its arrow there again.
    // NOLINTNEXTLINE(performance-move-constructor-init)
    CListIterator(CListIterator&& other) noexcept
        : m_list(other.m_list), m_node(other.m_node), m_elemEnd(other.m_elemEnd),
          m_labelEnd(other.m_labelEnd), m_arrow(other.m_arrow) {
        other.m_arrow = -1;
    }
    /// Draws this iterator first when it is undrawn; then takes the other's position and
    /// moves its own arrow there.
    CListIterator& operator=(const CListIterator& other) {
        DrawBeforeAssignment(*this);
        if (&other == this)
            return *this;
        m_list = other.m_list;
        m_node = other.m_node;
        m_elemEnd = other.m_elemEnd;
        m_labelEnd = other.m_labelEnd;
        MoveArrowAfterAssignment(*this);
        return *this;
    }
    ~CListIterator() {
        if (IsDrawn())
            HideObject(m_arrow);
    }

    /// Draws the arrow from the label end (its text and colour) down to the node end.
    void Draw(const CPlacement& elemEnd, const CPlacement& labelEnd) {
        m_elemEnd = elemEnd;
        m_labelEnd = labelEnd;
        m_arrow = AddLine(m_elemEnd, m_labelEnd, m_labelEnd.m_text, m_labelEnd.m_textColour);
    }
    bool IsDrawn() const { return m_arrow != -1; }

    /// Marks the node's value with this arrow; draws nothing. Not guarded at the end.
    CDataValue<T>& operator*() const {
        m_node->Mark(m_arrow, kMarkBoth);
        return *m_node;
    }
    CDataValue<T>* operator->() const { return &**this; }

    CListIterator& operator++() { return Step(1); }
    CListIterator& operator--() { return Step(-1); }
    /// A copy at the old node is made, this iterator steps, the copy is returned by copy.
    CListIterator operator++(int) {
        CListIterator old(*this);
        ++*this;
        return CListIterator(old);
    }
    CListIterator operator--(int) {
        CListIterator old(*this);
        --*this;
        return CListIterator(old);
    }

    /// "l[2]", "l.end( )", or "an element" off any list (the list's header must be included).
    CString Position() const;

    friend bool operator==(const CListIterator& a, const CListIterator& b) {
        return a.m_node == b.m_node;
    }
    friend difference_type SilentDistance(const CListIterator& first, const CListIterator& last) {
        return std::distance(first.m_node, last.m_node);
    }

    const CDataList<T>* m_list = nullptr;
    node_type m_node{};
    CPlacement m_elemEnd{POINT{0, 0}, 0, 2};
    CPlacement m_labelEnd{POINT{0, 0}, 0, 2};
    int m_arrow = -1;

private:
    /// Moves one node along (n = 1) or back (n = -1); both ends of the arrow follow.
    CListIterator& Step(difference_type n);
};

// ---------------------------------------------------------------------------------------------

template <class T> CString CListIterator<T>::Position() const {
    return m_list ? m_list->PositionOf(m_node) : CString("an element");
}

template <class T> CListIterator<T>& CListIterator<T>::Step(difference_type n) {
    CountOperation(EOperation::IteratorMove);
    std::advance(m_node, n);
    const int dx = int(n) * kListNodeStep * CellSize();
    m_elemEnd.SetX(m_elemEnd.m_x + dx);
    m_labelEnd.SetX(m_labelEnd.m_x + dx);
    Narrate(MoveSentence(n, Position()), ESentence::IteratorMove);
    if (IsDrawn())
        MoveLine(m_arrow, m_elemEnd, m_labelEnd);
    return *this;
}
