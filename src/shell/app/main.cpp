#include "shell/commandline.h"
#include "shell/lumoapp.h"

#include <QApplication>

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

/// Standard output through a buffer of our own, which keeps the reason of the first failed
/// write: stdio drops a buffer it cannot write, and with it why.
class CStandardOutput : public std::streambuf {
public:
    CStandardOutput() { setp(m_buffer.data(), m_buffer.data() + m_buffer.size()); }
    /// The errno of the first failed write; 0 while none failed.
    int Failure() const { return m_failure; }

protected:
    int_type overflow(int_type ch) override {
        if (!Drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain() {
        const char* data = pbase();
        std::size_t left = std::size_t(pptr() - pbase());
        while (left > 0 && m_failure == 0) {
            const ssize_t written = ::write(STDOUT_FILENO, data, left);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                m_failure = written < 0 ? errno : EIO;
                break;
            }
            data += written;
            left -= std::size_t(written);
        }
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
        return m_failure == 0;
    }

    std::array<char, 1 << 16> m_buffer{};
    int m_failure = 0;
};

/// A command is done only once its output is stored: a full disk or a failing pipe behind
/// standard output or standard error fails it, with one line on standard error.
int CheckedExit(int code, std::ostream& out, const CStandardOutput& buffer) {
    out.flush();
    if (buffer.Failure() != 0)
        std::cerr << "lumo: cannot write to standard output: " << std::strerror(buffer.Failure())
                  << '\n';
    std::cerr.flush();
    const bool errFailed = std::fflush(stderr) != 0 || std::ferror(stderr) != 0 || std::cerr.fail();
    if ((buffer.Failure() != 0 || errFailed) && code == kExitOk)
        return kExitFailure;
    return code;
}

EProgress ProgressOnTerminal() {
    return isatty(STDERR_FILENO) ? EProgress::Shown : EProgress::Quiet;
}

} // namespace

int main(int argc, char** argv) {
    CStandardOutput buffer;
    std::ostream out(&buffer);
    const CCommandLine line = ParseCommandLine(Arguments(argc, argv));
    if (!line.m_error.isEmpty()) {
        std::cerr << "lumo: " << line.m_error.toLocal8Bit().toStdString() << "\n\n"
                  << HelpText().toLocal8Bit().toStdString();
        return CheckedExit(kExitUsage, out, buffer);
    }
    // The text commands need nothing of Qt's windowing: they run before any of it exists.
    if (RunsWithoutApplication(line.m_command))
        return CheckedExit(RunCommand(line, out, std::cerr), out, buffer);
    if (line.m_command != CCommand::Window) {
        // The picture commands paint without a window, wherever they run.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(QuietOffscreenNotes);
        QApplication application(argc, argv);
        return CheckedExit(RunCommand(line, out, std::cerr, ProgressOnTerminal()), out, buffer);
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
