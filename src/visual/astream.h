#pragma once

#include "model/placement.h"
#include "platform/cstring.h"
#include "visual/datavalue.h"

#include <string>

/// The example program's output stream: a framed blue text box on the canvas headed
/// "> Program Output:" that shows what was written so far (at most five completed lines
/// and the line being written) and a "_" cursor. Each insertion updates the box in the
/// step being built; an instrumented value is shown travelling into it.
class astream {
public:
    /// Adds the box on `at`, which it changes: an empty text becomes the heading (and the
    /// prefix), the default width of 2 cells becomes 7, white text on blue. m_source is
    /// taken from the placement's origin.
    explicit astream(CPlacement& at);
    /// The same on a copy of the placement.
    explicit astream(const CPlacement& at);
    astream(const astream&) = delete;
    astream& operator=(const astream&) = delete;
    /// Hides the box (a new frame of the step being built).
    virtual ~astream();

    /// Appends the value's label. Unless it is g_endl: a drawn value marked for reading
    /// travels along its read arrow, and from m_source (when set) into the box. Then the
    /// oldest line goes when more than five line breaks are held, and the box is relabelled
    /// in the last frame.
    astream& operator<<(const CDataValue<int>& value);
    astream& operator<<(const CDataValue<CString>& value);
    astream& operator<<(const CDataValue<std::pair<int, int>>& value);
    /// Plain values: written without any travel.
    astream& operator<<(int value);
    astream& operator<<(const char* text);
    astream& operator<<(const CString& text);

    /// What the box shows: prefix + text + "_".
    CString BoxText() const;

    std::string m_text;
    int m_box = -1;
    /// Object the values travel from, -1 for none; a builder may change it at any time.
    int m_source = -1;
    std::string m_prefix;
    bool m_animate = true;

private:
    void Construct(CPlacement& at);
    void Insert(const CString& label, int circle, int readArrow);
};
