/*
 * Shows the open console through Dear ImGui and turns clicks on its widgets into calls of the
 * options. onInput() builds a whole ImGui frame and records where the panel and the widgets lie;
 * drawTopLayer() later only draws that finished frame. The ImGui context and its fonts are made at
 * the first opening and kept until the view ends. Between builds, the input system asks claims()
 * whether a press belongs to the console, and the answer rests on the panel recorded last.
 */
#include "engine/console/console_view.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include "engine/assets/resources.h"
#include "engine/console/console_texts.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/window.h"

namespace engine::console {
namespace {

constexpr const char* kGlslVersion = "#version 330 core";
constexpr float kMargin = 8.f;          // between the screen's top-left corner and the window
constexpr float kFontPerWidth = 1.f / 30.f; // the font's pixel size for each pixel of screen width
constexpr float kMinFont = 13.f, kMaxFont = 36.f;

} // namespace

ConsoleView& ConsoleView::install(Window& window, Renderer& renderer) {
    auto view = std::make_shared<ConsoleView>(window);
    ConsoleView& ref = *view;
    renderer.addTopLayer(view);
    // The input system keeps the callback, and a shared pointer in it would keep the view alive
    // just as long. With a weak one, a press after the view has ended is simply not claimed.
    std::weak_ptr<ConsoleView> weak = view;
    input().setPointerClaim([weak](glm::vec2 point) {
        std::shared_ptr<ConsoleView> alive = weak.lock();
        return alive && alive->claims(point);
    });
    world().addSystem(std::move(view));
    return ref;
}

ConsoleView::ConsoleView(Window& window) : window_(window) {}

// The back ends find their state through the current context, so it is made current first and
// destroyed last. Each is shut down only if it started.
ConsoleView::~ConsoleView() {
    if (!context_) return;
    ImGui::SetCurrentContext(context_);
    if (glBackEnd_) ImGui_ImplOpenGL3_Shutdown();
    if (sdlBackEnd_) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
}

// The panel dates from the latest build, so the console is asked again whether it still runs and
// is open.
bool ConsoleView::claims(glm::vec2 point) const {
    const Console* console = Console::running();
    return console && console->isOpen() && panel_ && panel_->contains(point);
}

std::optional<Rect> ConsoleView::optionRect(const std::string& name) const {
    auto found = optionRects_.find(name);
    if (found == optionRects_.end()) return std::nullopt;
    return found->second;
}

// Flips the vertical axis: with a drawable 1920 pixels high, top 8 and bottom 108 give a rectangle
// that starts at y 1812 and is 100 high.
Rect ConsoleView::toScreen(float left, float top, float right, float bottom) const {
    const float height = float(window_.drawableHeight());
    return Rect{{left, height - bottom}, {right - left, bottom - top}};
}

bool ConsoleView::ensureBackEnd(const Console& console) {
    if (context_) return true;
    if (backEndFailed_) return false;
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // nothing is written beside the game
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    sdlBackEnd_ = ImGui_ImplSDL2_InitForOpenGL(window_.sdlWindow(), window_.glContext());
    // Tried only once the SDL half is up. The two results are kept apart because the first can
    // succeed and the second fail.
    glBackEnd_ = sdlBackEnd_ && ImGui_ImplOpenGL3_Init(kGlslVersion);
    if (!glBackEnd_) {
        log::error(console_texts::kLogNoBackEnd);
        backEndFailed_ = true;
        return false;
    }
    // Must come before the first new frame, in which the OpenGL back end makes its texture from
    // the font atlas.
    buildFonts(console);
    return true;
}

// The game's text font at a size that follows the screen's width, with the CJK glyphs of the
// options' names and categories merged in from the CJK font (only those: the whole set would
// make a very large atlas).
void ConsoleView::buildFonts(const Console& console) {
    ImGuiIO& io = ImGui::GetIO();
    // A width of 720 gives 24 pixels; 300 would give 10 and is raised to 13, and anything above
    // 1080 stays at 36.
    const float size = std::clamp(float(window_.drawableWidth()) * kFontPerWidth, kMinFont, kMaxFont);
    ImFontConfig latin;
    // Needed for the fallback below, since AddFontDefault has no size argument of its own.
    latin.SizePixels = size;
    auto bytes = assets::Resources::loadBytes(console_texts::kLatinFontResource);
    if (bytes && !bytes->empty()) {
        // The atlas frees the data it owns with ImGui's allocator.
        void* data = ImGui::MemAlloc(bytes->size());
        // The atlas reads this memory when it is built and frees it later, while `bytes` ends with
        // this function, so it gets a copy.
        std::memcpy(data, bytes->data(), bytes->size());
        io.Fonts->AddFontFromMemoryTTF(data, int(bytes->size()), size, &latin);
    } else {
        log::error(std::string(console_texts::kLogNoLatinFont) + console_texts::kLatinFontResource);
        io.Fonts->AddFontDefault(&latin);
    }

    // Checked beforehand because ImGui asserts on a font file it cannot open. Without the file the
    // Latin font serves alone.
    if (!std::filesystem::exists(console_texts::kCjkFontFile)) {
        log::error(std::string(console_texts::kLogNoCjkFont) + console_texts::kCjkFontFile);
        return;
    }
    ImFontGlyphRangesBuilder glyphs;
    for (const OptionGroup& group : console.groups()) {
        glyphs.AddText(group.category.c_str());
        for (const Option* option : group.options) glyphs.AddText(option->name.c_str());
    }
    static ImVector<ImWchar> ranges; // read when the atlas is built, so it must outlive this call
    // BuildRanges appends to the vector, which all calls share, so a list left by an earlier view
    // has to go first.
    ranges.clear();
    glyphs.BuildRanges(&ranges);
    ImFontConfig cjk;
    // Merges into the font added just before, so the Latin font has to come first; where both have
    // a character, the Latin glyph stays.
    cjk.MergeMode = true;
    io.Fonts->AddFontFromFileTTF(console_texts::kCjkFontFile, size, &cjk, ranges.Data);
    io.Fonts->Build();
}

void ConsoleView::onInput() {
    // Cleared before the early return, so that a closed console has no panel, claims no press and
    // draws nothing.
    built_ = false;
    panel_.reset();
    optionRects_.clear();
    const Console* console = Console::running();
    if (!console || !console->isOpen() || !ensureBackEnd(*console)) return;
    ImGui::SetCurrentContext(context_);

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // ImGui works in the drawable's pixels, from the top left, and sees the pointer as the input
    // system gives it to the console: its position always, its buttons only for presses that
    // began over the console.
    ImGuiIO& io = ImGui::GetIO();
    const float height = float(window_.drawableHeight());
    // The SDL back end's new-frame call writes its own sizes and pointer state, so these values
    // are set after it and before ImGui::NewFrame(), which reads them.
    io.DisplaySize = ImVec2(float(window_.drawableWidth()), height);
    io.DisplayFramebufferScale = ImVec2(1.f, 1.f);
    // ImGui asserts on a time step of zero after its first frame.
    if (io.DeltaTime <= 0.f) io.DeltaTime = 1e-4f;
    const Input& in = input();
    io.MousePos = ImVec2(in.rawPosition().x, height - in.rawPosition().y);
    for (int button = 0; button < Input::kButtonCount; ++button) io.MouseDown[button] = in.claimedButton(button);

    ImGui::NewFrame();
    buildWindow(*console);
    // Only completes the draw lists; the OpenGL calls wait for drawTopLayer().
    ImGui::Render();
    built_ = true;
}

void ConsoleView::buildWindow(const Console& console) {
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                   ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings;
    ImGui::SetNextWindowPos(ImVec2(kMargin, kMargin), ImGuiCond_Always);
    ImGui::Begin(console_texts::kWindowTitle, nullptr, flags);
    // ImGui reports the rectangle of the last widget submitted, so this has to be called right
    // after the widget. If two options share a name, the later one's rectangle is kept.
    auto remember = [&](const std::string& name) {
        const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
        optionRects_[name] = toScreen(min.x, min.y, max.x, max.y);
    };
    for (const OptionGroup& group : console.groups()) {
        // Options under a folded header are not submitted, so optionRect() has nothing for them.
        if (!group.category.empty() &&
            !ImGui::CollapsingHeader(group.category.c_str(), ImGuiTreeNodeFlags_DefaultOpen))
            continue;
        // Callbacks run while this loop holds pointers into the containers, so an option must not
        // add options to a container when used.
        for (const Option* option : group.options) {
            if (option->kind == OptionKind::Switch) {
                // The check box edits this local copy. The getter is asked again in each build, so
                // the box shows the state the option really has, even if the setter ignored the
                // click. A switch without a getter shows as off.
                bool value = option->get && option->get();
                if (ImGui::Checkbox(option->name.c_str(), &value) && option->set) option->set(value);
            } else if (ImGui::Button(option->name.c_str()) && option->run) {
                option->run();
            }
            remember(option->name);
        }
    }
    // Position and size are those of the current window, so they are read before End().
    const ImVec2 position = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    panel_ = toScreen(position.x, position.y, position.x + size.x, position.y + size.y);
    ImGui::End();
}

void ConsoleView::drawTopLayer() {
    if (!built_ || !context_) return;
    ImGui::SetCurrentContext(context_);
    // The draw data belongs to the current context and stays valid until its next new frame.
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace engine::console
