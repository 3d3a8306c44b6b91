#pragma once

#include "demos/containerchapter.h"
#include "scene/scenebuilder.h"
#include "shell/canvaswidget.h"
#include "shell/codeview.h"
#include "shell/librarymenu.h"
#include "shell/lumoapp.h"
#include "shell/lumoview.h"
#include "shell/mainframe.h"
#include "shell/playbackbar.h"
#include "shell/viewcommands.h"

#include <QApplication>
#include <QBackingStore>
#include <QMenuBar>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

/// How many cases the chapter "Inside the Containers" registers, over all its sections.
inline std::size_t ContainerCaseCount() {
    std::size_t count = 0;
    for (const CContainerSection& section : ContainerSections())
        count += section.m_cases().size();
    return count;
}

/// How many times the test builder ran: a case is built on its first selection only.
inline int g_testBuilds = 0;

/// A small storyboard for "Container types" (case 1, six steps) made through the scene
/// operations: step 0 adds two boxes (base and two overlays), every later step one more.
inline void BuildBoxes(CRecording&) {
    ++g_testBuilds;
    AddRectangle(CPlacement("b5", 0, 2), 2, "a", 0);
    AddRectangle(CPlacement("e5", 0, 2), 2, "b", 0);
    for (int step = 1; step < 6; ++step) {
        NextStep();
        AddRectangle(CPlacement(POINT{96 + 72 * step, 120}, 0, 2), 2, "c", 0);
    }
}

inline CaseBuilderTable TestBuilders() {
    return {{"Container types", BuildBoxes}};
}

/// The boxes of step 0, as the canvas draws them.
constexpr QRect kBoxA(24, 120, 48, 24);
constexpr QRect kBoxB(96, 120, 48, 24);

constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kMagenta = 0xFFFF00FF;

/// The whole application on the offscreen platform, its window's client area 1024 x 768.
/// The animation timer is stopped: tests tick the canvas themselves. The speed is 1x.
class ShellTest : public ::testing::Test {
protected:
    ShellTest() {
        g_testBuilds = 0;
        // Every test starts at 1x, whatever speed an earlier one left in the settings.
        QSettings().remove(CPlaybackBar::kSpeedKey);
        // ... and at Fit.
        QSettings().remove(CViewCommands::kZoomKey);
        // ... and in the Classic look, whose pixels the tests know.
        QSettings().setValue(CViewCommands::kLookKey, "classic");
        // ... and with the Classic library, whose storyboards the tests know.
        QSettings().remove(kLibraryKey);
        m_app.InitInstance({"lumo"}, false);
        Doc().SetCaseBuilders(TestBuilders());
        Canvas().AnimationTimer().stop();
        Frame().resize(1024, 768 + Frame().menuBar()->sizeHint().height());
        Frame().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
        Settle();
    }

    CMainFrame& Frame() { return m_app.MainFrame(); }
    CLumoDoc& Doc() { return m_app.Document(); }
    CCanvasWidget& Canvas() { return *Frame().Canvas(); }
    CCodeView& CodeView() { return *Frame().CodeView(); }
    const CTextListCtrl& List() { return CodeView().List(); }
    CDataView& CanvasView() { return Canvas().View(); }
    /// Where the learner is.
    CPlayback& Playback() { return Frame().Playback(); }

    /// Delivers pending events, the paints among them.
    static void Settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QTreeWidgetItem* Item(const char* text) {
        const auto found =
            Frame().TreeView()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1) << text;
        return found.value(0);
    }
    /// Clicks a tree item, as the user chooses a topic.
    void Choose(const char* text) {
        CLumoView* tree = Frame().TreeView();
        const QRect rect = tree->visualItemRect(Item(text));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
        Settle();
    }
    void ClickCanvas(Qt::MouseButton button) {
        QTest::mouseClick(&Canvas(), button, {}, QPoint(500, 300));
        Settle();
    }
    void PressOnCanvas(Qt::Key key) {
        QTest::keyClick(&Canvas(), key);
        Settle();
    }
    void ClickListItem(int index) {
        QTest::mouseClick(CodeView().viewport(), Qt::LeftButton, {},
                          CodeView().ItemRect(index).center());
        Settle();
    }
    /// Ticks until the canvas is idle; false when it never gets there.
    bool FinishAnimation() {
        for (int tick = 0; tick < 100 && !CanvasView().IsIdle(); ++tick) {
            Canvas().Tick();
            Settle();
        }
        return CanvasView().IsIdle();
    }
    /// The window's backing store, which holds what the canvas shows among the other panes.
    QImage& Store() { return *static_cast<QImage*>(Frame().backingStore()->paintDevice()); }
    /// A pixel the canvas shows, read where it lies in the backing store.
    QRgb Pixel(int x, int y) { return Store().pixel(Canvas().mapTo(&Frame(), QPoint(x, y))); }
    /// True when some pixel of the area is dark (text or an outline).
    bool HasInk(const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(Pixel(x, y)) < 100)
                    return true;
        return false;
    }
    bool ShowsWelcomePage() {
        return Pixel(5, 300) == kWhite && HasInk(QRect(60, 3, 300, 30)) &&
               HasInk(QRect(60, 170, 200, 14));
    }
    bool ShowsTitleOnGreen() {
        return Pixel(5, 300) == kGreen && HasInk(QRect(25, 3, 200, 30)) &&
               !HasInk(QRect(0, 60, 600, 300));
    }
    bool ShowsBox(const QRect& box) {
        return Pixel(box.left(), box.center().y()) == kBlack &&
               Pixel(box.right(), box.center().y()) == kBlack;
    }

    CLumoApp m_app;
};
