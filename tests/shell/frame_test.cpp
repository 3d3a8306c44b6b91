// The main window's commands: documents, the status bar, panes and the disabled edit keys.
#include "demos/containerchapter.h"
#include "demos/librarychapter.h"
#include "platform/qt/bitmapresources.h"
#include "platform/version.h"
#include "shell/aboutdlg.h"
#include "shellfixture.h"

#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

namespace {

/// The cases every new document registers: the script's, the library chapter's entries and
/// the container chapter's.
std::size_t BuiltInCases() {
    // The count adds each container section's cases, so it follows the chapters' own lists without
    // editing the test; `m_cases` is called for every section to get that list.
    std::size_t count = 29u + LibraryEntryCount();
    for (const CContainerSection& section : ContainerSections())
        count += section.m_cases().size();
    return count;
}

// Adds a scratch directory for document files and the text of the last message box that
// `AnswerNextMessageBox` closed.
class FrameTest : public ShellTest {
protected:
    /// Writes a document file (by default the empty one of no examples) and returns its path.
    QString MakeFile(const char* name, const QByteArray& content = "") {
        QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // The QFile closes when it leaves scope here, so the content is on disk before the caller
        // opens the path.
        return path;
    }
    /// Closes the next modal box and keeps its text.
    void AnswerNextMessageBox() {
        // A zero-delay timer fires only once an event loop runs, which is inside the modal box's
        // own loop, so this must be armed before the call that shows the box; if no QMessageBox is
        // modal then, `m_message` keeps its earlier value.
        QTimer::singleShot(0, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_message = box->text();
                box->close();
            }
        });
    }
    // Matches the exact action text, ampersand included, and returns the first match; on no match
    // it records a failure and returns null, so callers assert before use.
    QAction* Command(const QString& text) {
        for (QAction* action : Frame().actions())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }

    QTemporaryDir m_dir;
    QString m_message;
};

// The first choice builds Container types once; Ctrl+N then resets the registry, so choosing it
// again builds it a second time and the count reaches 2.
TEST_F(FrameTest, NewDocumentClearsTheRegistryAndRebuildsTheTree) {
    Choose("Container types");
    QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Doc().Registry().size(), BuiltInCases());
    EXPECT_EQ(Doc().Registry().at("Container types").m_caseIndex, 1);
    EXPECT_EQ(List().GetCount(), 0);
    EXPECT_TRUE(ShowsWelcomePage());
    Choose("Container types");
    EXPECT_EQ(g_testBuilds, 2);
}

// Opening a file keeps what was built: choosing Sum and then Container types again builds nothing,
// so the count stays 1. The title carries Qt's `[*]` placeholder while the window is unmodified.
TEST_F(FrameTest, OpeningAFileKeepsTheBuiltCasesAndNamesItInTheTitle) {
    Choose("Container types");
    const QString path = MakeFile("lesson.kvl");
    ASSERT_TRUE(Frame().OpenDocumentFile(path));
    EXPECT_EQ(Frame().windowTitle(), QString("lesson.kvl[*] - ") + kAppTitle);
    EXPECT_FALSE(Frame().isWindowModified());
    EXPECT_EQ(List().GetCount(), 0);
    Choose("Sum");
    Choose("Container types");
    EXPECT_EQ(g_testBuilds, 1);
    EXPECT_EQ(Frame().RecentFiles().Files().value(0), path);
    EXPECT_EQ(QSettings().value("Recent File List/File1").toString(), path);
}

// Opening a missing file shows a box and makes InitInstance return false, so the box is answered
// first or the test would block on it.
TEST_F(FrameTest, FileNamedOnTheCommandLineIsOpenedAndAMissingOneEndsTheStart) {
    const QString path = MakeFile("argument.kvl");
    CLumoApp opened;
    ASSERT_TRUE(opened.InitInstance({"lumo", path}, false));
    EXPECT_EQ(opened.MainFrame().PathName(), path);
    EXPECT_EQ(opened.Document().Registry().size(), BuiltInCases());
    CLumoApp failed;
    AnswerNextMessageBox();
    EXPECT_FALSE(failed.InitInstance({"lumo", m_dir.filePath("missing.kvl")}, false));
    EXPECT_FALSE(m_message.isEmpty());
}

// Trace: after a to d the list is d c b a; e pushes out a, giving e d c b; c again moves to the
// front, giving c e d b. A fresh list that loads sees the same files, so Add has already stored
// them.
TEST(RecentFileListTest, KeepsTheNewestFourWithoutDuplicates) {
    QTemporaryDir dir;
    CRecentFileList list(4);
    for (const char* name : {"a.kvl", "b.kvl", "c.kvl", "d.kvl", "e.kvl", "c.kvl"})
        list.Add(dir.filePath(name));
    QStringList names;
    for (const QString& file : list.Files())
        names << QFileInfo(file).fileName();
    EXPECT_EQ(names, QStringList({"c.kvl", "e.kvl", "d.kvl", "b.kvl"}));
    CRecentFileList reloaded(4);
    reloaded.Load();
    EXPECT_EQ(reloaded.Files(), list.Files());
}

// The frame must accept the drag enter first; the drop then opens the dropped file.
TEST_F(FrameTest, DroppedFileIsOpenedAsTheDocument) {
    const QString path = MakeFile("dropped.kvl");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &drop);
    EXPECT_EQ(Frame().PathName(), path);
}

// A failed open changes nothing: path, the six listed steps and the chosen case are all those from
// before.
TEST_F(FrameTest, UnreadableFileIsReportedAndLeavesTheDocumentAsItWas) {
    const QString first = MakeFile("first.kvl");
    ASSERT_TRUE(Frame().OpenDocumentFile(first));
    Choose("Container types");
    AnswerNextMessageBox();
    EXPECT_FALSE(Frame().OpenDocumentFile(m_dir.filePath("missing.kvl")));
    EXPECT_TRUE(m_message.contains("missing.kvl")) << m_message.toStdString();
    EXPECT_EQ(Frame().PathName(), first);
    EXPECT_EQ(List().GetCount(), 6);
    EXPECT_EQ(Doc().GetCurrentName(), "Container types");
}

// The opened file holds an empty example list, and saving that document writes zero bytes, the
// empty file `MakeFile` makes by default.
TEST_F(FrameTest, SaveWritesAnEmptyFile) {
    const QString path = MakeFile(
        "saved.kvl", "{\"format\": \"korvel-examples\", \"version\": 1, \"examples\": []}");
    ASSERT_TRUE(Frame().OpenDocumentFile(path));
    QTest::keyClick(&Frame(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

// Hiding the status bar gives its height to the panes: code view plus canvas must exceed the
// earlier code-view height plus 4 * 768 / 7, which is 438.
TEST_F(FrameTest, ViewMenuHidesAndShowsTheStatusBar) {
    QAction* toggle = Frame().StatusBarAction();
    ASSERT_TRUE(toggle->isChecked());
    const int codeHeight = CodeView().height();
    toggle->trigger();
    Settle();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(Frame().statusBar()->isVisible());
    EXPECT_GT(CodeView().height() + Canvas().height(), codeHeight + 4 * 768 / 7);
    toggle->trigger();
    EXPECT_TRUE(Frame().statusBar()->isVisible());
}

// The window is activated so focus changes take effect; F6 cycles tree, canvas, code view and back
// to the tree, and Shift+F6 steps backwards.
TEST_F(FrameTest, F6AndShiftF6MoveBetweenThePanes) {
    Frame().activateWindow();
    Frame().TreeView()->setFocus();
    QTest::keyClick(&Frame(), Qt::Key_F6);
    EXPECT_TRUE(Canvas().hasFocus());
    QTest::keyClick(&Frame(), Qt::Key_F6);
    EXPECT_TRUE(CodeView().hasFocus());
    QTest::keyClick(&Frame(), Qt::Key_F6);
    EXPECT_TRUE(Frame().TreeView()->hasFocus());
    QTest::keyClick(&Frame(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(CodeView().hasFocus());
}

// As with message boxes, the dialog is read from a zero-delay timer inside its modal loop and
// accepted; the captured values are checked once the click returns.
TEST_F(FrameTest, LeftClickOnTheCanvasWithoutCaseOpensTheAboutBox) {
    QString title;
    QString address;
    bool readOnly = false;
    QStringList texts;
    bool showsIcon = false;
    QTimer::singleShot(0, [&] {
        if (auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget())) {
            title = about->windowTitle();
            address = about->WebAddress()->text();
            readOnly = about->WebAddress()->isReadOnly();
            for (const QLabel* label : about->findChildren<QLabel*>()) {
                texts << label->text();
                showsIcon = showsIcon || !label->pixmap().isNull();
            }
            about->accept();
        }
    });
    ClickCanvas(Qt::LeftButton);
    EXPECT_EQ(title, "About Korvel C++ Library Vistrel");
    EXPECT_EQ(address, kMakerWebAddress);
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(showsIcon);
    EXPECT_TRUE(texts.contains("Korvel C++ Library Tutorial")) << texts.join('|').toStdString();
    EXPECT_TRUE(
        texts.contains(QString("Version %1\n\nCopyright (C) Korvel Vistrel").arg(kLumoVersion)))
        << texts.join('|').toStdString();
}

// Each of the four edit commands must exist, be disabled and carry two shortcuts.
TEST_F(FrameTest, EditCommandsExistWithTheirKeysAndAreDisabled) {
    for (const char* text : {"&Undo", "Cu&t", "&Copy", "&Paste"}) {
        QAction* action = Command(text);
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->isEnabled()) << text;
        EXPECT_EQ(action->shortcuts().size(), 2) << text;
    }
}

} // namespace

// The icon must offer 256 pixels itself, and each asked size must equal the artwork rendered at
// that size, converted to the pixmap's format so the comparison is pixel by pixel.
TEST_F(FrameTest, WindowIconIsTheArtworkAtEverySizeAskedFor) {
    const QIcon icon = Frame().windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(256, 256)));
    for (const int pixels : {16, 20, 48, 256}) {
        const QImage image = icon.pixmap(QSize(pixels, pixels), 1.0).toImage();
        ASSERT_EQ(image.size(), QSize(pixels, pixels)) << pixels;
        // The artwork itself, not a scaled copy of a neighbouring size.
        EXPECT_EQ(image, RenderApplicationIcon(pixels).convertToFormat(image.format())) << pixels;
    }
    EXPECT_FALSE(icon.pixmap(QSize(48, 48), 1.0, QIcon::Disabled).isNull());
}
