/*
 * Gives a test a folder under the system's temporary one, named after a clock reading and deleted
 * with the object.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

// A folder of its own for each test, removed afterwards.
class TempFolder {
public:
    TempFolder()
    {
        auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        path_ = std::filesystem::temp_directory_path() / ("paillasse-library-" + std::to_string(stamp));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        // Takes an error code because an exception leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // Makes missing parent folders and replaces any earlier content. The file is closed, hence
    // complete, on return. `name` must be relative, as an absolute one would discard path_.
    void write(const std::string& name, const std::string& text) const
    {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
};
