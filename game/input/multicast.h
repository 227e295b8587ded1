#pragma once
// A callback with any number of handlers, added and removed one by one. Invoking an empty one
// does nothing. Each handler gets an id at add time; removing by that id takes exactly that
// handler out, whatever was added beside it.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace game {

template <class... Args>
class Multicast {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id add(Handler handler) {
        const Id id = ++lastId_;
        handlers_.push_back({id, std::move(handler)});
        return id;
    }
    // False when no handler has this id (already removed, or never added here).
    bool remove(Id id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->id != id) continue;
            handlers_.erase(it);
            return true;
        }
        return false;
    }
    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }

    // Calls every handler in the order they were added. The list is copied first, so a handler
    // that adds or removes handlers changes the next invocation, not this one.
    void invoke(Args... args) const {
        const auto handlers = handlers_;
        for (const auto& entry : handlers)
            if (entry.handler) entry.handler(args...);
    }

private:
    struct Entry {
        Id id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    Id lastId_ = 0;
};

} // namespace game
