// The list pictures against the real library: the same member calls on a std::list or
// std::forward_list of logging ints and on the picture, compared after every call: the order
// of both lists as linked and as drawn, and the log of constructions, copies, comparisons
// and destructions, entry by entry (splice and reverse copy nothing, so theirs are empty).

#include "animate/oracle.h"
#include "visual/listnodes.h"
#include "visual/listoperations.h"
#include "visual/scenecase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <forward_list>
#include <iterator>
#include <list>
#include <random>
#include <string>
#include <vector>

namespace {

using lumo_test::CLogged;
using EKind = CListNodes::EKind;

enum class EOp {
    PushBack,
    PushFront,
    Insert,      // at a, value b
    Erase,       // at a
    SpliceOne,   // before a, the other's node b
    SpliceAll,   // before a
    SpliceRange, // before a, the other's [b, c)
    SpliceSelf,  // before a, this list's [b, end)
    Remove,      // value a
    RemoveIf,    // the values greater than a
    Unique,
    Merge,
    Reverse,
    Sort,
    InsertAfter, // after a (-1: before_begin), value b
    EraseAfter,  // after a (-1: before_begin)
    SpliceAfter, // after a (-1: before_begin), all of the other
};

struct Op {
    EOp m_op;
    int m_a = 0;
    int m_b = 0;
    int m_c = 0;
};

struct OracleCase {
    const char* m_name;
    EKind m_kind;
    std::vector<int> m_values;
    std::vector<int> m_other;
    std::vector<Op> m_ops;
    /// Off for the long random runs: the calls and the final pictures are the same, only the
    /// overlay of every single write is left out, which costs most of the recording.
    bool m_linkByLink = true;
};

struct After {
    std::vector<std::string> m_log;
    std::vector<int> m_values;
    std::vector<int> m_other;
};

template <class L> std::vector<int> ValuesOf(const L& list) {
    std::vector<int> values;
    for (const CLogged& x : list)
        values.push_back(x.m_value);
    return values;
}

template <class L> auto At(L& list, int k) {
    return std::next(list.begin(), k);
}

/// Before_begin for -1, the k-th node otherwise.
auto AfterAt(std::forward_list<CLogged>& list, int k) {
    return std::next(list.before_begin(), k + 1);
}

std::vector<After> RunReal(const OracleCase& c) {
    std::vector<After> after;
    if (c.m_kind == EKind::Singly) {
        std::forward_list<CLogged> l(c.m_values.begin(), c.m_values.end());
        std::forward_list<CLogged> o(c.m_other.begin(), c.m_other.end());
        for (const Op& op : c.m_ops) {
            const CValueLog log;
            switch (op.m_op) {
            case EOp::PushFront:
                l.push_front(CLogged(op.m_a));
                break;
            case EOp::InsertAfter:
                l.insert_after(AfterAt(l, op.m_a), CLogged(op.m_b));
                break;
            case EOp::EraseAfter:
                l.erase_after(AfterAt(l, op.m_a));
                break;
            case EOp::SpliceAfter:
                l.splice_after(AfterAt(l, op.m_a), o);
                break;
            default:
                ADD_FAILURE() << "not a forward_list operation";
            }
            after.push_back({log.m_entries, ValuesOf(l), ValuesOf(o)});
        }
        return after;
    }
    std::list<CLogged> l(c.m_values.begin(), c.m_values.end());
    std::list<CLogged> o(c.m_other.begin(), c.m_other.end());
    for (const Op& op : c.m_ops) {
        // remove's value exists before the call, as the caller's would.
        const CLogged removed(op.m_a);
        const CValueLog log;
        switch (op.m_op) {
        case EOp::PushBack:
            l.push_back(CLogged(op.m_a));
            break;
        case EOp::PushFront:
            l.push_front(CLogged(op.m_a));
            break;
        case EOp::Insert:
            l.insert(At(l, op.m_a), CLogged(op.m_b));
            break;
        case EOp::Erase:
            l.erase(At(l, op.m_a));
            break;
        case EOp::SpliceOne:
            l.splice(At(l, op.m_a), o, At(o, op.m_b));
            break;
        case EOp::SpliceAll:
            l.splice(At(l, op.m_a), o);
            break;
        case EOp::SpliceRange:
            l.splice(At(l, op.m_a), o, At(o, op.m_b), At(o, op.m_c));
            break;
        case EOp::SpliceSelf:
            l.splice(At(l, op.m_a), l, At(l, op.m_b), l.end());
            break;
        case EOp::Remove:
            l.remove(removed);
            break;
        case EOp::RemoveIf:
            l.remove_if([&op](const CLogged& x) { return x.m_value > op.m_a; });
            break;
        case EOp::Unique:
            l.unique();
            break;
        case EOp::Merge:
            l.merge(o);
            break;
        case EOp::Reverse:
            l.reverse();
            break;
        case EOp::Sort:
            l.sort();
            break;
        default:
            ADD_FAILURE() << "not a list operation";
        }
        after.push_back({log.m_entries, ValuesOf(l), ValuesOf(o)});
    }
    return after;
}

int NodeAt(const CListNodes& p, int header, int k) {
    int node = header;
    for (int i = 0; i <= k; ++i)
        node = p.Next(node);
    return node;
}

/// The picture's run, with the drawn order of both lists checked against the linked one.
std::vector<After> RunPicture(const OracleCase& c) {
    lumo_test::CScratchCase scratch;
    CListNodes p(POINT{48, 96});
    const int l = MakeListOf(p, "l", 0, c.m_kind, c.m_values);
    const int o = MakeListOf(p, "o", 1, c.m_kind, c.m_other);
    p.m_linkByLink = c.m_linkByLink;
    std::vector<After> after;
    for (const Op& op : c.m_ops) {
        const CValueLog log;
        switch (op.m_op) {
        case EOp::PushBack:
            ListPushBack(p, l, CDataValue<int>(op.m_a));
            break;
        case EOp::PushFront:
            if (c.m_kind == EKind::Singly)
                ForwardPushFront(p, l, CDataValue<int>(op.m_a));
            else
                ListPushFront(p, l, CDataValue<int>(op.m_a));
            break;
        case EOp::Insert:
            ListInsert(p, l, NodeAt(p, l, op.m_a), CDataValue<int>(op.m_b));
            break;
        case EOp::Erase:
            ListErase(p, l, NodeAt(p, l, op.m_a));
            break;
        case EOp::SpliceOne:
            ListSpliceOne(p, l, NodeAt(p, l, op.m_a), o, NodeAt(p, o, op.m_b));
            break;
        case EOp::SpliceAll:
            ListSpliceAll(p, l, NodeAt(p, l, op.m_a), o);
            break;
        case EOp::SpliceRange:
            ListSpliceRange(p, l, NodeAt(p, l, op.m_a), o, NodeAt(p, o, op.m_b),
                            NodeAt(p, o, op.m_c));
            break;
        case EOp::SpliceSelf:
            ListSpliceRange(p, l, NodeAt(p, l, op.m_a), l, NodeAt(p, l, op.m_b), l);
            break;
        case EOp::Remove:
            ListRemove(p, l, op.m_a, 2);
            break;
        case EOp::RemoveIf:
            // Only the bound of the oracle's table is asked for.
            ListRemoveIf(
                p, l, [](int x) { return x > 3; }, 2);
            break;
        case EOp::Unique:
            ListUnique(p, l, 2);
            break;
        case EOp::Merge:
            ListMerge(p, l, o);
            break;
        case EOp::Reverse:
            ListReverse(p, l);
            break;
        case EOp::Sort:
            ListSort(p, l, 2);
            break;
        case EOp::InsertAfter:
            ForwardInsertAfter(p, l, NodeAt(p, l, op.m_a), CDataValue<int>(op.m_b));
            break;
        case EOp::EraseAfter:
            ForwardEraseAfter(p, l, NodeAt(p, l, op.m_a));
            break;
        case EOp::SpliceAfter:
            ForwardSpliceAfter(p, l, NodeAt(p, l, op.m_a), o);
            break;
        }
        after.push_back({log.m_entries, p.Values(l), p.Values(o)});
        EXPECT_EQ(p.DrawnValues(l), p.Values(l)) << "l as drawn, after operation " << after.size();
        EXPECT_EQ(p.DrawnValues(o), p.Values(o)) << "o as drawn, after operation " << after.size();
    }
    return after;
}

std::vector<OracleCase> Cases() {
    std::vector<OracleCase> cases = {
        {"building",
         EKind::Doubly,
         {},
         {},
         {{EOp::PushBack, 2},
          {EOp::PushFront, 1},
          {EOp::Insert, 1, 7},
          {EOp::Insert, 3, 9},
          {EOp::Erase, 0},
          {EOp::Erase, 2},
          {EOp::Erase, 0}}},
        {"splices",
         EKind::Doubly,
         {1, 2, 3},
         {7, 8, 9, 10},
         {{EOp::SpliceOne, 1, 0},
          {EOp::SpliceRange, 4, 0, 2},
          {EOp::SpliceSelf, 0, 2},
          {EOp::SpliceAll, 3},
          {EOp::SpliceAll, 0}}},
        {"remove, unique, reverse, merge",
         EKind::Doubly,
         {7, 7, 1, 4, 2, 2},
         {1, 3, 9},
         {{EOp::Remove, 1},
          {EOp::Unique},
          {EOp::Reverse},
          {EOp::Merge},
          {EOp::Remove, 5},
          {EOp::RemoveIf, 3}}},
        {"sort", EKind::Doubly, {5, 3, 8, 1, 9, 2, 7, 4}, {}, {{EOp::Sort}}},
        {"forward_list",
         EKind::Singly,
         {2, 4},
         {8, 9},
         {{EOp::PushFront, 1},
          {EOp::InsertAfter, 1, 3},
          {EOp::EraseAfter, -1},
          {EOp::SpliceAfter, -1},
          {EOp::EraseAfter, 3},
          {EOp::SpliceAfter, 0}}},
    };
    // Seeded random lists of 0 to 16 values with few distinct ones, so that equal elements
    // meet: sort's stability, unique's runs and merge's ties are where a relinking goes wrong.
    std::mt19937 random(20261216);
    const auto values = [&random] {
        const int n = int(random() % 17);
        std::vector<int> v(std::size_t(n), 0);
        for (int& x : v)
            x = int(random() % unsigned(n / 2 + 2));
        return v;
    };
    static std::vector<std::string> names;
    names.reserve(40);
    for (int i = 0; i < 10; ++i) {
        std::vector<int> a = values();
        std::vector<int> b = values();
        std::sort(b.begin(), b.end());
        names.push_back("random " + std::to_string(i));
        cases.push_back({names.back().c_str(),
                         EKind::Doubly,
                         a,
                         b,
                         {{EOp::Unique},
                          {EOp::Remove, 1},
                          {EOp::Sort},
                          {EOp::Merge},
                          {EOp::Reverse},
                          {EOp::Sort}}});
    }
    return cases;
}

class ListOracle : public testing::TestWithParam<OracleCase> {};

TEST_P(ListOracle, EveryCallLinksDrawsAndLogsWhatTheLibraryDoes) {
    const OracleCase& c = GetParam();
    const std::vector<After> real = RunReal(c);
    const std::vector<After> drawn = RunPicture(c);
    ASSERT_EQ(real.size(), drawn.size());
    for (std::size_t i = 0; i < real.size(); ++i) {
        SCOPED_TRACE("after operation " + std::to_string(i));
        EXPECT_EQ(drawn[i].m_values, real[i].m_values);
        EXPECT_EQ(drawn[i].m_other, real[i].m_other);
        EXPECT_EQ(lumo_test::Lines(drawn[i].m_log), lumo_test::Lines(real[i].m_log));
    }
}

INSTANTIATE_TEST_SUITE_P(Calls, ListOracle, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<OracleCase>& info) {
                             std::string name = info.param.m_name;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char ch) {
                                     return !std::isalnum(static_cast<unsigned char>(ch));
                                 },
                                 '_');
                             return name;
                         });

} // namespace
