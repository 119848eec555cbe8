// Custom MIDI keys against a stand-in of the surface's MIDI manager.
#include "SoftKeyRig.h"

#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/SoftSettings/CustomMIDISoftSetting.h"

#include <gtest/gtest.h>

namespace CustomMIDISoftKeysTestDetail
{
using namespace SoftKeyRig;
namespace MIDI = MIDIManagerProtocol;
using tBytes = std::vector<UBYTE>;
using tWrites = std::vector<tBytes>;

struct sMIDIRig : cSoftKeyRig
{
    sMIDIRig()
    {
        cSyscallPollLocker lock;
        mManager = std::make_unique<cEchoRack>(MIDI::SURFACE_OBJECT_NAME, MIDI::BASE_NUMBER_OF_PARAMETERS);
    }
    ~sMIDIRig()
    {
        cSyscallPollLocker lock;
        // The keys go first, because the base that owns them is destroyed after mManager and they
        // would otherwise outlive their target.
        mKeys.clear();
        mManager.reset();
    }
    // A press or release given to the key's LED control.
    void SwitchLED(UWORD index, bool pressed)
    {
        {
            // The inner block ends the lock before Settle waits for the messages to be handled.
            cSyscallPollLocker lock;
            mKeys[index].mLED->SwitchStateChanged(pressed);
        }
        EXPECT_TRUE(cCoreRunner::Settle());
    }
    std::unique_ptr<cEchoRack> mManager;
};

// The two strings differ in their last byte alone, so a press and a release that were swapped
// would show.
const tBytes PRESS = {0x9B, 0x05, 0x7F};
const tBytes RELEASE = {0x9B, 0x05, 0x3F};
} // namespace CustomMIDISoftKeysTestDetail

TEST(CustomMIDISoftKeys, AKeySendsItsPressAndReleaseStringsButNotAFirstRelease)
{
    using namespace CustomMIDISoftKeysTestDetail;
    sMIDIRig rig;
    rig.Build(cCustomMIDISoftSetting(PRESS, RELEASE, RGB_LED_RED), 3);
    // The key was down when it was built: its release sends nothing.
    rig.Switch(3, false);
    EXPECT_TRUE(rig.mManager->Written(MIDI::P_MIDI).empty());
    rig.Switch(3, true);
    EXPECT_EQ(rig.mManager->Written(MIDI::P_MIDI), (tWrites{PRESS}));
    rig.Switch(3, false);
    rig.Press(3);
    // The history is cumulative. The ignored first release left no entry, and after a press each
    // release sends.
    EXPECT_EQ(rig.mManager->Written(MIDI::P_MIDI), (tWrites{PRESS, RELEASE, PRESS, RELEASE}));
    // Counts writes to every parameter, so nothing went anywhere but P_MIDI.
    EXPECT_EQ(rig.mManager->ParameterWrites(), 4u);
    EXPECT_TRUE(rig.mLEDs.Shown(3).empty());
}

TEST(CustomMIDISoftKeys, AFirstPressSendsAtOnce)
{
    using namespace CustomMIDISoftKeysTestDetail;
    sMIDIRig rig;
    rig.Build(cCustomMIDISoftSetting(PRESS, RELEASE, RGB_LED_RED), 0);
    rig.Press(0);
    // The rule that skips a first release must not hold back a first press.
    EXPECT_EQ(rig.mManager->Written(MIDI::P_MIDI), (tWrites{PRESS, RELEASE}));
}

TEST(CustomMIDISoftKeys, TheLEDControlNeverSendsNorLights)
{
    using namespace CustomMIDISoftKeysTestDetail;
    sMIDIRig rig;
    rig.Build(cCustomMIDISoftSetting(PRESS, RELEASE, RGB_LED_RED), 0);
    // Starts with a press and runs two rounds, so the silence cannot come from the skipped first
    // release.
    for (bool pressed : {true, false, true, false})
        rig.SwitchLED(0, pressed);
    EXPECT_EQ(rig.mManager->ParameterWrites(), 0u);
    EXPECT_TRUE(rig.mLEDs.Shown(0).empty());
}

// What one press and release send is each string as it stands, byte for
// byte; an empty string sends no message at all.
TEST(CustomMIDISoftKeys, EachStringGoesOutWhole)
{
    using namespace CustomMIDISoftKeysTestDetail;
    tBytes longest(cCustomMIDISoftSetting::MAX_STRING_LENGTH);
    for (size_t i = 0; i < longest.size(); ++i)
        longest[i] = UBYTE(0xF0 + i % 8);
    struct sCase
    {
        const char *mName;
        tBytes mPress, mRelease;
        // One entry per message. An empty string has no entry here, so two empty strings expect no
        // writes rather than two empty ones.
        tWrites mSent;
    };
    const sCase cases[] = {
        {"both empty", {}, {}, {}},
        {"release empty", PRESS, {}, {PRESS}},
        {"press empty", {}, RELEASE, {RELEASE}},
        {"one byte", {0xFA}, {0xFC}, {{0xFA}, {0xFC}}},
        {"fifteen bytes", longest, {0xF8}, {longest, {0xF8}}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        sMIDIRig rig;
        rig.Build(cCustomMIDISoftSetting(c.mPress, c.mRelease, RGB_LED_BLUE), 0);
        rig.Press(0);
        EXPECT_EQ(rig.mManager->Written(MIDI::P_MIDI), c.mSent);
        // Also catches an empty message sent to some other parameter.
        EXPECT_EQ(rig.mManager->ParameterWrites(), c.mSent.size());
    }
}
