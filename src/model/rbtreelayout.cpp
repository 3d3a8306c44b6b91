#include "model/rbtreelayout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

void AppendInOrder(const std::vector<CRbNode>& nodes, int x, std::vector<int>& order) {
    while (x != kRbNull) {
        AppendInOrder(nodes, nodes[std::size_t(x)].m_left, order);
        order.push_back(x);
        x = nodes[std::size_t(x)].m_right;
    }
}

bool HadSpot(const std::vector<CTreeSpot>& previous, int node) {
    return std::size_t(node) < previous.size() && previous[std::size_t(node)].Placed();
}

/// Where each node would like to stand: its old column, or for a new one a place between
/// its neighbours that old nodes hold.
std::vector<double> Wishes(const std::vector<CRbNode>& nodes, const std::vector<int>& order,
                           const std::vector<CTreeSpot>& previous, double columns) {
    const std::size_t n = order.size();
    std::vector<double> wish(n, 0);
    for (std::size_t i = 0; i < n;) {
        if (HadSpot(previous, order[i])) {
            wish[i] = previous[std::size_t(order[i])].m_column;
            ++i;
            continue;
        }
        // A run of new nodes between two old ones (or an edge).
        std::size_t end = i;
        while (end < n && !HadSpot(previous, order[end]))
            ++end;
        const bool hasLeft = i > 0;
        const bool hasRight = end < n;
        const double left = hasLeft ? wish[i - 1] : 0;
        const double right = hasRight ? previous[std::size_t(order[end])].m_column : 0;
        const std::size_t run = end - i;
        for (std::size_t k = 0; k < run; ++k) {
            const int node = order[i + k];
            // Half the room a node at this depth has in a full tree as wide as the picture.
            const double reach =
                std::max(1.0, columns / double(2 << std::min(RbDepth(nodes, node), 20)));
            if (hasLeft && hasRight)
                wish[i + k] = left + (right - left) * double(k + 1) / double(run + 1);
            else if (hasLeft)
                wish[i + k] = left + reach * double(k + 1);
            else if (hasRight)
                wish[i + k] = right - reach * double(run - k);
            else
                wish[i + k] = (columns - double(n)) / 2 + double(k);
        }
        i = end;
    }
    return wish;
}

/// The nondecreasing sequence nearest to `values` in least squares (pooling adjacent
/// violators).
std::vector<double> Monotone(const std::vector<double>& values) {
    struct CBlock {
        double m_sum = 0;
        std::size_t m_count = 0;
        double Mean() const { return m_sum / double(m_count); }
    };
    std::vector<CBlock> blocks;
    for (double v : values) {
        blocks.push_back({v, 1});
        while (blocks.size() > 1 && blocks[blocks.size() - 2].Mean() > blocks.back().Mean()) {
            const CBlock last = blocks.back();
            blocks.pop_back();
            blocks.back().m_sum += last.m_sum;
            blocks.back().m_count += last.m_count;
        }
    }
    std::vector<double> result;
    result.reserve(values.size());
    for (const CBlock& b : blocks)
        result.insert(result.end(), b.m_count, b.Mean());
    return result;
}

} // namespace

std::vector<int> RbInOrder(const std::vector<CRbNode>& nodes) {
    std::vector<int> order;
    AppendInOrder(nodes, nodes[kRbHeader].m_parent, order);
    return order;
}

std::vector<CTreeSpot> LayOutTree(const std::vector<CRbNode>& nodes,
                                  const std::vector<CTreeSpot>& previous, double columns) {
    std::vector<CTreeSpot> spots(nodes.size());
    const std::vector<int> order = RbInOrder(nodes);
    if (order.empty())
        return spots;
    const std::size_t n = order.size();
    columns = std::max(columns, double(n));
    // Columns one apart at least: shifted by their rank, they only need to be nondecreasing.
    std::vector<double> shifted = Wishes(nodes, order, previous, columns);
    for (std::size_t i = 0; i < n; ++i)
        shifted[i] -= double(i);
    const std::vector<double> fitted = Monotone(shifted);
    const double highest = columns - double(n);
    for (std::size_t i = 0; i < n; ++i) {
        CTreeSpot& spot = spots[std::size_t(order[i])];
        // On a grid of 1/64 column the arithmetic is exact, so that a layout laid out again
        // comes back bit for bit and a node that need not move does not drift.
        const double column = std::round(std::clamp(fitted[i], 0.0, highest) * 64) / 64;
        spot.m_column = column + double(i);
        spot.m_depth = RbDepth(nodes, order[i]);
    }
    return spots;
}
