#pragma once
// Reads a file of the data directory through a blocking request for its file:// address.
#include <string>

namespace sdk {

class NMXFileTools {
public:
    // "file://<data directory>/<fileName>", the path part percent-encoded where a URL needs it.
    static std::string GetFileURL(const std::string& fileName);
    // The file's contents. Blocks until the read is done, fails or times out; a failure gives
    // the shared default text and an error line.
    static std::string WebRequestFile(const std::string& fileName);
};

} // namespace sdk
