// Buttons wired by scene data: a tap runs the named operation of the named component; the
// wiring is checked when the file is read and follows a copy of the tree.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/data/clone.h"
#include "engine/data/component_fields.h"
#include "engine/data/errors.h"
#include "engine/data/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

namespace uitest {

// Count takes no argument and changes nothing but clicks, so the field tells exactly how often the
// wired operation ran.
class ClickCounter final : public engine::Behaviour {
public:
    int clicks = 0;
    void Count() { ++clicks; }
};

// The scene text below names the component by its type, ClickCounter, and the operation as Count.
// A rename has to be made in the class, in these two lines and in the JSON together.
HF_COMPONENT(ClickCounter, clicks)
HF_OPERATIONS(ClickCounter, Count)

namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

// A canvas with a page that counts clicks and a 200 x 100 button at (100, 100) wired to it.
Json pageWithButton(const Json& onClick) {
    // The page is stretched over the canvas by its anchors. The button has its anchors and pivot
    // at the lower left, so anchoredPosition is its lower-left corner and it covers x 100 to 300
    // and y 100 to 200.
    Json doc = R"({
        "name": "Canvas",
        "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
        "children": [{
            "name": "MainPage",
            "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                           {"type": "ClickCounter"}],
            "children": [{
                "name": "StartButton",
                "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                     "sizeDelta": [200, 100], "anchoredPosition": [100, 100]},
                    {"type": "Image"},
                    {"type": "Button"}
                ]
            }]
        }]
    })"_json;
    // The path goes by index: MainPage, then StartButton, then component 2, the Button after
    // RectTransform and Image. A component put in front of it in the text above would receive
    // onClick in its place.
    doc["children"][0]["children"][0]["components"][2]["onClick"] = onClick;
    return doc;
}

const Json kCountOnPage = R"([{"target": {"ref": "Canvas/MainPage", "component": "ClickCounter"}, "operation": "Count"}])"_json;

class ButtonTest : public UiTest {
protected:
    // The second argument is the name under which errors report the data; the bad-wiring test
    // looks for it in the message.
    engine::SceneObject& load(const Json& onClick = kCountOnPage) {
        return engine::data::instantiate(pageWithButton(onClick), "ui/main_page.json");
    }
    // The lookup result is dereferenced unchecked, so load() has to come first. The object is
    // searched for anew on each call.
    static ClickCounter& counter() { return *engine::world().find("Canvas/MainPage")->getComponent<ClickCounter>(); }
    static engine::Button& button() {
        return *engine::world().find("Canvas/MainPage/StartButton")->getComponent<engine::Button>();
    }
};

TEST_F(ButtonTest, ATapRunsTheOperationWiredByName) {
    load();
    frame();
    tap({150, 150});
    EXPECT_EQ(counter().clicks, 1);
    tap({50, 50}); // beside the button
    EXPECT_EQ(counter().clicks, 1);
    // One unit inside the far corner at (300, 200).
    tap({299, 199});
    EXPECT_EQ(counter().clicks, 2);
}

TEST_F(ButtonTest, OnlyAPrimaryClickOnAnInteractableButtonCounts) {
    load();
    tap({150, 150}, engine::Input::kRightButton);
    EXPECT_EQ(counter().clicks, 0);

    button().interactable = false;
    tap({150, 150});
    EXPECT_EQ(counter().clicks, 0);

    // The button's own flag goes back on first, so that the group on the page is the one thing
    // left to stop the next tap.
    button().interactable = true;
    auto& group = engine::world().find("Canvas/MainPage")->addComponent<engine::CanvasGroup>();
    group.interactable = false;
    tap({150, 150});
    EXPECT_EQ(counter().clicks, 0);

    group.interactable = true;
    // The release at y 180 is still over the button, which reaches up to 200, so the press ends on
    // the object it began on. The count goes from 0 to 1, which also shows that the three earlier
    // taps left nothing behind.
    in().injectPointerDown({150, 150});
    in().injectPointerUp({150, 180}); // a drag of 30 pixels; the button has no drag handler
    frame(2);
    EXPECT_EQ(counter().clicks, 1);
}

TEST_F(ButtonTest, ListenersRunAfterTheWiredCallsInOrder) {
    load();
    std::vector<std::string> calls;
    // The listener reads the counter at the moment it runs, so "count 1" in its text proves that
    // the wired call came before it.
    button().addListener([&] { calls.push_back("first, count " + std::to_string(counter().clicks)); });
    button().addListener([&] { calls.push_back("second"); });
    tap({150, 150});
    EXPECT_THAT(calls, testing::ElementsAre("first, count 1", "second"));
    // This takes away the listeners added in code but not the wiring from the data: after the next
    // tap the list still has 2 entries while the counter has moved on to 2.
    button().removeAllListeners();
    tap({150, 150});
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(counter().clicks, 2);
}

TEST_F(ButtonTest, ACopyOfThePageCallsItsOwnCounter) {
    engine::SceneObject& canvas = load();
    engine::SceneObject& page = *engine::world().find("Canvas/MainPage");
    // The target of the button is the page itself, the root of what is copied, so the reference
    // has to move to the new root along with the tree.
    engine::SceneObject& copy = engine::data::clone(page, &canvas.transform());
    // The button is reached through the copy because both pages have the same name under the
    // canvas. click() is called directly, so where the two lie on the screen plays no part.
    copy.transform().find("StartButton")->sceneObject().getComponent<engine::Button>()->click();
    EXPECT_EQ(copy.getComponent<ClickCounter>()->clicks, 1);
    EXPECT_EQ(counter().clicks, 0);
}

TEST_F(ButtonTest, AGoneTargetLogsAnErrorAndTheOtherCallsStillRun) {
    const Json twoCalls = R"([
        {"target": {"ref": "Canvas/MainPage", "component": "ClickCounter"}, "operation": "Count"},
        {"target": {"ref": "Canvas/MainPage", "component": "ClickCounter"}, "operation": "Count"}])"_json;
    load(twoCalls);
    auto& spare = engine::world().createObject("Spare").addComponent<ClickCounter>();
    // The first of the two calls is pointed at a component that is destroyed at once, while the
    // second keeps its live target. The count of 1 below can therefore come from the second call
    // alone.
    button().onClick[0].target = engine::Ref<engine::Component>(&spare);
    engine::world().destroyImmediate(spare.sceneObject());

    engine::log::Capture log;
    button().click();
    EXPECT_EQ(counter().clicks, 1);
    EXPECT_TRUE(log.contains("button 'StartButton': the target of a click call to 'Count' is gone", engine::log::Level::Error));
}

TEST_F(ButtonTest, BadWiringIsAnErrorOfTheFileAndBuildsNothing) {
    struct Case {
        const char* onClick;
        const char* message;
    };
    // In turn: an unknown operation, a missing operation, a null target, an unknown key and a path
    // that leads nowhere. Each message must name the source, the field and the reason.
    const Case cases[] = {
        {R"([{"target": {"ref": "Canvas/MainPage", "component": "ClickCounter"}, "operation": "Nope"}])",
         "ClickCounter 'MainPage' has no operation \"Nope\""},
        {R"([{"target": {"ref": "Canvas/MainPage", "component": "ClickCounter"}}])", "a click call is"},
        {R"([{"target": null, "operation": "Count"}])", "a click call needs a target"},
        {R"([{"target": {"ref": "Canvas/MainPage", "component": "ClickCounter"}, "operation": "Count", "arg": 1}])",
         "a click call has no key \"arg\""},
        {R"([{"target": {"ref": "Canvas/Nowhere", "component": "ClickCounter"}, "operation": "Count"}])", "Nowhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onClick);
        // ADD_FAILURE does not leave the test, so the remaining cases still run after one that
        // loads. An exception of another type is not caught here and fails the test.
        try {
            load(Json::parse(c.onClick));
            ADD_FAILURE() << "loaded";
        } catch (const engine::data::SceneDataError& e) {
            EXPECT_THAT(e.what(), HasSubstr("ui/main_page.json"));
            EXPECT_THAT(e.what(), HasSubstr("onClick"));
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
        // Part of the tree left behind by a failed load would be found here, and would also be in
        // the way of the next case, which uses the same paths.
        EXPECT_EQ(engine::world().find("Canvas"), nullptr);
    }
}

} // namespace
} // namespace uitest
