#pragma once

#include <unordered_set>
#include <vector>

#include "content/baseindex.h"
#include "content/usecase.h"
#include "model/recordingscope.h"

/// The state of one storyboard build: the case being recorded, the step the scene-builder
/// operations work on, the index of that step's frame 0 and the scratch space of the
/// repaints. CUseCase::Build makes one around the builder; a test makes one to call the
/// operations directly. It is current (Current()) from its construction to its destruction,
/// and must not outlive its case.
///
/// It lives in the content layer because it holds a CUseCase, and CUseCase::Build, in this
/// layer, makes it; the operations that use it sit in the layer above.
class CRecording : public CRecordingScope {
public:
    /// Starts at step 0 of useCase, whose steps and frames are kept as they are.
    explicit CRecording(CUseCase& useCase);
    ~CRecording() = default;
    CRecording(const CRecording&) = delete;
    CRecording& operator=(const CRecording&) = delete;

    /// The innermost recording alive; null outside every build.
    static CRecording* Current() {
        // Exact: CRecording is the only class derived from the scope.
        return static_cast<CRecording*>(CRecordingScope::Current());
    }

    CUseCase& Case() const { return m_case; }
    int StepIndex() const { return m_step; }
    /// The step the operations work on. Precondition: the case has that step.
    CCaseStep& Step() const { return m_case.m_steps[std::size_t(m_step)]; }
    /// Makes another step the one the operations work on; the index starts over on it.
    void GoToStep(int step);
    /// The index of frame 0 of the current step.
    CBaseIndex& Index() { return m_index; }

    /// Buffers RepaintOverlaps fills and empties on every call, kept so that it does not
    /// allocate each time.
    struct CRepaintScratch {
        std::unordered_set<RECT> laterRects;
        std::vector<bool> skip;
    };
    CRepaintScratch& Scratch() { return m_scratch; }

private:
    CUseCase& m_case;
    int m_step = 0;
    CBaseIndex m_index;
    CRepaintScratch m_scratch;
};
