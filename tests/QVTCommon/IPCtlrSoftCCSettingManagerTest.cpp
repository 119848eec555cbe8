// The continuous-controller setting manager on a running core: a recording
// owner that stands in for the IP-controller manager (its echo parameter
// and the range, position and push-switch calls), the real screen manager
// linked to a recording screen, and rack stand-ins under the names the
// assignment helpers give, which echo each write to their other listeners.
#include "QVTCommon/IPCtlrSoftCCSettingManager.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/IPCtlrLCDScreenManager.h"
#include "QVTCommon/IPCtlrManager.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTCommon/Protocol/ZerodBInputProtocol.h"
#include "QVTCommon/SceneManager/SceneHeader.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftControls/SoftKeyRig.h"
#include "QVTCommon/VodAzuvSceneHeaderGetter.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QMutexLocker>
#include <memory>
#include <string>
#include <vector>

namespace IPCtlrSoftCCSettingManagerTestDetail
{
namespace CCP = IPCtlrCCSettingManagerProtocol;
namespace SCR = IPControllerScreenProtocol;
namespace SSP = SourceSelectorProtocol;
using SoftKeyRig::cEchoRack;
using tBytes = std::vector<UBYTE>;

// The display name goes into both name formats: ScreenManagerName uses it for the screen manager,
// Build for the setting manager. The setting manager works out its screen's name itself, as the
// shift test checks with GetScreenName, so both must start from the same text.
constexpr char DISPLAY_NAME[] = "Test NR5 - 1";
// Given to the owner as its object name and to the setting manager as the name to link to. If the
// two differed, the links would miss the owner's echo parameter.
constexpr char MANAGER_NAME[] = "Test NR5 Manager 01";
constexpr char SCREEN_OBJECT[] = "Test Unit LCD Screen 01";
constexpr char METERING_REPEATER[] = "Test CC Metering Repeater";
// Echo parameter of controller 0. Controller `index` uses ECHO + index, so the shift controller 6
// is looked for at ECHO + 6.
constexpr UWORD ECHO =
    cIPCtlrManager::ParameterBlocks(cIPCtlrManager::KindCounts(IPCTLR_MANAGER_TYPE_0)).mControllerEcho;
constexpr UWORD NR5_PARAMETERS = IPControllerHolderProtocol::NR5_MANAGER_PARAMETERS;

// Reads text from a payload starting at byte `from`, up to the first NUL or the payload's end, so
// an unterminated text is not overrun. Screen widgets put bytes before their text: tests pass 1
// for the north widget (its type) and 2 for the south widget (type and alignment). A `from` past
// the end gives an empty string.
std::string Text(const tBytes &payload, size_t from = 0)
{
    std::string text;
    for (size_t i = from; i < payload.size() && payload[i] != 0; ++i)
        text += char(payload[i]);
    return text;
}

// Turns text into a payload, with a closing NUL unless told otherwise. The unterminated form
// exists for the test that sends a source name without its NUL.
tBytes Bytes(const std::string &text, bool terminated = true)
{
    tBytes bytes(text.begin(), text.end());
    if (terminated)
        bytes.push_back(0);
    return bytes;
}

// High byte first, the order in which 16-bit values travel in these messages: 0x7000 becomes
// {0x70, 0x00}.
tBytes Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value)}; }

// The rack's source selector `number` (from 1) under the stand-ins' prefix.
std::string SelectorName(int number)
{
    char name[MAX_OBJECT_NAME_LENGTH + 1];
    // Selectors are numbered from 1 in names but from 0 in a setting, so a setting with selector 2
    // belongs to SelectorName(3).
    snprintf(name, sizeof name, SSP::CONTROLLER_NAME_FORMAT, number);
    return std::string(SoftKeyRig::PREFIX) + name;
}

// One recorded range call without its controller index. The equality lets whole vectors of calls
// be compared, so a surplus or lacking call fails a test as well as a wrong limit.
struct sRange
{
    UWORD mMinimum, mMaximum;
    bool mOff;
    bool operator==(const sRange &o) const
    {
        return mMinimum == o.mMinimum && mMaximum == o.mMaximum && mOff == o.mOff;
    }
};

// The IP-controller manager as the setting manager sees it: its echo
// parameter is a real one (links reach it); the owner's own informs are
// recorded, and a push switch state goes back to the controllers of the
// screen as the manager does.
class cRecordingOwner : public cEchoRack, public cIPCtlrSoftCCSettingOwner
{
public:
    cRecordingOwner() : cEchoRack(MANAGER_NAME, NR5_PARAMETERS) {}

    void SetContinuousControllerRange(UBYTE index, UWORD minimum, UWORD maximum, bool offAtMinimum) override
    {
        // Calls can come in from the running core while the test thread reads the records, so
        // recording and reading both take the mutex.
        QMutexLocker lock(&mMutex);
        mRanges.push_back({index, {minimum, maximum, offAtMinimum}});
    }
    void SetContinuousControllerValue(UBYTE index, UWORD value) override
    {
        QMutexLocker lock(&mMutex);
        mValues.push_back({index, value});
    }
    void SetCCSwitchState(UWORD index, bool pressed) override
    {
        {
            // The mutex is held just for the record and released before the controllers are
            // called. A cancelled switch can make a controller call SetContinuousControllerValue
            // on this same object, which locks mMutex again; a QMutex is not recursive by default,
            // so keeping it here would deadlock.
            QMutexLocker lock(&mMutex);
            mSwitchStates.push_back({index, pressed});
        }
        // The second argument marks the change as a cancel. A time-out that reports "not pressed"
        // to the owner therefore comes back as RotarySwitchStateChanged(false, true), which ends
        // the selection without choosing anything.
        for (cIPCtlrSoftCCSettingManager *controller : mControllers)
            controller->RotarySwitchStateChanged(pressed, true);
    }
    bool CCLocalDeviceLinking() const override { return mLocalLinking; }
    UBYTE CCLCDView() const override { return mView; }
    std::string CCObjectNamePrefix() const override { return SoftKeyRig::PREFIX; }
    std::string CCMeteringRepeaterName() const override { return METERING_REPEATER; }

    // Returns a copy in call order, made under the mutex, so that a caller can compare it while
    // further calls arrive. The controller index is dropped, since these tests run one controller
    // at a time.
    std::vector<sRange> Ranges()
    {
        QMutexLocker lock(&mMutex);
        std::vector<sRange> ranges;
        for (const auto &r : mRanges)
            ranges.push_back(r.second);
        return ranges;
    }
    std::vector<UWORD> Values()
    {
        QMutexLocker lock(&mMutex);
        std::vector<UWORD> values;
        for (const auto &v : mValues)
            values.push_back(v.second);
        return values;
    }
    std::vector<std::pair<UWORD, bool>> SwitchStates()
    {
        QMutexLocker lock(&mMutex);
        return mSwitchStates;
    }
    // Forgets the recorded calls but not the messages written to the echo parameter. Those belong
    // to cEchoRack and go with Clear(), so a test that reuses the owner for both needs both.
    void ClearCalls()
    {
        QMutexLocker lock(&mMutex);
        mRanges.clear();
        mValues.clear();
        mSwitchStates.clear();
    }

    // Atomic because a test changes it without the dispatch lock while the core may be asking for
    // it.
    std::atomic<bool> mLocalLinking{true};
    std::atomic<UBYTE> mView{0};
    std::vector<cIPCtlrSoftCCSettingManager *> mControllers; // dispatch lock

private:
    QMutex mMutex;
    std::vector<std::pair<UBYTE, sRange>> mRanges;
    std::vector<std::pair<UBYTE, UWORD>> mValues;
    std::vector<std::pair<UWORD, bool>> mSwitchStates;
};

// Builds a setting from the few values a test cares about. Left out, they mean no channels, the
// full range 0 to 0xFFFF, not off at minimum, the first source selector and no audio taper.
cIPCtlrContinuousControllerSetting Setting(eIPCtlrContinuousControllerFunction function,
                                           sChannelStripKey first = UNUSED_CHANNEL_KEY,
                                           sChannelStripKey second = UNUSED_CHANNEL_KEY, UWORD minimum = 0,
                                           UWORD maximum = 0xFFFF, bool off = false, UBYTE selector = 0,
                                           bool taper = false)
{
    return cIPCtlrContinuousControllerSetting(function, first, second, minimum, maximum, off, selector, taper);
}

class cSoftCCSettingManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Net objects are made and destroyed under the dispatch lock here and throughout, so that
        // the running core does not deliver to them halfway.
        cSyscallPollLocker lock;
        // The helpers come first because the screen manager, and later the setting manager, are
        // handed a plain pointer to them.
        mHelpers = MakeNetObject<cSoftControlAssignmentHelpers>(
            "Test CC Helpers", SoftKeyRig::PREFIX, MeteringProtocol::RACK_METERING_REPEATER_NAME,
            MIDIManagerProtocol::SURFACE_OBJECT_NAME, SceneManagerProtocol::RACK_OBJECT_NAME, SoftKeyRig::Mixer(),
            SoftKeyRig::Inputs());
        mOwner = std::make_unique<cRecordingOwner>();
        mScreenObject = std::make_unique<cProbe>(SCREEN_OBJECT, SCR::SCREEN_PARAMETERS);
        mScreen = MakeNetObject<cIPCtlrLCDScreenManager>(ScreenManagerName().c_str(), nullptr, mHelpers.get());
        // The screen object is linked by name, so it was made just before. Whatever the screen
        // manager sends then ends up in the record of mScreenObject.
        mScreen->LinkToLCDScreen(SCREEN_OBJECT);
        // Stands under the name that the owner's CCMeteringRepeaterName gives, so a meter link
        // shows up as a listener on this object.
        mRepeater = std::make_unique<cEchoRack>(METERING_REPEATER, MeteringProtocol::REPEATER_PARAMETERS);
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        // The owner holds plain pointers to the controllers, so its list is emptied before the
        // manager goes; a late switch call would otherwise reach a destroyed object.
        mOwner->mControllers.clear();
        // The manager holds plain pointers to the owner, the helpers and the screen manager, so it
        // goes before all three. The helpers go last because the screen manager was given them
        // too.
        mManager.reset();
        mScreen.reset();
        mGetter.reset();
        mStandIns.clear();
        mScreenObject.reset();
        mRepeater.reset();
        mOwner.reset();
        mHelpers.reset();
    }

    static std::string ScreenManagerName()
    {
        char name[MAX_OBJECT_NAME_LENGTH + 1];
        // The number 1 belongs to screen 0, the screen of controller 0 and of its shift controller
        // 6.
        snprintf(name, sizeof name, SCR::SCREEN_MANAGER_NAME_FORMAT, DISPLAY_NAME, 1);
        return name;
    }

    // Makes a rack object under the name that the links will look for. The fixture owns it, and
    // the returned pointer stays good until mStandIns is cleared, even when the vector grows,
    // since the vector holds pointers and not the objects. `parameters` is a count, so it must
    // reach the highest parameter a test uses.
    cEchoRack *StandIn(const std::string &name, UWORD parameters)
    {
        cSyscallPollLocker lock;
        mStandIns.push_back(std::make_unique<cEchoRack>(name.c_str(), parameters));
        return mStandIns.back().get();
    }

    // Controller `index` of an NR5 manager with the setting, in place of
    // the one built before; links settled, the screen's record cleared.
    void Build(const cIPCtlrContinuousControllerSetting &setting, UBYTE index = 0)
    {
        {
            cSyscallPollLocker lock;
            // The name is the one of the manager built before: it goes first.
            mOwner->mControllers.clear();
            mManager.reset();
            char name[MAX_OBJECT_NAME_LENGTH + 1];
            // Names count controllers from 1 while `index` counts from 0, so controller 6 is named
            // with 7.
            snprintf(name, sizeof name, CCP::OBJECT_NAME_FORMAT, DISPLAY_NAME, index + 1);
            // The echo parameter moves with the index, which ties this controller to its own
            // parameter at the owner.
            mManager = MakeNetObject<cIPCtlrSoftCCSettingManager>(name, setting, MANAGER_NAME, UWORD(ECHO + index),
                                                                  DISPLAY_NAME, mOwner.get(), IPCTLR_MANAGER_TYPE_0, 0,
                                                                  index, mHelpers.get(), mScreen.get());
            // Registers the new controller so that SetCCSwitchState can pass a switch state back
            // to it.
            mOwner->mControllers = {mManager.get()};
        }
        // A fatal assertion leaves just this helper, not the test that called it. That is why
        // callers wrap Build in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(cCoreRunner::Settle());
        // Drops what the build itself sent to the screen, so a later check sees the effect of the
        // test's own step. A test about the build's own output cannot use Build for this reason.
        mScreenObject->Clear();
    }
    // Runs `call` on the manager under the dispatch lock, then lets the core settle with the lock
    // released. The messages the call sent have arrived by the time the next line checks them.
    template <typename tCall>
    void Call(tCall call)
    {
        {
            cSyscallPollLocker lock;
            call(*mManager);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // What the screen was last sent on a parameter (nothing: empty).
    tBytes LastOnScreen(UWORD parameter)
    {
        // An empty result stands both for nothing received and for an empty payload. Where a test
        // must know that a blank was really sent, it compares the whole payload, as with the south
        // widget's type, alignment and NUL.
        const std::vector<sReceived> received = mScreenObject->ReceivedWithMethod(parameter);
        return received.empty() ? tBytes() : received.back().mPayload;
    }
    std::string LastTextOnScreen(UWORD parameter, size_t from = 0) { return Text(LastOnScreen(parameter), from); }

    // Declared first, so it is destroyed last and the core outlives the net objects below it.
    cCoreRunner mCore;
    tNetObjectPtr<cSoftControlAssignmentHelpers> mHelpers;
    std::unique_ptr<cRecordingOwner> mOwner;
    std::unique_ptr<cProbe> mScreenObject;
    tNetObjectPtr<cIPCtlrLCDScreenManager> mScreen;
    std::unique_ptr<cEchoRack> mRepeater;
    std::vector<std::unique_ptr<cEchoRack>> mStandIns;
    // Filled by the scene tests alone; elsewhere it stays null and resetting it in TearDown does
    // nothing.
    tNetObjectPtr<cVodAzuvSceneHeaderGetter> mGetter;
    tNetObjectPtr<cIPCtlrSoftCCSettingManager> mManager;
};
} // namespace IPCtlrSoftCCSettingManagerTestDetail

using namespace IPCtlrSoftCCSettingManagerTestDetail;

// ---- main links ----

TEST_F(cSoftCCSettingManagerTest, MixerFunctionsLinkTheirParameterBothWaysWithNameColourAndMeterAsTheirRowSays)
{
    // One row per function: the strips it works on, whether a meter is expected on the screen, and
    // the range the owner should be given.
    struct sCase
    {
        const char *mName;
        eIPCtlrContinuousControllerFunction mFunction;
        sChannelStripKey mFirst, mSecond;
        bool mTaper;
        bool mMeter;
        sRange mRange;
    };
    const sChannelStripKey input2{INPUT_CHANNEL, 2};
    // Both input level rows pass the same limits, 0x4500 to 0x8A00, but audio taper replaces them
    // with 0 to 255. The off mark stays set either way. Pan is the row without a meter.
    const sCase cases[] = {
        {"input level", IPCTLR_CC_INPUT_LEVEL, input2, UNUSED_CHANNEL_KEY, false, true, {0x4500, 0x8A00, true}},
        {"input level, audio taper", IPCTLR_CC_INPUT_LEVEL, input2, UNUSED_CHANNEL_KEY, true, true, {0, 255, true}},
        {"mix level",
         IPCTLR_CC_MIX_LEVEL,
         {MONO_AUX_CHANNEL, 1},
         UNUSED_CHANNEL_KEY,
         false,
         true,
         {0x4500, 0x8A00, true}},
        {"aux send level",
         IPCTLR_CC_AUX_SEND_LEVEL,
         input2,
         {MONO_AUX_CHANNEL, 1},
         false,
         true,
         {0x4500, 0x8A00, true}},
        {"pan", IPCTLR_CC_PAN, input2, UNUSED_CHANNEL_KEY, false, false, {0x4500, 0x8A00, true}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // The function decides which helper pair gives the object and the parameter: a send needs
        // both strips, pan and the levels just the first.
        const bool send = c.mFunction == IPCTLR_CC_AUX_SEND_LEVEL;
        const bool pan = c.mFunction == IPCTLR_CC_PAN;
        const std::string object = send  ? mHelpers->GetSendGainNetObjectName(c.mFirst, c.mSecond)
                                   : pan ? mHelpers->GetPanNetObjectName(c.mFirst)
                                         : mHelpers->GetGainNetObjectName(c.mFirst);
        const UWORD parameter = send  ? mHelpers->GetSendGainParameter(c.mFirst, c.mSecond)
                                : pan ? mHelpers->GetPanParameter(c.mFirst)
                                      : mHelpers->GetGainParameter(c.mFirst);
        // A zero parameter or an empty name would mean that the helpers do not know the strip, and
        // the link checks below would then test nothing.
        ASSERT_NE(parameter, 0);
        ASSERT_FALSE(object.empty());
        // Parameters are numbered from PARAMETER_BASE, so this is the smallest count that includes
        // the wanted one: parameter PARAMETER_BASE + 2 needs three.
        cEchoRack *mixer = StandIn(object, UWORD(parameter - PARAMETER_BASE + 1));
        const bool input = c.mFirst.mChannelStripType == INPUT_CHANNEL;
        const int count = input ? ChannelNameColourProtocol::INPUT_COUNT : ChannelNameColourProtocol::MONO_AUX_COUNT;
        cEchoRack *names =
            StandIn(std::string(SoftKeyRig::PREFIX) +
                        (input ? ChannelNameColourProtocol::INPUT_OBJECT : ChannelNameColourProtocol::MONO_AUX_OBJECT),
                    UWORD(2 * count));
        // Name, colour and level are set before the manager exists, so that the first value it
        // shows must come from the sync of a new link and not from a later change.
        names->Set(ChannelNameColourProtocol::NameParameter(c.mFirst.mChannelStripNumber), Bytes("Vox"));
        names->Set(ChannelNameColourProtocol::ColourParameter(count, c.mFirst.mChannelStripNumber), {3});
        mixer->Set(parameter, Word(0x7000));
        // The owner lives through all rows, so both its recorded calls and the messages on its
        // echo parameter are emptied before each one.
        mOwner->ClearCalls();
        mOwner->Clear();

        ASSERT_NO_FATAL_FAILURE(Build(Setting(c.mFunction, c.mFirst, c.mSecond, 0x4500, 0x8A00, true, 0, c.mTaper)));
        EXPECT_EQ(mOwner->Ranges(), std::vector<sRange>({c.mRange}));
        // The sync brought the mixer's value to the echo parameter.
        ASSERT_EQ(mOwner->Written(ECHO), std::vector<tBytes>({Word(0x7000)}));
        mixer->Set(parameter, Word(0x6000));
        // Delivery runs through the core, so the test waits for the second message. Waiting for
        // exactly two also shows that the first change was not passed on twice.
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mOwner->Written(ECHO).size() == 2; }));
        EXPECT_EQ(mOwner->Written(ECHO).back(), Word(0x6000));
        // The owner's value for the mixer goes the other way.
        {
            cSyscallPollLocker lock;
            cJTNetMessage value(2);
            value.SetLength(2);
            value.SetDataBufferUWORD(0x5000, 0);
            // Publishes as the owner itself would when the rotary is turned, so the value goes to
            // whoever listens on the echo parameter.
            mOwner->Publish(ECHO, value);
        }
        ASSERT_TRUE(cCoreRunner::WaitFor([&] {
            const std::vector<tBytes> written = mixer->Written(parameter);
            return !written.empty() && written.back() == Word(0x5000);
        }));

        // Name and colour of the strip reach the screen.
        names->Set(ChannelNameColourProtocol::NameParameter(c.mFirst.mChannelStripNumber), Bytes("Lead"));
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return LastTextOnScreen(SCR::P_MID_AREA_TEXT_2) == "Lead"; }));
        names->Set(ChannelNameColourProtocol::ColourParameter(count, c.mFirst.mChannelStripNumber), {5});
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return LastOnScreen(SCR::P_CHANNEL_COLOUR) == tBytes{5}; }));

        const UWORD meter = mHelpers->GetMeterParameter(c.mFirst);
        // The strip has a meter parameter even for pan. The check below therefore proves that pan
        // leaves an existing meter alone, rather than that there was none.
        ASSERT_NE(meter, 0);
        EXPECT_EQ(mRepeater->Listeners(meter), c.mMeter ? 1 : 0);

        // A new setting removes every link of the old one.
        Call([](cIPCtlrSoftCCSettingManager &m) { m.NewSetting(Setting(IPCTLR_CC_GAIN)); });
        EXPECT_EQ(mixer->Listeners(parameter), 0);
        EXPECT_EQ(names->Listeners(ChannelNameColourProtocol::NameParameter(c.mFirst.mChannelStripNumber)), 0);
        EXPECT_EQ(mRepeater->Listeners(meter), 0);
        {
            cSyscallPollLocker lock;
            mOwner->mControllers.clear();
            mManager.reset();
            mStandIns.clear();
        }
    }
}

TEST_F(cSoftCCSettingManagerTest, UnusedFollowsTheZerodBPreampOneWayAndBlanksTheColour)
{
    cEchoRack *zero = StandIn(mHelpers->GetZerodBNetObjectName(), ZerodBInputProtocol::NUMBER_OF_PARAMETERS);
    zero->Set(ZerodBInputProtocol::P_SECOND_WORD, Word(0x1234));
    {
        cSyscallPollLocker lock;
        // Gives the screen a colour first, then settles and clears the record, so that the 0 found
        // below must have been sent by the new manager.
        mScreen->SetLCDChannelColour(6);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    mScreenObject->Clear();
    {
        cSyscallPollLocker lock;
        // Made directly and not through Build, because Build clears the screen's record after
        // settling and would lose the blank colour sent while the manager starts up.
        mManager = MakeNetObject<cIPCtlrSoftCCSettingManager>("Test CC Unused", Setting(IPCTLR_CC_UNUSED), MANAGER_NAME,
                                                              ECHO, DISPLAY_NAME, mOwner.get(), IPCTLR_MANAGER_TYPE_0,
                                                              0, 0, mHelpers.get(), mScreen.get());
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(LastOnScreen(SCR::P_CHANNEL_COLOUR), tBytes{0});
    // One message on the echo parameter: the preamp value set before the link existed, brought
    // over by the sync.
    EXPECT_EQ(mOwner->Written(ECHO), std::vector<tBytes>({Word(0x1234)}));
    {
        cSyscallPollLocker lock;
        cJTNetMessage value(2);
        value.SetLength(2);
        value.SetDataBufferUWORD(0x4321, 0);
        // Sends a value from the owner's side, which a two-way link would carry to the preamp
        // object.
        mOwner->Publish(ECHO, value);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(zero->Written(ZerodBInputProtocol::P_SECOND_WORD).empty()) << "one way only";
    // The link is still there, so the missing write above is due to its direction and not to a
    // lost link.
    EXPECT_EQ(zero->Listeners(ZerodBInputProtocol::P_SECOND_WORD), 1);
}

TEST_F(cSoftCCSettingManagerTest, GainAndAChannelThatDoesNotExistLinkNothing)
{
    const sChannelStripKey input0{INPUT_CHANNEL, 0};
    cEchoRack *mixer =
        StandIn(mHelpers->GetGainNetObjectName(input0), UWORD(mHelpers->GetGainParameter(input0) - PARAMETER_BASE + 1));
    // Two different reasons to link nothing: a function without a parameter of its own on a strip
    // that exists, and a linking function on a strip that does not.
    const cIPCtlrContinuousControllerSetting settings[] = {
        Setting(IPCTLR_CC_GAIN, input0),
        // The configuration has two mono auxes.
        Setting(IPCTLR_CC_MIX_LEVEL, {MONO_AUX_CHANNEL, 5}),
    };
    for (const cIPCtlrContinuousControllerSetting &setting : settings)
    {
        SCOPED_TRACE(int(setting.GetFunction()));
        mOwner->ClearCalls();
        ASSERT_NO_FATAL_FAILURE(Build(setting));
        EXPECT_TRUE(mOwner->Ranges().empty());
        EXPECT_EQ(mixer->Listeners(mHelpers->GetGainParameter(input0)), 0);
        // Neither end may be linked. A listener left on the echo parameter would be half a link.
        EXPECT_EQ(mOwner->Listeners(ECHO), 0);
    }
}

TEST_F(cSoftCCSettingManagerTest, AShiftControllerLinksItsParameterButLeavesTheScreenToTheMainOne)
{
    const sChannelStripKey input1{INPUT_CHANNEL, 1};
    const UWORD parameter = mHelpers->GetGainParameter(input1);
    cEchoRack *mixer = StandIn(mHelpers->GetGainNetObjectName(input1), UWORD(parameter - PARAMETER_BASE + 1));
    cEchoRack *names = StandIn(std::string(SoftKeyRig::PREFIX) + ChannelNameColourProtocol::INPUT_OBJECT,
                               UWORD(2 * ChannelNameColourProtocol::INPUT_COUNT));
    // NR5 controller 6 is the shift controller of screen 0.
    const UBYTE shift = 6;
    ASSERT_NO_FATAL_FAILURE(Build(Setting(IPCTLR_CC_INPUT_LEVEL, input1), shift));
    // The shift controller answers with the same screen as the main one, so what keeps it off the
    // screen is its role and not a different screen name.
    EXPECT_EQ(mManager->GetScreenName(), ScreenManagerName());
    EXPECT_EQ(mixer->Listeners(parameter), 1);
    EXPECT_EQ(mOwner->Listeners(UWORD(ECHO + shift)), 1);
    // Name and meter serve the screen, which the main controller looks after; linking them here
    // too would have two controllers writing to it.
    EXPECT_EQ(names->Listeners(ChannelNameColourProtocol::NameParameter(1)), 0);
    EXPECT_EQ(mRepeater->Listeners(mHelpers->GetMeterParameter(input1)), 0);
}

// The meters the soft controls show are the rack's metering repeater's
// points, as it answers on them: an input's post-delay meter, the FX send
// and return meters in steps of a pair of units, the wedge's and the IEM's.
TEST_F(cSoftCCSettingManagerTest, TheMetersAreTheRepeatersWireNumbers)
{
    // A strip and the parameter number the repeater is expected to use for its meter.
    struct sRow
    {
        sChannelStripKey mKey;
        UWORD mMeter;
    };
    // The numbers are written out so that an error in the helpers' arithmetic cannot hide. Inputs
    // are consecutive: 0x1209 + 127 = 0x1288. FX sends and returns move by 0x10 for each pair of
    // units, so send 2 is 0x16EB + 0x10 = 0x16FB and return 2 is 0x16F3 + 0x10 = 0x1703. Inside
    // the first pair the step is 3 for sends and 2 for returns.
    const sRow ROWS[] = {{{INPUT_CHANNEL, 0}, 0x1209},        {{INPUT_CHANNEL, 127}, 0x1288},
                         {{MONO_FX_SEND_CHANNEL, 0}, 0x16EB}, {{MONO_FX_SEND_CHANNEL, 1}, 0x16EE},
                         {{MONO_FX_SEND_CHANNEL, 2}, 0x16FB}, {{FX_RETURN_CHANNEL, 0}, 0x16F3},
                         {{FX_RETURN_CHANNEL, 1}, 0x16F5},    {{FX_RETURN_CHANNEL, 2}, 0x1703},
                         {{MONO_WEDGE_CHANNEL, 0}, 0x1CA2},   {{STEREO_IEM_CHANNEL, 0}, 0x1CAA}};
    for (const sRow &row : ROWS)
        EXPECT_EQ(mHelpers->GetMeterParameter(row.mKey), row.mMeter)
            << "strip type " << int(row.mKey.mChannelStripType) << ", number " << int(row.mKey.mChannelStripNumber);
}

TEST_F(cSoftCCSettingManagerTest, AConfigurationChangeRemovesEveryLinkAndRemakesThemWithTheSameOffMark)
{
    const sChannelStripKey input1{INPUT_CHANNEL, 1};
    const UWORD parameter = mHelpers->GetGainParameter(input1);
    const UWORD meter = mHelpers->GetMeterParameter(input1);
    const UWORD name = ChannelNameColourProtocol::NameParameter(1);
    cEchoRack *mixer = StandIn(mHelpers->GetGainNetObjectName(input1), UWORD(parameter - PARAMETER_BASE + 1));
    cEchoRack *names = StandIn(std::string(SoftKeyRig::PREFIX) + ChannelNameColourProtocol::INPUT_OBJECT,
                               UWORD(2 * ChannelNameColourProtocol::INPUT_COUNT));
    // Audio taper, off at minimum: the unit's off mark must survive rebuilds.
    ASSERT_NO_FATAL_FAILURE(
        Build(Setting(IPCTLR_CC_INPUT_LEVEL, input1, UNUSED_CHANNEL_KEY, 0x4500, 0x8A00, true, 0, true)));
    // Asserted before the change, since the zeros expected after the removal mean something just
    // when the links were there.
    ASSERT_EQ(mixer->Listeners(parameter), 1);
    ASSERT_EQ(names->Listeners(name), 1);
    ASSERT_EQ(mRepeater->Listeners(meter), 1);

    // First half of a configuration change: the links go while the setting is kept, so that the
    // second call can make them again without being given it.
    Call([](cIPCtlrSoftCCSettingManager &m) {
        m.ConfigureFromSetting(cIPCtlrSoftCCSettingManager::REMOVE_FOR_CONFIGURATION);
    });
    EXPECT_EQ(mixer->Listeners(parameter), 0);
    EXPECT_EQ(mOwner->Listeners(ECHO), 0);
    EXPECT_EQ(names->Listeners(name), 0);
    EXPECT_EQ(mRepeater->Listeners(meter), 0);

    Call([](cIPCtlrSoftCCSettingManager &m) { m.ConfigureFromSetting(cIPCtlrSoftCCSettingManager::MAKE_LINKS); });
    EXPECT_EQ(mixer->Listeners(parameter), 1);
    EXPECT_EQ(mOwner->Listeners(ECHO), 1);
    EXPECT_EQ(names->Listeners(name), 1);
    EXPECT_EQ(mRepeater->Listeners(meter), 1);
    // The records are not cleared in between, so this covers the range from the build and any from
    // the rebuild. All must be the taper's 0 to 255 with the off mark.
    for (const sRange &range : mOwner->Ranges())
        EXPECT_EQ(range, (sRange{0, 255, true}));
}

TEST_F(cSoftCCSettingManagerTest, AManagerWhoseNameIsTakenLinksNothingAndDoesNotFail)
{
    cEchoRack *selector = StandIn(SelectorName(1), SSP::NUMBER_OF_PARAMETERS);
    ASSERT_NO_FATAL_FAILURE(Build(Setting(IPCTLR_CC_SOURCE_SELECTOR_SOURCE)));
    // Baseline of one listener, the first manager's; the same count is expected at the end.
    ASSERT_EQ(selector->Listeners(SSP::P_NUMBER_OF_SOURCES), 1);
    tNetObjectPtr<cIPCtlrSoftCCSettingManager> second;
    {
        cTraceCollector traces;
        cSyscallPollLocker lock;
        // Its links would name the first manager, which owns the name.
        second = MakeNetObject<cIPCtlrSoftCCSettingManager>(
            mManager->GetName(), Setting(IPCTLR_CC_SOURCE_SELECTOR_SOURCE), MANAGER_NAME, ECHO, DISPLAY_NAME,
            mOwner.get(), IPCTLR_MANAGER_TYPE_0, 0, 0, mHelpers.get(), mScreen.get());
        // Calls that would make or change links on a manager that owns its name. Here they must do
        // nothing, and the single trace expected below shows that they do not complain again
        // either.
        second->ZoneNumberOfSources(4);
        second->NewSetting(Setting(IPCTLR_CC_SCENE_SELECT));
        EXPECT_EQ(traces.Count("Net object name is not unique"), 1);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // Still one: the second manager neither added a listener nor removed the first one's.
    EXPECT_EQ(selector->Listeners(SSP::P_NUMBER_OF_SOURCES), 1);
    // The selector was never given a count, so the first manager has no reason to listen to names.
    // A listener here would come from the second one being told of four sources.
    EXPECT_EQ(selector->Listeners(SSP::P_NAME), 0);
    // The second manager is destroyed under the dispatch lock, before TearDown removes the owner
    // and helpers it points to.
    cSyscallPollLocker lock;
    second.reset();
}

TEST_F(cSoftCCSettingManagerTest, ConfigurationDependenceFollowsTheKeysAndTheSelectorFunctions)
{
    struct sCase
    {
        const char *mName;
        cIPCtlrContinuousControllerSetting mSetting;
        bool mMixer, mInput;
    };
    // The strip rows use the gain function, which links nothing, so the strip keys alone decide
    // the answer. A send is affected by both configurations, since it joins an input and an aux.
    // The two selector rows have no keys and still depend on the mixer, because their output is a
    // mixer strip.
    const sCase cases[] = {
        {"input", Setting(IPCTLR_CC_GAIN, {INPUT_CHANNEL, 0}), false, true},
        {"send to an aux", Setting(IPCTLR_CC_GAIN, {INPUT_CHANNEL, 0}, {MONO_AUX_CHANNEL, 0}), true, true},
        {"stereo matrix", Setting(IPCTLR_CC_GAIN, {STEREO_MATRIX_CHANNEL, 0}), true, false},
        {"DCA", Setting(IPCTLR_CC_GAIN, {DCA_CHANNEL, 0}), false, false},
        {"FX return", Setting(IPCTLR_CC_GAIN, {FX_RETURN_CHANNEL, 0}), false, false},
        {"source selector level", Setting(IPCTLR_CC_SOURCE_SELECTOR_LEVEL), true, false},
        {"source selector source", Setting(IPCTLR_CC_SOURCE_SELECTOR_SOURCE), true, false},
        {"scene select", Setting(IPCTLR_CC_SCENE_SELECT), false, false},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        ASSERT_NO_FATAL_FAILURE(Build(c.mSetting));
        EXPECT_EQ(mManager->MixerConfigurationDependent(), c.mMixer);
        EXPECT_EQ(mManager->InputConfigurationDependent(), c.mInput);
    }
}

// ---- source selector ----

class cSoftCCSourceSelectorTest : public cSoftCCSettingManagerTest
{
protected:
    void SetUp() override
    {
        // The base class makes the owner, helpers and screen, which Build needs, so it runs first.
        cSoftCCSettingManagerTest::SetUp();
        // Selector 1 in the name is selector 0 in the setting, the default of Setting.
        mSelector = StandIn(SelectorName(1), SSP::NUMBER_OF_PARAMETERS);
        const char *names[] = {"Band", "Playback", "Laptop", "Spare"};
        for (int k = 0; k < 4; ++k)
        {
            // Sources count from 0 and source k gets colour k + 1: source 1 is "Playback" in
            // colour 2, source 3 is "Spare" in colour 4. The tests below rely on these pairs.
            mSelector->Set(UWORD(SSP::P_NAME + k), Bytes(names[k]));
            mSelector->Set(UWORD(SSP::P_COLOUR + k), {UBYTE(k + 1)});
        }
        mSelector->Set(SSP::P_SELECTED, {1});
        // Set before the build because the manager asks for the count first and makes the links to
        // names, colours and current source from it.
        mSelector->Set(SSP::P_NUMBER_OF_SOURCES, {4});
        ASSERT_NO_FATAL_FAILURE(Build(Setting(IPCTLR_CC_SOURCE_SELECTOR_SOURCE)));
        // The count came, then the names, colours and the current source.
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mManager->GetCurrentSource() == 1; }));
        ASSERT_TRUE(cCoreRunner::Settle());
        // The tests below check for exact lists of writes and calls, so what the setup caused is
        // dropped.
        mSelector->Clear();
        mScreenObject->Clear();
        mOwner->ClearCalls();
    }
    // Owned by mStandIns; this is a plain pointer for the tests' convenience.
    cEchoRack *mSelector = nullptr;
};

TEST_F(cSoftCCSourceSelectorTest, FourSourcesGiveTheRangeAndTheSelectorsState)
{
    EXPECT_EQ(mManager->GetNumberOfSources(), 4);
    EXPECT_STREQ(mManager->GetSourceName(3), "Spare");
    // Told again by the selector: the range of four sources.
    mSelector->Set(SSP::P_NUMBER_OF_SOURCES, {4});
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !mOwner->Ranges().empty(); }));
    ASSERT_TRUE(cCoreRunner::Settle());
    // Each source takes 256 steps of the rotary, so four give 4 * 256 - 1 = 1023 as the maximum.
    EXPECT_EQ(mOwner->Ranges().back(), (sRange{0, 1023, false}));
    // The selector changes source: the rotary moves and the screen shows it.
    mOwner->ClearCalls();
    mSelector->Set(SSP::P_SELECTED, {2});
    // The rotary is put at the start of the source's steps: source 2 is 2 * 256 = 0x0200.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mOwner->Values() == std::vector<UWORD>({0x0200}); }));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(LastTextOnScreen(SCR::P_MID_AREA_TEXT_2), "Laptop");
    EXPECT_EQ(LastOnScreen(SCR::P_CHANNEL_COLOUR), tBytes{3});
}

TEST_F(cSoftCCSourceSelectorTest, PressedAt0x0300ShowsSource3WithTheOneBeforeAndNothingAfterThenConfirms)
{
    // Pressing starts the selection and shows the current source, 1, under a title; releasing ends
    // it.
    Call([](cIPCtlrSoftCCSettingManager &m) { m.RotarySwitchStateChanged(true, false); });
    EXPECT_EQ(LastTextOnScreen(SCR::P_NORTH_WIDGET, 1), "Source Sel");
    EXPECT_EQ(LastTextOnScreen(SCR::P_MID_AREA_TEXT_2), "Playback");
    mScreenObject->Clear();
    // 0x0300 / 256 = 3, the last of four sources, so there is one before it to show but none
    // after.
    Call([](cIPCtlrSoftCCSettingManager &m) { m.CCValueChanged(0x0300); });
    // The leading zero byte is built as its own string, because a literal containing it would end
    // there when converted.
    EXPECT_EQ(LastOnScreen(SCR::P_NORTH_WIDGET), Bytes(std::string(1, '\0') + "Source Sel"));
    EXPECT_EQ(LastTextOnScreen(SCR::P_MID_AREA_TEXT_1), "Laptop");
    // The whole payload is compared: an empty text must have been sent, to wipe the name of the
    // following source that was shown until now.
    EXPECT_EQ(LastOnScreen(SCR::P_SOUTH_WIDGET), (tBytes{LCD_SOUTH_WIDGET_TEXT, TEXT_HALIGN_LEFT, 0}));
    EXPECT_EQ(LastTextOnScreen(SCR::P_MID_AREA_TEXT_2), "Spare");
    EXPECT_EQ(LastOnScreen(SCR::P_CHANNEL_COLOUR), tBytes{4});
    EXPECT_TRUE(mSelector->Written(SSP::P_SELECTED).empty()) << "nothing chosen while pressed";

    Call([](cIPCtlrSoftCCSettingManager &m) { m.RotarySwitchStateChanged(false, false); });
    // One write, the chosen source, and it comes at the release; turning while pressed merely
    // previews.
    EXPECT_EQ(mSelector->Written(SSP::P_SELECTED), std::vector<tBytes>({{3}}));
    EXPECT_EQ(mManager->GetCurrentSource(), 3);
    // An empty north text takes the title away again, while the main text keeps the chosen source.
    EXPECT_EQ(LastOnScreen(SCR::P_NORTH_WIDGET), (tBytes{LCD_NORTH_WIDGET_TEXT, 0}));
    EXPECT_EQ(LastTextOnScreen(SCR::P_MID_AREA_TEXT_2), "Spare");
}

TEST_F(cSoftCCSourceSelectorTest, ReleasingOnTheSameSourceOrCancellingChangesNothingAtTheSelector)
{
    Call([](cIPCtlrSoftCCSettingManager &m) { m.RotarySwitchStateChanged(true, false); });
    // 0x0180 lies in the middle of source 1's steps, 0x0100 to 0x01FF, so the rotary moved but the
    // choice did not.
    Call([](cIPCtlrSoftCCSettingManager &m) { m.CCValueChanged(0x0180); }); // still source 1
    Call([](cIPCtlrSoftCCSettingManager &m) { m.RotarySwitchStateChanged(false, false); });
    EXPECT_TRUE(mSelector->Written(SSP::P_SELECTED).empty());

    Call([](cIPCtlrSoftCCSettingManager &m) { m.RotarySwitchStateChanged(true, false); });
    Call([](cIPCtlrSoftCCSettingManager &m) { m.CCValueChanged(0x0000); });
    // The second argument cancels. Source 0 was on show, so a plain release at this point would
    // have chosen it.
    Call([](cIPCtlrSoftCCSettingManager &m) { m.RotarySwitchStateChanged(false, true); });
    EXPECT_TRUE(mSelector->Written(SSP::P_SELECTED).empty());
    // The list covers the whole test, so the first release moved nothing. The one value is the
    // cancel's: source 1 * 256 = 0x0100.
    EXPECT_EQ(mOwner->Values(), std::vector<UWORD>({0x0100})) << "the rotary returns to the current source";
    EXPECT_EQ(mManager->GetCurrentSource(), 1);
}

TEST_F(cSoftCCSourceSelectorTest, AConfigurationChangeRemovesTheSelectorsLinksAndTheSyncBringsThemBack)
{
    Call([](cIPCtlrSoftCCSettingManager &m) {
        m.ConfigureFromSetting(cIPCtlrSoftCCSettingManager::REMOVE_FOR_CONFIGURATION);
    });
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ(mSelector->Listeners(UWORD(SSP::P_NAME + k)), 0) << k;
        EXPECT_EQ(mSelector->Listeners(UWORD(SSP::P_COLOUR + k)), 0) << k;
    }
    EXPECT_EQ(mSelector->Listeners(SSP::P_SELECTED), 0);
    EXPECT_EQ(mSelector->Listeners(SSP::P_NUMBER_OF_SOURCES), 0);

    Call([](cIPCtlrSoftCCSettingManager &m) { m.ConfigureFromSetting(cIPCtlrSoftCCSettingManager::MAKE_LINKS); });
    // The links come back in stages, first the count and, once it has arrived, the rest, so the
    // test waits for the one on the current source.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mSelector->Listeners(SSP::P_SELECTED) == 1; }));
    // Sources 0 to 3 are linked and 4 is not, which shows that the number of links follows the
    // count of four.
    EXPECT_EQ(mSelector->Listeners(UWORD(SSP::P_NAME + 3)), 1);
    EXPECT_EQ(mSelector->Listeners(UWORD(SSP::P_NAME + 4)), 0);
    EXPECT_EQ(mSelector->Listeners(UWORD(SSP::P_COLOUR + 3)), 1);
    EXPECT_EQ(mManager->GetCurrentSource(), 1);
}

TEST_F(cSoftCCSourceSelectorTest, TheCountIsLimitedToTheTwentySourcesAndBadMessagesAreIgnored)
{
    {
        cTraceCollector traces;
        ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), CCP::M_NUMBER_OF_SOURCES, {200}));
        EXPECT_EQ(traces.Count("sources, at most 20 kept"), 1);
    }
    EXPECT_EQ(mManager->GetNumberOfSources(), CCP::MAXIMUM_SOURCES);
    ASSERT_FALSE(mOwner->Ranges().empty());
    // The range is made from the limited count and not from the 200 received: 20 * 256 - 1 = 5119.
    EXPECT_EQ(mOwner->Ranges().back(), (sRange{0, CCP::MAXIMUM_SOURCES * 256 - 1, false}));
    // Every name and colour link stays inside the selector and this object.
    EXPECT_EQ(mSelector->Listeners(UWORD(SSP::P_NAME + CCP::MAXIMUM_SOURCES - 1)), 1);
    EXPECT_EQ(mSelector->Listeners(UWORD(SSP::P_COLOUR + CCP::MAXIMUM_SOURCES - 1)), 1);

    // Back to four: the links beyond them go.
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), CCP::M_NUMBER_OF_SOURCES, {4}));
    EXPECT_EQ(mSelector->Listeners(UWORD(SSP::P_NAME + 4)), 0);
    EXPECT_EQ(mSelector->Listeners(UWORD(SSP::P_NAME + 3)), 1);

    // A name without its NUL is read within the payload and cut to 8.
    ASSERT_TRUE(
        cCoreRunner::Post(mManager->GetHandle(), UWORD(CCP::P_FIRST_SOURCE_NAME + 2), Bytes("Longer Name", false)));
    // Eight characters of the eleven sent are kept, with a terminator added by the manager.
    EXPECT_STREQ(mManager->GetSourceName(2), "Longer N");

    // Each message must leave one trace and change nothing. The first three have no payload at
    // all, the zone output has one of its two bytes, and source 9 is outside the valid 0 to 3. The
    // closing check reads the count and current source again.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mManager->GetHandle(),
                                                          {{"empty count", CCP::M_NUMBER_OF_SOURCES, {}},
                                                           {"empty colour", UWORD(CCP::P_FIRST_SOURCE_COLOUR + 1), {}},
                                                           {"empty current source", CCP::P_CURRENT_SOURCE, {}},
                                                           {"short zone output", CCP::M_ZONE_OUTPUT_CHANNEL, {4}},
                                                           {"source beyond the count", CCP::P_CURRENT_SOURCE, {9}}},
                                                          [&] {
                                                              EXPECT_EQ(mManager->GetNumberOfSources(), 4);
                                                              EXPECT_EQ(mManager->GetCurrentSource(), 1);
                                                          }));
}

TEST_F(cSoftCCSettingManagerTest, ASourceSelectorTheRackDoesNotHaveIsTracedAndNotLinked)
{
    cTraceCollector traces;
    // Setting selectors count from 0, so NUMBER_OF_CONTROLLERS is the first one past the end. The
    // trace counts from 1 and so names it 21.
    ASSERT_NO_FATAL_FAILURE(Build(Setting(IPCTLR_CC_SOURCE_SELECTOR_LEVEL, UNUSED_CHANNEL_KEY, UNUSED_CHANNEL_KEY, 0,
                                          0xFFFF, false, UBYTE(SSP::NUMBER_OF_CONTROLLERS))));
    EXPECT_EQ(traces.Count("no source selector 21"), 1);
    EXPECT_TRUE(mOwner->Ranges().empty());
}

TEST_F(cSoftCCSettingManagerTest, ASourceSelectorLevelFollowsItsZoneOutputsGainAndMeter)
{
    cEchoRack *selector = StandIn(SelectorName(3), SSP::NUMBER_OF_PARAMETERS);
    const sChannelStripKey aux{MONO_AUX_CHANNEL, 0};
    const UWORD gain = mHelpers->GetGainParameter(aux);
    cEchoRack *mixer = StandIn(mHelpers->GetGainNetObjectName(aux), UWORD(gain - PARAMETER_BASE + 1));
    mixer->Set(gain, Word(0x8000));
    // A zone output is two bytes, strip type and strip number. The level setting carries no strip
    // of its own; it finds its gain and meter through this value.
    selector->Set(SSP::P_OUTPUT, {UBYTE(aux.mChannelStripType), aux.mChannelStripNumber});
    ASSERT_NO_FATAL_FAILURE(
        Build(Setting(IPCTLR_CC_SOURCE_SELECTOR_LEVEL, UNUSED_CHANNEL_KEY, UNUSED_CHANNEL_KEY, 0, 0xFFFF, true, 2)));
    // Several steps lie behind this one value: the zone output arrives, the gain link is made for
    // that aux, and its sync brings 0x8000 to the echo parameter.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mOwner->Written(ECHO) == std::vector<tBytes>({Word(0x8000)}); }));
    EXPECT_EQ(mRepeater->Listeners(mHelpers->GetMeterParameter(aux)), 1);

    // A zone output the mixer does not have: the links go and the screen is
    // blanked.
    selector->Set(SSP::P_OUTPUT, {MONO_AUX_CHANNEL, 9});
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mixer->Listeners(gain) == 0; }));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mRepeater->Listeners(mHelpers->GetMeterParameter(aux)), 0);
    EXPECT_EQ(LastOnScreen(SCR::P_SOUTH_WIDGET), (tBytes{LCD_SOUTH_WIDGET_TEXT, TEXT_HALIGN_LEFT, 0}));
    EXPECT_EQ(LastOnScreen(SCR::P_CHANNEL_COLOUR), tBytes{0});

    Call([](cIPCtlrSoftCCSettingManager &m) { m.NewSetting(Setting(IPCTLR_CC_GAIN)); });
    // The listener on the zone output outlasts a change of output, but a setting with another
    // function has to remove it as well.
    EXPECT_EQ(selector->Listeners(SSP::P_OUTPUT), 0);
}

// ---- scene select ----

class cSoftCCSceneSelectTest : public cSoftCCSettingManagerTest
{
protected:
    void SetUp() override
    {
        cSoftCCSettingManagerTest::SetUp();
        namespace SMP = SceneManagerProtocol;
        {
            cSyscallPollLocker lock;
            // The count reaches 32 parameters from P_RECALL_ROLE_0 on, so recalls land inside the
            // object.
            mScenes = std::make_unique<cProbe>(SMP::RACK_OBJECT_NAME, SMP::P_RECALL_ROLE_0 - PARAMETER_BASE + 32);
            // Set under the same lock that the object is made under, so no request can arrive
            // before there is a handler to answer it.
            mScenes->mOnMessage = [this](cJTNetMessage &message) {
                // A request carries the scene number in two bytes; anything shorter or of another
                // method gets no answer.
                if (message.mMethod != SMP::M_GET_SCENE_HEADER || message.GetLength() < 2)
                    return;
                cSceneHeader header;
                header.mName = "Scene " + std::to_string(message.GetDataBufferUWORD(0));
                cJTNetMessage reply(0);
                header.CreateJTNetMessage(reply);
                // The reply keeps the request's connection id and goes back to its sender, which
                // lets the getter match it to what it asked for.
                reply.mConnectionId = message.mConnectionId;
                reply.mDestination = message.mSource;
                reply.mSource = mScenes->GetHandle();
                reply.mMethod = M_REPLY_OK;
                SyscallSendMessage(reply);
            };
            // Made after the scene object, so that its requests for headers find someone to
            // answer.
            mGetter = MakeNetObject<cVodAzuvSceneHeaderGetter>(cVodAzuvSceneHeaderGetter::OBJECT_NAME, "");
        }
        ASSERT_TRUE(cCoreRunner::WaitFor([&] {
            cSceneHeader header;
            return mGetter->GetSceneHeader(499, header) && header.mName == "Scene 499";
        }));
        {
            cSyscallPollLocker lock;
            // A colour to lose and get back: pressing blanks it to 0, and ending the selection
            // must restore 5.
            mScreen->SetLCDChannelColour(5);
        }
        ASSERT_NO_FATAL_FAILURE(
            Build(Setting(IPCTLR_CC_SCENE_SELECT, UNUSED_CHANNEL_KEY, UNUSED_CHANNEL_KEY, 100, 900)));
    }
    void TearDown() override
    {
        {
            // The scene object is used by the getter, so it goes after it. The inner scope
            // releases the lock before the base class takes it for itself.
            cSyscallPollLocker lock;
            mManager.reset();
            mGetter.reset();
            mScenes.reset();
        }
        cSoftCCSettingManagerTest::TearDown();
    }
    // The payloads of the recalls sent to the rack, in order; an empty list means that no scene
    // was recalled.
    std::vector<tBytes> Recalls()
    {
        std::vector<tBytes> recalls;
        for (const sReceived &r : mScenes->ReceivedWithMethod(SceneManagerProtocol::P_RECALL_ROLE_0))
            recalls.push_back(r.mPayload);
        return recalls;
    }
    std::unique_ptr<cProbe> mScenes;
};

TEST_F(cSoftCCSceneSelectTest, PressingShowsTheScenesTurningMovesAndReleasingRecallsTheScene)
{
    // The setting's own limits are passed on unchanged, and one call is expected from the whole
    // setup.
    EXPECT_EQ(mOwner->Ranges(), std::vector<sRange>({{100, 900, false}}));
    EXPECT_EQ(mManager->GetSceneNumber(), 1);
    Call([](cIPCtlrSoftCCSettingManager &m) { m.RotarySwitchStateChanged(true, false); });
    EXPECT_EQ(LastOnScreen(SCR::P_CHANNEL_COLOUR), tBytes{0});
    EXPECT_EQ(LastTextOnScreen(SCR::P_NORTH_WIDGET, 1), "Scene Sel");
    EXPECT_EQ(LastTextOnScreen(SCR::P_MID_AREA_TEXT_1), "") << "scene 1 is the first";
    // The south text starts after two bytes, the widget type and the alignment.
    EXPECT_EQ(LastTextOnScreen(SCR::P_SOUTH_WIDGET, 2), "Scene 2");
    EXPECT_EQ(LastTextOnScreen(SCR::P_MID_AREA_TEXT_2), "Scene 1");

    // With limits of 100 and 900 the scenes go by hundreds, so 900 is scene 9, the last, and has
    // no following scene.
    Call([](cIPCtlrSoftCCSettingManager &m) { m.CCValueChanged(900); });
    EXPECT_EQ(LastTextOnScreen(SCR::P_MID_AREA_TEXT_1), "Scene 8");
    EXPECT_EQ(LastOnScreen(SCR::P_SOUTH_WIDGET), (tBytes{LCD_SOUTH_WIDGET_TEXT, TEXT_HALIGN_LEFT, 0}))
        << "scene 9 is the last";
    EXPECT_EQ(LastTextOnScreen(SCR::P_MID_AREA_TEXT_2), "Scene 9");
    EXPECT_TRUE(Recalls().empty());

    Call([](cIPCtlrSoftCCSettingManager &m) { m.RotarySwitchStateChanged(false, false); });
    // The recall carries the scene number as a word and is sent at the release, not while turning.
    EXPECT_EQ(Recalls(), std::vector<tBytes>({Word(9)}));
    EXPECT_EQ(LastOnScreen(SCR::P_CHANNEL_COLOUR), tBytes{5}) << "the colour comes back";
}

TEST_F(cSoftCCSceneSelectTest, FiveHundredIdleTicksCancelWithoutARecall)
{
    Call([](cIPCtlrSoftCCSettingManager &m) { m.RotarySwitchStateChanged(true, false); });
    // Moves to another scene first, so that a time-out which confirmed instead of cancelling would
    // show up as a recall.
    Call([](cIPCtlrSoftCCSettingManager &m) { m.CCValueChanged(300); });
    // Starts at 1 and stops short of the limit, so it runs one tick fewer than the time-out; the
    // single tick after the checks completes it.
    for (int tick = 1; tick < cIPCtlrSoftCCSettingManager::DISPLAY_TIME_OUT_TICKS; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mManager->GetRotarySwitchPressed()) << "one tick before the time-out";
    EXPECT_TRUE(mOwner->SwitchStates().empty());
    ASSERT_TRUE(cCoreRunner::Tick());
    // The time-out goes through the owner, which hands the state back as a cancel. Without the
    // owner's list of controllers the manager would stay pressed.
    EXPECT_EQ(mOwner->SwitchStates(), (std::vector<std::pair<UWORD, bool>>({{0, false}})));
    EXPECT_FALSE(mManager->GetRotarySwitchPressed());
    EXPECT_TRUE(Recalls().empty());
    EXPECT_EQ(LastOnScreen(SCR::P_CHANNEL_COLOUR), tBytes{5});
}

TEST_F(cSoftCCSceneSelectTest, WithLocalLinkingOffNothingIsShownOrRecalled)
{
    // Changed after the build, so the manager has to ask the owner at each action rather than
    // remember the answer from its start.
    mOwner->mLocalLinking = false;
    Call([](cIPCtlrSoftCCSettingManager &m) { m.RotarySwitchStateChanged(true, false); });
    Call([](cIPCtlrSoftCCSettingManager &m) { m.CCValueChanged(500); });
    Call([](cIPCtlrSoftCCSettingManager &m) { m.RotarySwitchStateChanged(false, false); });
    EXPECT_TRUE(mScreenObject->Received().empty());
    EXPECT_TRUE(Recalls().empty());
    // The turn to 500 is ignored as well, so the scene number is still the one from the start.
    EXPECT_EQ(mManager->GetSceneNumber(), 1);
}
