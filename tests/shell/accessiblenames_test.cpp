// What assistive technology reads: every interactive control of the window and of the New
// Example dialog has a name, the timeline's value and the counts read as text, and a field's
// mistake is set on the field.
#include "demos/casebuilders.h"
#include "shell/exampledialog.h"
#include "shell/narrationpane.h"
#include "shell/timelineslider.h"
#include "shellfixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSpinBox>
#include <QToolBar>

namespace {

/// Roles a user acts on, whose interfaces a screen reader must be able to name.
bool IsInteractive(QAccessible::Role role) {
    // Client is listed here, but FindUnnamed counts a Client only when it is focusable; any role
    // not listed, such as static text or a menu bar, is never checked for a name.
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Canvas:
    case QAccessible::Client:
        return true;
    default:
        return false;
    }
}

/// Walks the accessible tree below `root` and lists the interactive interfaces shown without
/// a name ("role of class"), and counts those it saw. The rows of lists and trees are the
/// views' own business and are not walked.
void FindUnnamed(QAccessibleInterface* root, QStringList& unnamed, int& seen, int depth = 0) {
    // A null or invalid interface is skipped without being counted, and the depth check stops the
    // recursion after 31 levels, 0 through 30.
    if (!root || !root->isValid() || depth > 30)
        return;
    const QAccessible::State state = root->state();
    // An invisible interface ends its whole branch, so neither it nor anything below it is counted
    // or reported.
    if (state.invisible)
        return;
    const QAccessible::Role role = root->role();
    // A plain container gets the Client role too; only one the keys reach counts.
    const bool interactive =
        IsInteractive(role) && (role != QAccessible::Client || state.focusable);
    if (interactive) {
        ++seen;
        // A name of only spaces counts as missing; the entry pairs the role's enum number with the
        // object's class name.
        if (root->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QString("%1 of %2")
                           .arg(role)
                           .arg(root->object() ? root->object()->metaObject()->className()
                                               : "(no object)");
    }
    // The role is counted and named before this return, so a list, tree or table must still have
    // its own name even though its rows, and a menu bar's items, are not walked.
    if (role == QAccessible::List || role == QAccessible::Tree || role == QAccessible::Table ||
        role == QAccessible::MenuBar)
        return;
    for (int i = 0; i < root->childCount(); ++i)
        FindUnnamed(root->child(i), unnamed, seen, depth + 1);
}

class AccessibleNamesTest : public ShellTest {
protected:
    AccessibleNamesTest() { Doc().SetCaseBuilders(DemoCaseBuilders()); }
    CPlaybackBar& Bar() { return *Frame().PlaybackBar(); }
    static QAccessibleInterface* Interface(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
};

TEST_F(AccessibleNamesTest, EveryInteractiveControlOfTheWindowHasAName) {
    Choose("copy");
    QStringList unnamed;
    int seen = 0;
    FindUnnamed(Interface(&Frame()), unnamed, seen);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();
    // Without this lower bound a walk that stopped early would pass the empty-list check above
    // with nothing seen.
    EXPECT_GE(seen, 11) << "the walk reached the panes and the playback bar";
    EXPECT_EQ(Interface(Frame().TreeView())->text(QAccessible::Name), "Topics");
    // The speed box is named by its label, as screen readers on Linux read a combo box.
    const auto labels = Interface(Bar().SpeedChooser())->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), "Speed:");
    EXPECT_EQ(
        Interface(Bar().ToolBar()->widgetForAction(Bar().NextAction()))->text(QAccessible::Name),
        "Next Step");
}

TEST_F(AccessibleNamesTest, TimelineReadsAsTheStepAndKeepsItsDescriptionWhilePlaying) {
    Choose("copy");
    QAccessibleInterface* timeline = Interface(Bar().Timeline());
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->role(), QAccessible::Slider);
    EXPECT_EQ(timeline->text(QAccessible::Name), "Timeline");
    // The value reads Step() + 1 out of the step count, so before any click it is step 0 of 5, and
    // after three clicks, at step 2, it is step 3 of 5.
    EXPECT_EQ(timeline->text(QAccessible::Value), "step 0 of 5");
    ASSERT_NE(timeline->valueInterface(), nullptr);
    EXPECT_EQ(timeline->valueInterface()->maximumValue().toInt(), 5);

    ClickCanvas(Qt::LeftButton);
    ClickCanvas(Qt::LeftButton);
    ClickCanvas(Qt::LeftButton);
    const QString description = timeline->text(QAccessible::Description);
    // Up to five ticks while the animation runs; the description sampled before the first tick
    // must stay the same at each of them.
    for (int tick = 0; tick < 5 && !CanvasView().IsIdle(); ++tick) {
        EXPECT_EQ(timeline->text(QAccessible::Description), description) << "tick " << tick;
        Canvas().Tick();
        Settle();
    }
    EXPECT_EQ(timeline->text(QAccessible::Value),
              QString("step %1 of 5").arg(Playback().Step() + 1));
}

TEST_F(AccessibleNamesTest, CountsStripReadsItsNumbers) {
    Choose("copy");
    QLabel* strip = Frame().NarrationPane()->CounterStrip();
    // At most five clicks, each followed by at most 200 ticks, stopping as soon as the strip shows
    // any text.
    for (int step = 0; step < 5 && strip->text().isEmpty(); ++step) {
        ClickCanvas(Qt::LeftButton);
        for (int tick = 0; tick < 200 && strip->text().isEmpty() && !CanvasView().IsIdle();
             ++tick) {
            Canvas().Tick();
            Settle();
        }
    }
    ASSERT_FALSE(strip->text().isEmpty()) << "copy's call shows its counts";
    QAccessibleInterface* counts = Interface(strip);
    EXPECT_EQ(counts->text(QAccessible::Name), "Operation counts");
    const QString description = counts->text(QAccessible::Description);
    EXPECT_TRUE(description.contains("assignments ")) << description.toStdString();
    // The description is the strip's text with each separator of space, middle dot, space replaced
    // by a comma and a space.
    EXPECT_EQ(description, strip->text().replace(QString(" \u00B7 "), ", "));
}

TEST(ExampleDialogAccess, FieldsAreLabelledAndCarryTheirMistakes) {
    // The callback given to the dialog returns false for every string.
    CExampleDialog dialog([](const QString&) { return false; });
    dialog.AlgorithmBox()->setCurrentText("lower_bound");
    dialog.show();
    const auto name = [](QWidget* field) {
        return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
    };
    // The accessible name drops the & that marks a label's shortcut key; the loop below checks
    // that every visible label with a buddy still has one.
    EXPECT_EQ(name(dialog.ValuesEdit()), "Values:") << "no literal &";
    EXPECT_EQ(name(dialog.SizeBox()), "Count:");
    EXPECT_EQ(name(dialog.ArgumentEdit(0)), "Value:");
    EXPECT_EQ(name(dialog.NameEdit()), "Name:");
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->buddy() && label->isVisibleTo(&dialog)) {
            EXPECT_TRUE(label->text().contains('&')) << label->text().toStdString();
        }
    }

    QStringList unnamed;
    int seen = 0;
    FindUnnamed(QAccessible::queryAccessibleInterface(&dialog), unnamed, seen);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();
    EXPECT_GE(seen, 7);

    // Typing 5, space, x shows an error that becomes the field's accessible description; one
    // Backspace removes the x and must clear that description.
    QTest::keyClicks(dialog.ValuesEdit(), "5 x");
    const QString error = dialog.ValuesError()->text();
    ASSERT_FALSE(error.isEmpty());
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(dialog.ValuesEdit())->text(QAccessible::Description),
        error);
    QTest::keyClick(dialog.ValuesEdit(), Qt::Key_Backspace);
    EXPECT_TRUE(dialog.ValuesEdit()->accessibleDescription().isEmpty()) << "mended, cleared";
    // The first argument field follows the same rule: once q is typed, its accessible description
    // is its error label's text, and that text is not empty.
    QTest::keyClicks(dialog.ArgumentEdit(0), "q");
    EXPECT_EQ(dialog.ArgumentEdit(0)->accessibleDescription(), dialog.ArgumentError(0)->text());
    EXPECT_FALSE(dialog.ArgumentError(0)->text().isEmpty());
}

} // namespace
