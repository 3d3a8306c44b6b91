#include <iostream>

#include "demos/dumpcommand.h"
#include "shell/lumoapp.h"

#include <QApplication>

#include <cstdlib>

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

/// Qt would abort without a window system to talk to; say so plainly instead.
bool HasDisplay() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv) {
    // The storyboard dump needs no window: it runs before anything of Qt is created.
    if (const int dumped = RunStoryboardDump(argc, argv, std::cout); dumped >= 0)
        return dumped;
    if (!HasDisplay()) {
        std::cerr << "lumo: no display is available (DISPLAY, WAYLAND_DISPLAY and "
                     "QT_QPA_PLATFORM are unset), so the tutorial window cannot open; the "
                     "headless commands still work: `make test` runs the tests and "
                     "`lumo --dump-all` prints every storyboard.\n";
        return 1;
    }
    QApplication application(argc, argv);
    CLumoApp app;
    if (!app.InitInstance(QApplication::arguments()))
        return 1;
    return QApplication::exec();
}
