#pragma once
// The engine's log: info, warning and error lines. Lines go to standard error and to any
// sinks that are attached (tests attach one to read what was logged).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
};

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(Level level, std::string_view text);

// Whether lines are echoed to standard error (on by default; headless runs may silence info).
void setEcho(bool on);
// The global switch: while off, no line is written anywhere (neither echoed nor given to sinks).
void setEnabled(bool on);
bool enabled();

using Sink = std::function<void(const Line&)>;
// Attaches a sink; returns an id for detach. Sinks may be called from any thread.
int attach(Sink sink);
void detach(int id);

// Collects every line written while it lives; for tests.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<Line> lines() const;
    // True when some line of the given level contains the text.
    bool contains(std::string_view text, Level level) const;
    bool contains(std::string_view text) const;
    void clear();

private:
    int id_;
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace engine::log
