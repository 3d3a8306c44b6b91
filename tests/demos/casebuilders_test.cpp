#include "demos/casebuilders.h"

#include "content/scriptreader.h"
#include "content/tutorialscript.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The builders are found by case name: a case renamed, added or dropped in the script without
// the table following it would silently show an empty canvas.
TEST(CaseBuilders, EveryScriptCaseHasABuilderAndEveryBuilderACase) {
    std::set<CString> scriptNames;
    WalkScript(TutorialScript, {}, [&](int beginLine, int caseIndex) {
        scriptNames.insert(CUseCase(TutorialScript, beginLine, caseIndex).m_name);
    });
    std::set<CString> builderNames;
    for (const auto& [name, builder] : DemoCaseBuilders()) {
        builderNames.insert(name);
        EXPECT_NE(builder, nullptr) << name;
    }
    for (const CString& name : scriptNames)
        EXPECT_TRUE(builderNames.contains(name)) << "no builder for the case \"" << name << '"';
    for (const CString& name : builderNames)
        EXPECT_TRUE(scriptNames.contains(name)) << "no case for the builder of \"" << name << '"';
}

} // namespace
