#pragma once

// What the tests that compile a case's listing share: the text its output box ends with, a
// scratch folder, and g++ run over a set of programs two at a time.

#include "content/usecase.h"
#include "model/drawobject.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lumo_test {

/// The output box's text once the last step has played, without heading and cursor; empty
/// when the case has no box.
inline std::string FinalBoxText(const CUseCase& useCase) {
    const std::string heading = "> Program Output:\n";
    std::string text;
    for (const CCaseStep& step : useCase.m_steps)
        for (const CStepFrame& frame : step.m_frames)
            for (const auto& object : frame.m_objects)
                if (object->GetKind() == CDrawObject::Text &&
                    object->m_label.str().starts_with(heading))
                    text = object->m_label.str();
    if (text.empty())
        return text;
    text.erase(0, heading.size());
    if (text.ends_with('_'))
        text.pop_back();
    return text;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A scratch folder that goes with everything in it; its path is empty when none could be
/// made.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    ~ScratchDir() {
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// Compiles each NAME.cpp of the folder with g++ into NAME, two at a time, and runs it:
/// NAME.err holds what g++ said, NAME.out what the program printed. Returns the shell's
/// status, 0 when every program compiled and ran.
inline int CompileAndRun(const std::filesystem::path& dir, const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names)
        list += name + "\n";
    std::ofstream(dir / "programs.txt") << list;
    const std::string command = "cd '" + dir.string() +
                                "' && xargs -P 2 -I{} sh -c 'g++ -std=c++17 -w -o {} {}.cpp "
                                "2>{}.err && ./{} >{}.out' < programs.txt";
    return std::system(command.c_str());
}

} // namespace lumo_test
