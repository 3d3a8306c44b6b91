#include "model/hashtable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace {

/// The library's bucket counts: a prime a little over each one before, roughly 8% apart.
constexpr std::array<std::size_t, 125> kPrimes{
    2,     3,     5,     7,     11,    13,    17,    19,    23,    29,    31,    37,
    41,    43,    47,    53,    59,    61,    67,    71,    73,    79,    83,    89,
    97,    103,   109,   113,   127,   137,   139,   149,   157,   167,   179,   193,
    199,   211,   227,   241,   257,   277,   293,   313,   337,   359,   383,   409,
    439,   467,   503,   541,   577,   619,   661,   709,   761,   823,   887,   953,
    1031,  1109,  1193,  1289,  1381,  1493,  1613,  1741,  1879,  2029,  2179,  2357,
    2549,  2753,  2971,  3209,  3469,  3739,  4027,  4349,  4703,  5087,  5503,  5953,
    6427,  6949,  7517,  8123,  8783,  9497,  10273, 11113, 12011, 12983, 14033, 15173,
    16411, 17749, 19183, 20753, 22447, 24281, 26267, 28411, 30727, 33223, 35933, 38873,
    42043, 45481, 49201, 53201, 57557, 62233, 67307, 72817, 78779, 85229, 92203, 99733};

/// Small requests skip the search: the count for 0 to 13 buckets.
constexpr std::array<std::size_t, 14> kSmall{2, 2, 2, 3, 5, 5, 7, 7, 11, 11, 11, 11, 13, 13};

/// The first node inserted into a table without buckets asks for at least this many.
constexpr std::size_t kFirstBuckets = 11;

} // namespace

CHashTable::CHashTable() : m_nodes(1, CHashNode{}), m_buckets(1, kNoNode) {}

std::size_t CHashTable::NextBucketCount(std::size_t n) {
    if (n < kSmall.size()) {
        // A table asked for no buckets keeps its single one and the size that triggers the
        // first real allocation.
        if (n == 0)
            return 1;
        m_nextResize = std::size_t(std::floor(double(kSmall[n]) * double(m_maxLoad)));
        return kSmall[n];
    }
    const auto* next = std::lower_bound(kPrimes.begin() + 6, kPrimes.end() - 1, n);
    m_nextResize = std::size_t(std::floor(double(*next) * double(m_maxLoad)));
    return *next;
}

std::optional<std::size_t> CHashTable::NeedsRehash(std::size_t added) {
    const std::size_t wanted = m_size + added;
    if (wanted <= m_nextResize)
        return std::nullopt;
    const double minBuckets =
        double(std::max(wanted, m_nextResize != 0 ? std::size_t(0) : kFirstBuckets)) /
        double(m_maxLoad);
    if (minBuckets >= double(m_buckets.size()))
        return NextBucketCount(
            std::max(std::size_t(std::floor(minBuckets)) + 1, m_buckets.size() * 2));
    m_nextResize = std::size_t(std::floor(double(m_buckets.size()) * double(m_maxLoad)));
    return std::nullopt;
}

void CHashTable::RehashTo(std::size_t count) {
    // The list is walked once from its start; each node goes to the front of its new bucket,
    // or, when that bucket is still empty, to the front of the whole list.
    std::vector<int> buckets(count, kNoNode);
    int p = At(kBeforeBegin).m_next;
    At(kBeforeBegin).m_next = kNoNode;
    std::size_t firstBucket = 0;
    while (p != kNoNode) {
        const int next = At(p).m_next;
        const std::size_t b = std::size_t(At(p).m_key) % count;
        if (buckets[b] == kNoNode) {
            At(p).m_next = At(kBeforeBegin).m_next;
            At(kBeforeBegin).m_next = p;
            buckets[b] = kBeforeBegin;
            if (At(p).m_next != kNoNode)
                buckets[firstBucket] = p;
            firstBucket = b;
        } else {
            At(p).m_next = At(buckets[b]).m_next;
            At(buckets[b]).m_next = p;
        }
        p = next;
    }
    m_buckets = std::move(buckets);
}

void CHashTable::LinkAtBucketBegin(std::size_t bucket, int node) {
    if (m_buckets[bucket] != kNoNode) {
        At(node).m_next = At(m_buckets[bucket]).m_next;
        At(m_buckets[bucket]).m_next = node;
        return;
    }
    // An empty bucket's node starts the whole list; the bucket that started it before now
    // starts after this node.
    At(node).m_next = At(kBeforeBegin).m_next;
    At(kBeforeBegin).m_next = node;
    if (At(node).m_next != kNoNode)
        m_buckets[BucketOfNode(At(node).m_next)] = node;
    m_buckets[bucket] = kBeforeBegin;
}

int CHashTable::BeforeNode(std::size_t bucket, int key, int* compared) const {
    int prev = m_buckets[bucket];
    if (prev == kNoNode)
        return kNoNode;
    for (int p = At(prev).m_next;; p = At(p).m_next) {
        if (compared)
            ++*compared;
        if (At(p).m_key == key)
            return prev;
        if (At(p).m_next == kNoNode || BucketOfNode(At(p).m_next) != bucket)
            return kNoNode;
        prev = p;
    }
}

int CHashTable::Find(int key, int* compared) const {
    const int prev = BeforeNode(Bucket(key), key, compared);
    return prev == kNoNode ? kNoNode : At(prev).m_next;
}

bool CHashTable::Insert(int key, std::optional<std::size_t>* rehashedTo) {
    return Insert(key, 0, rehashedTo);
}

bool CHashTable::Insert(int key, int mapped, std::optional<std::size_t>* rehashedTo) {
    if (rehashedTo)
        rehashedTo->reset();
    if (m_size > 0 && Find(key) != kNoNode)
        return false;
    const int node = int(m_nodes.size());
    m_nodes.push_back(CHashNode{key, kNoNode, true, mapped});
    // The node is made before the size is checked: a rehash it causes relinks the others
    // first, and it then goes to the front of its bucket under the new count.
    const std::optional<std::size_t> grown = NeedsRehash(1);
    if (grown)
        RehashTo(*grown);
    if (rehashedTo)
        *rehashedTo = grown;
    LinkAtBucketBegin(Bucket(key), node);
    ++m_size;
    return true;
}

int CHashTable::Subscript(int key, std::optional<std::size_t>* rehashedTo) {
    if (rehashedTo)
        rehashedTo->reset();
    const int found = Find(key);
    if (found != kNoNode)
        return found;
    Insert(key, 0, rehashedTo);
    return int(m_nodes.size()) - 1;
}

std::size_t CHashTable::Erase(int key) {
    if (m_size == 0)
        return 0;
    const std::size_t bucket = Bucket(key);
    const int prev = BeforeNode(bucket, key, nullptr);
    if (prev == kNoNode)
        return 0;
    const int node = At(prev).m_next;
    const int next = At(node).m_next;
    if (prev == m_buckets[bucket]) {
        // The bucket's first node goes: the bucket empties unless the next node is its own.
        if (next == kNoNode || BucketOfNode(next) != bucket) {
            if (next != kNoNode)
                m_buckets[BucketOfNode(next)] = m_buckets[bucket];
            m_buckets[bucket] = kNoNode;
        }
    } else if (next != kNoNode && BucketOfNode(next) != bucket) {
        m_buckets[BucketOfNode(next)] = prev;
    }
    At(prev).m_next = next;
    At(node).m_next = kNoNode;
    At(node).m_live = false;
    --m_size;
    return 1;
}

void CHashTable::Rehash(std::size_t n) {
    const std::size_t savedResize = m_nextResize;
    const std::size_t forElements = std::size_t(std::ceil(double(m_size + 1) / double(m_maxLoad)));
    const std::size_t count = NextBucketCount(std::max(forElements, n));
    if (count != m_buckets.size()) {
        RehashTo(count);
        return;
    }
    m_nextResize = savedResize;
}

void CHashTable::Reserve(std::size_t n) {
    Rehash(std::size_t(std::ceil(double(n) / double(m_maxLoad))));
}

std::vector<int> CHashTable::Keys() const {
    std::vector<int> keys;
    for (int p = At(kBeforeBegin).m_next; p != kNoNode; p = At(p).m_next)
        keys.push_back(At(p).m_key);
    return keys;
}

std::vector<int> CHashTable::BucketKeys(std::size_t bucket) const {
    std::vector<int> keys;
    if (m_buckets[bucket] == kNoNode)
        return keys;
    for (int p = At(m_buckets[bucket]).m_next; p != kNoNode && BucketOfNode(p) == bucket;
         p = At(p).m_next)
        keys.push_back(At(p).m_key);
    return keys;
}
