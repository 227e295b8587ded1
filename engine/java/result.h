#pragma once
// The outcome of a bridge operation: either its value or the full text of what went wrong
// (a Java exception with its stack trace, a missing method, no Java VM...). Nothing in the
// bridge throws; the caller decides whether a failure matters.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace engine::java {

struct Failure {
    std::string text;
};

inline Failure failure(std::string text) { return Failure{std::move(text)}; }

template <class T>
class JavaResult {
public:
    JavaResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    JavaResult(Failure f) : state_(std::in_place_index<1>, std::move(f.text)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value; asking for it after a failure is a programming error.
    const T& value() const& { return checked(); }
    T& value() & { return const_cast<T&>(checked()); }
    T&& value() && { return std::move(const_cast<T&>(checked())); }

    T valueOr(T fallback) const& { return ok() ? std::get<0>(state_) : std::move(fallback); }
    T valueOr(T fallback) && { return ok() ? std::move(std::get<0>(state_)) : std::move(fallback); }

    // The failure's text; empty on success.
    const std::string& error() const {
        static const std::string none;
        return ok() ? none : std::get<1>(state_);
    }

private:
    const T& checked() const {
        if (!ok()) throw std::logic_error("JavaResult holds a failure: " + std::get<1>(state_));
        return std::get<0>(state_);
    }

    std::variant<T, std::string> state_;
};

template <>
class JavaResult<void> {
public:
    JavaResult() = default;
    JavaResult(Failure f) : error_(std::move(f.text)) {}

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }
    const std::string& error() const {
        static const std::string none;
        return error_ ? *error_ : none;
    }

private:
    std::optional<std::string> error_;
};

} // namespace engine::java
