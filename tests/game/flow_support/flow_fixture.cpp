/*
 * Makes a small set of game content and puts it on disk where the game's start-up looks for it.
 * SmallMatter names the files, SmallArchive produces bytes under those names, and WriteContent
 * saves the first as JSON and the second as a packed, enciphered archive, so a path changed in one
 * must still match in the other. SetUp points the global state at the test's temporary folders.
 * The content has to be written after that and before SetGameConfig runs, which is the order
 * StartUp follows.
 */
#include "tests/game/flow_support/flow_fixture.h"

#include "tests/game/harness/game_harness.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "archive_packer.h"
#include "content_gen.h"
#include "engine/assets/resources.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/physics/layers.h"
#include "engine/storage/data_directory.h"
#include "game/data/game_set.h"
#include "game/data/archive_cipher.h"
#include "game/services/game_layers.h"
#include "game/services/scene_data_sources.h"
#include "tests/game/harness/fresh_state.h"

namespace flow_test {
namespace {

void WriteFile(const std::filesystem::path& file, const Bytes& bytes) {
    // Archive paths such as "maps/map_0.json" carry a folder, and opening a stream does not create
    // one.
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps the bytes from newline translation, and truncation lets a second write
    // replace a longer file completely.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Each "ref" is a path that starts at the root's own name, so "Toast/Content/Msg" must follow the
// nesting of the children below. Rename a child and its ref together.
std::string ToastTemplate() {
    return R"({"name": "Toast", "active": false,
      "components": [{"type": "RectTransform"},
                     {"type": "ToastUI", "allUI": {"ref": "Toast/Content", "component": "Transform"},
                      "bg": {"ref": "Toast/Backdrop"}, "msg": {"ref": "Toast/Content/Msg"}}],
      "children": [{"name": "Backdrop", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
                   {"name": "Content", "components": [{"type": "RectTransform"}],
                    "children": [{"name": "Msg", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";
}

} // namespace

// Copies the characters without a terminating null, so a file written from the result holds just
// the text.
Bytes TextBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The decoder's error text is dropped, which leaves the caller with only the returned pointer to
// judge by.
std::shared_ptr<engine::assets::AudioClip> ToneClip(float seconds) {
    std::string error;
    return engine::assets::AudioClip::decode("tone.wav", hf::gen::makeToneWav(440.f, seconds), error);
}

game::Matter SmallMatter(int maps, int skins) {
    game::Matter m;
    const std::string click = "sounds/click.wav";
    // One shared file stands behind nearly every sound, so the archive needs few entries.
    for (std::string* path : {&m.CloseBtnAudio_Url, &m.ToastAudio_Url, &m.addCashAudio_Url, &m.luodiAudio_Url,
                              &m.DeadAudio_Url, &m.BloodPAudio_Url, &m.zadaoAudio_Url, &m.BoomAudio_Url,
                              &m.ShootAudio_Url, &m.PaoAudio_Url, &m.GWwalkAudio_Url, &m.GWattAudio_Url,
                              &m.GWdeadAudio_Url, &m.tanAudio_Url, &m.playWalkAudio_Url, &m.WinAudio_Url,
                              &m.cutAudio_Url, &m.catWalkAudio_Url, &m.catDeadAudio_Url, &m.muzhuangAudio_Url})
        *path = "sounds/other.wav";
    // Must follow the loop, which also assigns this field and would put "sounds/other.wav" back.
    m.CloseBtnAudio_Url = "sounds/close.wav";
    m.BtnAudio_Url = click;
    m.shengziduanAudio_Url = {"sounds/other.wav", "sounds/other.wav"};
    // Three of these fields share one template. SmallArchive writes files only for skinBtnObj_Url
    // and toastUI_Url, so a separate path for ropeSolver_Url or FlyCash_Url would need its own
    // archive entry.
    m.skinBtnObj_Url = "ui/skin_btn.json";
    m.ropeSolver_Url = "ui/skin_btn.json";
    m.toastUI_Url = "ui/toast.json";
    m.FlyCash_Url = "ui/skin_btn.json";
    for (int i = 0; i < maps; ++i) m.allMap_Url.push_back("maps/map_" + std::to_string(i) + ".json");
    for (int i = 0; i < skins; ++i) {
        const std::string n = std::to_string(i);
        // For i = 1 this gives the ID "skin_1", the model "skins/skin_1.json" and the picture
        // "pictures/skin_1.png".
        m.allSkin.push_back({"skin_" + n, "skins/skin_" + n + ".json", "pictures/skin_" + n + ".png", game::SkinKind::Coin, 0});
    }
    return m;
}

Files SmallArchive(const game::Matter& matter) {
    Files files;
    // The root's name comes from the position in the list, not from the path: the fourth entry is
    // "Map_3" whatever its file is called.
    for (std::size_t i = 0; i < matter.allMap_Url.size(); ++i)
        files[matter.allMap_Url[i]] = TextBytes(R"({"name": "Map_)" + std::to_string(i) + R"(", "children": [{"name": "Ground"}]})");
    for (const auto& skin : matter.allSkin) {
        // The ID already holds the prefix, so "skin_0" becomes the root name "Model_skin_0".
        files[skin.skin_Url] = TextBytes(R"({"name": "Model_)" + skin.ID +
                                         R"(", "children": [{"name": "Body"}, {"name": "WaistRope"}, {"name": "Head"}]})");
        files[skin.skinImg_Url] = hf::gen::makePicturePng({.width = 4, .height = 4});
    }
    files[matter.skinBtnObj_Url] = TextBytes(R"({"name": "SkinButton", "components": [{"type": "RectTransform"}]})");
    files[matter.toastUI_Url] = TextBytes(ToastTemplate());
    // These paths are literals, not read from `matter`. A configuration that names other sounds
    // must add their files itself.
    for (const char* sound : {"sounds/click.wav", "sounds/close.wav", "sounds/other.wav"})
        files[sound] = hf::gen::makeToneWav(440.f, 0.05f);
    return files;
}

void FlowTest::SetUp() {
    // Comes first, since it directs the data and resources folders to this test's own temporary
    // ones.
    hf::test::resetGlobalState({.dataDirectory = dataDir.path(), .resourcesRoot = resourcesDir.path()});
    game::NameGameLayers();
    // The shared instance of the interface owns the recorder; `sdk` only points to it and is valid
    // until the next Install.
    sdk = &RecordingNative::Install();
    game::ConnectSceneDataSources();
}

void FlowTest::TearDown() {
    // Runs before the TempDir members are destroyed, so the global state lets go of the folders
    // while they still exist.
    hf::test::resetGlobalState();
    RecordingNative::Install(); // drop what this test recorded
}

void FlowTest::WriteResource(const std::string& relPath, const Bytes& bytes) {
    WriteFile(resourcesDir.path() / relPath, bytes);
}

void FlowTest::WriteContent(const game::Matter& matter, const Files& archive) {
    WriteResource("Matter.json", TextBytes(nlohmann::json(matter).dump()));
    // A scratch folder, needed because the packer reads a directory; it goes away when the
    // function ends.
    hf::test::TempDir content;
    for (const auto& [path, bytes] : archive) WriteFile(content.path() / path, bytes);
    Bytes packed = hf::pack::packDirectory(content.path());
    // Works on the buffer in place, so it belongs between packing and writing.
    game::Encypt::DealData(packed);
    WriteResource("archive.bytes", packed);
}

void FlowTest::StartUp() {
    // Overwrites both content files with the defaults. A test with its own content calls
    // WriteContent with arguments and then SetGameConfig directly.
    WriteContent();
    game::GameSet::instance().SetGameConfig();
}

void FlowTest::Frames(int n) { engine::world().runFrames(n); }

} // namespace flow_test
