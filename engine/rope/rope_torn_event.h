#pragma once
// Scene wiring for torn ropes: placed on an object that ropes hold, it runs its wired calls once
// for each rope holding the object, the first time that rope parts. Calls are wired like a
// button's clicks (the ropes are looked for until the first ones are tied):
//
//   {"type": "RopeTornEvent",
//    "onTorn": [{"target": {"ref": "Map_3/PlankHolder", "component": "CutEnd"}, "operation": "isCut"}]}
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/rope/rope.h"
#include "engine/ui/button.h"

namespace engine::rope {

class RopeTornEvent final : public Behaviour {
public:
    std::vector<ButtonCall> onTorn;

    // Looks at the ropes holding the object after each physics step.
    void onPhysicsStep() override;

private:
    struct Held {
        Ref<Rope> rope;
        bool torn = false;
    };
    std::vector<Held> ropes_;
    void FindRopes();
};

} // namespace engine::rope
