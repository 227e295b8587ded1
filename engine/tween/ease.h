#pragma once
// Easing curves: map a tween's linear progress (0 at its start, 1 at its end) to the eased
// progress used to blend its start and end values.
//
// The default ease is OutQuad, the usual default of tween libraries: every tween that is not
// given an ease, and every caller that asks for "the default ease", gets Ease::Default.
namespace engine::tween {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    OutBack, // overshoots past the end value, then settles on it
    Default = OutQuad,
};

// Eased progress for linear progress t in [0, 1]; 0 maps to 0 and 1 to 1 for every ease.
float evaluate(Ease ease, float t);

} // namespace engine::tween
