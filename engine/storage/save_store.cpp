/*
 * Turns a key and a JSON value into a text file in the data directory and back. Saving checks the
 * key, encodes the value, then passes the text to the file writer, either waiting for the result
 * or queueing it. Reading first lets queued writes land, then parses. storeMutex is held by load,
 * the immediate save, the set-aside and the temporary sweep, while the queued saves go without it
 * and rely on the writer's order. Failures end as a log line with false or nullopt.
 */
#include "engine/storage/save_store.h"

#include "engine/core/json_reading.h"
#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/file_writer.h"
#include "engine/storage/storage_texts.h"

#include <mutex>

namespace engine::storage {
namespace {

// Saves come from the main thread, but a lock keeps a load from moving a file aside while another
// thread saves it. The file writer keeps writes of one file in order.
std::mutex storeMutex;

// Stored files are read only once the writes queued before have landed.
void waitForQueuedWrites() { FileWriter::instance().waitUntilIdle(); }

// Compares plain ASCII ranges, so the locale has no say, and path separators and every byte of a
// multi-byte UTF-8 character are refused.
bool isKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// Takes no lock itself: load calls it with storeMutex already held, and that mutex is not
// recursive. Code not holding the lock goes through SaveStore::setAside.
void setAsideFile(const std::filesystem::path& file, std::string_view what) {
    std::string moveError;
    if (auto movedTo = moveAside(file, moveError))
        log::error(messages::corruptMovedAside(file, what, *movedTo));
    else
        log::error(messages::corruptNotMoved(file, what, moveError));
}

bool checkKey(std::string_view key) {
    if (SaveStore::isValidKey(key)) return true;
    log::error(messages::badKey(key));
    return false;
}

// For a write handed to the file writer: the store's line, then the caller's.
FileWriter::FailureHandler reportWriteFailure(const std::filesystem::path& file, std::string_view failureLine) {
    // Captures copies, because the handler may run after the caller's path and text are gone.
    return [file, failureLine = std::string(failureLine)](const std::string& error) {
        log::error(messages::writeFailed(file, error));
        if (!failureLine.empty()) log::error(failureLine);
    };
}

} // namespace

bool SaveStore::isValidKey(std::string_view key) {
    // Refusing a leading dot rules out "." and ".."; later dots pass, so "level.1" is a valid key.
    if (key.empty() || key.front() == '.') return false;
    for (char c : key)
        if (!isKeyCharacter(c)) return false;
    return true;
}

std::filesystem::path SaveStore::fileFor(std::string_view key) {
    std::string name(key);
    // Appended rather than set with replace_extension, which would turn "level.1" into
    // "level.json" instead of "level.1.json".
    name += names::kSaveExtension;
    return dataDirectory() / name;
}

bool SaveStore::exists(std::string_view key) {
    if (!checkKey(key)) return false;
    waitForQueuedWrites();
    // With an error code the query does not throw; a failed query counts as absent.
    std::error_code ec;
    return std::filesystem::is_regular_file(fileFor(key), ec);
}

std::optional<nlohmann::json> SaveStore::load(std::string_view key) {
    if (!checkKey(key)) return std::nullopt;
    // Waits before locking, so other threads can use the store while the queue drains.
    waitForQueuedWrites();
    std::lock_guard lock(storeMutex);
    const std::filesystem::path file = fileFor(key);
    std::string error;
    std::optional<std::string> text = readWholeFile(file, error);
    // An empty error gives a silent nullopt. Unlike a parse failure, a failed read leaves the file
    // in place.
    if (!text) {
        if (!error.empty()) log::error(messages::readFailed(file, error));
        return std::nullopt;
    }
    try {
        return engine::parseJson(*text);
    } catch (const nlohmann::json::exception& e) {
        setAsideFile(file, e.what());
        return std::nullopt;
    }
}

std::optional<std::string> SaveStore::encode(std::string_view key, const nlohmann::json& value) {
    if (!checkKey(key)) return std::nullopt;
    try {
        return dump(value);
    } catch (const nlohmann::json::type_error& e) { // invalid UTF-8 in a text
        reportEncodeFailure(key, e.what());
        return std::nullopt;
    }
}

bool SaveStore::save(std::string_view key, const nlohmann::json& value) {
    // Encoding comes before the lock and the write, so a value that does not encode leaves the
    // stored file untouched.
    std::optional<std::string> text = encode(key, value);
    if (!text) return false;
    std::lock_guard lock(storeMutex);
    const std::filesystem::path file = fileFor(key);
    std::string error;
    if (!FileWriter::instance().writeNow(file, std::move(*text), error)) {
        log::error(messages::writeFailed(file, error));
        return false;
    }
    return true;
}

bool SaveStore::saveLater(std::string_view key, const nlohmann::json& value, std::string_view failureLine) {
    // Encoded on the calling thread, so the caller may change the value as soon as this returns.
    std::optional<std::string> text = encode(key, value);
    if (!text) return false;
    std::filesystem::path file = fileFor(key);
    FileWriter::FailureHandler onFailure = reportWriteFailure(file, failureLine);
    FileWriter::instance().write(std::move(file), std::move(*text), std::move(onFailure));
    return true;
}

bool SaveStore::saveLater(std::string_view key, Encoder encoder, std::string_view failureLine) {
    if (!checkKey(key)) return false;
    std::filesystem::path file = fileFor(key);
    // Runs on the writer's thread; it holds its own copies of everything it uses.
    auto make = [key = std::string(key), encoder = std::move(encoder),
                 failureLine = std::string(failureLine)]() -> std::optional<std::string> {
        std::string what;
        // Both catches keep exceptions from leaving the lambda on the writer's thread. An empty
        // encoder lands here too, since calling it throws std::bad_function_call.
        try {
            return dump(encoder());
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
            what = messages::kUnknownException;
        }
        reportEncodeFailure(key, what);
        if (!failureLine.empty()) log::error(failureLine);
        return std::nullopt;
    };
    // Built in its own statement, before `file` is moved from, because the handler copies the
    // path.
    FileWriter::FailureHandler onFailure = reportWriteFailure(file, failureLine);
    FileWriter::instance().write(std::move(file), FileWriter::ContentsMaker(std::move(make)), std::move(onFailure));
    return true;
}

// Indents by one tab per level. The default strict error handler throws on invalid UTF-8, which
// encode and the encoder lambda rely on.
std::string SaveStore::dump(const nlohmann::json& value) { return value.dump(1, '\t'); }

void SaveStore::removeStaleTemporaries() {
    waitForQueuedWrites(); // a queued write's temporary is not stale
    std::lock_guard lock(storeMutex);
    const std::filesystem::path dir = dataDirectory();
    // The qualifier picks the namespace function; the bare name would find this member.
    if (const int removed = storage::removeStaleTemporaries(dir); removed > 0)
        log::info(messages::staleTemporariesRemoved(dir, removed));
}

void SaveStore::setAside(std::string_view key, std::string_view what) {
    std::lock_guard lock(storeMutex);
    setAsideFile(fileFor(key), what);
}

void SaveStore::reportEncodeFailure(std::string_view key, std::string_view what) {
    log::error(messages::encodeFailed(key, what));
}

} // namespace engine::storage
