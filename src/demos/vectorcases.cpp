/*
 * Builds the four vector use cases from scripts in which each CScriptedStep pairs the lines of one
 * listing item with an action on a shared CVectorScene. MakeCase turns a script into the listing,
 * putting the element type's definition before its first item. It also turns the script into a
 * builder that runs the actions in order with a NextStep between them, so the listing and the
 * replay stay in step. Each script's first action opens the scene, and the last closes it, except
 * in the growth case, which ends on a read through a dangling iterator.
 */
#include "demos/vectorcases.h"

#include "demos/vocabulary.h"
#include "scene/scenebuilder.h"
#include "visual/astream.h"
#include "visual/datavalue.h"
#include "visual/storagepicture.h"

#include <initializer_list>
#include <memory>
#include <optional>

namespace {

/// What a case's steps act on: the vector's picture and the program's output box. A step
/// that reads through a dangling iterator stops the run.
struct CVectorScene {
    // Empty until Open, which every script runs as its first action; the other members assume it
    // has run.
    std::optional<CStoragePicture> m_v;
    std::unique_ptr<astream> m_out;
    // Set only by PrintThrough, and checked by MakeCase's builder after each action.
    bool m_stopped = false;

    void Open(const CString& type, ETransfer transfer) {
        // The picture is named v and placed at B2 with the element type and the transfer mode the
        // case passes (Relocate for Item, Copy for Legacy); the output box goes under it at B13.
        m_v.emplace("v", "B2", type, transfer);
        m_out = std::make_unique<astream>(CellPlacement("B13"));
    }
    void PrintSizes() {
        *m_out << "size " << m_v->Storage().Size() << ", capacity " << m_v->Storage().Capacity()
               << g_endl;
    }
    /// Prints the value behind the iterator, or stops the run when it dangles.
    void PrintThrough(const char* iterator) {
        int value = 0;
        // Dereference reports false for a dangling iterator; nothing is printed then, and the run
        // is flagged to stop.
        if (!m_v->Dereference(iterator, value)) {
            m_stopped = true;
            return;
        }
        *m_out << value << g_endl;
    }
    void Close() {
        // The picture is destroyed before the stream is released, both at the listing's closing
        // brace.
        m_v->Destroy();
        m_out.reset();
    }
};

/// One item of the listing and what running it does.
struct CScriptedStep {
    std::vector<const char*> m_lines;
    // A plain function pointer; the scripts pass lambdas without captures, which convert to it.
    void (*m_act)(CVectorScene&);
};

/// An element whose moves libstdc++ may use: its move constructor is noexcept.
constexpr std::initializer_list<const char*> kItem = {
    "struct Item",
    "{",
    "\tint value;",
    "\tItem( int v ) : value( v ) {}",
    "\tItem( const Item& other ) = default;",
    "\tItem( Item&& other ) noexcept = default;",
    "\tItem& operator=( const Item& other ) = default;",
    "\tItem& operator=( Item&& other ) noexcept = default;",
    "};",
    "",
    "int main()",
    "{"};

/// An element whose move constructor may throw, so that a reallocation copies it.
constexpr std::initializer_list<const char*> kLegacy = {
    "struct Legacy",
    "{",
    "\tint value;",
    "\tLegacy( int v ) : value( v ) {}",
    "\tLegacy( const Legacy& other ) = default;",
    "\tLegacy( Legacy&& other ) : value( other.value ) {} // may throw",
    "};",
    "",
    "int main()",
    "{"};

CCaseStep StepOf(std::initializer_list<const char*> head, const std::vector<const char*>& lines) {
    CCaseStep step;
    for (const char* line : head)
        step.m_lines.emplace_back(line);
    for (const char* line : lines)
        step.m_lines.emplace_back(line);
    return step;
}

CUseCase MakeCase(const char* name, const char* title, std::initializer_list<const char*> type,
                  const std::vector<CScriptedStep>& script) {
    std::vector<CCaseStep> steps;
    // Only the first listing item gets the type's definition and main's opening, so they come
    // before the vector's declaration.
    for (std::size_t i = 0; i < script.size(); ++i)
        steps.push_back(
            StepOf(i == 0 ? type : std::initializer_list<const char*>{}, script[i].m_lines));
    // The script is captured by copy, so the builder still has it after MakeCase returns.
    return CUseCase(name, title, steps, [script](CRecording&) {
        // A fresh scene on each run, so a replay starts with no picture and no output box.
        CVectorScene scene;
        for (std::size_t i = 0; i < script.size(); ++i) {
            // There is no NextStep before the first action, so Open runs in the opening step with
            // the struct lines.
            if (i > 0)
                NextStep();
            script[i].m_act(scene);
            // The steps after undefined behaviour are not run: nothing they would show
            // could be trusted.
            if (scene.m_stopped) {
                // The output box stays with what the program printed before it stopped.
                const int box = scene.m_out->m_box;
                // The box id is read before the stream is released, and ShowObject is given it
                // afterwards, so the box still shows what was printed.
                scene.m_out.reset();
                ShowObject(box);
                return;
            }
        }
    });
}

// Shared by the growth, reserve and shrink cases.
constexpr const char* kPrintSizes =
    "\tcout << \"size \" << v.size() << \", capacity \" << v.capacity() << endl;";

// first is taken when the vector holds one element, so the push_back of 2 must reallocate and
// leave it dangling. The final read through it stops the run, which is why this script has no
// closing action.
CUseCase GrowthCase() {
    return MakeCase(
        "vector growth", "push_back: the block doubles, iterators dangle", kItem,
        {
            {{"\tvector<Item> v;"}, [](CVectorScene& s) { s.Open("Item", ETransfer::Relocate); }},
            {{"\tv.push_back( 1 );"}, [](CVectorScene& s) { s.m_v->PushBack(1); }},
            {{"\tvector<Item>::iterator first = v.begin();"},
             [](CVectorScene& s) { s.m_v->AddIterator("first", 0); }},
            {{"\tv.push_back( 2 );"}, [](CVectorScene& s) { s.m_v->PushBack(2); }},
            {{"\tfor ( int i = 3; i <= 16; ++i )", "\t\tv.push_back( i );"},
             [](CVectorScene& s) {
                 for (int i = 3; i <= 16; ++i)
                     s.m_v->PushBack(i);
             }},
            {{kPrintSizes}, [](CVectorScene& s) { s.PrintSizes(); }},
            {{"\tcout << first->value << endl; // undefined behaviour: first dangles", "}"},
             [](CVectorScene& s) { s.PrintThrough("first"); }},
        });
}

// reserve(4) makes room for the four pushes, so first still reads 1 after them; the fifth push
// exceeds the room and reallocates, but first is never read again.
CUseCase ReserveCase() {
    return MakeCase(
        "vector reserve", "reserve: room made once, no reallocation until it is full", kItem,
        {
            {{"\tvector<Item> v;"}, [](CVectorScene& s) { s.Open("Item", ETransfer::Relocate); }},
            {{"\tv.reserve( 4 );"}, [](CVectorScene& s) { s.m_v->Reserve(4); }},
            {{"\tv.push_back( 1 );"}, [](CVectorScene& s) { s.m_v->PushBack(1); }},
            {{"\tvector<Item>::iterator first = v.begin();"},
             [](CVectorScene& s) { s.m_v->AddIterator("first", 0); }},
            {{"\tv.push_back( 2 );"}, [](CVectorScene& s) { s.m_v->PushBack(2); }},
            {{"\tv.push_back( 3 );"}, [](CVectorScene& s) { s.m_v->PushBack(3); }},
            {{"\tv.push_back( 4 );"}, [](CVectorScene& s) { s.m_v->PushBack(4); }},
            {{"\tcout << first->value << endl;"}, [](CVectorScene& s) { s.PrintThrough("first"); }},
            {{"\tv.push_back( 5 );"}, [](CVectorScene& s) { s.m_v->PushBack(5); }},
            {{kPrintSizes}, [](CVectorScene& s) { s.PrintSizes(); }},
            {{"}"}, [](CVectorScene& s) { s.Close(); }},
        });
}

// reserve(6) leaves room for the insert, so nothing reallocates. The elements 10 to 50 become 10
// 20 25 30 40 50, and p, before the insert point, still reads 20. Erasing index 1 then leaves 10
// 25 30 40 50 for the loop.
CUseCase InsertEraseCase() {
    return MakeCase(
        "vector insert and erase", "insert and erase in the middle: the elements after move", kItem,
        {
            {{"\tvector<Item> v;"}, [](CVectorScene& s) { s.Open("Item", ETransfer::Relocate); }},
            {{"\tv.reserve( 6 );"}, [](CVectorScene& s) { s.m_v->Reserve(6); }},
            {{"\tfor ( int i = 1; i <= 5; ++i )", "\t\tv.push_back( i * 10 );"},
             [](CVectorScene& s) {
                 for (int i = 1; i <= 5; ++i)
                     s.m_v->PushBack(i * 10);
             }},
            {{"\tvector<Item>::iterator p = v.begin() + 1;",
              "\tvector<Item>::iterator q = v.begin() + 3;"},
             [](CVectorScene& s) {
                 s.m_v->AddIterator("p", 1);
                 s.m_v->AddIterator("q", 3);
             }},
            {{"\tv.insert( v.begin() + 2, 25 );"}, [](CVectorScene& s) { s.m_v->Insert(2, 25); }},
            {{"\tcout << p->value << endl;"}, [](CVectorScene& s) { s.PrintThrough("p"); }},
            {{"\tv.erase( v.begin() + 1 );"}, [](CVectorScene& s) { s.m_v->Erase(1); }},
            {{"\tfor ( const Item& x : v )", "\t\tcout << x.value << ' ';", "\tcout << endl;"},
             [](CVectorScene& s) {
                 // Values gives the stored elements in order, printed through the scene's stream
                 // as the listing's loop prints them.
                 for (int value : s.m_v->Storage().Values())
                     *s.m_out << value << " ";
                 *s.m_out << g_endl;
             }},
            {{"}"}, [](CVectorScene& s) { s.Close(); }},
        });
}

// Legacy uses ETransfer::Copy. The size printed is 5 before and after shrink_to_fit, and 6 after
// the last push.
CUseCase ShrinkCase() {
    return MakeCase(
        "vector shrink_to_fit", "shrink_to_fit: a block of exactly the size, copied across",
        kLegacy,
        {
            {{"\tvector<Legacy> v;"}, [](CVectorScene& s) { s.Open("Legacy", ETransfer::Copy); }},
            {{"\tfor ( int i = 1; i <= 5; ++i )", "\t\tv.push_back( i );"},
             [](CVectorScene& s) {
                 for (int i = 1; i <= 5; ++i)
                     s.m_v->PushBack(i);
             }},
            {{kPrintSizes}, [](CVectorScene& s) { s.PrintSizes(); }},
            {{"\tv.shrink_to_fit();"}, [](CVectorScene& s) { s.m_v->ShrinkToFit(); }},
            {{kPrintSizes}, [](CVectorScene& s) { s.PrintSizes(); }},
            {{"\tv.push_back( 6 );"}, [](CVectorScene& s) { s.m_v->PushBack(6); }},
            {{kPrintSizes}, [](CVectorScene& s) { s.PrintSizes(); }},
            {{"}"}, [](CVectorScene& s) { s.Close(); }},
        });
}

} // namespace

// The cases in the order they are returned.
std::vector<CUseCase> VectorCases() {
    std::vector<CUseCase> cases;
    cases.push_back(GrowthCase());
    cases.push_back(ReserveCase());
    cases.push_back(InsertEraseCase());
    cases.push_back(ShrinkCase());
    return cases;
}
