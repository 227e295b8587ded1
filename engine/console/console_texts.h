#pragma once
// Texts of the debug console.
namespace engine::console_texts {

inline constexpr const char* kLogStarted = "debug console: started; option containers: ";
// The title of the console's window.
inline constexpr const char* kWindowTitle = "Debug console";
// The console's font: the game's text font for Latin letters, and a Debian font with the CJK
// glyphs that option names may use (fonts-wqy-microhei, from scripts/bootstrap).
inline constexpr const char* kLatinFontResource = "fonts/DejaVuSans.ttf";
inline constexpr const char* kCjkFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
inline constexpr const char* kLogNoCjkFont = "debug console: no CJK font at ";
inline constexpr const char* kLogNoLatinFont = "debug console: no text font in the resources at ";
inline constexpr const char* kLogNoBackEnd = "debug console: cannot start its drawing back end; the console is not drawn";

} // namespace engine::console_texts
