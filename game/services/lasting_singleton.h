#pragma once
// Singleton base of a component placed in a scene: the first instance registers itself, keeps
// its object across scene loads and initialises; later ones destroy their own object.
#include "game/services/placed_singleton.h"

namespace game {

template <class T>
class O_Singleton : public detail::PlacedSingleton<T, true> {};

} // namespace game
