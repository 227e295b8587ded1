// A writer killed at any moment leaves either the previous record or the new one, whole.
#include "engine/storage/data_directory.h"
#include "engine/storage/save_store.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

namespace {

using engine::storage::SaveStore;

constexpr const char* kKey = "big_record";

// A record large enough that writing it takes many system calls; its contents follow from seq.
nlohmann::json recordFor(std::int64_t seq) {
    nlohmann::json payload = nlohmann::json::array();
    for (std::int64_t i = 0; i < 40000; ++i) payload.push_back(seq * 100003 + i);
    return {{"seq", seq}, {"payload", std::move(payload)}, {"check", seq * 7 + 1}};
}

// The child: save records 1, 2, 3, ... and report each finished save through the pipe.
[[noreturn]] void writeForever(int reportFd) {
    for (std::int64_t seq = 1;; ++seq) {
        if (!SaveStore::save(kKey, recordFor(seq))) ::_exit(3);
        if (::write(reportFd, &seq, sizeof seq) != sizeof seq) ::_exit(4);
    }
}

bool readReport(int fd, std::int64_t& seq) {
    std::size_t got = 0;
    auto* out = reinterpret_cast<char*>(&seq);
    while (got < sizeof seq) {
        ssize_t n = ::read(fd, out + got, sizeof seq - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

TEST(KilledWriter, LeavesAnIntactRecordThatWasWritten) {
    hf::test::TempDir dir;
    engine::storage::setDataDirectory(dir.path());

    for (int round = 0; round < 5; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            writeForever(fds[1]);
        }
        ::close(fds[1]);

        // Let the child finish a few saves (a different number each round), then kill it
        // while it is busy with the next one.
        const std::int64_t wanted = 2 + round;
        std::int64_t confirmed = 0;
        bool childAlive = true;
        while (confirmed < wanted && (childAlive = readReport(fds[0], confirmed))) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(fds[0]);
        ASSERT_TRUE(childAlive) << "the writer stopped on its own, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status));

        std::optional<nlohmann::json> loaded = SaveStore::load(kKey);
        ASSERT_TRUE(loaded) << "round " << round;
        const std::int64_t seq = loaded->at("seq").get<std::int64_t>();
        // The last confirmed save, or the one in flight if its rename had already happened.
        EXPECT_TRUE(seq == confirmed || seq == confirmed + 1) << "seq " << seq << " confirmed " << confirmed;
        EXPECT_EQ(*loaded, recordFor(seq)) << "round " << round;
    }
    engine::storage::setDataDirectory({});
}

} // namespace
