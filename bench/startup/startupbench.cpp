// Start-up to first paint and memory after every case, of the real main window against a bare
// QMainWindow of the same size, each in a fresh process on the offscreen platform.
//
//   lumo_startup_bench [pairs]      runs `pairs` pairs (default 15) and prints the medians
//
// Each run spawns this program again with `--probe lumo|bare|text <start>`, where <start> is
// the steady clock (system-wide on Linux) just before the spawn: the probe reports the time
// from then to the end of its window's first paint, so loading, linking and building the
// window all count. The pairs rotate which window starts first. "text" is the bare window
// showing one label: it pays what any window with text pays at start (the font database),
// which the bare one never loads, so the two apart show how much of the main window's start
// is Qt's font set-up.
#include "shell/canvaswidget.h"
#include "shell/lumoapp.h"
#include "shell/lumoview.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kProbe = "--probe";
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

/// One line of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when it cannot be read.
long StatusKilobytes(const char* field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

/// Lets the first expose of a window through, then notes when its paint has ended: Qt paints
/// and flushes the whole window while it handles that event.
class CFirstPaint : public QObject {
public:
    bool Done() const { return m_done; }
    Clock::time_point At() const { return m_at; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_done || event->type() != QEvent::Expose || !watched->isWindowType())
            return false;
        // Qt marks the window exposed before it delivers the event; an unexpose has no paint.
        if (!static_cast<QWindow*>(watched)->isExposed())
            return false;
        m_done = true;
        QCoreApplication::sendEvent(watched, event);
        m_at = Clock::now();
        return true;
    }

private:
    bool m_done = false;
    Clock::time_point m_at;
};

/// Selects every tree item in turn, as clicks would, and lets each case paint.
int VisitEveryCase(CLumoApp& lumo) {
    CLumoView& tree = *lumo.MainFrame().TreeView();
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        tree.setCurrentItem(*it);
        QCoreApplication::processEvents();
    }
    return int(lumo.Document().Registry().size());
}

/// The child: starts one window, prints "<microseconds to first paint> <VmRSS kB> <VmHWM kB>
/// <cases visited>" after its first paint (the lumo window after visiting every case).
int Probe(int argc, char** argv) {
    const bool real = std::strcmp(argv[2], "lumo") == 0;
    const Clock::time_point start{Clock::duration(std::stoll(argv[3]))};
    CFirstPaint firstPaint;
    QApplication application(argc, argv);
    application.installEventFilter(&firstPaint);
    std::unique_ptr<CLumoApp> lumo;
    std::unique_ptr<QMainWindow> bare;
    const bool text = std::strcmp(argv[2], "text") == 0;
    bool canvasPainted = false;
    if (real) {
        lumo = std::make_unique<CLumoApp>();
        lumo->SetPrompts(CPrompts::StderrOnly);
        if (!lumo->InitInstance({"lumo"}))
            return 1;
        // Showing the window does not paint it: that waits for its first expose.
        QObject::connect(lumo->MainFrame().Canvas(), &CCanvasWidget::Painted,
                         [&] { canvasPainted = true; });
    } else {
        bare = std::make_unique<QMainWindow>();
        if (text)
            bare->setCentralWidget(new QLabel("Ready"));
        bare->resize(QGuiApplication::primaryScreen()->size());
        bare->show();
    }
    while (!firstPaint.Done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const auto toPaint =
        std::chrono::duration_cast<std::chrono::microseconds>(firstPaint.At() - start).count();
    if (real && !canvasPainted) {
        std::cerr << "the canvas was not painted with the window\n";
        return 1;
    }
    const int cases = real ? VisitEveryCase(*lumo) : 0;
    std::printf("%lld %ld %ld %d\n", static_cast<long long>(toPaint), StatusKilobytes("VmRSS"),
                StatusKilobytes("VmHWM"), cases);
    return 0;
}

struct CRun {
    double paintMs = 0;
    double rssMb = 0;
    double peakMb = 0;
    int cases = 0;
};

bool Spawn(const QString& program, const QString& kind, const QProcessEnvironment& env, CRun& run) {
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    const Clock::time_point start = Clock::now();
    child.start(program, {kProbe, kind, QString::number(start.time_since_epoch().count())});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return false;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 4)
        return false;
    run.paintMs = fields[0].toDouble() / 1000.0;
    run.rssMb = fields[1].toDouble() / 1024.0;
    run.peakMb = fields[2].toDouble() / 1024.0;
    run.cases = fields[3].toInt();
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int Compare(const char* program, int pairs) {
    // A full-HD screen for both windows: the main window opens at the screen's size.
    QTemporaryDir dir;
    QFile config(dir.filePath("screen.json"));
    if (!dir.isValid() || !config.open(QIODevice::WriteOnly))
        return 1;
    config.write(QString(R"({ "screens": [ { "name": "hd", "x": 0, "y": 0, "width": %1,
        "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0 } ] })")
                     .arg(kWidth)
                     .arg(kHeight)
                     .toUtf8());
    config.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName());
    // The settings of a user's own session must not change what the window does at start.
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));

    std::vector<double> lumoPaint, barePaint, textPaint, ratios, textRatios, lumoPeak, barePeak,
        lumoRss, bareRss;
    int cases = 0;
    for (int pair = 0; pair < pairs; ++pair) {
        CRun runs[3];
        const char* const kinds[3] = {"lumo", "bare", "text"};
        for (int k = 0; k < 3; ++k) {
            const int kind = (pair + k) % 3;
            if (!Spawn(program, kinds[kind], env, runs[kind])) {
                std::cerr << "lumo_startup_bench: a probe failed\n";
                return 1;
            }
        }
        const auto& [lumo, bare, text] = runs;
        lumoPaint.push_back(lumo.paintMs);
        barePaint.push_back(bare.paintMs);
        textPaint.push_back(text.paintMs);
        ratios.push_back(lumo.paintMs / bare.paintMs);
        textRatios.push_back(lumo.paintMs / text.paintMs);
        lumoPeak.push_back(lumo.peakMb);
        barePeak.push_back(bare.peakMb);
        lumoRss.push_back(lumo.rssMb);
        bareRss.push_back(bare.rssMb);
        cases = lumo.cases;
    }
    const double lumoMs = Median(lumoPaint), bareMs = Median(barePaint);
    std::printf("%d pairs, offscreen %dx%d, medians\n", pairs, kWidth, kHeight);
    std::printf("first paint    lumo %7.1f ms  bare %7.1f ms  ratio %.2f (pairwise %.2f, "
                "goal <= 1.20)\n",
                lumoMs, bareMs, lumoMs / bareMs, Median(ratios));
    std::printf("               bare with a label %7.1f ms  ratio %.2f (pairwise %.2f)\n",
                Median(textPaint), lumoMs / Median(textPaint), Median(textRatios));
    std::printf("peak RSS       lumo %7.1f MB  bare %7.1f MB  +%.1f MB after %d cases (goal <= "
                "+15)\n",
                Median(lumoPeak), Median(barePeak), Median(lumoPeak) - Median(barePeak), cases);
    std::printf("RSS at the end lumo %7.1f MB  bare %7.1f MB  +%.1f MB\n", Median(lumoRss),
                Median(bareRss), Median(lumoRss) - Median(bareRss));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], kProbe) == 0)
        return Probe(argc, argv);
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 15;
    if (pairs < 1) {
        std::cerr << "usage: lumo_startup_bench [pairs]\n";
        return 2;
    }
    return Compare(argv[0], pairs);
}
