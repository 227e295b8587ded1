#pragma once
// Errors of scene data. A codec throws FieldValueError for a value it cannot take; the field
// table turns that into FieldError (adding the field's name); the loader and the cloner turn
// that into SceneDataError, whose message is "<file>: <object path>: <field>: <what is wrong>".
#include <stdexcept>
#include <string>

namespace engine::data {

// A value that does not fit its field; the message says what is wrong with it.
class FieldValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A field of a component could not be read; names the field.
class FieldError : public std::runtime_error {
public:
    FieldError(std::string field, const std::string& problem)
        : std::runtime_error(field + ": " + problem), field_(std::move(field)), problem_(problem) {}
    const std::string& field() const { return field_; }
    const std::string& problem() const { return problem_; }

private:
    std::string field_;
    std::string problem_;
};

class SceneDataError : public std::runtime_error {
public:
    // Empty parts are left out (a fault of the whole document has no object path or field).
    SceneDataError(const std::string& file, const std::string& objectPath, const std::string& field,
                   const std::string& problem)
        : std::runtime_error(join(file, objectPath, field, problem)) {}

private:
    static std::string join(const std::string& file, const std::string& objectPath, const std::string& field,
                            const std::string& problem) {
        std::string message = file;
        for (const std::string* part : {&objectPath, &field})
            if (!part->empty()) message += ": " + *part;
        return message + ": " + problem;
    }
};

} // namespace engine::data
