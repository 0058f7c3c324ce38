/*
 * Makes a uniquely named folder for a test to write into, and deletes it on destruction.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>

namespace engine {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantel-test-XXXXXX").string();
    // mkdtemp writes the real name into the pattern's own buffer, so the path is set after the
    // call.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal is not thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& relative, std::string_view content) const {
    std::filesystem::path file = path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace engine
