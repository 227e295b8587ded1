#pragma once
// One button of the store's skin list, made by the game manager from the skin-button template
// for each configured skin. It shows the skin's picture, a lock mark while the skin is not
// owned and a selection mark while it is the selected one. A tap previews the skin; on an
// owned skin it also selects it, saves the choice and dresses the hero in it.
//
// Template shape: a button (onClick -> this component's useSkin) carrying SkinBtn, with the
// picture `nowImg` and the marks `Lock` and `Select` as children.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "game/flow/manager_roles.h"

namespace game {

class SkinBtn final : public engine::Behaviour, public SkinButtonRole {
public:
    engine::Ref<engine::SceneObject> Lock;
    engine::Ref<engine::SceneObject> Select;
    engine::Ref<engine::Image> nowImg;
    std::string id; // the skin's ID, given by the game manager

    // The marks: lock while not owned, selection while selected.
    void NowState() override;
    void useSkin();
    void SetSkinId(const std::string& skinId) override { id = skinId; }

    void onStart() override;
};

} // namespace game
