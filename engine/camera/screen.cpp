/*
 * Holds the screen size in two program-wide integers that setSize keeps at 1 or more, so dividing
 * by either is defined.
 */
#include "engine/camera/screen.h"

#include <algorithm>

namespace engine::Screen {

namespace {
int screenWidth = kHeadlessWidth;
int screenHeight = kHeadlessHeight;
} // namespace

int width() { return screenWidth; }
int height() { return screenHeight; }

void setSize(int w, int h) {
    screenWidth = std::max(w, 1);
    screenHeight = std::max(h, 1);
}

} // namespace engine::Screen
