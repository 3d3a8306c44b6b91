#include "content/baseindex.h"

#include <algorithm>
#include <bit>

namespace {

/// Intersects for two rectangles known not to be empty, inline: the index asks it of every
/// object near each question.
bool Overlaps(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

const std::vector<int>& CBaseIndex::Overlapping(const CStepFrame& base, const RECT& r) {
    CatchUp(base);
    m_near.clear();
    if (!r.IsEmpty()) {
        const int first = BandOf(r.top);
        for (int band = first; band <= BandOf(r.bottom - 1); ++band) {
            const std::size_t at = std::size_t(band - m_firstBand);
            if (band < m_firstBand || at >= m_bands.size())
                continue;
            for (int i : band == first ? m_bands[at].reaching : m_bands[at].starting)
                if (Overlaps(m_tracked[std::size_t(i)].rect, r))
                    m_near.push_back(i);
        }
        OrderNear();
    }
    // The visible lines are kept in order and merged in, each once.
    m_hits.clear();
    auto near = m_near.cbegin();
    for (int line : m_visibleLines) {
        for (; near != m_near.cend() && *near <= line; ++near)
            if (*near != line)
                m_hits.push_back(*near);
        m_hits.push_back(line);
    }
    m_hits.insert(m_hits.end(), near, m_near.cend());
    return m_hits;
}

bool CBaseIndex::PaintedAgainLater(int i, const RECT& r) const {
    const CTracked& t = m_tracked[std::size_t(i)];
    if (!t.line)
        return false;
    // A later object with this line's rectangle overlaps r as the line does; so when the
    // line was found near r, so was the twin. A line met only for being visible is painted
    // again only by a later visible line.
    const bool near = !r.IsEmpty() && !t.rect.IsEmpty() && Overlaps(t.rect, r);
    return (near ? t.twin : t.visibleTwin).next != -1;
}

int CBaseIndex::VisibleLinesAt(const CStepFrame& base, const RECT& r) {
    CatchUp(base);
    const auto found = m_visibleLineTwins.find(r);
    return found == m_visibleLineTwins.end() ? 0 : found->second.count;
}

void CBaseIndex::Changed(const CStepFrame& base, int i) {
    // An object not taken in yet is read as it stands when it is.
    if (std::size_t(i) >= m_tracked.size())
        return;
    Untrack(i);
    Register(base, i);
}

void CBaseIndex::Clear() {
    m_bands.clear();
    m_visibleLines.clear();
    m_twins.clear();
    m_visibleLineTwins.clear();
    m_tracked.clear();
}

void CBaseIndex::OrderNear() {
    // A handful of hits sort quickly; many are put in order by marking them in a bitmap and
    // reading it back, which costs one word per 64 objects between the lowest and highest.
    constexpr std::size_t kSortedAtMost = 64;
    if (m_near.size() <= kSortedAtMost) {
        std::sort(m_near.begin(), m_near.end());
        return;
    }
    m_nearBits.resize((m_tracked.size() + 63) / 64);
    std::size_t low = m_nearBits.size();
    std::size_t high = 0;
    for (int i : m_near) {
        const std::size_t word = std::size_t(i) / 64;
        m_nearBits[word] |= std::uint64_t{1} << (unsigned(i) % 64);
        low = std::min(low, word);
        high = std::max(high, word);
    }
    m_near.clear();
    for (std::size_t word = low; word <= high; ++word) {
        for (std::uint64_t bits = m_nearBits[word]; bits != 0; bits &= bits - 1)
            m_near.push_back(int(word * 64 + unsigned(std::countr_zero(bits))));
        m_nearBits[word] = 0;
    }
}

void CBaseIndex::CatchUp(const CStepFrame& base) {
    const auto count = std::size_t(base.Count());
    if (count < m_tracked.size())
        Clear();
    const std::size_t first = m_tracked.size();
    m_tracked.resize(count);
    for (std::size_t i = first; i < count; ++i)
        Register(base, int(i));
}

template <typename Visit> void CBaseIndex::ForEachList(const RECT& rect, Visit visit) {
    if (rect.IsEmpty())
        return;
    const int top = BandOf(rect.top);
    visit(Band(top).starting);
    for (int band = top; band <= BandOf(rect.bottom - 1); ++band)
        visit(Band(band).reaching);
}

void CBaseIndex::Register(const CStepFrame& base, int i) {
    const CDrawObject& o = base[i];
    CTracked& t = m_tracked[std::size_t(i)];
    t.rect = o.m_rect;
    t.line = o.GetKind() == CDrawObject::Line;
    t.visibleLine = t.line && o.GetState() == CDrawObject::Visible;
    Join(m_twins, &CTracked::twin, i);
    if (t.visibleLine) {
        m_visibleLines.insert(i);
        Join(m_visibleLineTwins, &CTracked::visibleTwin, i);
    }
    ForEachList(t.rect, [i](std::vector<int>& entries) {
        entries.insert(std::lower_bound(entries.begin(), entries.end(), i), i);
    });
}

void CBaseIndex::Untrack(int i) {
    CTracked& t = m_tracked[std::size_t(i)];
    // An object that moved on would otherwise stay in the bands of every place it ever
    // stood, and each question there would test it again.
    ForEachList(t.rect, [i](std::vector<int>& entries) {
        const auto at = std::lower_bound(entries.begin(), entries.end(), i);
        if (at != entries.end() && *at == i)
            entries.erase(at);
    });
    Leave(m_twins, &CTracked::twin, i);
    if (!t.visibleLine)
        return;
    m_visibleLines.erase(i);
    Leave(m_visibleLineTwins, &CTracked::visibleTwin, i);
}

CBaseIndex::CBand& CBaseIndex::Band(int band) {
    if (m_bands.empty())
        m_firstBand = band;
    if (band < m_firstBand) {
        m_bands.insert(m_bands.begin(), std::size_t(m_firstBand - band), CBand{});
        m_firstBand = band;
    }
    const std::size_t at = std::size_t(band - m_firstBand);
    if (at >= m_bands.size())
        m_bands.resize(at + 1);
    return m_bands[at];
}

void CBaseIndex::Join(CTwins& twins, CTwinLink CTracked::*link, int i) {
    CTwinList& list = twins[m_tracked[std::size_t(i)].rect];
    // Mostly the newest object of frame 0, which goes last; else the place is searched for
    // from the back.
    int previous = list.last;
    while (previous != -1 && previous > i)
        previous = Link(previous, link).previous;
    const int next = previous == -1 ? list.first : Link(previous, link).next;
    Link(i, link) = {previous, next};
    (previous == -1 ? list.first : Link(previous, link).next) = i;
    (next == -1 ? list.last : Link(next, link).previous) = i;
    ++list.count;
}

void CBaseIndex::Leave(CTwins& twins, CTwinLink CTracked::*link, int i) {
    CTwinList& list = twins.find(m_tracked[std::size_t(i)].rect)->second;
    const CTwinLink links = Link(i, link);
    (links.previous == -1 ? list.first : Link(links.previous, link).next) = links.next;
    (links.next == -1 ? list.last : Link(links.next, link).previous) = links.previous;
    Link(i, link) = {};
    --list.count;
}
