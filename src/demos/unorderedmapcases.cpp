/*
 * Builds the three use cases of the unordered_map section, each a listing plus a builder that
 * replays it on a CHashTable model drawn by a CBucketPicture with keys and mapped values. Before
 * each mutating call a builder copies the table into before, so the Play method can show the
 * change. It then calls NextStep once for each listing item after the opening: seven times in the
 * first two cases and ten in the rehash case. Opening and PrintLoop supply the listing items the
 * cases share.
 */
#include "demos/unorderedmapcases.h"

#include "demos/vocabulary.h"
#include "model/hashtable.h"
#include "scene/narration.h"
#include "scene/scenebuilder.h"
#include "visual/astream.h"
#include "visual/bucketpicture.h"

#include <initializer_list>

namespace {

/// One step from its lines: the first opens it, the others continue it.
CCaseStep Step(std::initializer_list<const char*> lines) {
    CCaseStep step;
    for (const char* line : lines)
        step.m_lines.emplace_back(line);
    return step;
}

/// The buckets at B2, the list four rows under them, the iterators two rows lower still;
/// the output box under all of it.
constexpr const char* kTableCell = "B2";
constexpr const char* kOutputCell = "B9";

/// cout << m.bucket_count() << ' ' << m.bucket( key ) << endl;
void PrintBuckets(const CHashTable& table, int key, astream& out) {
    // The narration spells the bucket out as key modulo bucket count, so with 13 buckets key 30
    // would read "30 % 13 = 4".
    Narrate(CString::Formatted("m.bucket(%d) = %d %% %zu = %zu", key, key, table.BucketCount(),
                               table.Bucket(key)),
            ESentence::Other);
    out << int(table.BucketCount()) << " " << int(table.Bucket(key)) << g_endl;
}

/// for ( auto& [k, v] : m ) cout << k << ':' << v << ' '; -- the one list from begin( ).
void PrintEntries(const CHashTable& table, astream& out) {
    Narrate("the loop walks the one list from begin( ), bucket by bucket as they were linked",
            ESentence::Other);
    const std::vector<CHashNode>& nodes = table.Nodes();
    // The walk starts from the kBeforeBegin entry's m_next, so that entry itself is never printed,
    // and follows m_next until it reaches kNoNode.
    for (int p = nodes[kBeforeBegin].m_next; p != kNoNode; p = nodes[std::size_t(p)].m_next)
        out << nodes[std::size_t(p)].m_key << ":" << nodes[std::size_t(p)].m_mapped << " ";
    out << g_endl;
}

CString MappedOf(const CHashTable& table, int node) {
    // at throws std::out_of_range for a node index past the table, where PrintEntries indexes
    // without a check.
    return CString::Formatted("%d", table.Nodes().at(std::size_t(node)).m_mapped);
}

void BuildSubscript(CRecording&) {
    astream out(CellPlacement(kOutputCell));
    CHashTable table;
    CBucketPicture m("m", CellPlacement(kTableCell), table, EHashLabels::KeyAndValue);
    NextStep(); // m.insert( { 3, 30 } );
    // before is refreshed ahead of every call, so each Play compares against the table as the
    // previous step left it.
    CHashTable before = table;
    m.PlayInsert("m.insert({3, 30})", 3, 30, before, table);
    NextStep(); // m.emplace( 1, 10 );
    before = table;
    m.PlayInsert("m.emplace(1, 10)", 1, 10, before, table);

    NextStep(); // m[2] = 20;
    before = table;
    // Key 2 is missing, so PlaySubscript inserts it and returns its node. The = 20 is then stored
    // by SetMapped and drawn by Assign, in that order so Assign reads 20.
    const int missing = m.PlaySubscript(2, before, table);
    table.SetMapped(missing, 20);
    m.Assign(missing, table);

    NextStep(); // cout << m[3] << endl;
    before = table;
    // Key 3 is present, so nothing is inserted and 30 is printed.
    const int present = m.PlaySubscript(3, before, table);
    out << MappedOf(table, present) << g_endl;

    NextStep();
    PrintBuckets(table, 2, out);
    NextStep();
    PrintEntries(table, out);
    NextStep();
}

void BuildFindErase(CRecording&) {
    astream out(CellPlacement(kOutputCell));
    CHashTable table;
    CBucketPicture m("m", CellPlacement(kTableCell), table, EHashLabels::KeyAndValue);
    // The loop of the first step fills the map at once: its inserts are the other cases' matter.
    for (int key : {1, 14, 27, 5})
        table.SetMapped(table.Subscript(key), 10 * key);
    Narrate("m[k] = 10 * k for 1, 14, 27 and 5: the first makes 13 buckets, and 1, 14 and 27 "
            "share bucket 1",
            ESentence::Lifetime);
    m.Show(table);

    NextStep(); // unordered_map<int, int>::iterator it = m.find( 1 );
    // found is kept through both erases; neither 14 nor 5 is key 1, so the same node is read again
    // after them and prints 10.
    const int found = m.PlayFind(1, table);
    m.SetIterator("it", table, found);
    NextStep(); // cout << it->first << ':' << it->second << endl;
    // The key is written as the literal 1, the key that was found; only the mapped value is read
    // from the node, giving "1:10".
    out << 1 << ":" << MappedOf(table, found) << g_endl;

    NextStep();
    // By the narration, 14 shares bucket 1 with 1 and 27, so this erase unlinks a node from the
    // same bucket that it points into.
    m.PlayErase(14, table);
    NextStep(); // m.erase( 5 ); -- it stays valid
    m.PlayErase(5, table);
    Narrate("it stays valid: an erase invalidates only the iterators to the node it erases",
            ESentence::Other);
    NextStep(); // cout << it->second << endl;
    out << MappedOf(table, found) << g_endl;
    NextStep();
    PrintEntries(table, out);
    NextStep();
}

void BuildRehash(CRecording&) {
    astream out(CellPlacement(kOutputCell));
    CHashTable table;
    CBucketPicture m("m", CellPlacement(kTableCell), table, EHashLabels::KeyAndValue);
    // Each key k is emplaced with 10 * k, so the entries are 4:40, 17:170, 30:300 and 10:100.
    for (int key : {4, 17, 30, 10}) {
        NextStep(); // m.emplace( key, 10 * key );
        const CHashTable before = table;
        m.PlayInsert(CString::Formatted("m.emplace(%d, %d)", key, 10 * key), key, 10 * key, before,
                     table);
    }
    NextStep();
    PrintBuckets(table, 30, out);
    NextStep(); // unordered_map<int, int>::iterator it = m.find( 30 );
    m.SetIterator("it", table, m.PlayFind(30, table));
    NextStep();
    // 29 is the requested bucket count; the result is printed by PrintBuckets in the next step,
    // beside the line printed before.
    m.PlayRehash(29, table);
    NextStep();
    PrintBuckets(table, 30, out);
    NextStep();
    PrintEntries(table, out);
    NextStep();
}

constexpr const char* kOpening[] = {
    "#include <iostream>",
    "#include <unordered_map>",
    "using namespace std;",
    "",
    "int main()",
    "{",
    "\tunordered_map<int, int> m;",
};

/// The includes, main's opening and the map, then any lines that fill it.
CCaseStep Opening(std::initializer_list<const char*> more = {}) {
    // kOpening fills the first lines of every case, and more adds lines to the same step, as the
    // find-and-erase case does with its filling loop.
    CCaseStep step;
    for (const char* line : kOpening)
        step.m_lines.emplace_back(line);
    for (const char* line : more)
        step.m_lines.emplace_back(line);
    return step;
}

// The closing loop shared by all three cases, which PrintEntries replays.
CCaseStep PrintLoop() {
    return Step(
        {"\tfor ( auto& [k, v] : m )", "\t\tcout << k << ':' << v << ' ';", "\tcout << endl;"});
}

} // namespace

// Each case's listing must keep one item per NextStep of its builder, plus the opening.
std::vector<CUseCase> UnorderedMapCases() {
    std::vector<CUseCase> cases;
    cases.emplace_back("unordered_map::operator[]", "unordered_map: insert, emplace and operator[]",
                       std::vector<CCaseStep>{
                           Opening(), Step({"\tm.insert( { 3, 30 } );"}),
                           Step({"\tm.emplace( 1, 10 );"}),
                           Step({"\tm[2] = 20; // a missing key is inserted"}),
                           Step({"\tcout << m[3] << endl; // a present key is only looked up"}),
                           Step({"\tcout << m.bucket_count() << ' ' << m.bucket( 2 ) << endl;"}),
                           PrintLoop(), Step({"}"})},
                       BuildSubscript);
    cases.emplace_back("unordered_map::find, erase",
                       "unordered_map: find and erase walk one bucket",
                       std::vector<CCaseStep>{
                           Opening({"\tfor ( int k : { 1, 14, 27, 5 } )", "\t\tm[k] = 10 * k;"}),
                           Step({"\tunordered_map<int, int>::iterator it = m.find( 1 );"}),
                           Step({"\tcout << it->first << ':' << it->second << endl;"}),
                           Step({"\tm.erase( 14 );"}), Step({"\tm.erase( 5 ); // it stays valid"}),
                           Step({"\tcout << it->second << endl;"}), PrintLoop(), Step({"}"})},
                       BuildFindErase);
    cases.emplace_back("unordered_map::rehash", "unordered_map: a rehash relinks every node",
                       std::vector<CCaseStep>{
                           Opening(), Step({"\tm.emplace( 4, 40 );"}),
                           Step({"\tm.emplace( 17, 170 );"}), Step({"\tm.emplace( 30, 300 );"}),
                           Step({"\tm.emplace( 10, 100 );"}),
                           Step({"\tcout << m.bucket_count() << ' ' << m.bucket( 30 ) << endl;"}),
                           Step({"\tunordered_map<int, int>::iterator it = m.find( 30 );"}),
                           Step({"\tm.rehash( 29 ); // it is invalidated"}),
                           Step({"\tcout << m.bucket_count() << ' ' << m.bucket( 30 ) << endl;"}),
                           PrintLoop(), Step({"}"})},
                       BuildRehash);
    return cases;
}
