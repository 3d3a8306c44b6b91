/*
 * Indexes frame 0 of the current step in horizontal bands of 32 units by each rectangle's rows,
 * and keeps apart the set of visible lines and a count of them for each rectangle. Every question
 * first calls Sync, which compares a fresh CKey with the stored one and rebuilds everything when
 * they differ. Added and Changed update the index in place only while the key still matches, and
 * otherwise leave the rebuild to the next question.
 */
#include "scene/baseindex.h"

#include <algorithm>

namespace {

// Reads the step m_currentStep of the case under construction; both must exist.
std::vector<CStepFrame>& Frames() {
    CUseCase& useCase = *CaseUnderConstruction();
    return useCase.m_steps[std::size_t(useCase.m_currentStep)].m_frames;
}

} // namespace

// The bands run from BandOf(top) to BandOf(bottom - 1) because the bottom edge is excluded; top 30
// and bottom 70 scan bands 0 to 2. The stamp keeps an object that spans several bands from being
// listed twice. Visible lines are listed whatever r is, so an empty r returns them alone.
const std::vector<int>& CBaseIndex::Overlapping(const RECT& r) {
    Sync();
    m_hits.clear();
    ++m_query;
    if (!r.IsEmpty())
        for (int band = BandOf(r.top); band <= BandOf(r.bottom - 1); ++band) {
            const auto found = m_bands.find(band);
            if (found == m_bands.end())
                continue;
            for (int i : found->second)
                if (m_stamp[std::size_t(i)] != m_query && Intersects(Object(i).m_rect, r))
                    Hit(i);
        }
    for (int i : m_visibleLines)
        if (m_stamp[std::size_t(i)] != m_query)
            Hit(i);
    std::sort(m_hits.begin(), m_hits.end());
    return m_hits;
}

int CBaseIndex::VisibleLinesAt(const RECT& r) {
    Sync();
    const auto found = m_visibleLineCount.find(r);
    return found == m_visibleLineCount.end() ? 0 : found->second;
}

// The key must describe exactly the first i objects; the key for i + 1 then records the new last
// object.
void CBaseIndex::Added(int i) {
    if (!(m_key == KeyNow(i)))
        return; // out of step: the next question rebuilds the index
    Track(i);
    m_key = KeyNow(i + 1);
}

// Untrack drops the visible-line count of the old rectangle before Register counts the new one;
// band entries are only added.
void CBaseIndex::Changed(int i) {
    if (!(m_key == KeyNow(BaseCount())))
        return;
    Untrack(i);
    Register(i);
}

int CBaseIndex::BaseCount() {
    return Frames().empty() ? 0 : Frames().front().Count();
}

// The first and last pointers stay null when count is zero or larger than the frame.
CBaseIndex::CKey CBaseIndex::KeyNow(int count) {
    CKey key;
    key.useCase = CaseUnderConstruction();
    key.build = BuildSerial();
    key.step = key.useCase->m_currentStep;
    if (Frames().empty())
        return key;
    key.base = &Frames().front();
    key.count = count;
    if (count > 0 && count <= key.base->Count()) {
        key.first = &(*key.base)[0];
        key.last = &(*key.base)[count - 1];
    }
    return key;
}

void CBaseIndex::Hit(int i) {
    m_stamp[std::size_t(i)] = m_query;
    m_hits.push_back(i);
}

void CBaseIndex::Sync() {
    const CKey now = KeyNow(BaseCount());
    if (m_key == now)
        return;
    m_key = now;
    m_bands.clear();
    m_visibleLines.clear();
    m_visibleLineCount.clear();
    m_tracked.clear();
    m_stamp.clear();
    for (int i = 0; i < now.count; ++i)
        Track(i);
}

// Grows both vectors to cover i; new stamps start at 0, which no query number matches once m_query
// has been incremented.
void CBaseIndex::Track(int i) {
    m_tracked.resize(std::max(m_tracked.size(), std::size_t(i) + 1));
    m_stamp.resize(m_tracked.size(), 0);
    Register(i);
}

void CBaseIndex::Register(int i) {
    const CDrawObject& o = Object(i);
    CTracked& t = m_tracked[std::size_t(i)];
    t.rect = o.m_rect;
    t.visibleLine = o.GetKind() == 3 && o.GetState() == 1;
    if (t.visibleLine) {
        m_visibleLines.insert(i);
        ++m_visibleLineCount[t.rect];
    }
    // Entries are only added: a stale one (the object has moved on) fails the overlap test
    // of the question and costs no more than that.
    if (!t.rect.IsEmpty())
        for (int band = BandOf(t.rect.top); band <= BandOf(t.rect.bottom - 1); ++band)
            m_bands[band].push_back(i);
}

void CBaseIndex::Untrack(int i) {
    CTracked& t = m_tracked[std::size_t(i)];
    if (!t.visibleLine)
        return;
    m_visibleLines.erase(i);
    // The entry is removed at zero so that VisibleLinesAt finds no key and returns 0.
    if (--m_visibleLineCount[t.rect] == 0)
        m_visibleLineCount.erase(t.rect);
}

CBaseIndex& BaseIndex() {
    static CBaseIndex index;
    return index;
}
