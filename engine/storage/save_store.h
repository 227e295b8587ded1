#pragma once
// The save-game package: one JSON file per key in the data directory.
//
// A stored file that cannot be read back (bad JSON, or for the typed load a value that is not
// a T) is moved aside to `<key>.json.corrupt-<n>`, reported with one error line and treated as
// absent, so the game starts a fresh record and the unreadable one is kept for a person to look at.
//
// `exists` answers whether a file is stored under the key, readable or not; it does not read it.
// After a `load` has found the file unreadable and moved it aside, `exists` is false. So the
// game's "exists, then load" must be ready for load to come back empty.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::storage {

class SaveStore {
public:
    // Keys are letters, digits, '_', '-' and '.', not starting with '.', so a key always names
    // a file directly inside the data directory. Every operation rejects any other key with an
    // error line (and touches nothing).
    static bool isValidKey(std::string_view key);

    static bool exists(std::string_view key);
    static std::optional<nlohmann::json> load(std::string_view key);
    // Replaces the stored value in one step; false (with an error line) when it could not.
    static bool save(std::string_view key, const nlohmann::json& value);
    // The same, handed to the file writer (file_writer.h) so that the caller does not wait for
    // the disk: false (with an error line) only for a bad key or a value that does not encode.
    // A write that fails later logs the store's error line, then `failureLine` when not empty.
    // Loads and exists wait for the writes queued before them, so they read what was saved.
    static bool saveLater(std::string_view key, const nlohmann::json& value, std::string_view failureLine = {});
    // Makes the value to save; it runs on the file writer's thread, so it must use only what it
    // holds (a copy of the record, captured by value).
    using Encoder = std::function<nlohmann::json()>;
    // The same with the value made by `encoder` when the write's turn comes, and only if no later
    // save of the key takes its place first: false (with an error line) only for a bad key. An
    // encoder that throws, or a value that does not encode, logs the same error line as a value
    // that does not encode, then `failureLine` when not empty; the stored file stays as it was.
    static bool saveLater(std::string_view key, Encoder encoder, std::string_view failureLine = {});

    // Removes temporary files that a save killed half-way left in the data directory; the game
    // calls it once at start, before it reads its record.
    static void removeStaleTemporaries();

    // Typed forms for types with nlohmann to_json/from_json.
    template <class T>
    static std::optional<T> load(std::string_view key);
    template <class T>
    static bool save(std::string_view key, const T& value);

private:
    // <data directory>/<key>.json
    static std::filesystem::path fileFor(std::string_view key);
    // Moves an unreadable file aside and logs why.
    static void setAside(std::string_view key, std::string_view what);
    static void reportEncodeFailure(std::string_view key, std::string_view what);
    // The text of a value as it is stored; throws nlohmann::json::type_error for invalid UTF-8.
    static std::string dump(const nlohmann::json& value);
    // The value's text as it is stored, or nullopt (with an error line) for a bad key or text.
    static std::optional<std::string> encode(std::string_view key, const nlohmann::json& value);
};

template <class T>
std::optional<T> SaveStore::load(std::string_view key) {
    std::optional<nlohmann::json> value = load(key);
    if (!value) return std::nullopt;
    try {
        return value->get<T>();
    } catch (const nlohmann::json::exception& e) {
        setAside(key, e.what());
        return std::nullopt;
    }
}

template <class T>
bool SaveStore::save(std::string_view key, const T& value) {
    nlohmann::json json;
    try {
        json = value;
    } catch (const nlohmann::json::exception& e) {
        reportEncodeFailure(key, e.what());
        return false;
    }
    return save(key, json);
}

} // namespace engine::storage
