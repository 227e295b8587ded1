/*
 * Collects lines and labels in one shared queue until the renderer takes them. Requests are
 * stamped with the frame they were made in, and adding or viewing them first drops the stale ones,
 * which keeps the queue short when nobody draws. takeRequests hands over everything and leaves the
 * queue empty.
 */
#include "engine/render_scene/debug_draw.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine::render {
namespace {

DrawRequests& queue() {
    static DrawRequests requests;
    return requests;
}

// Drops what was asked for before the previous frame: a renderer would have drawn it by now.
template <class T>
void dropStale(std::vector<T>& items) {
    // In frame 10 the limit is 9: requests from frames 9 and 10 stay, those from 8 and before go.
    const std::int64_t oldest = Time::frameCount() - 1;
    // Requests are appended in frame order, so the front is the oldest and a fresh front spares
    // the full pass.
    if (!items.empty() && items.front().frame < oldest)
        std::erase_if(items, [oldest](const T& item) { return item.frame < oldest; });
}

} // namespace

void debugLine(const glm::vec3& from, const glm::vec3& to, const glm::vec4& colour) {
    dropStale(queue().lines);
    queue().lines.push_back({from, to, colour, false, Time::frameCount()});
}

void screenLine(const glm::vec2& from, const glm::vec2& to, const glm::vec4& colour) {
    dropStale(queue().lines);
    // Shares the list with world lines; the true flag marks the points as pixels, with z set to 0.
    queue().lines.push_back({glm::vec3(from, 0.f), glm::vec3(to, 0.f), colour, true, Time::frameCount()});
}

void screenLabel(const glm::vec2& topLeft, const glm::vec2& size, std::string text, const glm::vec4& colour,
                 int fontSize) {
    dropStale(queue().labels);
    queue().labels.push_back({topLeft, size, std::move(text), colour, fontSize, Time::frameCount()});
}

const DrawRequests& pendingRequests() {
    dropStale(queue().lines);
    dropStale(queue().labels);
    return queue();
}

DrawRequests takeRequests() {
    DrawRequests taken = std::move(queue());
    // A moved-from object has no guaranteed content, so a new one makes sure the queue is empty.
    queue() = DrawRequests{};
    return taken;
}

} // namespace engine::render
