#pragma once

#include "model/hashtable.h"
#include "model/placement.h"
#include "platform/cstring.h"
#include "visual/danglingarrow.h"

#include <optional>
#include <vector>

/// What a node shows: its key (a set), or its key and mapped value (a map), "3:30" in a node
/// three cells wide, room for "-999:-999".
enum class EHashLabels { Key, KeyAndValue };

/// The picture of an unordered_set<int> or unordered_map<int, int> as the library keeps it: a row
/// of buckets, each numbered, under it the one list of every node from the "before begin" node,
/// each node linked to the next, and from every bucket that holds a node a line down to the node
/// before its first. A rehash draws the buckets anew and moves every node to its new place in the
/// list; every iterator drawn into the table turns into a dangling arrow, as the standard
/// invalidates them all.
class CBucketPicture {
public:
    CBucketPicture(const CString& name, const CPlacement& origin, const CHashTable& table,
                   EHashLabels labels = EHashLabels::Key);

    /// insert(key) made on the model, told: the hash, the bucket, the keys compared there,
    /// a rehash if one came first, and the new node linked in; ends with the counts against
    /// the average constant guarantee.
    void PlayInsert(int key, const CHashTable& before, CHashTable& table);
    /// The same for a map's insert or emplace of {key, mapped}, told as `call`; a key held
    /// already keeps its node and mapped value.
    void PlayInsert(const CString& call, int key, int mapped, const CHashTable& before,
                    CHashTable& table);
    /// operator[](key) made on the model, told: the walk of the key's bucket, then either the
    /// node found (nothing inserted) or the node made with mapped value 0, as an insert.
    /// Returns the node whose mapped value the reference names.
    int PlaySubscript(int key, const CHashTable& before, CHashTable& table);
    /// Draws the node's new mapped value, assigned through the reference operator[] returned.
    void Assign(int node, const CHashTable& table);
    /// erase(key) made on the model, told: the walk of the key's bucket, the node unlinked and
    /// each bucket pointer that changes with it. An iterator on the node dangles. Returns the
    /// number of nodes erased.
    std::size_t PlayErase(int key, CHashTable& table);
    /// find(key) on the table, told: the hash, the bucket, the keys compared there, against
    /// the average constant guarantee. Returns the node holding the key, or kNoNode.
    int PlayFind(int key, const CHashTable& table);
    /// rehash(n) made on the model, told: the prime bucket count chosen, every node relinked
    /// and every iterator dangling; nothing happens when the count stays.
    void PlayRehash(std::size_t n, CHashTable& table);
    /// Brings the picture to the table in one overlay.
    void Show(const CHashTable& table);
    /// Draws the iterator `name` onto the node of index `node` (of the table's nodes), as an
    /// arrow up from its label box under the list; one drawn before, valid or dangling, is
    /// drawn anew there.
    void SetIterator(const CString& name, const CHashTable& table, int node);
    /// Takes the iterator out of the picture (nothing when there is none): it points at no
    /// node, as end( ) does.
    void HideIterator(const CString& name);

private:
    static constexpr bool kValid = false;
    static constexpr bool kDangling = true;
    /// The names of the drawn iterators that dangle (kDangling) or are valid.
    std::vector<CString> IteratorNames(bool dangling) const;
    struct CIteratorMark {
        CString m_name;
        int m_node = -1;
        int m_box = -1;
        int m_arrow = -1;
        CDanglingArrow m_dangling;
    };

    /// Every valid iterator dangles, told once each: after a rehash.
    void Invalidate();
    /// The shared part of insert, emplace and a missing key's operator[]: the new node (when
    /// `inserted`), a rehash it caused, the picture brought to the table and the load factor.
    void TellInsertion(const CHashNode& node, bool inserted, const CHashTable& before,
                       const CHashTable& table, const std::optional<std::size_t>& rehashed);
    /// The key's bucket and the keys compared walking it, `outcome` ending the sentence.
    /// Returns how many keys were compared.
    int TellBucketWalk(int key, const CHashTable& table, const CString& outcome);
    /// "3" in a set, "{3, 30}" in a map: how the sentences name a node's value.
    CString NodeText(const CHashNode& node) const;
    CString Label(const CHashNode& node) const;
    CPlacement IteratorBoxPlace(int position) const;
    /// Puts the valid iterators under their nodes' places now.
    void PlaceIterators();
    CPlacement BucketPlace(std::size_t bucket) const;
    CPlacement NodePlace(int position) const;

    CString m_name;
    CPlacement m_origin;
    EHashLabels m_labels = EHashLabels::Key;
    /// Cells a node is wide, and cells from one node of the list to the next.
    int m_nodeCells = 1;
    int m_pitchCells = 2;
    int m_beforeBegin = -1;
    std::vector<int> m_bucketBoxes;
    std::vector<int> m_bucketLinks;
    /// Per node index: its circle and the line to its next node.
    std::vector<int> m_circles;
    std::vector<int> m_nextLinks;
    int m_beforeLink = -1;
    /// Per node index: its place in the list as last shown (-1: none).
    std::vector<int> m_position;
    std::vector<CIteratorMark> m_iterators;
};
