#include "content/recording.h"
#include "content/usecase.h"

#include <algorithm>
#include <cstddef>

bool CUseCase::IsBuilt() const {
    return std::any_of(m_steps.begin(), m_steps.end(),
                       [](const CCaseStep& step) { return step.FrameCount() > 0; });
}

void CUseCase::Build(const CaseBuilder& builder, ELibrary library) {
    const CaseBuilder& layout = m_builder ? m_builder : builder;
    if (IsBuilt() || !layout)
        return;
    {
        CRecording recording(*this, library);
        layout(recording);
    }
    CRepeatedLinesScratch scratch;
    for (CCaseStep& step : m_steps) {
        AddStepEndSentence(step);
        if (step.FrameCount() > 0)
            DropHiddenLines(step.m_frames[0]);
        for (CStepFrame& frame : step.m_frames)
            PruneRepeatedLines(frame, scratch);
    }
}

void CUseCase::ForgetStoryboard() {
    for (CCaseStep& step : m_steps) {
        step.FreeFrames();
        step.m_events.clear();
    }
}

void AddStepEndSentence(CCaseStep& step) {
    const bool endedByCall =
        std::any_of(step.m_events.begin(), step.m_events.end(),
                    [](const CStepEvent& event) { return event.m_kind == EEventKind::CallEnd; });
    if (endedByCall)
        return;
    const CString code = step.CodeText();
    CStepEvent end;
    end.m_frame = step.FrameCount();
    end.m_kind = EEventKind::StepEnd;
    end.m_text = code.IsEmpty() ? CString("step done: an empty line, nothing changes")
                                : "step done: " + code;
    step.m_events.push_back(end);
}

void DropHiddenLines(CStepFrame& base) {
    // A base picture is always painted on a cleared canvas, so a hidden line there has
    // nothing to erase. Kept, it would paint the background over what it crosses, and as
    // the later of two equal lines it would make the pruning drop the visible twin: the
    // arrow of an iterator whose by-value copy has gone would vanish from full repaints.
    std::erase_if(base.m_objects, [](const std::shared_ptr<CDrawObject>& object) {
        return object->GetKind() == CDrawObject::Line && object->GetState() != CDrawObject::Visible;
    });
}

void PruneRepeatedLines(CStepFrame& frame, CRepeatedLinesScratch& scratch) {
    auto& objects = frame.m_objects;
    if (objects.size() < 3)
        return;
    // Object 0 opens the frame and is always kept.
    MarkRepeatedLines(
        objects.size(), 1, [&](std::size_t k) -> const CDrawObject& { return *objects[k]; },
        scratch);
    const std::vector<bool>& repeated = scratch.repeated;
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
