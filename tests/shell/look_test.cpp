// The Classic, Modern and Modern Dark looks: the same storyboards, painted differently.
#include "platform/look.h"

#include "demos/casebuilders.h"
#include "scene/storyboarddump.h"
#include "shell/exportcommands.h"
#include "shell/stepexport.h"
#include "shell/viewcommands.h"
#include "shellfixture.h"

#include <QSet>

namespace {

// The storyboards' own colours, as COLORREF (the fixture's kGreen and the others are QRgb).
constexpr COLORREF kInk = RGB(0, 0, 0);
// The paper white is the ground labelled shapes are paired with below.
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kField = RGB(0, 255, 0);
constexpr COLORREF kBlueInk = RGB(0, 0, 255);

// qRgb sets full alpha, so the result compares equal with an opaque pixel read from an image.
QRgb Rgb(COLORREF colour) {
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

/// Every case of the tutorial, recorded once for the tests of this file.
class LookTest : public ShellTest {
protected:
    LookTest() { Doc().SetCaseBuilders(DemoCaseBuilders()); }

    const CUseCase& Case() { return Doc().GetCurrentUseCase(); }
    // Found among the frame's children rather than kept, so it works on any frame the test makes.
    QAction* LookAction(ELook look) {
        return Frame().findChild<CViewCommands*>()->LookAction(look);
    }
    /// Calls f with every case of the tutorial, each chosen in turn.
    template <class F> void ForEveryCase(F f) {
        // Walks the whole tree; items with children are groups and are skipped, as is any name
        // SelectUseCase does not report as selected, so f always sees a case just chosen.
        for (QTreeWidgetItemIterator it(Frame().TreeView()); *it; ++it) {
            const CString name((*it)->text(0).toStdString());
            if ((*it)->childCount() > 0 || Doc().SelectUseCase(name) != HINT_CASE_SELECTED)
                continue;
            f(Doc().GetCurrentUseCase());
        }
    }
};

// Pairs collected: ink on each case's background, labelled text on its fill, other labelled shapes
// except lines on paper. Text drawn in its own fill colour is not paired. Each pair must reach
// 4.5, the WCAG AA ratio for normal text, in both new looks.
TEST_F(LookTest, EveryTextMeetsWcagAaInTheNewLooks) {
    // Text, and the ground it is painted on, as the draw objects pair them.
    QSet<QPair<COLORREF, COLORREF>> pairs;
    int cases = 0;
    ForEveryCase([&](const CUseCase& useCase) {
        ++cases;
        pairs.insert({kInk, useCase.m_background.m_colour});
        for (const CCaseStep& step : useCase.m_steps)
            for (const CStepFrame& frame : step.m_frames)
                for (const auto& object : frame.m_objects) {
                    if (object->m_state != CDrawObject::Visible)
                        continue;
                    if (object->GetKind() == CDrawObject::Text) {
                        const auto& text = static_cast<const CDrawText&>(*object);
                        if (!text.m_label.IsEmpty() && text.m_colour != text.m_fillColour)
                            pairs.insert({text.m_colour, text.m_fillColour});
                    } else if (!object->m_label.IsEmpty() &&
                               object->GetKind() != CDrawObject::Line) {
                        pairs.insert({object->m_colour, kPaper});
                    }
                }
    });
    // More than 20 cases and 3 pairs, so the contrast loop cannot pass by checking nothing.
    ASSERT_GT(cases, 20);
    ASSERT_GT(pairs.size(), 3);
    for (const ELook look : {ELook::Modern, ELook::Dark})
        for (const auto& [text, ground] : pairs)
            EXPECT_GE(ContrastRatio(LookColour(look, text), LookColour(look, ground)), 4.5)
                << LookName(look) << ": text " << std::hex << text << " on " << ground;
    // Black on white gives the scale's top, 21, and any colour on itself its bottom, 1.
    EXPECT_NEAR(ContrastRatio(kInk, kPaper), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(kBlueInk, kBlueInk), 1.0, 1e-9);
}

// Rendering the last step in both new looks must leave the recorded text unchanged: the look
// colours are applied while painting, never written into the storyboard.
TEST_F(LookTest, PaintingInAnyLookLeavesEveryStoryboardAsRecorded) {
    ForEveryCase([&](const CUseCase& useCase) {
        const std::string before = StoryboardText(useCase);
        const int last = int(useCase.m_steps.size()) - 1;
        for (const ELook look : {ELook::Modern, ELook::Dark})
            RenderStep(useCase, last, 0, QSize(320, 200), {EPictureFit::Scaled, look});
        EXPECT_EQ(StoryboardText(useCase), before) << useCase.m_name.c_str();
    });
}

TEST_F(LookTest, ModernSmoothsShapesAndPointsIteratorsAtTheirElements) {
    Choose("find");
    const CUseCase& useCase = Case();
    const int step = 8;
    const QImage classic = RenderStep(useCase, step, 0, QSize(1000, 500));
    const QImage modern =
        RenderStep(useCase, step, 0, QSize(1000, 500), {EPictureFit::AsWindow, ELook::Modern});
    ASSERT_EQ(classic.size(), modern.size());
    // An element's ellipse: two colours in Classic, shades between them in Modern.
    const QRect ellipse(24, 72, 96, 24);
    const auto colours = [](const QImage& image, const QRect& area) {
        QSet<QRgb> found;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x < area.left() + 12; ++x)
                found.insert(image.pixel(x, y));
        return found;
    };
    EXPECT_LE(colours(classic, ellipse).size(), 3);
    EXPECT_GT(colours(modern, ellipse).size(), 6);
    // The iterator's arrow ends in a solid head at the element: more ink there than a line.
    const CDrawLine* arrow = nullptr;
    for (const auto& object : useCase.m_steps[step].m_frames[0].m_objects)
        if (object->GetKind() == CDrawObject::Line &&
            object->m_identity.Role() == CObjectIdentity::ERole::Iterator &&
            object->m_state == CDrawObject::Visible)
            arrow = static_cast<const CDrawLine*>(object.get());
    ASSERT_NE(arrow, nullptr);
    // A 13x13 square centred on the arrow's start; a pixel counts as ink when its grey is below
    // 100, and Modern's solid head must add more than 5 of them.
    const QRect tip = QRect(arrow->m_start.x, arrow->m_start.y, 1, 1).adjusted(-6, -6, 6, 6);
    const auto ink = [&](const QImage& image) {
        int dark = 0;
        for (int y = tip.top(); y <= tip.bottom(); ++y)
            for (int x = tip.left(); x <= tip.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 100;
        return dark;
    };
    EXPECT_GT(ink(modern), ink(classic) + 5);
    // The field is calm: no pure green anywhere.
    EXPECT_EQ(classic.pixel(5, 400), kGreen);
    EXPECT_EQ(modern.pixel(5, 400), Rgb(LookColour(ELook::Modern, kField)));
}

// After step 0 plays, Dark from the menu must repaint the field, match a full render of step 0 in
// Dark at the canvas's size, store "dark", and be read back by a new frame.
TEST_F(LookTest, LookMenuRepaintsTheCanvasAndIsRemembered) {
    Choose("copy");
    ClickCanvas(Qt::LeftButton);
    FinishAnimation();
    EXPECT_EQ(Pixel(5, 300), kGreen);
    LookAction(ELook::Dark)->trigger();
    Settle();
    EXPECT_EQ(Canvas().Look(), ELook::Dark);
    EXPECT_EQ(Pixel(5, 300), Rgb(LookColour(ELook::Dark, kField)));
    EXPECT_TRUE(Canvas().Shown() ==
                RenderStep(Case(), 0, 0, Canvas().size(), {EPictureFit::AsWindow, ELook::Dark}));
    EXPECT_EQ(QSettings().value(CViewCommands::kLookKey).toString(), "dark");
    CMainFrame again(Doc());
    EXPECT_EQ(again.Canvas()->Look(), ELook::Dark);
}

TEST_F(LookTest, NewUserGetsModern) {
    // Without a stored look a new frame starts in Modern, with its menu item checked.
    QSettings().remove(CViewCommands::kLookKey);
    CMainFrame fresh(Doc());
    EXPECT_EQ(fresh.Canvas()->Look(), ELook::Modern);
    EXPECT_TRUE(fresh.findChild<CViewCommands*>()->LookAction(ELook::Modern)->isChecked());
}

TEST(LookNameTest, NamesGoBothWaysAndNothingElseIsALook) {
    for (const ELook look : {ELook::Classic, ELook::Modern, ELook::Dark})
        EXPECT_EQ(LookFromName(LookName(look)), look);
    // Names must match exactly: a capital letter or a trailing space is no look.
    for (const char* name : {"", "Modern", "darkness", "classic "})
        EXPECT_EQ(LookFromName(name), std::nullopt) << name;
}

} // namespace
