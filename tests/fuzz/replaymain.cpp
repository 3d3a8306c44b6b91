// Gives every saved fuzz input to a target once, without libFuzzer, so that the corpora run
// as ordinary tests under any compiler's sanitizers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

// Each fuzz target linked with this runner defines this function, and this main calls it in place
// of the one libFuzzer would supply.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

/// The files named and, for a folder, its regular files in name order.
bool CollectInputs(const fs::path& path, std::vector<fs::path>& inputs) {
    // The error_code overloads report a missing or unreadable path through the return value rather
    // than by throwing, so main can print its own message.
    std::error_code error;
    if (fs::is_directory(path, error)) {
        std::vector<fs::path> files;
        // If the folder cannot be opened, the iterator starts at its end and sets error, which the
        // return below reports.
        for (const fs::directory_entry& entry : fs::directory_iterator(path, error))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        // Directory order is unspecified, so sorting by path gives every run the same replay
        // order.
        std::sort(files.begin(), files.end());
        inputs.insert(inputs.end(), files.begin(), files.end());
        return !error;
    }
    // A missing path is not a regular file either, so a mistyped name makes main exit with 2.
    if (!fs::is_regular_file(path, error))
        return false;
    inputs.push_back(path);
    return true;
}

} // namespace

// Exits with 2 for bad usage or an unreadable input, 1 when nothing was found to replay and 0
// after all inputs ran; a broken property aborts inside the target instead.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " FILE_OR_FOLDER...\n";
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!CollectInputs(argv[i], inputs)) {
            std::cerr << argv[0] << ": cannot read the fuzz input \"" << argv[i] << "\"\n";
            return 2;
        }
    }
    // An empty folder collects without error, so it is reported here rather than letting a run
    // with nothing in it succeed.
    if (inputs.empty()) {
        std::cerr << argv[0] << ": no fuzz input to replay\n";
        return 1;
    }
    for (const fs::path& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                      std::istreambuf_iterator<char>()};
        // The condition holds when the stream failed without reaching end of file, as it does for
        // a file that could not be opened.
        if (!file.eof() && file.fail()) {
            std::cerr << argv[0] << ": cannot read the fuzz input \"" << input.string() << "\"\n";
            return 2;
        }
        // The return value is ignored; a broken property ends the process through Require instead.
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::cout << "replayed " << inputs.size() << " inputs\n";
    return 0;
}
