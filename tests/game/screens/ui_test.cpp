// The screen base: the pop-in (backdrop 0 -> 1, content 0 -> 1.1 -> 1) and the close (close
// sound, fade-out and shrink, then hidden after 0.2 s whatever happens meanwhile).
#include <gmock/gmock.h>

#include <vector>

#include "game/ui/screen_base.h"
#include "screens_fixture.h"

namespace gamescreens {
namespace {

// The state of the pop-in or close after one frame: seconds since sampling began, the content
// root's x scale and the backdrop's opacity.
struct Sample {
    double time;
    float scale;
    float alpha;
};

class ScreenBaseTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        screen = &makeScreen<game::UI>("Screen");
        screen->sceneObject().setActive(false);
    }
    // One sample per frame for `count` frames, from the frame after the call.
    std::vector<Sample> sample(int count) {
        std::vector<Sample> out;
        // The start is read before the first frame runs, so the first sample is at 0.03125 s and
        // the n-th at n/32 s.
        const double start = engine::Time::time();
        for (int i = 0; i < count; ++i) {
            frames(1);
            out.push_back({engine::Time::time() - start, screen->allUI->localScale.x, screen->bg->alpha});
        }
        return out;
    }
    game::UI* screen = nullptr;
};

TEST_F(ScreenBaseTest, EveryShowFormPopsInFromNothing) {
    int form = 0;
    // The literal has its own entry because a const char* converts to bool more readily than to
    // std::string; without a matching overload it would silently pick the bool form.
    for (auto show : std::vector<std::function<void(game::UI&)>>{
             [](game::UI& s) { s.ShowUI(); },
             [](game::UI& s) { s.ShowUI(std::string("text")); },
             [](game::UI& s) { s.ShowUI("literal text"); },
             [](game::UI& s) { s.ShowUI(true); },
             [](game::UI& s) { s.ShowUI([] {}, [] {}); },
         }) {
        SCOPED_TRACE(form++);
        // Each pass starts hidden, at full size and opaque, so a form that forgot to activate the
        // screen or to reset scale and alpha would fail.
        screen->sceneObject().setActive(false);
        screen->allUI->localScale = glm::vec3(1.f);
        screen->bg->alpha = 1;
        show(*screen);
        EXPECT_TRUE(screen->sceneObject().activeSelf());
        EXPECT_EQ(screen->allUI->localScale, glm::vec3(0.f));
        EXPECT_EQ(screen->bg->alpha, 0.f);
        frames(16); // 0.5 s: every tween has ended
        EXPECT_EQ(screen->allUI->localScale, glm::vec3(1.f));
        EXPECT_EQ(screen->bg->alpha, 1.f);
    }
}

TEST_F(ScreenBaseTest, PopInGrowsTo1Point1In0Point2SecondsThenSettlesTo1In0Point1) {
    screen->ShowUI();
    const std::vector<Sample> samples = sample(16);

    float previous = 0;
    bool peaked = false;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.time);
        // Six samples, up to 0.1875 s, fall in the growing phase; the seventh, at 0.21875 s, is
        // the peak.
        if (s.time < 0.2) {
            EXPECT_GT(s.scale, previous);
            EXPECT_LT(s.scale, 1.1f);
            EXPECT_GT(s.alpha, 0.f);
            EXPECT_LT(s.alpha, 1.f);
        } else if (!peaked) {
            // The first frame at or past 0.2 s shows the overshoot and the full backdrop.
            EXPECT_FLOAT_EQ(s.scale, 1.1f);
            EXPECT_EQ(s.alpha, 1.f);
            peaked = true;
        } else if (s.time < 0.2 + kFrame + 0.1) {
            // The settling starts on the peak's frame, at 0.21875 s, and ends 0.1 s later at
            // 0.31875 s. The samples at 0.25, 0.28125 and 0.3125 s are therefore still shrinking,
            // and from 0.34375 s the scale is 1. The extra kFrame in the bound allows for that
            // late start.
            EXPECT_LT(s.scale, previous);
            EXPECT_GT(s.scale, 1.f);
        } else {
            EXPECT_FLOAT_EQ(s.scale, 1.f);
        }
        previous = s.scale;
    }
    EXPECT_TRUE(peaked);
}

TEST_F(ScreenBaseTest, CloseFadesAndShrinksThenHidesAfter0Point2Seconds) {
    screen->ShowUI();
    frames(16);
    const int closeSounds = played(kClose);

    screen->CloseMe();
    EXPECT_EQ(played(kClose), closeSounds + 1);
    // CloseMe plays its sound at once, but the fade moves only with frames, so the backdrop is
    // still opaque here.
    EXPECT_EQ(screen->bg->alpha, 1.f);
    const std::vector<Sample> before = sample(6); // up to 0.1875 s
    for (const Sample& s : before) {
        EXPECT_LT(s.scale, 1.f);
        EXPECT_GT(s.scale, 0.f);
        EXPECT_LT(s.alpha, 1.f);
    }
    EXPECT_TRUE(screen->sceneObject().activeSelf());
    frames(1); // 0.21875 s
    EXPECT_FALSE(screen->sceneObject().activeSelf());
    EXPECT_EQ(screen->allUI->localScale, glm::vec3(0.f));
    EXPECT_EQ(screen->bg->alpha, 0.f);
}

TEST_F(ScreenBaseTest, AScreenShownAgainDuringItsCloseIsHiddenWhenTheCloseEnds) {
    screen->ShowUI();
    frames(16);
    screen->CloseMe();
    frames(3);
    // Showing the screen again does not cancel the pending hide. It falls on the seventh frame
    // after CloseMe, when the new pop-in has had only four frames, or 0.125 s.
    screen->ShowUI();
    frames(3); // 0.1875 s after the close
    EXPECT_TRUE(screen->sceneObject().activeSelf());
    frames(1);
    EXPECT_FALSE(screen->sceneObject().activeSelf());
}

TEST_F(ScreenBaseTest, HideUIDeactivatesAtOnce) {
    screen->ShowUI();
    screen->HideUI();
    EXPECT_FALSE(screen->sceneObject().activeSelf());
    // No close sound is what sets HideUI apart from CloseMe, besides needing no frame to take
    // effect.
    EXPECT_EQ(played(kClose), 0);
}

} // namespace
} // namespace gamescreens
