// The user's own examples through the real window: the dialog, stepping, the document file.
#include "demos/exampleprogram.h"
#include "platform/qt/filelayer.h"
#include "shell/exampledialog.h"
#include "shell/exampledocument.h"
#include "shellfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <functional>

namespace {

class ExamplesTest : public ShellTest {
protected:
    /// Runs `answer` on the next modal dialog once it is open.
    template <class Dialog> void OnNextDialog(std::function<void(Dialog&)> answer) {
        QTimer::singleShot(0, [answer] {
            if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
                answer(*dialog);
        });
    }
    /// Answers the next message box with `button` and keeps its text.
    void AnswerNextMessageBox(QMessageBox::StandardButton button) {
        OnNextDialog<QMessageBox>([this, button](QMessageBox& box) {
            m_message = box.text();
            box.button(button)->click();
        });
    }
    void CreateExample(const char* algorithm, const char* values, const char* argument) {
        OnNextDialog<CExampleDialog>([=](CExampleDialog& dialog) {
            dialog.AlgorithmBox()->setCurrentText(algorithm);
            QTest::keyClicks(dialog.ValuesEdit(), values);
            QTest::keyClicks(dialog.ArgumentEdit(0), argument);
            QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        });
        Frame().NewExampleAction()->trigger();
        // The window's shortcuts work again once it is active after the dialog.
        Frame().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        Settle();
    }
    QStringList ExampleItems() {
        QStringList names;
        const QTreeWidgetItem* chapter = Item("Your Examples");
        for (int i = 0; chapter && i < chapter->childCount(); ++i)
            names << chapter->child(i)->text(0);
        return names;
    }

    QTemporaryDir m_dir;
    QString m_message;
};

TEST_F(ExamplesTest, MadeInTheDialogSteppedSavedClearedAndOpenedAgain) {
    const QString path = m_dir.filePath("mine.kvl");
    QFile(path).open(QIODevice::WriteOnly);
    ASSERT_TRUE(Frame().OpenDocumentFile(path));

    CreateExample("lower_bound", "1 2 4 4 5", "4");
    const QString name = "lower_bound(4) 1 2 4 4 5";
    ASSERT_EQ(ExampleItems(), QStringList{name});
    EXPECT_EQ(Doc().GetCurrentName(), name.toStdString());
    EXPECT_TRUE(Frame().isWindowModified());
    const int steps = int(ExampleProgram({EAlgorithm::LowerBound, {4}, {1, 2, 4, 4, 5}}).size());
    ASSERT_EQ(List().GetCount(), steps);

    // Every click on the canvas shows the next step, to the closing brace.
    for (int step = 0; step < steps; ++step) {
        ClickCanvas(Qt::LeftButton);
        ASSERT_TRUE(FinishAnimation());
        EXPECT_EQ(List().GetCurSel(), step);
        // v's header shows from the first step until the program ends with the last.
        EXPECT_EQ(HasInk(QRect(30, 50, 60, 20)), step < steps - 1) << step;
    }

    QTest::keyClick(Frame().TreeView(), Qt::Key_S, Qt::ControlModifier);
    Settle();
    EXPECT_FALSE(Frame().isWindowModified());
    EXPECT_GT(QFileInfo(path).size(), 0);

    QTest::keyClick(Frame().TreeView(), Qt::Key_N, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(ExampleItems().isEmpty());
    EXPECT_FALSE(Doc().Registry().contains(CString(name.toStdString())));

    ASSERT_TRUE(Frame().OpenDocumentFile(path));
    ASSERT_EQ(ExampleItems(), QStringList{name});
    Choose(name.toUtf8().constData());
    EXPECT_EQ(List().GetCount(), steps);
    EXPECT_FALSE(Frame().isWindowModified());
}

TEST_F(ExamplesTest, UnsavedExamplesAreKeptUnlessTheUserSaysOtherwise) {
    CreateExample("sort", "5 3 8 1", "");
    ASSERT_EQ(ExampleItems(), QStringList{"sort 5 3 8 1"});

    // New and Open ask first; Cancel keeps everything.
    AnswerNextMessageBox(QMessageBox::Cancel);
    QTest::keyClick(Frame().TreeView(), Qt::Key_N, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(m_message, "The document has unsaved examples. Do you want to save them?");
    EXPECT_EQ(ExampleItems(), QStringList{"sort 5 3 8 1"});
    AnswerNextMessageBox(QMessageBox::Cancel);
    EXPECT_FALSE(Frame().close());

    // A file that is no document is refused and the examples stay as they were.
    const QString corrupt = m_dir.filePath("corrupt.kvl");
    QFile file(corrupt);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ not json");
    file.close();
    // The save prompt is answered first; the refusal comes in a second box after it.
    OnNextDialog<QMessageBox>([this](QMessageBox& prompt) {
        prompt.button(QMessageBox::Discard)->click();
        AnswerNextMessageBox(QMessageBox::Ok);
    });
    EXPECT_FALSE(Frame().OpenDocumentFile(corrupt));
    EXPECT_TRUE(m_message.endsWith("The file is not a Korvel document."))
        << m_message.toStdString();
    EXPECT_EQ(ExampleItems(), QStringList{"sort 5 3 8 1"});

    // Delete asks for confirmation; No keeps the example, Yes removes it and its case.
    Choose("sort 5 3 8 1");
    AnswerNextMessageBox(QMessageBox::No);
    QTest::keyClick(Frame().TreeView(), Qt::Key_Delete);
    Settle();
    EXPECT_EQ(ExampleItems(), QStringList{"sort 5 3 8 1"});
    AnswerNextMessageBox(QMessageBox::Yes);
    QTest::keyClick(Frame().TreeView(), Qt::Key_Delete);
    Settle();
    EXPECT_EQ(m_message, "Delete the example \"sort 5 3 8 1\"? This cannot be undone.");
    EXPECT_TRUE(ExampleItems().isEmpty());
    EXPECT_EQ(List().GetCount(), 0);
    EXPECT_TRUE(Frame().close()) << "nothing is left unsaved";
}

TEST_F(ExamplesTest, ExampleNamedAtStartIsChosenAndNotAddedTwice) {
    // What `lumo --example "sort: 5 3 8 1"` does once the window is up.
    const CExampleSpec spec{EAlgorithm::Sort, {}, {5, 3, 8, 1}};
    Frame().ChooseExample(spec);
    Settle();
    EXPECT_EQ(ExampleItems(), QStringList{"sort 5 3 8 1"});
    EXPECT_EQ(Doc().GetCurrentName(), "sort 5 3 8 1");
    EXPECT_EQ(List().GetCount(), int(ExampleProgram(spec).size()));

    Choose("Quick Start");
    Frame().ChooseExample(spec);
    Settle();
    EXPECT_EQ(ExampleItems(), QStringList{"sort 5 3 8 1"});
    EXPECT_EQ(Doc().GetCurrentName(), "sort 5 3 8 1");
    AnswerNextMessageBox(QMessageBox::Discard);
    EXPECT_TRUE(Frame().close());
}

TEST_F(ExamplesTest, AnExampleNamedLikeABuiltInCaseIsRenamedAndTheUserToldOnce) {
    const QString path = m_dir.filePath("clash.kvl");
    const std::vector<CExample> examples{
        {"find", {EAlgorithm::Sort, {}, {3, 1, 2}}},
        {"mine", {EAlgorithm::Sort, {}, {2, 1}}},
    };
    ASSERT_EQ(SaveExampleDocument(path, examples), "");
    const QString told =
        "The example \"find\" is renamed \"find (2)\", since a built-in case has that name.";

    // Opened at start-up (`lumo clash.kvl`), before the tree has registered the built-in cases.
    CLumoApp started;
    AnswerNextMessageBox(QMessageBox::Ok);
    ASSERT_TRUE(started.InitInstance({"lumo", path}, false));
    EXPECT_EQ(m_message, told);
    const CLumoDoc& doc = started.Document();
    ASSERT_EQ(doc.Examples().size(), 2u);
    EXPECT_EQ(doc.Examples()[0].m_name, "find (2)");
    EXPECT_EQ(doc.Registry().at(CString("find")).m_title, "find example");
    EXPECT_EQ(doc.Registry().at(CString("find (2)")).m_title, "Your example: sort: 3 1 2");
    EXPECT_TRUE(doc.IsModified()) << "the renamed examples are not saved yet";

    // Opened in the running window.
    m_message.clear();
    AnswerNextMessageBox(QMessageBox::Ok);
    ASSERT_TRUE(Frame().OpenDocumentFile(path));
    EXPECT_EQ(m_message, told);
    EXPECT_EQ(ExampleItems(), QStringList({"find (2)", "mine"}));
    EXPECT_TRUE(Frame().isWindowModified());
    AnswerNextMessageBox(QMessageBox::Discard);
    EXPECT_TRUE(Frame().close());
}

TEST_F(ExamplesTest, ASaveThatFailsKeepsTheDocumentModifiedAndTheFileAsItWas) {
    const QString path = m_dir.filePath("mine.kvl");
    ASSERT_EQ(SaveExampleDocument(path, {}), "");
    ASSERT_TRUE(Frame().OpenDocumentFile(path));
    CreateExample("sort", "5 3 8 1", "");
    ASSERT_TRUE(Frame().isWindowModified());

    CFileCalls calls = SystemFileCalls();
    calls.write = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    const CFileCalls system = SetFileCalls(calls);
    AnswerNextMessageBox(QMessageBox::Ok);
    const bool saved = Frame().SaveDocument();
    SetFileCalls(system);
    EXPECT_FALSE(saved);
    EXPECT_EQ(m_message, QString("Cannot save the document \"%1\".\ncannot write \"%1\": No space "
                                 "left on device.")
                             .arg(path));
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(Frame().isWindowModified());
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList("mine.kvl"));

    // Once the disk has room again, the same command saves.
    EXPECT_TRUE(Frame().SaveDocument());
    EXPECT_FALSE(Frame().isWindowModified());
    EXPECT_EQ(LoadExampleDocument(path).m_examples.size(), 1u);
}

} // namespace
