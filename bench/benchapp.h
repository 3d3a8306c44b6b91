#pragma once

#include "platform/qt/qtdc.h"

#include <QApplication>

/// The application the painting benchmarks need, on the offscreen platform, made once and
/// left to the end of the process: destroyed among the static objects, after some of Qt's
/// own, its clean-up crashed.
inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "lumo_bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
    InstallFontSubstitutions();
}
