// "Source Select Controller %02d" on a running core, its store in a
// temporary file, recording net objects standing in for the three mixers it
// links to and for a set-up screen.
#include "JTNet/Core/NetObjectPtr.h"
#include "RirizOdu/Core/SourceSelectorController.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
using cSelector = cSourceSelectorController;
constexpr UWORD MIXER_PARAMETERS = 0xB000;
constexpr UWORD OFF_WORD = 0;

struct sSlot
{
    eChannelStripType mKind;
    UBYTE mNumber;
};

// Payload of PARAM_SOURCES: 20 slots of two bytes, kind then number, with entry 1 at bytes 2 and
// 3. Slots past the list stay zero, which the selector counts as empty, so a shorter list also
// clears the slots behind it. Takes at most 20 entries, the size of the buffer.
std::vector<UBYTE> SourceList(const std::vector<sSlot> &entries)
{
    std::vector<UBYTE> bytes(40, 0);
    for (size_t i = 0; i < entries.size(); ++i)
    {
        bytes[2 * i] = UBYTE(entries[i].mKind);
        bytes[2 * i + 1] = entries[i].mNumber;
    }
    return bytes;
}

// High byte first: -300 is 0xFED4 and gives {0xFE, 0xD4}.
std::vector<UBYTE> WordBytes(UWORD value) { return {UBYTE(value >> 8), UBYTE(value)}; }

// Runs a selector on a live core, with listeners under the names of its mixers and of a screen.
// Commands go in through Post(), and what comes out is read from the listeners or from the
// selector itself. Objects are made, called and destroyed under a cSyscallPollLocker, which
// Locked() and Links() take for the tests; a direct call that causes messages needs a
// cCoreRunner::Settle() after the lock is released. A test that wants stereo pairs at start-up
// fills mPairs before Start().
class cSourceSelectorTest : public testing::Test
{
  protected:
    cSourceSelectorTest()
        // Two mono groups, a stereo group, two mono auxes, a stereo aux, LR
        // mains, one PAFL bus, two mono matrices and a stereo matrix.
        : mConfiguration(MakeMixerConfiguration(2, 1, 0, 0, 2, 1, MAIN_MIX_MODE_LR, true, 2, 1, 1))
    {
        cSyscallPollLocker lock;
        mInputMixer.reset(new cListener(InputMixerProtocol::OBJECT_NAME, MIXER_PARAMETERS));
        mProxy.reset(new cListener(InputToMatrixProxyProtocol::OBJECT_NAME, MIXER_PARAMETERS));
        mMixMixer.reset(new cListener(MixMixerProtocol::OBJECT_NAME, MIXER_PARAMETERS));
        mScreen.reset(new cListener("Screen", 0x100));
    }
    ~cSourceSelectorTest() override
    {
        {
            // The selector goes before the store it was built on, and the net objects go before
            // the core. The inner block lets go of the lock before mCore.reset().
            cSyscallPollLocker lock;
            mSelector.reset();
            mInputMixer.reset();
            mProxy.reset();
            mMixMixer.reset();
            mScreen.reset();
            mStorage.reset();
        }
        mCore.reset();
    }

    // Builds the selector on the file in mDir. A second call reopens the same file, which is how a
    // test restarts the selector with its stored state. What the start itself sent is taken from
    // the screen, so a test begins with an empty list.
    void Start()
    {
        {
            cSyscallPollLocker lock;
            mSelector.reset();
            mStorage.reset(new cNonVolatileStorageManager(mDir.path() + "/store", 0x10000, false, true));
            mSelector.reset(new cSelector("Source Select Controller 01", *mStorage, mConfiguration, mPairs));
            // The screen hears every parameter of the selector.
            for (UWORD p = 0x1000; p < 0x1056; ++p)
                RequestParameterLink(mSelector->GetName(), p, "Screen", UWORD(p - 0x1000 + 0x100), false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        mScreen->Take();
    }

    void Post(UWORD method, const std::vector<UBYTE> &payload)
    {
        // The screen is the sender, so replies land in its list. The tests read the result
        // straight after this without a Settle(). A failed ASSERT here leaves this helper and not
        // the calling test.
        ASSERT_TRUE(cCoreRunner::Post(mSelector->GetHandle(), method, payload, mScreen->GetHandle()));
    }
    void Configure(sSlot output, const std::vector<sSlot> &sources)
    {
        Post(cSelector::PARAM_OUTPUT, {UBYTE(output.mKind), output.mNumber});
        Post(cSelector::PARAM_SOURCES, SourceList(sources));
    }

    // What the screen heard on selector parameter `parameter`, taken.
    std::vector<std::vector<UBYTE>> Heard(UWORD parameter)
    {
        // The screen was linked with parameter 0x1000 + n arriving as 0x100 + n, so 0x1005 is
        // looked up as 0x105. Messages for other parameters stay for a later call.
        std::vector<std::vector<UBYTE>> payloads;
        for (const sReceived &r : mScreen->ReceivedWithMethod(UWORD(parameter - 0x1000 + 0x100)))
            payloads.push_back(r.mPayload);
        return payloads;
    }

    // Counts the listeners on one parameter. After Start() the screen is one of them for the
    // selector's parameters, so 1 there means no mixer link and 2 a link; on a mixer the same
    // states read 0 and 1.
    int Links(cNetObject &object, UWORD parameter)
    {
        cSyscallPollLocker lock;
        return object.GetNumberOfInformListItems(parameter);
    }
    // Runs `action` under the lock and returns its result by value, so the caller compares a copy
    // after the lock has gone.
    template <typename F> auto Locked(F action)
    {
        cSyscallPollLocker lock;
        return action();
    }
    // Looks the number up in mConfiguration as it is now; after the configuration is replaced the
    // same strip can give another number.
    UBYTE Mix(eChannelStripType kind, UBYTE number) const
    {
        return mConfiguration.GetNumberOfMixChannel(sChannelStripKey{kind, number});
    }

    QTemporaryDir mDir;
    sMixerConfigurationSettings mConfiguration;
    sInputConfigurationSettings mPairs;
    // Declared ahead of the net objects and created by its initializer, so the core is up before
    // the constructor body makes the listeners.
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cSelector> mSelector;
    std::unique_ptr<cListener> mInputMixer;
    std::unique_ptr<cListener> mProxy;
    std::unique_ptr<cListener> mMixMixer;
    std::unique_ptr<cListener> mScreen;
};

TEST_F(cSourceSelectorTest, AFreshSelectorHasDefaultNamesNoOutputNoSourcesAndNoLinks)
{
    Start();
    Locked([&] {
        EXPECT_EQ(mSelector->GetNumberOfParameters(), 86);
        for (int i = 0; i < cSelector::NUMBER_OF_SOURCES; ++i)
        {
            EXPECT_EQ(std::string(mSelector->GetSourceName(i)), "Source" + std::to_string(i));
            EXPECT_EQ(mSelector->GetSource(i).mChannelStripType, NO_CHANNEL_STRIP);
            // The screen only.
            EXPECT_EQ(mSelector->GetNumberOfInformListItems(UWORD(cSelector::PARAM_CURRENT_GAIN + i)), 1);
        }
        EXPECT_EQ(mSelector->GetNumberOfSources(), 0);
        EXPECT_EQ(mSelector->GetOutput().mChannelStripType, NO_CHANNEL_STRIP);
    });
    mScreen->Take();
    Post(M_ALL_GET_CURRENT_STORE, {});
    const std::vector<sReceived> replies = mScreen->Take();
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].mPayload.size(), 288u);
    EXPECT_EQ(replies[0].mPayload[0], 1);
    // Names start at byte 88 with 9 bytes for one. Name 19 is at 88 + 171 = 259, and its eight
    // letters and null fill the field to byte 267.
    EXPECT_STREQ(reinterpret_cast<const char *>(replies[0].mPayload.data() + 88 + 9 * 19), "Source19");
}

// One output and source, and the mixer parameter the link should reach. mBase counts only with a
// mixer given; mSourceIsInput tells whether the source enters the parameter by its own number or
// by its mix number.
struct sSelectorLinkCase
{
    const char *mWhat;
    sSlot mOutput;
    sSlot mSource;
    const char *mMixer; // null: no link
    UWORD mBase;
    bool mSourceIsInput;
};

TEST_F(cSourceSelectorTest, EachSourceLinksToTheSendGainOfItsMixerByKindOrNotAtAll)
{
    // Set before Start(), as the selector gets the pairs when it is built. It is what makes input
    // 5 a right-hand channel in the cases below.
    mPairs.mStereo[2] = 1; // inputs 4 and 5
    Start();
    const sSelectorLinkCase cases[] = {
        {"input to an aux",
         {MONO_AUX_CHANNEL, 1},
         {INPUT_CHANNEL, 3},
         InputMixerProtocol::OBJECT_NAME,
         InputMixerProtocol::SEND_GAIN,
         true},
        {"input to a matrix",
         {STEREO_MATRIX_CHANNEL, 0},
         {INPUT_CHANNEL, 127},
         InputToMatrixProxyProtocol::OBJECT_NAME,
         InputToMatrixProxyProtocol::MATRIX_GAIN,
         true},
        {"stereo group to an aux",
         {STEREO_AUX_CHANNEL, 0},
         {STEREO_GROUP_CHANNEL, 0},
         MixMixerProtocol::OBJECT_NAME,
         MixMixerProtocol::SEND_GAIN,
         false},
        {"mono group to a matrix",
         {MONO_MATRIX_CHANNEL, 1},
         {MONO_GROUP_CHANNEL, 1},
         MixMixerProtocol::OBJECT_NAME,
         MixMixerProtocol::MATRIX_GAIN,
         false},
        {"aux to a matrix",
         {MONO_MATRIX_CHANNEL, 0},
         {MONO_AUX_CHANNEL, 0},
         MixMixerProtocol::OBJECT_NAME,
         MixMixerProtocol::MATRIX_GAIN,
         false},
        {"main to a matrix",
         {MONO_MATRIX_CHANNEL, 0},
         {MAIN_CHANNEL, 0},
         MixMixerProtocol::OBJECT_NAME,
         MixMixerProtocol::MATRIX_GAIN,
         false},
        {"aux to an aux", {MONO_AUX_CHANNEL, 0}, {MONO_AUX_CHANNEL, 1}, nullptr, 0, false},
        {"input past the 128 channels", {MONO_AUX_CHANNEL, 0}, {INPUT_CHANNEL, 200}, nullptr, 0, true},
        {"right-hand input of a pair", {MONO_AUX_CHANNEL, 0}, {INPUT_CHANNEL, 5}, nullptr, 0, true},
        {"group that does not exist", {MONO_AUX_CHANNEL, 0}, {MONO_GROUP_CHANNEL, 9}, nullptr, 0, false},
        {"output a main", {MAIN_CHANNEL, 0}, {INPUT_CHANNEL, 3}, nullptr, 0, true},
        {"output an aux that does not exist", {MONO_AUX_CHANNEL, 7}, {INPUT_CHANNEL, 3}, nullptr, 0, true},
    };
    for (const sSelectorLinkCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // The source in slot 2.
        Configure(c.mOutput, {{NO_CHANNEL_STRIP, 0}, {NO_CHANNEL_STRIP, 0}, c.mSource});
        // Two empty slots stand ahead of the source, so the link has to follow the slot number and
        // not the count of sources.
        const UWORD own = UWORD(cSelector::PARAM_CURRENT_GAIN + 2);
        if (!c.mMixer)
        {
            EXPECT_EQ(Links(*mSelector, own), 1);
            continue;
        }
        const UBYTE out = Mix(c.mOutput.mKind, c.mOutput.mNumber);
        const UBYTE from = c.mSourceIsInput ? c.mSource.mNumber : Mix(c.mSource.mKind, c.mSource.mNumber);
        // A mixer has a row of 64 parameters for a source: input 3 starts at mBase + 192, input
        // 127 at mBase + 8128, and the output's mix number is added.
        const UWORD parameter = UWORD(c.mBase + from * 64 + out);
        cListener &mixer = std::string(c.mMixer) == InputMixerProtocol::OBJECT_NAME             ? *mInputMixer
                           : std::string(c.mMixer) == InputToMatrixProxyProtocol::OBJECT_NAME ? *mProxy
                                                                              : *mMixMixer;
        EXPECT_EQ(Links(*mSelector, own), 2);
        EXPECT_EQ(Links(mixer, parameter), 1) << std::hex << parameter;

        // Both ways: the mixer's send gain moves the selector's current gain.
        Locked([&] { mixer.Change(parameter, GainToUWORD(-1536)); });
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_EQ(Locked([&] { return mSelector->GetCurrentGain(2); }), -1536);

        // Emptied again: unlinked on both sides.
        Configure({NO_CHANNEL_STRIP, 0}, {});
        EXPECT_EQ(Links(*mSelector, own), 1);
        EXPECT_EQ(Links(mixer, parameter), 0);
    }
}

TEST_F(cSourceSelectorTest, SelectingWithoutFadeTimesSwitchesEverySendAtOnce)
{
    Start();
    Configure({MONO_AUX_CHANNEL, 0}, {{INPUT_CHANNEL, 0}, {INPUT_CHANNEL, 1}, {INPUT_CHANNEL, 2}});
    Post(cSelector::PARAM_LEVEL + 2, WordBytes(GainToUWORD(-2560)));
    mScreen->Take();
    mInputMixer->Take();
    Post(cSelector::PARAM_SELECTED, {2});
    EXPECT_EQ(Locked([&] { return mSelector->GetSelectedSource(); }), 2);
    EXPECT_FALSE(Locked([&] { return mSelector->IsFading(); }));
    for (int i = 0; i < cSelector::NUMBER_OF_SOURCES; ++i)
    {
        SCOPED_TRACE(i);
        const std::vector<std::vector<UBYTE>> sent = Heard(UWORD(cSelector::PARAM_CURRENT_GAIN + i));
        // One message for a slot, empty slots included: the switch sets 20 gains in one go, with
        // no steps between.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], WordBytes(i == 2 ? GainToUWORD(-2560) : OFF_WORD));
    }
    // The mixer's send gain of input 2 into aux 0 follows.
    const UWORD send = InputMixerProtocol::SendGain(2, Mix(MONO_AUX_CHANNEL, 0));
    const std::vector<sReceived> atMixer = mInputMixer->ReceivedWithMethod(send);
    ASSERT_EQ(atMixer.size(), 1u);
    EXPECT_EQ(atMixer[0].Word(0), GainToUWORD(-2560));

    // The selected source's level moves its send at once; another's does not.
    mScreen->Take();
    Post(cSelector::PARAM_LEVEL + 2, WordBytes(GainToUWORD(-512)));
    Post(cSelector::PARAM_LEVEL + 1, WordBytes(GainToUWORD(0)));
    EXPECT_EQ(Heard(cSelector::PARAM_CURRENT_GAIN + 2).size(), 1u);
    EXPECT_TRUE(Heard(cSelector::PARAM_CURRENT_GAIN + 1).empty());

    // Out of range or the current selection: ignored, not passed on.
    mScreen->Take();
    Post(cSelector::PARAM_SELECTED, {3});
    Post(cSelector::PARAM_SELECTED, {2});
    EXPECT_EQ(Locked([&] { return mSelector->GetSelectedSource(); }), 2);
    EXPECT_TRUE(mScreen->Take().empty());
}

TEST_F(cSourceSelectorTest, FadeTimesStepTheSendsEveryFourthTickUntilTheyArrive)
{
    Start();
    Configure({MONO_AUX_CHANNEL, 0}, {{INPUT_CHANNEL, 0}, {INPUT_CHANNEL, 1}});
    // Source 0 is selected at 0 dB.
    Post(cSelector::PARAM_SELECTED, {1});
    Post(cSelector::PARAM_SELECTED, {0});
    Post(cSelector::PARAM_FADE_IN_TIME, WordBytes(512));  // 100 frames
    Post(cSelector::PARAM_FADE_OUT_TIME, WordBytes(256)); // 50 frames
    mScreen->Take();
    Post(cSelector::PARAM_SELECTED, {1});
    EXPECT_TRUE(Locked([&] { return mSelector->IsFading(); }));
    EXPECT_TRUE(Heard(cSelector::PARAM_CURRENT_GAIN).empty());

    int ticks = 0;
    // The limit of 1000 ticks turns a fade that does not end into a failure instead of a hang.
    for (; ticks < 1000 && Locked([&] { return mSelector->IsFading(); }); ++ticks)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_FALSE(Locked([&] { return mSelector->IsFading(); }));
    const std::vector<std::vector<UBYTE>> out = Heard(cSelector::PARAM_CURRENT_GAIN);
    const std::vector<std::vector<UBYTE>> in = Heard(cSelector::PARAM_CURRENT_GAIN + 1);
    // Three or more messages show that the gain moved in steps and did not jump to its end.
    ASSERT_GE(out.size(), 3u);
    ASSERT_GE(in.size(), 3u);
    EXPECT_EQ(out.back(), WordBytes(OFF_WORD));
    EXPECT_EQ(in.back(), WordBytes(GainToUWORD(0)));
    // One step per four ticks: the 100-frame fade takes about 100 ticks.
    EXPECT_GE(ticks, 90);
    EXPECT_LE(ticks, 120);
    // With 100 ticks this allows 26 messages, one for four ticks and one over.
    EXPECT_LE(in.size(), size_t(ticks / 4 + 1));
}

TEST_F(cSourceSelectorTest, FadeTimesTooShortForOneFrameSwitchAtOnce)
{
    Start();
    Configure({MONO_AUX_CHANNEL, 0}, {{INPUT_CHANNEL, 0}, {INPUT_CHANNEL, 1}});
    // 512 is 100 frames, so a frame is 5.12 time units and 5 still comes to less than one frame.
    for (UWORD time : {1, 2, 5})
    {
        SCOPED_TRACE(time);
        Post(cSelector::PARAM_FADE_IN_TIME, WordBytes(time));
        Post(cSelector::PARAM_FADE_OUT_TIME, WordBytes(time));
        // Picks the other of the two slots, so the selection changes in each round and is not
        // ignored as a repeat.
        const UBYTE next = UBYTE(1 - Locked([&] { return mSelector->GetSelectedSource(); }));
        Post(cSelector::PARAM_SELECTED, {next});
        Locked([&] {
            EXPECT_FALSE(mSelector->IsFading());
            EXPECT_EQ(mSelector->GetCurrentGain(next), 0);
            EXPECT_EQ(mSelector->GetCurrentGain(1 - next), sGainXFade::GAIN_OFF);
        });
    }
}

TEST_F(cSourceSelectorTest, EmptyingTheSelectedSlotSelectsTheFirstSource)
{
    Start();
    Configure({MONO_AUX_CHANNEL, 0},
          {{INPUT_CHANNEL, 0}, {INPUT_CHANNEL, 1}, {INPUT_CHANNEL, 2}, {INPUT_CHANNEL, 3}, {INPUT_CHANNEL, 4}});
    EXPECT_EQ(Heard(cSelector::PARAM_NUMBER_OF_SOURCES).back(), std::vector<UBYTE>{5});
    Post(cSelector::PARAM_SELECTED, {4});
    mScreen->Take();
    Post(cSelector::PARAM_SOURCES,
         SourceList({{INPUT_CHANNEL, 0}, {INPUT_CHANNEL, 1}, {INPUT_CHANNEL, 2}, {INPUT_CHANNEL, 3}}));
    EXPECT_EQ(Heard(cSelector::PARAM_NUMBER_OF_SOURCES), (std::vector<std::vector<UBYTE>>{{4}}));
    EXPECT_EQ(Heard(cSelector::PARAM_SELECTED), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(Locked([&] { return mSelector->GetSelectedSource(); }), 0);
}

TEST_F(cSourceSelectorTest, ANewStereoPairRemovesItsRightHandInputAndMovesTheLaterSlotsUp)
{
    Start();
    Configure({MONO_AUX_CHANNEL, 0}, {{INPUT_CHANNEL, 3}, {INPUT_CHANNEL, 5}, {MONO_GROUP_CHANNEL, 0}});
    Post(cSelector::PARAM_NAME + 0, {'G', 't', 'r', 0});
    Post(cSelector::PARAM_NAME + 1, {'B', 'a', 's', 's', 0});
    Post(cSelector::PARAM_COLOUR + 1, {5});
    mScreen->Take();
    sInputConfigurationSettings pairs;
    pairs.mStereo[1] = 1; // 2/3
    pairs.mStereo[2] = 1; // 4/5
    Locked([&] { mSelector->NewInputStereoConfiguration(pairs); });
    ASSERT_TRUE(cCoreRunner::Settle());
    Locked([&] {
        // Input 3 went; input 5 moved into slot 0 and was not looked at again.
        EXPECT_EQ(mSelector->GetSource(0), (sChannelStripKey{INPUT_CHANNEL, 5}));
        EXPECT_EQ(mSelector->GetSource(1), (sChannelStripKey{MONO_GROUP_CHANNEL, 0}));
        EXPECT_EQ(mSelector->GetSource(2).mChannelStripType, NO_CHANNEL_STRIP);
        EXPECT_STREQ(mSelector->GetSourceName(0), "Bass");
        EXPECT_EQ(mSelector->GetColour(0), 5);
        EXPECT_EQ(mSelector->GetNumberOfSources(), 2);
    });
    EXPECT_EQ(Heard(cSelector::PARAM_SOURCES).size(), 1u);
    // Slot 19 is told as well, although no name was posted to it: the move runs through to the
    // last slot.
    EXPECT_EQ(Heard(cSelector::PARAM_NAME + 19).size(), 1u);
    // Input 5 is now a right-hand channel: no link.
    EXPECT_EQ(Links(*mSelector, cSelector::PARAM_CURRENT_GAIN), 1);
    // The group now sits in slot 1 and has its mixer link there next to the screen's. Input 5
    // still counts as a source although it has none.
    EXPECT_EQ(Links(*mSelector, cSelector::PARAM_CURRENT_GAIN + 1), 2);
}

TEST_F(cSourceSelectorTest, TheStatusRoundTripsAndShortOrForeignStatusesAreRefused)
{
    Start();
    Configure({STEREO_MATRIX_CHANNEL, 0}, {{INPUT_CHANNEL, 7}, {MAIN_CHANNEL, 0}});
    Post(cSelector::PARAM_LEVEL + 1, WordBytes(GainToUWORD(-300)));
    // Ten letters and no null: the name field is 9 bytes, so 8 letters are kept and a null ends
    // them.
    Post(cSelector::PARAM_NAME + 1, {'M', 'a', 'i', 'n', 's', 'L', 'R', '-', 'x', 'y'});
    Post(cSelector::PARAM_FADE_OUT_TIME, WordBytes(40));
    mScreen->Take();
    Post(M_ALL_GET_CURRENT_STORE, {});
    std::vector<sReceived> replies = mScreen->Take();
    ASSERT_EQ(replies.size(), 1u);
    const std::vector<UBYTE> status = replies[0].mPayload;
    ASSERT_EQ(status.size(), 288u);
    // Layout checked here: output from byte 1, sources from 3, levels from 43, names from 88.
    // Source 1 is thus at 3 + 2 = 5 and level 1 at 43 + 2 = 45.
    EXPECT_EQ(status[1], STEREO_MATRIX_CHANNEL);
    EXPECT_EQ(status[5], MAIN_CHANNEL);
    EXPECT_EQ(SWORD((status[45] << 8) | status[46]), -300);
    EXPECT_EQ(status[86], 40);
    EXPECT_STREQ(reinterpret_cast<const char *>(status.data() + 88 + 9), "MainsLR-");

    // A fresh store, then the status: everything back, links included.
    QTemporaryDir other;
    {
        cSyscallPollLocker lock;
        mSelector.reset();
        // A second folder keeps the old file out of it, so what the new selector reports has to
        // come from the status.
        mStorage.reset(new cNonVolatileStorageManager(other.path() + "/store", 0x10000, false, true));
        mSelector.reset(new cSelector("Source Select Controller 01", *mStorage, mConfiguration, mPairs));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    Post(M_ALL_SET_CURRENT_STORE, status);
    Post(M_ALL_GET_CURRENT_STORE, {});
    replies = mScreen->Take();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mPayload, status);
    // This selector was built without Start(), so the screen is not linked to it, and the one
    // listener is the mixer link that the status brought back.
    EXPECT_EQ(Links(*mSelector, cSelector::PARAM_CURRENT_GAIN + 1), 1);

    std::vector<UBYTE> shortStatus = status;
    shortStatus.pop_back();
    // Another output kind goes into the bad statuses, so one that was accepted would show in the
    // check after it.
    shortStatus[1] = MONO_AUX_CHANNEL;
    std::vector<UBYTE> foreign = status;
    foreign[0] = 2;
    foreign[1] = MONO_AUX_CHANNEL;
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mSelector->GetHandle(),
        {{"one byte short", M_ALL_SET_CURRENT_STORE, shortStatus},
         {"version 2", M_ALL_SET_CURRENT_STORE, foreign},
         {"empty", M_ALL_SET_CURRENT_STORE, {}},
         {"sources one byte short", cSelector::PARAM_SOURCES, std::vector<UBYTE>(39, 1)},
         {"level of one byte", cSelector::PARAM_LEVEL, {1}},
         {"empty name", cSelector::PARAM_NAME, {}}},
        [&] { EXPECT_EQ(Locked([&] { return mSelector->GetOutput().mChannelStripType; }), STEREO_MATRIX_CHANNEL); }));

    // A scene-safe selector ignores a recall but takes a set.
    Locked([&] { mSelector->SetSceneSafe(true); });
    std::vector<UBYTE> recall = status;
    // The changed output shows whether the status was taken: the recall leaves the stereo matrix
    // in place, the plain set brings the mono aux.
    recall[1] = MONO_AUX_CHANNEL;
    Post(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, recall);
    EXPECT_EQ(Locked([&] { return mSelector->GetOutput().mChannelStripType; }), STEREO_MATRIX_CHANNEL);
    Post(M_ALL_SET_CURRENT_STORE, recall);
    EXPECT_EQ(Locked([&] { return mSelector->GetOutput().mChannelStripType; }), MONO_AUX_CHANNEL);

    // Tracking with nothing changed: an update fails; after a change it is
    // served.
    mScreen->Take();
    Post(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    Post(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, status);
    replies = mScreen->Take();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mMethod, M_REPLY_FAIL);
    EXPECT_TRUE(replies[0].mPayload.empty());
    // The colour is the one change between the two updates, and it turns the reply from FAIL into
    // OK.
    Post(cSelector::PARAM_COLOUR + 3, {2});
    mScreen->Take();
    Post(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, status);
    replies = mScreen->Take();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mMethod, M_REPLY_OK);
    EXPECT_EQ(replies[0].mPayload.size(), 288u);
}
} // namespace

namespace
{
TEST_F(cSourceSelectorTest, ANewMixerConfigurationMovesTheLinksToTheNewMixNumbers)
{
    Start();
    Configure({MONO_AUX_CHANNEL, 1}, {{INPUT_CHANNEL, 3}});
    // Worked out while mConfiguration still holds the old layout, because Mix() reads it at the
    // time of the call.
    const UWORD before = InputMixerProtocol::SendGain(3, Mix(MONO_AUX_CHANNEL, 1));
    EXPECT_EQ(Links(*mInputMixer, before), 1);

    // Four more mono groups push the auxes up.
    mConfiguration = MakeMixerConfiguration(6, 1, 0, 0, 2, 1, MAIN_MIX_MODE_LR, true, 2, 1, 1);
    Locked([&] { mSelector->NewMixerConfiguration(mConfiguration); });
    ASSERT_TRUE(cCoreRunner::Settle());
    const UWORD after = InputMixerProtocol::SendGain(3, Mix(MONO_AUX_CHANNEL, 1));
    // Without different numbers the two link counts below would look at the same parameter.
    ASSERT_NE(after, before);
    EXPECT_EQ(Links(*mInputMixer, before), 0);
    EXPECT_EQ(Links(*mInputMixer, after), 1);
}

TEST_F(cSourceSelectorTest, ARestartKeepsTheStoredSelectionAndItsLevel)
{
    Start();
    Configure({MONO_AUX_CHANNEL, 0}, {{INPUT_CHANNEL, 0}, {INPUT_CHANNEL, 1}});
    Post(cSelector::PARAM_LEVEL + 1, WordBytes(GainToUWORD(-768)));
    Post(cSelector::PARAM_SELECTED, {1});
    Start();
    Locked([&] {
        EXPECT_EQ(mSelector->GetSelectedSource(), 1);
        EXPECT_EQ(mSelector->GetNumberOfSources(), 2);
        // The stored level of the stored selection is the gain at once, with no new selection and
        // no tick.
        EXPECT_EQ(mSelector->GetCurrentGain(1), -768);
        EXPECT_EQ(mSelector->GetCurrentGain(0), sGainXFade::GAIN_OFF);
    });
    // A single link: the first selector's went with it, and the new one made its own from the
    // stored output and sources.
    EXPECT_EQ(Links(*mInputMixer, InputMixerProtocol::SendGain(1, Mix(MONO_AUX_CHANNEL, 0))), 1);
}
} // namespace
