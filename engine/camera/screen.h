#pragma once
// The size of the game's screen in pixels. The window sets it when it opens or resizes;
// headless runs keep the portrait default that the game's layouts are made for.
namespace engine::Screen {

inline constexpr int kHeadlessWidth = 1080;
inline constexpr int kHeadlessHeight = 1920;

int width();
int height();
// Sizes below one pixel are taken as one.
void setSize(int width, int height);

} // namespace engine::Screen
