#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace rt::detail {

// The folder a library loads from, and the problem of each drawing or sound file of it,
// found once however many placements name the file.
class ArtworkFolder {
public:
    explicit ArtworkFolder(std::filesystem::path path) : path_(std::move(path)) {}
    const std::filesystem::path& path() const { return path_; }

    template <class Check>
    const std::optional<std::string>& problemOnce(const std::string& file, Check check)
    {
        auto it = problems_.find(file);
        if (it == problems_.end()) it = problems_.emplace(file, check()).first;
        return it->second;
    }

private:
    std::filesystem::path path_;
    std::map<std::string, std::optional<std::string>> problems_;
};

}  // namespace rt::detail
