// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "WaveBytes.h"
#include "audio/DeviceLife.h"
#include "audio/MixerCore.h"
#include "audio/WaitingPlays.h"
#include "files/FileIdentity.h"

using namespace darken;

using namespace std::chrono_literals;
using State = DeviceLife::State;
using Action = DeviceLife::Action;

namespace {

// What happens to the device's life, one step at a time. The test is the
// clock and the device: an action asked for is answered only when a step
// says so, so an open or a close that does not return is a step left out.
enum class Do {
    // Asks for nothing by itself: the state stays Closed until a later Next returns Open.
    Activate,
    // Does not cut short an open under way. In the table the device that then opens late is told
    // to close by the following Next, and a sound after that gets no Open.
    Deactivate,
    Sound,   // a sound queued, or told that one may come
    // Turns the state to Lost at once, but the Close that belongs to it comes only from the
    // following Next.
    Loss,    // the open device stopped by itself
    Advance, // ms: time passes
    Next,    // ms of sound queued: the device thread asks what to do
    Opened,  // 1: the open succeeded, 0: it failed
    // The close has returned. Until this step a queued sound gets no Open, even after the 60 s one
    // case lets pass.
    Closed,
};

struct Step {
    Do what;
    // Milliseconds for Advance and Next, 1 or 0 for Opened; the other steps ignore it.
    long long value = 0;
    Action action = Action::None; // what Next must give
};

struct Case {
    const char* what;
    std::vector<Step> steps;
    // The state after each step, as the mixer sees it.
    std::vector<State> states;
};

// The 2999, 3000 and 3999 ms steps in the table below are worked out from this rest time, so they
// must change with it.
constexpr auto kRest = 3s;
const Step kActivate{Do::Activate}, kSound{Do::Sound}, kLoss{Do::Loss}, kClosed{Do::Closed};
const Step kOpenOk{Do::Opened, 1}, kOpenFails{Do::Opened, 0};
Step advance(long long ms) { return {Do::Advance, ms}; }
// The arguments are swapped against Step, where value comes before action: next(Action::None,
// 1000) becomes {Do::Next, 1000, Action::None}.
Step next(Action a, long long queuedMs = 0) { return {Do::Next, queuedMs, a}; }

} // namespace

// Replays each case on a DeviceLife of its own and compares the state after every step, not only
// after Next. That shows which changes come from time alone: an open asked for at 0 ms reads Hung
// at 1000 ms although nothing was called in between.
TEST(DeviceLife, everyTransitionHungOnesIncluded)
{
    // Each case puts a step just short of a limit and then one on it. With sound queued, the Next
    // at 3000 ms reports 1000 ms still to play, so the rest ends at 3000 + 1000 + 3000 = 7000 ms:
    // None at 6999, Close at 7000. A failed open leads to Lost at activation or when late, but
    // back to Resting when a sound had woken the device.
    const Case cases[] = {
        {"opens once activated, rests after its rest time, and a sound opens it again",
         {kActivate, next(Action::Open), kOpenOk, advance(2999), next(Action::None), advance(1),
          next(Action::Close), kClosed, next(Action::None), kSound, next(Action::Open), kOpenOk},
         {State::Closed, State::Opening, State::Open, State::Open, State::Open, State::Open, State::Resting,
          State::Resting, State::Resting, State::Resting, State::Opening, State::Open}},
        {"a sound or word of one gives an open device its whole rest time again",
         {kActivate, next(Action::Open), kOpenOk, advance(2000), kSound, advance(2999), next(Action::None),
          advance(1), next(Action::Close)},
         {State::Closed, State::Opening, State::Open, State::Open, State::Open, State::Open, State::Open,
          State::Open, State::Resting}},
        {"sound still queued keeps it open until a rest time after its end",
         {kActivate, next(Action::Open), kOpenOk, advance(3000), next(Action::None, 1000), advance(3999),
          next(Action::None), advance(1), next(Action::Close)},
         {State::Closed, State::Opening, State::Open, State::Open, State::Open, State::Open, State::Open,
          State::Open, State::Resting}},
        {"an open that does not return is hung after a second, asked for only once, and joins late",
         {kActivate, next(Action::Open), advance(999), advance(1), kSound, next(Action::None), advance(60000),
          next(Action::None), kOpenOk, next(Action::None)},
         {State::Closed, State::Opening, State::Opening, State::Hung, State::Hung, State::Hung, State::Hung,
          State::Hung, State::Open, State::Open}},
        {"a hung open that fails late is a lost device, looked for once a second",
         {kActivate, next(Action::Open), advance(5000), kOpenFails, next(Action::None), advance(999),
          next(Action::None), advance(1), next(Action::LookAgain), kOpenFails, advance(1000),
          next(Action::LookAgain), kOpenOk},
         {State::Closed, State::Opening, State::Hung, State::Lost, State::Lost, State::Lost, State::Lost,
          State::Lost, State::Opening, State::Lost, State::Lost, State::Opening, State::Open}},
        {"a lost device is closed, then looked for a second later, a sound not waited for",
         {kActivate, next(Action::Open), kOpenOk, kLoss, next(Action::Close), kClosed, next(Action::None),
          advance(999), next(Action::None), advance(1), next(Action::LookAgain), kOpenOk},
         {State::Closed, State::Opening, State::Open, State::Open, State::Lost, State::Lost, State::Lost,
          State::Lost, State::Lost, State::Lost, State::Opening, State::Open}},
        {"a device that will not open from rest rests again, and nothing looks for it",
         {kActivate, next(Action::Open), kOpenOk, advance(3000), next(Action::Close), kClosed, kSound,
          next(Action::Open), kOpenFails, advance(10000), next(Action::None), kSound, next(Action::Open)},
         {State::Closed, State::Opening, State::Open, State::Open, State::Resting, State::Resting,
          State::Resting, State::Opening, State::Resting, State::Resting, State::Resting, State::Resting,
          State::Opening}},
        {"a close that does not return holds the next open back until it does",
         {kActivate, next(Action::Open), kOpenOk, advance(3000), next(Action::Close), kSound, advance(60000),
          next(Action::None), kClosed, next(Action::Open), kOpenOk},
         {State::Closed, State::Opening, State::Open, State::Open, State::Resting, State::Resting,
          State::Resting, State::Resting, State::Resting, State::Opening, State::Open}},
        {"deactivated while an open hangs: the late open is closed again",
         {kActivate, next(Action::Open), {Do::Deactivate}, advance(5000), next(Action::None), kOpenOk,
          next(Action::Close), kClosed, kSound, next(Action::None)},
         {State::Closed, State::Opening, State::Opening, State::Hung, State::Hung, State::Open, State::Closed,
          State::Closed, State::Closed, State::Closed}},
        {"a device that will not open at activation is lost",
         {kActivate, next(Action::Open), kOpenFails, advance(1000), next(Action::LookAgain)},
         {State::Closed, State::Opening, State::Lost, State::Lost, State::Opening}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lists are indexed together below, so a state left out of the table would be read
        // past the end. ASSERT leaves the whole test here, and the cases after it do not run.
        ASSERT_EQ(c.steps.size(), c.states.size());
        DeviceLife life;
        // Only Advance moves this clock; steps with no Advance between them happen at the same
        // instant.
        DeviceLife::Time t = 1h;
        // Set before the first step, so that every open in the table is already under the rest
        // time.
        life.setRestTime(std::chrono::duration_cast<DeviceLife::Time>(kRest), t);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            const Step& s = c.steps[i];
            switch (s.what) {
            case Do::Activate:
                life.setActivated(true, t);
                break;
            case Do::Deactivate:
                life.setActivated(false, t);
                break;
            case Do::Sound:
                // Stands both for a sound queued and for word of one; how much sound is queued
                // reaches the life only through next().
                life.soundMayCome(t);
                break;
            case Do::Loss:
                life.lossSeen();
                break;
            case Do::Advance:
                t += std::chrono::milliseconds(s.value);
                break;
            case Do::Next:
                // next() takes the queue length in frames. Multiplying before dividing keeps the
                // part of a rate that is not a whole number of frames per millisecond.
                EXPECT_EQ(life.next(t, static_cast<std::uint64_t>(s.value) * kMixRate / 1000), s.action);
                break;
            case Do::Opened:
                life.opened(s.value != 0, t);
                break;
            case Do::Closed:
                life.closed(t);
                break;
            }
            // The state is asked for at the current time, since Opening turns into Hung merely by
            // waiting. Comparing the names makes a failure readable.
            EXPECT_STREQ(toString(life.state(t)), toString(c.states[i]));
        }
    }
}

// The device thread sleeps until nextCheck unless something wakes it. A
// time that comes too late leaves a device open or lost for good.
TEST(DeviceLife, nextCheckIsWhenTheRestEndsOrTheNextLookIsDue)
{
    DeviceLife life;
    const DeviceLife::Time t0 = 1h;
    life.setRestTime(std::chrono::duration_cast<DeviceLife::Time>(kRest), t0);
    life.setActivated(true, t0);
    EXPECT_EQ(life.next(t0, 0), Action::Open);
    EXPECT_EQ(life.nextCheck(), std::nullopt) << "an open under way is waited for, not timed";
    life.opened(true, t0);
    // The rest time counts from the moment the open succeeded when no sound has come since.
    EXPECT_EQ(life.nextCheck(), t0 + kRest);
    life.lossSeen();
    // The lost device has to be closed before it is looked for, so the look is not timed until
    // closed() is called.
    EXPECT_EQ(life.next(t0 + 1s, 0), Action::Close);
    life.closed(t0 + 1s);
    // One second after the close at t0 + 1s, not after the open at t0.
    EXPECT_EQ(life.nextCheck(), t0 + 2s);
    // The device is already closed and only the look is pending; deactivating must cancel it, or
    // the thread would wake for nothing.
    life.setActivated(false, t0 + 1s);
    EXPECT_EQ(life.nextCheck(), std::nullopt);

    // setRestTime is left out on purpose here: a life without it has no end of rest to wake for.
    DeviceLife noRest;
    noRest.setActivated(true, t0);
    // The answer is not checked, but the call is needed: opened() replies to the Open it gives.
    noRest.next(t0, 0);
    noRest.opened(true, t0);
    EXPECT_EQ(noRest.nextCheck(), std::nullopt);
    EXPECT_EQ(noRest.next(t0 + 1h, 0), Action::None) << "without a rest time it stays open";
}

TEST(DeviceLife, theFirstOpenSinceActivationIsTold)
{
    DeviceLife life;
    const DeviceLife::Time t = 1h;
    life.setActivated(true, t);
    life.next(t, 0);
    EXPECT_EQ(life.firstOpen(), DeviceLife::FirstOpen::Pending);
    life.opened(false, t);
    EXPECT_EQ(life.firstOpen(), DeviceLife::FirstOpen::Failed);
    // A second after the failure the next look is due, so the opened() below answers a new
    // attempt.
    life.next(t + 1s, 0);
    life.opened(true, t + 1s);
    EXPECT_EQ(life.firstOpen(), DeviceLife::FirstOpen::Failed) << "a later open does not change the first";
    life.setActivated(false, t + 1s);
    life.setActivated(true, t + 1s);
    // No next() or closed() was called since the device opened, so it is the new activation alone
    // that resets the answer.
    EXPECT_EQ(life.firstOpen(), DeviceLife::FirstOpen::Pending);
}

// A sound waits at most one tick for its wave or its device; the rest keep
// their order behind the first that still waits.
TEST(WaitingPlays, aSoundIsPlayedWithinATickOrNeverInTheOrderAsked)
{
    // Left empty, since only their addresses are compared.
    MixWave a, b, c;
    struct Case {
        const char* what;
        // Whether age counts: when false, a play ten minutes old is still played once its wave is
        // ready.
        bool timed;
        std::chrono::nanoseconds at;
        std::vector<const MixWave*> ready;
        std::vector<const MixWave*> played;
        // How many still wait after the flush; dropped ones do not count.
        std::size_t left;
    };
    // a asked at 0 ms, b at 4 ms, c at 8 ms.
    const Case cases[] = {
        {"all ready within the tick", true, 8ms, {&a, &b, &c}, {&a, &b, &c}, 0},
        {"exactly one tick late is still heard", true, 10ms, {&a, &b, &c}, {&a, &b, &c}, 0},
        {"past a tick the oldest is dropped", true, 11ms, {&a, &b, &c}, {&b, &c}, 0},
        {"one not ready holds back those behind it", true, 8ms, {&a, &c}, {&a}, 2},
        {"past every tick nothing is left", true, 20ms, {&a, &b, &c}, {}, 0},
        {"without a device's clock they wait for their wave", false, 10min, {&a}, {&a}, 2},
    };
    // The limit lies at an age of 10 ms. At 11 ms a is 11 ms old and goes, though its wave is
    // ready, while b at 7 and c at 3 are played. At 20 ms the ages are 20, 16 and 12, so all three
    // go.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        WaitingPlays waiting;
        waiting.add({0, &a, 0, 0ms});
        waiting.add({0, &b, 0, 4ms});
        waiting.add({1, &c, 0, 8ms});
        std::vector<const MixWave*> played;
        // The first callback answers only Play or Wait, so any drop is decided by flush() itself
        // from the age. A Wait stops the plays behind it too: with b not ready, c stays although
        // its wave is.
        waiting.flush(
            k.at, k.timed,
            [&](const WaitingPlay& p) {
                return std::find(k.ready.begin(), k.ready.end(), p.wave) != k.ready.end()
                           ? WaitingPlays::Verdict::Play
                           : WaitingPlays::Verdict::Wait;
            },
            [&](const WaitingPlay& p) { played.push_back(p.wave); });
        // Compared as a sequence, so a wrong order fails as well as a missing play.
        EXPECT_EQ(played, k.played);
        EXPECT_EQ(waiting.size(), k.left);
    }
}

TEST(FileIdentity, changesWhenTheFileIsRewrittenOrReplacedAndNotWhenOnlyRead)
{
    TestFolder dir;
    const std::string path = (dir.path() / "1.wav").string(), other = (dir.path() / "2.wav").string();
    wavebytes::writeFile(path, wavebytes::Bytes(100, 1));
    const auto first = identityOf(path);
    // Two empty results compare equal, so without this the check after reading would pass even if
    // no identity was ever found.
    ASSERT_TRUE(first);
    wavebytes::readFile(path);
    EXPECT_EQ(identityOf(path), first) << "read";
    // Each of size, times and file tells on its own.
    wavebytes::writeFile(path, wavebytes::Bytes(101, 1));
    // One byte longer than before, so the size tells even if both writes got the same time.
    const auto rewritten = identityOf(path);
    EXPECT_NE(rewritten, first) << "rewritten longer";
    // Size and content stay as they were; only the file's times can make the difference.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + 1ns);
    const auto touched = identityOf(path);
    EXPECT_NE(touched, rewritten) << "a nanosecond later";
    wavebytes::writeFile(other, wavebytes::Bytes(101, 1));
    // Must come before the rename, which replaces the file this time is copied from. Size and
    // modification time then match, and the identity has to notice that it is another file.
    std::filesystem::last_write_time(other, std::filesystem::last_write_time(path));
    std::filesystem::rename(other, path);
    EXPECT_NE(identityOf(path), touched) << "replaced by a file of the same size and time";
    // A file that is not there gives an empty result instead of an exception.
    EXPECT_EQ(identityOf((dir.path() / "missing.wav").string()), std::nullopt);
}
