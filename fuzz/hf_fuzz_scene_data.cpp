// Scene data as the game reads it: a scene file (a list of roots) or a template or map (one
// object), parsed and built with every registered component type, then torn down.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>

#include "engine/core/json_reading.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = (hf::fuzz::prepare(), true);
    (void)prepared;
    try {
        const nlohmann::json doc = engine::parseJson(std::span<const std::uint8_t>(data, size));
        if (doc.is_array())
            engine::data::loadScene(doc, "fuzz.json");
        else
            engine::data::instantiate(doc, "fuzz.json");
        engine::world().runFrames(2);
    } catch (const std::exception&) {
        // refused with its error: what every bad file must give
    }
    engine::world().reset();
    return 0;
}
