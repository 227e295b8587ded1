/*
 * Lines pass through write, which echoes them to standard error and hands them to the attached
 * sinks under one mutex that also guards attaching and detaching. Sinks run inside that lock, so a
 * sink must not log, attach or detach itself: the mutex is not recursive. Capture is such a sink,
 * collecting lines into state it shares with its callback.
 */
#include "engine/core/log.h"

#include <atomic>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>

namespace engine::log {
namespace {

// Built on first use, so logging from another file's static initializer finds a ready mutex.
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
std::map<int, Sink>& sinks() {
    static std::map<int, Sink> s;
    return s;
}
std::atomic<bool> echo{true};
std::atomic<bool> logOn{true};
int nextId = 1;

const char* prefix(Level level) {
    switch (level) {
    case Level::Info: return "[info] ";
    case Level::Warning: return "[warning] ";
    case Level::Error: return "[error] ";
    }
    return "";
}

} // namespace

void write(Level level, std::string_view text) {
    // Read without the lock, since the flag is atomic; a disabled log returns before copying the
    // text.
    if (!logOn) return;
    Line line{level, std::string(text)};
    std::lock_guard lock(sinkMutex());
    if (echo) std::cerr << prefix(level) << line.text << '\n';
    for (auto& [id, sink] : sinks()) sink(line);
}

void info(std::string_view text) { write(Level::Info, text); }
void warning(std::string_view text) { write(Level::Warning, text); }
void error(std::string_view text) { write(Level::Error, text); }
void setEcho(bool on) { echo = on; }
void setEnabled(bool on) { logOn = on; }
bool enabled() { return logOn; }

int attach(Sink sink) {
    std::lock_guard lock(sinkMutex());
    // The counter only moves forward, under the lock, so a detached id is not handed to the next
    // sink.
    int id = nextId++;
    sinks()[id] = std::move(sink);
    return id;
}

void detach(int id) {
    std::lock_guard lock(sinkMutex());
    sinks().erase(id);
}

struct Capture::State {
    mutable std::mutex mutex;
    std::vector<Line> lines;
};

Capture::Capture() : state_(std::make_shared<State>()) {
    // The callback owns a share of the state rather than pointing at this Capture.
    auto state = state_;
    id_ = attach([state](const Line& line) {
        std::lock_guard lock(state->mutex);
        state->lines.push_back(line);
    });
}

Capture::~Capture() { detach(id_); }

std::vector<Line> Capture::lines() const {
    std::lock_guard lock(state_->mutex);
    return state_->lines;
}

bool Capture::contains(std::string_view text, Level level) const {
    std::lock_guard lock(state_->mutex);
    for (auto& line : state_->lines)
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
}

bool Capture::contains(std::string_view text) const {
    std::lock_guard lock(state_->mutex);
    for (auto& line : state_->lines)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

void Capture::clear() {
    std::lock_guard lock(state_->mutex);
    state_->lines.clear();
}

} // namespace engine::log
