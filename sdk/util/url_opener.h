#pragma once
// Opens a web address with the desktop's URL opener. The address is handed over as one program
// argument, never through a shell.
#include <string>

namespace sdk {

// False (with an error line) when the opener could not be started.
bool OpenUrl(const std::string& url);

} // namespace sdk
