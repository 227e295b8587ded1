#include "sdk/config/nmx_properties.h"

#include "sdk/config/config_file.h"
#include "sdk/util/sdk_texts.h"

namespace sdk {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

} // namespace

std::optional<PropertiesTable> NMXProperties::Load(const std::filesystem::path& file) {
    auto text = ReadConfigFile(file);
    if (!text) return std::nullopt;
    return Parse(*text);
}

PropertiesTable NMXProperties::Parse(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    PropertiesTable table;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);

        if (Trim(line).empty()) continue;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            table[std::string(Trim(line))] = std::string(texts::kSharedDefaultText);
        } else if (line.find('=', equals + 1) == std::string_view::npos) {
            table[std::string(Trim(line.substr(0, equals)))] = std::string(Trim(line.substr(equals + 1)));
        }
        // Two or more '=': the line is dropped.
    }
    return table;
}

} // namespace sdk
