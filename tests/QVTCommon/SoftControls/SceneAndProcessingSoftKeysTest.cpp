/*
 * Checks keys that recall a scene, select a virtual sound check mode or switch a channel's
 * processing block, by what they send and when their LED lights. The fixture builds two controls
 * from one setting, one for the switch and one for the LED, and gives both the same presses and
 * reports, so an expected write or sync appears twice. Probes stand under the net object names the
 * keys link to and record syncs and messages. A test that needs a probe creates it first, then
 * calls Build, and after that uses Press, Report and Lit.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftControlFactory.h"
#include "QVTCommon/SoftControls/ChannelProcessingSoftControl.h"
#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SceneSoftSettings.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QMutexLocker>
#include <memory>
#include <string>
#include <vector>

namespace SceneAndProcessingKeysDetail
{
using tBytes = std::vector<UBYTE>;
constexpr sChannelStripKey Key(SLONG type, UBYTE number) { return {eChannelStripType(type), number}; }

// Two mono groups, two mono auxes, a stereo main, two mono matrices.
sMixerConfigurationSettings Mixer(UBYTE monoGroups = 2)
{
    return MakeMixerConfiguration(monoGroups, 0, 2, 0, 2, 0, 1, true, 2, 0, 1);
}
// Inputs 3 and 4 (numbers 2 and 3) a stereo pair.
sInputConfigurationSettings Inputs()
{
    // mStereo holds one flag per pair of inputs: index 1 couples numbers 2 * 1 = 2 and 3, so a key
    // for number 3 is handled as number 2.
    sInputConfigurationSettings inputs;
    inputs.mStereo[1] = 1;
    return inputs;
}

// Keeps the last colour shown and ignores the index, since the fixture has one LED control at a
// time. The mutex lets the test read the colour while another thread sets it.
class cLitLEDs : public cSoftLEDCallback
{
public:
    void SetLEDState(UWORD, eRGBLEDColours colour) override
    {
        QMutexLocker lock(&mMutex);
        mLast = colour;
    }
    eRGBLEDColours Last()
    {
        QMutexLocker lock(&mMutex);
        return mLast;
    }

private:
    QMutex mMutex;
    eRGBLEDColours mLast = RGB_LED_OFF;
};

// Collects the payloads of one method in the order the probe lists them, so one expectation can
// compare content, order and number of writes.
std::vector<tBytes> PayloadsOf(cProbe &probe, UWORD method)
{
    std::vector<tBytes> result;
    for (const sReceived &r : probe.ReceivedWithMethod(method))
        result.push_back(r.mPayload);
    return result;
}
} // namespace SceneAndProcessingKeysDetail

class SceneAndProcessingKeys : public testing::Test
{
protected:
    using tBytes = SceneAndProcessingKeysDetail::tBytes;

    void TearDown() override
    {
        // The controls were given a raw pointer to the helpers, so they go before them; the probes
        // that both may link to go last.
        cSyscallPollLocker lock;
        mSwitch.reset();
        mLED.reset();
        mHelpers.reset();
        mTargets.clear();
    }
    // The returned reference points to a heap object, so adding further probes does not move it,
    // but clearing mTargets ends it. The tests call this before Build, so that the object is there
    // when the controls link.
    cProbe &Target(const std::string &name, UWORD parameters = 0x20)
    {
        cSyscallPollLocker lock;
        mTargets.push_back(std::make_unique<cProbe>(name.c_str(), parameters));
        return *mTargets.back();
    }
    // May be called repeatedly in one test: old controls are dropped before their helpers are
    // replaced. A failed assertion returns from Build alone, so a caller that must stop as well
    // wraps the call in ASSERT_NO_FATAL_FAILURE.
    void Build(const cSoftSetting &setting, const sMixerConfigurationSettings &mixer = SceneAndProcessingKeysDetail::Mixer())
    {
        {
            cSyscallPollLocker lock;
            mSwitch.reset();
            mLED.reset();
            mHelpers.reset();
            mHelpers = MakeNetObject<cSoftControlAssignmentHelpers>(
                "Test Scene Key Helpers", "Test Rack ", "Metering Repeater", "Surface MIDI Manager",
                SceneManagerProtocol::SURFACE_OBJECT_NAME, mixer, SceneAndProcessingKeysDetail::Inputs());
            // Same setting and index for both; the flag after the index chooses between switch
            // (false) and LED control (true), and the LED control gets the callback.
            mSwitch = mFactory.FromSoftSetting(&setting, 5, false, nullptr, "IPC", mHelpers.get());
            mLED = mFactory.FromSoftSetting(&setting, 5, true, &mLEDs, "IPC", mHelpers.get());
        }
        ASSERT_NE(mSwitch, nullptr);
        ASSERT_NE(mLED, nullptr);
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void Press()
    {
        // One press is down, then up. Both controls see it, so a key that sends once per press
        // leaves two equal messages at the probe. The inner scope gives up the lock before Settle
        // is called.
        for (bool pressed : {true, false})
        {
            {
                cSyscallPollLocker lock;
                mSwitch->SwitchStateChanged(pressed);
                mLED->SwitchStateChanged(pressed);
            }
            ASSERT_TRUE(cCoreRunner::Settle());
        }
    }
    // Plays the part of the linked object by posting a value straight to both controls. Both must
    // hear it: a press acts on the value mSwitch holds, while Lit reads mLED.
    void Report(UWORD parameter, const tBytes &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(mSwitch->GetHandle(), parameter, payload));
        ASSERT_TRUE(cCoreRunner::Post(mLED->GetHandle(), parameter, payload));
    }
    bool Lit()
    {
        cSyscallPollLocker lock;
        return mLED->GetLEDState();
    }

    // Declared first and so destroyed last: the core outlives the net objects below.
    cCoreRunner mCore;
    cSoftControlFactoryBase mFactory;
    SceneAndProcessingKeysDetail::cLitLEDs mLEDs;
    std::vector<std::unique_ptr<cProbe>> mTargets;
    tNetObjectPtr<cSoftControlAssignmentHelpers> mHelpers;
    tNetObjectPtr<cSoftControl> mSwitch, mLED;
};

TEST_F(SceneAndProcessingKeys, ASceneRecallKeyRecallsItsSceneAndLightsWhileItIsTheRecalledOne)
{
    cProbe &scenes = Target(SceneManagerProtocol::SURFACE_OBJECT_NAME);
    const cSceneRecallSoftSetting setting(12, RGB_LED_GREEN);
    Build(setting);
    // The base factory's keys follow role 0, both ways with sync.
    ASSERT_EQ(scenes.mSyncs.size(), 2u);
    EXPECT_EQ(scenes.mSyncs[0].mSourceMethod, 0x1000);
    Press();
    // The scene travels as two bytes, high byte first: 12 is 0x000C.
    EXPECT_EQ(SceneAndProcessingKeysDetail::PayloadsOf(scenes, 0x1000), (std::vector<tBytes>{{0x00, 0x0C}, {0x00, 0x0C}}));
    // Lit with no report sent: the key takes its own press as the recalled scene.
    EXPECT_TRUE(Lit());
    EXPECT_EQ(mLEDs.Last(), RGB_LED_GREEN);
    Report(PARAMETER_BASE, {0, 13});
    EXPECT_FALSE(Lit());
    Report(PARAMETER_BASE, {0, 12});
    EXPECT_TRUE(Lit());
    // One byte is too short for a scene number, so the message is refused and the LED keeps its
    // state.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mLED->GetHandle(), {{"one byte", PARAMETER_BASE, {0}}}));
    EXPECT_TRUE(Lit());
}

TEST_F(SceneAndProcessingKeys, ASceneBeyondTheLastIsTracedAndStillSent)
{
    cProbe &scenes = Target(SceneManagerProtocol::SURFACE_OBJECT_NAME);
    // A note, not an error line: a stored key builds its setting at every boot.
    testing::internal::CaptureStdout();
    // Just the constructor runs while stdout is captured, so the note comes from the setting and
    // not from a control.
    const cSceneRecallSoftSetting setting(600, RGB_LED_GREEN);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Scene exceeds maximum"), std::string::npos) << out;
    EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
    Build(setting);
    Press();
    // 600 is 0x0258, sent as 0x02, 0x58: the number is neither clamped nor dropped.
    EXPECT_EQ(SceneAndProcessingKeysDetail::PayloadsOf(scenes, 0x1000), (std::vector<tBytes>{{0x02, 0x58}, {0x02, 0x58}}));
}

TEST_F(SceneAndProcessingKeys, AVirtualSoundCheckKeySelectsItsModeOnlyWhenNotAlreadyIn)
{
    cProbe &mapper = Target("Test Rack " + std::string(ChannelMapperProtocol::OBJECT_NAME),
                            ChannelMapperProtocol::NUMBER_OF_PARAMETERS);
    const cVirtualSoundCheckSoftSetting setting(2, RGB_LED_GREEN);
    Build(setting);
    const UWORD mode = ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE;
    // Counted by method, because the helpers link to the channel mapper too, for the short FX
    // switches, and the probe lists their syncs as well.
    size_t modeSyncs = 0;
    for (const auto &sync : mapper.mSyncs)
        modeSyncs += sync.mSourceMethod == mode;
    EXPECT_EQ(modeSyncs, 2u);
    Press();
    EXPECT_EQ(SceneAndProcessingKeysDetail::PayloadsOf(mapper, mode), (std::vector<tBytes>{{2}, {2}}));
    // Unlike the scene key, this one does not take its press as the new state; it waits for the
    // rack's report.
    EXPECT_FALSE(Lit()) << "lit before the rack's mode changed";
    Report(PARAMETER_BASE, {2});
    EXPECT_TRUE(Lit());
    // Drops the first press from the record. Mode 2 has been reported by now, so another press has
    // nothing to change.
    mapper.Clear();
    Press();
    EXPECT_TRUE(mapper.ReceivedWithMethod(mode).empty());
    Report(PARAMETER_BASE, {1});
    EXPECT_FALSE(Lit());
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mLED->GetHandle(), {{"empty", PARAMETER_BASE, {}}}));
}

TEST_F(SceneAndProcessingKeys, AProcessingKeyLinksItsBlockOnTheIntermediateOfItsChannel)
{
    struct sCase
    {
        const char *mName;
        UBYTE mMode;
        sChannelStripKey mKey;
        const char *mIntermediate;
        UWORD mParameter;
        size_t mSyncs; // with the validity link
    };
    using SceneAndProcessingKeysDetail::Key;
    // Object names count from 01 and keys from 0, so input number 5 is channel 06. Number 3 is the
    // right half of a pair and is adjusted to 2, hence channel 03. Four syncs are two links in
    // each of two controls: the block's parameter and its validity. Where the intermediate is
    // null, the name is just required not to be empty.
    const sCase cases[] = {
        {"gate of input 4 in the pair 3/4", 4, Key(INPUT_CHANNEL, 3), "Test Rack Gate, Input Channel 03 - Intermediate",
         0x1009, 2},
        {"preamp model of input 1", 1, Key(INPUT_CHANNEL, 0), "Test Rack Preamp Model Input Channel 01 - Intermediate",
         0x1001, 4},
        {"insert B of input 6", 6, Key(INPUT_CHANNEL, 5), "Test Rack Insert 2, Input Channel 06 - Intermediate", 0x1001,
         4},
        {"HPF of input 2", 3, Key(INPUT_CHANNEL, 1), "Test Rack Highpass Filter Input Channel 02 - Intermediate", 0x1000,
         2},
        {"compressor of aux 2", 7, Key(MONO_AUX_CHANNEL, 1), nullptr, 0x1007, 2},
        {"NEQ of group 1", 9, Key(MONO_GROUP_CHANNEL, 0), nullptr, 0x1000, 2},
        {"PEQ of FX return 2", 8, Key(FX_RETURN_CHANNEL, 1),
         "Test Rack Parametric EQ, FX Return 02 - Intermediate", 0x1000, 2},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        std::string name;
        {
            cSyscallPollLocker lock;
            // Separate helpers work out the name before Build, because the probe has to carry it
            // by the time the key links.
            const cSoftControlAssignmentHelpersBase helpers(SceneAndProcessingKeysDetail::Mixer(),
                                                            SceneAndProcessingKeysDetail::Inputs(), "Test Rack ", true);
            name = cChannelProcessingSoftControl::GetIntermediateName(
                helpers, helpers.AdjustChannelStripKey(c.mKey), c.mMode);
        }
        if (c.mIntermediate != nullptr)
            EXPECT_EQ(name, c.mIntermediate);
        ASSERT_FALSE(name.empty());
        mTargets.clear();
        // A new probe for each case, so the sync and message counts start from nothing.
        cProbe &block = Target(name);
        const cChannelProcessingSoftSetting setting(c.mMode, c.mKey, RGB_LED_GREEN);
        ASSERT_NO_FATAL_FAILURE(Build(setting));
        EXPECT_EQ(block.mSyncs.size(), c.mSyncs);
        ASSERT_FALSE(block.mSyncs.empty());
        EXPECT_EQ(block.mSyncs[0].mSourceMethod, c.mParameter);
        Press();
        // Nothing was reported, so the value starts at 0 and the press inverts it to 1, whether 1
        // means block in or bypass.
        EXPECT_EQ(SceneAndProcessingKeysDetail::PayloadsOf(block, c.mParameter), (std::vector<tBytes>{{1}, {1}}));
    }
}

TEST_F(SceneAndProcessingKeys, AProcessingLEDShowsTheBlockInWhetherItsParameterSwitchesInOrBypasses)
{
    struct sCase
    {
        UBYTE mMode;
        UBYTE mValue;
        bool mLit;
    };
    // Modes 1, 4 and 7 light at 1; modes 2, 3, 6 and 8 light at 0, as their parameter is a bypass.
    // Mode 6 lights although no validity was reported, so an insert counts as valid until told
    // otherwise.
    const sCase cases[] = {{3, 1, false}, {3, 0, true}, {7, 1, true}, {7, 0, false}, {4, 1, true},
                           {8, 1, false}, {2, 0, true}, {1, 1, true}, {6, 0, true}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mMode) << " value " << int(c.mValue));
        const cChannelProcessingSoftSetting setting(c.mMode, SceneAndProcessingKeysDetail::Key(INPUT_CHANNEL, 0),
                                                    RGB_LED_GREEN);
        ASSERT_NO_FATAL_FAILURE(Build(setting));
        // No probe is needed here: the controls take the value through their own handles.
        Report(PARAMETER_BASE, {c.mValue});
        EXPECT_EQ(Lit(), c.mLit);
    }
}

TEST_F(SceneAndProcessingKeys, AProcessingValueAboveOneIsOnAndNamedAsABadBoolean)
{
    const cChannelProcessingSoftSetting setting(7, SceneAndProcessingKeysDetail::Key(INPUT_CHANNEL, 0), RGB_LED_GREEN);
    ASSERT_NO_FATAL_FAILURE(Build(setting));
    cTraceCollector traces;
    Report(PARAMETER_BASE, {2});
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(Lit());
    // Once for the switch control, once for the LED control.
    EXPECT_EQ(traces.Count(QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2")), 2);
}

TEST_F(SceneAndProcessingKeys, AnInvalidInsertStaysDarkAndItsPressSendsNothing)
{
    const cChannelProcessingSoftSetting setting(5, SceneAndProcessingKeysDetail::Key(INPUT_CHANNEL, 0), RGB_LED_GREEN);
    cProbe &insert = Target("Test Rack Insert 1, Input Channel 01 - Intermediate");
    Build(setting);
    // The parameter after the value carries the validity, and 0 marks the insert invalid.
    Report(PARAMETER_BASE + 1, {0});
    // Mode 5 is a bypass, so value 0 would light a valid insert; being invalid overrides both
    // values. The loop ends at 1, where the press below starts.
    for (UBYTE value : {0, 1})
    {
        Report(PARAMETER_BASE, {value});
        EXPECT_FALSE(Lit());
    }
    insert.Clear();
    Press();
    EXPECT_TRUE(insert.ReceivedWithMethod(0x1001).empty());
    // The press inverted the value (1 to 0): a bypass at 0 shows the block in.
    Report(PARAMETER_BASE + 1, {1});
    EXPECT_TRUE(Lit());
}

TEST_F(SceneAndProcessingKeys, AProcessingKeyWithoutABlockOrChannelMakesNoLink)
{
    using SceneAndProcessingKeysDetail::Key;
    struct sCase
    {
        const char *mName;
        UBYTE mMode;
        sChannelStripKey mKey;
        UBYTE mMonoGroups;
    };
    // The cases fail for different reasons: a strip the configuration lacks, a block the strip
    // does not have, and modes just outside 1 to 9.
    const sCase cases[] = {{"group 1 without groups", 5, Key(MONO_GROUP_CHANNEL, 0), 0},
                           {"insert B of a mix", 6, Key(MONO_AUX_CHANNEL, 0), 2},
                           {"gate of an FX return", 4, Key(FX_RETURN_CHANNEL, 0), 2},
                           {"mode 0", 0, Key(INPUT_CHANNEL, 0), 2},
                           {"mode 10", 10, Key(INPUT_CHANNEL, 0), 2}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const cChannelProcessingSoftSetting setting(c.mMode, c.mKey, RGB_LED_GREEN);
        ASSERT_NO_FATAL_FAILURE(Build(setting, SceneAndProcessingKeysDetail::Mixer(c.mMonoGroups)));
        cSyscallPollLocker lock;
        // Build has already required both controls to exist: a key with nothing to reach is still
        // built, but without links.
        EXPECT_FALSE(mSwitch->GetLinksMade());
        EXPECT_FALSE(mLED->GetLinksMade());
    }
}
