#include "sdk/config/plist_pairs.h"

#include <plist/plist.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>

namespace sdk {
namespace {

struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<std::remove_pointer_t<plist_t>, PlistFree>;

struct MallocFree {
    void operator()(char* p) const { std::free(p); }
};
using MallocText = std::unique_ptr<char, MallocFree>;

std::string XmlOf(plist_t node) {
    char* xml = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(node, &xml, &length);
    const std::unique_ptr<char, void (*)(char*)> owned(xml, plist_to_xml_free);
    return xml ? std::string(xml, length) : std::string();
}

// libplist reads XML and writes XML recursively, so nesting deeper than this is refused (before
// reading for XML text, after reading for the binary form).
constexpr int kMaxNesting = 256;

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ':' || c == '.'; }

// Whether the array and dictionary elements of an XML text nest no deeper than the bound. Text
// inside comments counts too, which can only refuse a strange file, never let a deep one through.
bool XmlNestingWithin(std::string_view xml, int limit) {
    int depth = 0;
    for (std::size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at + 1)) {
        std::size_t name = at + 1;
        const bool closing = name < xml.size() && xml[name] == '/';
        if (closing) ++name;
        std::size_t nameEnd = name;
        while (nameEnd < xml.size() && IsNameChar(xml[nameEnd])) ++nameEnd;
        const std::string_view tag = xml.substr(name, nameEnd - name);
        if (tag != "array" && tag != "dict") continue;
        const std::size_t close = xml.find('>', nameEnd);
        const bool selfClosing = close != std::string_view::npos && close > nameEnd && xml[close - 1] == '/';
        if (closing) {
            --depth;
        } else if (!selfClosing && ++depth > limit) {
            return false;
        }
    }
    return true;
}

// The same bound over a tree that is already read, walked without recursion.
bool TreeNestingWithin(plist_t root, int limit) {
    std::vector<std::pair<plist_t, int>> pending{{root, 1}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        const plist_type type = plist_get_node_type(node);
        if (type != PLIST_ARRAY && type != PLIST_DICT) continue;
        if (depth > limit) return false;
        if (type == PLIST_ARRAY) {
            const std::uint32_t size = plist_array_get_size(node);
            for (std::uint32_t i = 0; i < size; ++i) pending.push_back({plist_array_get_item(node, i), depth + 1});
            continue;
        }
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        const MallocText iterator(static_cast<char*>(it));
        for (;;) {
            plist_t value = nullptr;
            plist_dict_next_item(node, it, nullptr, &value); // the keys are not read yet
            if (!value) break;
            pending.push_back({value, depth + 1});
        }
    }
    return true;
}

ConfigValue ValueOf(plist_t node) {
    switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
        // The library's copying getter stops the process by an assertion when a text's recorded
        // length and its zero-terminated length differ (a binary list can make them differ):
        // read it in place instead, up to whichever ends first.
        std::uint64_t length = 0;
        const char* text = plist_get_string_ptr(node, &length);
        if (!text) return std::string();
        return std::string(text, strnlen(text, std::size_t(length)));
    }
    case PLIST_BOOLEAN: {
        std::uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return b != 0;
    }
    case PLIST_UINT: {
        // Negative integers are kept in two's complement.
        std::uint64_t n = 0;
        plist_get_uint_val(node, &n);
        return static_cast<std::int64_t>(n);
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return static_cast<float>(d);
    }
    default: return PlistOtherValue{XmlOf(node)};
    }
}

} // namespace

std::optional<std::vector<ConfigPair>> ReadPlistPairs(std::string_view bytes, PlistForm form) {
    if (bytes.empty() || bytes.size() > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    plist_t parsed = nullptr;
    const auto length = static_cast<std::uint32_t>(bytes.size());
    const bool binary = form == PlistForm::XmlOrBinary && plist_is_binary(bytes.data(), length);
    // XML allows no zero byte anywhere; the library would take one into a text and then refuse
    // to hand that text out, by an assertion.
    if (!binary && bytes.find('\0') != std::string_view::npos) return std::nullopt;
    if (!binary && !XmlNestingWithin(bytes, kMaxNesting)) return std::nullopt;
    if (form == PlistForm::XmlText) {
        plist_from_xml(bytes.data(), length, &parsed);
    } else {
        plist_from_memory(bytes.data(), length, &parsed);
    }
    const PlistPtr root(parsed);
    if (!root || plist_get_node_type(root.get()) != PLIST_DICT) return std::nullopt;
    if (!TreeNestingWithin(root.get(), kMaxNesting)) return std::nullopt;
    // A binary list can hold a key or text whose recorded length differs from its
    // zero-terminated length (a zero code unit in a UTF-16 text); the library stops the process
    // by an assertion when such a key is read. Its XML form shows them as zero bytes, which XML
    // does not allow: such a list is refused like an XML one with a zero byte.
    if (binary && XmlOf(root.get()).find('\0') != std::string::npos) return std::nullopt;

    std::vector<ConfigPair> pairs;
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(root.get(), &it);
    const MallocText iterator(static_cast<char*>(it));
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(root.get(), it, &key, &value);
        MallocText ownedKey(key);
        if (!value) break;
        pairs.push_back({std::string(key ? key : ""), ValueOf(value)});
    }
    return pairs;
}

} // namespace sdk
