/*
 * Draws a column's values a second time as a heap tree: circles placed by HeapTreeSpot, each
 * joined to its parent by a line. Whenever the watched column assigns to one of its element
 * circles, the node at the same index gets the new number. The destructor hides every circle and
 * link that was drawn.
 */
#include "visual/heaptreeview.h"

#include "platform/colours.h"
#include "scene/scenebuilder.h"
#include "visual/heapstorage.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

/// Sixteen nodes of the deepest level, a node and a quarter apart.
constexpr double kTreeCells = 16 * 1.25;

CPlacement At(POINT origin, POINT offset) {
    return CPlacement(POINT{origin.x + offset.x, origin.y + offset.y}, 0, 2);
}

} // namespace

POINT CHeapTreeView::NodeAt(int i) {
    const CHeapTreeSpot spot = HeapTreeSpot(i);
    const int cell = CellSize();
    // x spans kTreeCells cells and half a node's width is taken off to get the left edge. Node 0,
    // at x 0.5, is centred 10 cells in.
    const int centre = int(std::lround(spot.m_x * kTreeCells * cell));
    return POINT{centre - kNodeCells * cell / 2, spot.m_depth * kLevelRows * cell};
}

CHeapTreeView::CHeapTreeView(const char* cell, const std::vector<int>& circles,
                             const std::vector<int>& values)
    : m_columnCircles(circles) {
    const POINT origin = CellPosition(cell);
    const int half = kNodeCells * CellSize() / 2;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int node = int(i);
        if (node > 0) {
            const POINT parent = NodeAt(HeapParent(node));
            const POINT child = NodeAt(node);
            // Each link runs from the bottom centre of the parent, one cell below its top, to the
            // top centre of the child.
            m_links.push_back(AddLine(At(origin, POINT{parent.x + half, parent.y + CellSize()}),
                                      At(origin, POINT{child.x + half, child.y}), CString(),
                                      kBlack));
        }
        m_nodes.push_back(AddCircle(At(origin, NodeAt(node)), kNodeCells,
                                    CString::Formatted("%d", values[i]), kBlack));
    }
}

CHeapTreeView::~CHeapTreeView() {
    for (int link : m_links)
        HideObject(link);
    for (int node : m_nodes)
        HideObject(node);
}

void CHeapTreeView::OnAssigned(int circle, int value) {
    // Circles outside the column, or past the drawn nodes, are ignored. Otherwise the circle's
    // position in the column is the node index.
    const auto found = std::find(m_columnCircles.begin(), m_columnCircles.end(), circle);
    if (found == m_columnCircles.end())
        return;
    const auto i = std::size_t(std::distance(m_columnCircles.begin(), found));
    if (i < m_nodes.size())
        SetObjectText(m_nodes[i], CString::Formatted("%d", value), kSameFrame);
}
