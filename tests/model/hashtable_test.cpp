/*
 * Drives the model `CHashTable` and a standard container through the same scripted operations and
 * checks that they agree after every step. `Ops` splits a script into operations, and `PrintTo`
 * gives each row a readable name. The two `Buckets` overloads and the two `Entries` overloads
 * print either side in one shared format, so a single assertion can compare whole tables and a
 * failure shows both in full. `HashSequences` and `MapSequences` build fixed rows that aim at
 * particular paths, then add seeded random rows. Each parameterised test starts both containers
 * empty and applies the operations in order, so each row is one independent history.
 */
#include "model/hashtable.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The model against g++'s unordered_set<int>: after every insert, erase, rehash and reserve
// the bucket count, the order of the whole list, and each bucket's keys in the order its
// local iterators walk them must be the real container's; an unordered_map<int, int> must
// also hold the same mapped value in every node.

namespace {

/// "+5" insert, "-5" erase, "r13" rehash(13), "R40" reserve(40).
struct CHashSequence {
    // Becomes the test's name once spaces are turned into underscores, so it must be unique within
    // its suite.
    std::string m_name;
    // The first character picks the operation and the rest is parsed with stoi.
    std::vector<std::string> m_ops;
};

// Lets gtest print a failing row by its name rather than by the raw bytes of the struct.
void PrintTo(const CHashSequence& s, std::ostream* os) {
    *os << s.m_name;
}

// Splits on any whitespace, and an empty text gives no operations.
std::vector<std::string> Ops(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> ops;
    for (std::string op; in >> op;)
        ops.push_back(op);
    return ops;
}

// One line per bucket, "b: keys", in local-iterator order. With the key as its own hash and 13
// buckets, keys 1, 14 and 27 would share the line "1:".
std::string Buckets(const std::unordered_set<int>& real) {
    std::string text;
    for (std::size_t b = 0; b < real.bucket_count(); ++b) {
        text += std::to_string(b) + ":";
        for (auto it = real.begin(b); it != real.end(b); ++it)
            text += " " + std::to_string(*it);
        text += "\n";
    }
    return text;
}

// Same format as the real overload, so the two strings compare directly.
std::string Buckets(const CHashTable& model) {
    std::string text;
    for (std::size_t b = 0; b < model.BucketCount(); ++b) {
        text += std::to_string(b) + ":";
        for (int k : model.BucketKeys(b))
            text += " " + std::to_string(k);
        text += "\n";
    }
    return text;
}

class RealHashTable : public testing::TestWithParam<CHashSequence> {};

TEST_P(RealHashTable, ModelKeepsTheSameBucketsAndList) {
    std::unordered_set<int> real;
    CHashTable model;
    for (const std::string& op : GetParam().m_ops) {
        // For "r0" this gives n = 0, which exercises rehash(0).
        const int n = std::stoi(op.substr(1));
        // The default branch takes 'R' and any other leading character as reserve.
        switch (op[0]) {
        case '+':
            // A duplicate must give false from both sides; a new key must give true.
            EXPECT_EQ(model.Insert(n), real.insert(n).second) << op;
            break;
        case '-':
            // For unique keys both sides must return 1 for a removed key and 0 for an absent one.
            EXPECT_EQ(model.Erase(n), real.erase(n)) << op;
            break;
        case 'r':
            real.rehash(std::size_t(n));
            model.Rehash(std::size_t(n));
            break;
        default:
            real.reserve(std::size_t(n));
            model.Reserve(std::size_t(n));
            break;
        }
        // ASSERT rather than EXPECT stops the row at the first divergence, so later operations do
        // not pile up follow-on failures.
        ASSERT_EQ(model.BucketCount(), real.bucket_count()) << "after " << op;
        ASSERT_EQ(model.Keys(), std::vector<int>(real.begin(), real.end())) << "after " << op;
        ASSERT_EQ(Buckets(model), Buckets(real)) << "after " << op;
        // Checks every live key's bucket index, not only the bucket lists.
        for (int k : model.Keys())
            ASSERT_EQ(model.Bucket(k), real.bucket(k)) << k;
    }
}

std::vector<CHashSequence> HashSequences() {
    std::vector<CHashSequence> rows = {
        {"first insert makes 13 buckets", Ops("+10 +17 +24 +3")},
        {"growth 13 29 59 127", Ops("+0 +1 +2 +3 +4 +5 +6 +7 +8 +9 +10 +11 +12 +13 +14 +15 "
                                    "+16 +17 +18 +19 +20 +21 +22 +23 +24 +25 +26 +27 +28 +29 "
                                    "+30 +31 +32 +33 +34 +35 +36 +37 +38 +39 +40 +41 +42 "
                                    "+43 +44 +45 +46 +47 +48 +49 +50 +51 +52 +53 +54 +55 "
                                    "+56 +57 +58 +59 +60")},
        {"collisions and erasures", Ops("+1 +14 +27 +2 +15 -14 -1 +40 -27 -2 -40 -15 +5")},
        {"rehash and reserve", Ops("r13 +10 +17 +24 r5 r40 R3 R100 -17 r0 +1 +2")},
        {"duplicates", Ops("+4 +4 +17 +17 -4 -4 +4")},
    };
    // A fixed seed, together with mt19937's output being defined by the standard, gives the same
    // random rows on every run.
    std::mt19937 random(29);
    // Six rows, each with 31 inserts of keys below 200, then 15 erasures, some of which miss and
    // must return 0, then one rehash below 90.
    for (int run = 0; run < 6; ++run) {
        CHashSequence s{"random" + std::to_string(run), {}};
        for (int i = 0; i < 31; ++i)
            s.m_ops.push_back("+" + std::to_string(int(random() % 200)));
        for (int i = 0; i < 15; ++i)
            s.m_ops.push_back("-" + std::to_string(int(random() % 200)));
        s.m_ops.push_back("r" + std::to_string(int(random() % 90)));
        rows.push_back(s);
    }
    return rows;
}

// gtest test names allow only letters, digits and underscores, so spaces in the row names are
// replaced.
INSTANTIATE_TEST_SUITE_P(Sequences, RealHashTable, testing::ValuesIn(HashSequences()),
                         [](const testing::TestParamInfo<CHashSequence>& info) {
                             std::string name = info.param.m_name;
                             for (char& c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

/// "+3=30" insert({3, 30}), "[2" operator[](2), "[2=20" m[2] = 20, "-1" erase(1),
/// "r13" rehash(13).
std::vector<CHashSequence> MapSequences() {
    std::vector<CHashSequence> rows = {
        {"insert and subscript", Ops("+3=30 +1=10 [2 [2=20 [3 +3=33 -1 [1=11 r13")},
        {"subscript grows the table", Ops("[0 [1 [2 [3 [4 [5 [6 [7 [8 [9 [10 [11 [12 [13=130 [14 "
                                          "[26=260 [39 [13")},
        {"one bucket", Ops("+1=1 +14=14 [27=27 -14 [14 -1 -27 [40=40 r5 [1")},
        {"rehash between", Ops("r29 +4=40 +17=170 [30=300 r0 +10=100 r60 -17 [17 r3")},
    };
    std::mt19937 random(2903);
    for (int run = 0; run < 6; ++run) {
        CHashSequence s{"random" + std::to_string(run), {}};
        for (int i = 0; i < 40; ++i) {
            // Key, value and kind are drawn in a fixed order, so each seeded row repeats exactly.
            const int key = int(random() % 120);
            const int value = int(random() % 1000);
            // Of the five residues, 0 and 1 insert, 2 reads through subscript, 3 assigns through
            // subscript and 4 erases. Inserts therefore make up about two fifths of the
            // operations.
            switch (random() % 5) {
            case 0:
            case 1:
                s.m_ops.push_back("+" + std::to_string(key) + "=" + std::to_string(value));
                break;
            case 2:
                s.m_ops.push_back("[" + std::to_string(key));
                break;
            case 3:
                s.m_ops.push_back("[" + std::to_string(key) + "=" + std::to_string(value));
                break;
            default:
                s.m_ops.push_back("-" + std::to_string(key));
                break;
            }
        }
        s.m_ops.push_back("r" + std::to_string(int(random() % 90)));
        rows.push_back(s);
    }
    return rows;
}

std::string Entries(const std::unordered_map<int, int>& real) {
    std::string text;
    for (const auto& [key, mapped] : real)
        text += std::to_string(key) + ":" + std::to_string(mapped) + " ";
    return text;
}

// Walks the model's node array from the kBeforeBegin sentinel along m_next indices until kNoNode.
// This reads the same singly linked order that the real map iterates.
std::string Entries(const CHashTable& model) {
    std::string text;
    for (int p = model.Nodes()[kBeforeBegin].m_next; p != kNoNode;
         p = model.Nodes()[std::size_t(p)].m_next)
        text += std::to_string(model.Nodes()[std::size_t(p)].m_key) + ":" +
                std::to_string(model.Nodes()[std::size_t(p)].m_mapped) + " ";
    return text;
}

class RealHashMap : public testing::TestWithParam<CHashSequence> {};

TEST_P(RealHashMap, ModelKeepsTheSameBucketsListAndMappedValues) {
    std::unordered_map<int, int> real;
    CHashTable model;
    for (const std::string& op : GetParam().m_ops) {
        // Is npos when the operation carries no "=value".
        const std::size_t assign = op.find('=');
        // With "+3=30", assign is 2 and substr(1, 2) gives "3=", so stoi reads the 3 and stops at
        // the '='. Without an '=', the rest of the text is taken.
        const int key = std::stoi(op.substr(1, assign));
        const int value = assign == std::string::npos ? 0 : std::stoi(op.substr(assign + 1));
        switch (op[0]) {
        case '+':
            EXPECT_EQ(model.Insert(key, value), real.insert({key, value}).second) << op;
            break;
        case '[': {
            // The real subscript inserts a value-initialised 0 for a missing key, so a newly
            // created model node must also hold 0.
            int& mapped = real[key];
            const int node = model.Subscript(key);
            ASSERT_NE(node, kNoNode) << op;
            EXPECT_EQ(model.Nodes()[std::size_t(node)].m_mapped, mapped) << op;
            // The assignment comes after the comparison, so the check sees the value from before
            // the write.
            if (assign != std::string::npos) {
                mapped = value;
                model.SetMapped(node, value);
            }
            break;
        }
        case '-':
            EXPECT_EQ(model.Erase(key), real.erase(key)) << op;
            break;
        // Every remaining operation is 'r', with the parsed number as the bucket count.
        default:
            real.rehash(std::size_t(key));
            model.Rehash(std::size_t(key));
            break;
        }
        ASSERT_EQ(model.BucketCount(), real.bucket_count()) << "after " << op;
        ASSERT_EQ(Entries(model), Entries(real)) << "after " << op;
        // Iterates the real map's entries; the list comparison above has already required the same
        // keys.
        for (const auto& [k, v] : real)
            ASSERT_EQ(model.Bucket(k), real.bucket(k)) << k << " after " << op;
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, RealHashMap, testing::ValuesIn(MapSequences()),
                         [](const testing::TestParamInfo<CHashSequence>& info) {
                             std::string name = info.param.m_name;
                             for (char& c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

} // namespace
