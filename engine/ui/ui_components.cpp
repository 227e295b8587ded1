// Scene-data field tables of the canvas components.
#include <exception>

#include "engine/data/component_fields.h"
#include "engine/ui/button.h"
#include "engine/ui/button_call_codec.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"

namespace engine {

// anchoredPosition is absent from this list because it needs its own read and copy steps; the
// initialiser below adds it to the same type's fields.
HF_COMPONENT(RectTransform, anchorMin, anchorMax, pivot, sizeDelta)
HF_COMPONENT(Canvas, renderMode, referenceResolution, matchWidthOrHeight, screenMatchMode)
HF_COMPONENT(CanvasGroup, alpha, interactable, blocksRaycasts)
HF_COMPONENT(Image, colour, raycastTarget, sprite, imageType, fillMethod, fillAmount)
HF_COMPONENT(GridLayout, cellSize, spacing, columns, fitHeight)
HF_COMPONENT(RectMask)
HF_COMPONENT(Text, colour, raycastTarget, text, fontSize, alignment)
HF_COMPONENT(Button, interactable, onClick)
HF_COMPONENT(Scrollbar, handleRect, direction, value, size)
HF_COMPONENT(ScrollRect, content, viewport, horizontal, vertical, horizontalScrollbar, verticalScrollbar)

namespace {

// The anchored position is applied when the element is first placed (see rect_transform.h);
// a clone takes the original's placement along with its transform.
[[maybe_unused]] const bool hfRectTransformAnchoredPosition = [] {
    FieldInfo field;
    field.name = "anchoredPosition";
    field.read = [](Component& component, const data::Json& value, FieldContext& context) {
        glm::vec2 position{0.f};
        try {
            // Decoded into a local first, so a malformed value throws before the component is
            // touched.
            data::FieldCodec<glm::vec2>::read(position, value, context);
        } catch (const std::exception& e) {
            // Wraps whatever the codec threw in an error that carries the field's name, so the
            // message tells which field was bad.
            throw data::FieldError("anchoredPosition", e.what());
        }
        // The cast is unchecked; it holds because this field is added to RectTransform's entry
        // alone.
        static_cast<RectTransform&>(component).setInitialAnchoredPosition(position);
    };
    field.copy = [](const Component& from, Component& to, FieldContext&) {
        // Copying does not go through setInitialAnchoredPosition as reading does: the whole
        // placement is taken over from the source component.
        RectTransform::copyPlacement(static_cast<const RectTransform&>(from), static_cast<RectTransform&>(to));
    };
    // The result of the lookup is used at once, so RectTransform must be registered by now. Static
    // initialisers in one source file run in order of definition, so keep this below the
    // HF_COMPONENT lines.
    TypeRegistry::findMutable(typeid(RectTransform))->fields.push_back(std::move(field));
    return true;
}();

} // namespace
} // namespace engine
