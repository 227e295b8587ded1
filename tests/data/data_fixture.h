/*
 * Gives the data tests a fresh world and replaces the engine's global template and layer lookups
 * with small local ones for the length of one test. A test fills templates before it calls the
 * loader, which then finds those documents by path. A derived fixture with its own SetUp has to
 * call this one first.
 */
#pragma once
// An empty world with in-memory template documents and a small layer table.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/world.h"
#include "engine/data/data_sources.h"
#include "test_components.h"

namespace datatest {

using Json = nlohmann::json;

class DataTest : public testing::Test {
protected:
    void SetUp() override {
        engine::world().reset();
        Linker::creations = 0;
        // The lambda holds this, so TearDown must clear the source before the fixture is
        // destroyed. The pointer it returns stays valid while more templates are added, as
        // std::map does not move its entries.
        engine::data::setTemplateSource([this](std::string_view path) -> const Json* {
            auto it = templates.find(std::string(path));
            return it == templates.end() ? nullptr : &it->second;
        });
        engine::data::setLayerResolver([](std::string_view name) -> std::optional<int> {
            if (name == "Rope") return 8;
            return std::nullopt;
        });
    }
    void TearDown() override {
        engine::world().reset();
        engine::data::setTemplateSource({});
        engine::data::setLayerResolver({});
    }

    // Objects of the active scene, children included.
    static int objectsInActiveScene() {
        int count = 0;
        std::function<void(engine::Transform&)> walk = [&](engine::Transform& t) {
            ++count;
            for (auto* child : t.children()) walk(*child);
        };
        for (auto* root : engine::world().rootObjects(engine::world().activeScene())) walk(root->transform());
        return count;
    }
    static engine::SceneObject& child(engine::SceneObject& parent, std::string_view path) {
        engine::Transform* found = parent.transform().find(path);
        // Throwing ends the test with the missing path named, where a null would be dereferenced.
        if (!found) throw std::runtime_error("no child " + std::string(path));
        return found->sceneObject();
    }

    std::map<std::string, Json> templates;
};

} // namespace datatest
