#include "content/baseindex.h"

#include <algorithm>
#include <iterator>

const std::vector<int>& CBaseIndex::Overlapping(const CStepFrame& base, const RECT& r) {
    CatchUp(base);
    m_near.clear();
    ++m_query;
    if (!r.IsEmpty())
        for (int band = BandOf(r.top); band <= BandOf(r.bottom - 1); ++band) {
            const auto found = m_bands.find(band);
            if (found == m_bands.end())
                continue;
            // Each band lists its objects in order: the objects of this band that earlier
            // bands did not give are merged into those, so the list stays in order unsorted.
            const std::size_t earlier = m_near.size();
            for (int i : found->second)
                if (m_stamp[std::size_t(i)] != m_query && Intersects(base[i].m_rect, r)) {
                    m_stamp[std::size_t(i)] = m_query;
                    m_near.push_back(i);
                }
            if (earlier == 0 || earlier == m_near.size())
                continue;
            m_merged.clear();
            const auto middle = m_near.begin() + std::ptrdiff_t(earlier);
            std::merge(m_near.begin(), middle, middle, m_near.end(), std::back_inserter(m_merged));
            m_near.swap(m_merged);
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

int CBaseIndex::VisibleLinesAt(const CStepFrame& base, const RECT& r) {
    CatchUp(base);
    const auto found = m_visibleLineCount.find(r);
    return found == m_visibleLineCount.end() ? 0 : found->second;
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
    m_visibleLineCount.clear();
    m_tracked.clear();
    m_stamp.clear();
}

void CBaseIndex::CatchUp(const CStepFrame& base) {
    const auto count = std::size_t(base.Count());
    if (count < m_tracked.size())
        Clear();
    const std::size_t first = m_tracked.size();
    m_tracked.resize(count);
    m_stamp.resize(count, 0);
    for (std::size_t i = first; i < count; ++i)
        Register(base, int(i));
}

void CBaseIndex::Register(const CStepFrame& base, int i) {
    const CDrawObject& o = base[i];
    CTracked& t = m_tracked[std::size_t(i)];
    t.rect = o.m_rect;
    t.visibleLine = o.GetKind() == CDrawObject::Line && o.GetState() == CDrawObject::Visible;
    if (t.visibleLine) {
        m_visibleLines.insert(i);
        ++m_visibleLineCount[t.rect];
    }
    if (!t.rect.IsEmpty())
        for (int band = BandOf(t.rect.top); band <= BandOf(t.rect.bottom - 1); ++band) {
            std::vector<int>& entries = m_bands[band];
            entries.insert(std::lower_bound(entries.begin(), entries.end(), i), i);
        }
}

void CBaseIndex::Untrack(int i) {
    CTracked& t = m_tracked[std::size_t(i)];
    // An object that moved on would otherwise stay in the bands of every place it ever
    // stood, and each question there would test it again.
    if (!t.rect.IsEmpty())
        for (int band = BandOf(t.rect.top); band <= BandOf(t.rect.bottom - 1); ++band) {
            std::vector<int>& entries = m_bands[band];
            const auto at = std::lower_bound(entries.begin(), entries.end(), i);
            if (at != entries.end() && *at == i)
                entries.erase(at);
        }
    if (!t.visibleLine)
        return;
    m_visibleLines.erase(i);
    if (--m_visibleLineCount[t.rect] == 0)
        m_visibleLineCount.erase(t.rect);
}
