// Command lines of any arguments (one per input line): understood, or refused with one line
// that says why; never a crash, and never both a command and a document.
#include "fuzzinput.h"
#include "shell/commandline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CFuzzLines input(data, size);
    QStringList arguments{"lumo"};
    for (const std::string& line : input.Lines())
        arguments << QString::fromLocal8Bit(line.data(), qsizetype(line.size()));
    const CCommandLine line = ParseCommandLine(arguments);
    if (!line.m_error.isEmpty()) {
        Require(!line.m_error.contains('\n'), "a refusal is one line");
        return 0;
    }
    Require(line.m_command == CCommand::Window || line.m_document.isEmpty(),
            "a command opens no document");
    // Steps are indices from -1, the opening picture.
    Require(line.m_step >= -1 && line.m_frame >= 0 && line.m_from >= -1,
            "counts are not below the opening picture");
    Require(!line.m_to || *line.m_to >= -1, "the last step is not before the opening picture");
    return 0;
}
