#include "sdk/config/nmx_file_tools.h"

#include <curl/curl.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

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

// The outcome of one read, shared by the caller and the thread that reads.
struct Request {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool ok = false;
    std::string data;   // the contents, or why the read failed
};

void Read(const std::string& url, long timeoutMs, Request& request) {
    Download download;
    std::string failure;
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (curl) {
        const std::string protocols(t::kWebRequestFileProtocol);
        curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, protocols.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
        curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &download);
        const CURLcode result = curl_easy_perform(curl.get());
        if (result != CURLE_OK) failure = download.tooLarge ? std::string(t::kTooLarge) : curl_easy_strerror(result);
    } else {
        failure = t::kWebRequestNoHandle;
    }
    const std::lock_guard lock(request.mutex);
    request.ok = failure.empty();
    request.data = request.ok ? std::move(download.data) : std::move(failure);
    request.done = true;
    request.finished.notify_all();
}

} // namespace

std::string NMXFileTools::GetFileURL(const std::string& fileName) {
    return std::string(t::kFileUrlLead) +
           EncodePath(engine::storage::dataDirectory().string() + std::string(t::kFileUrlSeparator) + fileName);
}

std::string NMXFileTools::WebRequestFile(const std::string& fileName) {
    const std::string url = GetFileURL(fileName);
    NMXDebugger::LogError(std::string(t::kWebRequest) + url);

    const auto fail = [&](std::string_view reason) {
        NMXDebugger::LogError(std::string(t::kWebRequestFailed) + url + std::string(texts::kReasonSeparator) +
                              std::string(reason));
        return std::string(texts::kSharedDefaultText);
    };
    // libcurl's global set-up is not safe to race, so it runs once, here, before any reader.
    static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!curlReady) return fail(t::kWebRequestNoHandle);

    auto request = std::make_shared<Request>();
    const long timeoutMs = long(Timeout.count());
    std::thread([url, timeoutMs, request] { Read(url, timeoutMs, *request); }).detach();

    std::unique_lock lock(request->mutex);
    if (!request->finished.wait_for(lock, Timeout, [&] { return request->done; })) return fail(t::kWebRequestTimedOut);
    if (!request->ok) return fail(request->data);
    return std::move(request->data);
}

} // namespace sdk
