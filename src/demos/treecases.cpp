/*
 * Builds the use cases of the set and map section. Each case pairs a listing of CCaseStep items
 * with a builder that replays the program on a CRbTree model drawn by a CTreePicture; the
 * unordered_set case uses a CHashTable drawn by a CBucketPicture instead. A builder makes its
 * output box and picture in the opening step, then calls NextStep once for each later listing
 * item, so its NextStep count is one less than its case's step count. Adding a listing line
 * therefore means adding a NextStep at the same place. Each tree operation returns a CRbCall,
 * which PlayCall animates with a caption and the text of the returned value.
 */
#include "demos/treecases.h"

#include "demos/vocabulary.h"
#include "model/hashtable.h"
#include "model/rbtree.h"
#include "scene/narration.h"
#include "scene/scenebuilder.h"
#include "visual/astream.h"
#include "visual/bucketpicture.h"
#include "visual/datavalue.h"
#include "visual/treepicture.h"

#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

namespace {

/// One step from its lines: the first opens it, the others continue it.
CCaseStep Step(std::initializer_list<const char*> lines) {
    CCaseStep step;
    // Each line is copied in order into m_lines; an empty string gives a blank listing line, as in
    // the openings below.
    for (const char* line : lines)
        step.m_lines.emplace_back(line);
    return step;
}

/// The keys the set cases start from, in the order they are inserted.
constexpr int kKeys[] = {10, 20, 30, 15, 25, 5, 1};

/// The tree picture with its header at B2; the output box to its right.
constexpr const char* kTreeCell = "B2";
// Every tree builder puts its output box here; BuildUnorderedRehash puts its own at B9 instead.
constexpr const char* kOutputCell = "W2";

// kRbHeader is the header node that stands for end( ), so a call landing on it is captioned "end(
// )"; any other node is named by its key, so find(15) reads "node 15".
CString NodeText(const CRbTree& tree, int node) {
    if (node == kRbHeader)
        return "end( )";
    return CString::Formatted("node %d", tree.Node(node).m_key);
}

/// A set built by the initializer list before the case looks at it: the picture shows the
/// finished tree at once.
void BuildQuietly(CRbTree& model, CTreePicture& picture) {
    // The keys go straight into the model without PlayCall, so none of the seven inserts is
    // animated. Because this runs before the first NextStep, the narration (std::size gives 7) and
    // the finished picture both fall in the opening step, the one holding the initializer list.
    for (int key : kKeys)
        model.Insert(key);
    Narrate(CString::Formatted("s built from %zu keys, each inserted in turn", std::size(kKeys)),
            ESentence::Lifetime);
    picture.Show(model.Nodes());
}

/// for ( int x : s ) cout << x << ' '; -- the walk from begin() along the links.
void PrintKeys(const CRbTree& model, astream& out) {
    Narrate("the loop walks from begin( ), the leftmost node, to end( ), the header, by ++",
            ESentence::Other);
    // InOrder yields node indices in key order, so after the insert case's keys 10, 20, 30, 15,
    // 25, 5, 1, 3 the box reads "1 3 5 10 15 20 25 30 ".
    for (int node : model.InOrder())
        out << model.Node(node).m_key << " ";
    out << g_endl;
}

void BuildSetInsert(CRecording&) {
    astream out(CellPlacement(kOutputCell));
    CRbTree model;
    CTreePicture s("s", CellPlacement(kTreeCell), model, ETreeLabels::Key);
    for (int key : {10, 20, 30, 15, 25, 5, 1, 3}) {
        NextStep();
        // The size is read before Insert, so PlayCall gets the count the set had when the call
        // began.
        const std::size_t n = model.size();
        const CRbCall call = model.Insert(key);
        // The caption says true for every call because the eight keys are all distinct.
        s.PlayCall(CString::Formatted("s.insert(%d)", key), call, n,
                   "an iterator to " + NodeText(model, call.m_result) + " and true");
    }
    NextStep();
    PrintKeys(model, out);
    NextStep();
}

void BuildSetFind(CRecording&) {
    astream out(CellPlacement(kOutputCell));
    CRbTree model;
    CTreePicture s("s", CellPlacement(kTreeCell), model, ETreeLabels::Key);
    BuildQuietly(model, s);

    NextStep(); // set<int>::iterator f = s.find( 15 );
    // 15 is one of kKeys, so m_result names a real node and the dereference in the next step
    // prints 15.
    const CRbCall found = model.Find(15);
    s.PlayCall("s.find(15)", found, model.size(),
               "an iterator to " + NodeText(model, found.m_result));
    NextStep(); // cout << *f << endl;
    out << model.Node(found.m_result).m_key << g_endl;

    NextStep(); // set<int>::iterator lb = s.lower_bound( 16 );
    // With the keys 1, 5, 10, 15, 20, 25, 30, the first key not less than 16 is 20, which is
    // printed; Next then moves to 25, printed after ++lb.
    const CRbCall bound = model.LowerBound(16);
    s.PlayCall("s.lower_bound(16)", bound, model.size(),
               "an iterator to " + NodeText(model, bound.m_result) +
                   ", the first key not less than 16");
    NextStep(); // cout << *lb << endl;
    out << model.Node(bound.m_result).m_key << g_endl;

    NextStep(); // ++lb;
    // Next is played with Play, not PlayCall, so the ++ gets its sentence from the Narrate line
    // rather than from a caption.
    const CRbCall next = model.Next(bound.m_result);
    Narrate("++lb: to the in-order successor along the links", ESentence::IteratorMove);
    s.Play(next);
    NextStep(); // cout << *lb << endl;
    out << model.Node(next.m_result).m_key << g_endl;
    NextStep();
}

void BuildSetErase(CRecording&) {
    astream out(CellPlacement(kOutputCell));
    CRbTree model;
    CTreePicture s("s", CellPlacement(kTreeCell), model, ETreeLabels::Key);
    BuildQuietly(model, s);
    // Each key is present and the set keeps unique keys, so each m_count is 1, and the loop
    // afterwards prints "1 5 15 20 ".
    for (int key : {10, 30, 25}) {
        NextStep();
        const std::size_t n = model.size();
        const CRbCall call = model.Erase(key);
        s.PlayCall(CString::Formatted("s.erase(%d)", key), call, n,
                   CString::Formatted("%zu, the number of nodes erased", call.m_count));
    }
    NextStep();
    PrintKeys(model, out);
    NextStep();
}

void BuildMapSubscript(CRecording&) {
    astream out(CellPlacement(kOutputCell));
    CRbTree model;
    CTreePicture m("m", CellPlacement(kTreeCell), model, ETreeLabels::KeyAndValue);
    for (int key : {3, 1}) {
        NextStep(); // m.insert( { k, 10 * k } );
        const std::size_t n = model.size();
        // The second argument is the mapped value, which is shown because the picture was made
        // with KeyAndValue labels.
        const CRbCall call = model.Insert(key, key * 10);
        m.PlayCall(CString::Formatted("m.insert({%d, %d})", key, key * 10), call, n,
                   "an iterator to the new node and true");
    }

    NextStep(); // m[2] = 20;
    std::size_t n = model.size();
    // m[2] = 20 is played in two moves. Subscript inserts key 2 with the mapped value 0 that the
    // caption states. Then SetMapped stores 20 in the model and Assign redraws that node from the
    // model, so SetMapped must come first.
    const CRbCall missing = model.Subscript(2);
    m.PlayCall("m[2]", missing, n, "a reference to the mapped value of the new node, 0");
    model.SetMapped(missing.m_result, 20);
    m.Assign(missing.m_result, model);

    NextStep(); // cout << m[3] << endl;
    // Re-read because Subscript(2) added a node; the map now holds 3.
    n = model.size();
    const CRbCall present = model.Subscript(3);
    m.PlayCall("m[3]", present, n, "a reference to the mapped value 30; nothing is inserted");
    // Key 3 was inserted with 30, so 30 is printed and the size stays 3.
    out << model.Node(present.m_result).m_mapped << g_endl;

    NextStep(); // for ( auto& [k, v] : m ) cout << k << ':' << v << ' ';
    Narrate("the loop walks from begin( ) to end( ) by ++", ESentence::Other);
    // Prints "1:10 2:20 3:30 ".
    for (int node : model.InOrder())
        out << model.Node(node).m_key << ":" << model.Node(node).m_mapped << " ";
    out << g_endl;
    NextStep();
}

void BuildMultisetCount(CRecording&) {
    astream out(CellPlacement(kOutputCell));
    // ERbKeys::Equal lets equal keys in, so the inserts 5, 3, 5, 8, 5 make five nodes, three of
    // them with key 5. count(5) gives 3, erase(5) removes all three, and the loop prints "3 8 ".
    CRbTree model(ERbKeys::Equal);
    CTreePicture s("s", CellPlacement(kTreeCell), model, ETreeLabels::Key);
    for (int key : {5, 3, 5, 8, 5}) {
        NextStep();
        const std::size_t n = model.size();
        const CRbCall call = model.Insert(key);
        s.PlayCall(CString::Formatted("s.insert(%d)", key), call, n,
                   "an iterator to the new " + NodeText(model, call.m_result));
    }

    NextStep(); // cout << s.count( 5 ) << endl;
    const CRbCall counted = model.Count(5);
    s.PlayCall("s.count(5)", counted, model.size(),
               CString::Formatted("%zu, the length of the equal range", counted.m_count));
    out << int(counted.m_count) << g_endl;

    NextStep(); // s.erase( 5 );
    const std::size_t n = model.size();
    const CRbCall erased = model.Erase(5);
    s.PlayCall("s.erase(5)", erased, n,
               CString::Formatted("%zu, the number of nodes erased", erased.m_count));

    NextStep();
    PrintKeys(model, out);
    NextStep();
}

void BuildMultimapLowerBound(CRecording&) {
    astream out(CellPlacement(kOutputCell));
    // Equal keys 2 keep their insertion order, so lower_bound(2) lands on the node mapped to 20,
    // count(2) gives 3, and the loop prints "1:10 2:20 2:21 2:22 ".
    CRbTree model(ERbKeys::Equal);
    CTreePicture m("m", CellPlacement(kTreeCell), model, ETreeLabels::KeyAndValue);
    for (const auto& [key, mapped] :
         std::initializer_list<std::pair<int, int>>{{2, 20}, {1, 10}, {2, 21}, {2, 22}}) {
        NextStep(); // m.insert( { k, v } );
        const std::size_t n = model.size();
        const CRbCall call = model.Insert(key, mapped);
        m.PlayCall(CString::Formatted("m.insert({%d, %d})", key, mapped), call, n,
                   "an iterator to the new node");
    }

    NextStep(); // multimap<int, int>::iterator lb = m.lower_bound( 2 );
    const CRbCall bound = model.LowerBound(2);
    m.PlayCall("m.lower_bound(2)", bound, model.size(),
               "an iterator to the first node of key 2, the first inserted");
    NextStep(); // cout << lb->second << endl;
    out << model.Node(bound.m_result).m_mapped << g_endl;

    NextStep(); // cout << m.count( 2 ) << endl;
    const CRbCall counted = model.Count(2);
    m.PlayCall("m.count(2)", counted, model.size(),
               CString::Formatted("%zu, the length of the equal range", counted.m_count));
    out << int(counted.m_count) << g_endl;

    NextStep(); // for ( auto& [k, v] : m ) cout << k << ':' << v << ' ';
    Narrate("the loop walks from begin( ) to end( ) by ++: equal keys in the order inserted",
            ESentence::Other);
    for (int node : model.InOrder())
        out << model.Node(node).m_key << ":" << model.Node(node).m_mapped << " ";
    out << g_endl;
    NextStep();
}

/// cout << s.bucket_count() << ' ' << s.bucket( key ) << endl;
void PrintBuckets(const CHashTable& table, int key, astream& out) {
    // Writes the bucket count and the bucket of key on one line; the builder calls it before and
    // after the rehash so the two lines can be compared.
    out << int(table.BucketCount()) << " " << int(table.Bucket(key)) << g_endl;
}

void BuildUnorderedRehash(CRecording&) {
    // The output box sits at B9 rather than kOutputCell.
    astream out(CellPlacement("B9"));
    CHashTable table;
    CBucketPicture s("s", CellPlacement(kTreeCell), table);
    for (int key : {4, 17, 30, 10}) {
        NextStep();
        // A copy of the table taken before the insert is passed to PlayInsert beside the table
        // after it, so the picture can show what the insert changed.
        const CHashTable before = table;
        s.PlayInsert(key, before, table);
    }
    NextStep();
    PrintBuckets(table, 30, out);
    NextStep(); // unordered_set<int>::iterator it = s.find( 30 );
    // The node PlayFind returns is labelled it; the listing marks it as invalidated by the rehash
    // played two steps later.
    s.SetIterator("it", table, s.PlayFind(30, table));
    NextStep();
    // 29 is the bucket count asked for; what the table ends with is printed by PrintBuckets in the
    // next step.
    s.PlayRehash(29, table);
    NextStep();
    PrintBuckets(table, 30, out);
    NextStep();
    Narrate("the loop walks the one list from begin( ), bucket by bucket as they were linked",
            ESentence::Other);
    // Keys is read after the rehash, so the order printed is the relinked one.
    for (int key : table.Keys())
        out << key << " ";
    out << g_endl;
    NextStep();
}

} // namespace

// Each case is built from a name, a title, its listing steps and the builder above that replays
// them; the first step of each holds the includes and main's opening along with the container's
// declaration.
std::vector<CUseCase> TreeCases() {
    std::vector<CUseCase> cases;
    cases.emplace_back(
        "set::insert", "set: insert with recolourings and rotations",
        std::vector<CCaseStep>{
            Step({"#include <iostream>", "#include <set>", "using namespace std;", "", "int main()",
                  "{", "\tset<int> s;"}),
            Step({"\ts.insert( 10 );"}), Step({"\ts.insert( 20 );"}), Step({"\ts.insert( 30 );"}),
            Step({"\ts.insert( 15 );"}), Step({"\ts.insert( 25 );"}), Step({"\ts.insert( 5 );"}),
            Step({"\ts.insert( 1 );"}), Step({"\ts.insert( 3 );"}),
            Step({"\tfor ( int x : s )", "\t\tcout << x << ' ';", "\tcout << endl;"}), Step({"}"})},
        BuildSetInsert);
    // The initializer list sits in the opening step because BuildQuietly fills the set before the
    // builder's first NextStep.
    cases.emplace_back(
        "set::find, lower_bound", "set: find and lower_bound walk down the tree",
        std::vector<CCaseStep>{
            Step({"#include <iostream>", "#include <set>", "using namespace std;", "", "int main()",
                  "{", "\tset<int> s = { 10, 20, 30, 15, 25, 5, 1 };"}),
            Step({"\tset<int>::iterator f = s.find( 15 );"}), Step({"\tcout << *f << endl;"}),
            Step({"\tset<int>::iterator lb = s.lower_bound( 16 );"}),
            Step({"\tcout << *lb << endl;"}), Step({"\t++lb;"}), Step({"\tcout << *lb << endl;"}),
            Step({"}"})},
        BuildSetFind);
    cases.emplace_back(
        "set::erase", "set: erase with recolourings and rotations",
        std::vector<CCaseStep>{
            Step({"#include <iostream>", "#include <set>", "using namespace std;", "", "int main()",
                  "{", "\tset<int> s = { 10, 20, 30, 15, 25, 5, 1 };"}),
            Step({"\ts.erase( 10 );"}), Step({"\ts.erase( 30 );"}), Step({"\ts.erase( 25 );"}),
            Step({"\tfor ( int x : s )", "\t\tcout << x << ' ';", "\tcout << endl;"}), Step({"}"})},
        BuildSetErase);
    cases.emplace_back("map::operator[]", "map: operator[] on a missing key inserts it",
                       std::vector<CCaseStep>{
                           Step({"#include <iostream>", "#include <map>", "using namespace std;",
                                 "", "int main()", "{", "\tmap<int, int> m;"}),
                           Step({"\tm.insert( { 3, 30 } );"}), Step({"\tm.insert( { 1, 10 } );"}),
                           Step({"\tm[2] = 20;"}), Step({"\tcout << m[3] << endl;"}),
                           Step({"\tfor ( auto& [k, v] : m )", "\t\tcout << k << ':' << v << ' ';",
                                 "\tcout << endl;"}),
                           Step({"}"})},
                       BuildMapSubscript);
    cases.emplace_back(
        "multiset::insert, count", "multiset: equal keys side by side, counted and erased",
        std::vector<CCaseStep>{
            Step({"#include <iostream>", "#include <set>", "using namespace std;", "", "int main()",
                  "{", "\tmultiset<int> s;"}),
            Step({"\ts.insert( 5 );"}), Step({"\ts.insert( 3 );"}), Step({"\ts.insert( 5 );"}),
            Step({"\ts.insert( 8 );"}), Step({"\ts.insert( 5 );"}),
            Step({"\tcout << s.count( 5 ) << endl;"}), Step({"\ts.erase( 5 );"}),
            Step({"\tfor ( int x : s )", "\t\tcout << x << ' ';", "\tcout << endl;"}), Step({"}"})},
        BuildMultisetCount);
    cases.emplace_back(
        "multimap::lower_bound, count", "multimap: equal keys in the order they were inserted",
        std::vector<CCaseStep>{
            Step({"#include <iostream>", "#include <map>", "using namespace std;", "", "int main()",
                  "{", "\tmultimap<int, int> m;"}),
            Step({"\tm.insert( { 2, 20 } );"}), Step({"\tm.insert( { 1, 10 } );"}),
            Step({"\tm.insert( { 2, 21 } );"}), Step({"\tm.insert( { 2, 22 } );"}),
            Step({"\tmultimap<int, int>::iterator lb = m.lower_bound( 2 );"}),
            Step({"\tcout << lb->second << endl;"}), Step({"\tcout << m.count( 2 ) << endl;"}),
            Step({"\tfor ( auto& [k, v] : m )", "\t\tcout << k << ':' << v << ' ';",
                  "\tcout << endl;"}),
            Step({"}"})},
        BuildMultimapLowerBound);
    cases.emplace_back(
        "unordered_set::rehash", "unordered_set: buckets, one list and a rehash",
        std::vector<CCaseStep>{
            Step({"#include <iostream>", "#include <unordered_set>", "using namespace std;", "",
                  "int main()", "{", "\tunordered_set<int> s;"}),
            Step({"\ts.insert( 4 );"}), Step({"\ts.insert( 17 );"}), Step({"\ts.insert( 30 );"}),
            Step({"\ts.insert( 10 );"}),
            Step({"\tcout << s.bucket_count() << ' ' << s.bucket( 30 ) << endl;"}),
            Step({"\tunordered_set<int>::iterator it = s.find( 30 );"}),
            Step({"\ts.rehash( 29 ); // it is invalidated"}),
            Step({"\tcout << s.bucket_count() << ' ' << s.bucket( 30 ) << endl;"}),
            Step({"\tfor ( int x : s )", "\t\tcout << x << ' ';", "\tcout << endl;"}), Step({"}"})},
        BuildUnorderedRehash);
    return cases;
}
