#include "engine/storage/file_writer.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <unistd.h>

#include "engine/storage/atomic_file.h"

namespace engine::storage {

FileWriter& FileWriter::instance() {
    // Never destroyed: stores that go away at the end of the program (the world's saves, the
    // shared preferences) may be destroyed after any static writer would be, and still write
    // through it. What is queued when the program ends is written before it exits.
    static FileWriter* const writer = [] {
        auto* made = new FileWriter;
        std::atexit([] { instance().waitUntilIdle(); });
        return made;
    }();
    return *writer;
}

FileWriter::FileWriter() : process_(::getpid()), thread_([this] { run(); }) {}

bool FileWriter::forked() const { return ::getpid() != process_; }

FileWriter::~FileWriter() {
    if (forked()) { // the thread and the lock belong to the parent: the handle is left alone
        [[maybe_unused]] auto* kept = new std::thread(std::move(thread_));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::uint64_t FileWriter::write(std::filesystem::path file, std::string contents, FailureHandler onFailure) {
    return queue(std::move(file), std::move(contents), {}, std::move(onFailure));
}

std::uint64_t FileWriter::write(std::filesystem::path file, ContentsMaker make, FailureHandler onFailure) {
    return queue(std::move(file), {}, std::move(make), std::move(onFailure));
}

std::uint64_t FileWriter::queue(std::filesystem::path file, std::string contents, ContentsMaker make,
                                FailureHandler onFailure) {
    if (forked()) { // the lock may have been held by the parent's writer thread: never take it
        Job job{std::move(file), std::move(contents), std::move(make), {}, 0};
        if (onFailure) job.onFailure.push_back(std::move(onFailure));
        writeJob(job);
        return 0;
    }
    std::uint64_t number = 0;
    {
        std::lock_guard lock(mutex_);
        number = ++queued_;
        auto waiting = std::find_if(queue_.begin(), queue_.end(), [&](const Job& job) { return job.file == file; });
        if (waiting == queue_.end()) waiting = queue_.insert(queue_.end(), Job{std::move(file), {}, {}, {}, number});
        waiting->contents = std::move(contents);
        waiting->make = std::move(make);
        if (onFailure) waiting->onFailure.push_back(std::move(onFailure));
    }
    wake_.notify_one();
    return number;
}

void FileWriter::writeJob(Job& job) {
    if (job.make) {
        std::optional<std::string> made = job.make();
        job.make = nullptr; // what it holds goes now, on this thread
        if (!made) return;
        job.contents = std::move(*made);
    }
    std::string error;
    if (!writeFileAtomically(job.file, job.contents, error))
        for (const FailureHandler& handler : job.onFailure) handler(error);
}

bool FileWriter::writeNow(std::filesystem::path file, std::string contents, std::string& error) {
    // The handlers run before the job counts as done, so `failure` is set by the time the wait
    // ends; the mutex orders the two threads' use of it.
    std::optional<std::string> failure;
    waitFor(write(std::move(file), std::move(contents), [&failure](const std::string& e) { failure = e; }));
    std::unique_lock lock(mutex_, std::defer_lock);
    if (!forked()) lock.lock();
    if (!failure) return true;
    error = *failure;
    return false;
}

void FileWriter::waitFor(std::uint64_t write) {
    if (forked()) return; // its writes were done at once
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return finished_ >= write; });
}

void FileWriter::waitUntilIdle() {
    if (forked()) return;
    std::uint64_t last = 0;
    {
        std::lock_guard lock(mutex_);
        last = queued_;
    }
    waitFor(last);
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return; // stopping, and nothing is left to write
        Job job = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        writeJob(job);
        job = {}; // the job's captures are released outside the lock
        lock.lock();
        // What is not done yet is what the waiting jobs stand for: every write before the oldest
        // of them is done.
        std::uint64_t oldestWaiting = queued_ + 1;
        for (const Job& waiting : queue_) oldestWaiting = std::min(oldestWaiting, waiting.first);
        finished_ = oldestWaiting - 1;
        done_.notify_all();
    }
}

} // namespace engine::storage
