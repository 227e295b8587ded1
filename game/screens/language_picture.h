#pragma once
// A picture that follows the game's language: on its first frame it shows the Chinese or the
// English picture at the picture's native size.
#include <memory>

#include "engine/assets/sprite.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace game {

class LangIma final : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    std::shared_ptr<engine::assets::Sprite> CNIma;
    std::shared_ptr<engine::assets::Sprite> ENIma;

    void onStart() override;
};

} // namespace game
