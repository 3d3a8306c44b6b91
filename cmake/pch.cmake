# Precompiled headers: the standard library, Qt and Google Test headers that most sources
# include are parsed once per build instead of once per source, which takes a third to four
# fifths off a source's compile time.
#
# A precompiled header is only valid for compiles with the same flags (Qt's targets add -fPIC,
# the tests GTEST_HAS_PTHREAD), so there is one per kind of target: the Qt-free layers and
# programs, their tests, the Qt layers and programs, and the Qt tests. Each is made once by a
# small target of its own, lumo_pch_<kind>, that links only what its headers need, and every
# target of that kind reuses it. A header that turned out invalid would fail the build
# (-Winvalid-pch under -Werror) rather than silently parse everything again. The precompiled
# headers never hold a project header, and clang-tidy (scripts/tidy.py) reads each source
# without them, so a source that forgets an include of its own is still caught.
option(LUMO_PCH "Precompile the standard, Qt and Google Test headers" ON)

set(LUMO_PCH_STD
    <algorithm> <array> <cstddef> <cstdint> <functional> <map> <memory> <optional> <ostream>
    <set> <sstream> <string> <string_view> <utility> <vector>)
set(LUMO_PCH_QT
    <QtCore/QDir> <QtCore/QFile> <QtCore/QFileInfo> <QtCore/QSettings> <QtCore/QString>
    <QtCore/QStringList> <QtCore/QTemporaryDir> <QtCore/QTimer>
    <QtGui/QAction> <QtGui/QImage> <QtGui/QPainter>
    <QtWidgets/QApplication> <QtWidgets/QComboBox> <QtWidgets/QLabel> <QtWidgets/QLineEdit>
    <QtWidgets/QMessageBox> <QtWidgets/QPushButton> <QtWidgets/QSplitter> <QtWidgets/QStyle>
    <QtWidgets/QWidget>)
set(LUMO_PCH_GTEST <gtest/gtest.h>)

if(LUMO_PCH AND CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND LUMO_CCACHE)
    # Without it clang records the headers' times in the PCH, and ccache cannot reuse it.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# lumo_pch(TARGET [TEST]): TARGET's sources start from the precompiled headers of its kind:
# with Qt's when it links Qt, with Google Test's when TEST is given (test programs).
function(lumo_pch target)
    if(NOT LUMO_PCH)
        return()
    endif()
    cmake_parse_arguments(ARG "TEST" "" "" ${ARGN})
    lumo_find_qt(${target} qt)
    set(headers ${LUMO_PCH_STD})
    set(links "")
    if(qt)
        set(kind qt)
        list(APPEND headers ${LUMO_PCH_QT})
        list(APPEND links Qt6::Widgets)
    else()
        set(kind core)
    endif()
    if(ARG_TEST)
        string(APPEND kind test)
        list(APPEND headers ${LUMO_PCH_GTEST})
        list(APPEND links GTest::gtest)
    endif()
    set(host lumo_pch_${kind})
    if(NOT TARGET ${host})
        set(source ${PROJECT_BINARY_DIR}/pch/${kind}.cpp)
        file(CONFIGURE OUTPUT ${source} CONTENT "// Makes the precompiled headers of ${kind} targets.\n")
        add_library(${host} OBJECT EXCLUDE_FROM_ALL ${source})
        target_link_libraries(${host} PRIVATE ${links})
        target_precompile_headers(${host} PRIVATE ${headers})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()
