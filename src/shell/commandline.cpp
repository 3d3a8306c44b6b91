/*
 * Turns the program's arguments into a CCommandLine and runs the command it names without opening
 * the window. Two tables drive both parsing and help: kCommands lists each command with the
 * modifier bits it accepts and requires and its runner, and kModifiers lists each refining option
 * with a reader that checks and stores its value. ParseCommandLine defines every option from the
 * tables, allows at most one command, refuses modifiers that the chosen command (or the window)
 * does not accept, and then demands the required ones. RunCommand finds the entry again by its
 * CCommand, and each runner builds a CTutorial seeded for its lifetime, selects the case and
 * writes the result or an escaped error.
 */
#include "shell/commandline.h"

#include "animate/randomsource.h"
#include "demos/containerexample.h"
#include "demos/dumpcommand.h"
#include "demos/examplebuilder.h"
#include "platform/look.h"
#include "platform/qt/qtdc.h"
#include "platform/version.h"
#include "scene/picturedescription.h"
#include "scene/quizsession.h"
#include "shell/exampledocument.h"
#include "shell/handout.h"
#include "shell/stepnumber.h"
#include "shell/steprenderer.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <array>
#include <iostream>
#include <span>

namespace {

/// The options that refine a command; each command accepts some and requires some.
enum CModifier : unsigned {
    // Each modifier is one bit, so accepted and required are masks. For example, render requires
    // kStep | kOutput, which is 1 | 8 = 9.
    kStep = 1u << 0,
    kFrame = 1u << 1,
    kSize = 1u << 2,
    kOutput = 1u << 3,
    kFrom = 1u << 4,
    kTo = 1u << 5,
    kSpeed = 1u << 6,
    kSeed = 1u << 7,
    kExample = 1u << 8,
    kLook = 1u << 9,
};

/// What the window (no command) accepts.
constexpr unsigned kWindowModifiers = kExample;

/// Reads an option's value into the command line; false with error set when it is malformed.
using CValueReader = bool (*)(const QString& value, CCommandLine& line, QString& error);

// One row of kModifiers holds the option's long name, its optional short name, the value name
// shown in help, the help text and the reader that checks and stores the value.
struct CModifierEntry {
    CModifier modifier;
    const char* name;
    const char* shortName;
    const char* valueName;
    const char* description;
    CValueReader read;
};

/// The context a command runs in: its parsed line, the two streams and whether it shows its
/// progress.
struct CRun {
    const CCommandLine& line;
    std::ostream& out;
    std::ostream& err;
    EProgress progress;
};

using CRunner = int (*)(const CRun& run);

/// One command: its option (with a value for the case commands), what it does, the
/// modifiers it takes and those it needs, and the function that carries it out.
struct CCommandEntry {
    CCommand command;
    const char* name;
    const char* shortName;
    const char* valueName;
    const char* description;
    // In every row the required bits are also in accepted, so a required modifier is never refused
    // as not applying.
    unsigned accepted;
    unsigned required;
    CRunner run;
};

// Uses the local 8-bit encoding, for writing to the terminal's streams.
std::string ToStd(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

bool ReadCount(const QString& value, const char* option, int& into, QString& error) {
    // Only digits pass, so a sign, a space or an empty value fails with the syntax message. After
    // that, toInt can fail only on overflow, for example on 99999999999.
    static const QRegularExpression digits("^[0-9]+$");
    if (!digits.match(value).hasMatch()) {
        error = QString("--%1 needs a whole number of 0 or more, not \"%2\"").arg(option, value);
        return false;
    }
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok) {
        error = QString("--%1 %2 is out of range: no case has more than a few hundred steps or "
                        "frames")
                    .arg(option, value);
        return false;
    }
    into = number;
    return true;
}

/// Reads a step as the window counts it into the step's index.
bool ReadStepNumber(const QString& value, const char* option, int& index, QString& error) {
    int number = 0;
    if (!ReadCount(value, option, number, error))
        return false;
    // What is stored is the index StepIndex makes from the number typed. Messages turn it back
    // with StepNumber.
    index = StepIndex(number);
    return true;
}

bool ReadStep(const QString& value, CCommandLine& line, QString& error) {
    return ReadStepNumber(value, "step", line.m_step, error);
}

bool ReadFrame(const QString& value, CCommandLine& line, QString& error) {
    return ReadCount(value, "frame", line.m_frame, error);
}

bool ReadFrom(const QString& value, CCommandLine& line, QString& error) {
    return ReadStepNumber(value, "from", line.m_from, error);
}

bool ReadTo(const QString& value, CCommandLine& line, QString& error) {
    int to = 0;
    if (!ReadStepNumber(value, "to", to, error))
        return false;
    // m_to stays unset unless a valid --to was read, and RunExport then uses the case's last step.
    line.m_to = to;
    return true;
}

bool ReadSize(const QString& value, CCommandLine& line, QString& error) {
    // At most nine digits per side keep toInt from overflowing, since 999999999 fits an int. A
    // value that does not match yields 0 by 0 and gets the format message.
    static const QRegularExpression pattern("^([0-9]{1,9})x([0-9]{1,9})$");
    const QRegularExpressionMatch match = pattern.match(value);
    const int width = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int height = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (width < 1 || height < 1) {
        error = QString("--size needs WIDTHxHEIGHT in pixels, 1 to %1 each, not \"%2\"")
                    .arg(kLargestPictureSide)
                    .arg(value);
        return false;
    }
    // The range test comes after the format test, so the two messages tell a malformed value from
    // one that is too large.
    if (width > kLargestPictureSide || height > kLargestPictureSide) {
        error = QString("--size %1 is too large: a picture has at most %2 pixels on a side, "
                        "which already takes minutes to export as an animation")
                    .arg(value)
                    .arg(kLargestPictureSide);
        return false;
    }
    line.m_size = QSize(width, height);
    return true;
}

bool ReadLook(const QString& value, CCommandLine& line, QString& error) {
    // An unknown name gives an empty optional.
    const std::optional<ELook> look = LookFromName(value.toStdString());
    if (!look) {
        error = QString("--look needs classic, modern or dark, not \"%1\"").arg(value);
        return false;
    }
    line.m_look = *look;
    return true;
}

bool ReadOutput(const QString& value, CCommandLine& line, QString& error) {
    if (value.isEmpty()) {
        error = "-o needs a file name";
        return false;
    }
    line.m_output = value;
    return true;
}

bool ReadSpeed(const QString& value, CCommandLine& line, QString& error) {
    // The window's names ("0.25x", "instant"), with the "x" optional and in either case.
    QString name = value.toLower();
    // With the trailing x removed, "2X" becomes "2", and "2x" is tried before "2". For "instant",
    // "instantx" is tried first and then "instant".
    if (name.endsWith('x'))
        name.chop(1);
    for (const QString& candidate : {name + 'x', name}) {
        if (const auto speed = CPlayback::SpeedNamed(candidate.toStdString())) {
            line.m_speed = *speed;
            return true;
        }
    }
    error = QString("--speed must be 0.25, 0.5, 1, 2, 4 or instant, not \"%1\"").arg(value);
    return false;
}

bool ReadSeed(const QString& value, CCommandLine& line, QString& error) {
    bool ok = false;
    // Any value toUInt accepts is used, 0 included.
    const uint seed = value.toUInt(&ok);
    if (!ok) {
        error = QString("--seed needs a whole number from 0 to 4294967295, not \"%1\"").arg(value);
        return false;
    }
    line.m_seed = seed;
    return true;
}

bool ReadExample(const QString& value, CCommandLine& line, QString& error) {
    // The length is tested before ParseExample runs, so an overlong spec is never parsed.
    if (value.size() > kLongestExampleName) {
        error = QString("--example is longer than %1 characters").arg(kLongestExampleName);
        return false;
    }
    const CParsed<CExampleSpec> example = ParseExample(value.toStdString());
    if (!example.Ok()) {
        error = QString::fromStdString(example.m_error);
        return false;
    }
    line.m_example = example.m_value;
    return true;
}

// This order is also the order in help and the order ParseCommandLine reads values in, so the
// first bad modifier in this order is the one reported.
constexpr CModifierEntry kModifiers[] = {
    {kStep, "step", nullptr, "N",
     "The step to render, counted as the window does: 1 is the first step, 0 the opening "
     "picture.",
     ReadStep},
    {kFrame, "frame", nullptr, "F",
     "Render the picture after overlay F of the step (0, the default: its final picture).",
     ReadFrame},
    {kSize, "size", nullptr, "WxH",
     "Picture size in pixels; the whole picture is scaled to fit it, centred (default: the "
     "canvas in a 1280x800 window, the picture as the window fits it).",
     ReadSize},
    {kLook, "look", nullptr, "LOOK", "Paint in the classic (the default), modern or dark look.",
     ReadLook},
    {kOutput, "output", "o", "FILE", "The file to write.", ReadOutput},
    {kFrom, "from", nullptr, "N",
     "The first step of the animation (default 1, the first step; 0 starts with the opening "
     "picture).",
     ReadFrom},
    {kTo, "to", nullptr, "M", "The last step of the animation (default: the case's last).", ReadTo},
    {kSpeed, "speed", nullptr, "S",
     "Animation speed: 0.25, 0.5, 1 (100 ms per overlay), 2, 4 or instant.", ReadSpeed},
    {kSeed, "seed", nullptr, "N",
     "Seed the random numbers with N instead of the clock, so that shuffles repeat.", ReadSeed},
    {kExample, "example", nullptr, "SPEC",
     "Open the window with an example of your own chosen, written as "
     "ALGORITHM[(ARGUMENTS)]: VALUES, for example \"lower_bound(4): 1 2 4 4 5\".",
     ReadExample},
};

int RunHelp(const CRun& run);
int RunVersion(const CRun& run);
int RunList(const CRun& run);
int RunDump(const CRun& run);
int RunNarrate(const CRun& run);
int RunDescribe(const CRun& run);
int RunRender(const CRun& run);
int RunExport(const CRun& run);
int RunHandout(const CRun& run);
int RunQuiz(const CRun& run);

// RunCommand takes the first row whose CCommand matches. dump and dump-all share RunDump, which
// tells them apart by line.m_command.
constexpr CCommandEntry kCommands[] = {
    {CCommand::Help, "help", "h", nullptr, "Show this help and exit.", 0, 0, RunHelp},
    {CCommand::Version, "version", "v", nullptr, "Show the version and exit.", 0, 0, RunVersion},
    {CCommand::List, "list", nullptr, nullptr,
     "List the chapters and, indented under each, its use cases.", 0, 0, RunList},
    {CCommand::Dump, "dump", nullptr, "CASE",
     "Print the storyboard of a use case as text, with its narration.", kSeed, 0, RunDump},
    {CCommand::DumpAll, "dump-all", nullptr, nullptr,
     "Print the storyboard of every use case, with its narration.", kSeed, 0, RunDump},
    {CCommand::Narrate, "narrate", nullptr, "CASE",
     "Print only the narration of a use case, step by step.", kSeed, 0, RunNarrate},
    {CCommand::Describe, "describe", nullptr, "CASE",
     "Print a step's picture told in words, as the canvas tells a screen reader (needs "
     "--step).",
     kStep | kSeed, kStep, RunDescribe},
    {CCommand::Render, "render", nullptr, "CASE",
     "Write the canvas picture of one step as PNG (needs --step and -o).",
     kStep | kFrame | kSize | kLook | kOutput | kSeed, kStep | kOutput, RunRender},
    {CCommand::Export, "export", nullptr, "CASE",
     "Write the animation of a use case's steps as a looping GIF (needs -o).",
     kFrom | kTo | kSpeed | kSize | kLook | kOutput | kSeed, kOutput, RunExport},
    {CCommand::Handout, "handout", nullptr, "CASE",
     "Write a PDF handout, one page per step with its picture and code (needs -o).",
     kSize | kLook | kOutput | kSeed, kOutput, RunHandout},
    {CCommand::Quiz, "quiz", nullptr, "CASE",
     "Ask the questions of predict mode on a use case in the terminal, one per line; answer "
     "each on standard input (an element index or end, yes or no, a number, the printed "
     "text, or skip).",
     kSeed, 0, RunQuiz},
};

// A short name, when there is one, is listed before the long name.
QStringList OptionNames(const char* name, const char* shortName) {
    QStringList names;
    if (shortName)
        names << shortName;
    names << name;
    return names;
}

/// The parser with every option of the two tables, in table order.
void DefineOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        "Korvel C++ Library Tutorial: the C++ standard library taught by animation. Without a "
        "command it opens the tutorial window; the commands below work without a display.");
    // Rows with a valueName take the case as the option's value; the others are plain flags.
    for (const CCommandEntry& command : kCommands)
        parser.addOption(QCommandLineOption(OptionNames(command.name, command.shortName),
                                            command.description,
                                            command.valueName ? command.valueName : QString()));
    for (const CModifierEntry& modifier : kModifiers)
        parser.addOption(QCommandLineOption(OptionNames(modifier.name, modifier.shortName),
                                            modifier.description, modifier.valueName));
    parser.addPositionalArgument("document", "A tutorial document (.kvl) to open in the window.",
                                 "[document]");
}

QString OptionText(const char* name, const char* shortName) {
    // A modifier with a short name is written with it in messages, so output appears as -o.
    return shortName ? QString("-%1").arg(shortName) : QString("--%1").arg(name);
}

CCommandLine Failed(CCommandLine line, const QString& error) {
    // Whatever was typed is echoed on one line, and cannot move the terminal's cursor.
    line.m_error = EscapeControls(error);
    return line;
}

/// The longest argument understood: a file name of the longest path the system takes.
constexpr qsizetype kLongestArgument = 4096;

} // namespace

CCommandLine ParseCommandLine(const QStringList& arguments) {
    CCommandLine line;
    // Lengths are checked before Qt parses anything, so an overlong argument is reported even if
    // it is also unknown.
    for (const QString& argument : arguments)
        if (argument.size() > kLongestArgument)
            return Failed(line, QString("an argument of %1 characters is longer than any file "
                                        "name, case or example (at most %2)")
                                    .arg(argument.size())
                                    .arg(kLongestArgument));
    QCommandLineParser parser;
    DefineOptions(parser);
    // QCommandLineParser skips the first argument as the program's name, so an empty list gets one
    // entry to skip.
    if (!parser.parse(arguments.isEmpty() ? QStringList("lumo") : arguments))
        return Failed(line, parser.errorText());

    const CCommandEntry* chosen = nullptr;
    // All commands are scanned, so any two on the line fail, and the message names them in table
    // order.
    for (const CCommandEntry& command : kCommands) {
        if (!parser.isSet(command.name))
            continue;
        if (chosen)
            return Failed(line, QString("--%1 and --%2 cannot be combined; give one command")
                                    .arg(chosen->name, command.name));
        chosen = &command;
    }
    const QStringList documents = parser.positionalArguments();
    if (documents.size() > 1)
        return Failed(line, QString("only one document can be opened, not %1: \"%2\"")
                                .arg(documents.size())
                                .arg(documents.join("\", \"")));
    // Commands open no window, so a document next to a command is refused.
    if (chosen && !documents.isEmpty())
        return Failed(line,
                      QString("--%1 opens no window, so the document \"%2\" cannot go with it")
                          .arg(chosen->name, documents.first()));

    // Without a command only --example is accepted.
    const unsigned accepted = chosen ? chosen->accepted : kWindowModifiers;
    for (const CModifierEntry& modifier : kModifiers) {
        if (!parser.isSet(modifier.name))
            continue;
        if (!(accepted & modifier.modifier))
            return Failed(line, QString("%1 does not apply %2")
                                    .arg(OptionText(modifier.name, modifier.shortName),
                                         chosen ? QString("to --%1").arg(chosen->name)
                                                : QString("without a command")));
        QString error;
        // Values are read in table order, and the first one that fails ends the parse, with that
        // reader's message.
        if (!modifier.read(parser.value(modifier.name), line, error))
            return Failed(line, error);
    }
    // With no command, m_command keeps its default and the document is the only positional
    // argument. QStringList::value gives an empty string when there is none.
    if (!chosen) {
        line.m_document = documents.value(0);
        return line;
    }
    // Required modifiers are checked only after every given value has been read, so a malformed
    // value is reported before a missing one.
    for (const CModifierEntry& modifier : kModifiers)
        if ((chosen->required & modifier.modifier) && !parser.isSet(modifier.name))
            return Failed(line,
                          QString("--%1 needs %2 %3")
                              .arg(chosen->name, OptionText(modifier.name, modifier.shortName),
                                   modifier.valueName));
    line.m_command = chosen->command;
    // Only commands that take a case carry a name. For flags such as --list, m_caseName stays
    // empty and passes the length test.
    if (chosen->valueName)
        line.m_caseName = parser.value(chosen->name);
    if (line.m_caseName.size() > kLongestExampleName)
        return Failed(line, QString("--%1 names a case or an example of more than %2 characters; "
                                    "none is that long")
                                .arg(chosen->name)
                                .arg(kLongestExampleName));
    return line;
}

QString HelpText() {
    QCommandLineParser parser;
    DefineOptions(parser);
    QString text = parser.helpText();
    // Qt names the program by its path, or by a placeholder before an application exists.
    const qsizetype options = text.indexOf(" [options]");
    // The usage line is rewritten only when it starts as expected and the marker follows it.
    // Otherwise Qt's text is left as it is.
    if (text.startsWith("Usage: ") && options > 0)
        text.replace(0, options, "Usage: lumo");
    return text;
}

bool RunsWithoutApplication(CCommand command) {
    // Window, render, export and handout need the application. The other commands only print text.
    return command != CCommand::Window && command != CCommand::Render &&
           command != CCommand::Export && command != CCommand::Handout;
}

int RunCommand(const CCommandLine& line, std::ostream& out, std::ostream& err, EProgress progress) {
    // A CCommand with no row in the table, such as Window, gets kExitUsage.
    for (const CCommandEntry& command : kCommands)
        if (command.command == line.m_command)
            return command.run(CRun{line, out, err, progress});
    return kExitUsage;
}

namespace {

int RunHelp(const CRun& run) {
    run.out << ToStd(HelpText());
    return kExitOk;
}

int RunVersion(const CRun& run) {
    run.out << "lumo " << kLumoVersion << '\n';
    return kExitOk;
}

/// The tutorial as the window would hold it, with the random source seeded as asked.
class CTutorial {
public:
    // The seed is fixed before the tutorial loads, so anything random drawn while loading already
    // follows --seed. When no seed was given, the empty optional is passed on.
    explicit CTutorial(const CCommandLine& line) {
        FixClockSeed(line.m_seed);
        LoadTutorial(m_doc);
    }
    // Passing std::nullopt undoes the seed, so it does not outlive the command.
    ~CTutorial() { FixClockSeed(std::nullopt); }
    CTutorial(const CTutorial&) = delete;
    CTutorial& operator=(const CTutorial&) = delete;

    /// The registered name that `typed` names, or why there is none. An example spec
    /// ("sort: 5 3 8 1") registers its example under the typed text first.
    std::optional<CString> FindCase(const QString& typed, QString& error) {
        // The key is the typed text in Latin-1. An example is registered under that same key, so
        // the contains test below then finds it.
        const CString name(typed.toLatin1().toStdString());
        if (IsExampleSpecText(typed.toStdString())) {
            const CParsed<CExampleSpec> example = ParseExample(typed.toStdString());
            if (!example.Ok()) {
                error = QString::fromStdString(example.m_error);
                return std::nullopt;
            }
            m_doc.Register(MakeExampleCase(name, example.m_value));
        }
        // A plain name that is not registered gets the same message as a misspelled one.
        if (m_doc.Registry().contains(name))
            return name;
        error = QString("no use case is named \"%1\"; `lumo --list` shows the names").arg(typed);
        return std::nullopt;
    }

    CLumoDoc& Doc() { return m_doc; }

private:
    CLumoDoc m_doc;
};

int RunList(const CRun& run) {
    CTutorial tutorial(run.line);
    ListCases(tutorial.Doc(), run.out);
    return kExitOk;
}

// Escapes the message so it stays on one line and exits with kExitUsage, the code for a line the
// user got wrong.
int UsageError(const CRun& run, const QString& error) {
    run.err << "lumo: " << ToStd(EscapeControls(error)) << '\n';
    return kExitUsage;
}

int RunDump(const CRun& run) {
    CTutorial tutorial(run.line);
    std::vector<CString> names;
    // dump-all takes every case in script order and needs no name.
    if (run.line.m_command == CCommand::DumpAll) {
        names = CaseNamesInScriptOrder(tutorial.Doc());
    } else {
        QString error;
        const std::optional<CString> name = tutorial.FindCase(run.line.m_caseName, error);
        if (!name)
            return UsageError(run, error);
        names.push_back(*name);
    }
    return DumpStoryboards(tutorial.Doc(), names, run.out, run.err, EDumpNarration::With);
}

int RunNarrate(const CRun& run) {
    CTutorial tutorial(run.line);
    QString error;
    const std::optional<CString> name = tutorial.FindCase(run.line.m_caseName, error);
    if (!name)
        return UsageError(run, error);
    return DumpNarrations(tutorial.Doc(), {*name}, run.out, run.err);
}

/// Builds the case the command names and makes it current; an exit code when that fails.
std::optional<int> SelectCase(const CRun& run, CTutorial& tutorial) {
    QString error;
    const std::optional<CString> name = tutorial.FindCase(run.line.m_caseName, error);
    if (!name)
        return UsageError(run, error);
    // A case that fails to build is a failure of the run, not of the command line, so it exits
    // with kExitFailure.
    try {
        tutorial.Doc().SelectUseCase(*name);
    } catch (const std::exception& failure) {
        run.err << "lumo: building \"" << *name << "\" failed: " << failure.what() << '\n';
        return kExitFailure;
    }
    return std::nullopt;
}

/// Checks that the step of an index is one of the case's steps or its opening picture.
std::optional<int> CheckStep(const CRun& run, const CUseCase& useCase, const char* option,
                             int index) {
    // Only an upper bound is tested, so any index below the count passes, negative ones included.
    // With 5 steps, index 5 fails and the message shows StepNumber(5) against steps 1 to 5.
    const int count = int(useCase.m_steps.size());
    if (index < count)
        return std::nullopt;
    return UsageError(run, QString("%1 %2 is out of range: \"%3\" has steps 1 to %4 (0: its "
                                   "opening picture)")
                               .arg(option)
                               .arg(StepNumber(index))
                               .arg(QString::fromLatin1(useCase.m_name.c_str()))
                               .arg(count));
}

QSize PictureSize(const CCommandLine& line) {
    // An empty m_size means --size was not given.
    return line.m_size.isEmpty() ? DefaultPictureSize() : line.m_size;
}

/// A size asked for is filled by the whole picture; the default shows it as the window does.
CPictureOptions PictureOptions(const CCommandLine& line) {
    return {line.m_size.isEmpty() ? EPictureFit::AsWindow : EPictureFit::Scaled, line.m_look};
}

int Write(const CRun& run, const CFileWriter& writer) {
    QString error;
    // WriteOutputFile opens the output and passes its device to the writer. Its error is printed
    // escaped.
    if (WriteOutputFile(run.line.m_output, writer, error))
        return kExitOk;
    run.err << "lumo: " << ToStd(EscapeControls(error)) << '\n';
    return kExitFailure;
}

/// Tells the steps done on one line, rewritten as the work goes on; nothing when quiet.
CExportProgress StepProgress(const CRun& run) {
    if (run.progress == EProgress::Quiet)
        return {};
    // The lambda holds run by reference and is used only while the command runs. "\r" rewrites the
    // same line, a newline ends it when done reaches total, and every call returns true.
    return [&run](int done, int total) {
        run.err << "\rlumo: " << done << " of " << total << " steps written"
                << (done == total ? "\n" : "") << std::flush;
        return true;
    };
}

int RunDescribe(const CRun& run) {
    CTutorial tutorial(run.line);
    if (const auto failed = SelectCase(run, tutorial))
        return *failed;
    const CUseCase& useCase = tutorial.Doc().GetCurrentUseCase();
    if (const auto failed = CheckStep(run, useCase, "--step", run.line.m_step))
        return *failed;
    run.out << DescribeStepPicture(useCase, run.line.m_step);
    return kExitOk;
}

int RunRender(const CRun& run) {
    // Font substitutions are installed before anything is painted, in each of the three picture
    // commands.
    InstallFontSubstitutions();
    CTutorial tutorial(run.line);
    if (const auto failed = SelectCase(run, tutorial))
        return *failed;
    const CUseCase& useCase = tutorial.Doc().GetCurrentUseCase();
    const CCommandLine& line = run.line;
    if (const auto failed = CheckStep(run, useCase, "--step", line.m_step))
        return *failed;
    // A negative step index has no frames counted here, so only --frame 0 passes for it.
    const int frames = line.m_step < 0 ? 0 : useCase.m_steps[std::size_t(line.m_step)].FrameCount();
    // Frame 0 passes for every step. For a step of 3 frames, --frame 3 fails and the message gives
    // frames 0 to 2.
    if (line.m_frame > 0 && line.m_frame >= frames)
        return UsageError(run, QString("--frame %1 is out of range: step %2 has frames 0 to %3")
                                   .arg(line.m_frame)
                                   .arg(StepNumber(line.m_step))
                                   .arg(std::max(frames - 1, 0)));
    const QImage picture =
        RenderStep(useCase, line.m_step, line.m_frame, PictureSize(line), PictureOptions(line));
    // The picture is rendered in full before the output file is opened by Write.
    return Write(
        run, [&](QIODevice& device, QString& error) { return WritePng(picture, device, error); });
}

int RunExport(const CRun& run) {
    InstallFontSubstitutions();
    CTutorial tutorial(run.line);
    if (const auto failed = SelectCase(run, tutorial))
        return *failed;
    const CUseCase& useCase = tutorial.Doc().GetCurrentUseCase();
    const CCommandLine& line = run.line;
    // Without --to the animation runs to the last step's index, the step count minus one.
    const int to = line.m_to.value_or(int(useCase.m_steps.size()) - 1);
    if (const auto failed = CheckStep(run, useCase, "--from", line.m_from))
        return *failed;
    if (const auto failed = CheckStep(run, useCase, "--to", to))
        return *failed;
    // Both ends are valid at this point, so only their order is left to check.
    if (to < line.m_from)
        return UsageError(run, QString("--to %1 comes before --from %2")
                                   .arg(StepNumber(to))
                                   .arg(StepNumber(line.m_from)));
    const QSize size = PictureSize(line);
    // The animation is written straight to the output device, and its progress goes to the error
    // stream unless the run is quiet.
    return Write(run, [&](QIODevice& device, QString& error) {
        return ExportAnimation(useCase, line.m_from, to, line.m_speed, size, device,
                               StepProgress(run), error, PictureOptions(line));
    });
}

int RunHandout(const CRun& run) {
    InstallFontSubstitutions();
    CTutorial tutorial(run.line);
    if (const auto failed = SelectCase(run, tutorial))
        return *failed;
    const QSize size = PictureSize(run.line);
    return Write(run, [&](QIODevice& device, QString& error) {
        // The handout takes only the size and look from the line. Its pages come from the
        // document's current case.
        return WriteHandout(tutorial.Doc(), size, device, StepProgress(run), error,
                            run.line.m_look);
    });
}

int RunQuiz(const CRun& run) {
    CTutorial tutorial(run.line);
    if (const auto failed = SelectCase(run, tutorial))
        return *failed;
    // Answers are read from standard input whatever streams the run was given, and the questions
    // go to run.out.
    RunTerminalQuiz(tutorial.Doc().GetCurrentUseCase(), std::cin, run.out);
    return kExitOk;
}

} // namespace
