#pragma once

// Building a demonstration case as the application builds it (a fresh document with every
// case registered from the tutorial script, the case built on its selection) and reaching
// into its storyboard. Frame 0 of a step is its complete picture; the overlays after it show
// how it came about.

#include "animate/randomsource.h"
#include "content/lumodoc.h"
#include "content/scriptreader.h"
#include "content/tutorialscript.h"
#include "content/usecase.h"
#include "demos/casebuilders.h"
#include "model/drawobject.h"
#include "model/stepframe.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace demotest {

/// Builds cases with the clock seed fixed, so that the cases that shuffle or draw numbers
/// show a known order, and lets the clock go again when it is destroyed.
class CaseBuild {
public:
    ~CaseBuild() { FixClockSeed(std::nullopt); }

    /// The named case built in a fresh document; it lives until the next Built or the end
    /// of this object.
    const CUseCase& Built(const char* name, std::uint32_t seed = 1) {
        FixClockSeed(seed);
        m_doc.OnNewDocument();
        m_doc.SetCaseBuilders(DemoCaseBuilders());
        RegisterScript(m_doc, TutorialScript);
        m_doc.SelectUseCase(name);
        return m_doc.GetCurrentUseCase();
    }

private:
    CLumoDoc m_doc;
};

inline const CCaseStep& StepOf(const CUseCase& useCase, int step) {
    return useCase.m_steps.at(std::size_t(step));
}

/// The complete picture of a step.
inline const CStepFrame& BaseOf(const CUseCase& useCase, int step) {
    return StepOf(useCase, step).m_frames.at(0);
}

/// The last overlay of a step: what the screen keeps once the step has played.
inline const CStepFrame& LastFrameOf(const CUseCase& useCase, int step) {
    return StepOf(useCase, step).m_frames.back();
}

/// The visible objects of one kind, in drawing order.
inline std::vector<const CDrawObject*> Visible(const CStepFrame& frame, CDrawObject::Kind kind) {
    std::vector<const CDrawObject*> found;
    for (const auto& object : frame.m_objects)
        if (object->GetKind() == kind && object->GetState() == CDrawObject::Visible)
            found.push_back(object.get());
    return found;
}

} // namespace demotest
