#pragma once
// One thread that writes the stored files (saves and preferences), so that the frame that saves
// does not wait for the disk: each atomic write syncs a file and its folder, which costs more
// than a whole frame of play.
//
// Writes run in the order they were queued. A write queued for a file whose earlier write has
// not started yet takes that one's place (the file only ever needs its latest contents), so a
// burst of saves costs one write. A write that fails calls the failure handlers of every write
// it stands for, on the writer's thread. The queue is finished before the writer goes away (at the end of the program).
//
// The contents can also be made on the writer's thread, just before they are written (a record
// encoded there instead of on the frame that saves it): only the latest write of a file is ever
// made, so a burst of saves costs one encoding as well as one write.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#include <sys/types.h>

namespace engine::storage {

class FileWriter {
public:
    // Gets the error text of a failed write (see writeFileAtomically).
    using FailureHandler = std::function<void(const std::string& error)>;
    // Makes a file's contents on the writer's thread; it must use only what it holds, and must not
    // throw. Nullopt writes nothing: the maker reports why itself (the failure handlers are for
    // writes that fail).
    using ContentsMaker = std::function<std::optional<std::string>()>;

    static FileWriter& instance();

    FileWriter();
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Queues `contents` to replace `file` atomically and returns at once; the number of the
    // write is what waitFor takes.
    std::uint64_t write(std::filesystem::path file, std::string contents, FailureHandler onFailure = {});
    // The same with contents that `make` makes when the write's turn comes (at once in a forked
    // process); a later write of the file that takes this one's place drops it unmade.
    std::uint64_t write(std::filesystem::path file, ContentsMaker make, FailureHandler onFailure = {});
    // Queues the write and waits for it: true once it is on disk, false with `error` set.
    bool writeNow(std::filesystem::path file, std::string contents, std::string& error);
    // Return once every write up to the given one (or every write queued before the call) has
    // been done or has failed. Not for failure handlers: they run on the writer's thread.
    void waitFor(std::uint64_t write);
    void waitUntilIdle();

private:
    struct Job {
        std::filesystem::path file;
        std::string contents;
        ContentsMaker make; // when set, makes the contents in place of `contents`
        std::vector<FailureHandler> onFailure;
        std::uint64_t first; // the oldest write this job stands for (later ones took its place)
    };
    std::uint64_t queue(std::filesystem::path file, std::string contents, ContentsMaker make, FailureHandler onFailure);
    // Writes a job's contents (made first when it has a maker); calls its handlers if that fails.
    static void writeJob(Job& job);
    void run();
    bool forked() const;

    std::mutex mutex_;
    std::condition_variable wake_;  // a job was queued, or the writer is stopping
    std::condition_variable done_;  // a job was finished
    std::deque<Job> queue_;
    std::uint64_t queued_ = 0;      // writes queued so far
    std::uint64_t finished_ = 0;    // every write up to this number is done
    bool stopping_ = false;
    const pid_t process_;             // the process whose thread this is
    std::thread thread_;            // last: starts once the members above exist
};

} // namespace engine::storage
