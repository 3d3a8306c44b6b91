#pragma once

#include <functional>
#include <vector>

#include "content/casestep.h"
#include "scene/model/drawobject.h"
#include "scene/model/placement.h"

/// Index the next parsed case takes; a new document resets it to 0.
extern int CaseIndexCounter;

/// A demonstration builder: lays out every step of the case under construction.
using CaseBuilder = void (*)();
/// Binds the builders to case indices; an index without one builds nothing. The table
/// must outlive every build.
void SetCaseBuilders(const std::vector<CaseBuilder>* table);

/// One use case of the tutorial: its script text and, once built, its storyboard.
class CUseCase {
public:
    /// Parses the case whose "BEGIN_CASE" line stands at script[beginLine].
    CUseCase(const char* const* script, int beginLine);
    /// A case made in code, laid out by its own builder instead of the table; it takes no
    /// case index (-1).
    CUseCase(const CString& name, const CString& title, std::vector<CCaseStep> steps,
             std::function<void()> builder);
    CUseCase(const CUseCase& other);
    CUseCase& operator=(const CUseCase&) = delete;
    virtual ~CUseCase();

    /// Builds the storyboard on the first call; later calls only reset the position.
    void Build();
    bool IsBuilt() const;

    int m_currentStep = 0;
    int m_previousStep = 0;
    CDrawBitmap m_background;
    std::vector<CCaseStep> m_steps;
    std::vector<CPlacement> m_placements;
    CString m_title;
    int m_caseIndex = 0;
    CString m_name;
    /// Lays out a case made in code; empty for the cases of the script.
    std::function<void()> m_builder;
};

/// Counts the builders run so far: a cache of a storyboard being built keys on it, since a
/// case built after another may stand at the same address.
unsigned BuildSerial();

/// The case the scene-builder operations work on; set by Build, null once that case is
/// destroyed.
CUseCase* CaseUnderConstruction();
/// Makes a case the one the scene-builder operations work on, and its background the
/// canvas background; null clears both.
void SetCaseUnderConstruction(CUseCase* useCase);

/// Removes the hidden lines of a step's base picture (frame 0), which is always painted on a
/// cleared canvas.
void DropHiddenLines(CStepFrame& base);

/// Removes from a frame, and destroys, each line whose rectangle a later object of the frame
/// repeats, so that the last copy alone paints the place; object 0 is never removed and
/// repeats nothing. The others keep their order.
void PruneRepeatedLines(CStepFrame& frame);
