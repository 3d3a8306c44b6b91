#pragma once

#include "content/casestep.h"
#include "content/examplespec.h"
#include "content/usecase.h"

#include <span>
#include <string_view>
#include <vector>

/// The most calls, separated by semicolons, a container example may write.
constexpr int kMaxContainerCalls = 16;
/// The most member calls it may run, each value of a repeated call counted as one call.
constexpr int kMaxContainerRuns = 64;

/// One family of containers an example can fill, as one row: its name as typed, the reader
/// of its calls (everything after the colon: which members, how many values each takes,
/// and whether each call can run on the container as the calls before it left it), the
/// builder of its storyboard and the writer of its program, one step per call run.
struct CContainerFamily {
    const char* m_name = "";
    CParsed<CContainerSpec> (*m_parse)(std::string_view calls) = nullptr;
    void (*m_build)(const CContainerSpec& spec) = nullptr;
    std::vector<CCaseStep> (*m_program)(const CContainerSpec& spec) = nullptr;
    /// Calls that show the family at work: the dialog's placeholder and first suggestion.
    const char* m_sample = "";
};

/// The families in the order the New Example dialog lists them.
std::span<const CContainerFamily> ContainerFamilies();
/// The family of that name, or null.
const CContainerFamily* FindContainerFamily(std::string_view name);

/// Reads any example: "CONTAINER: CALL; CALL; ..." when the text before the colon names a
/// container family, otherwise "ALGORITHM(ARGUMENTS): VALUES" as ParseExampleSpec reads it.
/// Any text is accepted and judged; a mistake is one sentence.
CParsed<CExampleSpec> ParseExample(std::string_view text);
/// Reads the calls of a container example of the family `container` names.
CParsed<CExampleSpec> ParseContainerExample(std::string_view container, std::string_view calls);

/// The case of a container example: its program in the code list, one step per call run, and
/// its storyboard drawn by the family's pictures.
CUseCase MakeContainerExampleCase(const CString& name, const CExampleSpec& spec);
