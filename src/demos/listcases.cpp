/*
 * Builds the five list and forward_list cases. Each case pairs source-line steps, made by Step and
 * PrintStep, with a builder that draws its lists in one CListNodes picture and animates each
 * member call through the list operations. A builder calls NextStep once for every step after the
 * first, so both sequences must keep the same length and order. Lists and iterators are addressed
 * by the ids the picture returns, and builders that add an iterator hide it in the closing step.
 */
#include "demos/listcases.h"

#include "model/placement.h"
#include "scene/narration.h"
#include "scene/scenebuilder.h"
#include "visual/astream.h"
#include "visual/datavalue.h"
#include "visual/listnodes.h"
#include "visual/listoperations.h"

#include <initializer_list>
#include <string>

namespace {

using EKind = CListNodes::EKind;

/// The lists' rows start here; the caption stands two rows above the first.
constexpr const char* kTopLeft = "b5";
// Height of one list row in cells; kFirstRowCell is the row of kTopLeft, so the rows start there.
constexpr int kRowCells = 4;
constexpr int kFirstRowCell = 5;
// The shorter row height, used only by the sort picture.
constexpr int kScratchRowCells = 3;

CCaseStep Step(std::initializer_list<const char*> lines) {
    CCaseStep step;
    for (const char* line : lines)
        step.m_lines.push_back(CString(line));
    return step;
}

/// The output box, below the picture's `rows` rows.
CPlacement OutputPlacement(int rows) {
    // With two rows the box sits at row 5 + 2 * 4 = 13, which is cell b13.
    CPlacement at(CString::Formatted("b%d", kFirstRowCell + rows * kRowCells), 0, 2);
    at.m_widthCells = 12;
    return at;
}

/// for ( int x : l ) cout << x << ' ';
void Print(CListNodes& p, int list, astream& out) {
    for (int value : p.Values(list))
        out << value << " ";
}

POINT TopLeft() {
    return CellPosition(kTopLeft);
}

void BuildInsertErase() {
    CListNodes p(TopLeft());
    astream out(OutputPlacement(2));
    // The initial list is drawn before any NextStep, so it belongs to the first step, whose lines
    // include the declaration.
    const int l = MakeListOf(p, "l", 0, EKind::Doubly, {1, 2, 4});

    NextStep(); // l.push_back( 5 );
    ListPushBack(p, l, CDataValue<int>(5));

    NextStep(); // l.push_front( 0 );
    ListPushFront(p, l, CDataValue<int>(0));

    NextStep(); // list<int>::iterator it = l.begin();
    // p.Next(l) is the first node after the list's head, the node that l.begin() names.
    const int it = p.AddIterator("it", p.Next(l));

    NextStep(); // advance( it, 3 );
    // One StepIterator per move so that each hop is drawn: in 0 1 2 4 5 the iterator goes from 0
    // to 4.
    for (int k = 0; k < 3; ++k)
        p.StepIterator(it, p.Next(p.IteratorNode(it)));

    NextStep(); // l.insert( it, 3 );
    ListInsert(p, l, p.IteratorNode(it), CDataValue<int>(3));

    NextStep(); // it = l.erase( it );
    // ListErase gives back the node after the erased one, and the iterator is set there rather
    // than stepped. Erasing 4 from 0 1 2 3 4 5 leaves it on 5, and the output reads 0 1 2 3 5.
    const int next = ListErase(p, l, p.IteratorNode(it));
    p.SetIterator(it, next);

    NextStep(); // the printing
    Print(p, l, out);

    NextStep(); // }
    p.HideIterator(it);
}

void BuildSplice() {
    CListNodes p(TopLeft());
    astream out(OutputPlacement(2));
    const int a = MakeListOf(p, "a", 0, EKind::Doubly, {1, 2, 3});

    NextStep(); // list<int> b = { 7, 8, 9 };
    const int b = MakeListOf(p, "b", 1, EKind::Doubly, {7, 8, 9});

    NextStep(); // list<int>::iterator it = next( a.begin() );
    const int it = p.AddIterator("it", p.Next(a));
    // next( a.begin() ) is shown as an iterator added at the first node and moved once, so it
    // marks 2.
    p.StepIterator(it, p.Next(p.IteratorNode(it)));

    NextStep(); // a.splice( it, b, b.begin() );
    // 7 moves in before 2, giving a = 1 7 2 3 and b = 8 9.
    ListSpliceOne(p, a, p.IteratorNode(it), b, p.Next(b));

    NextStep(); // a.splice( a.end(), b );
    // The list's own id stands where the line has a.end(); a becomes 1 7 2 3 8 9 and b is left
    // empty.
    ListSpliceAll(p, a, a, b);

    NextStep(); // a.splice( a.begin(), a, it, a.end() );
    // The range from it, still on 2, to the end moves to the front, so the output reads 2 3 8 9 1
    // 7.
    ListSpliceRange(p, a, p.Next(a), a, p.IteratorNode(it), a);

    NextStep(); // the printing
    Print(p, a, out);

    NextStep(); // }
    p.HideIterator(it);
}

void BuildSort() {
    // The buckets need no room for iterators; the output stands beside the caption, right
    // of the longest row, so that the whole picture keeps a readable scale.
    CListNodes p(TopLeft(), kScratchRowCells);
    CPlacement outAt(POINT{32 * CellSize(), 2 * CellSize()}, 0, 2);
    outAt.m_widthCells = 8;
    astream out(outAt);
    const int l = MakeListOf(p, "l", 0, EKind::Doubly, {5, 3, 8, 1, 9, 2, 7, 4});

    NextStep(); // l.sort();
    ListSort(p, l, 1);

    NextStep(); // the printing
    Print(p, l, out);

    NextStep(); // }
}

void BuildRemoveUniqueMerge() {
    CListNodes p(TopLeft());
    astream out(OutputPlacement(2));
    const int l = MakeListOf(p, "l", 0, EKind::Doubly, {7, 7, 1, 4, 2, 2});

    NextStep(); // l.remove( 1 );
    // The values go 7 7 4 2 2, then 7 4 2 after unique, 2 4 7 after reverse, and 1 2 3 4 7 9 after
    // the merge with m.
    ListRemove(p, l, 1, 1);

    NextStep(); // l.unique();
    ListUnique(p, l, 1);

    NextStep(); // l.reverse();
    ListReverse(p, l);

    NextStep(); // list<int> m = { 1, 3, 9 };
    // m goes on the second row, index 1, below l.
    const int m = MakeListOf(p, "m", 1, EKind::Doubly, {1, 3, 9});

    NextStep(); // l.merge( m );
    ListMerge(p, l, m);

    NextStep(); // the printing
    Print(p, l, out);

    NextStep(); // }
}

void BuildForwardList() {
    CListNodes p(TopLeft());
    astream out(OutputPlacement(2));
    const int f = MakeListOf(p, "f", 0, EKind::Singly, {2, 4});

    NextStep(); // f.push_front( 1 );
    ForwardPushFront(p, f, CDataValue<int>(1));

    NextStep(); // forward_list<int>::iterator it = next( f.begin() );
    const int it = p.AddIterator("it", p.Next(f));
    p.StepIterator(it, p.Next(p.IteratorNode(it)));

    NextStep(); // f.insert_after( it, 3 );
    ForwardInsertAfter(p, f, p.IteratorNode(it), CDataValue<int>(3));

    NextStep(); // f.erase_after( f.before_begin() );
    // f passed as the position stands for before_begin(): erasing after it removes 1 from 1 2 3 4,
    // leaving 2 3 4, and the later splice gives 8 9 2 3 4.
    ForwardEraseAfter(p, f, f);

    NextStep(); // forward_list<int> g = { 8, 9 };
    const int g = MakeListOf(p, "g", 1, EKind::Singly, {8, 9});

    NextStep(); // f.splice_after( f.before_begin(), g );
    ForwardSpliceAfter(p, f, f, g);

    NextStep(); // the printing
    Print(p, f, out);

    NextStep(); // }
    p.HideIterator(it);
}

CCaseStep PrintStep(const char* name) {
    CCaseStep step;
    // These are the two source lines of the printing step, matching the Print call each builder
    // makes just before the final brace.
    step.m_lines.push_back(CString("\tfor ( int x : ") + name + " )");
    step.m_lines.push_back(CString("\t\tcout << x << ' ';"));
    return step;
}

CUseCase Case(const char* name, const char* title, std::vector<CCaseStep> steps, void (*build)()) {
    // The recording is not used; the builder draws through the scene functions it calls.
    return CUseCase(name, title, std::move(steps), [build](CRecording&) { build(); });
}

} // namespace

std::vector<CUseCase> ListCases() {
    std::vector<CUseCase> cases;
    cases.push_back(Case(
        "std::list::insert, erase", "std::list: nodes linked both ways around a sentinel",
        {Step({"int main()", "{", "\tlist<int> l = { 1, 2, 4 };"}), Step({"\tl.push_back( 5 );"}),
         Step({"\tl.push_front( 0 );"}), Step({"\tlist<int>::iterator it = l.begin();"}),
         Step({"\tadvance( it, 3 );"}), Step({"\tl.insert( it, 3 );"}),
         Step({"\tit = l.erase( it );"}), PrintStep("l"), Step({"}"})},
        BuildInsertErase));
    cases.push_back(
        Case("std::list::splice", "std::list::splice: nodes relinked, never copied",
             {Step({"int main()", "{", "\tlist<int> a = { 1, 2, 3 };"}),
              Step({"\tlist<int> b = { 7, 8, 9 };"}),
              Step({"\tlist<int>::iterator it = next( a.begin() );"}),
              Step({"\ta.splice( it, b, b.begin() );"}), Step({"\ta.splice( a.end(), b );"}),
              Step({"\ta.splice( a.begin(), a, it, a.end() );"}), PrintStep("a"), Step({"}"})},
             BuildSplice));
    cases.push_back(Case("std::list::sort", "std::list::sort: a carry and buckets of merged runs",
                         {Step({"int main()", "{", "\tlist<int> l = { 5, 3, 8, 1, 9, 2, 7, 4 };"}),
                          Step({"\tl.sort();"}), PrintStep("l"), Step({"}"})},
                         BuildSort));
    cases.push_back(Case("std::list::remove, unique, merge",
                         "std::list's own algorithms: nodes relinked, never moved",
                         {Step({"int main()", "{", "\tlist<int> l = { 7, 7, 1, 4, 2, 2 };"}),
                          Step({"\tl.remove( 1 );"}), Step({"\tl.unique();"}),
                          Step({"\tl.reverse();"}), Step({"\tlist<int> m = { 1, 3, 9 };"}),
                          Step({"\tl.merge( m );"}), PrintStep("l"), Step({"}"})},
                         BuildRemoveUniqueMerge));
    cases.push_back(
        Case("std::forward_list::insert_after",
             "std::forward_list: one link a node, a head before the first",
             {Step({"int main()", "{", "\tforward_list<int> f = { 2, 4 };"}),
              Step({"\tf.push_front( 1 );"}),
              Step({"\tforward_list<int>::iterator it = next( f.begin() );"}),
              Step({"\tf.insert_after( it, 3 );"}), Step({"\tf.erase_after( f.before_begin() );"}),
              Step({"\tforward_list<int> g = { 8, 9 };"}),
              Step({"\tf.splice_after( f.before_begin(), g );"}), PrintStep("f"), Step({"}"})},
             BuildForwardList));
    return cases;
}
