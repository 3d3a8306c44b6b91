/*
 * Builds the two priority_queue cases as scripts in which each step pairs the source lines it
 * shows with an action on one shared CHeapScene. MakeHeapCase splits a script into the case's step
 * list, adding the head of main to the first step, and into a builder that runs the actions in
 * order with NextStep between them. The first action must open the scene and the last must close
 * it, because every push, read and pop goes through the picture and the stream that Open creates.
 */
#include "demos/heapcases.h"

#include "demos/vocabulary.h"
#include "scene/scenebuilder.h"
#include "visual/astream.h"
#include "visual/datavalue.h"
#include "visual/heappicture.h"

#include <initializer_list>
#include <memory>
#include <optional>

namespace {

/// The array at B2 and its tree under it; the output box under the tree.
constexpr const char* kHeapCell = "B2";
constexpr const char* kOutputCell = "B18";

struct CHeapScene {
    // Held in an optional and a unique_ptr so that the picture and the stream come into being at
    // the declaration step rather than when the builder starts.
    std::optional<CHeapPicture> m_pq;
    std::unique_ptr<astream> m_out;

    void Open() {
        m_pq.emplace("pq", kHeapCell);
        m_out = std::make_unique<astream>(CellPlacement(kOutputCell));
    }
    void PushAll(std::initializer_list<int> values) {
        for (int value : values)
            m_pq->Push(value);
    }
    void Close() {
        m_pq->Destroy();
        m_out.reset();
    }
};

struct CHeapStep {
    std::vector<const char*> m_lines;
    void (*m_act)(CHeapScene&);
};

constexpr std::initializer_list<const char*> kHead = {"int main()", "{"};

CUseCase MakeHeapCase(const char* name, const char* title, const std::vector<CHeapStep>& script) {
    std::vector<CCaseStep> steps;
    for (std::size_t i = 0; i < script.size(); ++i) {
        CCaseStep step;
        if (i == 0)
            for (const char* line : kHead)
                step.m_lines.emplace_back(line);
        for (const char* line : script[i].m_lines)
            step.m_lines.emplace_back(line);
        steps.push_back(step);
    }
    return CUseCase(name, title, steps, [script](CRecording&) {
        CHeapScene scene;
        for (std::size_t i = 0; i < script.size(); ++i) {
            // There is no NextStep before the first action, so a script of n steps advances n - 1
            // times, once for each step after the first.
            if (i > 0)
                NextStep();
            script[i].m_act(scene);
        }
    });
}

CUseCase PushCase() {
    return MakeHeapCase(
        "priority_queue push", "push: the new value at the back, sifted up past smaller parents",
        {
            {{"\tpriority_queue<int> pq;"}, [](CHeapScene& s) { s.Open(); }},
            {{"\tfor ( int x : { 3, 1, 4, 1, 5 } )", "\t\tpq.push( x );"},
             [](CHeapScene& s) {
                 // After 3 1 4 1 5 and then 9, 2 and 6, the output step prints the largest value,
                 // 9, and the size, 8.
                 s.PushAll({3, 1, 4, 1, 5});
             }},
            {{"\tpq.push( 9 );"}, [](CHeapScene& s) { s.m_pq->Push(9); }},
            {{"\tpq.push( 2 );"}, [](CHeapScene& s) { s.m_pq->Push(2); }},
            {{"\tpq.push( 6 );"}, [](CHeapScene& s) { s.m_pq->Push(6); }},
            {{"\tcout << pq.top() << ' ' << pq.size() << endl;"},
             [](CHeapScene& s) {
                 *s.m_out << s.m_pq->Top() << " " << s.m_pq->Storage().Size() << g_endl;
             }},
            {{"}"}, [](CHeapScene& s) { s.Close(); }},
        });
}

CUseCase PopCase() {
    return MakeHeapCase(
        "priority_queue pop",
        "pop: the top to the back, the hole down to a leaf, the old back up again",
        {
            {{"\tpriority_queue<int> pq;"}, [](CHeapScene& s) { s.Open(); }},
            {{"\tfor ( int x : { 3, 1, 4, 1, 5, 9, 2, 6, 5, 3 } )", "\t\tpq.push( x );"},
             [](CHeapScene& s) {
                 // From these ten values the outputs read 9, then 6 after one pop, then 5 7 once
                 // two more pops have removed 6 and one of the two 5s.
                 s.PushAll({3, 1, 4, 1, 5, 9, 2, 6, 5, 3});
             }},
            {{"\tcout << pq.top() << endl;"},
             [](CHeapScene& s) { *s.m_out << s.m_pq->Top() << g_endl; }},
            {{"\tpq.pop();"}, [](CHeapScene& s) { s.m_pq->Pop(); }},
            {{"\tcout << pq.top() << endl;"},
             [](CHeapScene& s) { *s.m_out << s.m_pq->Top() << g_endl; }},
            {{"\tpq.pop();"}, [](CHeapScene& s) { s.m_pq->Pop(); }},
            {{"\tpq.pop();"}, [](CHeapScene& s) { s.m_pq->Pop(); }},
            {{"\tcout << pq.top() << ' ' << pq.size() << endl;"},
             [](CHeapScene& s) {
                 *s.m_out << s.m_pq->Top() << " " << s.m_pq->Storage().Size() << g_endl;
             }},
            {{"}"}, [](CHeapScene& s) { s.Close(); }},
        });
}

} // namespace

std::vector<CUseCase> HeapCases() {
    std::vector<CUseCase> cases;
    cases.push_back(PushCase());
    cases.push_back(PopCase());
    return cases;
}
