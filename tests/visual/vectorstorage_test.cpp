// The storage the vector pictures draw is the storage of libstdc++'s std::vector: the same
// calls on a real vector of a logging element type, through a logging allocator, must do
// the same things in the same order and leave the same size and capacity, and a block that
// moves must be exactly the one the real vector left.

#include "visual/vectorstorage.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string>* g_log = nullptr;

void Log(const std::string& entry) {
    if (g_log)
        g_log->push_back(entry);
}

/// An element holding one int that logs what is done with it; its move constructor is
/// noexcept or not as `NothrowMove` says, which is all that decides how libstdc++ moves it.
template <bool NothrowMove> struct Logged {
    int m_value = 0;
    Logged(int value) : m_value(value) { Log("make " + std::to_string(value)); }
    Logged(const Logged& other) : m_value(other.m_value) { Log("copy " + std::to_string(m_value)); }
    // A move that may throw is the point of Logged<false>: libstdc++ must copy it instead.
    // NOLINTNEXTLINE(performance-noexcept-move-constructor)
    Logged(Logged&& other) noexcept(NothrowMove) : m_value(other.m_value) {
        Log("move " + std::to_string(m_value));
    }
    Logged& operator=(const Logged& other) {
        Log("copy-assign " + std::to_string(other.m_value) + " over " + std::to_string(m_value));
        m_value = other.m_value;
        return *this;
    }
    Logged& operator=(Logged&& other) noexcept {
        Log("assign " + std::to_string(other.m_value) + " over " + std::to_string(m_value));
        m_value = other.m_value;
        return *this;
    }
    ~Logged() { Log("destroy " + std::to_string(m_value)); }
};

template <class T> struct LoggingAllocator {
    using value_type = T;
    LoggingAllocator() = default;
    template <class U> LoggingAllocator(const LoggingAllocator<U>& /*other*/) {}
    T* allocate(std::size_t n) {
        Log("allocate " + std::to_string(n));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) {
        Log("deallocate " + std::to_string(n));
        std::allocator<T>().deallocate(p, n);
    }
    friend bool operator==(const LoggingAllocator&, const LoggingAllocator&) { return true; }
};

enum class Op { PushBack, Insert, Erase, Reserve, ShrinkToFit };

struct Call {
    Op op;
    int pos = 0;
    int value = 0;
};

struct Script {
    const char* name;
    std::vector<Call> calls;
};

std::string Describe(const Call& call) {
    switch (call.op) {
    case Op::PushBack:
        return "push_back(" + std::to_string(call.value) + ")";
    case Op::Insert:
        return "insert(" + std::to_string(call.pos) + ", " + std::to_string(call.value) + ")";
    case Op::Erase:
        return "erase(" + std::to_string(call.pos) + ")";
    case Op::Reserve:
        return "reserve(" + std::to_string(call.value) + ")";
    case Op::ShrinkToFit:
        return "shrink_to_fit()";
    }
    return {};
}

std::vector<Call> PushBacks(int n) {
    std::vector<Call> calls;
    for (int i = 1; i <= n; ++i)
        calls.push_back({Op::PushBack, 0, i});
    return calls;
}

const Script kScripts[] = {
    {"sixteen_push_backs", PushBacks(16)},
    {"reserve_then_push_backs",
     {{Op::Reserve, 0, 4},
      {Op::PushBack, 0, 1},
      {Op::PushBack, 0, 2},
      {Op::PushBack, 0, 3},
      {Op::PushBack, 0, 4},
      {Op::PushBack, 0, 5},
      {Op::Reserve, 0, 3},
      {Op::Reserve, 0, 20}}},
    {"insert_and_erase_in_the_middle",
     {{Op::Reserve, 0, 6},
      {Op::PushBack, 0, 10},
      {Op::PushBack, 0, 20},
      {Op::PushBack, 0, 30},
      {Op::PushBack, 0, 40},
      {Op::Insert, 2, 25},
      {Op::Insert, 0, 5},
      {Op::Insert, 6, 50},
      {Op::Insert, 3, 27},
      {Op::Erase, 1},
      {Op::Erase, 6},
      {Op::Erase, 0}}},
    {"shrink_to_fit",
     {{Op::ShrinkToFit},
      {Op::PushBack, 0, 1},
      {Op::PushBack, 0, 2},
      {Op::PushBack, 0, 3},
      {Op::ShrinkToFit},
      {Op::ShrinkToFit},
      {Op::PushBack, 0, 4},
      {Op::Erase, 0},
      {Op::Erase, 0},
      {Op::Erase, 0},
      {Op::Erase, 0},
      {Op::ShrinkToFit},
      {Op::PushBack, 0, 7}}},
};

/// Which iterators the standard says a call invalidates, read from the real vector: every
/// one when its storage moved; otherwise from the position of an insert or an erase on, and
/// for a push_back only end( ); none for a reserve or shrink_to_fit that keeps the block.
int RealInvalidFrom(const Call& call, bool moved, int oldSize) {
    if (moved)
        return 0;
    switch (call.op) {
    case Op::PushBack:
        return oldSize;
    case Op::Insert:
    case Op::Erase:
        return call.pos;
    case Op::Reserve:
    case Op::ShrinkToFit:
        break;
    }
    return CStorageChange::kNoneInvalid;
}

template <class T> class VectorStorageAgainstLibrary : public ::testing::Test {};

using ElementTypes = ::testing::Types<Logged<true>, Logged<false>>;
TYPED_TEST_SUITE(VectorStorageAgainstLibrary, ElementTypes);

TYPED_TEST(VectorStorageAgainstLibrary, EveryCallDoesWhatTheRealVectorDoes) {
    constexpr bool relocates = std::is_nothrow_move_constructible_v<TypeParam>;
    for (const Script& script : kScripts) {
        std::vector<std::string> real;
        g_log = &real;
        CVectorStorage model(relocates ? ETransfer::Relocate : ETransfer::Copy);
        {
            std::vector<TypeParam, LoggingAllocator<TypeParam>> v;
            for (const Call& call : script.calls) {
                SCOPED_TRACE(std::string(script.name) + ": " + Describe(call));
                real.clear();
                const TypeParam* before = v.data();
                const int oldSize = int(v.size());
                CStorageChange change;
                switch (call.op) {
                case Op::PushBack:
                    v.push_back(call.value);
                    change = model.PushBack(call.value);
                    break;
                case Op::Insert:
                    v.insert(v.begin() + call.pos, call.value);
                    change = model.Insert(call.pos, call.value);
                    break;
                case Op::Erase:
                    v.erase(v.begin() + call.pos);
                    change = model.Erase(call.pos);
                    break;
                case Op::Reserve:
                    v.reserve(std::size_t(call.value));
                    change = model.Reserve(call.value);
                    break;
                case Op::ShrinkToFit:
                    v.shrink_to_fit();
                    change = model.ShrinkToFit();
                    break;
                }
                std::vector<std::string> drawn;
                for (const CStorageEvent& event : change.m_events)
                    drawn.push_back(event.Text());
                EXPECT_EQ(drawn, real);
                EXPECT_EQ(model.Size(), int(v.size()));
                EXPECT_EQ(model.Capacity(), int(v.capacity()));
                const bool moved = before != v.data();
                EXPECT_EQ(change.m_reallocated, moved);
                EXPECT_EQ(change.m_invalidFrom, RealInvalidFrom(call, moved, oldSize));
                std::vector<int> values;
                values.reserve(v.size());
                for (const TypeParam& e : v)
                    values.push_back(e.m_value);
                EXPECT_EQ(model.Values(), values);
            }
            real.clear();
        }
        std::vector<std::string> drawn;
        for (const CStorageEvent& event : model.Destroy().m_events)
            drawn.push_back(event.Text());
        EXPECT_EQ(drawn, real) << script.name << ": the vector's end";
        g_log = nullptr;
    }
}

TEST(VectorStorage, GrowsFromEmptyByDoublingAndCountsTheElementsEachGrowthMoves) {
    CVectorStorage model(ETransfer::Relocate);
    std::vector<int> capacities;
    std::vector<int> transfers;
    for (int i = 1; i <= 17; ++i) {
        const CStorageChange change = model.PushBack(i);
        if (change.m_reallocated) {
            capacities.push_back(model.Capacity());
            transfers.push_back(change.Transfers());
        }
    }
    EXPECT_EQ(capacities, (std::vector<int>{1, 2, 4, 8, 16, 32}));
    EXPECT_EQ(transfers, (std::vector<int>{0, 1, 2, 4, 8, 16}));
}

} // namespace
