#include "shell/commandline.h"
#include "shell/lumoapp.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

/// Qt would abort without a window system to talk to; say so plainly instead.
bool HasDisplay() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

/// The offscreen platform's notes on what it cannot do are no news to a command's user.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains("propagateSizeHints") || text.contains("XDG_RUNTIME_DIR"))
        return;
    qt_message_output(type, context, text);
}

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    const CCommandLine line = ParseCommandLine(Arguments(argc, argv));
    if (!line.m_error.isEmpty()) {
        std::cerr << "lumo: " << line.m_error.toLocal8Bit().toStdString() << "\n\n"
                  << HelpText().toLocal8Bit().toStdString();
        return kExitUsage;
    }
    // The text commands need nothing of Qt's windowing: they run before any of it exists.
    if (RunsWithoutApplication(line.m_command))
        return RunCommand(line, std::cout, std::cerr);
    if (line.m_command != CCommand::Window) {
        // The picture commands paint without a window, wherever they run.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(QuietOffscreenNotes);
        QApplication application(argc, argv);
        return RunCommand(line, std::cout, std::cerr);
    }
    if (!HasDisplay()) {
        std::cerr << "lumo: no display is available (DISPLAY, WAYLAND_DISPLAY and "
                     "QT_QPA_PLATFORM are unset), so the tutorial window cannot open; the "
                     "headless commands still work (see lumo --help), and `make test` runs "
                     "the tests.\n";
        return kExitFailure;
    }
    QApplication application(argc, argv);
    CLumoApp app;
    // Where nobody can answer a message box (the offscreen platform), messages go to stderr.
    if (QGuiApplication::platformName() == "offscreen")
        app.SetPrompts(CPrompts::StderrOnly);
    QStringList arguments{"lumo"};
    if (!line.m_document.isEmpty())
        arguments << line.m_document;
    if (!app.InitInstance(arguments))
        return kExitFailure;
    if (line.m_example)
        app.MainFrame().ChooseExample(*line.m_example);
    return QApplication::exec();
}
