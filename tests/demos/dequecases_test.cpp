// The "deque" and "stack and queue" sections of the container chapter, held against the real
// library: after every step, the blocks the picture draws hold the elements at the offsets
// where a real std::deque of a 64-byte element keeps them (read from their addresses), as
// many blocks and as large a map as it has allocated, and the iterators the standard
// invalidates are the ones drawn dangling. Each listing compiles with g++ and prints what
// the case's output box shows.

#include "demos/dequecases.h"

#include "demos/adaptorcases.h"
#include "listingrun.h"
#include "model/drawobject.h"
#include "visual/danglingarrow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr const char* kUndefined = "undefined behaviour";

// ---------------------------------------------------------------------------------------------
// The real deque, its blocks known through its allocator.

struct Big {
    int m_value = 0;
    char m_padding[60] = {};
    Big(int value) : m_value(value) {}
};
static_assert(sizeof(Big) == 64);

/// What the real deque holds in memory: its live blocks and the size of its map.
struct Memory {
    std::set<const Big*> m_blocks;
    std::size_t m_mapSize = 0;
};
Memory* g_memory = nullptr;

template <class T> struct TrackingAllocator {
    using value_type = T;
    TrackingAllocator() = default;
    template <class U> TrackingAllocator(const TrackingAllocator<U>& /*other*/) {}
    T* allocate(std::size_t n) {
        T* p = std::allocator<T>().allocate(n);
        if constexpr (std::is_same_v<T, Big>)
            g_memory->m_blocks.insert(p);
        else
            g_memory->m_mapSize = n;
        return p;
    }
    void deallocate(T* p, std::size_t n) {
        if constexpr (std::is_same_v<T, Big>)
            g_memory->m_blocks.erase(p);
        std::allocator<T>().deallocate(p, n);
    }
    friend bool operator==(const TrackingAllocator&, const TrackingAllocator&) { return true; }
};

using RealDeque = std::deque<Big, TrackingAllocator<Big>>;

/// The blocks holding elements, front to back, each as "offset:value" entries: where the
/// block boundaries fall is where the block holding consecutive elements changes.
std::string RealBlocks(const RealDeque& d, const Memory& memory) {
    std::string text;
    const Big* current = nullptr;
    for (const Big& e : d) {
        const Big* block = nullptr;
        for (const Big* b : memory.m_blocks)
            if (&e >= b && &e < b + 8)
                block = b;
        if (block != current)
            text += text.empty() ? "[" : "] [";
        else
            text += " ";
        current = block;
        text += std::to_string(&e - block) + ":" + std::to_string(e.m_value);
    }
    return text.empty() ? text : text + "]";
}

// ---------------------------------------------------------------------------------------------
// The picture.

template <class Pick> std::vector<const CDrawObject*> Visible(const CCaseStep& step, Pick pick) {
    std::vector<const CDrawObject*> found;
    if (step.m_frames.empty())
        return found;
    for (const auto& object : step.m_frames.front().m_objects)
        if (object->GetState() == CDrawObject::Visible && pick(*object))
            found.push_back(object.get());
    return found;
}

bool IsSlot(const CDrawObject& o) {
    return o.GetKind() == CDrawObject::Rectangle && o.m_label.IsEmpty();
}

/// The map slots are the narrow empty rectangles, the block slots the wide ones.
int NarrowestSlot(const CCaseStep& step) {
    int narrowest = 1 << 30;
    for (const CDrawObject* slot : Visible(step, IsSlot))
        narrowest = std::min(narrowest, int(slot->m_rect.Width()));
    return narrowest;
}

int DrawnMapSize(const CCaseStep& step) {
    const int narrow = NarrowestSlot(step);
    return int(Visible(step, [&](const CDrawObject& o) {
                   return IsSlot(o) && o.m_rect.Width() == narrow;
               }).size());
}

/// The block columns drawn, left to right: their left edges and the top of their first slot.
std::map<int, int> DrawnColumns(const CCaseStep& step) {
    const int narrow = NarrowestSlot(step);
    std::map<int, int> columns;
    for (const CDrawObject* slot : Visible(
             step, [&](const CDrawObject& o) { return IsSlot(o) && o.m_rect.Width() > narrow; })) {
        auto [it, added] = columns.emplace(slot->m_rect.left, slot->m_rect.top);
        if (!added)
            it->second = std::min(it->second, int(slot->m_rect.top));
    }
    return columns;
}

/// The elements drawn, in the same words as RealBlocks: column by column, top to bottom.
std::string DrawnBlocks(const CCaseStep& step) {
    const std::map<int, int> columns = DrawnColumns(step);
    std::map<int, std::map<int, int>> byColumn;
    for (const CDrawObject* circle : Visible(step, [](const CDrawObject& o) {
             return o.GetKind() == CDrawObject::Circle &&
                    o.m_identity.Role() == CObjectIdentity::ERole::Element;
         })) {
        const auto column = columns.find(circle->m_rect.left);
        if (column == columns.end())
            return "an element outside every block at x " + std::to_string(circle->m_rect.left);
        const int offset = (circle->m_rect.top - column->second) / circle->m_rect.Height();
        byColumn[column->first][offset] = std::stoi(circle->m_label.str());
    }
    std::string text;
    for (const auto& [left, elements] : byColumn) {
        text += text.empty() ? "[" : "] [";
        bool first = true;
        for (const auto& [offset, value] : elements) {
            text += (first ? "" : " ") + std::to_string(offset) + ":" + std::to_string(value);
            first = false;
        }
    }
    return text.empty() ? text : text + "]";
}

int DanglingArrows(const CCaseStep& step) {
    return int(Visible(step, [](const CDrawObject& o) {
                   return o.GetKind() == CDrawObject::Text && o.m_label.str() == kInvalidLabel;
               }).size());
}

CUseCase BuiltCase(const std::string& name) {
    for (auto* cases : {&DequeCases, &AdaptorCases})
        for (CUseCase& useCase : cases())
            if (useCase.m_name.str() == name) {
                CUseCase built(useCase);
                built.Build();
                return built;
            }
    throw std::logic_error("no deque case named " + name);
}

// ---------------------------------------------------------------------------------------------
// Each case's steps, replayed on the real deque.

/// One member call of the deque: push_back, push_front, pop_back, pop_front.
struct Call {
    enum Kind { Back, Front, PopBack, PopFront } kind;
    int value = 0;
};

std::vector<Call> Pushes(Call::Kind kind, int from, int to, int factor = 1) {
    std::vector<Call> calls;
    for (int i = from; i <= to; ++i)
        calls.push_back({kind, i * factor});
    return calls;
}

std::vector<Call> Pops(Call::Kind kind, int n) {
    return std::vector<Call>(std::size_t(n), Call{kind, 0});
}

struct DequeCase {
    const char* name;
    /// Per step, the calls it makes on the deque (the last step destroys it when it is "}").
    std::vector<std::vector<Call>> calls;
    /// Per step, the iterators drawn dangling, as the standard has them invalidated.
    std::vector<int> dangling;
};

class DequeCasePictures : public ::testing::TestWithParam<DequeCase> {};

TEST_P(DequeCasePictures, DrawTheRealBlocksMapAndInvalidatedIteratorsAfterEveryStep) {
    const DequeCase& expected = GetParam();
    const CUseCase useCase = BuiltCase(expected.name);
    ASSERT_EQ(useCase.m_steps.size(), expected.calls.size());
    ASSERT_EQ(useCase.m_steps.size(), expected.dangling.size());
    Memory memory;
    g_memory = &memory;
    {
        RealDeque d;
        for (std::size_t i = 0; i < useCase.m_steps.size(); ++i) {
            const CCaseStep& step = useCase.m_steps[i];
            SCOPED_TRACE("step " + std::to_string(i) + ": " + step.CodeText().str());
            for (const Call& call : expected.calls[i]) {
                switch (call.kind) {
                case Call::Back:
                    d.push_back(call.value);
                    break;
                case Call::Front:
                    d.push_front(call.value);
                    break;
                case Call::PopBack:
                    d.pop_back();
                    break;
                case Call::PopFront:
                    d.pop_front();
                    break;
                }
            }
            const bool destroyed = step.CodeText().str() == "}";
            if (destroyed) {
                EXPECT_EQ(DrawnBlocks(step), "");
                EXPECT_EQ(DrawnColumns(step).size(), 0U);
                continue;
            }
            EXPECT_EQ(DrawnBlocks(step), RealBlocks(d, memory));
            // The finish block may be empty: it counts among the blocks, not the elements.
            EXPECT_EQ(DrawnColumns(step).size(), memory.m_blocks.size());
            EXPECT_EQ(DrawnMapSize(step), int(memory.m_mapSize));
            EXPECT_EQ(DanglingArrows(step), expected.dangling[i]);
        }
    }
    g_memory = nullptr;
}

using C = Call;

INSTANTIATE_TEST_SUITE_P(
    Cases, DequeCasePictures,
    ::testing::Values(
        DequeCase{"deque push_back and push_front",
                  {{},
                   {{C::Back, 1}, {C::Back, 2}},
                   {},
                   {{C::Back, 3}},
                   Pushes(C::Back, 4, 8),
                   {{C::Front, 0}},
                   {{C::Front, -1}},
                   {},
                   {}},
                  {0, 0, 0, 1, 1, 1, 1, 1, 0}},
        DequeCase{"deque map growth",
                  {{}, Pushes(C::Front, 1, 24), {}, {{C::Front, 25}}, {}, {}},
                  {0, 0, 0, 1, 1, 1}},
        DequeCase{"deque indexing",
                  {{}, Pushes(C::Back, 1, 10, 10), {{C::Front, 5}, {C::Front, 1}}, {}, {}, {}, {}},
                  {0, 0, 0, 0, 0, 0, 0}},
        DequeCase{"stack push and pop",
                  {{}, Pushes(C::Back, 1, 9), {}, Pops(C::PopBack, 1), Pops(C::PopBack, 1), {}, {}},
                  {0, 0, 0, 0, 0, 0, 0}},
        DequeCase{"queue push and pop",
                  {{}, Pushes(C::Back, 1, 10), Pops(C::PopFront, 7), Pops(C::PopFront, 1), {}, {}},
                  {0, 0, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<DequeCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

std::string Told(const CCaseStep& step) {
    std::string told;
    for (const CStepEvent& event : step.m_events)
        told += event.m_text.str() + "\n";
    return told;
}

TEST(DequeCases, AMapGrowthCopiesTheBlockPointersAndMovesNoElement) {
    const CUseCase useCase = BuiltCase("deque map growth");
    const std::string told = Told(useCase.m_steps.at(3));
    for (const char* sentence :
         {"the map is full: a new map of 8 + max(8, 1) + 2 = 18 block pointers allocated",
          "4 block pointers copied into slots 7 to 10 of the new map, in its middle; the blocks "
          "stay where they are",
          "it is invalidated: push_front and push_back invalidate every iterator of a deque",
          "r still refers to the 1 at offset 7 of the block in map slot 9: no element moved, so "
          "references stay valid",
          "no element moved in 25 pushes so far: constant time"})
        EXPECT_NE(told.find(sentence), std::string::npos) << sentence << "\n" << told;
    // No element is destroyed or constructed but the new one and its temporary.
    EXPECT_EQ(told.find("destroyed\n"), told.find("the temporary (25) destroyed\n") + 19) << told;
}

TEST(DequeCases, ReadingThroughTheInvalidatedIteratorEndsTheRunWithThatSentence) {
    const CUseCase useCase = BuiltCase("deque map growth");
    const std::string told = Told(useCase.m_steps.back());
    EXPECT_NE(told.find("it is read through although it is invalidated: that is " +
                        std::string(kUndefined) + ", so the run stops here"),
              std::string::npos)
        << told;
    EXPECT_EQ(told.find("goes out of scope"), std::string::npos) << told;
}

TEST(DequeCases, IndexingTellsTheBlockAndOffsetItComesTo) {
    const CUseCase useCase = BuiltCase("deque indexing");
    const std::string told = Told(useCase.m_steps.at(5));
    EXPECT_NE(told.find("d[11]: the start is at offset 6 of its block, and 6 + 11 = 17 = 2 x 8 + "
                        "1: 2 blocks on from the start's, in map slot 4, at offset 1"),
              std::string::npos)
        << told;
}

// ---------------------------------------------------------------------------------------------
// The listings, compiled and run.

TEST(DequeCases, EveryListingCompilesWithGxxAndPrintsWhatItsOutputBoxShows) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the programs are compiled by g++ alone; the dev build checks them";
#endif
    if (std::system("g++ --version >/dev/null 2>&1") != 0)
        FAIL() << "g++ is missing; the project's set-up (scripts/install-deps.sh) installs it";
    const lumo_test::ScratchDir scratch("lumo-deque");
    ASSERT_FALSE(scratch.Path().empty());
    std::vector<std::pair<std::string, std::string>> programs;
    std::vector<std::string> files;
    std::vector<CUseCase> cases = DequeCases();
    for (CUseCase& adaptor : AdaptorCases())
        cases.push_back(adaptor);
    for (const CUseCase& listed : cases) {
        CUseCase useCase(listed);
        useCase.Build();
        const std::string& file = files.emplace_back("case" + std::to_string(files.size()));
        std::ofstream source(scratch.Path() / (file + ".cpp"));
        source << "#include <deque>\n#include <iostream>\n#include <queue>\n#include <stack>\n"
                  "using namespace std;\n";
        // The run stops at undefined behaviour, and so does the program.
        for (const CCaseStep& step : useCase.m_steps)
            for (const CString& line : step.m_lines)
                if (line.str().find(kUndefined) == std::string::npos)
                    source << line.str() << '\n';
        source << "static_assert( sizeof( Item ) == 64, \"8 Items to a block of 512 bytes\" );\n";
        programs.emplace_back(useCase.m_name.str(), lumo_test::FinalBoxText(useCase));
    }
    const int status = lumo_test::CompileAndRun(scratch.Path(), files);
    for (std::size_t i = 0; i < programs.size(); ++i) {
        SCOPED_TRACE(programs[i].first);
        const std::string file = (scratch.Path() / files[i]).string();
        const std::string errors = lumo_test::ReadFile(file + ".err");
        EXPECT_TRUE(errors.empty()) << errors.substr(0, 2000);
        EXPECT_FALSE(programs[i].second.empty());
        EXPECT_EQ(lumo_test::ReadFile(file + ".out"), programs[i].second);
    }
    EXPECT_EQ(status, 0);
}

} // namespace
