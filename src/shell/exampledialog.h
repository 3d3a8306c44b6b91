#pragma once

#include "content/examplespec.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

/// Edit > New Example...: the algorithm, the values (typed, or Random of a chosen size),
/// the arguments the algorithm takes and a name; or, with a container chosen in the same
/// list, the container's member calls in place of values and arguments. Each field with a
/// mistake shows one sentence below it, and OK stays disabled until every field is valid.
class CExampleDialog : public QDialog {
    Q_OBJECT

public:
    /// `nameTaken` tells whether a case of that name exists already.
    CExampleDialog(std::function<bool(const QString&)> nameTaken, QWidget* parent = nullptr);

    /// The example the fields describe; meaningful once OK is enabled. An empty name field
    /// gives the default name.
    CExample Example() const;

    QComboBox* AlgorithmBox() const { return m_algorithm; }
    QLineEdit* ValuesEdit() const { return m_values; }
    QPushButton* RandomButton() const { return m_random; }
    QSpinBox* SizeBox() const { return m_size; }
    QLineEdit* ArgumentEdit(int i) const { return m_arguments[i]; }
    QLineEdit* NameEdit() const { return m_name; }
    QLineEdit* CallsEdit() const { return m_calls; }
    QLabel* CallsError() const { return m_callsError; }
    QLabel* ValuesError() const { return m_valuesError; }
    QLabel* ArgumentError(int i) const { return m_argumentErrors[i]; }
    QLabel* NameError() const { return m_nameError; }
    QPushButton* OkButton() const;

private slots:
    void Validate();
    void FillRandomValues();

private:
    const CAlgorithm& CurrentAlgorithm() const;
    /// The container chosen, or null while an algorithm is.
    const char* CurrentContainer() const;
    /// Validates the container's calls; false while they are not a valid example.
    bool ValidateCalls(const char* container, CExampleSpec& spec);

    std::function<bool(const QString&)> m_nameTaken;
    QComboBox* m_algorithm = nullptr;
    QLineEdit* m_values = nullptr;
    QPushButton* m_random = nullptr;
    QSpinBox* m_size = nullptr;
    QLabel* m_argumentLabels[kMaxArguments] = {};
    QLineEdit* m_arguments[kMaxArguments] = {};
    QLineEdit* m_name = nullptr;
    QLineEdit* m_calls = nullptr;
    QFormLayout* m_form = nullptr;
    QHBoxLayout* m_valuesRow = nullptr;
    QLabel* m_valuesError = nullptr;
    QLabel* m_callsError = nullptr;
    QLabel* m_argumentErrors[kMaxArguments] = {};
    QLabel* m_nameError = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    CExample m_example;
};
