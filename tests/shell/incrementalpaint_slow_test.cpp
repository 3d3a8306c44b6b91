// What the canvas shows while a step plays, painted one overlay at a time into the regions
// each overlay marks, must be the picture a full repaint of the same moment shows: a pixel
// that differs is a stray left by a partial repaint (a notch on a label box, a line that
// outlives its overlay). Every step of every case, in every look, and at a zoom that is not
// whole pixels; the chapters made in code as well.
#include "content/scriptreader.h"
#include "content/tutorialscript.h"
#include "demos/casebuilders.h"
#include "demos/containerchapter.h"
#include "demos/librarychapter.h"
#include "platform/look.h"
#include "shellfixture.h"

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    WalkScript(TutorialScript, {}, [&](int beginLine, int caseIndex) {
        names.push_back(CUseCase(TutorialScript, beginLine, caseIndex).m_name.str());
    });
    return names;
}

/// The cases that draw the containers' insides.
std::vector<std::string> ContainerCaseNames() {
    std::vector<std::string> names;
    for (const CContainerSection& section : ContainerSections())
        for (const CUseCase& useCase : section.m_cases())
            names.push_back(useCase.m_name.str());
    return names;
}

/// One entry per library algorithm.
std::vector<std::string> LibraryCaseNames() {
    std::vector<std::string> names;
    for (const CLibraryGroup& group : LibraryGroups())
        for (const char* text : group.m_examples)
            names.push_back(LibraryCaseName(LibraryExample(text)).str());
    return names;
}

/// The smallest rectangle holding every pixel in which two pictures of one size differ.
QRect Difference(const QImage& a, const QImage& b) {
    QRect area;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (lineA[x] != lineB[x])
                area |= QRect(x, y, 1, 1);
    }
    return area;
}

/// How the canvas paints: a look, at Fit (scale 0) or at a scale of its own.
struct CPaintSetting {
    ELook look = ELook::Classic;
    double scale = 0;
};

constexpr CPaintSetting kPaintSettings[] = {
    {ELook::Classic}, {ELook::Modern}, {ELook::Dark}, {ELook::Modern, 0.8}};
/// The library entries draw with the tutorial's own animations, which every setting above
/// checks already: their two ways of painting shapes suffice.
constexpr CPaintSetting kShapeSettings[] = {{ELook::Classic}, {ELook::Modern}};

using Param = std::tuple<std::string, CPaintSetting>;

class IncrementalPaint : public ShellTest, public ::testing::WithParamInterface<Param> {
protected:
    IncrementalPaint() {
        Doc().SetCaseBuilders(DemoCaseBuilders());
        const CPaintSetting& setting = std::get<1>(GetParam());
        Canvas().SetLook(setting.look);
        if (setting.scale > 0) {
            CCanvasZoom zoom = Canvas().Zoom();
            zoom.SetScale(setting.scale);
            Canvas().SetZoom(zoom);
        }
    }

    /// Compares what the paints so far left on the canvas with a full repaint, which then
    /// stays: each overlay is judged on its own, from a picture known to be right.
    void Compare(int step, int overlay) {
        const QImage painted = Canvas().Shown();
        Canvas().repaint();
        const QImage full = Canvas().Shown();
        if (painted == full || m_strays.size() >= kMostReported)
            return;
        const QRect stray = Difference(painted, full);
        std::ostringstream where;
        where << "step " << step << " overlay " << overlay << ": " << stray.width() << "x"
              << stray.height() << " at (" << stray.x() << ", " << stray.y() << ")";
        m_strays.push_back(where.str());
    }

    /// A stray stays until something paints over it, so past the first overlays of a step
    /// comparing every few still finds it, at a fraction of the cost in the long sorts.
    static bool Compared(int overlay) { return overlay < 48 || overlay % 8 == 0; }

    static constexpr std::size_t kMostReported = 12;
    std::vector<std::string> m_strays;
};

TEST_P(IncrementalPaint, EveryOverlayLeavesTheCanvasAsAFullRepaintPaintsIt) {
    Frame().TreeView()->setCurrentItem(Item(std::get<0>(GetParam()).c_str()));
    Settle();
    ASSERT_TRUE(Doc().HasCurrentUseCase());
    const int steps = int(Doc().GetCurrentUseCase().m_steps.size());
    for (int step = 0; step < steps; ++step) {
        PressOnCanvas(Qt::Key_Right);
        int overlay = 0;
        Compare(step, overlay);
        for (; overlay < 20000 && !CanvasView().IsIdle(); ++overlay) {
            Canvas().Tick();
            Settle();
            if (Compared(overlay + 1) || CanvasView().IsIdle())
                Compare(step, overlay + 1);
        }
        ASSERT_TRUE(CanvasView().IsIdle()) << "step " << step;
    }
    std::string report;
    for (const std::string& stray : m_strays)
        report += "\n  " + stray;
    EXPECT_TRUE(m_strays.empty()) << "pixels a partial repaint left differ from a full one:"
                                  << report;
}

/// "Modern_zoomed_Container_types": the look, the zoom, the case's name in letters and digits.
std::string ParamName(const ::testing::TestParamInfo<Param>& info) {
    const CPaintSetting& setting = std::get<1>(info.param);
    std::string id = LookName(setting.look);
    if (setting.scale > 0)
        id += "_zoomed";
    id += '_';
    for (char ch : std::get<0>(info.param))
        id += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return id;
}

INSTANTIATE_TEST_SUITE_P(Tutorial, IncrementalPaint,
                         ::testing::Combine(::testing::ValuesIn(CaseNames()),
                                            ::testing::ValuesIn(kPaintSettings)),
                         ParamName);
INSTANTIATE_TEST_SUITE_P(Containers, IncrementalPaint,
                         ::testing::Combine(::testing::ValuesIn(ContainerCaseNames()),
                                            ::testing::ValuesIn(kPaintSettings)),
                         ParamName);
INSTANTIATE_TEST_SUITE_P(Library, IncrementalPaint,
                         ::testing::Combine(::testing::ValuesIn(LibraryCaseNames()),
                                            ::testing::ValuesIn(kShapeSettings)),
                         ParamName);

} // namespace
