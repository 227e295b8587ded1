/*
 * Drops expired points from the front, which is the oldest since recording appends, then records
 * the current position.
 */
#include "engine/anim/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

void TrailRenderer::onLateFrame() {
    const double now = Time::time();
    while (!points_.empty() && now - points_.front().timeStamp > double(time)) points_.pop_front();
    if (emitting) points_.push_back({transform().position(), now});
}

} // namespace engine
