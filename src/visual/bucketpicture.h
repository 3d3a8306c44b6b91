#pragma once

#include "model/hashtable.h"
#include "model/placement.h"
#include "platform/cstring.h"

#include <vector>

/// The picture of an unordered_set<int> as the library keeps it: a row of buckets, each
/// numbered, under it the one list of every node from the "before begin" node, each node
/// linked to the next, and from every bucket that holds a node a line down to the node before
/// its first. A rehash draws the buckets anew and moves every node to its new place in the
/// list.
class CBucketPicture {
public:
    CBucketPicture(const CString& name, const CPlacement& origin, const CHashTable& table);

    /// insert(key) made on the model, told: the hash, the bucket, the keys compared there,
    /// a rehash if one came first, and the new node linked in; ends with the counts against
    /// the average constant guarantee.
    void PlayInsert(int key, const CHashTable& before, CHashTable& table);
    /// rehash(n) made on the model, told: the prime bucket count chosen, every node relinked.
    void PlayRehash(std::size_t n, CHashTable& table);
    /// Brings the picture to the table in one overlay.
    void Show(const CHashTable& table);

private:
    CPlacement BucketPlace(std::size_t bucket) const;
    CPlacement NodePlace(int position) const;

    CString m_name;
    CPlacement m_origin;
    int m_beforeBegin = -1;
    std::vector<int> m_bucketBoxes;
    std::vector<int> m_bucketLinks;
    /// Per node index: its circle and the line to its next node.
    std::vector<int> m_circles;
    std::vector<int> m_nextLinks;
    int m_beforeLink = -1;
};
