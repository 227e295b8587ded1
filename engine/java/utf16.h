#pragma once
// UTF-8 <-> UTF-16 for Java strings. JNI's own "modified UTF-8" differs from UTF-8 for
// NUL and for characters outside the BMP, and malformed bytes must never reach it.
#include <string>
#include <string_view>

namespace engine::java {

// Ill-formed sequences become U+FFFD.
std::u16string utf8ToUtf16(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string utf16ToUtf8(std::u16string_view utf16);

} // namespace engine::java
