#pragma once
// The resources folder of the installed game: the configuration asset and the enciphered
// archive load from here by fixed relative paths.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::assets {

class Resources {
public:
    // setResourcesRoot's choice, else $HANGFREE_RESOURCES, else the folder "resources" beside
    // the running executable when there is one, else ./resources.
    static std::filesystem::path resourcesRoot();
    // An empty path goes back to the default choice.
    static void setResourcesRoot(std::filesystem::path path);

    // A relative path below the root ('/' separators). Absolute paths and ".." are refused.
    // Every failure (refused path, missing or unreadable file, bad JSON) logs one error line
    // naming the file and gives nullopt.
    static std::optional<std::vector<std::uint8_t>> loadBytes(std::string_view relPath);
    static std::optional<nlohmann::json> loadJson(std::string_view relPath);

    // Whether a relative path stays inside the root.
    static bool isInsideRoot(std::string_view relPath);
};

} // namespace engine::assets
