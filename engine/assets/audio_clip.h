#pragma once
#include "engine/assets/asset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::assets {

// A sound as stored (the audio module plays these bytes) with the facts read from it.
class AudioClip final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Audio;

    struct Facts {
        int channels = 0;
        int sampleRate = 0;           // frames per second
        std::uint64_t sampleCount = 0; // samples per channel
        double lengthSeconds = 0.0;
    };

    AudioClip(std::string name, std::vector<std::uint8_t> encoded, Facts facts)
        : Asset(std::move(name)), encoded_(std::move(encoded)), facts_(facts) {}
    AssetKind kind() const override { return kKind; }

    const std::vector<std::uint8_t>& encoded() const { return encoded_; }
    int channels() const { return facts_.channels; }
    int sampleRate() const { return facts_.sampleRate; }
    std::uint64_t sampleCount() const { return facts_.sampleCount; }
    double lengthSeconds() const { return facts_.lengthSeconds; }

    // Reads a WAV file; null with `error` set when it is not one.
    static std::shared_ptr<AudioClip> decode(std::string name, std::vector<std::uint8_t> bytes, std::string& error);

private:
    std::vector<std::uint8_t> encoded_;
    Facts facts_;
};

} // namespace engine::assets
