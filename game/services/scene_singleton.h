#pragma once
// Singleton base of a component placed in a scene and bound to it: the first instance registers
// itself and initialises; later ones destroy their own object. It dies with its scene.
#include "game/services/placed_singleton.h"

namespace game {

template <class T>
class S_Singleton : public detail::PlacedSingleton<T, false> {};

} // namespace game
