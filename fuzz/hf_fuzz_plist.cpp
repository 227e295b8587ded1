// The SDK's property-list configuration, XML or binary, as its reader takes it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "sdk/config/plist_pairs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = (hf::fuzz::prepare(), true);
    (void)prepared;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)sdk::ReadPlistPairs(bytes, sdk::PlistForm::XmlOrBinary);
    (void)sdk::ReadPlistPairs(bytes, sdk::PlistForm::XmlText);
    return 0;
}
