/*
 * Keeps settings as one JSON object in memory and writes the whole object to its file. The
 * constructor loads the file, and getters answer from memory, giving the caller's fallback for a
 * missing key or another type. The setters and deleteKey write and wait, except setIntUnsaved,
 * which leaves the write to save or saveLater. mutex_ guards the values, while laterWriteFailed_
 * carries a failure from the writer's thread back to save.
 */
#include "engine/storage/prefs.h"

#include "engine/core/json_reading.h"
#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/file_writer.h"
#include "engine/storage/storage_texts.h"

#include <limits>
#include <memory>
#include <optional>

namespace engine::storage {
namespace {

// The stored object, or nullopt with `what` set when the text is not one.
std::optional<nlohmann::json> parseStore(const std::string& text, std::string& what) {
    try {
        nlohmann::json parsed = engine::parseJson(text);
        if (parsed.is_object()) return parsed;
        // Valid JSON such as [1, 2] is refused too, because the store is looked up by string keys.
        what = messages::kNotAnObject;
    } catch (const nlohmann::json::exception& e) {
        what = e.what();
    }
    return std::nullopt;
}

// JSON texts must be valid UTF-8; a bad key or text is refused up front so that it never
// gets into the store and blocks every later write.
bool isEncodable(std::string_view key, const nlohmann::json& value, std::string& what) {
    // The dumped texts are thrown away; only the type_error that dump raises for invalid UTF-8
    // matters.
    try {
        (void)nlohmann::json(std::string(key)).dump();
        (void)value.dump();
        return true;
    } catch (const nlohmann::json::type_error& e) {
        what = e.what();
        return false;
    }
}

} // namespace

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
    // The temporary may belong to a write still under way in this process; removing it then would
    // make the rename fail. Waiting also means the latest contents are read below.
    FileWriter::instance().waitUntilIdle();
    std::filesystem::path temporary = file_;
    temporary += names::kTempSuffix;
    std::error_code removeError;
    if (std::filesystem::remove(temporary, removeError)) log::info(messages::staleTemporariesRemoved(temporary, 1));
    std::string error;
    std::optional<std::string> text = readWholeFile(file_, error);
    if (!text) {
        // An empty error means there is no file yet, as on a first start, and is not logged.
        if (!error.empty()) log::error(messages::readFailed(file_, error));
        return;
    }
    std::string what;
    if (auto parsed = parseStore(*text, what)) {
        values_ = std::move(*parsed);
        return;
    }
    // Moved away because the next write would replace the file and lose what it held.
    std::string moveError;
    if (auto movedTo = moveAside(file_, moveError))
        log::error(messages::corruptMovedAside(file_, what, *movedTo));
    else
        log::error(messages::corruptNotMoved(file_, what, moveError));
}

std::filesystem::path Prefs::defaultFile() { return dataDirectory() / names::kPrefsFolder / names::kPrefsFile; }

Prefs& Prefs::shared() {
    // The path is chosen at the first call; a later setDataDirectory does not move this store.
    static Prefs prefs(defaultFile());
    return prefs;
}

std::int32_t Prefs::getInt(std::string_view key, std::int32_t fallback) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(std::string(key));
    if (it == values_.end() || !it->is_number_integer()) return fallback;
    // Tested first because a huge unsigned value read as signed would wrap: 18446744073709551615
    // would come out as -1. Here it exceeds 2147483647 and gives the fallback.
    if (it->is_number_unsigned()) {
        auto value = it->get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                   ? static_cast<std::int32_t>(value)
                   : fallback;
    }
    auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return fallback;
    return static_cast<std::int32_t>(value);
}

float Prefs::getFloat(std::string_view key, float fallback) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(std::string(key));
    // A stored integer such as 1 gives the fallback; setFloat's 1 is written as 1.0 and so comes
    // back as a float.
    if (it == values_.end() || !it->is_number_float()) return fallback;
    return static_cast<float>(it->get<double>());
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(std::string(key));
    if (it == values_.end() || !it->is_string()) return std::string(fallback);
    return it->get<std::string>();
}

bool Prefs::hasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.contains(std::string(key));
}

bool Prefs::setInt(std::string_view key, std::int32_t value) { return set(key, value); }
bool Prefs::setFloat(std::string_view key, float value) { return set(key, static_cast<double>(value)); }
bool Prefs::setString(std::string_view key, std::string_view value) { return set(key, std::string(value)); }

bool Prefs::deleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    // A missing key changes nothing, so the file is written only if earlier changes are still
    // unsaved.
    if (values_.erase(std::string(key)) == 0) return !unsaved_ || writeLocked();
    return writeLocked();
}

bool Prefs::set(std::string_view key, nlohmann::json value) {
    std::string what;
    if (!isEncodable(key, value, what)) {
        log::error(messages::encodeFailed(key, what));
        return false;
    }
    // Held through the write, so getters on other threads wait until the disk is done.
    std::lock_guard lock(mutex_);
    values_[std::string(key)] = std::move(value);
    return writeLocked();
}

void Prefs::setIntUnsaved(std::string_view key, std::int32_t value) {
    std::lock_guard lock(mutex_);
    values_[std::string(key)] = value; // a number always encodes, so no check is needed
    unsaved_ = true;
}

bool Prefs::save() {
    FileWriter::instance().waitUntilIdle(); // a failed later save counts as unsaved
    std::lock_guard lock(mutex_);
    // Takes and clears the failure flag: after a failed saveLater the values are written again
    // here, and if nothing is unsaved no write happens.
    if (laterWriteFailed_.exchange(false)) unsaved_ = true;
    return !unsaved_ || writeLocked();
}

void Prefs::saveLater() {
    std::lock_guard lock(mutex_); // held while queueing, so writes reach the writer in order
    if (!unsaved_) return;
    // Cleared on handing over, before the outcome is known; a failure returns through
    // laterWriteFailed_.
    unsaved_ = false;
    // The text is dumped here, under the lock, so later changes cannot reach the queued write.
    FileWriter::instance().write(file_, values_.dump(1, '\t'), [this](const std::string& error) {
        log::error(messages::writeFailed(file_, error));
        // The handler must not take mutex_: writeLocked holds it while waiting for the writer's
        // thread, and both would wait forever.
        laterWriteFailed_ = true;
    });
}

Prefs::~Prefs() { save(); } // waits for a later save whose handler refers to this store

// The caller must hold mutex_. Going through FileWriter keeps an older queued saveLater from
// landing after this write.
bool Prefs::writeLocked() {
    std::string error;
    if (FileWriter::instance().writeNow(file_, values_.dump(1, '\t'), error)) {
        unsaved_ = false;
        return true;
    }
    log::error(messages::writeFailed(file_, error));
    return false;
}

} // namespace engine::storage
