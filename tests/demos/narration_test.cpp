#include "demos/dumpcommand.h"
#include "scene/storyboarddump.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

/// The text without its lines that start with "  say ".
std::string WithoutSayLines(const std::string& text) {
    std::istringstream in(text);
    std::string kept;
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with("  say "))
            kept += line + "\n";
    return kept;
}

// One walk over the whole tutorial: every step of every case tells at least one sentence, and
// the dump with the narration is the plain dump with "say" lines added, nothing else changed.
TEST(TutorialNarration, EveryStepOfEveryCaseSaysSomethingAndTheDumpOnlyGainsSayLines) {
    CLumoDoc doc;
    LoadTutorial(doc);
    const std::vector<CString> names = CaseNamesInScriptOrder(doc);
    ASSERT_EQ(names.size(), 29u);
    for (const CString& name : names) {
        doc.SelectUseCase(name);
        const CUseCase& useCase = doc.GetCurrentUseCase();
        for (std::size_t s = 0; s < useCase.m_steps.size(); ++s)
            EXPECT_FALSE(useCase.m_steps[s].m_events.empty()) << name << " step " << s;
        const std::string plain = StoryboardText(useCase);
        const std::string told = StoryboardText(useCase, EDumpNarration::With);
        EXPECT_NE(told, plain) << name;
        EXPECT_TRUE(WithoutSayLines(told) == plain) << name;
    }
}

TEST(TutorialNarration, NarrationListsEachStepWithItsCodeAndIndentedSentences) {
    CLumoDoc doc;
    LoadTutorial(doc);
    std::ostringstream out;
    ASSERT_EQ(DumpNarrations(doc, {"find"}, out, std::cerr), 0);
    const std::string text = out.str();
    EXPECT_TRUE(text.starts_with("find\nstep 0: ")) << text.substr(0, 200);
    EXPECT_NE(text.find("\n  find on "), std::string::npos) << text;
    EXPECT_NE(text.find("(guarantee: at most N = "), std::string::npos) << text;
}

} // namespace
