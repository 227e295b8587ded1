#include "sdk/config/config_keys.h"

#include "sdk/util/sdk_texts.h"

namespace sdk {

#define HF_CONFIG_SLOT(name) std::string StaticStringsKey::name{texts::kSharedDefaultText};
HF_CONFIG_SLOT(AppName)
HF_CONFIG_SLOT(PackageName)
HF_CONFIG_SLOT(UmAppKey)
HF_CONFIG_SLOT(Channel)
HF_CONFIG_SLOT(GaKey)
HF_CONFIG_SLOT(GaSecretKey)
HF_CONFIG_SLOT(TenjinApiKey)
HF_CONFIG_SLOT(AdmobId)
HF_CONFIG_SLOT(AdAppId)
HF_CONFIG_SLOT(AdAppKey)
HF_CONFIG_SLOT(AdInterstitialId)
HF_CONFIG_SLOT(AdRewardId)
HF_CONFIG_SLOT(AdSplashId)
HF_CONFIG_SLOT(AdNativeId)
HF_CONFIG_SLOT(AdBannerId)
HF_CONFIG_SLOT(AdNativeBannerId)
HF_CONFIG_SLOT(AdNativeSplashId)
HF_CONFIG_SLOT(Age)
HF_CONFIG_SLOT(Theme)
HF_CONFIG_SLOT(UrlPrivacy)
HF_CONFIG_SLOT(UrlAgreement)
HF_CONFIG_SLOT(UrlMoreGame)
#undef HF_CONFIG_SLOT

const std::array<ConfigKeySlot, 23>& KnownConfigKeys() {
    using K = ConfigKeys;
    using S = StaticStringsKey;
    static const std::array<ConfigKeySlot, 23> keys{{
        {K::app_name, &S::AppName},
        {K::package_name, &S::PackageName},
        {K::um_app_key, &S::UmAppKey},
        {K::channel, &S::Channel},
        {K::ga_key, &S::GaKey},
        {K::ga_secretkey, &S::GaSecretKey},
        {K::tenjin_api_key, &S::TenjinApiKey},
        {K::admob_id, &S::AdmobId},
        {K::ad_appid, &S::AdAppId},
        {K::ad_appkey, &S::AdAppKey},
        {K::ad_interstital_id, &S::AdInterstitialId},
        {K::ad_reward_id, &S::AdRewardId},
        {K::ad_splash_id, &S::AdSplashId},
        {K::ad_templete_natvie_id, &S::AdNativeId},
        {K::ad_render_native_id, &S::AdNativeId},
        {K::ad_banner_id, &S::AdBannerId},
        {K::ad_native_banner_id, &S::AdNativeBannerId},
        {K::ad_native_splash_id, &S::AdNativeSplashId},
        {K::nma_age, &S::Age},
        {K::nma_theme, &S::Theme},
        {K::nma_url_privacy, &S::UrlPrivacy},
        {K::nma_url_agreement, &S::UrlAgreement},
        {K::nma_url_moregame, &S::UrlMoreGame},
    }};
    return keys;
}

void StaticStringsKey::Reset() {
    for (const ConfigKeySlot& entry : KnownConfigKeys()) *entry.slot = std::string(texts::kSharedDefaultText);
}

} // namespace sdk
