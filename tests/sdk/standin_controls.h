#pragma once
// The static controls of the SDK's Java stand-in (the publisher's side in tests), for every test
// program that runs the SDK through a real Java VM.
#include <string>
#include <string_view>
#include <vector>

#include "engine/java/object.h"

namespace sdk_test::standin {

engine::java::Class Class();

// How soon the stand-in answers a rewarded ad after a reset.
enum class Reward { AtOnce, AfterItsDelay };
// Forgets every call, listener and setting; answers come at once (on the SDK's thread), and a
// rewarded ad's answer too unless it keeps its own short delay.
void Reset(Reward reward = Reward::AtOnce);
// Forgets the record only; registered listeners stay.
void ClearCalls();
// The calls since the last ClearCalls, one a line, e.g. `showRewardAd("RV_Skip", -1)`.
std::vector<std::string> Calls();
int CallCount(std::string_view method);
// The latest call of the method as the stand-in records it, e.g. showRewardAd("pos", -1); "" if none.
std::string LastCall(std::string_view method);
// Waits until every answer the stand-in has scheduled has been delivered to the dispatcher.
bool AwaitIdle();
void SetDenyReward(bool on);
void SetFailToShow(bool on);
void SetShowFailCode(int code);
void SetThrowFrom(std::string_view method, bool on);
void WindowFocusChanged(bool hasFocus);

} // namespace sdk_test::standin
