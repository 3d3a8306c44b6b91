#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The one main of the widget and drawing tests: they run without a display and at a fixed
// DPI, so that text and pixel positions are the same on every machine; settings go to a
// test location instead of the user's, a fresh one per process, since ctest runs tests in
// parallel processes that would otherwise change each other's settings. The offscreen platform has
// two screens: the primary one as the platform's default, and a second one at device pixel ratio 2
// for the high-DPI tests (LUMO_TEST_SCREENS names its configuration file).
namespace {

// The offscreen platform warns about every window it cannot size from hints; that noise
// would bury the test output.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains("propagateSizeHints"))
        return;
    qt_message_output(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietMessages);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" LUMO_TEST_SCREENS);
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir settings;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settings.path());
    return RUN_ALL_TESTS();
}
