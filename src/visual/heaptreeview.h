#pragma once

#include "model/placement.h"
#include "visual/elementwatch.h"

#include <vector>

/// The elements of a column drawn a second time as the binary tree a heap algorithm sees in
/// them (element i's children 2i + 1 and 2i + 2, linked), under `cell`. Each element the
/// algorithm assigns in the column, while the view lives, shows its new value in its node in
/// the same frame. The view goes with its object: its circles and links are hidden.
class CHeapTreeView : public CElementWatch {
public:
    /// `circles` are the column's element circles, `values` their values, in order.
    CHeapTreeView(const char* cell, const std::vector<int>& circles,
                  const std::vector<int>& values);
    CHeapTreeView(const CHeapTreeView&) = delete;
    CHeapTreeView& operator=(const CHeapTreeView&) = delete;
    ~CHeapTreeView() override;

    /// Where node i's circle stands, its top-left in logical units from the view's origin:
    /// sixteen nodes fit without touching, each above the middle of its children.
    static POINT NodeAt(int i);
    static constexpr int kNodeCells = 1;
    static constexpr int kLevelRows = 2;

protected:
    void OnAssigned(int circle, int value) override;

private:
    std::vector<int> m_columnCircles;
    std::vector<int> m_nodes;
    std::vector<int> m_links;
};
