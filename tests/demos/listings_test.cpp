// Every built-in listing is a program a learner may copy into an editor: made into one, it
// must compile with the system's g++ and print what the case's output box shows after its
// last step. The generated program of every library chapter entry is checked the same way.

#include "content/usecase.h"
#include "demos/dumpcommand.h"
#include "demos/librarychapter.h"
#include "listingrun.h"
#include "model/drawobject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// What every program starts with, compiled once as a precompiled header.
constexpr const char* kPrologue = "#include <algorithm>\n"
                                  "#include <cstdlib>\n"
                                  "#include <numeric>\n"
                                  "#include <random>\n"
                                  "#include <functional>\n"
                                  "#include <iostream>\n"
                                  "#include <iterator>\n"
                                  "#include <string>\n"
                                  "#include <utility>\n"
                                  "#include <vector>\n"
                                  "using namespace std;\n";

// libstdc++ still declares bind2nd, unary_function and random_shuffle in C++17 mode, which
// is what lets the listings that use them compile at all.
constexpr const char* kCompile = "g++ -std=c++17 -w";

/// The box keeps this many completed lines; older ones scroll away.
constexpr int kBoxLines = 5;

struct ListingCase {
    const char* name;
    /// The body of the main that calls the listing's function, nullptr when the listing is a
    /// whole program. `$(c)` stands for the labels of the column headed c in the first
    /// picture that draws it, `$("c")` for the same labels as string literals.
    const char* main;
    /// The lesson whose definitions the listing uses without defining them: its listing's
    /// lines up to the first "};" go before this one.
    const char* helper = nullptr;
    /// Why the animation's values differ from the listing's, when they do on purpose.
    const char* differs = nullptr;
};

constexpr const char* kShuffled = "the picture shuffles from the clock (seeded in the test); the "
                                  "program takes that order and prints nothing either way";

const ListingCase kListings[] = {
    {"Container types", "vector<int> c = { $(c) };\n\tsum( c );"},
    {"Container iterators", "vector<int> c = { $(c) };\n\tfind_last( c, 3 );", nullptr, kShuffled},
    {"Element access", "f();"},
    {"Vector constructors", "f();", nullptr,
     "v3 holds rand()%100, which the picture draws anew; nothing is printed"},
    {"Stack operations", "f();"},
    {"List operations", "f();"},
    {"less_than_7", "vector<int> c = { $(c) };\n\tf( c );", nullptr, kShuffled},
    {"Sum", "vector<int> c = { $(c) };\n\tCalculateSum( c );"},
    {"Populate", "f();", nullptr, "random_shuffle: the picture's order is the seed's"},
    {"Standard Predicate", "f();", "Populate"},
    {"multiplies", "f();", "Populate"},
    {"back_insert_iterator", "f();", "Populate"},
    {"back inserter 2nd example", "f();"},
    {"reverse_iterator", "vector<int> V = { $(V) };\n\trev( V );"},
    {"adjacent_find", "vector<int> v = { $(v) };\n\tf( v );"},
    {"count", "vector<string> v = { $(\"v\") };\n\tf( v );"},
    {"copy", "vector<string> v = { $(\"v\") };\n\tf( v );"},
    {"reverse_copy", "vector<string> v = { $(\"v\") };\n\tf( v );"},
    {"replace", "vector<string> v = { $(\"v\") };\n\tf( v );"},
    {"reverse", "vector<string> v = { $(\"v\") };\n\tf( v );"},
    {"next_permutation", "f();"},
    {"for_each", nullptr},
    {"find", "f();"},
    {"find_if", "f();"},
    {"sort, lower/upper_bound", nullptr},
    {"sort, equal_range", nullptr, nullptr,
     "the picture fills in 1 2 3 4 5 4 rather than 0 1 2 3 4 4, so that the sort has an "
     "element to move; both print the same"},
    {"sort, binary_search", nullptr},
    {"copy_if", nullptr},
};

/// Library entries whose program prints other values than the picture shows, and why.
const std::map<std::string, std::string> kLibraryDiffers = {
    {"std::random_shuffle", "the picture shuffles with another rand( ) than glibc's"},
};

/// Cases whose code list is not C++.
const std::map<std::string, std::string> kNotPrograms = {
    {"Quick Start", "its code list is the tutorial's instructions"},
};

std::vector<std::string> ListingOf(const CUseCase& useCase) {
    std::vector<std::string> lines;
    for (const CCaseStep& step : useCase.m_steps)
        for (const CString& line : step.m_lines)
            lines.push_back(line.str());
    return lines;
}

/// The labels of the circles standing in the column under the header named `name`, from the
/// first step whose complete picture draws that header.
std::vector<std::string> ColumnLabels(const CUseCase& useCase, const std::string& name) {
    for (const CCaseStep& step : useCase.m_steps) {
        if (step.m_frames.empty())
            continue;
        const CStepFrame& picture = step.m_frames.front();
        const CDrawObject* header = nullptr;
        for (const auto& object : picture.m_objects)
            if (object->GetKind() == CDrawObject::Rectangle &&
                object->GetState() == CDrawObject::Visible && object->m_label.str() == name)
                header = object.get();
        if (!header)
            continue;
        std::vector<const CDrawObject*> column;
        for (const auto& object : picture.m_objects)
            if (object->GetKind() == CDrawObject::Circle &&
                object->GetState() == CDrawObject::Visible &&
                object->m_rect.left == header->m_rect.left &&
                object->m_rect.top >= header->m_rect.bottom)
                column.push_back(object.get());
        std::sort(column.begin(), column.end(), [](const CDrawObject* a, const CDrawObject* b) {
            return a->m_rect.top < b->m_rect.top;
        });
        std::vector<std::string> labels;
        labels.reserve(column.size());
        for (const CDrawObject* circle : column)
            labels.push_back(circle->m_label.str());
        return labels;
    }
    return {};
}

/// The main's body with every `$(c)` and `$("c")` replaced by the column's labels.
std::string WithPictureValues(const CUseCase& useCase, const std::string& body) {
    static const std::regex placeholder(R"re(\$\(("?)(\w+)"?\))re");
    std::string out;
    auto rest = body.cbegin();
    for (std::sregex_iterator it(body.begin(), body.end(), placeholder), end; it != end; ++it) {
        out.append(rest, (*it)[0].first);
        const bool quoted = (*it)[1].length() > 0;
        std::string joined;
        for (const std::string& label : ColumnLabels(useCase, (*it)[2].str()))
            joined += (joined.empty() ? "" : ", ") + (quoted ? "\"" + label + "\"" : label);
        out += joined;
        rest = (*it)[0].second;
    }
    out.append(rest, body.cend());
    return out;
}

/// What the box would show of a program's whole output: its last completed lines and the
/// line being written.
std::string AsTheBoxShowsIt(std::string output) {
    while (std::count(output.begin(), output.end(), '\n') > kBoxLines)
        output.erase(0, output.find('\n') + 1);
    return output;
}

struct Program {
    std::string name;
    std::string expected;
    const char* differs;
};

TEST(Listings, EveryListingCompilesWithGxxAndPrintsWhatItsOutputBoxShows) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the programs are compiled by g++ alone; the dev build checks them";
#endif
    if (std::system("g++ --version >/dev/null 2>&1") != 0)
        FAIL() << "g++ is missing; the project's set-up (scripts/install-deps.sh) installs it";

    CLumoDoc doc;
    LoadTutorial(doc);
    const std::vector<CString> names = CaseNamesInScriptOrder(doc);
    std::map<std::string, const ListingCase*> table;
    for (const ListingCase& listing : kListings)
        table[listing.name] = &listing;
    for (const CString& name : names)
        EXPECT_TRUE(table.count(name.str()) + kNotPrograms.count(name.str()) == 1)
            << "\"" << name << "\" needs one row in kListings or kNotPrograms";

    std::map<std::string, std::vector<std::string>> listings;
    for (const CString& name : names) {
        doc.SelectUseCase(name);
        listings[name.str()] = ListingOf(doc.GetCurrentUseCase());
    }

    const lumo_test::ScratchDir scratch("lumo-listings");
    ASSERT_FALSE(scratch.Path().empty()) << "no scratch folder";
    const fs::path& dir = scratch.Path();
    std::ofstream(dir / "prologue.h") << kPrologue;
    std::vector<Program> programs;
    std::string list;
    for (const CString& name : names) {
        const auto row = table.find(name.str());
        if (row == table.end())
            continue;
        const ListingCase& listing = *row->second;
        doc.SelectUseCase(name);
        const CUseCase& useCase = doc.GetCurrentUseCase();
        const std::string file = "case" + std::to_string(programs.size());
        std::ofstream source(dir / (file + ".cpp"));
        source << "#include \"prologue.h\"\n";
        if (listing.helper)
            for (const std::string& line : listings.at(listing.helper)) {
                source << line << '\n';
                if (line == "};")
                    break;
            }
        for (const std::string& line : listings.at(name.str()))
            source << line << '\n';
        if (listing.main)
            source << "int main()\n{\n\t" << WithPictureValues(useCase, listing.main) << "\n}\n";
        programs.push_back({name.str(), lumo_test::FinalBoxText(useCase), listing.differs});
        list += file + "\n";
    }
    // Every entry of the library chapter is a whole generated program.
    for (const CLibraryGroup& group : LibraryGroups()) {
        for (const char* text : group.m_examples) {
            const CString name = LibraryCaseName(LibraryExample(text));
            doc.SelectUseCase(name);
            const std::string file = "case" + std::to_string(programs.size());
            std::ofstream source(dir / (file + ".cpp"));
            source << "#include \"prologue.h\"\n";
            for (const std::string& line : ListingOf(doc.GetCurrentUseCase()))
                source << line << '\n';
            const auto differs = kLibraryDiffers.find(name.str());
            programs.push_back(
                {name.str(), lumo_test::FinalBoxText(doc.GetCurrentUseCase()),
                 differs == kLibraryDiffers.end() ? nullptr : differs->second.c_str()});
            list += file + "\n";
        }
    }
    std::ofstream(dir / "programs.txt") << list;

    // The prologue is compiled once; then the programs build and run two at a time.
    const std::string command =
        "cd '" + dir.string() + "' && " + kCompile + " -x c++-header prologue.h -o prologue.h.gch" +
        " && xargs -P 2 -I{} sh -c '" + kCompile +
        " -o {} {}.cpp 2>{}.err && ./{} >{}.out 2>{}.run; echo $? >{}.rc' < programs.txt";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    for (std::size_t i = 0; i < programs.size(); ++i) {
        const Program& program = programs[i];
        const fs::path file = dir / ("case" + std::to_string(i));
        SCOPED_TRACE("\"" + program.name + "\"" +
                     (program.differs ? std::string(", whose values differ: ") + program.differs
                                      : std::string()));
        const std::string errors = lumo_test::ReadFile(file.string() + ".err");
        EXPECT_TRUE(errors.empty()) << "g++ fails:\n" << errors.substr(0, 2000);
        if (!errors.empty())
            continue;
        EXPECT_EQ(lumo_test::ReadFile(file.string() + ".rc"), "0\n")
            << lumo_test::ReadFile(file.string() + ".run");
        if (kLibraryDiffers.count(program.name) == 0) {
            EXPECT_EQ(AsTheBoxShowsIt(lumo_test::ReadFile(file.string() + ".out")),
                      program.expected);
        }
    }
}

} // namespace
