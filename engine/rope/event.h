#pragma once
// A list of subscribers that can be raised; subscribing gives an id for unsubscribing.
// Raising works on a copy of the list, so handlers may subscribe or unsubscribe meanwhile.
#include <functional>
#include <utility>
#include <vector>

namespace engine::rope {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    int subscribe(Handler handler) {
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void unsubscribe(int id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    std::size_t subscriberCount() const { return handlers_.size(); }

    void raise(Args... args) const {
        const auto copy = handlers_;
        for (const auto& [id, handler] : copy)
            if (subscribed(id)) handler(args...);
    }

private:
    bool subscribed(int id) const {
        for (const auto& entry : handlers_)
            if (entry.first == id) return true;
        return false;
    }
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

} // namespace engine::rope
