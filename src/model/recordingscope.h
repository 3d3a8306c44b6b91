#pragma once

#include "model/drawobject.h"

class CRecording;

/// What the draw objects and placements made during a build see of it: the background of the
/// case being recorded, whose colour new placements take as their fill and hidden lines paint
/// in. A recording is current from its construction to its destruction; recordings nest, the
/// innermost being current. Only CRecording derives from this class, which is what makes
/// CRecording::Current() exact.
class CRecordingScope {
public:
    CRecordingScope(const CRecordingScope&) = delete;
    CRecordingScope& operator=(const CRecordingScope&) = delete;

    /// The innermost recording alive; null outside every build.
    static CRecordingScope* Current() { return s_current; }
    COLORREF BackgroundColour() const { return m_background.m_colour; }

private:
    friend class CRecording;
    /// The background must outlive the scope.
    explicit CRecordingScope(const CDrawObject& background);
    ~CRecordingScope();

    const CDrawObject& m_background;
    CRecordingScope* m_outer = nullptr;
    /// The one "current build" pointer of the program: the scene-builder operations' fixed
    /// signatures name no recording, so they find it here.
    static inline CRecordingScope* s_current = nullptr;
};
