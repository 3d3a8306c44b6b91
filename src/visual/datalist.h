#pragma once

#include "model/placement.h"
#include "scene/narration.h"
#include "scene/scenebuilder.h"
#include "visual/datavalue.h"
#include "visual/listiterator.h"

#include <cstddef>
#include <iterator>
#include <list>
#include <vector>

/// The picture of a list: a header rectangle with the name, one circle per element in a
/// row to its right, each linked to the next by a line, and a red "end( )" rectangle after
/// the last. The nodes never move in storage, so its iterators walk them one link at a
/// time. Minimal so far: made from values and walked; nothing is inserted or erased.
///
/// Takes its placement as CDataVector does (the one pushed last, or the default).
template <class T> class CDataList {
public:
    using iterator = CListIterator<T>;
    using node_type = typename iterator::node_type;
    /// Copies of the values (undrawn), then the picture.
    explicit CDataList(const std::vector<CDataValue<T>>& values);
    /// Hides the header, the end box, then the nodes and their links front to back.
    ~CDataList();
    CDataList(const CDataList&) = delete;
    CDataList& operator=(const CDataList&) = delete;

    /// Iterators with an arrow down onto their node from `label` (its text, colour and row;
    /// the column is the node's). Returned by copy: the temporary's arrow is hidden again.
    iterator begin(const CPlacement& label) { return IteratorAt(m_nodes.begin(), label); }
    iterator end(const CPlacement& label) { return IteratorAt(m_nodes.end(), label); }
    iterator IteratorAt(node_type node, const CPlacement& label);

    std::size_t size() const { return m_nodes.size(); }
    const CString& Name() const { return m_place.m_text; }
    /// "l[2]" for a node, "l.end( )" for the end.
    CString PositionOf(node_type node) const;
    std::vector<T> Values() const;

    std::list<CDataValue<T>> m_nodes;
    CPlacement m_place;
    int m_header = -1;
    int m_endBox = -1;
    std::vector<int> m_links;

private:
    /// The top-left of the k-th slot of the row (the end box takes the slot after the last).
    CPlacement Slot(std::size_t k) const {
        CPlacement at = m_place;
        at.SetX(m_place.m_x + int(k + 1) * kListNodeStep * CellSize());
        return at;
    }
};

// ---------------------------------------------------------------------------------------------

template <class T>
CDataList<T>::CDataList(const std::vector<CDataValue<T>>& values)
    : m_nodes(values.begin(), values.end()), m_place(ResolvePlacement(-1, CPlacement("A0", 0, 2))) {
    Narrate(Name() + " made with " + CountedNoun(int(m_nodes.size()), "element", "elements"),
            ESentence::Lifetime);
    m_header = AddRectangle(m_place, m_place.m_widthCells, m_place.m_text, m_place.m_textColour);
    std::size_t k = 0;
    for (CDataValue<T>& node : m_nodes) {
        CPlacement at = Slot(k);
        at.m_text = CString();
        at.m_textColour = 0;
        node.m_position = Name() + CString::Formatted("[%zu]", k);
        node.Draw(at);
        // The link leaves the node's right side for the next slot's left side.
        const int y = at.m_y + CellSize() / 2;
        const int right = at.m_x + m_place.m_widthCells * CellSize();
        m_links.push_back(AddLine(CPlacement(POINT{right, y}, 0, 2),
                                  CPlacement(POINT{Slot(k + 1).m_x, y}, 0, 2), CString(), 0));
        ++k;
    }
    m_endBox = AddRectangle(Slot(k), m_place.m_widthCells, "end( )", 0x000000FF);
}

template <class T> CDataList<T>::~CDataList() {
    HideObject(m_header);
    HideObject(m_endBox);
    std::size_t k = 0;
    for (CDataValue<T>& node : m_nodes) {
        node.Vanish();
        HideObject(m_links[k++]);
    }
}

template <class T>
CListIterator<T> CDataList<T>::IteratorAt(node_type node, const CPlacement& label) {
    const std::size_t k = std::size_t(std::distance(m_nodes.begin(), node));
    const int x = Slot(k).m_x + m_place.m_widthCells * CellSize() / 2;
    CPlacement labelEnd = label;
    labelEnd.SetX(x);
    iterator it(this, node);
    it.Draw(CPlacement(POINT{x, m_place.m_y}, 0, 2), labelEnd);
    return iterator(it);
}

template <class T> CString CDataList<T>::PositionOf(node_type node) const {
    const auto index =
        std::distance(m_nodes.cbegin(), typename std::list<CDataValue<T>>::const_iterator(node));
    if (std::size_t(index) == m_nodes.size())
        return Name() + ".end( )";
    return Name() + CString::Formatted("[%td]", index);
}

template <class T> std::vector<T> CDataList<T>::Values() const {
    std::vector<T> values;
    for (const CDataValue<T>& node : m_nodes)
        values.push_back(node.m_value);
    return values;
}
