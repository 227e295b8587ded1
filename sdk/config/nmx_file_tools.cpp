#include "sdk/config/nmx_file_tools.h"

#include <curl/curl.h>

#include <memory>

#include "engine/storage/data_directory.h"
#include "sdk/util/nmx_debugger.h"
#include "sdk/util/sdk_texts.h"

namespace sdk {
namespace {

namespace t = texts::config;

// Keeps what a URL path may hold as it stands; every other byte becomes %XX.
std::string EncodePath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
        if (plain) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

struct Download {
    std::string data;
    bool tooLarge = false;
};

std::size_t Append(char* bytes, std::size_t size, std::size_t count, void* user) {
    auto& download = *static_cast<Download*>(user);
    const std::size_t n = size * count;
    if (download.data.size() + n > t::kMaxFileBytes) {
        download.tooLarge = true;
        return 0; // ends the transfer with a write error
    }
    download.data.append(bytes, n);
    return n;
}

} // namespace

std::string NMXFileTools::GetFileURL(const std::string& fileName) {
    return std::string(t::kFileUrlLead) +
           EncodePath(engine::storage::dataDirectory().string() + std::string(t::kFileUrlSeparator) + fileName);
}

std::string NMXFileTools::WebRequestFile(const std::string& fileName) {
    const std::string url = GetFileURL(fileName);
    NMXDebugger::LogError(std::string(t::kWebRequest) + url);

    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        NMXDebugger::LogError(std::string(t::kWebRequestFailed) + url);
        return std::string(texts::kSharedDefaultText);
    }
    Download download;
    const std::string protocols(t::kWebRequestFileProtocol);
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, protocols.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, t::kWebRequestTimeoutSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &download);
    const CURLcode result = curl_easy_perform(curl.get());
    if (result != CURLE_OK) {
        const std::string reason = download.tooLarge ? std::string(t::kTooLarge) : std::string(curl_easy_strerror(result));
        NMXDebugger::LogError(std::string(t::kWebRequestFailed) + url + std::string(texts::kReasonSeparator) + reason);
        return std::string(texts::kSharedDefaultText);
    }
    return std::move(download.data);
}

} // namespace sdk
