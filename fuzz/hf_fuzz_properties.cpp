// The SDK's properties configuration text as its reader takes it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "sdk/config/nmx_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = (hf::fuzz::prepare(), true);
    (void)prepared;
    const auto table = sdk::NMXProperties::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)table;
    return 0;
}
