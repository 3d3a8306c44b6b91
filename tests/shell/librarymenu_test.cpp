#include "shell/librarymenu.h"

#include "demos/casebuilders.h"
#include "shellfixture.h"

#include <QMenu>

namespace {

class LibraryMenuTest : public ShellTest {
protected:
    LibraryMenuTest() { Doc().SetCaseBuilders(DemoCaseBuilders()); }
    ~LibraryMenuTest() override { QSettings().remove(kLibraryKey); }

    static QWidget* ActivePopup() { return QApplication::activePopupWidget(); }
    /// Opens View > Library with the keys a user types (Alt+V, B); null when it did not open.
    QMenu* OpenLibraryMenu() {
        Frame().activateWindow();
        Frame().CodeView()->setFocus();
        QTest::keyClick(&Frame(), Qt::Key_V, Qt::AltModifier);
        Settle();
        QWidget* view = ActivePopup();
        if (!view)
            return nullptr;
        QTest::keyClick(view, Qt::Key_B);
        Settle();
        return qobject_cast<QMenu*>(ActivePopup());
    }
    /// True when some sentence of the current case names the library.
    bool NarrationNamesGnu() {
        for (const CCaseStep& step : Doc().GetCurrentUseCase().m_steps)
            for (const CStepEvent& event : step.m_events)
                if (event.m_text.Find("(GNU libstdc++)") != -1)
                    return true;
        return false;
    }
};

// The learner switches to GNU libstdc++ and back with the keys while standing in a case that
// sorts: the case is recorded again at once, the learner kept on their step, and the choice
// is remembered.
TEST_F(LibraryMenuTest, ChoosingALibraryRecordsTheCurrentCaseAgainAndIsRemembered) {
    Choose("sort, binary_search");
    Playback().GoToStep(2);
    ASSERT_FALSE(NarrationNamesGnu());

    QMenu* library = OpenLibraryMenu();
    ASSERT_NE(library, nullptr);
    ASSERT_EQ(library->actions().size(), 2);
    EXPECT_TRUE(library->actions()[0]->isChecked()) << "Classic is the default";
    QTest::keyClick(library, Qt::Key_G);
    Settle();
    EXPECT_EQ(ActivePopup(), nullptr);
    EXPECT_EQ(Doc().Library(), ELibrary::Gnu);
    EXPECT_EQ(QSettings().value(kLibraryKey).toString(), "gnu");
    ASSERT_EQ(Playback().Case(), &Doc().GetCurrentUseCase());
    EXPECT_TRUE(Doc().GetCurrentUseCase().IsBuilt());
    EXPECT_EQ(Playback().Step(), 2);
    EXPECT_TRUE(NarrationNamesGnu());

    library = OpenLibraryMenu();
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(library->actions()[1]->isChecked());
    QTest::keyClick(library, Qt::Key_C);
    Settle();
    EXPECT_EQ(Doc().Library(), ELibrary::Classic);
    EXPECT_EQ(QSettings().value(kLibraryKey).toString(), "classic");
    EXPECT_FALSE(NarrationNamesGnu());
    EXPECT_EQ(Playback().Step(), 2);
}

TEST(LibraryNames, TheSettingsNamesAreTheCommandLinesAndNothingElse) {
    EXPECT_EQ(LibraryNamed("classic"), ELibrary::Classic);
    EXPECT_EQ(LibraryNamed("gnu"), ELibrary::Gnu);
    EXPECT_EQ(LibraryNamed("GNU"), std::nullopt);
    EXPECT_EQ(LibraryNamed(""), std::nullopt);
}

} // namespace
