#pragma once
// Every enum that crosses between the game, the SDK facade, its implementation and the native
// interface, with the table of member names used where a value crosses as text.
#include <array>
#include <cstdint>

#include "sdk/common/enum_names.h"

namespace sdk {

// Banner position on screen (the SDK takes other numbers, see the native interface).
enum class NMXBannerAlign : std::int32_t {
    BannerCenterBottomAlign = 34,
    BannerCenterTopAlign = 10,
};

// Outcome of a level; crosses to the SDK as its number.
enum class StageResult : std::int32_t {
    StageSucc = 0,
    StageFail = 1,
    StageRetry = 2,
    StageBack = 3,
};

// Kind of interstitial; crosses as its number.
enum class IVADType : std::int32_t {
    IV1 = 0,
    IV2 = 1,
    IV3 = 2,
    IV4 = 3,
    IV5 = 4,
    IV6 = 5,
    IV7 = 6,
    iv8 = 7,
    MAX = 8,
};

// Named interstitial placements; cross as their names.
enum class NMXIVAdPositionName : std::int32_t {
    Game_Autoiv = 0,
    IV_Success = 1,
    IV_Fail = 2,
    IV_Retry = 3,
    IV_NextLevel = 4,
    IV_Back = 5,
    IV_Spin = 6,
    IV_Complete = 7,
    IV_Continue = 8,
    IV_Start = 9,
};

// Named rewarded placements; cross as their names.
enum class NMXRVPositionName : std::int32_t {
    RV_GetDoubleCoin = 0,
    RV_GetTips = 1,
    RV_Get_Tips = 2,
    RV_Get_Skip = 3,
    RV_Get_Revive = 4,
    RV_Get_SpecialLevel = 5,
    RV_SuccessMore = 6,
    RV_ShopSkin = 7,
    RV_Skip = 8,
    RV_Progress = 9,
    RV_LevelSkin = 10,
};

// Native placement names (native requests take a text).
enum class NMXNativePositionName : std::int32_t {
    Native_Stage_Success = 0,
    Native_Stage_Fail = 1,
};

// Distribution channel, parsed from the SDK's channel text.
enum class AppChannel : std::int32_t {
    None = 0,
    AppStore_GB = 1,
    AppStore_CN = 2,
    GooglePlay = 3,
    DY012 = 4,
    GW002 = 5,
    HY003 = 6,
    OP004 = 7,
    VO005 = 8,
    XM006 = 9,
    HW007 = 10,
    TX008 = 11,
    TP009 = 12,
    MM010 = 13,
    ZX011 = 14,
    KS012 = 15,
    PJ000 = 16,
    AndroidRoot = 10000,
};

// User segment; crosses as its name.
enum class SegmentType : std::int32_t {
    Purchase = 0,
    T0 = 1,
    T1 = 2,
    T2 = 3,
    Other1 = 4,
    Other2 = 5,
    Other3 = 6,
    Other4 = 7,
    Other5 = 8,
    Other6 = 9,
    Other7 = 10,
    Other8 = 11,
    Other9 = 12,
};

// Remotely switched functions; cross both ways as their names.
enum class FunctionType : std::int32_t {
    Function_wangz = 0,
    Function_bing = 1,
    Function_IA = 2,
    Function_IP = 3,
    Function_name = 4,
    Function_other1 = 5,
    Function_other2 = 6,
    Function_other3 = 7,
};

// Code of the SDK's common callback; arrives as a number.
enum class CommonCallbackCode : std::int32_t {
    FirebaseOnlineParamGet_Succ = 990001,
    FirebaseOnlineParamGet_Failed = 990002,
};

// Tracking events; cross as their numbers.
enum class TrackingEventType : std::int32_t {
    GuildStart = 0,
    GuildEnd = 1,
    FirstOperateGame = 2,
    Max = 3,
};

// Codes of an interstitial's failure to show.
enum class AdShowFailCodeType : std::int32_t {
    AdShowFailReal = 57,
    AdIsNotReady = 58,
    AdIsReadyCannotShow = 59,
};

// Remote-configuration keys; their names are the keys of the defaults.
enum class NMXParamKey : std::int32_t {
    RemoveAdsShowCount = 0,
    LevelList = 1,
    HasBlock = 2,
};

template <>
struct EnumTable<NMXBannerAlign> {
    using E = NMXBannerAlign;
    static constexpr std::array<EnumMember<E>, 2> members{{
        {E::BannerCenterBottomAlign, "BannerCenterBottomAlign"},
        {E::BannerCenterTopAlign, "BannerCenterTopAlign"},
    }};
};

template <>
struct EnumTable<StageResult> {
    using E = StageResult;
    static constexpr std::array<EnumMember<E>, 4> members{{
        {E::StageSucc, "StageSucc"},
        {E::StageFail, "StageFail"},
        {E::StageRetry, "StageRetry"},
        {E::StageBack, "StageBack"},
    }};
};

template <>
struct EnumTable<IVADType> {
    using E = IVADType;
    static constexpr std::array<EnumMember<E>, 9> members{{
        {E::IV1, "IV1"},
        {E::IV2, "IV2"},
        {E::IV3, "IV3"},
        {E::IV4, "IV4"},
        {E::IV5, "IV5"},
        {E::IV6, "IV6"},
        {E::IV7, "IV7"},
        {E::iv8, "iv8"},
        {E::MAX, "MAX"},
    }};
};

template <>
struct EnumTable<NMXIVAdPositionName> {
    using E = NMXIVAdPositionName;
    static constexpr std::array<EnumMember<E>, 10> members{{
        {E::Game_Autoiv, "Game_Autoiv"},
        {E::IV_Success, "IV_Success"},
        {E::IV_Fail, "IV_Fail"},
        {E::IV_Retry, "IV_Retry"},
        {E::IV_NextLevel, "IV_NextLevel"},
        {E::IV_Back, "IV_Back"},
        {E::IV_Spin, "IV_Spin"},
        {E::IV_Complete, "IV_Complete"},
        {E::IV_Continue, "IV_Continue"},
        {E::IV_Start, "IV_Start"},
    }};
};

template <>
struct EnumTable<NMXRVPositionName> {
    using E = NMXRVPositionName;
    static constexpr std::array<EnumMember<E>, 11> members{{
        {E::RV_GetDoubleCoin, "RV_GetDoubleCoin"},
        {E::RV_GetTips, "RV_GetTips"},
        {E::RV_Get_Tips, "RV_Get_Tips"},
        {E::RV_Get_Skip, "RV_Get_Skip"},
        {E::RV_Get_Revive, "RV_Get_Revive"},
        {E::RV_Get_SpecialLevel, "RV_Get_SpecialLevel"},
        {E::RV_SuccessMore, "RV_SuccessMore"},
        {E::RV_ShopSkin, "RV_ShopSkin"},
        {E::RV_Skip, "RV_Skip"},
        {E::RV_Progress, "RV_Progress"},
        {E::RV_LevelSkin, "RV_LevelSkin"},
    }};
};

template <>
struct EnumTable<NMXNativePositionName> {
    using E = NMXNativePositionName;
    static constexpr std::array<EnumMember<E>, 2> members{{
        {E::Native_Stage_Success, "Native_Stage_Success"},
        {E::Native_Stage_Fail, "Native_Stage_Fail"},
    }};
};

template <>
struct EnumTable<AppChannel> {
    using E = AppChannel;
    static constexpr std::array<EnumMember<E>, 18> members{{
        {E::None, "None"},
        {E::AppStore_GB, "AppStore_GB"},
        {E::AppStore_CN, "AppStore_CN"},
        {E::GooglePlay, "GooglePlay"},
        {E::DY012, "DY012"},
        {E::GW002, "GW002"},
        {E::HY003, "HY003"},
        {E::OP004, "OP004"},
        {E::VO005, "VO005"},
        {E::XM006, "XM006"},
        {E::HW007, "HW007"},
        {E::TX008, "TX008"},
        {E::TP009, "TP009"},
        {E::MM010, "MM010"},
        {E::ZX011, "ZX011"},
        {E::KS012, "KS012"},
        {E::PJ000, "PJ000"},
        {E::AndroidRoot, "AndroidRoot"},
    }};
};

template <>
struct EnumTable<SegmentType> {
    using E = SegmentType;
    static constexpr std::array<EnumMember<E>, 13> members{{
        {E::Purchase, "Purchase"},
        {E::T0, "T0"},
        {E::T1, "T1"},
        {E::T2, "T2"},
        {E::Other1, "Other1"},
        {E::Other2, "Other2"},
        {E::Other3, "Other3"},
        {E::Other4, "Other4"},
        {E::Other5, "Other5"},
        {E::Other6, "Other6"},
        {E::Other7, "Other7"},
        {E::Other8, "Other8"},
        {E::Other9, "Other9"},
    }};
};

template <>
struct EnumTable<FunctionType> {
    using E = FunctionType;
    static constexpr std::array<EnumMember<E>, 8> members{{
        {E::Function_wangz, "Function_wangz"},
        {E::Function_bing, "Function_bing"},
        {E::Function_IA, "Function_IA"},
        {E::Function_IP, "Function_IP"},
        {E::Function_name, "Function_name"},
        {E::Function_other1, "Function_other1"},
        {E::Function_other2, "Function_other2"},
        {E::Function_other3, "Function_other3"},
    }};
};

template <>
struct EnumTable<CommonCallbackCode> {
    using E = CommonCallbackCode;
    static constexpr std::array<EnumMember<E>, 2> members{{
        {E::FirebaseOnlineParamGet_Succ, "FirebaseOnlineParamGet_Succ"},
        {E::FirebaseOnlineParamGet_Failed, "FirebaseOnlineParamGet_Failed"},
    }};
};

template <>
struct EnumTable<TrackingEventType> {
    using E = TrackingEventType;
    static constexpr std::array<EnumMember<E>, 4> members{{
        {E::GuildStart, "GuildStart"},
        {E::GuildEnd, "GuildEnd"},
        {E::FirstOperateGame, "FirstOperateGame"},
        {E::Max, "Max"},
    }};
};

template <>
struct EnumTable<AdShowFailCodeType> {
    using E = AdShowFailCodeType;
    static constexpr std::array<EnumMember<E>, 3> members{{
        {E::AdShowFailReal, "AdShowFailReal"},
        {E::AdIsNotReady, "AdIsNotReady"},
        {E::AdIsReadyCannotShow, "AdIsReadyCannotShow"},
    }};
};

template <>
struct EnumTable<NMXParamKey> {
    using E = NMXParamKey;
    static constexpr std::array<EnumMember<E>, 3> members{{
        {E::RemoveAdsShowCount, "RemoveAdsShowCount"},
        {E::LevelList, "LevelList"},
        {E::HasBlock, "HasBlock"},
    }};
};

} // namespace sdk
