#include "content/usecase.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <unordered_set>

namespace {

CUseCase* g_caseUnderConstruction = nullptr;
const std::vector<CaseBuilder>* g_caseBuilders = nullptr;
unsigned g_buildSerial = 0;

void RunBuilder(int caseIndex) {
    if (!g_caseBuilders || caseIndex < 0 || std::size_t(caseIndex) >= g_caseBuilders->size())
        return;
    if (CaseBuilder builder = (*g_caseBuilders)[std::size_t(caseIndex)])
        builder();
}

} // namespace

void SetCaseBuilders(const std::vector<CaseBuilder>* table) {
    g_caseBuilders = table;
}

CUseCase* CaseUnderConstruction() {
    return g_caseUnderConstruction;
}

void SetCaseUnderConstruction(CUseCase* useCase) {
    g_caseUnderConstruction = useCase;
    SetBackgroundObject(useCase ? &useCase->m_background : nullptr);
}

bool CUseCase::IsBuilt() const {
    return std::any_of(m_steps.begin(), m_steps.end(),
                       [](const CCaseStep& step) { return step.FrameCount() > 0; });
}

unsigned BuildSerial() {
    return g_buildSerial;
}

void CUseCase::Build() {
    SetCaseUnderConstruction(this);
    m_currentStep = 0;
    m_previousStep = 0;
    if (IsBuilt())
        return;
    ++g_buildSerial;
    if (m_builder)
        m_builder();
    else
        RunBuilder(m_caseIndex);
    for (CCaseStep& step : m_steps) {
        if (step.FrameCount() > 0)
            DropHiddenLines(step.m_frames[0]);
        for (CStepFrame& frame : step.m_frames)
            PruneRepeatedLines(frame);
    }
}

void DropHiddenLines(CStepFrame& base) {
    // A base picture is always painted on a cleared canvas, so a hidden line there has
    // nothing to erase. Kept, it would paint the background over what it crosses, and as
    // the later of two equal lines it would make the pruning drop the visible twin: the
    // arrow of an iterator whose by-value copy has gone would vanish from full repaints.
    std::erase_if(base.m_objects, [](const std::unique_ptr<CDrawObject>& object) {
        return object->GetKind() == 3 && object->GetState() != 1;
    });
}

void PruneRepeatedLines(CStepFrame& frame) {
    auto& objects = frame.m_objects;
    if (objects.size() < 3)
        return;
    // Walking from the back, the set holds the rectangles of every later object, so one pass
    // finds each line that a later object paints again; object 0 takes no part at all.
    std::unordered_set<RECT> laterRects;
    std::vector<bool> repeated(objects.size(), false);
    for (std::size_t q = objects.size() - 1; q >= 1; --q) {
        const CDrawObject& object = *objects[q];
        if (object.GetKind() == 3 && laterRects.contains(object.m_rect))
            repeated[q] = true;
        laterRects.insert(object.m_rect);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (repeated[i])
            continue;
        if (kept != i)
            objects[kept] = std::move(objects[i]); // destroys a repeated line standing there
        ++kept;
    }
    objects.resize(kept);
}
