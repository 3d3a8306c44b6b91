/*
 * The dialog lets a user compose one example. A single combo box lists the algorithms, then a
 * separator, then the container families. Validate runs again whenever the combo box or any text
 * field changes. It shows or hides the values, calls and argument rows to match the choice, parses
 * each field and puts one sentence under each wrong field. It then rebuilds m_example and enables
 * OK only when everything is valid and the name is free. FillRandomValues works only by writing
 * the values field, and Example returns what the last Validate left.
 */
#include "shell/exampledialog.h"

#include "demos/containerexample.h"
#include "shell/exampledocument.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultRandomSize = 8;
constexpr int kRandomMax = 99;

// The label starts hidden, red and wrapping. ShowError shows it only while it holds a sentence.
QLabel* ErrorLabel() {
    auto* label = new QLabel;
    label->setStyleSheet("color: #b00000");
    label->setWordWrap(true);
    label->hide();
    return label;
}

/// Shows the sentence under its field, and tells assistive technology on the field itself:
/// its description is the mistake while there is one.
void ShowError(QLabel* label, QWidget* field, const std::string& error) {
    const QString text = QString::fromStdString(error);
    label->setText(text);
    // An empty sentence hides the label; this is how every caller clears a mistake.
    label->setVisible(!error.empty());
    // The description is written only when it differs, so repeated Validate passes do not rewrite
    // it each time.
    if (field->accessibleDescription() != text)
        field->setAccessibleDescription(text);
}

/// The label text with a mnemonic on its first letter that no other field uses.
QString WithMnemonic(const QString& text, const QString& taken) {
    // The mnemonic goes on the first letter whose lower case is not yet taken. With "avrulnoc"
    // taken, "Value:" becomes "Valu&e:". If every letter is taken, the text comes back without a
    // mnemonic.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i].isLetter() && !taken.contains(text[i].toLower()))
            return QString(text).insert(i, '&');
    return text;
}

/// The mnemonics of the dialog's fixed fields and buttons: Algorithm, Values, Random, Count,
/// Calls, Name, and OK and Cancel's usual ones.
constexpr const char* kTakenMnemonics = "avrulnoc";

// Only the first character is upper-cased; an empty text stays empty.
QString Capitalised(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

// The form is built from top to bottom, and each error label gets its own unlabelled row under its
// field. Validate runs once at the end, so OK starts disabled and the rows match the first entry.
CExampleDialog::CExampleDialog(std::function<bool(const QString&)> nameTaken, QWidget* parent)
    : QDialog(parent), m_nameTaken(std::move(nameTaken)) {
    setWindowTitle("New Example");
    auto* form = new QFormLayout(this);
    m_form = form;

    m_algorithm = new QComboBox;
    m_algorithm->setToolTip("An algorithm to run on values, or a container to fill by calls");
    for (const CAlgorithm* row : ExampleAlgorithms())
        m_algorithm->addItem(row->m_name);
    // The separator takes one index in the box; CurrentContainer subtracts it with its extra -1.
    m_algorithm->insertSeparator(m_algorithm->count());
    for (const CContainerFamily& family : ContainerFamilies())
        m_algorithm->addItem(family.m_name);
    form->addRow("&Algorithm or container:", m_algorithm);
    auto* valuesLabel = new QLabel("&Values:");

    m_values = new QLineEdit;
    m_values->setPlaceholderText("5 3 8 1");
    m_random = new QPushButton("&Random");
    m_size = new QSpinBox;
    m_size->setRange(1, kMaxExampleValues);
    m_size->setValue(kDefaultRandomSize);
    m_size->setToolTip("How many random values");
    auto* sizeLabel = new QLabel("Co&unt:");
    sizeLabel->setBuddy(m_size);
    valuesLabel->setBuddy(m_values);
    auto* valuesRow = new QHBoxLayout;
    valuesRow->addWidget(m_values, 1);
    valuesRow->addWidget(m_random);
    valuesRow->addWidget(sizeLabel);
    valuesRow->addWidget(m_size);
    form->addRow(valuesLabel, valuesRow);
    m_valuesRow = valuesRow;
    m_valuesError = ErrorLabel();
    form->addRow(QString(), m_valuesError);

    m_calls = new QLineEdit;
    m_calls->setMaxLength(kLongestExampleName);
    m_calls->setToolTip("Member calls separated by semicolons; a call with several values is "
                        "repeated for each");
    form->addRow("Ca&lls:", m_calls);
    m_callsError = ErrorLabel();
    form->addRow(QString(), m_callsError);

    // All kMaxArguments argument rows exist from the start with empty labels. Validate shows the
    // ones the algorithm takes and writes their labels.
    for (int i = 0; i < kMaxArguments; ++i) {
        m_argumentLabels[i] = new QLabel;
        m_arguments[i] = new QLineEdit;
        m_argumentLabels[i]->setBuddy(m_arguments[i]);
        m_argumentErrors[i] = ErrorLabel();
        form->addRow(m_argumentLabels[i], m_arguments[i]);
        form->addRow(QString(), m_argumentErrors[i]);
    }

    m_name = new QLineEdit;
    m_name->setMaxLength(kLongestExampleName);
    form->addRow("&Name:", m_name);
    m_nameError = ErrorLabel();
    form->addRow(QString(), m_nameError);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(m_algorithm, &QComboBox::currentIndexChanged, this, &CExampleDialog::Validate);
    // Random is not connected to Validate directly: FillRandomValues sets the values text, and
    // that field's textChanged signal runs Validate.
    connect(m_random, &QPushButton::clicked, this, &CExampleDialog::FillRandomValues);
    for (QLineEdit* edit : m_arguments)
        connect(edit, &QLineEdit::textChanged, this, &CExampleDialog::Validate);
    for (QLineEdit* edit : {m_values, m_name, m_calls})
        connect(edit, &QLineEdit::textChanged, this, &CExampleDialog::Validate);
    Validate();
}

QPushButton* CExampleDialog::OkButton() const {
    return m_buttons->button(QDialogButtonBox::Ok);
}

const CAlgorithm& CExampleDialog::CurrentAlgorithm() const {
    // An empty box reports -1, which is clamped to 0. An index past the algorithms (the separator
    // or a container) is clamped to the last algorithm, so a container choice still yields a row.
    const std::size_t index = std::size_t(std::max(0, m_algorithm->currentIndex()));
    return *ExampleAlgorithms()[std::min(index, ExampleAlgorithms().size() - 1)];
}

const char* CExampleDialog::CurrentContainer() const {
    // The containers follow the algorithms and the separator between them.
    const int index = m_algorithm->currentIndex() - int(ExampleAlgorithms().size()) - 1;
    // Example: with 5 algorithms, index 6 is the first container and gives 0. The separator at
    // index 5 gives -1 and therefore null.
    if (index < 0 || index >= int(ContainerFamilies().size()))
        return nullptr;
    return ContainerFamilies()[std::size_t(index)].m_name;
}

bool CExampleDialog::ValidateCalls(const char* container, CExampleSpec& spec) {
    // The placeholder shows the chosen family's sample calls. spec takes the parsed value whether
    // or not parsing succeeded; the return value tells which.
    m_calls->setPlaceholderText(FindContainerFamily(container)->m_sample);
    const CParsed<CExampleSpec> parsed =
        ParseContainerExample(container, m_calls->text().toStdString());
    // An empty field is not yet a mistake worth a sentence; OK stays disabled all the same.
    ShowError(m_callsError, m_calls, m_calls->text().trimmed().isEmpty() ? "" : parsed.m_error);
    spec = parsed.m_value;
    return parsed.Ok();
}

CExample CExampleDialog::Example() const {
    return m_example;
}

void CExampleDialog::FillRandomValues() {
    std::vector<int> values;
    values.reserve(std::size_t(m_size->value()));
    // Each value falls in 0 to kRandomMax, since bounded excludes its upper limit.
    for (int i = 0; i < m_size->value(); ++i)
        values.push_back(int(QRandomGenerator::global()->bounded(kRandomMax + 1)));
    // Random values meet the algorithm's precondition, so that a first try shows the
    // algorithm at work; typed values may still break it on purpose.
    // A partition needs the predicate typed so far: the example Validate read last carries it.
    CExampleSpec spec = m_example.m_spec;
    spec.m_algorithm = CurrentAlgorithm().m_id;
    spec.m_values = values;
    // The field shows spec.m_values as MeetPrecondition leaves them, not the raw draws.
    MeetPrecondition(spec);
    QStringList texts;
    for (int value : spec.m_values)
        texts << QString::number(value);
    // Setting the text fires textChanged, so Validate runs and m_example follows the new values.
    m_values->setText(texts.join(' '));
}

void CExampleDialog::Validate() {
    const char* container = CurrentContainer();
    // A container hides the values row and shows the calls row; an algorithm does the reverse.
    m_form->setRowVisible(m_valuesRow, !container);
    m_form->setRowVisible(m_calls, container != nullptr);
    const CAlgorithm& row = CurrentAlgorithm();
    const CParsed<std::vector<int>> values = ParseExampleValues(m_values->text().toStdString());
    // An empty field is not yet a mistake worth a sentence; OK stays disabled all the same.
    ShowError(m_valuesError, m_values,
              container || m_values->text().trimmed().isEmpty() ? "" : values.m_error);
    // For a container this starting value is overwritten by ValidateCalls, which also replaces the
    // spec built from the clamped algorithm row.
    bool valid = values.Ok();

    CExampleSpec spec{row.m_id, {}, values.m_value};
    if (container)
        valid = ValidateCalls(container, spec);
    else
        ShowError(m_callsError, m_calls, "");
    for (int i = 0; i < kMaxArguments; ++i) {
        // Only the first m_argumentCount rows are used by an algorithm, and none by a container.
        // Unused rows are hidden and their errors cleared.
        const bool used = !container && i < row.m_argumentCount;
        m_argumentLabels[i]->setVisible(used);
        m_arguments[i]->setVisible(used);
        if (!used) {
            ShowError(m_argumentErrors[i], m_arguments[i], "");
            continue;
        }
        const CArgument& expected = row.Argument(i);
        // An argument's mnemonic is none of the fields' before it.
        QString taken = kTakenMnemonics;
        // Example: if argument 0's label became "&Pivot:", then 'p' joins the taken letters for
        // argument 1.
        for (int before = 0; before < i; ++before) {
            const QString label = m_argumentLabels[before]->text();
            const qsizetype at = label.indexOf('&');
            if (at >= 0 && at + 1 < label.size())
                taken += label[at + 1].toLower();
        }
        m_argumentLabels[i]->setText(WithMnemonic(Capitalised(expected.m_label) + ":", taken));
        // The bound is the number of parsed values, for example 3 for "5 3 8". While the values do
        // not parse, kMaxExampleValues is used instead, so an argument is still checked. Its
        // messages name it "the " plus its label.
        const CParsed<int> argument =
            ParseExampleArgument(m_arguments[i]->text().toStdString(), expected.m_kind,
                                 values.Ok() ? int(values.m_value.size()) : kMaxExampleValues,
                                 std::string("the ") + expected.m_label);
        const bool untouched = m_arguments[i]->text().trimmed().isEmpty();
        ShowError(m_argumentErrors[i], m_arguments[i], untouched ? "" : argument.m_error);
        valid = valid && argument.Ok();
        // Every used argument is pushed, even an invalid one, so spec.m_arguments stays aligned
        // with the rows.
        spec.m_arguments.push_back(argument.m_value);
    }

    // A default name is offered when everything is valid, or for an algorithm whose values parse
    // while an argument is still wrong. Otherwise the placeholder is empty.
    const QString defaultName = valid || (!container && values.Ok())
                                    ? QString::fromStdString(DefaultExampleName(spec))
                                    : QString();
    m_name->setPlaceholderText(defaultName);
    const QString name =
        m_name->text().trimmed().isEmpty() ? defaultName : m_name->text().trimmed();
    // The name is checked only once the rest is valid and a nameTaken function was given. An empty
    // field checks the default name.
    const bool taken = valid && m_nameTaken && m_nameTaken(name);
    ShowError(m_nameError, m_name,
              taken ? QString("A case named \"%1\" exists already.").arg(name).toStdString() : "");
    valid = valid && !taken;

    // m_example is rewritten on every pass, valid or not, which is why Example is meaningful only
    // while OK is enabled.
    m_example = {name.toStdString(), spec};
    OkButton()->setEnabled(valid);
    // A sentence may wrap onto a second line: the dialog grows to show it whole.
    const int needed = layout()->hasHeightForWidth() ? heightForWidth(width()) : -1;
    // The dialog only grows here, never shrinks. The height is computed only when the layout
    // supports height-for-width.
    if (needed > height())
        resize(width(), needed);
}
