// Random input on the real main window: nothing may crash, freeze or squeeze a pane away.
#include "monkey.h"

#include "shell/canvaswidget.h"
#include "shell/codeview.h"
#include "shell/lumoview.h"
#include "shell/mainframe.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace {

// The checks run after each burst of 50 inputs, so a fault shows at most 50 inputs after its
// cause.
constexpr long kBurst = 50;
/// Long runs say how far they are this often.
constexpr long kProgressEvents = 10000;

// An unset or empty variable gives the fallback; text that is not a number gives 0, because
// strtoll reads no digits from it.
long long EnvNumber(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoll(text, nullptr, 10) : fallback;
}

TEST(Monkey, RandomInputLeavesTheWindowUsableAndAnswering) {
    // The cast keeps the low 32 bits of the number read.
    const auto seed = std::uint32_t(EnvNumber("LUMO_MONKEY_SEED", 1));
    const long events = long(EnvNumber("LUMO_MONKEY_EVENTS", 600));
    // Printed first, so that it is there even when the run dies on a sanitizer report.
    std::cerr << "monkey: seed " << seed << ", " << events << " events (LUMO_MONKEY_SEED, "
              << "LUMO_MONKEY_EVENTS; LUMO_MONKEY_TRACE=1 prints every input)" << std::endl;

    CLumoApp app;
    ASSERT_TRUE(app.InitInstance({"lumo"}, false));
    CMainFrame& frame = app.MainFrame();
    frame.resize(1024, 768);
    frame.show();
    // The window must be exposed and then active before the first input, since shortcuts reach
    // only an active window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));

    CMonkey monkey(app, seed);
    while (monkey.Events() < events) {
        // A burst stops early at the requested count: 120 events run as bursts of 50, 50 and 20.
        for (long i = 0; i < kBurst && monkey.Events() < events; ++i)
            monkey.RunOne();
        ASSERT_TRUE(monkey.Answers()) << "the window stopped answering; " << monkey.Report();
        ASSERT_TRUE(frame.isVisible()) << monkey.Report();
        const QSize canvas = frame.Canvas()->size();
        ASSERT_TRUE(canvas.width() >= 160 && canvas.height() >= 120 &&
                    frame.CodeView()->height() >= 2 * 18 && frame.TreeView()->width() >= 80)
            << "a pane was squeezed: canvas " << canvas.width() << 'x' << canvas.height()
            << ", code list " << frame.CodeView()->height() << " high, tree "
            << frame.TreeView()->width() << " wide; " << monkey.Report();
        // 10000 is a multiple of 50, so each 10000th event falls at the end of a burst and is
        // printed.
        if (monkey.Events() % kProgressEvents == 0)
            std::cerr << "monkey: " << monkey.Events() << " events" << std::endl;
    }
    std::cerr << "monkey: " << monkey.Events() << " events, " << monkey.Closer().Closed()
              << " dialogs closed (" << monkey.Closer().ForcedCloses() << " by force)" << std::endl;
}

} // namespace
