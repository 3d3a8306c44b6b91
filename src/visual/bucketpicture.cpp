/*
 * Draws a hash table as a row of numbered bucket boxes above a singly linked list of node circles
 * that starts at a "before begin" rectangle, and narrates insert, operator[], find, erase and
 * rehash calls on it. Show is the single redraw routine. It keeps one circle and one next link per
 * node index, hides the objects of unlinked nodes, moves the rest to their list order, and points
 * each bucket at the node before its first. Each Play method opens a call, narrates the hash and
 * the bucket walk, changes the table, redraws it and closes the call. Iterator marks follow their
 * node through m_position. They become dangling marks when their node is erased or the table
 * rehashes, and a CIteratorWatch reports which valid iterators were left dangling.
 */
#include "visual/bucketpicture.h"

#include "model/objectidentity.h"
#include "platform/colours.h"
#include "scene/narration.h"
#include "scene/scenebuilder.h"

#include <algorithm>
#include <cmath>

namespace {

CPlacement At(int x, int y) {
    return CPlacement(POINT{x, y}, 0, 2);
}

/// Cells from one node of the list to the next: a set's node is one cell wide, a map's three
/// ("-999:-999" fits), each with a cell for the link after it. Rows from the buckets down to
/// the list.
constexpr int kKeyPitchCells = 2;
constexpr int kMapNodeCells = 3;
constexpr int kMapPitchCells = 4;
constexpr int kListRows = 4;
// The width of the before-begin rectangle in cells; the first node sits one cell to its right.
constexpr int kBeforeBeginCells = 4;
/// Rows from the list down to an iterator's label box.
constexpr int kIteratorRows = 2;

} // namespace

CBucketPicture::CBucketPicture(const CString& name, const CPlacement& origin,
                               const CHashTable& table, EHashLabels labels)
    : m_name(name), m_origin(origin), m_labels(labels),
      m_nodeCells(labels == EHashLabels::KeyAndValue ? kMapNodeCells : 1),
      m_pitchCells(labels == EHashLabels::KeyAndValue ? kMapPitchCells : kKeyPitchCells) {
    // The node width and the spacing between nodes are chosen once from the labels, so a map's
    // wider nodes get a wider spacing.
    Narrate(m_name + " made with " + CountedNoun(int(table.BucketCount()), "bucket", "buckets"),
            ESentence::Lifetime);
    CPlacement list = m_origin;
    list.RowsDown(kListRows);
    // The before-begin rectangle sits on the list row, kListRows below the buckets, at the
    // origin's x.
    m_beforeBegin = AddRectangle(list, kBeforeBeginCells, "before begin", kBlack);
    Show(table);
}

// Bucket b lies b cells right of the origin; for example, bucket 3 lies three cells right of it.
CPlacement CBucketPicture::BucketPlace(std::size_t bucket) const {
    return At(m_origin.m_x + int(bucket) * CellSize(), m_origin.m_y);
}

// A node's x in cells is kBeforeBeginCells + 1 + position × pitch: position 2 gives 4 + 1 + 4 = 9
// for a set and 4 + 1 + 8 = 13 for a map. Position -1 is used only for its y, because callers
// overwrite the x.
CPlacement CBucketPicture::NodePlace(int position) const {
    return At(m_origin.m_x + (kBeforeBeginCells + 1 + position * m_pitchCells) * CellSize(),
              m_origin.m_y + kListRows * CellSize());
}

CPlacement CBucketPicture::IteratorBoxPlace(int position) const {
    CPlacement box = NodePlace(position);
    box.RowsDown(kIteratorRows);
    // The one-cell box stands centred under a node that may be wider.
    box.m_x += (m_nodeCells - 1) * CellSize() / 2;
    return box;
}

// The braced form is used in narration, while Label's compact "key:mapped" form goes inside a
// circle.
CString CBucketPicture::NodeText(const CHashNode& node) const {
    if (m_labels == EHashLabels::KeyAndValue)
        return CString::Formatted("{%d, %d}", node.m_key, node.m_mapped);
    return CString::Formatted("%d", node.m_key);
}

CString CBucketPicture::Label(const CHashNode& node) const {
    if (m_labels == EHashLabels::KeyAndValue)
        return CString::Formatted("%d:%d", node.m_key, node.m_mapped);
    return CString::Formatted("%d", node.m_key);
}

void CBucketPicture::Show(const CHashTable& table) {
    const std::size_t count = table.BucketCount();
    DuplicateFirstFrame();
    // A changed bucket count, either the first build or a rehash, replaces every bucket box and
    // hides every bucket link; the links are then redrawn below from -1.
    if (m_bucketBoxes.size() != count) {
        for (int box : m_bucketBoxes)
            HideObject(box);
        for (int link : m_bucketLinks)
            if (link >= 0)
                HideObject(link);
        m_bucketBoxes.clear();
        m_bucketLinks.assign(count, -1);
        for (std::size_t b = 0; b < count; ++b)
            m_bucketBoxes.push_back(
                AddRectangle(BucketPlace(b), 1, CString::Formatted("%zu", b), kBlack));
    }
    // The list's order gives each node its place; a node moves when nodes go before it.
    const std::vector<CHashNode>& nodes = table.Nodes();
    // These vectors are indexed like table.Nodes() and grow with -1 for new indexes. Index 0 never
    // gets a circle, because the loops start at 1.
    m_circles.resize(nodes.size(), -1);
    m_nextLinks.resize(nodes.size(), -1);
    std::vector<int> position(nodes.size(), -1);
    int at = 0;
    // Walking the list from before-begin gives the linked nodes positions 0, 1, 2, … in list
    // order; indexes that are not reached keep -1.
    for (int p = nodes[kBeforeBegin].m_next; p != kNoNode; p = nodes[std::size_t(p)].m_next)
        position[std::size_t(p)] = at++;
    // m_position is kept for the iterator marks, which look up their node's position outside Show.
    m_position = position;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        // A node that is no longer linked loses its circle and its next link, and both slots
        // return to -1 so a later reuse of the index draws new ones.
        if (position[i] < 0) {
            if (m_circles[i] >= 0)
                HideObject(m_circles[i]);
            if (m_nextLinks[i] >= 0)
                HideObject(m_nextLinks[i]);
            m_circles[i] = -1;
            m_nextLinks[i] = -1;
            continue;
        }
        const CPlacement place = NodePlace(position[i]);
        // An existing circle is moved within the same frame rather than redrawn, so a node keeps
        // its object when nodes are inserted before it.
        if (m_circles[i] < 0)
            m_circles[i] = AddCircle(place, m_nodeCells, Label(nodes[i]), kBlack);
        else
            MoveObject(m_circles[i], place, kSameFrame);
    }
    // The link slot is passed by reference, so a line that is created is recorded in it and later
    // calls move that line.
    const auto linkBetween = [&](int& line, const CPlacement& from, const CPlacement& to) {
        if (line < 0)
            line = AddLine(from, to, CString(), kBlack);
        else
            MoveLine(line, from, to);
    };
    // Each node's next link runs from its right edge to the next node's left edge.
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        if (position[i] < 0)
            continue;
        // The last node of the list has no next link; any link it had before is hidden.
        if (nodes[i].m_next == kNoNode) {
            if (m_nextLinks[i] >= 0)
                HideObject(m_nextLinks[i]);
            m_nextLinks[i] = -1;
            continue;
        }
        // The link starts at the node's right edge, half a cell down, and ends at the next node's
        // left edge at the same height.
        CPlacement from = NodePlace(position[i]);
        from.m_x += m_nodeCells * CellSize();
        from.m_y += CellSize() / 2;
        CPlacement to = NodePlace(position[std::size_t(nodes[i].m_next)]);
        to.m_y += CellSize() / 2;
        linkBetween(m_nextLinks[i], from, to);
    }
    if (nodes[kBeforeBegin].m_next != kNoNode) {
        CPlacement from = NodePlace(-1);
        // The before-begin link starts at the right edge of the before-begin rectangle.
        from.m_x = m_origin.m_x + kBeforeBeginCells * CellSize();
        from.m_y += CellSize() / 2;
        CPlacement to = NodePlace(0);
        to.m_y += CellSize() / 2;
        linkBetween(m_beforeLink, from, to);
    }
    // Each bucket points at the node before its first: its link ends on that node's top.
    for (std::size_t b = 0; b < count; ++b) {
        // A bucket's entry is the index of the node before its first node, kBeforeBegin when that
        // first node heads the list, or kNoNode when the bucket is empty.
        const int before = table.Buckets()[b];
        if (before == kNoNode) {
            if (m_bucketLinks[b] >= 0)
                HideObject(m_bucketLinks[b]);
            m_bucketLinks[b] = -1;
            continue;
        }
        CPlacement from = BucketPlace(b);
        from.m_x += CellSize() / 2;
        from.m_y += CellSize();
        CPlacement to =
            before == kBeforeBegin ? NodePlace(-1) : NodePlace(position[std::size_t(before)]);
        if (before == kBeforeBegin)
            to.m_x = m_origin.m_x + kBeforeBeginCells * CellSize() / 2;
        else
            // A quarter cell left of the node's middle, which lies on a bucket's middle: two
            // links crossing from each other's ends would otherwise share one rectangle, and
            // the frames keep one line per rectangle.
            to.m_x += m_nodeCells * CellSize() / 2 - CellSize() / 4;
        linkBetween(m_bucketLinks[b], from, to);
    }
    // Iterators are placed last, after m_position holds the new order.
    PlaceIterators();
}

int CBucketPicture::TellBucketWalk(int key, const CHashTable& table, const CString& outcome) {
    // The narration states the bucket as key % count; for example, key 23 with 11 buckets is
    // narrated as bucket 1.
    const std::size_t bucket = table.Bucket(key);
    Narrate(CString::Formatted("bucket %d %% %zu = %zu", key, table.BucketCount(), bucket),
            ESentence::Other);
    int compared = 0;
    // Find runs only to count the comparisons of the walk, and each comparison is added to the
    // operation count.
    table.Find(key, &compared);
    for (int i = 0; i < compared; ++i)
        CountOperation(EOperation::Comparison);
    const std::size_t held = table.BucketKeys(bucket).size();
    Narrate(CString::Formatted("bucket %zu holds %zu ", bucket, held) +
                (held == 1 ? "node" : "nodes") + ": " +
                CountedNoun(compared, "key compared", "keys compared") + outcome,
            ESentence::Comparison);
    return compared;
}

void CBucketPicture::TellInsertion(const CHashNode& node, bool inserted, const CHashTable& before,
                                   const CHashTable& table,
                                   const std::optional<std::size_t>& rehashed) {
    // A rehash of an empty table is narrated as the first building of the buckets; any other
    // rehash is narrated as the load factor passing its maximum.
    if (rehashed && before.size() == 0)
        Narrate(CString::Formatted("the first node makes the buckets: at least 11, the "
                                   "library's next prime is %zu",
                                   *rehashed),
                ESentence::Lifetime);
    else if (rehashed)
        Narrate(CString::Formatted("%zu elements would pass max_load_factor times %zu buckets: "
                                   "rehash to %zu buckets, every node relinked",
                                   before.size() + 1, before.BucketCount(), *rehashed),
                ESentence::Lifetime);
    if (inserted)
        Narrate(
            "a node holding " + NodeText(node) +
                CString::Formatted(" linked at the front of bucket %zu", table.Bucket(node.m_key)),
            ESentence::Lifetime);
    else
        Narrate(CString::Formatted("a node holds %d already: nothing is inserted", node.m_key),
                ESentence::Other);
    // The redraw happens before Invalidate, so the marks are made dangling in the relinked
    // picture.
    Show(table);
    if (rehashed)
        Invalidate();
    // For example, 3 elements in 11 buckets are narrated as load factor 3 / 11 followed by its
    // value.
    Narrate(CString::Formatted("load factor %zu / %zu = ", table.size(), table.BucketCount()) +
                NarratedNumber(table.LoadFactor()) + ", max_load_factor " +
                NarratedNumber(double(table.MaxLoadFactor())),
            ESentence::Other);
}

namespace {

void TellHash(int key) {
    Narrate(CString::Formatted("hash(%d) = %d: std::hash<int> is the identity", key, key),
            ESentence::Other);
}

/// The closing sentence's count against the guarantee.
CString Guarantee(int compared, bool rehashed) {
    // Example result: "2 comparisons (guarantee: constant on average, the nodes of one bucket)",
    // with a rehash clause added when the call rehashed.
    return CountedNoun(compared, "comparison", "comparisons") +
           " (guarantee: constant on average, the nodes of one bucket" +
           (rehashed ? "; the rehash is linear in the size)" : ")");
}

} // namespace

void CBucketPicture::PlayInsert(int key, const CHashTable& before, CHashTable& table) {
    // A set's insert uses the same path as a map's, with a mapped value of 0.
    PlayInsert(CString::Formatted("%s.insert(%d)", m_name.c_str(), key), key, 0, before, table);
}

void CBucketPicture::PlayInsert(const CString& call, int key, int mapped, const CHashTable& before,
                                CHashTable& table) {
    // The watch is built from the iterators valid before the call; watch.Tell at the end passes
    // those that now dangle.
    const CIteratorWatch watch(m_name, call, IteratorNames(kValid),
                               "an insert invalidates every iterator when it rehashes, and none "
                               "otherwise; it rehashes when the size would pass max_load_factor "
                               "times the bucket count");
    // The closing sentence with the guarantee is narrated only when OpenCall reports this call as
    // the outermost.
    const bool outermost = OpenCall(call);
    Narrate(call, ESentence::Call);
    TellHash(key);
    // An empty table has no bucket to walk: the library compares nothing and hashes later.
    const int compared = before.size() > 0 ? TellBucketWalk(key, before, CString()) : 0;
    std::optional<std::size_t> rehashed;
    const bool inserted = table.Insert(key, mapped, &rehashed);
    // After Insert the key is in the table whether or not it was new, so Find gives the node to
    // narrate.
    const int node = table.Find(key);
    TellInsertion(table.Nodes().at(std::size_t(node)), inserted, before, table, rehashed);
    if (outermost)
        Narrate(call + ": " + Guarantee(compared, rehashed.has_value()), ESentence::Call,
                EEventKind::CallEnd);
    CloseCall();
    watch.Tell(IteratorNames(kDangling));
}

int CBucketPicture::PlaySubscript(int key, const CHashTable& before, CHashTable& table) {
    const CString call = m_name + CString::Formatted("[%d]", key);
    const bool outermost = OpenCall(call);
    Narrate(call, ESentence::Call);
    TellHash(key);
    // Found is looked up in the table before the call, since the table passed in changes with
    // Subscript.
    const int found = before.Find(key);
    const int compared = before.size() > 0
                             ? TellBucketWalk(key, before,
                                              found == kNoNode ? CString(", none equal")
                                                               : CString(", the node found"))
                             : 0;
    std::optional<std::size_t> rehashed;
    const int node = table.Subscript(key, &rehashed);
    const CHashNode& made = table.Nodes().at(std::size_t(node));
    if (found != kNoNode) {
        Narrate(CString::Formatted("a reference to its mapped value %d; nothing is inserted",
                                   made.m_mapped),
                ESentence::Other);
    } else {
        Narrate(CString::Formatted("no node holds %d: operator[] inserts one, its mapped value "
                                   "value-initialised to 0",
                                   key),
                ESentence::Lifetime);
        // Only a newly made node gets the insertion narration and the redraw; an existing one is
        // only referenced.
        TellInsertion(made, true, before, table, rehashed);
    }
    if (outermost)
        Narrate(call + ": " + Guarantee(compared, rehashed.has_value()), ESentence::Call,
                EEventKind::CallEnd);
    CloseCall();
    return node;
}

void CBucketPicture::Assign(int node, const CHashTable& table) {
    const CHashNode& assigned = table.Nodes().at(std::size_t(node));
    Narrate(CString::Formatted("%d assigned to the mapped value of key %d", assigned.m_mapped,
                               assigned.m_key),
            ESentence::Assignment);
    // The circle's label is changed in a new frame, so the assignment appears as its own step.
    SetObjectText(m_circles.at(std::size_t(node)), Label(assigned), kNewFrame);
}

int CBucketPicture::PlayFind(int key, const CHashTable& table) {
    const CString call = CString::Formatted("%s.find(%d)", m_name.c_str(), key);
    const bool outermost = OpenCall(call);
    Narrate(call, ESentence::Call);
    TellHash(key);
    const int node = table.Find(key);
    // find changes nothing, so the walk is narrated on the same table that is searched.
    const int compared = TellBucketWalk(key, table,
                                        node == kNoNode ? CString(", none equal: end( )")
                                                        : CString(", the node found"));
    if (outermost)
        Narrate(call + ": " + Guarantee(compared, false), ESentence::Call, EEventKind::CallEnd);
    CloseCall();
    return node;
}

std::size_t CBucketPicture::PlayErase(int key, CHashTable& table) {
    const CString call = CString::Formatted("%s.erase(%d)", m_name.c_str(), key);
    const bool outermost = OpenCall(call);
    Narrate(call, ESentence::Call);
    TellHash(key);
    // The copy keeps the links from before the erase, which the narration of the unlinking needs.
    const CHashTable before = table;
    const int node = before.Find(key);
    const int compared =
        before.size() > 0
            ? TellBucketWalk(key, before,
                             node == kNoNode ? CString(", none equal: nothing is erased")
                                             : CString(", the node found"))
            : 0;
    const std::size_t erased = table.Erase(key);
    if (erased > 0) {
        const std::vector<CHashNode>& nodes = before.Nodes();
        const auto named = [&](int p) {
            if (p == kBeforeBegin)
                return CString("before begin");
            if (p == kNoNode)
                return CString("nothing");
            return "the node holding " + NodeText(nodes.at(std::size_t(p)));
        };
        // Starting from before-begin, the walk ends at the node whose next link is the erased
        // node. That node exists because erased > 0 means the key was in the list.
        int prev = kBeforeBegin;
        while (nodes.at(std::size_t(prev)).m_next != node)
            prev = nodes.at(std::size_t(prev)).m_next;
        Narrate("the node holding " + NodeText(nodes.at(std::size_t(node))) +
                    " unlinked: " + named(prev) + " now links to " +
                    named(nodes.at(std::size_t(node)).m_next) + ", and the node is destroyed",
                ESentence::Lifetime);
        // A bucket points at the node before its first: erasing a first node, or the node
        // before another bucket's first, moves those pointers.
        for (std::size_t b = 0; b < table.BucketCount(); ++b) {
            // Only the buckets whose entry changed are narrated.
            const int was = before.Buckets()[b];
            const int now = table.Buckets()[b];
            if (was == now)
                continue;
            if (now == kNoNode)
                Narrate(CString::Formatted("bucket %zu is empty now", b), ESentence::Other);
            else
                Narrate(CString::Formatted("bucket %zu now points at ", b) + named(now) +
                            ", the node before its first",
                        ESentence::Other);
        }
        // The redraw runs only when a node was erased. It hides that node's circle, and
        // PlaceIterators turns any iterator on it into a dangling mark.
        Show(table);
    }
    if (outermost)
        Narrate(call + ": " + Guarantee(compared, false) +
                    CString::Formatted("; returns %zu", erased),
                ESentence::Call, EEventKind::CallEnd);
    CloseCall();
    return erased;
}

void CBucketPicture::PlayRehash(std::size_t n, CHashTable& table) {
    const CString call = CString::Formatted("%s.rehash(%zu)", m_name.c_str(), n);
    const CIteratorWatch watch(m_name, call, IteratorNames(kValid),
                               "a rehash relinks the nodes into new buckets; think of what an "
                               "iterator into the old buckets is left with");
    const bool outermost = OpenCall(call);
    Narrate(call, ESentence::Call);
    const std::size_t old = table.BucketCount();
    table.Rehash(n);
    // An unchanged bucket count returns early: nothing is redrawn and no iterator is invalidated,
    // although the watch still reports.
    if (table.BucketCount() == old) {
        // The library relinks nothing when the count it rounds to is the one it has, so the
        // iterators into it stay valid.
        Narrate(CString::Formatted("the library's prime for %zu is the %zu buckets there are: no "
                                   "node is relinked, and every iterator stays valid",
                                   n, old),
                ESentence::Other);
        if (outermost)
            Narrate(call + ": the bucket count stays, nothing is done", ESentence::Call,
                    EEventKind::CallEnd);
        CloseCall();
        watch.Tell(IteratorNames(kDangling));
        return;
    }
    Narrate(CString::Formatted("the next of the library's primes from %zu: %zu buckets (were %zu)",
                               n, table.BucketCount(), old),
            ESentence::Other);
    Narrate(CString::Formatted("every one of the %zu nodes relinked; every iterator into ",
                               table.size()) +
                m_name + " is invalidated",
            ESentence::Lifetime);
    Show(table);
    // After a real rehash every live iterator mark becomes dangling.
    Invalidate();
    if (outermost)
        Narrate(call + CString::Formatted(" on %zu elements: linear in the size", table.size()),
                ESentence::Call, EEventKind::CallEnd);
    CloseCall();
    watch.Tell(IteratorNames(kDangling));
}

void CBucketPicture::SetIterator(const CString& name, const CHashTable& table, int node) {
    // Marks are found by name, and a new name appends a mark. Setting an existing name again moves
    // that mark.
    auto mark = std::find_if(m_iterators.begin(), m_iterators.end(),
                             [&](const CIteratorMark& m) { return m.m_name == name; });
    if (mark == m_iterators.end()) {
        mark = m_iterators.insert(m_iterators.end(), CIteratorMark{});
        mark->m_name = name;
    }
    // Pointing the iterator at a node again removes any dangling mark it had.
    mark->m_dangling.Hide();
    mark->m_node = node;
    const CPlacement box = IteratorBoxPlace(m_position.at(std::size_t(node)));
    // The box and the arrow are created once per mark; the arrow starts with zero length and gets
    // its place from PlaceIterators.
    if (mark->m_box < 0) {
        mark->m_box = AddRectangle(box, 1, name, kBlack);
        SetObjectIdentity(mark->m_box, CObjectIdentity(CObjectIdentity::ERole::Label));
    }
    if (mark->m_arrow < 0) {
        mark->m_arrow = AddLine(box, box, name, kBlack);
        SetObjectIdentity(mark->m_arrow, CObjectIdentity::Iterator(m_name, name));
    }
    PlaceIterators();
    Narrate(name + " points at the node holding " + NodeText(table.Nodes().at(std::size_t(node))),
            ESentence::IteratorCopy);
}

void CBucketPicture::HideIterator(const CString& name) {
    const auto mark = std::find_if(m_iterators.begin(), m_iterators.end(),
                                   [&](const CIteratorMark& m) { return m.m_name == name; });
    // An unknown name is ignored.
    if (mark == m_iterators.end())
        return;
    mark->m_dangling.Hide();
    for (int object : {mark->m_box, mark->m_arrow})
        if (object >= 0)
            HideObject(object);
    m_iterators.erase(mark);
}

void CBucketPicture::PlaceIterators() {
    for (CIteratorMark& mark : m_iterators) {
        // A mark without an arrow is already dangling and stays where it is.
        if (mark.m_arrow < 0)
            continue;
        // A node whose position is -1 is no longer linked, so its iterator is narrated as
        // invalidated by the erase.
        if (m_position.at(std::size_t(mark.m_node)) < 0) {
            mark.m_dangling.Replace(mark.m_arrow, m_name);
            mark.m_arrow = -1;
            Narrate(mark.m_name + " is invalidated: its node was erased", ESentence::Other);
            continue;
        }
        const CPlacement node = NodePlace(m_position.at(std::size_t(mark.m_node)));
        const CPlacement box = IteratorBoxPlace(m_position.at(std::size_t(mark.m_node)));
        MoveObject(mark.m_box, box, kSameFrame);
        CPlacement from = box;
        // The arrow runs straight up from the middle of the box to the bottom of its node.
        from.m_x += CellSize() / 2;
        CPlacement to = node;
        to.m_x = from.m_x;
        to.m_y += CellSize();
        MoveLine(mark.m_arrow, from, to);
    }
}

std::vector<CString> CBucketPicture::IteratorNames(bool dangling) const {
    std::vector<CString> names;
    for (const CIteratorMark& mark : m_iterators)
        if (mark.m_dangling.IsDrawn() == dangling && (dangling || mark.m_arrow >= 0))
            names.push_back(mark.m_name);
    return names;
}

void CBucketPicture::Invalidate() {
    for (CIteratorMark& mark : m_iterators) {
        // Marks that are already dangling are skipped, so each iterator is narrated as invalidated
        // only once.
        if (mark.m_arrow < 0)
            continue;
        mark.m_dangling.Replace(mark.m_arrow, m_name);
        mark.m_arrow = -1;
        Narrate(mark.m_name + " is invalidated: a rehash invalidates every iterator into " + m_name,
                ESentence::Other);
    }
}
