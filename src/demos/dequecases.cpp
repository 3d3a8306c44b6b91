/*
 * Scripts the three deque cases as lists of steps, each pairing listing lines with a captureless
 * action on the shared CDequeScene, which MakeDequeCase runs in order, one recorded step per
 * entry. Every script opens the picture first. The push and indexing cases close it last. The
 * growth case ends instead by reading through an iterator the listing calls dangling, which stops
 * the run when the read fails.
 */
#include "demos/dequecases.h"

#include "demos/dequescene.h"
#include "visual/datavalue.h"

namespace {

/// The map growth happens at the front, so its blocks start far enough right for four more.
constexpr int kRoomForFourBlocks = 4;

CUseCase PushCase() {
    return MakeDequeCase(
        "deque push_back and push_front", "push_back and push_front: blocks filled, never moved",
        {
            {{"\tdeque<Item> d;"}, [](CDequeScene& s) { s.Open("d", "deque<Item> d"); }},
            {{"\td.push_back( 1 );", "\td.push_back( 2 );"},
             [](CDequeScene& s) {
                 s.m_d->PushBack(1);
                 s.m_d->PushBack(2);
             }},
            {{"\tdeque<Item>::iterator it = d.begin();", "\tItem& r = d.back();"},
             [](CDequeScene& s) {
                 // it marks index 0 and r index 1, the element d.back( ) names after the two
                 // push_backs.
                 s.m_d->AddIterator("it", 0);
                 s.m_d->AddReference("r", 1);
             }},
            {{"\td.push_back( 3 );"}, [](CDequeScene& s) { s.m_d->PushBack(3); }},
            {{"\tfor ( int i = 4; i <= 8; ++i )", "\t\td.push_back( i );"},
             [](CDequeScene& s) {
                 // With 1, 2 and 3 already in, this brings the deque to eight elements, 1 to 8.
                 for (int i = 4; i <= 8; ++i)
                     s.m_d->PushBack(i);
             }},
            {{"\td.push_front( 0 );"}, [](CDequeScene& s) { s.m_d->PushFront(0); }},
            {{"\td.push_front( -1 );"}, [](CDequeScene& s) { s.m_d->PushFront(-1); }},
            {{"\tcout << r.value << ' ' << d.size() << endl;"},
             [](CDequeScene& s) {
                 // The printed size is 10: eight pushed at the back and two at the front.
                 int value = 0;
                 s.m_d->Dereference("r", value);
                 *s.m_out << value << " " << s.m_d->Storage().Size() << g_endl;
             }},
            {{"}"}, [](CDequeScene& s) { s.Close(); }},
        });
}

CUseCase GrowthCase() {
    return MakeDequeCase(
        "deque map growth", "the map grows: block pointers copied, elements untouched",
        {
            {{"\tdeque<Item> d;"},
             [](CDequeScene& s) { s.Open("d", "deque<Item> d", kRoomForFourBlocks); }},
            {{"\tfor ( int i = 1; i <= 24; ++i )", "\t\td.push_front( i );"},
             [](CDequeScene& s) {
                 // Every push goes at the front, so 24 ends at index 0 and 1 at index 23; the map
                 // grows at the front, into the room the first column leaves.
                 for (int i = 1; i <= 24; ++i)
                     s.m_d->PushFront(i);
             }},
            {{"\tdeque<Item>::iterator it = d.begin();", "\tItem& r = d.back();"},
             [](CDequeScene& s) {
                 s.m_d->AddIterator("it", 0);
                 // Index 23 is the back of the 24 elements, holding the value 1.
                 s.m_d->AddReference("r", 23);
             }},
            {{"\td.push_front( 25 );"}, [](CDequeScene& s) { s.m_d->PushFront(25); }},
            {{"\tcout << r.value << ' ' << d.size() << endl;"},
             [](CDequeScene& s) {
                 // After push_front( 25 ) the printed size is 25.
                 int value = 0;
                 s.m_d->Dereference("r", value);
                 *s.m_out << value << " " << s.m_d->Storage().Size() << g_endl;
             }},
            {{"\tcout << it->value << endl; // undefined behaviour: it dangles", "}"},
             [](CDequeScene& s) { s.PrintThrough("it"); }},
        });
}

CUseCase IndexingCase() {
    return MakeDequeCase(
        "deque indexing", "d[i]: a block and an offset, found in constant time",
        {
            {{"\tdeque<Item> d;"}, [](CDequeScene& s) { s.Open("d", "deque<Item> d"); }},
            {{"\tfor ( int i = 1; i <= 10; ++i )", "\t\td.push_back( i * 10 );"},
             [](CDequeScene& s) {
                 for (int i = 1; i <= 10; ++i)
                     s.m_d->PushBack(i * 10);
             }},
            {{"\td.push_front( 5 );", "\td.push_front( 1 );"},
             [](CDequeScene& s) {
                 // Pushing 5 before 1 leaves 1, 5, 10, 20, ..., 100, twelve elements, so the reads
                 // below print d[3] = 20, d[9] = 80 and d[11] = 100, the last.
                 s.m_d->PushFront(5);
                 s.m_d->PushFront(1);
             }},
            {{"\tcout << d[ 3 ].value << endl;"},
             [](CDequeScene& s) { *s.m_out << s.m_d->Index(3) << g_endl; }},
            {{"\tcout << d[ 9 ].value << endl;"},
             [](CDequeScene& s) { *s.m_out << s.m_d->Index(9) << g_endl; }},
            {{"\tcout << d[ 11 ].value << endl;"},
             [](CDequeScene& s) { *s.m_out << s.m_d->Index(11) << g_endl; }},
            {{"}"}, [](CDequeScene& s) { s.Close(); }},
        });
}

} // namespace

std::vector<CUseCase> DequeCases() {
    // The cases come back in this order: push, growth, indexing.
    std::vector<CUseCase> cases;
    cases.push_back(PushCase());
    cases.push_back(GrowthCase());
    cases.push_back(IndexingCase());
    return cases;
}
