#include "model/rbtree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The model against the library it copies: each operation is done on the real container with
// a comparator that logs what it is asked, and on the model; after every one the two trees,
// read node by node from the library's own links and colours, must print alike, and the
// comparisons must be the same questions in the same order.

namespace {

/// The questions a container asked its comparator, as "a<b".
std::vector<std::string>& AskedLog() {
    static std::vector<std::string> log;
    return log;
}

struct CLoggingLess {
    bool operator()(int a, int b) const {
        AskedLog().push_back(std::to_string(a) + "<" + std::to_string(b));
        return a < b;
    }
};

std::vector<std::string> Asked(const CRbCall& call) {
    std::vector<std::string> asked;
    for (const CRbEvent& e : call.m_events)
        if (e.m_kind == ERbEventKind::Compare)
            asked.push_back(std::to_string(e.m_lhs) + "<" + std::to_string(e.m_rhs));
    return asked;
}

int KeyOf(int key) {
    return key;
}
template <class A, class B> int KeyOf(const std::pair<A, B>& value) {
    return value.first;
}

/// The real tree printed as CRbTree::Shape prints the model's.
template <class Value> struct CRealTree {
    using Base = std::_Rb_tree_node_base; // NOLINT(bugprone-reserved-identifier)
    const Base* m_header = nullptr;

    static int Key(const Base* node) {
        return KeyOf(*static_cast<const std::_Rb_tree_node<Value>*>(node)->_M_valptr());
    }
    void Append(const Base* x, std::string& text) const {
        if (x == nullptr) {
            text += '.';
            return;
        }
        const std::string self = std::to_string(Key(x)) + (x->_M_color == std::_S_red ? "R" : "B");
        // Every child must point back, or the drawing's links would lie.
        EXPECT_TRUE(x->_M_left == nullptr || x->_M_left->_M_parent == x);
        EXPECT_TRUE(x->_M_right == nullptr || x->_M_right->_M_parent == x);
        if (x->_M_left == nullptr && x->_M_right == nullptr) {
            text += self;
            return;
        }
        text += "(" + self + " ";
        Append(x->_M_left, text);
        text += " ";
        Append(x->_M_right, text);
        text += ")";
    }
    std::string Shape() const {
        std::string text;
        Append(m_header->_M_parent, text);
        const auto key = [&](const Base* n) {
            return n == m_header ? std::string("end") : std::to_string(Key(n));
        };
        return text + " leftmost " + key(m_header->_M_left) + " rightmost " +
               key(m_header->_M_right);
    }
};

/// One row: the container kind and its operations, "+5" insert, "-5" erase(key), "?5" find,
/// "<5" lower_bound, ">5" upper_bound, "=5" equal_range, "#5" count, "[5" map's operator[].
struct CSequence {
    std::string m_name;
    ERbKeys m_keys = ERbKeys::Unique;
    bool m_map = false;
    std::vector<std::string> m_ops;
};

void PrintTo(const CSequence& s, std::ostream* os) {
    *os << s.m_name;
}

std::vector<std::string> Ops(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> ops;
    for (std::string op; in >> op;)
        ops.push_back(op);
    return ops;
}

/// 31 distinct keys inserted in a seeded order, then looked up, then two thirds erased in
/// another order; a multi container gets each key drawn from fewer values, so that equal
/// keys meet.
CSequence Random(unsigned seed, ERbKeys keys, bool map) {
    std::mt19937 random(seed);
    std::vector<int> values(31);
    for (int i = 0; i < 31; ++i)
        values[std::size_t(i)] = keys == ERbKeys::Unique ? i * 3 : int(random() % 12);
    std::shuffle(values.begin(), values.end(), random);
    CSequence s{"random" + std::to_string(seed) + (keys == ERbKeys::Equal ? "multi" : "") +
                    (map ? "map" : ""),
                keys,
                map,
                {}};
    for (int v : values)
        s.m_ops.push_back("+" + std::to_string(v));
    for (int i = 0; i < 8; ++i) {
        const char* kinds = map && keys == ERbKeys::Unique ? "?<>=#[" : "?<>=#";
        const std::size_t kindCount = std::string(kinds).size();
        s.m_ops.push_back(std::string(1, kinds[random() % kindCount]) +
                          std::to_string(int(random() % 95) - 1));
    }
    std::shuffle(values.begin(), values.end(), random);
    for (std::size_t i = 0; i < 21; ++i)
        s.m_ops.push_back("-" + std::to_string(values[i]));
    return s;
}

template <class Container> std::string Result(const Container& c, auto it) {
    return it == c.end() ? std::string("end") : std::to_string(KeyOf(*it));
}

std::string ModelResult(const CRbTree& t, int node) {
    return node == kRbHeader ? std::string("end") : std::to_string(t.Node(node).m_key);
}

/// Does one operation on the real container; returns what it returned, as text.
template <class Container> std::string RunReal(Container& c, char op, int key) {
    switch (op) {
    case '+': {
        typename Container::value_type value = [&] {
            if constexpr (requires { typename Container::mapped_type; })
                return typename Container::value_type(key, key * 10);
            else
                return key;
        }();
        // An rvalue, as insert({k, v}) passes it: an lvalue pair would pick the map's
        // template overload, which searches with lower_bound first.
        if constexpr (requires { c.insert(std::move(value)).second; })
            return Result(c, c.insert(std::move(value)).first);
        else
            return Result(c, c.insert(std::move(value)));
    }
    case '-':
        return std::to_string(c.erase(key));
    case '?':
        return Result(c, c.find(key));
    case '<':
        return Result(c, c.lower_bound(key));
    case '>':
        return Result(c, c.upper_bound(key));
    case '=': {
        const auto range = c.equal_range(key);
        return Result(c, range.first) + " " + Result(c, range.second);
    }
    case '#':
        return std::to_string(c.count(key));
    case '[':
        if constexpr (requires { c[key]; }) {
            c[key];
            return std::to_string(key);
        }
        break;
    default:
        break;
    }
    ADD_FAILURE() << "no operation " << op;
    return {};
}

std::string RunModel(CRbTree& t, char op, int key, CRbCall& call) {
    switch (op) {
    case '+':
        call = t.Insert(key, key * 10);
        return ModelResult(t, call.m_result);
    case '-':
        call = t.Erase(key);
        return std::to_string(call.m_count);
    case '?':
        call = t.Find(key);
        return ModelResult(t, call.m_result);
    case '<':
        call = t.LowerBound(key);
        return ModelResult(t, call.m_result);
    case '>':
        call = t.UpperBound(key);
        return ModelResult(t, call.m_result);
    case '=':
        call = t.EqualRange(key);
        return ModelResult(t, call.m_result) + " " + ModelResult(t, call.m_second);
    case '#':
        call = t.Count(key);
        return std::to_string(call.m_count);
    case '[':
        call = t.Subscript(key);
        return ModelResult(t, call.m_result);
    default:
        return {};
    }
}

template <class Container, class Value> void Compare(const CSequence& s) {
    Container real;
    CRbTree model(s.m_keys);
    for (const std::string& op : s.m_ops) {
        const int key = std::stoi(op.substr(1));
        AskedLog().clear();
        const std::string realResult = RunReal(real, op[0], key);
        CRbCall call;
        const std::string modelResult = RunModel(model, op[0], key, call);
        const CRealTree<Value> tree{real.end()._M_node};
        ASSERT_EQ(model.Shape(), tree.Shape()) << "after " << op;
        ASSERT_EQ(Asked(call), AskedLog()) << op;
        ASSERT_EQ(modelResult, realResult) << op;
        ASSERT_EQ(model.size(), real.size()) << op;
        // Each event's picture must be a tree the drawing can read: the last one is the
        // model as it stands.
        if (!call.m_events.empty()) {
            ASSERT_EQ(call.m_events.back().m_after, model.Nodes()) << op;
        }
    }
}

class RealTree : public testing::TestWithParam<CSequence> {};

TEST_P(RealTree, ModelBuildsTheSameTreeAndAsksTheSameComparisons) {
    const CSequence& s = GetParam();
    if (s.m_map && s.m_keys == ERbKeys::Unique)
        Compare<std::map<int, int, CLoggingLess>, std::pair<const int, int>>(s);
    else if (s.m_map)
        Compare<std::multimap<int, int, CLoggingLess>, std::pair<const int, int>>(s);
    else if (s.m_keys == ERbKeys::Unique)
        Compare<std::set<int, CLoggingLess>, int>(s);
    else
        Compare<std::multiset<int, CLoggingLess>, int>(s);
}

std::vector<CSequence> Sequences() {
    std::vector<CSequence> rows = {
        {"ascending", ERbKeys::Unique, false, Ops("+1 +2 +3 +4 +5 +6 +7 +8 +9 +10 ?4 ?11 ?0")},
        {"descending", ERbKeys::Unique, false, Ops("+9 +8 +7 +6 +5 +4 +3 +2 +1 <5 >5 =5 #5")},
        {"zigzag", ERbKeys::Unique, false, Ops("+5 +3 +8 +1 +4 +7 +9 +2 +6 +4 +5 -5 -3 -8 -1")},
        {"duplicates refused", ERbKeys::Unique, false, Ops("+2 +2 +1 +1 +3 +3 #3 #4")},
        {"erase to empty", ERbKeys::Unique, false, Ops("+4 +2 +6 -4 -2 -6 -6 +5 -5 ?5")},
        {"erase root with two children", ERbKeys::Unique, false,
         Ops("+10 +5 +15 +3 +7 +12 +18 +1 -10 -7 -5 -15")},
        {"erase leftmost and rightmost", ERbKeys::Unique, false,
         Ops("+1 +2 +3 +4 +5 +6 +7 -1 -7 -2 -6 <0 >7")},
        {"multiset equal keys", ERbKeys::Equal, false,
         Ops("+3 +3 +3 +1 +5 +3 =3 #3 <3 >3 -3 #3 -1 -5")},
        {"multiset whole tree one key", ERbKeys::Equal, false, Ops("+2 +2 +2 -2 #2")},
        {"map subscript", ERbKeys::Unique, true, Ops("+3 +1 [2 [2 [0 [9 [5 [4 [8 [6 [7 -3 [3")},
        {"multimap", ERbKeys::Equal, true, Ops("+1 +1 +2 +0 +1 =1 #1 -1 ?1")},
    };
    const unsigned seeds[] = {1, 2, 3, 29, 31, 2026};
    for (unsigned seed : seeds) {
        rows.push_back(Random(seed, ERbKeys::Unique, false));
        rows.push_back(Random(seed, ERbKeys::Equal, false));
        rows.push_back(Random(seed, ERbKeys::Unique, true));
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Sequences, RealTree, testing::ValuesIn(Sequences()),
                         [](const testing::TestParamInfo<CSequence>& info) {
                             std::string name = info.param.m_name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(RbTreeEvents, InsertTellsEachRecolouringAndRotationInTheLibrarysOrder) {
    CRbTree t;
    t.Insert(5);
    t.Insert(3);
    // 1 goes left of 3, whose parent 5 has no right child: one rotation right around 5, after
    // 3 is painted black and 5 red.
    const CRbCall call = t.Insert(1);
    std::vector<std::string> structure;
    for (const CRbEvent& e : call.m_events) {
        std::ostringstream line;
        switch (e.m_kind) {
        case ERbEventKind::Create:
            line << "create " << e.m_lhs;
            break;
        case ERbEventKind::Link:
            line << "link " << t.Node(e.m_node).m_key << " left of " << t.Node(e.m_other).m_key;
            break;
        case ERbEventKind::Recolour:
            line << "paint " << t.Node(e.m_node).m_key
                 << (e.m_colour == ERbColour::Red ? " red" : " black");
            break;
        case ERbEventKind::RotateRight:
            line << "rotate right at " << t.Node(e.m_node).m_key;
            break;
        default:
            continue;
        }
        structure.push_back(line.str());
    }
    EXPECT_EQ(structure, (std::vector<std::string>{"create 1", "link 1 left of 3", "paint 3 black",
                                                   "paint 5 red", "rotate right at 5"}));
    EXPECT_EQ(t.Shape(), "(3B 1R 5R) leftmost 1 rightmost 5");
}

TEST(RbTreeEvents, IteratorStepsWalkTheLinksAndEndIsTheHeader) {
    CRbTree t;
    for (int k : {4, 2, 6, 1, 3, 5, 7})
        t.Insert(k);
    // From 3 (no right child) ++ climbs to 2, then to 4, whose left child it came from.
    const int three = t.Find(3).m_result;
    const CRbCall next = t.Next(three);
    EXPECT_EQ(t.Node(next.m_result).m_key, 4);
    EXPECT_EQ(next.m_events.size(), 2U);
    // --end() is the rightmost in one step, through the header's right link.
    const CRbCall last = t.Prev(kRbHeader);
    EXPECT_EQ(t.Node(last.m_result).m_key, 7);
    EXPECT_EQ(last.m_events.size(), 1U);
    EXPECT_EQ(t.Next(last.m_result).m_result, kRbHeader);
    std::vector<int> keys;
    for (int i : t.InOrder())
        keys.push_back(t.Node(i).m_key);
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

} // namespace
