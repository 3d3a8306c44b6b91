/*
 * Tests CDataVector, a vector drawn as a column made of a blue-named header, one circle per
 * element and an end box below them. Each vector picks up the placement pushed by PushVector just
 * before it is constructed. The tests check how storage grows, and that each reallocation visibly
 * empties and refills the column. They also cover the order in which destruction erases things,
 * at's bounds check, the assignments that insert and erase show, elements flying in from an origin
 * object, and whole-vector assignment and resizing. FrameKinds sums up each overlay frame as one
 * letter, so that frame sequences can be compared as strings.
 */
#include "visual/datavector.h"

#include "visual/scenecase.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using lumo_test::ColumnLabels;
using lumo_test::ColumnOf;

/// Pushes the placement a vector picture takes: cell, width, blue name.
void PushVector(const char* cell, const char* name, int widthCells = 2, int origin = -1) {
    // Cell "B2" puts the header's top-left corner at (24,48), with 24-pixel cells.
    CPlacement p(cell, 0, 2);
    p.m_text = name;
    p.m_widthCells = widthCells;
    p.m_textColour = 0xFF0000;
    p.m_origin = origin;
    PushPlacement(p);
}

// A plain object that erases its background is how a hide shows up in a frame.
bool IsEraser(const CDrawObject& o) {
    return o.GetKind() == CDrawObject::Plain && o.m_eraseBackground == CDrawObject::EraseBackground;
}

class DataVectorPicture : public lumo_test::SceneCase {
protected:
    /// Per overlay from `first` on: 'd' when it draws an element circle first, 'h' when it
    /// erases something, '.' otherwise.
    std::string FrameKinds(int first) {
        std::string kinds;
        for (int k = first; k < FrameCount(); ++k) {
            const CStepFrame& frame = Step().m_frames[std::size_t(k)];
            char kind = '.';
            // A frame counts as drawing only when its first object is a visible circle one cell
            // high, which is the size of an element circle.
            if (frame.Count() > 0 && frame[0].GetKind() == CDrawObject::Circle &&
                frame[0].GetState() == CDrawObject::Visible &&
                frame[0].m_rect.Height() == kDefaultCellSize)
                kind = 'd';
            else
                for (const auto& o : frame.m_objects)
                    if (IsEraser(*o))
                        kind = 'h';
            kinds += kind;
        }
        return kinds;
    }
};

TEST_F(DataVectorPicture, EmptyVectorShowsHeaderAndEndBoxAndBeginEqualsEnd) {
    PushVector("B2", "v", 3);
    CDataVector<int> v;
    // The header is three cells wide, from x 24 to 96, and the end box sits one row below it.
    // Frames 1 and 2 draw each of them on its own.
    EXPECT_EQ(Frames(), "frame 0\n"
                        "  rectangle visible (24,48,96,72) \"v\" colour=FF0000\n"
                        "  rectangle visible (24,72,96,96) \"end( )\" colour=0000FF\n"
                        "frame 1\n"
                        "  rectangle visible (24,48,96,72) \"v\" colour=FF0000\n"
                        "frame 2\n"
                        "  rectangle visible (24,72,96,96) \"end( )\" colour=0000FF\n");
    const int box = AddRectangle(CPlacement("I4", 0, 2), 2, "begin( )", 0);
    const CDataIterator<int> b = v.begin(box);
    const CDataIterator<int> e = v.end(box);
    EXPECT_EQ(b, e);
    // Both iterators point at (96,84), the right side of the end box at the middle of its row (72
    // + 12).
    EXPECT_EQ(b.m_elemEnd.Point(), (POINT{96, 84}));
    EXPECT_EQ(e.m_elemEnd.Point(), (POINT{96, 84}));
    EXPECT_EQ(b.m_mode, 1); // an object's side: the arrow pivots from there
}

// Each element type gets a distinct value from i; a pair holds i and -i.
template <class T> CDataValue<T> Sample(int i) {
    if constexpr (std::is_same_v<T, int>)
        return CDataValue<T>(i);
    else if constexpr (std::is_same_v<T, char>)
        return CDataValue<T>(char('a' + i));
    else if constexpr (std::is_same_v<T, CString>)
        return CDataValue<T>(CString::Formatted("w%d", i));
    else
        return CDataValue<T>(i, -i);
}

template <class T> class DataVectorGrowth : public DataVectorPicture {};

using ElementTypes = testing::Types<int, char, CString, std::pair<int, int>>;
TYPED_TEST_SUITE(DataVectorGrowth, ElementTypes);

// One append per step: when the storage is full the column empties (a frame per circle)
// and refills (a frame per circle); otherwise the end box moves and one circle is drawn.
TYPED_TEST(DataVectorGrowth, AppendsGrowByHalfAndVisiblyRefillTheColumn) {
    PushVector("B2", "v");
    CDataVector<TypeParam> v;
    // When the storage is full it grows by half, rounded down but by at least one: 1 to 2, 2 to 3,
    // 3 to 4, then 4 to 6, 6 to 9 and 9 to 13.
    const std::vector<std::size_t> capacities = {1, 2, 3, 4, 6, 6, 9, 9, 9, 13, 13};
    for (std::size_t k = 0; k < capacities.size(); ++k) {
        NextStep();
        const std::size_t size = v.size();
        const bool grows = size == v.capacity();
        const int hiddenBefore =
            this->BaseCount(CDrawObject::Circle) - this->BaseCount(CDrawObject::Circle, true);
        v.push_back(Sample<TypeParam>(int(k)));
        if constexpr (std::is_same_v<TypeParam, char>)
            v.Redraw(); // as the library call it stands for, char's append leaves it to us
        EXPECT_EQ(v.capacity(), capacities[k]) << "append " << k;
        // For example, at append 4 the size is 4 and the storage is full, so the expected string
        // is "hhhhddddd". The first append also grows, but from size 0, so it gets "hd" like an
        // append without growth: the end box is erased and moved, then one circle is drawn.
        const std::string expected = grows && size > 0
                                         ? std::string(size, 'h') + std::string(size + 1, 'd')
                                         : std::string("hd");
        EXPECT_EQ(this->FrameKinds(1), expected) << "append " << k;
        // A growing append hides every old circle, so the hidden count rises by the old size;
        // other appends hide none.
        EXPECT_EQ(this->BaseCount(CDrawObject::Circle) -
                      this->BaseCount(CDrawObject::Circle, true) - hiddenBefore,
                  grows ? int(size) : 0);
        // Whatever happened along the way, the visible circles always equal the number of elements
        // appended.
        EXPECT_EQ(this->BaseCount(CDrawObject::Circle, true), int(k + 1));
    }
}

TYPED_TEST(DataVectorGrowth, DestructionHidesHeaderEndBoxThenElementsFrontToBack) {
    PushVector("B2", "v");
    int frames = 0;
    {
        CDataVector<TypeParam> v(3, Sample<TypeParam>(1));
        frames = this->FrameCount();
    }
    std::vector<int> erasedRows;
    for (int k = frames; k < this->FrameCount(); ++k)
        for (const auto& o : this->Step().m_frames[std::size_t(k)].m_objects)
            if (IsEraser(*o))
                erasedRows.push_back((o->m_rect.top - 48) / 24);
    // Rows from the header's: the header, the end box below three elements, the elements.
    EXPECT_EQ(erasedRows, (std::vector<int>{0, 4, 1, 2, 3}));
}

TEST_F(DataVectorPicture, AtIsBoundsCheckedWithTheLibraryMessage) {
    CDataVector<int> v(2, CDataValue<int>(5));
    EXPECT_EQ(v.at(1).m_value, 5);
    try {
        v.at(2);
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        // The exception text is the message the standard library's vector gives.
        EXPECT_STREQ(e.what(), "invalid vector<T> subscript");
    }
}

TEST_F(DataVectorPicture, InsertShiftsFromTheBackAndEraseFromTheFront) {
    PushVector("B2", "fruit", 4);
    CDataVector<CString> v;
    v.reserve(4); // no refill on the insert
    for (const char* fruit : {"apple", "pear", "lemon"})
        v.push_back(fruit);
    const int box = AddRectangle(CPlacement("I4", 0, 2), 2, "p", 0);
    const auto column = ColumnOf(Step(), v.m_header, "v");

    int frames = FrameCount();
    CDataIterator<CString> at = v.begin(box) + 1;
    frames = FrameCount();
    {
        CDataIterator<CString> inserted = v.insert(at, "cherry", box);
        EXPECT_EQ(inserted.m_pElem, v.data() + 1);
        // The y value 108 is 48 + 12 + 2 * 24, the middle of row 2: the header is row 0, so
        // element 1 is in row 2.
        EXPECT_EQ(inserted.m_elemEnd.m_y, 48 + 12 + 2 * 24);
    }
    // Insert shifts from the back: pear moves to v[2] before cherry is written to v[1].
    EXPECT_EQ(lumo_test::Assignments(Step(), {column}, frames), "v[2]=pear<? v[1]=cherry<?");
    EXPECT_EQ(ColumnLabels(Step(), column), "apple cherry pear lemon");

    frames = FrameCount();
    // Erasing the front shifts each later element one place forward, in order from v[0].
    CDataIterator<CString> next = v.erase(v.begin(box), box);
    EXPECT_EQ(lumo_test::Assignments(Step(), {column}, frames),
              "v[0]=cherry<? v[1]=pear<? v[2]=lemon<?");
    EXPECT_EQ(ColumnLabels(Step(), column), "cherry pear lemon");
    EXPECT_EQ(next.m_pElem, v.data());

    // Erasing the last element answers the end position, at the end box's new row.
    const CDataIterator<CString> end = v.erase(v.end(box) - 1, box);
    EXPECT_EQ(end.m_pElem, v.data() + v.size());
    // The end position's arrow points at the middle of the end box, which has moved up a row.
    EXPECT_EQ(end.m_elemEnd.m_y, ObjectCentre(v.m_endBox).m_y);
    EXPECT_EQ(ColumnLabels(Step(), column), "cherry pear");
}

TEST_F(DataVectorPicture, ElementsFlyInFromTheOriginObject) {
    // Column I, row 6, three cells wide, puts the rectangle at (192,144). The travels start at its
    // left side, (192,156).
    const int origin = AddRectangle(CPlacement("I6", 0, 2), 3, "back_it", 0);
    PushVector("B2", "v", 2, origin);
    CDataVector<int> v;
    v.reserve(2); // a refill would fly the first element in once more
    const int frames = FrameCount();
    v.push_back(CDataValue<int>(10));
    v.push_back(CDataValue<int>(11));
    // Each element flies to x 72 in its own row: 84 for the first element and 108 for the second.
    EXPECT_EQ(lumo_test::Joined(lumo_test::Travels(Step(), frames)),
              "(192,156)->(72,84) (192,156)->(72,108)");
}

TEST_F(DataVectorPicture, WholeVectorOperations) {
    PushVector("B2", "v1");
    CDataVector<int> v1;
    PushVector("I2", "v2");
    CDataVector<int> v2(3, CDataValue<int>(7));
    const auto column1 = ColumnOf(Step(), v1.m_header, "v1");

    int frames = FrameCount();
    // Through a second name, as self-assignment comes in real code.
    const auto& sameV1 = v1;
    v1 = sameV1;
    // Self-assignment through another name adds no frame.
    EXPECT_EQ(FrameCount(), frames);

    v1 = v2;
    EXPECT_EQ(ColumnLabels(Step(), column1), "7 7 7");
    v1.assign(4, CDataValue<int>(77));
    v1.Redraw();
    EXPECT_EQ(ColumnLabels(Step(), column1), "77 77 77 77");
    // Seven visible circles: the four of v1 and the three of v2.
    EXPECT_EQ(BaseCount(CDrawObject::Circle, true), 7);

    v1.resize(2);
    v1.Redraw();
    v1.resize(3);
    v1.Redraw();
    v1.resize(5, CDataValue<int>(18));
    v1.Redraw();
    // Shrinking to two and growing to three adds a 0, and resizing to five with 18 adds two 18s.
    EXPECT_EQ(ColumnLabels(Step(), column1), "77 77 0 18 18");

    const CDataIterator<int> last = v1.end(-1);
    // The -1 passed to begin and end means no box object. The range from the second element to the
    // end copies the last four labels into v2.
    v2.assign(v1.begin(-1) + 1, last);
    EXPECT_EQ(ColumnLabels(Step(), ColumnOf(Step(), v2.m_header, "v2")), "77 0 18 18");
}

} // namespace
