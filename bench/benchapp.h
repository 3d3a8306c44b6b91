#pragma once

#include "platform/qt/qtdc.h"

#include <QApplication>

/// The application the painting benchmarks need, on the offscreen platform, made once.
inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "lumo_bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    InstallFontSubstitutions();
}
