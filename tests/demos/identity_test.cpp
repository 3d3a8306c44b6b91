// What the objects of the built-in cases stand for, what the canvas shows at a point of
// their pictures, and what their library calls return beside the sentences.

#include "casebuild.h"
#include "scene/hittest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using demotest::BaseOf;
using demotest::CaseBuild;
using demotest::StepOf;

/// The step of "find" whose code calls find.
constexpr int kFindCallStep = 8;

/// One line per visible object of a frame: what it stands for and its label.
std::string Identities(const CStepFrame& frame) {
    std::string text;
    for (const auto& object : frame.m_objects)
        if (object->GetState() == CDrawObject::Visible)
            text += Describe(object->m_identity) + " \"" + object->m_label.str() + "\"\n";
    return text;
}

class FindCase : public testing::Test {
private:
    CaseBuild m_build; // before the case it builds

protected:
    const CUseCase& m_case = m_build.Built("find");
};

TEST_F(FindCase, EveryVisibleObjectOfTheCallStepKnowsWhatItStandsFor) {
    EXPECT_EQ(Identities(BaseOf(m_case, kFindCallStep)), "output box \"> Program Output:\n_\"\n"
                                                         "header of vect \"vect\"\n"
                                                         "end box of vect \"end( )\"\n"
                                                         "element 0 of vect \"( 10, 22 )\"\n"
                                                         "element 1 of vect \"( 9, 5 )\"\n"
                                                         "element 2 of vect \"( 8, 7 )\"\n"
                                                         "element 3 of vect \"( 6, 1 )\"\n"
                                                         "element 4 of vect \"( 7, 3 )\"\n"
                                                         "label box \"find\"\n"
                                                         "label box \" vect.begin()\"\n"
                                                         "label box \" vect.end()\"\n"
                                                         "label box \"( 6, 1 )\"\n"
                                                         "iterator over vect \"\"\n");
}

TEST_F(FindCase, TheCallsParametersAreTheIteratorsFirstAndLastWhileItWalks) {
    std::vector<std::string> arrows;
    const CCaseStep& step = StepOf(m_case, kFindCallStep);
    for (std::size_t k = 1; k < step.m_frames.size(); ++k)
        for (const auto& object : step.m_frames[k].m_objects)
            if (object->GetKind() == CDrawObject::Line &&
                object->GetState() == CDrawObject::Visible)
                arrows.push_back(Describe(object->m_identity));
    for (const char* name : {"iterator first over vect", "iterator last over vect"})
        EXPECT_NE(std::find(arrows.begin(), arrows.end(), name), arrows.end()) << name;
    EXPECT_EQ(std::count(arrows.begin(), arrows.end(), "iterator"), 0)
        << "every arrow knows the vector it walks";
}

struct PointCase {
    int frame;
    POINT point;
    const char* what;
};

// The vector's column is four cells wide from x = 24, its header on row 2; the label boxes
// stand four cells wide from x = 192; the output box from (432, 72).
TEST_F(FindCase, HitTestsTheCallStepAsTheCanvasPaintsIt) {
    const PointCase table[] = {
        {0, {72, 60}, "header of vect"},
        {0, {72, 84}, "element 0 of vect"},
        {0, {72, 156}, "element 3 of vect"},
        {0, {72, 204}, "end box of vect"},
        {0, {30, 75}, "nothing"}, // the corner of element 0's square, off its circle
        {0, {240, 84}, "label box"},
        {0, {500, 100}, "output box"},
        {0, {156, 132}, "iterator over vect"}, // the result's arrow, half way
        {0, {156, 100}, "nothing"},
        {0, {300, 300}, "nothing"},
        // While the call runs, its parameters' arrows lie over the previous step's picture:
        // begin( )'s copy, which the call takes over as `first`, ...
        {9, {156, 96}, "iterator first over vect"},
        {9, {72, 84}, "element 0 of vect"},
        // ... end( )'s, wiped with its temporary's and painted again only in overlay 10, ...
        {9, {156, 168}, "nothing"},
        {10, {156, 168}, "iterator last over vect"},
        // ... and `first` on element 3, where the result's arrow will stand.
        {10, {156, 132}, "iterator first over vect"},
    };
    for (const PointCase& c : table)
        EXPECT_EQ(Describe(HitTest(m_case, kFindCallStep, c.frame, c.point).m_identity), c.what)
            << "frame " << c.frame << " at (" << c.point.x << ',' << c.point.y << ')';
}

/// Every result a case's calls tell, in order: the call that returns it, the result, and
/// "(end)" for the sentence that closes the outermost call.
std::vector<std::string> Results(const CUseCase& useCase) {
    std::vector<std::string> results;
    for (const CCaseStep& step : useCase.m_steps)
        for (const CStepEvent& event : step.m_events) {
            if (event.m_result->m_kind == CCallResult::EKind::None)
                continue;
            const std::string text = event.m_text.str();
            const std::string call = event.m_kind == EEventKind::CallEnd
                                         ? event.m_call.str() + " (end)"
                                         : text.substr(0, text.find(' '));
            results.push_back(call + ": " + testing::PrintToString(*event.m_result));
        }
    return results;
}

struct ResultCase {
    const char* name;
    std::vector<std::string> results;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

class CallResults : public testing::TestWithParam<ResultCase> {
protected:
    CaseBuild m_build;
};

TEST_P(CallResults, EveryCallCarriesWhatItReturnedBesideItsSentence) {
    EXPECT_EQ(Results(m_build.Built(GetParam().name)), GetParam().results);
}

/// "position vect[i]" or "position vect end" for a position the real algorithm found.
template <class It> std::string PositionIn(const char* name, It first, It found, It last) {
    if (found == last)
        return std::string("position ") + name + " end";
    return std::string("position ") + name + '[' + std::to_string(found - first) + ']';
}

// The expected results come from the real algorithms on the cases' values.
std::vector<ResultCase> ResultCases() {
    std::vector<ResultCase> cases;

    const std::vector<std::pair<int, int>> pairs{{10, 22}, {9, 5}, {8, 7}, {6, 1}, {7, 3}};
    const std::string found = PositionIn(
        "vect", pairs.begin(), std::find(pairs.begin(), pairs.end(), std::pair(6, 1)), pairs.end());
    cases.push_back({"find", {"find: " + found, "find (end): " + found}});

    const std::vector<std::string> words{"She", "Sells", "Sea", "Shells",
                                         "by",  "the",   "Sea", "Shore"};
    const std::string counted =
        "number " + std::to_string(std::count(words.begin(), words.end(), "Sea"));
    cases.push_back({"count", {"count: " + counted, "count (end): " + counted}});

    const std::vector<int> sorted{1, 2, 4, 4, 5};
    std::vector<std::string> bounds;
    for (const int value : {4, 3}) {
        const std::string lower =
            PositionIn("vect", sorted.begin(),
                       std::lower_bound(sorted.begin(), sorted.end(), value), sorted.end());
        const std::string upper =
            PositionIn("vect", sorted.begin(),
                       std::upper_bound(sorted.begin(), sorted.end(), value), sorted.end());
        bounds.insert(bounds.end(), {"lower_bound: " + lower, "lower_bound (end): " + lower,
                                     "upper_bound: " + upper, "upper_bound (end): " + upper});
    }
    cases.push_back({"sort, lower/upper_bound", bounds});

    std::vector<std::string> searches;
    for (int value = 1; value <= 5; ++value) {
        const std::string truth =
            std::binary_search(sorted.begin(), sorted.end(), value) ? "true" : "false";
        const std::string lower =
            PositionIn("vect", sorted.begin(),
                       std::lower_bound(sorted.begin(), sorted.end(), value), sorted.end());
        searches.insert(searches.end(), {"lower_bound: " + lower, "binary_search: bool " + truth,
                                         "binary_search (end): bool " + truth});
    }
    cases.push_back({"sort, binary_search", searches});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(BuiltInCases, CallResults, testing::ValuesIn(ResultCases()));

TEST(CallResult, APositionNamesTheObjectTheCanvasShowsThere) {
    EXPECT_EQ(CCallResult::Position("v", 3, false).PositionObject(),
              CObjectIdentity::Element("v", 3));
    EXPECT_EQ(CCallResult::Position("v", 5, true).PositionObject(), CObjectIdentity::EndBox("v"));
    EXPECT_TRUE(CCallResult::Position("", -1, false).PositionObject().IsNone());
    EXPECT_TRUE(CCallResult::Bool(true).PositionObject().IsNone());
}

} // namespace
