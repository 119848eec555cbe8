// The bank switcher manager and its three banks over a running core, on the
// real surface channels and a store in a temporary folder: default layouts,
// the stored layout across a restart, freeze, FX short flags, statuses and
// tracking, the strips' keys and assign modes, selections, layers and the
// PAFL links. A panel probe stands in for the surface's controls.
#include "Support/BankSwitcherManagerFixture.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Support/CoreHarness.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "Support/TraceCollector.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/BankSwitcher/BankSwitcherManager.h"
#include "Surface/Core/BankSwitcher/SpillManager.h"
#include "Surface/Core/BankSwitcher/SurfaceFollowPanSettings.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include <memory>
#include <string>

namespace BankSwitcherTest
{
constexpr const char *PANEL = "Bank Test Panel";
constexpr const char *LEFT = BankSwitcherProtocol::LEFT_BANK_SWITCHER;
constexpr const char *MIDDLE = BankSwitcherProtocol::MIDDLE_BANK_SWITCHER;
constexpr const char *RIGHT = BankSwitcherProtocol::RIGHT_BANK_SWITCHER;
// The strip counts size the payloads below: a layout is two bytes for each strip on each of six
// layers, 144 bytes for the left bank and 96 for the right.
constexpr UBYTE LEFT_STRIPS = 12;
constexpr UBYTE RIGHT_STRIPS = 8;

// Runs the manager and its banks with a panel probe linked to them. The helpers send from the
// panel and read back what it received, so a test sees a bank as a surface control does.
class cBankSwitcherTest : public cBankSwitcherManagerFixture
{
protected:
    cBankSwitcherTest() : cBankSwitcherManagerFixture(PANEL) {}
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(cBankSwitcherManagerFixture::SetUp());
        // Pair index 2 covers inputs 2 * 2 and 2 * 2 + 1. It has to be set before OpenManager,
        // because the default layouts depend on which inputs are paired.
        mConfiguration.mStereoInputPairs[2] = true; // inputs 4 and 5
        cSyscallPollLocker lock;
        OpenPanel();
        OpenManager();
    }
    // Links a parameter to the same number on the panel without sync, so the panel hears of later
    // changes and not of the value in force. The lock ends before Settle waits for the core.
    void Link(const char *source, UWORD parameter)
    {
        {
            cSyscallPollLocker lock;
            RequestParameterLink(source, parameter, PANEL, parameter, false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Sends one request and gives the payload of its single reply. With no reply or several it
    // gives {1, 2, 3}, so that a check for an empty payload fails as well.
    std::vector<UBYTE> Reply(const cNetObject *to, UWORD method, const std::vector<UBYTE> &payload = {},
                             UWORD replyMethod = M_REPLY_OK)
    {
        mPanel->Clear();
        Send(to, method, payload);
        const auto replies = mPanel->ReceivedWithMethod(replyMethod);
        return replies.size() == 1 ? replies[0].mPayload : std::vector<UBYTE>{1, 2, 3};
    }
    // Collects what the panel was told for one parameter since it was last cleared, in order of
    // arrival. Tests count the entries as well as compare them, so a repeated message shows up.
    std::vector<std::vector<UBYTE>> Told(UWORD parameter)
    {
        std::vector<std::vector<UBYTE>> values;
        for (const sReceived &r : mPanel->ReceivedWithMethod(parameter))
            values.push_back(r.mPayload);
        return values;
    }
    // A strip that shows no control gives MIDI strip 99, a value no test expects, so that it
    // cannot be mistaken for the unused strip {0, 0}.
    sStripConfig Shown(eBank bank, UBYTE strip)
    {
        cSyscallPollLocker lock;
        const cChannelStripControl *control = Bank(bank)->GetShownControl(strip);
        return control != nullptr ? control->GetConfig() : sStripConfig{MIDI_STRIP_CHANNEL, 99};
    }
    cChannelStripControl *Channel(eChannelStripType type, UBYTE number)
    {
        cSyscallPollLocker lock;
        return mChannels->GetChannel(type, number);
    }
};

// Lets a strip be checked against plain numbers, type first and then the number from 0: {1, 4} is
// input 5 and {8, 0} is main 1.
bool operator==(const sStripConfig &a, const std::pair<int, int> &b) { return int(a.mType) == b.first && a.mNumber == b.second; }

TEST_F(cBankSwitcherTest, TheLeftBankSkipsTheSecondMemberOfAStereoPairAndShowsItAsUnused)
{
    cSyscallPollLocker lock;
    const cBankSwitcher *left = Bank(BANK_LEFT);
    // The sixth strip holds input index 6 where 5 might be expected: index 5 is the right side of
    // the pair set up in SetUp.
    const std::vector<std::pair<int, int>> expected = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 6}, {1, 7}};
    for (UBYTE s = 0; s < expected.size(); ++s)
        EXPECT_TRUE(left->GetStoredConfig(0, s) == expected[s]) << int(s);
    // Layer 1 has twelve strips and passes over index 5, so it uses up indices 0 to 12 and layer 2
    // starts at 13.
    EXPECT_TRUE(left->GetStoredConfig(1, 0) == std::make_pair(1, 13)) << "layer 2 goes on";
    const cBankSwitcher *right = Bank(BANK_RIGHT);
    EXPECT_TRUE(right->GetStoredConfig(0, 0) == std::make_pair(8, 0));
    // Entries run through the layers: layer index 1 of eight strips, strip 6, is 1 * 8 + 6 = 14,
    // the fifteenth.
    EXPECT_TRUE(right->GetStoredConfig(1, 6) == std::make_pair(5, 2)) << "entry 15: stereo aux 2";
    EXPECT_TRUE(right->GetStoredConfig(3, 0) == std::make_pair(1, 46)) << "entry 25: input 47";
    // The middle bank has no strips here but still exists and follows layers, which the linked
    // banks test uses.
    EXPECT_EQ(Bank(BANK_MIDDLE)->GetNumberOfStrips(), 0);
}

// What links to a strip once the bank shows its channels (the surface's
// rotaries and DCA mute LEDs, the editor's surface view) learns what is in
// force: the gain and pan rotary ranges, the DCA mute and the rotary type.
TEST_F(cBankSwitcherTest, ALinkMadeAfterTheStripsAreShownLearnsTheirRangesDCAMuteAndRotaryType)
{
    cChannelStripControl *input = Channel(INPUT_CHANNEL, 0);
    // The ranges are read from strip 0's listener, so the test means nothing unless that strip
    // already shows input 1.
    ASSERT_EQ(Shown(BANK_LEFT, 0), (sStripConfig{INPUT_CHANNEL, 0}));
    // The mute, like the rotary type below, is set before any link exists, so the panel can learn
    // it only from the link's sync.
    Send(input, cChannelStripControl::P_MUTED_BY_DCA, {1});
    UWORD gainLower = 0;
    UWORD gainUpper = 0;
    {
        cSyscallPollLocker lock;
        input->SetRotaryTypeNameColour(4, sStripSurfaceSettings::NO_CUSTOM_ROTARY); // "Pan"
        const cChannelListener *listener = Bank(BANK_LEFT)->GetListener(0);
        gainLower = listener->GetGainRotaryRangeLower();
        gainUpper = listener->GetGainRotaryRangeUpper();
    }
    // Guards the test itself: a range of 0 to 0xFFFF would not show that the answer carries the
    // strip's own gain range.
    ASSERT_NE(std::make_pair(gainLower, gainUpper), std::make_pair(UWORD(0), UWORD(0xFFFF)));
    struct sCase
    {
        const char *mName;
        UWORD mParameter;
        std::vector<UBYTE> mAnswer;
    };
    // A range goes out as lower and upper bound, each 16 bits with the high byte first, then one
    // more byte. The pan range is therefore 0 to 74.
    const sCase cases[] = {
        {"gain rotary range", cChannelListener::P_GAIN_ROTARY_RANGE,
         {UBYTE(gainLower >> 8), UBYTE(gainLower), UBYTE(gainUpper >> 8), UBYTE(gainUpper), 0}},
        {"pan rotary range", cChannelListener::P_PAN_ROTARY_RANGE, {0, 0, 0, 74, 0}},
        {"DCA mute", cChannelListener::P_MUTED_BY_DCA, {1}},
        {"rotary type", cChannelListener::P_ROTARY_TYPE, {4}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        mPanel->Clear();
        {
            cSyscallPollLocker lock;
            // The first true asks for sync, unlike the Link helper. The source then sends its
            // present value once, and the check wants exactly that one message.
            RequestParameterLink(LEFT, c.mParameter, PANEL, c.mParameter, true, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_EQ(Told(c.mParameter), (std::vector<std::vector<UBYTE>>{c.mAnswer}));
    }
}

// Each tick tells every layer whether a strip on it is peaking, changed or
// not: the peak LEDs' link has no sync, so an LED object that restarts
// learns the state at the next tick.
TEST_F(cBankSwitcherTest, EveryTickTellsEachLayerWhetherAStripOnItPeaks)
{
    // Each layer has its own parameter, counted up from P_LAYER_PEAK, so + 5 is the last of the
    // six layers.
    Link(LEFT, cBankSwitcher::P_LAYER_PEAK);
    Link(LEFT, UWORD(cBankSwitcher::P_LAYER_PEAK + 5));
    ASSERT_TRUE(cCoreRunner::Tick());
    // What the first tick says is thrown away, so the two ticks after it are counted with no
    // change of state between them. Each must still send its 0.
    mPanel->Clear();
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(Told(cBankSwitcher::P_LAYER_PEAK), (std::vector<std::vector<UBYTE>>{{0}, {0}}));
    EXPECT_EQ(Told(UWORD(cBankSwitcher::P_LAYER_PEAK + 5)), (std::vector<std::vector<UBYTE>>{{0}, {0}}));
}

// A bank's region of the surface's store: its begin sentinel, six layers of
// 8-byte strips, one freeze layer a strip and its end sentinel, each where
// the store aligns it; a bank without strips holds the two sentinels only.
TEST_F(cBankSwitcherTest, ABankTakesItsSentinelsLayoutAndFreezeLayersFromTheStore)
{
    // The strips start at offset 8, after the first sentinel is padded. Five strips take 8 + 6 * 5
    // * 8 = 248, five freeze bytes make 253, and the end sentinel goes to the next multiple of 8,
    // 256. For twelve, 584 + 12 = 596 becomes 600.
    const struct
    {
        UBYTE mStrips;
        qint64 mNextFree;
    } cases[] = {{0, 8 + 2}, {5, 256 + 2}, {12, 8 + 6 * 12 * 8 + 16 + 2}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(int(c.mStrips));
        cSyscallPollLocker lock;
        // Each case has a store file of its own, so the offset reached is the size of that one
        // bank's region.
        cNonVolatileStorageManager store(mDir.path() + QStringLiteral("/Region %1").arg(c.mStrips),
                                         cNonVolatileStorageManager::SURFACE_STORE_SIZE, true, true);
        cBankSwitcher::sSetup setup;
        setup.mName = "Region Bank";
        setup.mStorage = &store;
        setup.mStrips = c.mStrips;
        setup.mMakeLinks = false;
        // The bank takes its region while it is constructed, which is why the offset can be
        // checked straight away. The store is declared first and so outlives it.
        auto bank = MakeNetObject<cBankSwitcher>(setup);
        EXPECT_EQ(store.GetNextFreeOffset(), c.mNextFree);
    }
}

TEST_F(cBankSwitcherTest, AStripOnTheSecondMemberOfAStereoPairShowsTheUnusedStrip)
{
    // P_STRIP_SETTINGS has no header: it is type and number for each strip, layer after layer, and
    // must cover all six layers. Zero pairs are empty strips.
    std::vector<UBYTE> layout(2u * 6 * LEFT_STRIPS, 0);
    layout[0] = 1;
    // Input index 5 is the right side of the stereo pair and 4 the left. The order is reversed
    // here to show that the number decides and not the position.
    layout[1] = 5;
    layout[2] = 1;
    layout[3] = 4;
    Send(Bank(BANK_LEFT), cBankSwitcher::P_STRIP_SETTINGS, layout);
    EXPECT_TRUE(Shown(BANK_LEFT, 0) == std::make_pair(0, 0));
    EXPECT_TRUE(Shown(BANK_LEFT, 1) == std::make_pair(1, 4));
}

TEST_F(cBankSwitcherTest, TheStatusIsTheStoredLayoutAndSurvivesARestart)
{
    const std::vector<UBYTE> status = Reply(Bank(BANK_LEFT), M_ALL_GET_CURRENT_STORE);
    // Version and strip count, then twelve bytes a strip: six layers of type and number. That is
    // 146 bytes for the left bank and 98 for the right.
    ASSERT_EQ(status.size(), 2u + 12u * LEFT_STRIPS);
    EXPECT_EQ(status[0], cBankSwitcher::VERSION);
    EXPECT_EQ(status[1], LEFT_STRIPS);
    EXPECT_EQ(Reply(Bank(BANK_RIGHT), M_ALL_GET_CURRENT_STORE).size(), 2u + 12u * RIGHT_STRIPS);

    std::vector<UBYTE> changed = status;
    // Byte 2 is the first after the header, the type of strip 0 on layer 0, and byte 3 is its
    // number.
    changed[2] = 13; // a DCA on the first strip
    changed[3] = 2;
    Send(Bank(BANK_LEFT), M_ALL_SET_CURRENT_STORE, changed);
    // The manager and banks are made again from the store, so the changed layout has to have been
    // written there and not only held in the bank.
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(Reply(Bank(BANK_LEFT), M_ALL_GET_CURRENT_STORE), changed);
    EXPECT_TRUE(Shown(BANK_LEFT, 0) == std::make_pair(13, 2));
}

TEST_F(cBankSwitcherTest, ADamagedSentinelResetsTheLayout)
{
    // An all-empty layout is stored first, so that the default coming back can be told from the
    // stored layout simply surviving.
    std::vector<UBYTE> layout(2u * 6 * LEFT_STRIPS, 0);
    Send(Bank(BANK_LEFT), cBankSwitcher::P_STRIP_SETTINGS, layout);
    {
        cSyscallPollLocker lock;
        // The left bank's region follows the manager's: its first sentinel
        // is the first word after it that holds 0xC0ED.
        UBYTE *start = mStorage->GetStartAddress();
        ASSERT_NE(start, nullptr);
        bool damaged = false;
        // Sentinels are 16 bits wide and stand on even offsets, hence the step of 2. The search
        // stops at the first match, so only one bank's region is damaged.
        for (qint64 i = 0; i + 1 < mStorage->GetNextFreeOffset() && !damaged; i += 2)
            if (*reinterpret_cast<UWORD *>(start + i) == cBankSwitcher::SENTINEL_BEGINNING)
            {
                *reinterpret_cast<UWORD *>(start + i) = 0;
                damaged = true;
            }
        ASSERT_TRUE(damaged);
    }
    ASSERT_NO_FATAL_FAILURE(Restart());
    cSyscallPollLocker lock;
    // Strip 5 of the default is input index 6, because 5 is passed over; the stored layout would
    // give {0, 0}.
    EXPECT_TRUE(Bank(BANK_LEFT)->GetStoredConfig(0, 5) == std::make_pair(1, 6)) << "the default layout again";
}

TEST_F(cBankSwitcherTest, AFrozenStripKeepsItsChannelOnEveryLayer)
{
    Link(LEFT, cBankSwitcher::P_VISIBLE_SETTINGS);
    // The strip number is added to the parameter, so this freezes strip 2 while it shows input
    // index 2 on layer 0.
    Send(Bank(BANK_LEFT), cBankSwitcher::P_FREEZE_STRIP + 2, {1});
    Send(Bank(BANK_LEFT), cBankSwitcher::P_LAYER, {3});
    EXPECT_TRUE(Shown(BANK_LEFT, 2) == std::make_pair(1, 2));
    // An unfrozen strip does follow the layer: layer index 3, strip 3 is entry 3 * 12 + 3 = 39,
    // and the one input passed over makes it 40.
    EXPECT_TRUE(Shown(BANK_LEFT, 3) == std::make_pair(1, 40)) << "layer 4 of the inputs, one pair stereo";
    const auto visible = Told(cBankSwitcher::P_VISIBLE_SETTINGS);
    ASSERT_FALSE(visible.empty());
    for (int layer = 0; layer < 6; ++layer)
    {
        // The visible settings cover all six layers, not just the current one. Strip 2 of a layer
        // stands at 2 * (layer * 12 + 2): 4 on the first layer, 124 on the last. The frozen
        // channel has to appear at each.
        EXPECT_EQ(visible.back()[size_t(2 * (layer * LEFT_STRIPS + 2))], 1);
        EXPECT_EQ(visible.back()[size_t(2 * (layer * LEFT_STRIPS + 2) + 1)], 2) << layer;
    }
}

TEST_F(cBankSwitcherTest, AnFXReturnThatIsNotShortShowsUnusedAndLosesTheSelection)
{
    // Right bank, layer 4 (entries 19 to 24): FX returns 0 to 3 on strips 4 to 7.
    Send(Bank(BANK_RIGHT), cBankSwitcher::P_LAYER, {2});
    // The layout still holds FX return 0 at this strip, but the bank shows the unused strip until
    // that return's short flag is set.
    EXPECT_TRUE(Shown(BANK_RIGHT, 4) == std::make_pair(0, 0)) << "short flags start clear";
    Send(Bank(BANK_RIGHT), cBankSwitcher::P_FX_RETURN_SHORT + 0, {1});
    EXPECT_TRUE(Shown(BANK_RIGHT, 4) == std::make_pair(12, 0));
    // The return is selected while it is visible, so that clearing its flag below has a selection
    // to take away.
    Send(mManager.get(), cBankSwitcherManager::P_SELECTED_CHANNEL, {12, 0});
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mManager->GetSelectedControl(), mChannels->GetChannel(FX_RETURN_CHANNEL, 0));
    }
    Link(RIGHT, cBankSwitcher::P_VISIBLE_SETTINGS);
    Send(Bank(BANK_RIGHT), cBankSwitcher::P_FX_RETURN_SHORT + 0, {0});
    EXPECT_TRUE(Shown(BANK_RIGHT, 4) == std::make_pair(0, 0));
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mManager->GetSelectedControl(), mChannels->GetUnusedChannel());
    }
    const auto visible = Told(cBankSwitcher::P_VISIBLE_SETTINGS);
    ASSERT_FALSE(visible.empty());
    // Layer index 2, strip 4 of eight: 2 * (2 * 8 + 4) = 40, and the number follows the type at
    // 41.
    const size_t entry = size_t(2 * (2 * RIGHT_STRIPS + 4));
    EXPECT_EQ(visible.back()[entry], 0);
    EXPECT_EQ(visible.back()[entry + 1], 0);
}

TEST_F(cBankSwitcherTest, AStatusFromFewerStripsFillsInOrderAndClearsTheRest)
{
    // Six mains, as many as there can be, then six inputs.
    std::vector<UBYTE> status = {1, 2};
    // The header claims two strips, so the status carries 6 * 2 = 12 entries. The right bank's
    // first layer takes entries 0 to 7 and its second the rest, whatever layers they had before.
    for (int i = 0; i < 12; ++i)
    {
        status.push_back(i < 6 ? 9 : INPUT_CHANNEL); // 9 is read as a main
        status.push_back(UBYTE(i));
    }
    Link(RIGHT, cBankSwitcher::P_FREEZE_STRIP);
    Send(Bank(BANK_RIGHT), M_ALL_SET_CURRENT_STORE, status);
    cSyscallPollLocker lock;
    EXPECT_TRUE(Bank(BANK_RIGHT)->GetStoredConfig(0, 0) == std::make_pair(8, 0));
    // Second layer, strip 3 is entry 8 + 3 = 11, input index 11 and the last one sent. The strips
    // after it are emptied rather than keeping their old channels.
    EXPECT_TRUE(Bank(BANK_RIGHT)->GetStoredConfig(1, 3) == std::make_pair(int(INPUT_CHANNEL), 11)) << "entry 12";
    EXPECT_TRUE(Bank(BANK_RIGHT)->GetStoredConfig(1, 4) == std::make_pair(0, 0));
    // Strip 0's freeze state is sent once with the recall, even though the strip was never frozen
    // here.
    EXPECT_EQ(Told(cBankSwitcher::P_FREEZE_STRIP).size(), 1u);
}

TEST_F(cBankSwitcherTest, StatusErrorsTrackingAndTheRecallFilter)
{
    const std::vector<UBYTE> before = Reply(Bank(BANK_RIGHT), M_ALL_GET_CURRENT_STORE);
    // Each is wrong in a different way: an unknown version, a status shorter than its eight strips
    // need, and three layouts that do not fill the bank. The layout must come through all five
    // unchanged.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        Bank(BANK_RIGHT)->GetHandle(), {{"version 2", M_ALL_SET_CURRENT_STORE, {2, 8, 1, 1}},
                                        {"short", M_ALL_SET_CURRENT_STORE, {1, 8, 1, 1, 1}},
                                        {"short layout", cBankSwitcher::P_STRIP_SETTINGS, {1, 1}},
                                        {"visible", cBankSwitcher::P_VISIBLE_SETTINGS, {1, 1}},
                                        {"spill", cBankSwitcher::P_SPILL_SETTINGS, {1, 1}}}));
    EXPECT_EQ(Reply(Bank(BANK_RIGHT), M_ALL_GET_CURRENT_STORE), before);

    Send(Bank(BANK_RIGHT), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    // With tracking on and nothing changed, the update is answered by a failure with an empty
    // payload. A missing answer would give Reply's {1, 2, 3} and fail the check.
    EXPECT_TRUE(Reply(Bank(BANK_RIGHT), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, M_REPLY_FAIL).empty());
    std::vector<UBYTE> changed = before;
    // Only the type of strip 0 on layer 0 changes, to a DCA; its number stays as it was.
    changed[2] = 13;
    {
        cSyscallPollLocker lock;
        Bank(BANK_RIGHT)->SetRecallFilter(true);
    }
    // The recall filter acts only on the IF_NOT_SAFED method. The plain recall two lines down is
    // taken while the filter is still on, and then counts as a tracked change.
    Send(Bank(BANK_RIGHT), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, changed);
    EXPECT_EQ(Reply(Bank(BANK_RIGHT), M_ALL_GET_CURRENT_STORE), before) << "the filter keeps the layout";
    Send(Bank(BANK_RIGHT), M_ALL_SET_CURRENT_STORE, changed);
    EXPECT_EQ(Reply(Bank(BANK_RIGHT), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), changed);
}

// The surface's channel selector sends its empty select release to the
// manager after every selection: taken without a word, while a method the
// manager does not handle still reaches the base.
TEST_F(cBankSwitcherTest, TheManagerTakesTheSelectReleaseQuietly)
{
    // The collector must exist before the messages are sent, as its counts cover the traces made
    // while it lives.
    cTraceCollector traces;
    Link(cBankSwitcherManager::OBJECT_NAME, cBankSwitcherManager::P_SELECT_RELEASE);
    mPanel->Clear();
    Send(mManager.get(), cBankSwitcherManager::P_SELECT_RELEASE, {});
    EXPECT_EQ(traces.Count(QStringLiteral("Unknown Method")), 0);
    EXPECT_EQ(traces.Count(QStringLiteral("length")), 0);
    // The release is not passed on to objects linked to it either: the panel has a link and hears
    // nothing.
    EXPECT_TRUE(mPanel->ReceivedWithMethod(cBankSwitcherManager::P_SELECT_RELEASE).empty());
    // 0x1009 is 4105, the number the trace prints. It shows that the quiet release is a case of
    // its own and that other methods are still reported.
    Send(mManager.get(), 0x1009, {1});
    EXPECT_EQ(traces.Count(QStringLiteral("Unknown Method: 4105")), 1);
}

TEST_F(cBankSwitcherTest, WithResetHeldAFaderSnapsTo196UpAndToZeroDown)
{
    Link(LEFT, cChannelListener::P_FADER);
    Send(Bank(BANK_LEFT), cBankSwitcher::P_RESET, {1});
    mPanel->Clear();
    // A fader value is 16 bits, high byte first. With reset held the value sent only gives a
    // direction: 100 is a move up, so the fader goes to 196, which is a gain of 0x8000.
    Send(Bank(BANK_LEFT), cChannelListener::P_FADER, {0, 100});
    auto told = Told(cChannelListener::P_FADER);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], (std::vector<UBYTE>{0, 196}));
    EXPECT_EQ(Channel(INPUT_CHANNEL, 0)->GetMainGain(), 0x8000);
    // 150 is more than the 100 sent before, yet it counts as down, because it is compared with the
    // 196 the fader snapped to.
    Send(Bank(BANK_LEFT), cChannelListener::P_FADER, {0, 150});
    told = Told(cChannelListener::P_FADER);
    // The panel was not cleared in between, so the first answer is still at index 0 and the new
    // one at index 1.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1], (std::vector<UBYTE>{0, 0}));
    EXPECT_EQ(Channel(INPUT_CHANNEL, 0)->GetMainGain(), 0);
}

TEST_F(cBankSwitcherTest, CopyHeldSendsTheShownChannelFromSelectAndMix)
{
    Link(LEFT, cBankSwitcher::P_SELECT_COPY);
    Link(LEFT, cBankSwitcher::P_MIX_COPY);
    // While copy is held, the select and mix keys send the type and number of the shown channel on
    // the copy parameters instead of doing their usual work.
    Send(Bank(BANK_LEFT), cBankSwitcher::P_COPY, {1});
    Send(Bank(BANK_LEFT), cBankSwitcher::P_SELECT + 4, {1});
    Send(Bank(BANK_LEFT), cChannelListener::P_MIX + 5, {1});
    EXPECT_EQ(Told(cBankSwitcher::P_SELECT_COPY), (std::vector<std::vector<UBYTE>>{{1, 4}}));
    // Strip 5 shows input index 6, so the number sent is the channel's and not the strip's. Strip
    // 4 and input 4 happen to agree.
    EXPECT_EQ(Told(cBankSwitcher::P_MIX_COPY), (std::vector<std::vector<UBYTE>>{{1, 6}}));
    cSyscallPollLocker lock;
    EXPECT_NE(mManager->GetSelectedMix().mType, INPUT_CHANNEL) << "copy held selects no mix";
}

TEST_F(cBankSwitcherTest, KeysWithoutPermissionAreBlockedAndInformedBack)
{
    Link(LEFT, cBankSwitcher::P_SELECT + 1);
    Link(LEFT, cChannelListener::P_MIX + 1);
    // With mDenied at 7 the select key is blocked and at 8 the mix key, so each press below meets
    // its own refusal and both are counted in mBlocked.
    mDenied = 7;
    Send(Bank(BANK_LEFT), cBankSwitcher::P_SELECT + 1, {1});
    mDenied = 8;
    Send(Bank(BANK_LEFT), cChannelListener::P_MIX + 1, {1});
    EXPECT_EQ(mBlocked, 2);
    // A blocked press is answered with 0, so that the key which sent 1 does not stay lit.
    EXPECT_EQ(Told(cBankSwitcher::P_SELECT + 1), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(Told(cChannelListener::P_MIX + 1), (std::vector<std::vector<UBYTE>>{{0}}));
}

TEST_F(cBankSwitcherTest, PrePostModeSelectLeavesTheLEDOffAndMixAssignInformsTheSwitchBack)
{
    Link(LEFT, cBankSwitcher::P_SELECT + 2);
    Link(LEFT, cChannelListener::P_MIX + 2);
    // In this mode a select press does not select: the channel stays unselected and the last thing
    // the key's LED hears is 0.
    Send(Bank(BANK_LEFT), cBankSwitcher::P_LEFT_PRE_POST, {1});
    Send(Bank(BANK_LEFT), cBankSwitcher::P_SELECT + 2, {1});
    ASSERT_FALSE(Told(cBankSwitcher::P_SELECT + 2).empty());
    // Only the last message counts, since the key may be told more than once on the way to its
    // final state.
    EXPECT_EQ(Told(cBankSwitcher::P_SELECT + 2).back(), (std::vector<UBYTE>{0}));
    {
        cSyscallPollLocker lock;
        EXPECT_NE(mManager->GetSelectedControl(), mChannels->GetChannel(INPUT_CHANNEL, 2));
    }
    // In assign mode the mix key works as a momentary switch: the press is answered with one 0.
    // The panel is cleared first so that only this press is counted.
    Send(Bank(BANK_LEFT), cBankSwitcher::P_LEFT_ASSIGN, {1});
    mPanel->Clear();
    Send(Bank(BANK_LEFT), cChannelListener::P_MIX + 2, {1});
    EXPECT_EQ(Told(cChannelListener::P_MIX + 2), (std::vector<std::vector<UBYTE>>{{0}}));
}

TEST_F(cBankSwitcherTest, FreezeAssignShowsFrozenStripsAndResetUnfreezesAll)
{
    Link(cBankSwitcherManager::OBJECT_NAME, cBankSwitcherManager::P_SHOW_NOTIFICATION);
    Link(cBankSwitcherManager::OBJECT_NAME, cBankSwitcherManager::P_HIDE_NOTIFICATION);
    Send(Bank(BANK_LEFT), cBankSwitcher::P_FREEZE_ASSIGN, {1});
    EXPECT_EQ(Told(cBankSwitcherManager::P_SHOW_NOTIFICATION), (std::vector<std::vector<UBYTE>>{{0, 1}}));
    // In freeze assign mode a strip's mix key freezes it on the layer the bank is on, here 0, so
    // the freeze layer becomes 0 and no longer NOT_FROZEN.
    Send(Bank(BANK_LEFT), cChannelListener::P_MIX + 3, {1});
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(Bank(BANK_LEFT)->GetChannelStripFreezeLayer(3), 0);
    }
    Send(Bank(BANK_LEFT), cBankSwitcher::P_FREEZE_ASSIGN, {0});
    EXPECT_EQ(Told(cBankSwitcherManager::P_HIDE_NOTIFICATION).size(), 1u);
    // Reset has to be held before freeze assign is pressed. The same key then releases the frozen
    // strips, and the notification's second value is 0 instead of 1.
    Send(Bank(BANK_LEFT), cBankSwitcher::P_RESET, {1});
    mPanel->Clear();
    Send(Bank(BANK_LEFT), cBankSwitcher::P_FREEZE_ASSIGN, {1});
    EXPECT_EQ(Told(cBankSwitcherManager::P_SHOW_NOTIFICATION), (std::vector<std::vector<UBYTE>>{{0, 0}}));
    cSyscallPollLocker lock;
    EXPECT_EQ(Bank(BANK_LEFT)->GetChannelStripFreezeLayer(3), cBankSwitcher::NOT_FROZEN);
}

TEST_F(cBankSwitcherTest, SelectingAChannelLightsItsSelectKeyAndHomeClearsEverything)
{
    Link(LEFT, cBankSwitcher::P_SELECT + 3);
    Link(LEFT, cBankSwitcher::P_LAYER);
    // Input index 3 is on strip 3 of the left bank's first layer, so that strip's select key is
    // the one that lights.
    Send(mManager.get(), cBankSwitcherManager::P_SELECTED_CHANNEL, {1, 3});
    EXPECT_EQ(Told(cBankSwitcher::P_SELECT + 3), (std::vector<std::vector<UBYTE>>{{1}}));
    // Leaves layer 0 first, so that home has a layer to bring back as well as a selection to
    // clear.
    Send(Bank(BANK_LEFT), cBankSwitcher::P_LAYER, {2});
    mPanel->Clear();
    Send(mManager.get(), cBankSwitcherManager::P_HOME, {1});
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mManager->GetSelectedControl(), mChannels->GetUnusedChannel());
        EXPECT_EQ(Bank(BANK_LEFT)->GetCurrentLayer(), 0);
    }
    ASSERT_FALSE(Told(cBankSwitcher::P_LAYER).empty());
    // Home has to tell linked controls of the layer change and not just make it, or a layer key
    // would go on showing layer 2.
    EXPECT_EQ(Told(cBankSwitcher::P_LAYER).back(), (std::vector<UBYTE>{0}));
}

TEST_F(cBankSwitcherTest, LinkedBanksFollowEachOthersLayerAndAnEqualLayerIsOnlyEchoed)
{
    // The flags are for left, middle and right in that order: the left bank is not linked and
    // stays on layer 0 while the middle one follows the right.
    Send(mManager.get(), cBankSwitcherManager::P_LAYERS_LINKED, {0, 1, 1});
    Send(Bank(BANK_RIGHT), cBankSwitcher::P_LAYER, {4});
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(Bank(BANK_MIDDLE)->GetCurrentLayer(), 4);
        EXPECT_EQ(Bank(BANK_LEFT)->GetCurrentLayer(), 0);
    }
    Link(RIGHT, cBankSwitcher::P_LAYER);
    // From another object than the panel, so that the echo reaches it.
    ASSERT_TRUE(cCoreRunner::Post(Bank(BANK_RIGHT)->GetHandle(), cBankSwitcher::P_LAYER, {4}));
    // The bank is already on layer 4, so nothing is changed or passed to the linked bank; the
    // sender's value is merely sent round once.
    EXPECT_EQ(Told(cBankSwitcher::P_LAYER).size(), 1u) << "the echo alone";
}

TEST_F(cBankSwitcherTest, TheManagerStatusIs37BytesAndOlderVersionsAreTaken)
{
    std::vector<UBYTE> status = Reply(mManager.get(), M_ALL_GET_CURRENT_STORE);
    ASSERT_EQ(status.size(), 37u);
    // The first byte is the version, 5. The checks after it pin single defaults by position, so
    // moving a field in the status breaks them.
    EXPECT_EQ(status[0], 5);
    EXPECT_EQ(status[4], 1) << "RTA peak band default";
    EXPECT_EQ(status[31], 1);
    EXPECT_EQ(status[33], 0);
    EXPECT_EQ(status[36], 1);

    // Version 2 carries no display mode. One other than the default is set first, to see that
    // recalling such a status leaves it alone.
    Send(mManager.get(), cBankSwitcherManager::P_DISPLAY_MODE, {3});
    std::vector<UBYTE> v2(status.begin(), status.begin() + 23);
    v2[0] = 2;
    v2[22] = 4; // rotary function
    // Without the display mode byte at 23, later fields stand one place lower in version 2: its
    // byte 26 is read back at 27, its 27 at 28 and its last, 32, at 33.
    v2.insert(v2.end(), {1, 1, 0, 1, /*spill*/ 1, 1, 0, 0, 1, 1});
    ASSERT_EQ(v2.size(), 33u);
    Send(mManager.get(), M_ALL_SET_CURRENT_STORE, v2);
    status = Reply(mManager.get(), M_ALL_GET_CURRENT_STORE);
    EXPECT_EQ(status[22], 4);
    EXPECT_EQ(status[23], 3) << "a version 2 status keeps the display mode";
    EXPECT_EQ(status[27], 1);
    EXPECT_EQ(status[28], 1);
    EXPECT_EQ(status[33], 1);

    const std::vector<UBYTE> before = status;
    // Both checks on a status are covered: a version above 5 is refused even at full length, and a
    // known version when it is too short. The two single parameters are refused for their value
    // and their length.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mManager->GetHandle(), {{"version 6", M_ALL_SET_CURRENT_STORE, std::vector<UBYTE>(37, 6)},
                                {"short version 5", M_ALL_SET_CURRENT_STORE, {5, 0, 0}},
                                {"PAFL 10", cBankSwitcherManager::P_PAFL_NUMBER, {10}},
                                {"spill channel", cBankSwitcherManager::P_SPILL_CHANNEL, {1, 1}}}));
    EXPECT_EQ(Reply(mManager.get(), M_ALL_GET_CURRENT_STORE), before);
}

TEST_F(cBankSwitcherTest, ThePAFLNumberMovesThePAFLLEDLink)
{
    std::unique_ptr<cProbe> dca;
    std::unique_ptr<cListener> led;
    std::unique_ptr<cProbe> repeater;
    std::unique_ptr<cListener> meters[2];
    {
        cSyscallPollLocker lock;
        // The probes and listeners stand in for the objects at both ends of the manager's PAFL and
        // metering links, which are looked up by name.
        dca.reset(new cProbe(DCALevelsAndMutesProtocol::OBJECT_NAME, 0x300));
        led.reset(new cListener(SurfaceObjectNames::PAFL_LED, 4));
        repeater.reset(new cProbe(RTAControlProtocol::METERING_REPEATER_NAME, 0xE00));
        meters[0].reset(new cListener(SurfaceObjectNames::MAIN_METER_LEFT, 4));
        meters[1].reset(new cListener(SurfaceObjectNames::MAIN_METER_RIGHT, 4));
    }
    // The manager linked before the objects existed: remake with them there.
    Send(mManager.get(), cBankSwitcherManager::P_PAFL_NUMBER, {0});
    // Makes the DCA probe send a change to whatever is linked to that parameter now, so the LED's
    // count shows which PAFL the link starts from.
    auto change = [&](UWORD parameter) {
        {
            cSyscallPollLocker lock;
            dca->Change(parameter, 0x0100);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    };
    change(DCALevelsAndMutesProtocol::PAFLActive(0));
    EXPECT_EQ(led->ReceivedWithMethod(0x1000).size(), 1u);
    Send(mManager.get(), cBankSwitcherManager::P_PAFL_NUMBER, {1});
    led->Clear();
    change(DCALevelsAndMutesProtocol::PAFLActive(0));
    // The old link has to be taken away and not just joined by a new one, or PAFL 1 would go on
    // lighting the LED after the move to PAFL 2.
    EXPECT_TRUE(led->ReceivedWithMethod(0x1000).empty());
    change(DCALevelsAndMutesProtocol::PAFLActive(1));
    EXPECT_EQ(led->ReceivedWithMethod(0x1000).size(), 1u);
    cSyscallPollLocker lock;
    EXPECT_EQ(mManager->GetPAFLNumber(), 1);
    led.reset();
    dca.reset();
    repeater.reset();
    meters[0].reset();
    meters[1].reset();
}

// The manager answers whether a mix's send pans follow the main pans from
// the rack's follow-pan list as the surface mirrors it: the first entry
// that is that mix in the current mixer configuration decides, anything
// else answers false, and a list of the wrong length changes nothing.
TEST_F(cBankSwitcherTest, FollowPanAnswersTheFirstEntryOfTheMixInTheRacksList)
{
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    mixer.mNumberOfStereoAuxes = 2;
    mixer.mNumberOfStereoMatrices = 1;
    mConfiguration.mMixer = mixer;
    // The new mixer configuration is set before the restart, so that the manager starts with two
    // stereo auxes and one stereo matrix. The mirror is fetched afterwards, from the new manager.
    Restart();
    const cNetObject *mirror = mManager->GetFollowPanSettings();
    ASSERT_NE(mirror, nullptr);
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(gRegistryRouter->FindObjectByName("Surface Follow Pan Settings"), mirror);
    }
    const UBYTE aux0 = mixer.GetNumberOfMixChannel(STEREO_AUX_CHANNEL, 0);
    const UBYTE aux1 = mixer.GetNumberOfMixChannel(STEREO_AUX_CHANNEL, 1);
    const UBYTE matrix0 = mixer.GetNumberOfMixChannel(STEREO_MATRIX_CHANNEL, 0);
    const UBYTE monoAux0 = mixer.GetNumberOfMixChannel(MONO_AUX_CHANNEL, 0);
    auto follows = [this](UBYTE mix) {
        cSyscallPollLocker lock;
        return mManager->IsMixNumberFollowPanOn(mix);
    };
    // Before any list has arrived the answer is false for each of the four mixes.
    for (UBYTE mix : {aux0, aux1, matrix0, monoAux0})
        EXPECT_FALSE(follows(mix)) << int(mix);

    // Aux 0 follows, aux 1 does not, matrix 0 follows; a later entry for
    // aux 0, an empty entry and an aux the configuration lacks are passed by.
    Send(mirror, cSurfaceFollowPanSettings::P_SETTINGS,
         {STEREO_AUX_CHANNEL, 1, 0, 0, 0, 0, 1, 0, STEREO_AUX_CHANNEL, 0, 1, 0, STEREO_AUX_CHANNEL, 5, 1, 1,
          STEREO_MATRIX_CHANNEL, 0, 1, 1, STEREO_AUX_CHANNEL, 0, 0, 0});
    EXPECT_TRUE(follows(aux0));
    EXPECT_FALSE(follows(aux1));
    EXPECT_TRUE(follows(matrix0));
    EXPECT_FALSE(follows(monoAux0));
    // A stereo mix is matched by the number of its left side alone, so the next number up finds no
    // entry.
    EXPECT_FALSE(follows(UBYTE(aux0 + 1))) << "the right side of a stereo mix is not its number";

    // A list cut short is refused whole.
    {
        cTraceCollector traces;
        // Three bytes are not a whole number of four-byte entries. If the list were taken in part,
        // or dropped and cleared, the two checks after this block would fail.
        Send(mirror, cSurfaceFollowPanSettings::P_SETTINGS, {STEREO_AUX_CHANNEL, 0, 0});
        EXPECT_EQ(traces.Count("Unexpected message length"), 1);
    }
    EXPECT_TRUE(follows(aux0));
    EXPECT_TRUE(follows(matrix0));

    // An empty list clears it.
    Send(mirror, cSurfaceFollowPanSettings::P_SETTINGS, {});
    EXPECT_FALSE(follows(aux0));
    EXPECT_FALSE(follows(matrix0));
}

// The rack's "Follow Pan Settings" (the rack's prefix is empty): it records the
// links made to it and informs its listeners of a list.
class cRackFollowPanStandIn : public cProbe
{
public:
    cRackFollowPanStandIn() : cProbe(RackObjectNames::FOLLOW_PAN_SETTINGS, 2) {}
    void Publish(const std::vector<UBYTE> &list)
    {
        // The list goes out as method 0x1000, the source parameter of the link the test below
        // makes, so only objects linked to that parameter hear it.
        cJTNetMessage message = MakeCoreMessage(0xFFFF, 0, 0xFFFF, 0x1000, list);
        InformOtherObjects(message);
    }
};

// The manager asks for a link from the rack's list to its mirror with
// sync; made as it asks, the mirror follows every list the rack sends.
TEST_F(cBankSwitcherTest, TheFollowPanMirrorIsLinkedToTheRacksListWithSync)
{
    std::unique_ptr<cRackFollowPanStandIn> rack;
    {
        cSyscallPollLocker lock;
        rack.reset(new cRackFollowPanStandIn);
    }
    int rows = 0;
    // The test makes the link from the manager's own request rather than from fixed values, so a
    // wrong parameter or direction there would also stop the lists below from arriving.
    for (const sBankLink &link : mManager->GetAssignments())
        if (link.mSource == RackObjectNames::FOLLOW_PAN_SETTINGS && link.mSourceParameter == 0x1000)
        {
            ++rows;
            EXPECT_EQ(link.mDestination, "Surface Follow Pan Settings");
            EXPECT_EQ(link.mDestinationParameter, 0x1000);
            EXPECT_TRUE(link.mSync);
            EXPECT_FALSE(link.mBidirectional);
            cSyscallPollLocker lock;
            RequestParameterLink(link.mSource, link.mSourceParameter, link.mDestination,
                                 link.mDestinationParameter, link.mSync, link.mBidirectional);
        }
    // Exactly one: two requests would deliver each list twice, and none would leave the loop's
    // checks unrun.
    EXPECT_EQ(rows, 1);
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        cSyscallPollLocker lock;
        // A link with sync asks the source for its present value. The rack's side records one such
        // request, and it must name the mirror's handle.
        ASSERT_EQ(rack->mSyncs.size(), 1u);
        EXPECT_EQ(rack->mSyncs[0].mHandle, mManager->GetFollowPanSettings()->GetHandle());
    }
    const sMixerConfigurationSettings mixer = mConfiguration.mMixer;
    ASSERT_TRUE(mixer.DoesMixChannelExist(MONO_AUX_CHANNEL, 0));
    const UBYTE aux = mixer.GetNumberOfMixChannel(MONO_AUX_CHANNEL, 0);
    for (bool follow : {true, false})
    {
        {
            cSyscallPollLocker lock;
            // One four-byte entry. Sending it first with the flag set and then clear shows that a
            // later list replaces the former, as the size stays 1.
            rack->Publish({MONO_AUX_CHANNEL, 0, UBYTE(follow), 0});
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        cSyscallPollLocker lock;
        ASSERT_EQ(mManager->GetFollowPanSettings()->GetFollowPanSettings().size(), 1u);
        EXPECT_EQ(mManager->IsMixNumberFollowPanOn(aux), follow);
    }
    // A malformed list leaves the mirror as it was.
    {
        cSyscallPollLocker lock;
        // Six bytes are an entry and a half. The whole first entry must not be taken either, so
        // the mono aux from the last good list is still there.
        rack->Publish({STEREO_AUX_CHANNEL, 0, 1, 0, STEREO_AUX_CHANNEL, 1});
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        cSyscallPollLocker lock;
        ASSERT_EQ(mManager->GetFollowPanSettings()->GetFollowPanSettings().size(), 1u);
        EXPECT_EQ(mManager->GetFollowPanSettings()->GetFollowPanSettings()[0].mChannelStripKey.mChannelStripType,
                  MONO_AUX_CHANNEL);
    }
    {
        cSyscallPollLocker lock;
        mManager.reset();
        rack.reset();
    }
}


TEST_F(cBankSwitcherTest, SpillSettingsAreKeptInTheStoreAndOutOfRangeOnesRefused)
{
    Send(mManager.get(), cBankSwitcherManager::P_SPILL_ORDER, {1});
    Send(mManager.get(), cBankSwitcherManager::P_SPILL_LAYOUT, {1});
    // The bank's index is added to the parameter: 2 is the right bank, after left and middle.
    Send(mManager.get(), cBankSwitcherManager::P_SPILL_BANK + 2, {1});
    // 7 is accepted, but kept as a flag, so the status below shows 1. The order and layout, by
    // contrast, refuse a value out of range.
    Send(mManager.get(), cBankSwitcherManager::P_SPILL_DIRECTION, {7});
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mManager->GetHandle(), {{"order 2", cBankSwitcherManager::P_SPILL_ORDER, {2}},
                                {"layout 5", cBankSwitcherManager::P_SPILL_LAYOUT, {5}},
                                {"empty bank", cBankSwitcherManager::P_SPILL_BANK, {}}}));
    // The status is read from a manager made again from the store, so it shows both that the good
    // values were kept and that the refused ones were not written.
    ASSERT_NO_FATAL_FAILURE(Restart());
    const std::vector<UBYTE> status = Reply(mManager.get(), M_ALL_GET_CURRENT_STORE);
    ASSERT_EQ(status.size(), 37u);
    EXPECT_EQ(status[29], 1) << "strip order";
    EXPECT_EQ(status[30], 1) << "chosen banks";
    EXPECT_EQ(status[31], 1) << "left bank by default";
    EXPECT_EQ(status[33], 1) << "right bank";
    EXPECT_EQ(status[34], 1) << "direction, stored as a flag";
}

TEST_F(cBankSwitcherTest, ADCAMixPressInSpillModeGoesToTheSpillManagerAndSpillsTheDCA)
{
    // Spill mode has to be on first; it is what sends a DCA's mix press to the spill manager
    // instead of making the DCA the selected mix.
    Send(mManager.get(), cBankSwitcherManager::P_SPILL_MODE, {1});
    // Read before the lock below is taken, and used afterwards to show that the spill really
    // changed what the strip shows.
    const sStripConfig before = Shown(BANK_LEFT, 0);
    {
        cSyscallPollLocker lock;
        mManager->SelectMixChannel(DCA_CHANNEL, 2, 0, BANK_MIDDLE, 0, 3);
        const cSpillManager *spill = mManager->GetSpillManager();
        ASSERT_NE(spill, nullptr);
        EXPECT_EQ(spill->GetPreviousSourceType(), DCA_CHANNEL);
        EXPECT_EQ(spill->GetPreviousSourceNumber(), 2);
        // Spilling starts even though the DCA has no members, and its number is kept both as the
        // current source and as the last one pressed.
        EXPECT_TRUE(spill->CurrentlySpilling());
        EXPECT_EQ(spill->GetSpillSourceNumber(), 2);
        EXPECT_NE(mManager->GetSelectedMix().mType, DCA_CHANNEL) << "the DCA is not the selected mix";
    }
    // The DCA has no members: the left bank shows empty strips.
    EXPECT_FALSE(Shown(BANK_LEFT, 0) == before);
    EXPECT_TRUE(Shown(BANK_LEFT, 0) == std::make_pair(0, 0));
}

TEST_F(cBankSwitcherTest, ACustomRotaryChangeTellsEveryStripItsNewMode)
{
    cChannelStripControl *input = Channel(INPUT_CHANNEL, 0);
    ASSERT_NE(input, nullptr);
    // The index is added to the parameter, so this is the second of the custom rotaries. The
    // payload is mode, strip type, strip number and colour.
    Send(mManager.get(), cBankSwitcherManager::P_CUSTOM_ROTARY + 1, {8, 0, 0, 0});
    cSyscallPollLocker lock;
    // One event for one change. The strip is told although it is not itself named in the
    // definition.
    EXPECT_EQ(input->GetEventCount(cChannelStripControl::EVENT_NEW_ROTARY_MODE), 1);
    EXPECT_EQ(mManager->GetSurfaceSettings().mCustomRotaries[1].mMode, 8);
}

// A mix a peer selects must be one of the surface's strips its keys could
// select: any other is refused with one trace, the mix selected stays and
// the peer is told it back. An FX return or DCA past the last, a MIDI strip
// or a mix the configuration lacks was kept and passed on to every screen.
TEST_F(cBankSwitcherTest, ASelectedMixWithoutAStripIsRefusedAndTheMixSelectedToldBack)
{
    // The third byte goes with the type and number; the refusals below send back all three as they
    // were taken here.
    Send(mManager.get(), cBankSwitcherManager::P_SELECTED_MIX, {MONO_AUX_CHANNEL, 2, 2});
    {
        cSyscallPollLocker lock;
        ASSERT_TRUE(mManager->GetSelectedMix() == std::make_pair(int(MONO_AUX_CHANNEL), 2));
    }
    // Linked only after the good mix is set, so what the panel hears later comes from the refused
    // ones.
    Link(BankSwitcherProtocol::OBJECT_NAME, cBankSwitcherManager::P_SELECTED_MIX);
    const std::vector<UBYTE> kept = {MONO_AUX_CHANNEL, 2, 2};
    struct sCase
    {
        const char *mName;
        std::vector<UBYTE> mMix;
    };
    // Most of these are one past the last of their kind, counting from 0. The last case shows that
    // "no strip" is valid only with number 0.
    const sCase cases[] = {
        {"FX return 16", {FX_RETURN_CHANNEL, 16, 0}}, {"DCA 24", {DCA_CHANNEL, 24, 0}},
        {"MIDI strip 0", {MIDI_STRIP_CHANNEL, 0, 0}}, {"strip type 9", {9, 0, 0}},
        {"strip type 99", {99, 0, 0}},                {"mono aux 10 of 10", {MONO_AUX_CHANNEL, 10, 10}},
        {"stereo aux 0 of none", {STEREO_AUX_CHANNEL, 0, 0}}, {"no strip, number 3", {NO_CHANNEL_STRIP, 3, 0}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        mPanel->Clear();
        cTraceCollector traces;
        Send(mManager.get(), cBankSwitcherManager::P_SELECTED_MIX, c.mMix);
        EXPECT_EQ(traces.Count(QStringLiteral("")), 1);
        EXPECT_EQ(traces.Count(QStringLiteral("selected mix of strip type")), 1);
        // The peer is told the mix that is still selected, so that its screen does not go on
        // showing the one it asked for.
        EXPECT_EQ(Told(cBankSwitcherManager::P_SELECTED_MIX), (std::vector<std::vector<UBYTE>>{kept}));
        cSyscallPollLocker lock;
        EXPECT_TRUE(mManager->GetSelectedMix() == std::make_pair(int(MONO_AUX_CHANNEL), 2));
    }
    // The last there are of each kind are taken.
    for (const std::vector<UBYTE> &mix :
         {std::vector<UBYTE>{FX_RETURN_CHANNEL, 15, 0}, {DCA_CHANNEL, 23, 0}, {MONO_AUX_CHANNEL, 9, 9},
          {MONO_WEDGE_CHANNEL, 0, 0}, {NO_CHANNEL_STRIP, 0, 0}})
    {
        // The counterpart of the refusals: index 15 where 16 was refused, 23 where 24 was, and
        // mono aux 9 of the ten. "No strip" with number 0 is taken too, as the way to clear the
        // selection.
        cTraceCollector traces;
        Send(mManager.get(), cBankSwitcherManager::P_SELECTED_MIX, mix);
        EXPECT_EQ(traces.Count(QStringLiteral("refused")), 0) << int(mix[0]) << " " << int(mix[1]);
        cSyscallPollLocker lock;
        EXPECT_TRUE(mManager->GetSelectedMix() == std::make_pair(int(mix[0]), int(mix[1])));
    }
}

// A strip layout is shown at every boot, by the surface and by the screens
// that follow it: an entry naming a strip there cannot be (an FX return,
// DCA, mix or MIDI strip past the last of its kind) keeps what the bank had,
// with one trace, while the rest of the layout is taken, from a peer, who is
// told the layout taken, or from a show.
TEST_F(cBankSwitcherTest, ALayoutEntryNamingAStripThereCannotBeKeepsItsStripAlone)
{
    const std::vector<UBYTE> status = Reply(Bank(BANK_LEFT), M_ALL_GET_CURRENT_STORE);
    ASSERT_EQ(status.size(), 2u + 12u * LEFT_STRIPS);
    // The status without its version and strip count has the same form as P_STRIP_SETTINGS, so one
    // layout serves for both ways of sending it.
    const std::vector<UBYTE> layout(status.begin() + 2, status.end());
    // Layer 0, strip 6 goes to main 1 with every layout below.
    std::vector<UBYTE> taken = layout;
    // A good change next to the bad entry. It shows that the rest of the layout is taken and not
    // just left as it was.
    taken[2 * 6] = MAIN_CHANNEL;
    taken[2 * 6 + 1] = 0;
    std::vector<UBYTE> takenStatus = {status[0], status[1]};
    takenStatus.insert(takenStatus.end(), taken.begin(), taken.end());
    Link(LEFT, cBankSwitcher::P_STRIP_SETTINGS);
    struct sCase
    {
        const char *mName;
        UBYTE mType;
        UBYTE mNumber;
    };
    const sCase cases[] = {
        {"FX return 16", FX_RETURN_CHANNEL, 16}, {"DCA 24", DCA_CHANNEL, 24},
        {"MIDI strip 32", MIDI_STRIP_CHANNEL, 32}, {"stereo aux 65", STEREO_AUX_CHANNEL, 65},
        {"main 6", MAIN_CHANNEL, 6},             {"the wedge's number 1", MONO_WEDGE_CHANNEL, 1},
        {"input 128", INPUT_CHANNEL, 128},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        std::vector<UBYTE> bad = taken;
        // Strip 5 stands at bytes 10 and 11. In the expected layout it keeps the first layout's
        // channel, as only the entry itself is refused.
        bad[2 * 5] = c.mType; // layer 0, strip 5
        bad[2 * 5 + 1] = c.mNumber;
        {
            // Back to the first layout, so that the entry taken is a change.
            Send(Bank(BANK_LEFT), cBankSwitcher::P_STRIP_SETTINGS, layout);
            // Makes sure the reset worked: strip 6 shows an input again, so main 1 appearing later
            // is due to the layout under test.
            ASSERT_EQ(Shown(BANK_LEFT, 6), (sStripConfig{INPUT_CHANNEL, layout[2 * 6 + 1]}));
        }
        mPanel->Clear();
        {
            cTraceCollector traces;
            Send(Bank(BANK_LEFT), cBankSwitcher::P_STRIP_SETTINGS, bad);
            EXPECT_EQ(traces.Count(QStringLiteral("")), 1);
            EXPECT_EQ(traces.Count(QStringLiteral("strip layout refused")), 1);
        }
        // What goes back is the layout as taken, with the old strip 5 in place, and not an echo of
        // the one sent.
        EXPECT_EQ(Told(cBankSwitcher::P_STRIP_SETTINGS), (std::vector<std::vector<UBYTE>>{taken}));
        EXPECT_EQ(Shown(BANK_LEFT, 6), (sStripConfig{MAIN_CHANNEL, 0}));
        EXPECT_EQ(Reply(Bank(BANK_LEFT), M_ALL_GET_CURRENT_STORE), takenStatus);
        // Back to the first layout once more. Without this the show below would find the good
        // change already made and prove nothing.
        Send(Bank(BANK_LEFT), cBankSwitcher::P_STRIP_SETTINGS, layout);
        // The same bad layout as a show sends it, with the version and strip count put in front.
        // It must come to the same stored status and a single trace.
        std::vector<UBYTE> show = {status[0], status[1]};
        show.insert(show.end(), bad.begin(), bad.end());
        {
            cTraceCollector traces;
            Send(Bank(BANK_LEFT), M_ALL_SET_CURRENT_STORE, show);
            EXPECT_EQ(traces.Count(QStringLiteral("")), 1);
            EXPECT_EQ(traces.Count(QStringLiteral("strip layout refused")), 1);
        }
        EXPECT_EQ(Reply(Bank(BANK_LEFT), M_ALL_GET_CURRENT_STORE), takenStatus);
        EXPECT_EQ(Shown(BANK_LEFT, 6), (sStripConfig{MAIN_CHANNEL, 0}));
    }
    // The last of each kind are taken.
    std::vector<UBYTE> last = layout;
    // These go onto strips 0 to 5 of layer 0. FX return 15, DCA 23, MIDI strip 31, main 5 and
    // input 127 are each one below a number refused above.
    const UBYTE pairs[][2] = {{FX_RETURN_CHANNEL, 15}, {DCA_CHANNEL, 23}, {MIDI_STRIP_CHANNEL, 31},
                              {STEREO_AUX_CHANNEL, 31}, {MAIN_CHANNEL, 5}, {INPUT_CHANNEL, 127}};
    for (size_t i = 0; i < sizeof pairs / sizeof pairs[0]; ++i)
    {
        last[2 * i] = pairs[i][0];
        last[2 * i + 1] = pairs[i][1];
    }
    cTraceCollector traces;
    Send(Bank(BANK_LEFT), cBankSwitcher::P_STRIP_SETTINGS, last);
    EXPECT_EQ(traces.Count(QStringLiteral("refused")), 0);
    const std::vector<UBYTE> lastTaken = Reply(Bank(BANK_LEFT), M_ALL_GET_CURRENT_STORE);
    ASSERT_EQ(lastTaken.size(), status.size());
    // The whole layout is compared, so this also shows that none of the other strips was altered
    // on the way into the store.
    EXPECT_EQ(std::vector<UBYTE>(lastTaken.begin() + 2, lastTaken.end()), last);
}

// A custom rotary's definition is kept and shown at every boot: a mode past
// "Stereo Width", a strip there cannot be or no LED colour is refused with
// one trace, from a peer, who is told the definition kept, or from a show.
TEST_F(cBankSwitcherTest, ACustomRotaryOfNoModeStripOrColourIsRefused)
{
    // Mode, strip type, strip number and colour. It is sent before the panel is linked, so it is
    // not counted among the answers below.
    const std::vector<UBYTE> kept = {2, MONO_AUX_CHANNEL, 1, 4};
    const UWORD rotary = cBankSwitcherManager::P_CUSTOM_ROTARY + 2;
    Send(mManager.get(), rotary, kept);
    Link(BankSwitcherProtocol::OBJECT_NAME, rotary);
    struct sCase
    {
        const char *mName;
        std::vector<UBYTE> mDefinition;
        const char *mWhat;
    };
    // Each case breaks one field and leaves the others valid, so the trace must name that field. A
    // MIDI strip is refused here even with number 0, although a bank's layout takes one.
    const sCase cases[] = {
        {"mode 13", {13, MONO_AUX_CHANNEL, 1, 4}, "its mode"},
        {"stereo aux 65", {2, STEREO_AUX_CHANNEL, 65, 4}, "its strip"},
        {"FX return 16", {8, FX_RETURN_CHANNEL, 16, 4}, "its strip"},
        {"a MIDI strip", {8, MIDI_STRIP_CHANNEL, 0, 4}, "its strip"},
        {"colour 8", {3, MONO_AUX_CHANNEL, 1, 8}, "its colour"},
    };
    const std::vector<UBYTE> before = Reply(mManager.get(), M_ALL_GET_CURRENT_STORE);
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        mPanel->Clear();
        {
            cTraceCollector traces;
            Send(mManager.get(), rotary, c.mDefinition);
            EXPECT_EQ(traces.Count(QStringLiteral("")), 1);
            EXPECT_EQ(traces.Count(QString::fromLatin1(c.mWhat)), 1);
        }
        // The peer gets the definition that is still in force, as with a refused mix, so its
        // display can go back to it.
        EXPECT_EQ(Told(rotary), (std::vector<std::vector<UBYTE>>{kept}));
        std::vector<UBYTE> show = before;
        // Definitions start at byte 6 and take four bytes each, so rotary 2 stands at 14. Four of
        // them end at 21, just before the rotary function at 22.
        std::copy(c.mDefinition.begin(), c.mDefinition.end(), show.begin() + 6 + 4 * 2); // version, 5 flags
        {
            cTraceCollector traces;
            Send(mManager.get(), M_ALL_SET_CURRENT_STORE, show);
            EXPECT_EQ(traces.Count(QStringLiteral("custom rotary of mode")), 1);
        }
        // The show was otherwise equal to the status in force, so getting the same bytes back
        // shows that the bad definition was not kept.
        EXPECT_EQ(Reply(mManager.get(), M_ALL_GET_CURRENT_STORE), before);
    }
}

TEST_F(cBankSwitcherTest, PatchChangesReachTheStripsThatShowASocketAndRefreshTheView)
{
    cChannelStripControl *input = Channel(INPUT_CHANNEL, 0);
    cChannelStripControl *aux = Channel(MONO_AUX_CHANNEL, 0);
    ASSERT_NE(input, nullptr);
    ASSERT_NE(aux, nullptr);
    // The manager is called directly from here on instead of through messages, so the lock is held
    // for the rest of the test.
    cSyscallPollLocker lock;
    // The strip may have had view events while starting up, so the check at the end counts from
    // here and not from 0.
    const int views = input->GetEventCount(cChannelStripControl::EVENT_VIEW);
    mManager->NewLocalOutputPatch();
    mManager->NewVJOutputPatch();
    // Both output patch changes reach the aux, which shows an output socket, and neither reaches
    // the input.
    EXPECT_EQ(aux->GetEventCount(cChannelStripControl::EVENT_OUTPUT_PATCH), 2);
    EXPECT_EQ(input->GetEventCount(cChannelStripControl::EVENT_OUTPUT_PATCH), 0);
    mManager->NewIPChannelPatch();
    // The input channel patch goes the other way: to the input and not to the aux.
    EXPECT_EQ(input->GetEventCount(cChannelStripControl::EVENT_IP_CHANNEL_PATCH), 1);
    EXPECT_EQ(aux->GetEventCount(cChannelStripControl::EVENT_IP_CHANNEL_PATCH), 0);
    // The view is refreshed by all three changes, also on a strip that got no patch event from two
    // of them.
    EXPECT_EQ(input->GetEventCount(cChannelStripControl::EVENT_VIEW), views + 3);
}
} // namespace BankSwitcherTest
