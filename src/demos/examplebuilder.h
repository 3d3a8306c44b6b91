#pragma once

#include "content/examplespec.h"
#include "content/usecase.h"

#include <string>
#include <vector>

/// What an example's program ended with: v (and v2 where it writes one) and the text of
/// the output box.
struct CExampleRun {
    std::vector<int> m_values;
    std::vector<int> m_copy;
    std::string m_output;
};

/// Lays out every step of an example (the steps of ExampleProgram) on the case under
/// construction with the animations the built-in cases use. A broken precondition is run
/// as the library runs it, after the program has printed that it is not met. Throws
/// std::invalid_argument for an algorithm only the built-in cases call.
CExampleRun BuildExample(const CExampleSpec& spec);
/// The case of a user's example: its program in the code list, built by BuildExample, or for
/// a container example by its family (MakeContainerExampleCase).
CUseCase MakeExampleCase(const CString& name, const CExampleSpec& spec);
