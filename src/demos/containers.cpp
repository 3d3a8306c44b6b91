#include "demos/containers.h"

#include "animate/exchangeanim.h"
#include "animate/linearwalkanim.h"
#include "animate/randomsource.h"
#include "demos/vocabulary.h"
#include "scene/scenebuilder.h"
#include "visual/astream.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"
#include "visual/datavector.h"

#include <vector>

namespace {

constexpr const char* kQ1 = "\"...member typenames allow a user to write code that uses a "
                            "container, without knowing the actual types that it contains.\"";
constexpr const char* kQ2 = "\"As for pointers, the prefix * operator dereferences an iterator, "
                            "and ++ advances it to the next.\"";
constexpr const char* kQ3 =
    "\"Without reverse iterators, we would have to write a backward loop by hand.\"";
constexpr const char* kQ4 = "\"One important aspect of subscripting is that [] performs no range "
                            "check, whereas at() checks its index and throws out_of_range when "
                            "it fails.\"";

constexpr int kColumnCells = 3;
constexpr int kNamedValueCells = 3;
constexpr int kLabelBoxCells = 1;

/// The library vector the examples hand to their container: n copies of 0, then assigned
/// 1 to n. Nothing is drawn yet, so the assignments leave no picture.
std::vector<CDataValue<int>> OneToN(int n) {
    std::vector<CDataValue<int>> values(std::size_t(n), CDataValue<int>(0));
    anim_transform(values.data(), values.data() + n, values.data(), Populate<int>(1, 1));
    return values;
}

} // namespace

void BuildContainerTypes(CRecording&) {
    const int quotation = AddQuotation("p1", 9, 4, kQ1);
    astream out(CellPlacement("p5"));
    PushVectorPlacement("B2", kColumnCells, "c");
    std::vector<CDataValue<int>> values = OneToN(7);
    CDataVector<int> c(values);
    c.StandForReference();

    NextStep(); // typename C::value_type s = 0;
    CDataValue<int> s(0);
    s.Draw(NamedValuePlacement("i6", kNamedValueCells, "s"));

    NextStep(); // typename C::const_iterator p = c.begin();
    const int boxP = AddLabelBox("I4", kLabelBoxCells, "p");
    CDataIterator<int> p;
    p = c.begin(boxP);
    RepaintArrows(p);
    out.m_source = s.m_circle;

    NextStep(); // the loop
    SetObjectText(quotation, kQ2, kNewFrame);
    // Each test draws the end iterator and takes it away again.
    while (p != c.end(boxP)) {
        s += *p;
        out << "s == " << s << g_endl;
        ++p;
    }
    RepaintArrows(p);

    NextStep(); // return s;
    RepaintArrows(p);
    HideObject(quotation);

    NextStep(); // }
    HideObject(boxP);
    // The locals go now, in reverse order: p, s, c (a reference: its picture stays), out.
}

void BuildContainerIterators(CRecording&) {
    const int quotation = AddQuotation("o8", 7, 3, kQ3);
    PushVectorPlacement("B2", kColumnCells, "c");
    std::vector<CDataValue<int>> values = OneToN(6);
    SeedRandomFromClock();
    anim_random_shuffle(values.data(), values.data() + values.size());
    CDataVector<int> c(values);
    c.StandForReference();
    CDataValue<int> v(3);
    // "k2.5" reads as row 2: the circle stands at (240, 48).
    v.Draw(NamedValuePlacement("k2.5", kNamedValueCells, "v"));

    NextStep(); // typename C::const_iterator p = c.end();
    const int boxP = AddLabelBox("I4", kLabelBoxCells, "p");
    CDataIterator<int> p;
    p = c.end(boxP);
    RepaintArrows(p);

    NextStep(); // the backward search
    // Each test draws the begin iterator and takes it away again.
    while (p != c.begin(boxP)) {
        --p;
        if (*p == v)
            break;
    }
    DuplicateFirstFrame();
    RepaintArrows(p);

    NextStep(); // return p;
    RepaintArrows(p);

    NextStep(); // }
    HideObjects({p.m_arrow, boxP, quotation});
    // The locals go now: p (its arrow hidden once more), v, c (a reference: it stays).
}

void BuildElementAccess(CRecording&) {
    const int quotation = AddQuotation("o5", 9, 5, kQ4);

    NextStep(); // vector<int> v( 5, 0 );
    PushVectorPlacement("B2", kColumnCells, "v");
    CDataVector<int> v(5, CDataValue<int>(0));

    NextStep(); // v[i] = 10 + i;
    for (int i = 0; i < int(v.size()); ++i)
        v[std::size_t(i)] = CDataValue<int>(10 + i);

    NextStep(); // v.front() = 1;
    v.front() = CDataValue<int>(1);

    NextStep(); // v.back() = 1;
    v.back() = CDataValue<int>(1);

    NextStep(); // if ( v.at( 0 ) == v.at( 4 ) ) v[1] = 555;
    // Bounds-tested reads, at(4) first; neither draws anything.
    const CDataValue<int>& last = v.at(4);
    const CDataValue<int>& first = v.at(0);
    if (first == last)
        v[1] = CDataValue<int>(555);

    NextStep(); // }
    HideObject(quotation);
}
