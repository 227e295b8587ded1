// The notched-device test: the model's numbers decide for the phones they name, the screen's
// shape decides otherwise; and the adaptor that lowers a rectangle's top edge on such devices.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/world.h"
#include "engine/camera/device.h"
#include "engine/camera/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/notch_check.h"
#include "game/screens/notch_inset.h"
#include "tests/game/harness/fresh_state.h"

namespace {

struct Case {
    const char* model;
    bool onTallScreen;   // 1080 x 2340
    bool onNormalScreen; // 1080 x 1920
};

TEST(NotchedDevice, ModelNumbersDecideForTheirPhonesAndTheAspectOtherwise) {
    const Case cases[] = {
        {"iPhone12,8", false, false}, // the one model that is never notched
        {"iPhone12,1", true, true},
        {"iPhone10,3", true, true},
        {"iPhone10,6", true, true},
        {"iPhone10,5", true, false}, // other 10s fall back
        {"iPhone13,1", true, true},
        {"iPhone11,2", true, true},
        {"iPhone9,9", true, false}, // below 10 falls back
        {"iPhone-12,8", true, false},
        {"iPhone+13,1", true, true},
        {"iPhone 12 , 8 ", false, false}, // white space around the numbers is accepted
        {"iPhoneiPhone13,1", true, true}, // every occurrence of the token goes
        {"iPhone11", true, false},         // a lone number falls back
        {"iPhone12", true, false},
        {"iPhone12,,8", true, false},     // an empty second part does not parse
        {"iPhoneX,1", true, false},
        {"iPhone13,x", true, false},
        {"iPhone99999999999,1", true, false}, // out of range
        {"iPhone1 2,8", true, false},
        {"iphone13,1", true, false}, // the token is case-sensitive
        {"iPad13,1", true, false},
        {"", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        EXPECT_EQ(game::IsNotchedDevice(c.model, 1080, 2340), c.onTallScreen);
        EXPECT_EQ(game::IsNotchedDevice(c.model, 1080, 1920), c.onNormalScreen);
    }
}

TEST(NotchedDevice, TheAspectTestIsStrictlyAbove1Point95) {
    EXPECT_FALSE(game::IsNotchedDevice("", 1000, 1950));
    EXPECT_TRUE(game::IsNotchedDevice("", 1000, 1951));
    EXPECT_FALSE(game::IsNotchedDevice("", 1920, 1080)); // landscape
}

TEST(NotchedDevice, ParsesSignedDecimal32BitIntegersOnly) {
    EXPECT_EQ(game::ParseInt32(" 42 "), 42);
    EXPECT_EQ(game::ParseInt32("\t-7\n"), -7);
    EXPECT_EQ(game::ParseInt32("+0"), 0);
    EXPECT_EQ(game::ParseInt32("2147483647"), std::numeric_limits<int>::max());
    EXPECT_EQ(game::ParseInt32("-2147483648"), std::numeric_limits<int>::min());
    for (const char* bad : {"", " ", "+", "-", "2147483648", "-2147483649", "1.5", "0x10", "1e3", "--1", "+ 1"})
        EXPECT_FALSE(game::ParseInt32(bad).has_value()) << '"' << bad << '"';
}

class XAdaptorTest : public testing::Test {
protected:
    void SetUp() override { hf::test::resetGlobalState(); }
    void TearDown() override {
        hf::test::resetGlobalState();
        engine::Device::setModel("");
        engine::Screen::setSize(engine::Screen::kHeadlessWidth, engine::Screen::kHeadlessHeight);
    }
    // A rectangle whose top edge sits 20 units below its top anchor, with an adaptor of `offset`.
    static engine::RectTransform& adapted(float offset) {
        engine::ConstructionScope scope; // the adaptor acts when the object is created, fields set
        auto& o = engine::world().createObject("SafeArea");
        auto& rect = o.addComponent<engine::RectTransform>();
        rect.anchorMin = glm::vec2(0.f);
        rect.anchorMax = glm::vec2(1.f);
        rect.setOffsetMax({10, -20});
        o.addComponent<game::XAdaptor>().OffsetY = offset;
        return rect;
    }
};

TEST_F(XAdaptorTest, OnANotchedDeviceTheTopEdgeMovesOffsetYBelowItsAnchor) {
    engine::Device::setModel("iPhone13,1");
    engine::RectTransform& rect = adapted(65);
    EXPECT_EQ(rect.sceneObject().getComponent<game::XAdaptor>()->adaptRect.get(), &rect);
    EXPECT_FLOAT_EQ(rect.offsetMax().x, 10);
    EXPECT_FLOAT_EQ(rect.offsetMax().y, -65);
}

TEST_F(XAdaptorTest, TheFallbackUsesTheScreenAndOtherDevicesAreLeftAlone) {
    engine::Screen::setSize(1080, 2340);
    EXPECT_FLOAT_EQ(adapted(30).offsetMax().y, -30);
    engine::Screen::setSize(1080, 1920);
    EXPECT_FLOAT_EQ(adapted(30).offsetMax().y, -20);
    engine::Device::setModel("iPhone12,8");
    engine::Screen::setSize(1080, 2340);
    EXPECT_FLOAT_EQ(adapted(30).offsetMax().y, -20);
}

} // namespace
