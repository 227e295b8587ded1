/*
 * Holds the option names, the message texts and the exception type that the packer's other sources
 * share. The message functions build new strings from their arguments, so a result stays valid
 * after the views passed in are gone. Packing errors travel inside the exception, while command
 * line errors are returned as plain text, and the program prints both after its own name.
 */
#pragma once
// Every name and message of the content packer, in one place.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hf::pack {

// Packing failed; the message says which file and why.
class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace names {
// Option names are compared with whole arguments, so "--in=DIR" is unknown and the value must
// follow as a separate argument.
inline constexpr std::string_view kIn = "--in";
inline constexpr std::string_view kOut = "--out";
inline constexpr std::string_view kKey = "--key";
inline constexpr std::string_view kHelp = "--help";
// The archive is written here first and renamed into place once whole.
inline constexpr std::string_view kPartialSuffix = ".partial";
} // namespace names

namespace messages {

// Has no newline at the end because the program adds one when printing it, either alone for help
// or below a command line error.
inline constexpr std::string_view kUsage =
    "usage: hf_pack --in DIR --out FILE [--key 0xAA,0xBB,0xCC,0xDD]\n"
    "  Packs every file under DIR into a zip (sorted paths, fixed timestamps), enciphers it\n"
    "  with the 4-byte key (default: the build's HF_ARCHIVE_KEY) and writes it to FILE.";

inline std::string unknownArgument(std::string_view arg) { return "unknown argument \"" + std::string(arg) + "\""; }
inline std::string missingValue(std::string_view option) { return std::string(option) + " needs a value"; }
inline std::string repeatedOption(std::string_view option) { return std::string(option) + " is given twice"; }
inline std::string missingOption(std::string_view option) { return std::string(option) + " is required"; }
inline std::string badKey(std::string_view key) {
    return "bad key \"" + std::string(key) + "\": expected four bytes 0x00-0xFF separated by commas";
}
inline std::string notADirectory(const std::filesystem::path& dir) { return dir.string() + " is not a directory"; }
inline std::string noFiles(const std::filesystem::path& dir) { return dir.string() + " has no files to pack"; }
inline std::string cannotRead(const std::filesystem::path& file) { return "cannot read " + file.string(); }
// Here `what` carries the system's own error text, which tells a refused folder from one that
// vanished during the listing.
inline std::string cannotList(const std::filesystem::path& dir, std::string_view what) {
    return "cannot list " + dir.string() + ": " + std::string(what);
}
inline std::string cannotWrite(const std::filesystem::path& file, std::string_view what) {
    return "cannot write " + file.string() + ": " + std::string(what);
}
// Stands in as the reason when a stream fails, since a stream reports only that it failed and
// gives no text of its own.
inline constexpr std::string_view kWriteFailed = "write failed";
inline std::string zipFailed(std::string_view what) { return "zip: " + std::string(what); }

} // namespace messages
} // namespace hf::pack
