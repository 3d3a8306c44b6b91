#pragma once

#include "model/rbtree.h"

#include <vector>

/// Where each node of a tree picture stands: a column (fractional) and a depth (the root 0).
struct CTreeSpot {
    double m_column = -1;
    int m_depth = -1;

    bool Placed() const { return m_depth >= 0; }
    friend bool operator==(const CTreeSpot&, const CTreeSpot&) = default;
};

/// The live nodes of a snapshot in key order.
std::vector<int> RbInOrder(const std::vector<CRbNode>& nodes);

/// Lays out the live nodes of a snapshot (indexed as it is; the header and dead nodes get no
/// spot) on `columns` columns. In key order the columns grow by at least 1, so that no two
/// circles of one column's width overlap and no link crosses a circle, and the depth is the
/// row. A node with a spot in `previous` keeps its column wherever the order allows; where it
/// does not, the nodes that must make room move as little as they can (least squares). A new
/// node goes midway between its neighbours, or as far from its parent as its depth gives
/// room. More nodes than columns widen the picture to one column a node.
std::vector<CTreeSpot> LayOutTree(const std::vector<CRbNode>& nodes,
                                  const std::vector<CTreeSpot>& previous, double columns);
