#include "sdk/util/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/log.h"
#include "sdk/util/sdk_texts.h"

extern char** environ;

namespace sdk {

bool OpenUrl(const std::string& url) {
    std::string program(texts::kUrlOpenerProgram);
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        engine::log::error(std::string(texts::kUrlOpenerFailed) + url + std::string(texts::kReasonSeparator) + std::strerror(error));
        return false;
    }
    // Reap the opener when it exits, without holding up the caller.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace sdk
