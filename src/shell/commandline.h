#pragma once

#include "content/examplespec.h"
#include "content/library.h"
#include "shell/stepexport.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <ostream>

/// The program's exit codes: success, a failure while working (a build that throws, a file
/// that cannot be read or written), and arguments that are not understood.
enum CExitCode : int { kExitOk = 0, kExitFailure = 1, kExitUsage = 2 };

/// The longest side of a picture that --size accepts; a larger one is refused with a sentence.
constexpr int kLargestPictureSide = 4096;

/// Whether the long commands tell how far they have come on the error stream: a person at a
/// terminal wants to see it, a script or a log does not.
enum class EProgress { Quiet, Shown };

/// What a command line asks for: the window, or one command of the command table.
enum class CCommand {
    Window,
    Help,
    Version,
    List,
    Dump,
    DumpAll,
    Narrate,
    Describe,
    Render,
    Export,
    Handout,
    Quiz
};

/// One command line, parsed. Numbers are checked for their form here; whether a step or a
/// frame exists is known only once the case is built.
struct CCommandLine {
    CCommand m_command = CCommand::Window;
    /// The use case as typed after the command; resolved by FindCase.
    QString m_caseName;
    /// The document to open in the window; empty for a new one.
    QString m_document;
    /// An example the window adds to the document and chooses (--example); checked here.
    std::optional<CExampleSpec> m_example;
    /// The file -o names.
    QString m_output;
    /// The step's index (-1: the opening picture); typed as the window counts, from 1.
    int m_step = 0;
    /// 0 for the step's final picture, k for the picture after its overlay k.
    int m_frame = 0;
    /// The picture size; empty for the canvas's size in a 1280 x 800 window.
    QSize m_size;
    /// The first step exported, as an index like m_step.
    int m_from = 0;
    /// The last step exported, as an index; none for the case's last.
    std::optional<int> m_to;
    ESpeed m_speed = ESpeed::Normal;
    /// The look pictures are painted in (--look).
    ELook m_look = ELook::Classic;
    /// The library the case is recorded as performing (--library).
    ELibrary m_library = ELibrary::Classic;
    /// Replaces the clock as the seed of the random source; none keeps the clock.
    std::optional<std::uint32_t> m_seed;
    /// Why the arguments are not understood, as one line; empty when they are.
    QString m_error;
};

/// Parses an argument vector (the program's name first). It needs no application object,
/// prints nothing and never exits: every outcome, errors included, is in the result.
CCommandLine ParseCommandLine(const QStringList& arguments);

/// The text of `lumo --help`: usage, description, every option and the document argument.
QString HelpText();

/// True for the commands that run without a QApplication (text output only).
bool RunsWithoutApplication(CCommand command);

/// Runs a command other than Window: its output goes to out, messages (and the progress of an
/// animation or a handout when shown) to err. The picture commands need a QApplication.
/// Returns the exit code.
int RunCommand(const CCommandLine& line, std::ostream& out, std::ostream& err,
               EProgress progress = EProgress::Quiet);
