#pragma once
// The configuration keys the SDK knows, and the slots of StaticStringsKey that they fill. Two
// keys (the templated and the rendered native id) fill one slot.
#include <array>
#include <string>
#include <string_view>

#include "sdk/config/static_strings_key.h"

namespace sdk {

struct ConfigKeys {
    static constexpr std::string_view app_name = "app_name";
    static constexpr std::string_view package_name = "package_name";
    static constexpr std::string_view um_app_key = "um_app_key";
    static constexpr std::string_view channel = "channel";
    static constexpr std::string_view ga_key = "ga_key";
    static constexpr std::string_view ga_secretkey = "ga_secretkey";
    static constexpr std::string_view tenjin_api_key = "tenjin_api_key";
    static constexpr std::string_view admob_id = "admob_id";
    static constexpr std::string_view ad_appid = "ad_appid";
    static constexpr std::string_view ad_appkey = "ad_appkey";
    static constexpr std::string_view ad_interstital_id = "ad_interstital_id";
    static constexpr std::string_view ad_reward_id = "ad_reward_id";
    static constexpr std::string_view ad_splash_id = "ad_splash_id";
    static constexpr std::string_view ad_templete_natvie_id = "ad_templete_natvie_id";
    static constexpr std::string_view ad_render_native_id = "ad_render_native_id";
    static constexpr std::string_view ad_banner_id = "ad_banner_id";
    static constexpr std::string_view ad_native_banner_id = "ad_native_banner_id";
    static constexpr std::string_view ad_native_splash_id = "ad_native_splash_id";
    static constexpr std::string_view nma_age = "nma_age";
    static constexpr std::string_view nma_theme = "nma_theme";
    static constexpr std::string_view nma_url_privacy = "nma_url_privacy";
    static constexpr std::string_view nma_url_agreement = "nma_url_agreement";
    static constexpr std::string_view nma_url_moregame = "nma_url_moregame";
};

struct ConfigKeySlot {
    std::string_view key;
    std::string* slot;
};

// The known keys in their order, each with the slot it fills.
const std::array<ConfigKeySlot, 23>& KnownConfigKeys();

} // namespace sdk
