#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// The hash table under unordered_set<int> and unordered_map<int, int> as g++'s library keeps it:
// one singly linked list of every node, starting after a "before begin" node, and an array of
// buckets, each pointing to the node before its first (the before-begin node for the bucket that
// comes first in the list). std::hash<int> is the identity, so a key's bucket is the key modulo the
// bucket count. The bucket counts are the library's primes, chosen by its rehash policy; the model
// knows them up to 99733 buckets.

/// One node: its key, the next node in the list (-1 at the end) and, in a map, its mapped
/// value. Index 0 is the before-begin node. Erased nodes stay, unlinked, so that an index
/// names one node for good.
struct CHashNode {
    int m_key = 0;
    int m_next = -1;
    bool m_live = true;
    int m_mapped = 0;
};

inline constexpr int kBeforeBegin = 0;
inline constexpr int kNoNode = -1;

class CHashTable {
public:
    CHashTable();

    /// insert(key): returns whether a node was made; `rehashedTo` tells a rehash it caused.
    bool Insert(int key, std::optional<std::size_t>* rehashedTo = nullptr);
    /// insert({key, mapped}) of a map: a key held already keeps its mapped value.
    bool Insert(int key, int mapped, std::optional<std::size_t>* rehashedTo = nullptr);
    /// operator[](key): the node holding the key, made with mapped value 0 when none did.
    int Subscript(int key, std::optional<std::size_t>* rehashedTo = nullptr);
    /// Assigns through the reference operator[] returned.
    void SetMapped(int node, int mapped) { At(node).m_mapped = mapped; }
    /// erase(key): how many nodes went (0 or 1). An erase never rehashes.
    std::size_t Erase(int key);
    /// rehash(n) and reserve(n) as the library rounds them to its primes.
    void Rehash(std::size_t n);
    void Reserve(std::size_t n);
    /// The node holding the key, or -1; `compared` counts the keys of the bucket compared.
    int Find(int key, int* compared = nullptr) const;

    std::size_t BucketCount() const { return m_buckets.size(); }
    std::size_t Bucket(int key) const { return std::size_t(key) % m_buckets.size(); }
    std::size_t size() const { return m_size; }
    double LoadFactor() const { return double(m_size) / double(m_buckets.size()); }
    float MaxLoadFactor() const { return m_maxLoad; }
    /// The keys in iteration order (the list from begin( )).
    std::vector<int> Keys() const;
    /// The keys of one bucket, in the order its local iterators walk them.
    std::vector<int> BucketKeys(std::size_t bucket) const;
    const std::vector<CHashNode>& Nodes() const { return m_nodes; }
    /// Per bucket, the node before its first; -1 for an empty bucket.
    const std::vector<int>& Buckets() const { return m_buckets; }

private:
    CHashNode& At(int node) { return m_nodes[std::size_t(node)]; }
    const CHashNode& At(int node) const { return m_nodes[std::size_t(node)]; }
    std::size_t BucketOfNode(int node) const { return Bucket(At(node).m_key); }
    /// The prime bucket count for at least n buckets; sets the size that next needs a rehash.
    std::size_t NextBucketCount(std::size_t n);
    /// The bucket count inserting `added` more needs, if it needs another.
    std::optional<std::size_t> NeedsRehash(std::size_t added);
    void RehashTo(std::size_t count);
    int BeforeNode(std::size_t bucket, int key, int* compared) const;
    void LinkAtBucketBegin(std::size_t bucket, int node);

    std::vector<CHashNode> m_nodes;
    std::vector<int> m_buckets;
    std::size_t m_size = 0;
    float m_maxLoad = 1.0F;
    std::size_t m_nextResize = 0;
};
