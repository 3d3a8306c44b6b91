#include "animate/randomsource.h"
#include "demos/dumpcommand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// The seed the golden copy was made with; the cases that shuffle draw from it.
constexpr std::uint32_t kGoldenSeed = 2026;

std::string DumpAllWithFixedSeed() {
    FixClockSeed(kGoldenSeed);
    CLumoDoc doc;
    LoadTutorial(doc);
    std::ostringstream out;
    const int code = DumpStoryboards(doc, CaseNamesInScriptOrder(doc), out, std::cerr);
    FixClockSeed(std::nullopt);
    EXPECT_EQ(code, 0);
    return out.str();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Reports the first line that differs, which says far more than two 1.5 MB strings.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string lineA, lineB;
    for (int line = 1;; ++line) {
        const bool moreA = bool(std::getline(a, lineA));
        const bool moreB = bool(std::getline(b, lineB));
        if (!moreA && !moreB)
            return "the same lines";
        if (!moreA || !moreB || lineA != lineB)
            return "line " + std::to_string(line) + "\n  golden: " + (moreA ? lineA : "<end>") +
                   "\n  now:    " + (moreB ? lineB : "<end>");
    }
}

// Every storyboard of the tutorial must stay byte for byte what the golden copy holds. A
// deliberate change to a picture regenerates the copy in the same commit:
//   build/dev/tests/test_demos --gtest_filter='Golden*' with LUMO_WRITE_GOLDEN=1 set.
TEST(GoldenStoryboards, DumpAllIsByteIdenticalToTheCheckedInCopy) {
    const std::string path = std::string(LUMO_GOLDEN_DIR) + "/dump-all.txt";
    const std::string now = DumpAllWithFixedSeed();
    if (std::getenv("LUMO_WRITE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << now;
        GTEST_SKIP() << "wrote " << path;
    }
    const std::string golden = ReadFile(path);
    ASSERT_FALSE(golden.empty()) << "missing golden copy " << path;
    EXPECT_TRUE(golden == now) << FirstDifference(golden, now);
}

} // namespace
