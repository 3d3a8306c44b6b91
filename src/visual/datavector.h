#pragma once

#include "content/recording.h"
#include "model/placement.h"
#include "scene/scenebuilder.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

/// The picture of a vector: a header rectangle with the name, one circle per element in a
/// column below it, and a red "end( )" rectangle under the last element. It owns the
/// library vector of instrumented elements; growth, shifts and shrinking animate
/// themselves through the elements' copies, assignments and destructions.
///
/// The storage grows as the recording's library grows it, whatever the library this program
/// is built with does: the Classic library to capacity + capacity / 2 (or to the required
/// size if larger) when full, 1, 2, 3, 4, 6, 9, 13, ... for one-at-a-time appends; libstdc++
/// to size + max(size, the elements added), 1, 2, 4, 8, ..., and to exactly the size for
/// an assignment. A growth copies every element into undrawn copies and destroys the old ones
/// front to back, so the column visibly empties and refills.
///
/// Every constructor takes its placement with ResolvePlacement(-1): the placement pushed
/// last (its cell, m_widthCells, m_text as the name, m_textColour, m_origin), or the
/// default placement when none is left. Then the picture is drawn.
template <class T> class CDataVector {
public:
    using iterator = CDataIterator<T>;
    using size_type = std::size_t;

    /// Empty: header and "end( )" only.
    CDataVector();
    /// A copy of the values (undrawn copies), then drawn.
    explicit CDataVector(const std::vector<CDataValue<T>>& values);
    /// n default values (0, empty text, '\0', (0, 0)).
    explicit CDataVector(size_type n);
    /// n copies of the value.
    CDataVector(size_type n, const CDataValue<T>& value);
    /// A new picture of the other's elements, on its own (popped) placement.
    CDataVector(const CDataVector& other);
    /// Copies the elements and redraws; nothing at all happens on self-assignment.
    CDataVector& operator=(const CDataVector& other);
    /// Hides header and end box, then the elements front to back (a frame each); a picture
    /// that stands for a reference parameter only says that the caller's vector remains.
    ~CDataVector();

    /// Adds the header and the end box below it (two frames).
    void DrawFrame();
    /// Lays the column out again: the end box goes below the last element, drawn elements
    /// are relabelled and moved to their rows in the last frame, undrawn ones are drawn
    /// (a frame each, flying in from m_origin when that is set).
    void Redraw();

    /// Iterators with arrows from the column's side to the label point that `labelKey`
    /// resolves to (ResolvePlacement: -1 pops the last pushed placement, -2, -3, ... are
    /// stored placements, an object index is that object's side facing the header). Each
    /// is returned by copy: its own arrow stays, the temporary's is hidden again.
    iterator begin(int labelKey);
    iterator end(int labelKey);
    /// `elem` points into this vector's storage (one past the last for the end position).
    iterator IteratorAt(const CDataValue<T>* elem, int labelKey);

    size_type size() const { return m_elems.size(); }
    bool empty() const { return m_elems.empty(); }
    size_type capacity() const { return m_elems.capacity(); }
    /// Grows the storage to at least n (no picture on an empty vector; a refill otherwise).
    void reserve(size_type n);
    CDataValue<T>& operator[](size_type i) { return m_elems[i]; }
    const CDataValue<T>& operator[](size_type i) const { return m_elems[i]; }
    /// Throws std::out_of_range("invalid vector<T> subscript") at or past the size.
    CDataValue<T>& at(size_type i);
    CDataValue<T>& front() { return m_elems.front(); }
    CDataValue<T>& back() { return m_elems.back(); }
    CDataValue<T>* data() { return m_elems.data(); }

    /// Appends a copy (growing by the rule when full). For int, text and pairs the column is
    /// redrawn; for char, as the library call it stands for, the caller redraws.
    void push_back(const CDataValue<T>& value);
    /// Removes the last element (its circle hidden). For char the caller redraws; for the
    /// other types the column is redrawn.
    void pop_back();
    /// Inserts a copy before `pos` and redraws; returns IteratorAt the new element.
    /// `pos` is taken by value (ByValue) and destroyed before this returns.
    template <DataIteratorArg P> iterator insert(P&& pos, const CDataValue<T>& value, int labelKey);
    /// Erases the element at `pos` and redraws; returns IteratorAt the same position (the
    /// next element, or the end). `pos` is taken by value and destroyed before this returns.
    template <DataIteratorArg P> iterator erase(P&& pos, int labelKey);
    /// Erases [first, last) and redraws; returns IteratorAt the position of first.
    template <DataIteratorArg P1, DataIteratorArg P2>
    iterator erase(P1&& first, P2&& last, int labelKey);
    /// Replaces the elements by copies of [first, last) of another vector and redraws: the
    /// old circles are hidden one by one, then the copies are drawn. The walking iterator is
    /// `first`'s by-value copy; the parameters are destroyed before this returns.
    template <DataIteratorArg P1, DataIteratorArg P2> void assign(P1&& first, P2&& last);

    /// Library operations that do not redraw (the caller calls Redraw right after):
    /// every element destroyed (front to back), then n undrawn copies appended.
    void assign(size_type n, const CDataValue<T>& value);
    /// Shrinks (destroying the tail front to back) or appends undrawn default values / copies.
    void resize(size_type n);
    void resize(size_type n, const CDataValue<T>& value);

    /// Sets both marks of every element to `arrow` (-1 forgets them). Draws nothing.
    void SetMarks(int arrow) { SetAllMarks(m_elems, arrow); }
    /// The name the header shows, which the sentences use.
    const CString& Name() const { return m_place.m_text; }
    /// Makes the picture stand for a reference parameter: the function shown ends with this
    /// object, but the caller's vector it names lives on, so the picture stays.
    void StandForReference() { m_reference = true; }

    std::vector<CDataValue<T>> m_elems;
    CPlacement m_place;
    int m_header = -1;
    int m_endBox = -1;
    int m_origin = -1;
    bool m_reference = false;

private:
    /// Hides every circle, front to back.
    static void VanishAll(std::vector<CDataValue<T>>& elems);
    /// Destroys the elements from position n on, front to back.
    void EraseTail(size_type n);
    /// Makes room for `required` elements by the growth rule.
    void GrowFor(size_type required);
    /// The capacity a refill for `required` elements takes by the growth rule of the
    /// recording's library.
    size_type GrownCapacity(size_type required) const {
        if (RecordingLibrary() == ELibrary::Gnu)
            return size() + std::max(size(), required - size());
        return std::max(capacity() + capacity() / 2, required);
    }
    /// New storage of `newCapacity` with undrawn copies of `source` replaces the old, whose
    /// elements then vanish front to back, so that the column visibly empties and refills.
    void Refill(const std::vector<CDataValue<T>>& source, size_type newCapacity);
    /// Takes the pushed placement, draws header and end box, and the elements if any.
    void TakePlacementAndDraw();
    /// Index of an element pointer into the storage.
    size_type IndexOf(const CDataValue<T>* elem) const { return size_type(elem - m_elems.data()); }
    /// Arrow ends for the element row `row` (0 = first element) towards `labelKey`.
    iterator DrawnIterator(CDataValue<T>* elem, int row, int labelKey);
};

// ---------------------------------------------------------------------------------------------

template <class T> CDataVector<T>::CDataVector() : m_place(DefaultPlacement()) {
    TakePlacementAndDraw();
}

template <class T>
CDataVector<T>::CDataVector(const std::vector<CDataValue<T>>& values)
    : m_elems(values), m_place(DefaultPlacement()) {
    TakePlacementAndDraw();
}

template <class T>
CDataVector<T>::CDataVector(size_type n) : m_elems(n), m_place(DefaultPlacement()) {
    TakePlacementAndDraw();
}

template <class T>
CDataVector<T>::CDataVector(size_type n, const CDataValue<T>& value)
    : m_elems(n, value), m_place(DefaultPlacement()) {
    TakePlacementAndDraw();
}

template <class T>
CDataVector<T>::CDataVector(const CDataVector& other)
    : m_elems(other.m_elems), m_place(DefaultPlacement()) {
    TakePlacementAndDraw();
}

template <class T> void CDataVector<T>::TakePlacementAndDraw() {
    m_place = ResolvePlacement(-1, CPlacement("A0", 0, 2));
    m_origin = m_place.m_origin;
    Narrate(Name() + " made with " + CountedNoun(int(m_elems.size()), "element", "elements"),
            ESentence::Lifetime);
    DrawFrame();
    if (!m_elems.empty())
        Redraw();
}

template <class T> CDataVector<T>& CDataVector<T>::operator=(const CDataVector& other) {
    if (&other == this)
        return *this;
    Narrate(Name() + " = " + other.Name() + ": " +
                CountedNoun(int(other.size()), "element", "elements") + " copied",
            ESentence::Assignment);
    const size_type n = other.size();
    if (n > capacity()) {
        // libstdc++ copies into new storage of exactly n elements.
        Refill(other.m_elems, RecordingLibrary() == ELibrary::Gnu ? n : GrownCapacity(n));
    } else {
        const size_type common = std::min(size(), n);
        for (size_type i = 0; i < common; ++i)
            m_elems[i] = other.m_elems[i];
        EraseTail(n);
        m_elems.insert(m_elems.end(), other.m_elems.begin() + std::ptrdiff_t(common),
                       other.m_elems.end());
    }
    Redraw();
    return *this;
}

template <class T> CDataVector<T>::~CDataVector() {
    if (m_reference) {
        Narrate(Name() + " is a reference: the caller's vector remains", ESentence::Lifetime);
        // The values go with this object; their circles stay in the caller's picture.
        for (CDataValue<T>& e : m_elems)
            e.m_circle = -1;
        return;
    }
    Narrate(Name() + " destroyed with its " +
                CountedNoun(int(m_elems.size()), "element", "elements"),
            ESentence::Lifetime);
    HideObject(m_header);
    HideObject(m_endBox);
    VanishAll(m_elems);
}

template <class T> void CDataVector<T>::VanishAll(std::vector<CDataValue<T>>& elems) {
    for (CDataValue<T>& e : elems)
        e.Vanish();
}

template <class T> void CDataVector<T>::EraseTail(size_type n) {
    if (n >= m_elems.size())
        return;
    for (size_type i = n; i < m_elems.size(); ++i)
        m_elems[i].Vanish();
    m_elems.erase(m_elems.begin() + std::ptrdiff_t(n), m_elems.end());
}

template <class T>
void CDataVector<T>::Refill(const std::vector<CDataValue<T>>& source, size_type newCapacity) {
    // Own refill rather than the library's: the copies are made while the old elements
    // still stand, and only then do these vanish, which is what the user sees.
    std::vector<CDataValue<T>> fresh;
    fresh.reserve(newCapacity);
    fresh.insert(fresh.end(), source.begin(), source.end());
    m_elems.swap(fresh);
    VanishAll(fresh);
}

template <class T> void CDataVector<T>::GrowFor(size_type required) {
    if (required <= capacity())
        return;
    const size_type grown = GrownCapacity(required);
    if (!m_elems.empty())
        Narrate(Name() + CString::Formatted(" is full: new storage for %zu elements, the %zu old "
                                            "ones copied there and destroyed",
                                            grown, m_elems.size()),
                ESentence::Lifetime);
    Refill(m_elems, grown);
}

template <class T> void CDataVector<T>::reserve(size_type n) {
    if (n <= capacity())
        return;
    Narrate(Name() + CString::Formatted(" reserves room for %zu elements", n));
    Refill(m_elems, n);
}

template <class T> CDataValue<T>& CDataVector<T>::at(size_type i) {
    if (i >= m_elems.size())
        throw std::out_of_range("invalid vector<T> subscript");
    return m_elems[i];
}

template <class T> void CDataVector<T>::push_back(const CDataValue<T>& value) {
    Narrate("push_back " + CDataValue<T>::Spoken(value.m_value) + " at " + Name() +
                CString::Formatted("[%zu]", m_elems.size()),
            ESentence::Lifetime);
    // The value may live in this vector: copy it before a refill can destroy it.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    CDataValue<T> copy(value);
    GrowFor(m_elems.size() + 1);
    m_elems.push_back(copy);
    if constexpr (!std::is_same_v<T, char>)
        Redraw();
}

template <class T> void CDataVector<T>::pop_back() {
    Narrate("pop_back removes " + m_elems.back().Spoken(), ESentence::Lifetime);
    EraseTail(m_elems.size() - 1);
    if constexpr (!std::is_same_v<T, char>)
        Redraw();
}

template <class T> void CDataVector<T>::assign(size_type n, const CDataValue<T>& value) {
    Narrate(Name() + CString::Formatted(".assign: %zu copies of ", n) +
                CDataValue<T>::Spoken(value.m_value),
            ESentence::Assignment);
    // As in push_back: the value may be one of the elements about to go.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    CDataValue<T> copy(value);
    EraseTail(0);
    GrowFor(n);
    m_elems.insert(m_elems.end(), n, copy);
}

template <class T> void CDataVector<T>::resize(size_type n) {
    resize(n, CDataValue<T>());
}

template <class T> void CDataVector<T>::resize(size_type n, const CDataValue<T>& value) {
    Narrate(Name() + CString::Formatted(".resize from %zu to %zu elements", m_elems.size(), n),
            ESentence::Lifetime);
    if (n <= m_elems.size()) {
        EraseTail(n);
        return;
    }
    // As in push_back: the value may be one of the elements a refill destroys.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    CDataValue<T> copy(value);
    GrowFor(n);
    m_elems.insert(m_elems.end(), n - m_elems.size(), copy);
}

template <class T>
template <DataIteratorArg P>
CDataIterator<T> CDataVector<T>::insert(P&& pos, const CDataValue<T>& value, int labelKey) {
    iterator at = ByValue(std::forward<P>(pos));
    const size_type index = IndexOf(at.m_pElem);
    Narrate("insert " + CDataValue<T>::Spoken(value.m_value) + " before " + at.Position(),
            ESentence::Lifetime);
    // As in push_back: the value may be one of the elements a refill destroys.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    CDataValue<T> copy(value);
    GrowFor(m_elems.size() + 1);
    m_elems.insert(m_elems.begin() + std::ptrdiff_t(index), copy);
    Redraw();
    return IteratorAt(m_elems.data() + index, labelKey);
}

template <class T>
template <DataIteratorArg P>
CDataIterator<T> CDataVector<T>::erase(P&& pos, int labelKey) {
    iterator at = ByValue(std::forward<P>(pos));
    const size_type index = IndexOf(at.m_pElem);
    Narrate("erase " + m_elems[index].Spoken(), ESentence::Lifetime);
    // The later elements are assigned one place up (each target greys and relabels), then
    // the last one is destroyed.
    for (size_type i = index; i + 1 < m_elems.size(); ++i)
        m_elems[i] = m_elems[i + 1];
    EraseTail(m_elems.size() - 1);
    Redraw();
    return IteratorAt(m_elems.data() + index, labelKey);
}

template <class T>
template <DataIteratorArg P1, DataIteratorArg P2>
CDataIterator<T> CDataVector<T>::erase(P1&& first, P2&& last, int labelKey) {
    iterator to = ByValue(std::forward<P2>(last));
    iterator from = ByValue(std::forward<P1>(first));
    const size_type begin = IndexOf(from.m_pElem);
    const size_type end = IndexOf(to.m_pElem);
    const size_type count = end - begin;
    Narrate("erase " + CountedNoun(int(count), "element", "elements") + " from " + from.Position(),
            ESentence::Lifetime);
    for (size_type i = begin; i + count < m_elems.size(); ++i)
        m_elems[i] = m_elems[i + count];
    EraseTail(m_elems.size() - count);
    Redraw();
    return IteratorAt(m_elems.data() + begin, labelKey);
}

template <class T>
template <DataIteratorArg P1, DataIteratorArg P2>
void CDataVector<T>::assign(P1&& first, P2&& last) {
    iterator to = ByValue(std::forward<P2>(last));
    iterator from = ByValue(std::forward<P1>(first));
    Narrate(Name() + ".assign: " + CountedNoun(int(to - from), "element", "elements") +
                " copied from " + from.Position(),
            ESentence::Assignment);
    EraseTail(0);
    GrowFor(size_type(to - from));
    for (; from != to; ++from)
        m_elems.push_back(CDataValue<T>(*from));
    Redraw();
}

template <class T>
CDataIterator<T> CDataVector<T>::DrawnIterator(CDataValue<T>* elem, int row, int labelKey) {
    CPlacement label = ResolvePlacement(labelKey, ObjectCentre(m_header));
    CPlacement elemEnd = ObjectSideFacing(m_header, label);
    elemEnd.RowsDown(row + 1);
    iterator it(elem);
    it.SetRange(Name(), m_elems.data(), std::ptrdiff_t(m_elems.size()));
    it.Draw(elemEnd, label);
    return iterator(it);
}

template <class T> CDataIterator<T> CDataVector<T>::begin(int labelKey) {
    return DrawnIterator(m_elems.data(), 0, labelKey);
}

template <class T> CDataIterator<T> CDataVector<T>::end(int labelKey) {
    CPlacement label = ResolvePlacement(labelKey, ObjectCentre(m_header));
    iterator it(m_elems.data() + m_elems.size());
    it.SetRange(Name(), m_elems.data(), std::ptrdiff_t(m_elems.size()));
    it.Draw(ObjectSideFacing(m_endBox, label), label);
    return iterator(it);
}

template <class T>
CDataIterator<T> CDataVector<T>::IteratorAt(const CDataValue<T>* elem, int labelKey) {
    const size_type index = IndexOf(elem);
    return DrawnIterator(m_elems.data() + index, int(index), labelKey);
}

template <class T> void CDataVector<T>::DrawFrame() {
    m_header = AddRectangle(m_place, m_place.m_widthCells, m_place.m_text, m_place.m_textColour);
    SetObjectIdentity(m_header, CObjectIdentity::Container(Name()));
    m_endBox = AddRectangle(m_place.Below(1), m_place.m_widthCells, "end( )", 0x000000FF);
    SetObjectIdentity(m_endBox, CObjectIdentity::EndBox(Name()));
}

template <class T> void CDataVector<T>::Redraw() {
    CPlacement q = ObjectTopLeft(m_header);
    MoveObject(m_endBox, q.Below(int(m_elems.size()) + 1), kSameFrame);
    for (CDataValue<T>& e : m_elems) {
        e.m_position = Name() + CString::Formatted("[%td]", &e - m_elems.data());
        q.NextRow();
        if (!e.IsDrawn()) {
            q.m_origin = m_origin;
            q.m_text = CString();
            q.m_textColour = 0;
            q.m_widthCells = m_place.m_widthCells;
            e.Draw(q);
        }
        SetObjectIdentity(e.m_circle, CObjectIdentity::Element(Name(), int(&e - m_elems.data())));
        SetObjectText(e.m_circle, e.Label(), kSameFrame);
        MoveObject(e.m_circle, q, kSameFrame);
    }
}
