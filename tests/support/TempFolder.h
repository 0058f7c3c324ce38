#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// An empty folder that is removed with all its content at the end.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path; }
    /// Makes the folders on the way, and gives the file's whole path.
    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view content) const;

private:
    std::filesystem::path path;
};

}  // namespace engine
