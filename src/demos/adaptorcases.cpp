/*
 * Builds the two adaptor demonstrations, a stack and a queue, each as a deque case. Every step
 * pairs the code lines it shows with a lambda that acts on the case's CDequeScene: opening it,
 * naming ends of its deque picture, pushing, popping, printing to its output and closing it.
 * AdaptorCases hands back both cases, stack first.
 */
#include "demos/adaptorcases.h"

#include "demos/dequescene.h"
#include "scene/narration.h"
#include "visual/datavalue.h"

namespace {

using EEnd = CDequePicture::EEnd;

CUseCase StackCase() {
    // The listed code pushes 1 to 9, prints the top 9, pops twice and prints 7 7: the top and the
    // size.
    return MakeDequeCase(
        "stack push and pop", "std::stack: push and pop at the back of its deque",
        {
            {{"\tstack<Item> s;"},
             [](CDequeScene& s) {
                 s.Open("s.c", "stack<Item> s, and with it its deque<Item> c,");
                 // The stack names only the back end, the one every later step of this case
                 // pushes, pops and reads.
                 s.m_d->AddMember("top", EEnd::Back);
                 Narrate("s.top( ), s.push and s.pop work on the back of c", ESentence::Other);
             }},
            {{"\tfor ( int i = 1; i <= 9; ++i )", "\t\ts.push( i );"},
             [](CDequeScene& s) {
                 for (int i = 1; i <= 9; ++i)
                     s.m_d->PushBack(i, "s.push calls c.push_back");
             }},
            {{"\tcout << s.top().value << endl;"},
             [](CDequeScene& s) { *s.m_out << s.m_d->Read(EEnd::Back, "s.top( )") << g_endl; }},
            {{"\ts.pop();"}, [](CDequeScene& s) { s.m_d->PopBack("s.pop calls c.pop_back"); }},
            {{"\ts.pop();"}, [](CDequeScene& s) { s.m_d->PopBack("s.pop calls c.pop_back"); }},
            {{"\tcout << s.top().value << ' ' << s.size() << endl;"},
             [](CDequeScene& s) {
                 *s.m_out << s.m_d->Read(EEnd::Back, "s.top( )") << " " << s.m_d->Storage().Size()
                          << g_endl;
             }},
            {{"}"}, [](CDequeScene& s) { s.Close(); }},
        });
}

CUseCase QueueCase() {
    // The listed code pushes 1 to 10 and pops eight times, leaving 9 10, so it prints 9 10 2.
    return MakeDequeCase(
        "queue push and pop", "std::queue: push at the back of its deque, pop at the front",
        {
            {{"\tqueue<Item> q;"},
             [](CDequeScene& s) {
                 s.Open("q.c", "queue<Item> q, and with it its deque<Item> c,");
                 s.m_d->AddMember("front", EEnd::Front);
                 // Both ends are named because the queue pushes at one and pops and reads at the
                 // other.
                 s.m_d->AddMember("back", EEnd::Back);
                 Narrate("q.push works on the back of c, q.pop on its front", ESentence::Other);
             }},
            {{"\tfor ( int i = 1; i <= 10; ++i )", "\t\tq.push( i );"},
             [](CDequeScene& s) {
                 for (int i = 1; i <= 10; ++i)
                     s.m_d->PushBack(i, "q.push calls c.push_back");
             }},
            {{"\tfor ( int i = 1; i <= 7; ++i )", "\t\tq.pop();"},
             [](CDequeScene& s) {
                 // Seven of the eight pops share this step; the eighth has its own step, as it has
                 // its own line in the listing.
                 for (int i = 1; i <= 7; ++i)
                     s.m_d->PopFront("q.pop calls c.pop_front");
             }},
            {{"\tq.pop();"}, [](CDequeScene& s) { s.m_d->PopFront("q.pop calls c.pop_front"); }},
            {{"\tcout << q.front().value << ' ' << q.back().value << ' ' << q.size() << endl;"},
             [](CDequeScene& s) {
                 *s.m_out << s.m_d->Read(EEnd::Front, "q.front( )") << " "
                          << s.m_d->Read(EEnd::Back, "q.back( )") << " " << s.m_d->Storage().Size()
                          << g_endl;
             }},
            {{"}"}, [](CDequeScene& s) { s.Close(); }},
        });
}

} // namespace

std::vector<CUseCase> AdaptorCases() {
    std::vector<CUseCase> cases;
    cases.push_back(StackCase());
    cases.push_back(QueueCase());
    return cases;
}
