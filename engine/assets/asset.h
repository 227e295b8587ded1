#pragma once
// What the asset archive hands out: one loaded file, named by its path in the archive.
#include <string>

namespace engine::assets {

enum class AssetKind {
    Text,     // any file, as bytes and text
    Template, // .json scene data
    Audio,    // .wav clip
    Sprite,   // .png picture
    Mesh,     // .obj mesh
};

class Asset {
public:
    explicit Asset(std::string name) : name_(std::move(name)) {}
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    // The path in the archive it was loaded from.
    const std::string& name() const { return name_; }
    virtual AssetKind kind() const = 0;

private:
    std::string name_;
};

} // namespace engine::assets
