#pragma once
// How far the ropes of the running level are stretched beyond their rest length, and the bounds
// every shipped level keeps to: 1 % while the ropes hang at rest, 3 % in motion.
#include <string>

namespace hf::test {

constexpr float kAtRestStretch = 0.01f;
constexpr float kInMotionStretch = 0.03f;

struct RopeStretch {
    float stretch = 0.f; // length over rest length, less one
    std::string where;   // which rope and which of its elements
};

// The most stretched rope of the level now. A rope that a cut or a tear has parted is several
// ropes to the eye, so each piece (a run of elements that share their ends) is measured on its
// own: its elements' length over their rest. The element beside a tear counts too: it still
// joins two particles at its rest length, only its far end is the new one.
RopeStretch WorstRopeStretch();

} // namespace hf::test
