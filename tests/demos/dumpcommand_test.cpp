#include "demos/dumpcommand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct DumpRun {
    int code;
    std::string out;
};

DumpRun Dump(std::vector<std::string> args) {
    args.insert(args.begin(), "lumo");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    std::ostringstream out;
    const int code = RunStoryboardDump(int(argv.size()), argv.data(), out);
    return {code, out.str()};
}

TEST(DumpCommand, LeavesOtherArgumentsToTheApplication) {
    EXPECT_EQ(Dump({}).code, -1);
    EXPECT_EQ(Dump({"some.kvl"}).code, -1);
}

TEST(DumpCommand, RefusesAnUnknownCaseOrAMalformedRequest) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--dump", "no such case"}, {"--dump"}, {"--dump-all", "extra"}}) {
        const DumpRun run = Dump(args);
        EXPECT_EQ(run.code, 2) << args.front();
        EXPECT_EQ(run.out, "");
    }
}

TEST(DumpCommand, PrintsOneCaseOrEveryCaseInScriptOrder) {
    const DumpRun copy = Dump({"--dump", "copy"});
    EXPECT_EQ(copy.code, 0);
    EXPECT_EQ(copy.out.rfind("case 17 \"copy\"", 0), 0u) << copy.out.substr(0, 80);

    const DumpRun all = Dump({"--dump-all"});
    EXPECT_EQ(all.code, 0);
    const auto quickStart = all.out.find("case 0 \"Quick Start\"");
    const auto copyIf = all.out.find("case 28 \"copy_if\"");
    EXPECT_EQ(quickStart, 0u);
    EXPECT_NE(copyIf, std::string::npos);
    EXPECT_NE(all.out.find(copy.out), std::string::npos) << "the same storyboard either way";
}

TEST(DumpCommand, TakesAnExampleWrittenOutForACaseName) {
    const DumpRun sort = Dump({"--dump", "sort: 5 3 8 1"});
    EXPECT_EQ(sort.code, 0);
    EXPECT_EQ(sort.out.rfind("case -1 \"sort: 5 3 8 1\" title \"Your example: sort: 5 3 8 1\"", 0),
              0u)
        << sort.out.substr(0, 80);
    EXPECT_NE(sort.out.find("1 3 5 8 _"), std::string::npos) << "the sorted values are printed";

    for (const char* bad : {"sort 5: x", "shuffle: 1 2", "lower_bound: 1 2", "sort: 1000",
                            "sort: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17"}) {
        const DumpRun run = Dump({"--dump", bad});
        EXPECT_EQ(run.code, 2) << bad;
        EXPECT_EQ(run.out, "") << bad;
    }
}

} // namespace
