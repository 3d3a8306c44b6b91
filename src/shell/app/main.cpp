#include <iostream>

#include "demos/dumpcommand.h"

int main(int argc, char** argv) {
    // The storyboard dump needs no window: it runs before anything of Qt is created.
    if (const int dumped = RunStoryboardDump(argc, argv, std::cout); dumped >= 0)
        return dumped;
    std::cerr << "lumo: the window is not built yet; use --dump \"CASE NAME\" or --dump-all\n";
    return 1;
}
