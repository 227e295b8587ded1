#pragma once
// The screens' sounds, through the scene's sound player with the configured paths. Nothing is
// played before start-up has given the hub its configuration and sound player.
namespace game {

void PlayButtonSound();
void PlayCloseSound();
void PlayToastSound();

} // namespace game
