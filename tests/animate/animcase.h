#pragma once

// A vector picture in a scratch case, with "begin( )" and "end( )" label boxes beside it,
// for running an animation on given values and reading what it recorded.

#include "content/recording.h"
#include "content/usecase.h"
#include "visual/datavector.h"
#include "visual/scenecase.h"

#include <string>
#include <vector>

namespace lumo_test {

/// A case being recorded for the lifetime of the object (declare it before the pictures, so
/// that it outlives them).
class CScratchCase {
public:
    /// Records as `library` performs the algorithms.
    explicit CScratchCase(ELibrary library = ELibrary::Classic) : m_recording(m_case, library) {}
    CCaseStep& Step() { return m_recording.Step(); }
    int FrameCount() { return Step().FrameCount(); }
    /// Lines (arrows) in frame 0, all or only the visible ones.
    int Lines(bool visibleOnly = false) {
        int n = 0;
        for (const auto& o : Step().m_frames[0].m_objects)
            if (o->GetKind() == CDrawObject::Line &&
                (!visibleOnly || o->GetState() == CDrawObject::Visible))
                ++n;
        return n;
    }

    CUseCase m_case{TinyScript(), 0, 0};
    CRecording m_recording;
};

/// A vector picture named `name` at `cell` holding the values, with label boxes.
template <class T> class CPicture {
public:
    CPicture(const std::vector<T>& values, const char* cell = "B2", const char* name = "v",
             int boxColumn = 8)
        : m_vector(Pushed(values, cell, name)), m_name(name) {
        const POINT at = CellPosition(cell);
        CPlacement box(POINT{boxColumn * kDefaultCellSize, at.y + kDefaultCellSize}, 0, 2);
        m_beginBox = AddRectangle(box, 2, "begin( )", 0);
        m_endBox = AddRectangle(box.Below(1), 2, "end( )", 0);
    }

    CDataIterator<T> Begin() { return m_vector.begin(m_beginBox); }
    CDataIterator<T> End() { return m_vector.end(m_endBox); }
    CDataIterator<T> At(int i) { return m_vector.IteratorAt(m_vector.data() + i, m_beginBox); }
    std::vector<T> Values() const {
        std::vector<T> values;
        for (const CDataValue<T>& e : m_vector.m_elems)
            values.push_back(e.m_value);
        return values;
    }
    CColumn Column(CCaseStep& step) const { return ColumnOf(step, m_vector.m_header, m_name); }
    int Row(const CDataIterator<T>& it) const { return int(it.m_pElem - m_vector.m_elems.data()); }

    int m_beginBox = -1; ///< label key of begin( )
    int m_endBox = -1;   ///< label key of end( )
    CDataVector<T> m_vector;
    std::string m_name;

private:
    static int PushLabel(int column, const char* text) {
        CPlacement label(POINT{column * kDefaultCellSize, 0}, 0, 2);
        label.m_text = text;
        return PushPlacement(label);
    }
    static std::vector<CDataValue<T>> Pushed(const std::vector<T>& values, const char* cell,
                                             const char* name) {
        CPlacement p(cell, 0, 2);
        p.m_text = name;
        p.m_widthCells = 3;
        PushPlacement(p);
        return std::vector<CDataValue<T>>(values.begin(), values.end());
    }
};

} // namespace lumo_test
