#pragma once
// Every text literal of the game that is ours to choose: tags, layer names, animator parameters
// and states, object names, save keys, resource paths and log lines. Defined once, used from here.
#include <string_view>

namespace game::texts {

// ---- the player record and start-up
inline constexpr std::string_view kSaveKey = "player_record";
inline constexpr std::string_view kDefaultSkinId = "skin_0";
// Skin buttons turn a position into an ID with this prefix; the configured skins follow it.
inline constexpr std::string_view kSkinIdPrefix = "skin_";
inline constexpr std::string_view kMatterResource = "Matter.json";
inline constexpr std::string_view kArchiveResource = "archive.bytes";
inline constexpr std::string_view kLogRecordFound = "player record found";
inline constexpr std::string_view kLogRecordCreated = "no player record yet: starting a new one";
inline constexpr std::string_view kLogLoadingDone = "loading screen done";

// ---- hub, services, game manager and the game scene (flow)
inline constexpr std::string_view kLogStartupPrefix = "start-up: ";
inline constexpr std::string_view kLogNoMatter = "cannot load the configuration asset; start-up stops here";
inline constexpr std::string_view kLogBadMatter = " is not a configuration asset: ";
inline constexpr std::string_view kLogNoArchive = "cannot load the asset archive; start-up stops here";
inline constexpr std::string_view kLogBadArchive = "cannot open the asset archive: ";
inline constexpr std::string_view kLogNotConfigured = "game manager: start-up did not finish, the game cannot be built";
inline constexpr std::string_view kLogNoArchiveYet = "resources: the asset archive is not open yet; cannot load ";
inline constexpr std::string_view kLogCannotDecode = "resources: cannot decode ";
// A GUID byte as two lower-case hex digits.
inline constexpr const char* kGuidByteFormat = "%02x";
inline constexpr std::string_view kLogSaveFailed = "the player record could not be saved";
inline constexpr std::string_view kLogNoSkin = "game manager: no configured skin ";
inline constexpr std::string_view kLogMissingTemplate = "game manager: the archive has no template ";
inline constexpr std::string_view kLogNoMapEntry = "game manager: the map list has no entry ";
inline constexpr std::string_view kLogEmptyMapList = "game manager: the map list is empty";
// The switched-off object under the game manager that holds the map copied ahead.
inline constexpr std::string_view kSpareMapHolderName = "SpareMap";
// The localisation term whose translation names the language, and the two texts it is compared with.
inline constexpr std::string_view kLanTerm = "LanguageName";
inline constexpr std::string_view kLanTextCN = "CN";
inline constexpr std::string_view kLanTextEN = "EN";
// The toast text for a rewarded advertisement that could not be shown.
inline constexpr std::string_view kRewardFailedTerm = "RewardAdFailed";
// GetMD5String appends each digest byte in this form (two lower-case hex digits).
inline constexpr const char* kMD5ByteFormat = "%02x";
// Where the machine's unique identifier is read from.
inline constexpr std::string_view kMachineIdFile = "/etc/machine-id";
// Objects made by the singleton bases are named with this prefix and the type's full name.
inline constexpr std::string_view kSingletonPrefix = "[Singleton] ";
// The child of a skin model that is the hero's waist rope; the skin preview removes it.
inline constexpr std::string_view kWaistRopeName = "WaistRope";
// Tags of the characters (the hero and the gun cats) and of the melee monsters.
inline constexpr std::string_view kTagCharacter = "Character";
inline constexpr std::string_view kTagMonster = "Monster";
// The game scene and the localisation terms, in the resources folder.
inline constexpr std::string_view kGameSceneResource = "scenes/Game.json";
inline constexpr std::string_view kTermsResource = "l10n/terms.json";

// ---- screens and touch (game/screens, game/input)
// The knife: the layer its surface colliders are on and the tag that marks a knife surface.
inline constexpr std::string_view kKnifeLayer = "Knife";
// The store's skin preview: only the preview camera draws this layer.
inline constexpr std::string_view kPreviewLayer = "Preview";
inline constexpr std::string_view kKnifeSurfaceTag = "KnifeSurface";
// The device-model token of the notched-device test.
inline constexpr std::string_view kNotchModelToken = "iPhone";
// Triggers of a button's press animation.
inline constexpr std::string_view kButtonPressTrigger = "Press";
inline constexpr std::string_view kButtonReleaseTrigger = "Release";
// Scene data errors of the touch panel (followed by the panel object's name).
inline constexpr std::string_view kPanelNoRect = "touch panel without a rect transform: ";
inline constexpr std::string_view kPanelNoCanvas = "touch panel without mainCanvas: ";
inline constexpr std::string_view kPanelNoParent = "touch panel in moving mode without a parent to listen to: ";

// ---- win and loss screen, skin offer, store and skin buttons (game/screens)
// Every analytics event of the game goes out under this category and key, with its own value.
inline constexpr std::string_view kGameEventCategory = "game";
inline constexpr std::string_view kGameEventKey = "action";
inline constexpr std::string_view kEventWin = "level_win";
inline constexpr std::string_view kEventLoss = "level_fail";
inline constexpr std::string_view kEventSkinProgress = "skin_progress";
inline constexpr std::string_view kEventSkinProgressFull = "skin_progress_full";
inline constexpr std::string_view kEventStore = "store_open";
// Coin amounts on the win screen: this prefix, then the decimal number.
inline constexpr std::string_view kCoinTextPrefix = "+";
// The skin offer's progress text once the bar is full.
inline constexpr std::string_view kProgressFullText = "100";
inline constexpr std::string_view kLogOfferAllOwned = "skin offer: every skin is owned, nothing to offer";
inline constexpr std::string_view kLogOfferedSkin = "skin offer: offering ";
inline constexpr std::string_view kLogOfferNoSkin = "skin offer: no configured skin ";
// The store's random unlock.
inline constexpr std::string_view kNoCoinsToast = "Not enough coins";
inline constexpr std::string_view kLogUnlockNoCoins = "store: fewer coins than an unlock costs, nothing unlocked";
inline constexpr std::string_view kLogUnlockAllOwned = "store: every skin is owned, nothing to unlock";
inline constexpr std::string_view kLogSkinBtnNoSkin = "skin button: no configured skin ";

// ---- level play: hero, ground zones, exit door, axle, plank and maces (game/level)
// Animator parameters of the kill protocol and the hero, shared by every killer and zone.
inline constexpr std::string_view kAnimDead = "isDead";
inline constexpr std::string_view kAnimWalk = "isWalk";
inline constexpr std::string_view kAnimFall = "isFall";
inline constexpr std::string_view kAnimWin = "isWin";
// States played by name: a victim's death and the exit door's opening.
inline constexpr std::string_view kStateDeath = "Death";
inline constexpr std::string_view kStateDoorOpen = "Open";
// What the hero stands on, and what stops a turning plank.
inline constexpr std::string_view kTagGround = "Ground";
inline constexpr std::string_view kTagPlankStop = "PlankStop";
// The texture property whose offset a mace scrolls (the renderer's main texture).
inline constexpr std::string_view kMaceScrollTexture = "_MainTex";
inline constexpr std::string_view kLogHeroDead = "hero: dead";
inline constexpr std::string_view kLogHeroWinWalk = "hero: walking into the door";
inline constexpr std::string_view kLogHeroWinWalkDone = "hero: inside the door";
inline constexpr std::string_view kLogSwampSink = "swamp: the hero sinks";
inline constexpr std::string_view kLogHeroNoSkin = "hero: no configured skin ";
inline constexpr std::string_view kLogHeroNoSkinModel = "hero: the archive has no skin model ";

// ---- level play: rope builders and rope cutting (game/level)
// The child of a hanging object where its rope ends.
inline constexpr std::string_view kRopeEndPointName = "RopePoint";
// Builders with one of these names start their ropes at the right end of their own box and are
// pulled by them (they carry a rigid body).
inline constexpr std::string_view kDynamicBuilderName1 = "SwingBar";
inline constexpr std::string_view kDynamicBuilderName2 = "SwingHook";
// Names of a rope path's two control points.
inline constexpr std::string_view kRopeStartControlName = "RopeStart";
inline constexpr std::string_view kRopeEndControlName = "RopeEnd";
// The tag of the knife's collider: what cuts ropes.
inline constexpr std::string_view kTagCutter = "Cutter";
// The rope solver operation called 1 s after the handler's first frame (by name).
inline constexpr std::string_view kOpReadSimplexCount = "getasd";
inline constexpr std::string_view kLogRopeFirstCut = "rope: first cut";
inline constexpr std::string_view kLogRopeNoTemplate = "rope builder: no rope solver template at ";
inline constexpr std::string_view kLogRopeBadTemplate = "rope builder: the rope solver template has no solver, rope or handler: ";
inline constexpr std::string_view kLogRopeNoEndPoint = "rope builder: anchor without its rope end point child: ";

// ---- navigation: the root-motion driver and its test driver (game/nav)
// The animator float parameters that the two drivers feed.
inline constexpr std::string_view kNavLocomotionParam = "Locomotion";
inline constexpr std::string_view kNavTestDriverParam = "NavSpeed";
inline constexpr std::string_view kLogNavApproachBelowStop = "root drive: approach distance ";
inline constexpr std::string_view kLogNavApproachBelowStopMid = " is below the stopping distance ";
inline constexpr std::string_view kLogNavWayPointRefused = "root drive: the navigation agent refused the way point ";
inline constexpr std::string_view kLogNavNoWayPointAccepted = "root drive: the navigation agent refused every way point";
inline constexpr std::string_view kLogNavZeroForward = "root drive: cannot turn towards a zero horizontal direction";
inline constexpr std::string_view kLogNavTurnWhileMoving = "root drive: cannot turn in place while moving";
inline constexpr std::string_view kNavBadDistanceType = "root drive: unknown remaining distance type ";
inline constexpr std::string_view kLogNavContext = " (on '";
inline constexpr std::string_view kLogNavContextEnd = "')";
// The navigation test scene that `hangfree --nav-test` opens.
inline constexpr std::string_view kNavTestSceneResource = "scenes/NavTest.json";

// ---- debug console options and the frame counter (game/debug)
// The options as the console lists them: the members' names, and the one category.
inline constexpr std::string_view kDebugNoAds = "NOAD";
inline constexpr std::string_view kDebugMusic = "SetBGMState";
inline constexpr std::string_view kDebugHideScreens = "SetUIState";
inline constexpr std::string_view kDebugAddCoins = "增加金币";
inline constexpr std::string_view kDebugNextLevel = "ADDLevel";
inline constexpr std::string_view kDebugAllSkins = "UnlockAllSkin";
inline constexpr std::string_view kDebugValuesCategory = "数值";
// The object that carries the frame counter in the game scene while the debug switch is on.
inline constexpr std::string_view kFrameCounterName = "GameFps";

// ---- level play: hazards (game/hazards)
// Tags of the snake, the spikes, the walls a blast breaks, and what a bomb does not go off on.
inline constexpr std::string_view kTagSnake = "Snake";
inline constexpr std::string_view kTagSpikes = "Spikes";
inline constexpr std::string_view kTagWall = "Wall";
inline constexpr std::string_view kTagBombIgnore = "BombIgnore";
inline constexpr std::string_view kLogBladeFound = "blade: dropping onto ";
inline constexpr std::string_view kLogPadMonster = "bounce pad: a monster touched it";

// ---- level play: gun cats, melee monsters, the snake and the cannons (game/enemies)
// Tags that the enemies and their targets carry, beside the character, monster, ground and snake tags.
inline constexpr std::string_view kTagBait = "Bait";
inline constexpr std::string_view kTagHighKnock = "HighKnock";
inline constexpr std::string_view kTagLowKnock = "LowKnock";
// Animator parameters of the enemies: the attack flag and the cannons' fire trigger.
inline constexpr std::string_view kAnimAttack = "isAttack";
inline constexpr std::string_view kAnimFire = "Fire";
// States played by name: a gun cat's idle and the snake's own death.
inline constexpr std::string_view kStateCatIdle = "Idle";
inline constexpr std::string_view kStateSnakeDeath = "SnakeDeath";
// Patrol tween ids, one per leg, shared by every gun cat (and by every melee monster).
inline constexpr std::string_view kCatRightPatrol = "CatPatrolRight";
inline constexpr std::string_view kCatLeftPatrol = "CatPatrolLeft";
inline constexpr std::string_view kMonsterRightPatrol = "MonsterPatrolRight";
inline constexpr std::string_view kMonsterLeftPatrol = "MonsterPatrolLeft";
// Character-tagged objects with these names are never a gun cat's target (the cats themselves).
inline constexpr std::string_view kCatExcludedName1 = "GunCat";
inline constexpr std::string_view kCatExcludedName2 = "GunCatBody";
inline constexpr std::string_view kLogCatTarget = "gun cat: target ";
inline constexpr std::string_view kLogCatShootsMonster = "gun cat: shooting at monster ";
inline constexpr std::string_view kLogCatDead = "gun cat: dead";
inline constexpr std::string_view kLogMonsterStrike = "melee monster: struck ";
// A collider's text form in log lines: its object's name, then its creation number in brackets.
inline constexpr std::string_view kColliderTextOpen = " (collider ";
inline constexpr std::string_view kColliderTextClose = ")";
inline constexpr std::string_view kLogSnakeDead = "snake: dead";
inline constexpr std::string_view kLogCannonWallHeight = "cannon: wall height ";
inline constexpr std::string_view kLogCannonClear = "cannon: the wall is out of the way";
inline constexpr std::string_view kLogCannonHitSnake = "cannon: shell on the snake";
// The kill protocol's line when the killer is known: "<killer> killed <victim>".
inline constexpr std::string_view kLogKilledBy = " killed ";

// --- Objects of the game scene that the executable's --level start looks at: the main page
// is up once the loading screen has gone, and its Start button starts the level.
inline constexpr std::string_view kLoadingScreenPath = "Canvas/LoadingUI";
inline constexpr std::string_view kStartButtonPath = "Canvas/MainPageUI/Content/StartButton";

} // namespace game::texts
