#pragma once

#include "content/casestep.h"
#include "content/library.h"
#include "model/drawobject.h"
#include "model/placement.h"
#include "model/repeatedlines.h"

#include <functional>
#include <map>
#include <vector>

class CRecording;

/// A demonstration builder: lays out every step of the case the recording it is handed
/// records.
using CaseBuilder = std::function<void(CRecording&)>;
/// The builder of each case, by case name.
using CaseBuilderTable = std::map<CString, CaseBuilder>;

/// One use case of the tutorial: its script text and, once built, its storyboard.
class CUseCase {
public:
    /// Parses the case whose "BEGIN_CASE" line stands at script[beginLine]; caseIndex is its
    /// position among the cases of the script.
    CUseCase(const char* const* script, int beginLine, int caseIndex);
    /// A case made in code, laid out by its own builder instead of the table's; it has no
    /// place in the script (case index -1).
    CUseCase(const CString& name, const CString& title, std::vector<CCaseStep> steps,
             CaseBuilder builder);
    CUseCase(const CUseCase& other);
    CUseCase& operator=(const CUseCase&) = delete;
    virtual ~CUseCase() = default;

    /// Unless a step has frames already, records the case's storyboard by handing a new
    /// CRecording of this case to its builder: its own (m_builder) if it has one, else the one
    /// given; without either it records nothing. The recording follows `library`.
    void Build(const CaseBuilder& builder = nullptr, ELibrary library = ELibrary::Classic);
    bool IsBuilt() const;
    /// Drops the recorded storyboard (every frame and sentence), so that the next Build
    /// records the case again; the steps and their code lines stay.
    void ForgetStoryboard();

    CDrawBitmap m_background;
    std::vector<CCaseStep> m_steps;
    CString m_title;
    int m_caseIndex = 0;
    CString m_name;
    /// Lays out a case made in code; empty for the cases of the script.
    CaseBuilder m_builder;
};

/// Closes a step's narration with a sentence on what the step meant, unless a library call
/// already ended it: the code line it stands for, or that nothing changes for an empty line.
void AddStepEndSentence(CCaseStep& step);

/// Removes the hidden lines of a step's base picture (frame 0), which is always painted on a
/// cleared canvas.
void DropHiddenLines(CStepFrame& base);

/// Removes from a frame, and destroys, each line whose rectangle a later object of the frame
/// repeats, so that the last copy alone paints the place; object 0 is never removed and
/// repeats nothing. The others keep their order. The scratch space is reused across calls.
void PruneRepeatedLines(CStepFrame& frame, CRepeatedLinesScratch& scratch);
inline void PruneRepeatedLines(CStepFrame& frame) {
    CRepeatedLinesScratch scratch;
    PruneRepeatedLines(frame, scratch);
}
