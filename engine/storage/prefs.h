#pragma once
// Preference storage: 32-bit ints, floats and texts by key, kept in one JSON file that is
// rewritten atomically on every change. Safe to use from any thread.
//
// A value has the kind it was last set with: getInt on a key set with setFloat (or setString)
// gives the fallback, as does a key that is not there.
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace engine::storage {

class Prefs {
public:
    // Reads the file now (once the writes queued for it have landed); a missing file is an empty store, an unreadable one is moved aside
    // (`<file>.corrupt-<n>`) with an error line and the store starts empty.
    explicit Prefs(std::filesystem::path file);

    // The game's preferences, in the data directory as it is when first used.
    static Prefs& shared();
    static std::filesystem::path defaultFile();

    std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool hasKey(std::string_view key) const;

    // Each change is written to disk before the call returns; false (with an error line) when
    // the write failed, in which case the value still holds for this run.
    bool setInt(std::string_view key, std::int32_t value);
    bool setFloat(std::string_view key, float value);
    bool setString(std::string_view key, std::string_view value);
    bool deleteKey(std::string_view key);

    // Changes the value for this run only; it reaches the disk with the next save() (or the
    // next immediate change). For counters that change often and need not cost a disk sync.
    void setIntUnsaved(std::string_view key, std::int32_t value);
    // Writes the changes made with setIntUnsaved, if any; true when there were none or the write
    // succeeded (false with an error line otherwise, and the changes stay pending).
    bool save();
    // The same, handed to the file writer (file_writer.h) so that the caller does not wait for
    // the disk. Should that write fail, it logs the error line and the changes count as unsaved
    // again, for the next save.
    void saveLater();
    // Unsaved changes are written when the store goes away.
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    const std::filesystem::path& file() const { return file_; }

private:
    bool set(std::string_view key, nlohmann::json value);
    bool writeLocked();

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    nlohmann::json values_ = nlohmann::json::object();
    bool unsaved_ = false;
    std::atomic<bool> laterWriteFailed_{false}; // set on the file writer's thread
};

} // namespace engine::storage
