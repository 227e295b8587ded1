/*
 * Collects save requests in a list with one entry per key and hands them to SaveStore in flush.
 * Requests made outside a frame, and the destructor, also wait for the file writer to finish.
 */
#include "engine/storage/frame_saves.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/file_writer.h"
#include "engine/storage/save_store.h"

namespace engine::storage {

FrameSaves::~FrameSaves() { flushAndWait(); }

void FrameSaves::request(std::string_view key, nlohmann::json value, std::string_view failureLine) {
    add(key, std::move(value), {}, failureLine);
}

void FrameSaves::request(std::string_view key, Encoder encoder, std::string_view failureLine) {
    add(key, {}, std::move(encoder), failureLine);
}

void FrameSaves::add(std::string_view key, nlohmann::json value, Encoder encoder,
                     std::string_view failureLine) {
    // A repeated key keeps its first place: requests for A, B and A again save the latest A, then
    // B.
    auto found = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.key == key; });
    if (found != pending_.end()) {
        // Both are replaced, since flush prefers an encoder: an old one left here would win over a
        // newer plain value.
        found->value = std::move(value);
        found->encoder = std::move(encoder);
        found->failureLine = failureLine;
    } else {
        pending_.push_back({std::string(key), std::move(value), std::move(encoder), std::string(failureLine)});
    }
    if (!world().inFrame()) flushAndWait();
}

void FrameSaves::flushAndWait() {
    flush();
    FileWriter::instance().waitUntilIdle();
}

bool FrameSaves::flush() {
    auto saves = std::move(pending_); // a save's error handling may request again
    pending_.clear();
    bool allSaved = true;
    for (Pending& save : saves) {
        const bool handedOver = save.encoder ? SaveStore::saveLater(save.key, std::move(save.encoder), save.failureLine)
                                             : SaveStore::saveLater(save.key, save.value, save.failureLine);
        // One refused save does not stop the others; it only turns the result false.
        if (handedOver) continue;
        allSaved = false;
        if (!save.failureLine.empty()) log::error(save.failureLine);
    }
    return allSaved;
}

} // namespace engine::storage
