#pragma once
// Small enums shared by the game; their values are the stored and compared numbers.

namespace game {

enum class AllShake { btn = 0, lit = 1, tips = 2 };
enum class Lan { CN = 0, EN = 1 };
enum class SkinKind { Coin = 0, AD = 1 };

} // namespace game
