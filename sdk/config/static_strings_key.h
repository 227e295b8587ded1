#pragma once
// The slots of the SDK's configuration texts. Only NMXLoadConfig::ParseConfigsInner writes them.
#include <string>

namespace sdk {

// The configuration texts that the loaders fill; each starts as the shared default text.
struct StaticStringsKey {
    static std::string AppName;
    static std::string PackageName;
    static std::string UmAppKey;
    static std::string Channel;
    static std::string GaKey;
    static std::string GaSecretKey;
    static std::string TenjinApiKey;
    static std::string AdmobId;
    static std::string AdAppId;
    static std::string AdAppKey;
    static std::string AdInterstitialId;
    static std::string AdRewardId;
    static std::string AdSplashId;
    static std::string AdNativeId;
    static std::string AdBannerId;
    static std::string AdNativeBannerId;
    static std::string AdNativeSplashId;
    static std::string Age;
    static std::string Theme;
    static std::string UrlPrivacy;
    static std::string UrlAgreement;
    static std::string UrlMoreGame;

    // Every slot back to the shared default text.
    static void Reset();
};

} // namespace sdk
