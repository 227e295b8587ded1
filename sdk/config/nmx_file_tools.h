#pragma once
// Reads a file of the data directory through a blocking request for its file:// address.
#include <chrono>
#include <string>

namespace sdk {

class NMXFileTools {
public:
    // "file://<data directory>/<fileName>", the path part percent-encoded where a URL needs it.
    static std::string GetFileURL(const std::string& fileName);
    // The file's contents. Blocks until the read is done, fails or takes longer than Timeout; a
    // failure gives the shared default text and an error line. The read runs on a thread of its
    // own, so a read that hangs (a pipe nobody writes to) leaves that thread behind, not the caller.
    static std::string WebRequestFile(const std::string& fileName);
    static inline std::chrono::milliseconds Timeout{10000};
};

} // namespace sdk
