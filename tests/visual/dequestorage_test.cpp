// The deque storage the pictures will draw is libstdc++'s: the same push_fronts and
// push_backs on a real std::deque of a 64-byte logging element, through a logging allocator,
// make the same elements, maps and blocks in the same order, and every element sits in the
// block and at the offset the model says (read from the real addresses).

#include "visual/dequestorage.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

std::vector<std::string>* g_log = nullptr;

void Log(const std::string& entry) {
    if (g_log)
        g_log->push_back(entry);
}

/// 64 bytes, so that a block of 512 holds eight.
struct Big {
    int m_value = 0;
    char m_padding[60] = {};
    Big(int value) : m_value(value) { Log("make " + std::to_string(value)); }
    Big(const Big& other) : m_value(other.m_value) { Log("copy " + std::to_string(m_value)); }
    Big(Big&& other) noexcept : m_value(other.m_value) { Log("move " + std::to_string(m_value)); }
    Big& operator=(const Big&) = delete;
    Big& operator=(Big&&) = delete;
    ~Big() { Log("destroy " + std::to_string(m_value)); }
};
static_assert(sizeof(Big) == 64);

/// The blocks it hands out, so that a test can tell which block an element is in.
std::vector<const Big*>* g_blocks = nullptr;

template <class T> struct LoggingAllocator {
    using value_type = T;
    LoggingAllocator() = default;
    template <class U> LoggingAllocator(const LoggingAllocator<U>& /*other*/) {}
    static const char* What() { return std::is_pointer_v<T> ? "map " : "block "; }
    T* allocate(std::size_t n) {
        Log("allocate " + std::string(What()) + std::to_string(n));
        T* p = std::allocator<T>().allocate(n);
        if constexpr (std::is_same_v<T, Big>)
            if (g_blocks)
                g_blocks->push_back(p);
        return p;
    }
    void deallocate(T* p, std::size_t n) {
        Log("deallocate " + std::string(What()) + std::to_string(n));
        std::allocator<T>().deallocate(p, n);
    }
    friend bool operator==(const LoggingAllocator&, const LoggingAllocator&) { return true; }
};

using RealDeque = std::deque<Big, LoggingAllocator<Big>>;

std::vector<std::string> Texts(const std::vector<CDequeEvent>& events) {
    std::vector<std::string> texts;
    for (const CDequeEvent& event : events)
        if (!event.Text().empty())
            texts.push_back(event.Text());
    return texts;
}

/// A call of a script: positive, push_back of the value; negative, push_front of its absolute
/// value; or one of the pops.
constexpr int kPopBack = 1000;
constexpr int kPopFront = -1000;

struct Script {
    const char* name;
    std::vector<int> calls;
};

/// A queue's walk: `n` elements pushed at the back, each popped at the front `lag` calls later,
/// so that blocks are given back at the front while new ones are taken at the back.
std::vector<int> QueueWalk(int n, int lag) {
    std::vector<int> calls;
    for (int i = 1; i <= n; ++i) {
        calls.push_back(i);
        if (i > lag)
            calls.push_back(kPopFront);
    }
    return calls;
}

/// A stack grown and shrunk across block boundaries, then the same at the front.
std::vector<int> UpAndDown() {
    std::vector<int> calls;
    for (int i = 1; i <= 20; ++i)
        calls.push_back(i);
    calls.insert(calls.end(), 19, kPopBack);
    for (int i = 1; i <= 20; ++i)
        calls.push_back(-i);
    calls.insert(calls.end(), 19, kPopFront);
    calls.insert(calls.end(), 1, kPopBack);
    return calls;
}

std::vector<int> Series(int from, int to, int sign) {
    std::vector<int> calls;
    for (int i = from; i <= to; ++i)
        calls.push_back(sign * i);
    return calls;
}

std::vector<int> Alternating(int n) {
    std::vector<int> calls;
    for (int i = 1; i <= n; ++i)
        calls.push_back(i % 2 ? i : -i);
    return calls;
}

TEST(DequeStorage, EveryCallMakesWhatTheRealDequeMakesAndPutsEachElementInItsBlock) {
    const Script scripts[] = {
        {"push_backs past a map of eight", Series(1, 70, 1)},
        {"push_fronts past a map of eight", Series(1, 70, -1)},
        {"alternating", Alternating(90)},
        {"a queue walking along the map", QueueWalk(80, 5)},
        {"pops at both ends across blocks", UpAndDown()},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        std::vector<std::string> real;
        std::vector<const Big*> blocks;
        g_log = &real;
        g_blocks = &blocks;
        {
            RealDeque d;
            CDequeStorage model(int(sizeof(Big)));
            EXPECT_EQ(Texts(model.Made()), real);
            EXPECT_EQ(model.BlockSize(), 8);
            for (int call : script.calls) {
                SCOPED_TRACE(call);
                real.clear();
                std::vector<CDequeEvent> events;
                if (call == kPopBack) {
                    d.pop_back();
                    events = model.PopBack();
                } else if (call == kPopFront) {
                    d.pop_front();
                    events = model.PopFront();
                } else if (call > 0) {
                    d.push_back(call);
                    events = model.PushBack(call);
                } else {
                    d.push_front(-call);
                    events = model.PushFront(-call);
                }
                ASSERT_EQ(Texts(events), real);
            }
            std::vector<int> values;
            values.reserve(d.size());
            for (const Big& e : d)
                values.push_back(e.m_value);
            EXPECT_EQ(model.Values(), values);
            // Which block and where in it, from the real addresses: the block boundaries are
            // where the block holding an element changes.
            auto blockOf = [&](int i) -> const Big* {
                const Big* at = &d[std::size_t(i)];
                // Newest first: a block given back may share its address with a later one.
                for (auto b = blocks.rbegin(); b != blocks.rend(); ++b)
                    if (at >= *b && at < *b + model.BlockSize())
                        return *b;
                return nullptr;
            };
            for (int i = 0; i < model.Size(); ++i) {
                const Big* block = blockOf(i);
                ASSERT_NE(block, nullptr);
                EXPECT_EQ(model.OffsetOf(i), int(&d[std::size_t(i)] - block)) << "element " << i;
                if (i > 0) {
                    EXPECT_EQ(model.MapSlotOf(i) == model.MapSlotOf(i - 1), block == blockOf(i - 1))
                        << "element " << i;
                }
            }
            real.clear();
            const std::vector<std::string> destroyed = Texts(model.Destroy());
            g_blocks = nullptr;
            // d goes now and logs into `real`; compared below.
            (void)destroyed;
            g_log = &real;
            {
                RealDeque moved(std::move(d));
                real.clear();
            }
            EXPECT_EQ(destroyed, real);
        }
        g_log = nullptr;
    }
}

} // namespace
