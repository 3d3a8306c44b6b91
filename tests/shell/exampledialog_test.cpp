/*
 * Tests the example dialog by typing into its fields as a user would, then reading back its error
 * labels, its OK button and the CExample it builds. A table of rows drives the field checks: each
 * row picks an algorithm, types the values, up to two arguments and a name, then compares the
 * visible text of every error label and whether OK is enabled. Two further tests cover the Random
 * button with the size box, and switching between an algorithm's values and a container's calls,
 * which swaps which fields are shown.
 */
#include "shell/exampledialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Index 0 and 1 of arguments and argumentErrors go to ArgumentEdit(0) and ArgumentEdit(1) and
// their error labels; "" types nothing into that field.
struct DialogCase {
    const char* algorithm;
    const char* values;
    const char* arguments[2];
    const char* name;
    // What the dialog shows: the sentence under each field ("" for none) and OK's state.
    const char* valuesError;
    const char* argumentErrors[2];
    const char* nameError;
    bool ok;
};

// With PrintTo, a failing row is printed as its algorithm and typed text rather than as raw bytes.
void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.algorithm << " \"" << c.values << "\" (" << c.arguments[0] << ", " << c.arguments[1]
        << ") \"" << c.name << '"';
}

class ExampleDialogFields : public ::testing::TestWithParam<DialogCase> {};

TEST_P(ExampleDialogFields, RefuseBadInputWithOneSentenceAndEnableOkOnlyWhenValid) {
    const DialogCase& c = GetParam();
    // The predicate reports only "count" as a name already taken, so only the row that types
    // "count" as its name expects the duplicate-name sentence.
    CExampleDialog dialog([](const QString& name) { return name == "count"; });
    dialog.AlgorithmBox()->setCurrentText(c.algorithm);
    // On a combo box that is not editable, setCurrentText with unknown text changes nothing, so
    // this stops a misspelled algorithm in a row from silently testing "sort" instead.
    ASSERT_EQ(dialog.AlgorithmBox()->currentText(), c.algorithm);
    QTest::keyClicks(dialog.ValuesEdit(), c.values);
    for (int i = 0; i < 2; ++i)
        QTest::keyClicks(dialog.ArgumentEdit(i), c.arguments[i]);
    QTest::keyClicks(dialog.NameEdit(), c.name);

    // The dialog is never shown, so isVisible would be false for every label; isVisibleTo the
    // parent asks whether the label itself is hidden, and a hidden label counts as "" whatever
    // text it still holds.
    const auto shown = [](const QLabel* label) {
        return label->isVisibleTo(label->parentWidget()) ? label->text() : QString();
    };
    EXPECT_EQ(shown(dialog.ValuesError()), c.valuesError);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(shown(dialog.ArgumentError(i)), c.argumentErrors[i]) << "argument " << i;
    EXPECT_EQ(shown(dialog.NameError()), c.nameError);
    EXPECT_EQ(dialog.OkButton()->isEnabled(), c.ok);
}

// A missing argument disables OK without showing any sentence, as lower_bound with no value shows.
// A bad argument names its own range: rotate on 3 values accepts a middle position from 0 to 3, so
// 4 is refused.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ExampleDialogFields,
    ::testing::Values(
        DialogCase{"sort", "5 3 8 1", {"", ""}, "", "", {"", ""}, "", true},
        DialogCase{"sort", "5, 3, 8, 1", {"", ""}, "mine", "", {"", ""}, "", true},
        DialogCase{"sort", "", {"", ""}, "", "", {"", ""}, "", false},
        DialogCase{
            "sort", "5 x", {"", ""}, "", "\"x\" is not a whole number.", {"", ""}, "", false},
        DialogCase{"sort",
                   "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17",
                   {"", ""},
                   "",
                   "At most 16 values fit the canvas; 17 were given.",
                   {"", ""},
                   "",
                   false},
        DialogCase{"sort",
                   "5 1000",
                   {"", ""},
                   "",
                   "Values must lie between -999 and 999; 1000 does not.",
                   {"", ""},
                   "",
                   false},
        DialogCase{"lower_bound", "1 2 4", {"", ""}, "", "", {"", ""}, "", false},
        DialogCase{"lower_bound", "1 2 4", {"4", ""}, "", "", {"", ""}, "", true},
        DialogCase{"lower_bound",
                   "1 2 4",
                   {"four", ""},
                   "",
                   "",
                   {"\"four\" is not a whole number.", ""},
                   "",
                   false},
        DialogCase{"replace",
                   "1 4",
                   {"4", "-1000"},
                   "",
                   "",
                   {"", "The new value must lie between -999 and 999; -1000 does not."},
                   "",
                   false},
        DialogCase{"rotate",
                   "1 2 3",
                   {"4", ""},
                   "",
                   "",
                   {"The middle position must lie between 0 and 3; 4 does not.", ""},
                   "",
                   false},
        DialogCase{"random_shuffle",
                   "1 2 3",
                   {"-5", ""},
                   "",
                   "",
                   {"The seed must lie between 0 and 2147483647; -5 does not.", ""},
                   "",
                   false},
        DialogCase{"sort",
                   "1 2",
                   {"", ""},
                   "count",
                   "",
                   {"", ""},
                   "A case named \"count\" exists already.",
                   false}));

TEST(ExampleDialog, NamesTheExampleByDefaultAndFillsRandomValuesThatMeetThePrecondition) {
    CExampleDialog dialog({});
    dialog.AlgorithmBox()->setCurrentText("lower_bound");
    dialog.SizeBox()->setValue(16);
    // Random fills the values for the size chosen first, here 16; the name is left empty, so the
    // default name must appear as the field's placeholder.
    QTest::mouseClick(dialog.RandomButton(), Qt::LeftButton);
    QTest::keyClicks(dialog.ArgumentEdit(0), "50");
    ASSERT_TRUE(dialog.OkButton()->isEnabled()) << dialog.ValuesEdit()->text().toStdString();
    const CExample example = dialog.Example();
    EXPECT_EQ(example.m_spec.m_values.size(), 16u);
    EXPECT_TRUE(MeetsPrecondition(example.m_spec));
    EXPECT_EQ(example.m_name, DefaultExampleName(example.m_spec));
    EXPECT_EQ(dialog.NameEdit()->placeholderText().toStdString(), example.m_name);
}

TEST(ExampleDialog, AContainerTakesItsCallsInPlaceOfValuesAndShowsTheirMistake) {
    // Choosing "list" hides the values and argument fields and shows the calls field. "erase 2" on
    // a list of two elements is out of its range of 0 to 1. Backspace and "1" turn it into "erase
    // 1", which clears the error. The default name is the container followed by its calls, with no
    // colon.
    CExampleDialog dialog([](const QString& name) { return name == "count"; });
    dialog.AlgorithmBox()->setCurrentText("list");
    ASSERT_EQ(dialog.AlgorithmBox()->currentText(), "list");
    EXPECT_TRUE(dialog.CallsEdit()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.ValuesEdit()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.ArgumentEdit(0)->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.CallsEdit()->placeholderText().isEmpty());
    EXPECT_FALSE(dialog.OkButton()->isEnabled());

    QTest::keyClicks(dialog.CallsEdit(), "push_back 1 2; erase 2");
    const QString mistake =
        "In call 2, erase: the position must lie between 0 and 1: the list holds 2 elements then.";
    EXPECT_TRUE(dialog.CallsError()->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.CallsError()->text(), mistake);
    EXPECT_EQ(dialog.CallsEdit()->accessibleDescription(), mistake);
    EXPECT_FALSE(dialog.OkButton()->isEnabled());

    QTest::keyClick(dialog.CallsEdit(), Qt::Key_Backspace);
    QTest::keyClicks(dialog.CallsEdit(), "1");
    EXPECT_FALSE(dialog.CallsError()->isVisibleTo(&dialog));
    ASSERT_TRUE(dialog.OkButton()->isEnabled());
    const CExample example = dialog.Example();
    EXPECT_EQ(FormatExampleSpec(example.m_spec), "list: push_back 1 2; erase 1");
    EXPECT_EQ(example.m_name, "list push_back 1 2; erase 1");

    // Back to an algorithm: its values again, and the calls' field out of the way.
    dialog.AlgorithmBox()->setCurrentText("sort");
    EXPECT_FALSE(dialog.CallsEdit()->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.ValuesEdit()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.CallsError()->isVisibleTo(&dialog));
}

} // namespace
