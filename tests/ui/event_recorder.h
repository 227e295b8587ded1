/*
 * Turns pointer callbacks into lines of text, so that a test can compare a whole run of events
 * with one expected list. Each callback hands its event to note, which keeps a copy and appends
 * the line made by describe. Recorders that share a list also show the order between objects. The
 * drag interfaces are added in the derived class, which lets a test choose whether an object takes
 * drags.
 */
#pragma once
// Components that write every pointer event they get into a shared list, as
// "<label> <event> <x>,<y>".
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"

namespace uitest {

inline std::string describe(const std::string& label, const char* kind, glm::vec2 p) {
    // %g drops trailing zeros, so 100.0 reads "100". The label is added outside the buffer and
    // cannot be cut off by its size.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, " %s %g,%g", kind, double(p.x), double(p.y));
    return label + buffer;
}

// Down, up, click, enter and exit: no drags.
class TapRecorder : public engine::Behaviour,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler,
                    public engine::PointerClickHandler,
                    public engine::PointerEnterHandler,
                    public engine::PointerExitHandler {
public:
    // Not owned; the list has to outlive the events sent here. While it is null, last is still
    // updated.
    std::vector<std::string>* events = nullptr;
    std::string label;
    engine::PointerEventData last;

    void onPointerDown(const engine::PointerEventData& e) override { note("down", e); }
    void onPointerUp(const engine::PointerEventData& e) override { note("up", e); }
    void onPointerClick(const engine::PointerEventData& e) override { note("click", e); }
    void onPointerEnter(const engine::PointerEventData& e) override { note("enter", e); }
    void onPointerExit(const engine::PointerEventData& e) override { note("exit", e); }

protected:
    void note(const char* kind, const engine::PointerEventData& e) {
        last = e;
        if (events) events->push_back(describe(label, kind, e.position));
    }
};

// Every event, drags included.
class Recorder final : public TapRecorder,
                       public engine::BeginDragHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
public:
    std::vector<engine::PointerEventData> drags;

    void onBeginDrag(const engine::PointerEventData& e) override { note("beginDrag", e); }
    void onDrag(const engine::PointerEventData& e) override {
        // Kept whole because the text leaves out delta and pressPosition.
        drags.push_back(e);
        note("drag", e);
    }
    void onEndDrag(const engine::PointerEventData& e) override { note("endDrag", e); }
};

} // namespace uitest
