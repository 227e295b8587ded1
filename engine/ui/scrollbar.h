#pragma once
// A scroll bar: a value from 0 to 1 shown by the place of its handle along its track (the
// handle's parent rectangle). For a bottom-to-top bar, 1 puts the handle at the top, which a
// vertical scroll rect shows as the top of its content. Dragging the handle or the bar moves
// the value with the pointer.
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class RectTransform;

enum class ScrollbarDirection { LeftToRight, BottomToTop };
NLOHMANN_JSON_SERIALIZE_ENUM(ScrollbarDirection, {{ScrollbarDirection::LeftToRight, "LeftToRight"},
                                                  {ScrollbarDirection::BottomToTop, "BottomToTop"}})

class Scrollbar final : public Behaviour, public DragHandler {
public:
    Ref<RectTransform> handleRect;
    ScrollbarDirection direction = ScrollbarDirection::BottomToTop;
    // Read freely; change through setValue / setSize so that the handle and the listeners follow.
    float value = 0.f;
    float size = 0.2f; // the handle's share of the track, 0 to 1

    // Clamps to [0, 1], places the handle and tells the listeners if the value changed.
    void setValue(float newValue);
    void setSize(float newSize);
    void addValueListener(std::function<void(float)> listener);

    void onEnable() override { placeHandle(); }
    void onDrag(const PointerEventData& event) override;

private:
    void placeHandle();
    std::vector<std::function<void(float)>> listeners_;
};

} // namespace engine
