#pragma once
// Saves gathered over a frame and written once per key when the frame ends.
//
// Each save writes a file and syncs it and its folder, so a frame that saves one record several
// times (a walk over a list that saves at every step) pays that cost once: a request during a
// frame keeps the latest value per key, and the values are written after every other system
// has drawn the frame, in the order their keys were first requested, by the file writer
// (file_writer.h): the frame hands them over and does not wait for the disk. Nothing is left
// behind: a request outside a frame is written at once, and whatever is still pending when the
// system goes away (the world is reset or the program quits) is written then.
//
// A request can hand over an encoder in place of the value: a function that makes the value
// from a copy of the record it holds. It runs on the file writer's thread, once, for the latest
// request of its key only, so a frame that saves a record at every step encodes it once, and not
// on the frame.
//
// Added on first use with engine::world().system<FrameSaves>().
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/system.h"
#include "engine/storage/save_store.h"

namespace engine::storage {

class FrameSaves final : public System {
public:
    static constexpr int kOrder = std::numeric_limits<int>::max(); // after the renderer

    using Encoder = SaveStore::Encoder;

    ~FrameSaves() override;
    int order() const override { return kOrder; }
    void onRender() override { flush(); }

    // Saves `value` under `key` (see SaveStore::save) by the end of this frame; if that save
    // fails, `failureLine` (when not empty) is logged as an error after the store's own line.
    void request(std::string_view key, nlohmann::json value, std::string_view failureLine = {});
    // The same with the value made by `encoder` (see SaveStore::Encoder), which must use only
    // what it holds: it runs later on the file writer's thread. An encoder that throws, or whose
    // value does not encode, fails as a value that does not encode, with the same lines.
    void request(std::string_view key, Encoder encoder, std::string_view failureLine = {});
    // Hands what is pending to the file writer; false if any of it could not be (a bad key or
    // a value that does not encode; an encoder's failure comes later, on the writer's thread).
    // Each failure, also a write that fails later, has its own error line from the store,
    // followed by the request's failure line.
    bool flush();
    bool pending() const { return !pending_.empty(); }

private:
    // Flushes and returns once the writes are done.
    void flushAndWait();
    struct Pending {
        std::string key;
        nlohmann::json value;
        Encoder encoder; // when set, makes the value in place of `value`
        std::string failureLine;
    };
    void add(std::string_view key, nlohmann::json value, Encoder encoder, std::string_view failureLine);
    std::vector<Pending> pending_;
};

} // namespace engine::storage
