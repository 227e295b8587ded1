#pragma once
// A scene-data context for fields that hold no references.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/type_registry.h"

namespace hf::test {

struct NoReferences final : engine::FieldContext {
    engine::Object* resolve(const nlohmann::json&) override { throw std::runtime_error("no references here"); }
    engine::Object* remap(engine::Object* original) override { return original; }
    std::string filePath() const override { return "test.json"; }
};

} // namespace hf::test
