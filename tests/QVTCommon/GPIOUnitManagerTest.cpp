// A GPIO unit's manager on a running core: its store in a temporary file, a
// rack "Input Mixer" stand-in that holds and echoes what is written to it,
// the real assignment helper and the IP-controller factories, a recording
// scene object that sends the status requests, and recording listeners as
// the user interface and as the unit's LEDs.
#include "QVTCommon/GPIOUnitManager.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/IPCtlrSoftControlFactory.h"
#include "QVTCommon/IPCtlrSoftSettingFactory.h"
#include "QVTCommon/Protocol/GPIOUnitProtocol.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPControllerUnitProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "Support/CoreHarness.h"
#include "Support/IPControllerUnitStandIn.h"
#include "Support/MixerConfigurations.h"
#include "Support/NetworkedCore.h"
#include "Support/StoredBytes.h"
#include "Support/TraceCollector.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GPIOUnitManagerTestDetail
{
namespace G = GPIOUnitProtocol;
namespace IM = InputMixerProtocol;
using tBytes = std::vector<UBYTE>;

constexpr const char *RACK_PREFIX = "GPIO Test Rack ";

std::string ManagerName()
{
    char name[64];
    std::snprintf(name, sizeof(name), IPControllerHolderProtocol::RACK_GPIO_MANAGER, 1);
    return name;
}

// Two mono auxes, a stereo main, two mono matrices; inputs 4 and 5 a pair.
sMixerConfigurationSettings Mixer() { return MakeMixerConfiguration(0, 0, 2, 0, 2, 0, 1, true, 2, 0, 1); }
sInputConfigurationSettings Inputs()
{
    sInputConfigurationSettings inputs;
    // Entry n joins inputs 2n and 2n + 1 counted from zero, so entry 2 joins 4 and 5, which a user
    // sees as 5 and 6.
    inputs.mStereo[2] = 1;
    return inputs;
}

// The number counts from zero: Key(INPUT_CHANNEL, 5) is input 6.
sChannelStripKey Key(eChannelStripType type, UBYTE number) { return {type, number}; }

// The input counts from zero. The result serves both as the payload of a setting parameter and as
// one entry of a status. The colour is what an output with this setting shows while the input is
// muted.
tBytes MuteOfInput(UBYTE input, eRGBLEDColours colour = RGB_LED_RED)
{
    return cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, Key(INPUT_CHANNEL, input), colour).GetBytes();
}
const tBytes UNUSED = cUnusedSoftSetting().GetBytes();

// A status of version 1 with these sixteen settings.
tBytes Status(const std::vector<tBytes> &settings)
{
    tBytes status{1};
    for (const tBytes &setting : settings)
        status.insert(status.end(), setting.begin(), setting.end());
    return status;
}
// Entries 0 to 7 of a status belong to the inputs and 8 to 15 to the outputs.
tBytes StatusOfAll(const tBytes &setting) { return Status(std::vector<tBytes>(16, setting)); }

// The sixteen settings of a status reply, split by the factory.
std::vector<tBytes> SettingsOf(const tBytes &status)
{
    std::vector<tBytes> settings;
    cJTNetMessage message(UWORD(status.size()));
    message.SetLength(UWORD(status.size()));
    for (size_t i = 0; i < status.size(); ++i)
        message.SetDataBufferUBYTE(status[i], int(i));
    // The length of a setting depends on its function, so the status can't be cut at fixed steps.
    // The factory reads one setting and moves the position past it.
    const cIPCtlrStageBoxSoftSettingFactory factory;
    // Byte 0 is the version, so the first setting starts at 1.
    UWORD position = 1;
    while (position < status.size())
    {
        std::unique_ptr<cSoftSetting> setting(factory.FromJTNetMessage(message, position));
        settings.push_back(setting->GetBytes());
    }
    return settings;
}

// A rack object: what is written to a parameter is held and passed to its
// other listeners; a new listener gets what is held.
class cGPIOTestRack : public cProbe
{
public:
    cGPIOTestRack(const char *name, UWORD parameters) : cProbe(name, parameters) {}

    // The base class records the message first, which is what Written reads later. Messages other
    // than parameter writes stop after that; the first comparison keeps the subtraction in the
    // second from going below zero.
    void EntrypointMessage(cJTNetMessage &message) override
    {
        cProbe::EntrypointMessage(message);
        if (message.mMethod < PARAMETER_BASE || message.mMethod - PARAMETER_BASE >= GetNumberOfParameters())
            return;
        mHeld[message.mMethod].assign(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
        InformOtherObjects(message);
    }
    // The base class records the sync, which SyncsOf counts. For a parameter with nothing held no
    // value is sent, so a test that needs a known starting state calls Hold before anyone links.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        cProbe::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        const auto held = mHeld.find(sourceMethod);
        if (held != mHeld.end())
            SyscallSendMessage(MakeCoreMessage(connectionId, handle, GetHandle(), destinationMethod, held->second));
    }
    // Held before anyone links (dispatch lock held by the caller or not yet
    // running objects).
    void Hold(UWORD method, const tBytes &payload) { mHeld[method] = payload; }
    // Lists what arrived as messages. Values placed by Hold or Set don't appear, so an empty list
    // means that no control has written to the parameter since the last Take.
    std::vector<tBytes> Written(UWORD method)
    {
        std::vector<tBytes> written;
        for (const sReceived &r : ReceivedWithMethod(method))
            written.push_back(r.mPayload);
        return written;
    }
    // A change made in the rack itself: held and told to every listener.
    void Set(UWORD method, const tBytes &payload)
    {
        // The lock covers holding and publishing together, so no listener can be linked between
        // the two steps and end up with the old value.
        cSyscallPollLocker lock;
        mHeld[method] = payload;
        cJTNetMessage change(UWORD(payload.size()));
        change.SetLength(UWORD(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            change.SetDataBufferUBYTE(payload[i], int(i));
        Publish(method, change);
    }
    // A control that is built anew links to its parameter again and asks for a sync, so a higher
    // count reveals a rebuild that the control's function alone wouldn't show.
    size_t SyncsOf(UWORD method)
    {
        cSyscallPollLocker lock;
        size_t count = 0;
        for (const sSync &sync : mSyncs)
            count += sync.mSourceMethod == method;
        return count;
    }

private:
    // The key is the whole method number, PARAMETER_BASE included. No entry means that nothing has
    // been held yet, which differs from a held empty payload.
    std::map<UWORD, tBytes> mHeld;
};

// The constructor sets up everything the manager talks to, but the manager itself comes with
// Start. That leaves a test room to choose the setting factory first, and lets it restart the
// manager on the same file in mid-test.
class cGPIOUnitManagerTest : public testing::Test
{
protected:
    cGPIOUnitManagerTest()
    {
        // The core is running from the member initialiser on, so objects are added to it under the
        // dispatch lock.
        cSyscallPollLocker lock;
        mInputMixer = std::make_unique<cGPIOTestRack>((std::string(RACK_PREFIX) + IM::OBJECT_NAME).c_str(),
                                                      IM::NUMBER_OF_PARAMETERS);
        // Starts unmuted, so a control that links gets a definite state before a switch is closed.
        mInputMixer->Hold(IM::MainMute(0), {0});
        mHelpers = MakeNetObject<cSoftControlAssignmentHelpers>("GPIO Test Helpers", RACK_PREFIX, "Metering Repeater",
                                                                "MIDI Manager", "Scene Manager", Mixer(), Inputs());
        mScenes = std::make_unique<cListener>("GPIO Test Scenes", 4);
        // LinkPanel links a parameter to the panel's parameter of the same number, so this count
        // has to exceed the highest number a test links.
        mPanel = std::make_unique<cListener>("GPIO Test Panel", 0x40);
    }
    // The manager was given the store and the helpers, so it goes before both. The core still runs
    // at that point, hence the lock, which ends with its block before the core itself is taken
    // down.
    ~cGPIOUnitManagerTest() override
    {
        {
            cSyscallPollLocker lock;
            mManager.reset();
            mStorage.reset();
            mPanel.reset();
            mScenes.reset();
            mHelpers.reset();
            mInputMixer.reset();
        }
        mCore.reset();
    }

    // A (re)start: a new store on the same file, a new manager.
    void Start(const QString &file = "store")
    {
        {
            cSyscallPollLocker lock;
            // The old manager has to be gone before the store it works on is replaced.
            mManager.reset();
            mStorage.reset(new cNonVolatileStorageManager(mDir.path() + "/" + file, 0x4000, false, true));
            // The setting factory is read here, so changing mSettingFactoryInUse has an effect
            // from the next Start on.
            mManager = MakeNetObject<cGPIOUnitManager>(ManagerName().c_str(), "Stagebox", IPCTLR_MANAGER_TYPE_GPIO, 0,
                                                       *mStorage, IPControllerHolderProtocol::GPIO_MANAGER_PARAMETERS,
                                                       mHelpers.get(), &mControlFactory, mSettingFactoryInUse, mFirst,
                                                       mSecond);
        }
        // An ASSERT leaves just this function, not the test that called it; that is why callers
        // wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    // The manager's parameters to the panel's same numbers, one way.
    void LinkPanel(std::initializer_list<UWORD> parameters, bool sync = false)
    {
        {
            // Without sync the panel hears nothing at linking and receives later changes alone, so
            // tests can count messages from zero. With sync it is sent the present value as well.
            cSyscallPollLocker lock;
            for (UWORD parameter : parameters)
                RequestParameterLink(mManager->GetName(), parameter, mPanel->GetName(), parameter, sync, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    void Post(UWORD method, const tBytes &payload)
    {
        // The message goes out in the name of mScenes, so replies arrive there, while the panel
        // hears of changes as a listener.
        ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), method, payload, mScenes->GetHandle()));
    }
    // Rebuilds what waits for rebuilding.
    static void Tick() { ASSERT_TRUE(cCoreRunner::Tick()); }

    std::vector<sReceived> Replies(UWORD method, const tBytes &payload)
    {
        // Emptying the listener first makes sure that what is returned belongs to this request and
        // not to an earlier one.
        mScenes->Take();
        Post(method, payload);
        return mScenes->Take();
    }
    tBytes CurrentStatus()
    {
        const std::vector<sReceived> replies = Replies(M_ALL_GET_CURRENT_STORE, {});
        EXPECT_EQ(replies.size(), 1u);
        // An empty result stands for a reply that didn't come; the expectation above has then
        // already failed, and the index isn't used.
        return replies.empty() ? tBytes() : replies[0].mPayload;
    }
    // Counts over both groups: entry 2 is input 2, and entry 9 is output 1, as 8 + 1. A posted
    // setting shows here at once, whereas its control follows on a tick.
    tBytes Setting(int entry)
    {
        cSyscallPollLocker lock;
        return mManager->GetSetting(entry).GetBytes();
    }
    // The function of the setting the entry's control was built from.
    int ControlFunction(int entry)
    {
        cSyscallPollLocker lock;
        const cSoftControl *control = mManager->GetControl(entry);
        // -1 tells an entry without a control from one whose control is the unused one.
        return control != nullptr ? int(control->GetSetting().GetFunction()) : -1;
    }
    bool ObjectExists(const std::string &name)
    {
        cSyscallPollLocker lock;
        return gRegistryRouter->FindObjectByName(name.c_str()) != nullptr;
    }

    // Declared first and so destroyed last, because the store's file lies in this directory.
    QTemporaryDir mDir;
    // Comes before the other members because the constructor's body already takes the dispatch
    // lock and creates objects on the running core.
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cGPIOTestRack> mInputMixer;
    tNetObjectPtr<cSoftControlAssignmentHelpers> mHelpers;
    std::unique_ptr<cListener> mScenes;
    std::unique_ptr<cListener> mPanel;
    const cIPCtlrSoftControlFactory mControlFactory;
    const cIPCtlrStageBoxSoftSettingFactory mSettingFactory;
    const cIPCtlrSurfaceSoftSettingFactory mSurfaceSettingFactory;
    const cSoftSettingFactoryBase *mSettingFactoryInUse = &mSettingFactory;
    // Tests change both filters after Start and the manager follows, so it looks at them when a
    // request comes in. They have to outlive the manager, which is declared after them.
    sGPIOControllerSceneSafeRecallFilter mFirst;
    sGPIOControllerSceneSafeRecallFilter mSecond;
    tNetObjectPtr<cGPIOUnitManager> mManager;
};
} // namespace GPIOUnitManagerTestDetail

using namespace GPIOUnitManagerTestDetail;

TEST_F(cGPIOUnitManagerTest, AFreshStoreHoldsSixteenUnusedSettingsThatARestartReadsBackAndABadSentinelClears)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(mManager->GetDisplayName(), "Stagebox GPIO - 1");
    EXPECT_EQ(CurrentStatus(), StatusOfAll(UNUSED));
    // The unused controls carry the display name.
    EXPECT_TRUE(ObjectExists("Stagebox GPIO - 1 Soft Switch Control 0 : Function ID 0"));
    EXPECT_TRUE(ObjectExists("Stagebox GPIO - 1 Soft LED Control 7 : Function ID 0"));

    const tBytes input2 = MuteOfInput(2);
    const tBytes output1 = cChannelBasedSoftSetting(SOFT_FUNCTION_ON, Key(INPUT_CHANNEL, 1), RGB_LED_GREEN).GetBytes();
    Post(G::InputSettingParameter(2), input2);
    Post(G::OutputSettingParameter(1), output1);
    // The same file name brings the stored settings back. The two posted ones were never ticked,
    // so what returns comes from the store and not from a rebuilt control.
    ASSERT_NO_FATAL_FAILURE(Start());
    std::vector<tBytes> expected(16, UNUSED);
    expected[2] = input2;
    expected[9] = output1;
    EXPECT_EQ(CurrentStatus(), Status(expected));
    // No tick is needed here: a start builds the controls straight from the stored settings,
    // unlike a setting posted to a running manager.
    EXPECT_EQ(ControlFunction(2), SOFT_FUNCTION_MUTE);
    EXPECT_EQ(ControlFunction(9), SOFT_FUNCTION_ON);

    {
        cSyscallPollLocker lock;
        // The pair of bytes has to occur exactly once, or the damage below could hit something
        // other than the sentinel.
        UBYTE *sentinel = FindStoredBytesOnce(*mStorage, {0x5E, 0x99});
        ASSERT_NE(sentinel, nullptr);
        // One wrong byte is enough: the next start gives up the two stored settings and fills all
        // sixteen entries as unused.
        sentinel[0] = 0;
    }
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(CurrentStatus(), StatusOfAll(UNUSED));
}

struct sClosingCase
{
    const char *mName;
    UBYTE mState;
    // How many "Bad conversion to boolean" traces the state causes: 0 and 1 are plain states,
    // while 2 is taken as closed but reported once.
    int mTraces;
};

TEST_F(cGPIOUnitManagerTest, ClosingAnInputSetToMuteMutesTheInputAndTheOutputShowsTheMuteColour)
{
    const sClosingCase cases[] = {{"closed", 1, 0}, {"a bad byte is taken as closed", 2, 1}};
    int run = 0;
    for (const sClosingCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        {
            cSyscallPollLocker lock;
            // The first run leaves the input muted in the mixer. Without this reset the second run
            // would begin with a lit output and with the first run's write still recorded.
            mInputMixer->Hold(IM::MainMute(0), {0});
            mInputMixer->Take();
        }
        // Each run gets its own file, "store 1" and then "store 2". On a shared file the second
        // start would build the mute controls at once, and the check for an unused control before
        // the tick would fail.
        ASSERT_NO_FATAL_FAILURE(Start(QString("store %1").arg(++run)));
        ASSERT_NO_FATAL_FAILURE(LinkPanel({G::OutputColourParameter(0)}));
        Post(G::InputSettingParameter(0), MuteOfInput(0));
        Post(G::OutputSettingParameter(0), MuteOfInput(0));
        EXPECT_EQ(ControlFunction(0), SOFT_FUNCTION_UNUSED) << "rebuilt on a tick";
        ASSERT_NO_FATAL_FAILURE(Tick());
        EXPECT_EQ(ControlFunction(0), SOFT_FUNCTION_MUTE);
        EXPECT_TRUE(ObjectExists("Stagebox GPIO - 1 Soft Switch Control 0 : Function ID 2"));
        // Building a control and linking it must not change the mixer; the write has to come from
        // the switch.
        EXPECT_TRUE(mInputMixer->Written(IM::MainMute(0)).empty());
        // Drops the colours that building the output's control may have sent, so that those seen
        // below follow from the closing.
        mPanel->Take();

        cTraceCollector traces;
        Post(G::InputParameter(0), {c.mState});
        EXPECT_EQ(traces.Count("Bad conversion to boolean"), c.mTraces);
        // Exactly one write with the payload 1, also for the state 2: the mixer gets the converted
        // boolean and not the raw byte.
        EXPECT_EQ(mInputMixer->Written(IM::MainMute(0)), std::vector<tBytes>{{1}});
        const std::vector<sReceived> colours = mPanel->ReceivedWithMethod(G::OutputColourParameter(0));
        ASSERT_FALSE(colours.empty());
        // More than one colour may arrive on the way, and the last one is what the output goes on
        // showing.
        EXPECT_EQ(colours.back().mPayload, tBytes{RGB_LED_RED});
    }
}

TEST_F(cGPIOUnitManagerTest, AnInputStateIsPassedOnAndAnEmptyOneIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(LinkPanel({G::InputParameter(4)}));
    Post(G::InputParameter(4), {1});
    EXPECT_EQ(mPanel->ReceivedWithMethod(G::InputParameter(4)).size(), 1u);
    // Empties the panel, so that the check at the end can't see the message from the accepted
    // state.
    mPanel->Take();
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mManager->GetHandle(),
                                                          {{"no state byte", G::InputParameter(4), {}}}));
    EXPECT_TRUE(mPanel->ReceivedWithMethod(G::InputParameter(4)).empty());
}

// Storing and building are separate decisions. The setting is kept byte for byte and reported
// back, while the entry gets the unused control, both after a tick and after a restart.
TEST_F(cGPIOUnitManagerTest, AFunctionAGPIOUnitCannotHaveIsStoredButItsControlIsUnused)
{
    // The surface's factory knows every one of them.
    mSettingFactoryInUse = &mSurfaceSettingFactory;
    const eSoftFunction functions[] = {
        SOFT_FUNCTION_IP_CTLR_LAYER,    SOFT_FUNCTION_IP_CTLR_LCD_VIEW, SOFT_FUNCTION_SPILLS,
        SOFT_FUNCTION_MCA_GLOBAL_ALLOW, SOFT_FUNCTION_MCA_FORCE_ON_MIX, SOFT_FUNCTION_MCA_CHANNEL_ON,
        SOFT_FUNCTION_PAFL_SURFACE_NUMBER, SOFT_FUNCTION_BOOKMARK,  SOFT_FUNCTION_USB_MEDIA_TRANSPORT};
    ASSERT_NO_FATAL_FAILURE(Start());
    for (eSoftFunction function : functions)
    {
        SCOPED_TRACE(function);
        const std::unique_ptr<cSoftSetting> blank(mSurfaceSettingFactory.CreateBlankSoftSetting(function));
        const tBytes setting = function == SOFT_FUNCTION_IP_CTLR_LAYER
                                   ? cIPCtlrLayerSoftSetting(function, 2, RGB_LED_GREEN).GetBytes()
                                   : blank->GetBytes();
        // Byte 0 is the function. Had the factory handed back an unused setting, the checks below
        // would pass without testing anything.
        ASSERT_EQ(setting[0], function);
        Post(G::InputSettingParameter(1), setting);
        ASSERT_NO_FATAL_FAILURE(Tick());
        EXPECT_EQ(Setting(1), setting);
        EXPECT_EQ(ControlFunction(1), SOFT_FUNCTION_UNUSED);
        // Reopens the same file, so the setting now comes out of the store and the control is
        // built without a tick. The next round then overwrites the entry.
        ASSERT_NO_FATAL_FAILURE(Start());
        EXPECT_EQ(Setting(1), setting) << "kept in the store";
        EXPECT_EQ(ControlFunction(1), SOFT_FUNCTION_UNUSED);
    }
}

struct sValidityCase
{
    const char *mName;
    std::shared_ptr<cSoftSetting> mSetting;
    bool mValid;
};

TEST_F(cGPIOUnitManagerTest, ASettingIsValidOnlyWhileItsChannelsExistAndAreShown)
{
    // Numbers count from zero, so 127 is input 128, the last one accepted, and 128 is already too
    // high. The range from 0 to 128 starts at a valid input and fails because of its end. The
    // mixer has two mono auxes, which makes aux 1 the last valid key. A pair is addressed by its
    // left half, so input 5 is refused while it belongs to the pair 4 and 5.
    const sValidityCase cases[] = {
        {"mute of input 1", std::make_shared<cChannelBasedSoftSetting>(SOFT_FUNCTION_MUTE, Key(INPUT_CHANNEL, 0),
                                                                        RGB_LED_RED),
         true},
        {"mute of input 6, the right half of the pair 5/6",
         std::make_shared<cChannelBasedSoftSetting>(SOFT_FUNCTION_MUTE, Key(INPUT_CHANNEL, 5), RGB_LED_RED), false},
        {"mute of no strip", std::make_shared<cChannelBasedSoftSetting>(SOFT_FUNCTION_MUTE, Key(NO_CHANNEL_STRIP, 0),
                                                                         RGB_LED_RED),
         false},
        {"send level of input 1 to aux 2",
         std::make_shared<cSendLevelSoftSetting>(SOFT_FUNCTION_SEND_LEVEL_UP, Key(INPUT_CHANNEL, 0),
                                                 Key(MONO_AUX_CHANNEL, 1), 0, 0, RGB_LED_BLUE),
         true},
        {"send level of input 1 to aux 3, which the mixer lacks",
         std::make_shared<cSendLevelSoftSetting>(SOFT_FUNCTION_SEND_LEVEL_UP, Key(INPUT_CHANNEL, 0),
                                                 Key(MONO_AUX_CHANNEL, 2), 0, 0, RGB_LED_BLUE),
         false},
        {"active source of input 128", std::make_shared<cABCDSetChannelSoftSetting>(127, 1, RGB_LED_GREEN), true},
        {"active source of input 129", std::make_shared<cABCDSetChannelSoftSetting>(128, 1, RGB_LED_GREEN), false},
        {"active source of inputs 1 to 129", std::make_shared<cABCDSetRangeSoftSetting>(0, 128, 1, RGB_LED_GREEN),
         false},
        {"active source for DCA 1", std::make_shared<cABCDSetForDCASoftSetting>(0, 1, RGB_LED_GREEN), true},
        {"a static output needs no channel",
         std::make_shared<cLEDOnlySoftSetting>(SOFT_FUNCTION_STATIC_OUTPUT, RGB_LED_RED), true},
    };
    ASSERT_NO_FATAL_FAILURE(Start());
    // The manager is called directly and not through a message, so the test holds the dispatch
    // lock for as long as it asks.
    cSyscallPollLocker lock;
    for (const sValidityCase &c : cases)
        EXPECT_EQ(mManager->SoftSettingChannelsAreValid(*c.mSetting), c.mValid) << c.mName;
}

TEST_F(cGPIOUnitManagerTest, AControlFollowsItsChannelShownOrHiddenOnTheNextTick)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // FX return 1 shows while its short return is on, as it is at first.
    Post(G::InputSettingParameter(5),
         cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, Key(FX_RETURN_CHANNEL, 0), RGB_LED_RED).GetBytes());
    ASSERT_NO_FATAL_FAILURE(Tick());
    EXPECT_EQ(ControlFunction(5), SOFT_FUNCTION_MUTE);
    // Hiding comes first because the return is shown at the start; showing it again then proves
    // that the control can come back.
    for (bool shown : {false, true})
    {
        SCOPED_TRACE(shown);
        {
            cSyscallPollLocker lock;
            mHelpers->OnFXShortReturn(0, shown);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        // The helpers' change just marks the control for rebuilding. Until the tick the old one
        // stays: still the mute after hiding, still the unused one after showing.
        EXPECT_EQ(ControlFunction(5), shown ? SOFT_FUNCTION_UNUSED : SOFT_FUNCTION_MUTE) << "before the tick";
        ASSERT_NO_FATAL_FAILURE(Tick());
        EXPECT_EQ(ControlFunction(5), shown ? SOFT_FUNCTION_MUTE : SOFT_FUNCTION_UNUSED);
        // The setting stays stored while its channel is hidden, and the returning control is built
        // from it.
        EXPECT_EQ(Setting(5),
                  cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, Key(FX_RETURN_CHANNEL, 0), RGB_LED_RED).GetBytes());
    }
}

TEST_F(cGPIOUnitManagerTest, AnInputConfigurationChangeRebuildsTheControlsThatDependOnItOnTheNextTick)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Post(G::InputSettingParameter(0), MuteOfInput(0));
    ASSERT_NO_FATAL_FAILURE(Tick());
    // The baseline. The mute control was linked at least once by the tick above, and the
    // comparisons below count from here.
    const size_t syncs = mInputMixer->SyncsOf(IM::MainMute(0));
    ASSERT_GE(syncs, 1u);
    {
        cSyscallPollLocker lock;
        // The two calls belong together, before and after the change. No actual difference in the
        // configuration is needed for the rebuild.
        mManager->InputConfigurationChanging();
        mManager->InputConfigurationChanged();
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mInputMixer->SyncsOf(IM::MainMute(0)), syncs) << "nothing before the tick";
    ASSERT_NO_FATAL_FAILURE(Tick());
    // One more sync means that the control was rebuilt once. Its function can't show this, being
    // the mute both before and after.
    EXPECT_EQ(mInputMixer->SyncsOf(IM::MainMute(0)), syncs + 1);
    EXPECT_EQ(ControlFunction(0), SOFT_FUNCTION_MUTE);
}

TEST_F(cGPIOUnitManagerTest, ARecallSkipsFilteredEntriesAndASetReplacesEveryOneThatDiffers)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    std::initializer_list<UWORD> settings = {G::InputSettingParameter(0), G::InputSettingParameter(3),
                                             G::OutputSettingParameter(7)};
    ASSERT_NO_FATAL_FAILURE(LinkPanel(settings));
    // Set after Start on purpose, as the filter counts at the moment of the recall.
    mFirst.mInput[3] = true;
    const tBytes mute = MuteOfInput(1);

    Post(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, StatusOfAll(mute));
    std::vector<tBytes> expected(16, mute);
    // Input 3 is filtered and keeps its unused setting, while the other fifteen entries take the
    // mute.
    expected[3] = UNUSED;
    EXPECT_EQ(CurrentStatus(), Status(expected));
    EXPECT_EQ(mPanel->ReceivedWithMethod(G::InputSettingParameter(0)).size(), 1u);
    EXPECT_TRUE(mPanel->ReceivedWithMethod(G::InputSettingParameter(3)).empty());
    EXPECT_EQ(mPanel->ReceivedWithMethod(G::OutputSettingParameter(7)).size(), 1u);
    ASSERT_NO_FATAL_FAILURE(Tick());
    // Entry 15 is output 7, the last one, so the recall reached the end of the status.
    EXPECT_EQ(ControlFunction(15), SOFT_FUNCTION_MUTE);
    mPanel->Take();

    // This method ignores the filter, so input 3 is now replaced as well. It is the one entry that
    // still differs, and therefore the one whose listeners are told.
    Post(M_ALL_SET_CURRENT_STORE, StatusOfAll(mute));
    EXPECT_EQ(CurrentStatus(), StatusOfAll(mute));
    EXPECT_TRUE(mPanel->ReceivedWithMethod(G::InputSettingParameter(0)).empty()) << "unchanged, not informed";
    const std::vector<sReceived> input3 = mPanel->ReceivedWithMethod(G::InputSettingParameter(3));
    ASSERT_EQ(input3.size(), 1u);
    EXPECT_EQ(input3[0].mPayload, mute);
}

TEST_F(cGPIOUnitManagerTest, AStatusOfAnotherVersionOrCutShortIsTracedAndChangesNothingAndAnUpdateIsStillAnswered)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const tBytes full = StatusOfAll(MuteOfInput(1));
    struct sCase
    {
        const char *mName;
        UWORD mMethod;
        tBytes mStatus;
        const char *mTrace;
    };
    // A mute setting takes 6 bytes. 27 bytes are the version, four whole settings and 2 bytes of
    // the fifth, as 1 + 4 * 6 + 2; taking 6 off the end leaves fifteen settings, cut cleanly but
    // one too few.
    const sCase cases[] = {
        {"version 2", M_ALL_SET_CURRENT_STORE, [&] { tBytes s = full; s[0] = 2; return s; }(),
         "Version number mismatch, Version  = 2"},
        {"empty", M_ALL_SET_CURRENT_STORE, {}, "too short"},
        {"version only", M_ALL_SET_CURRENT_STORE, {1}, "ignored"},
        {"cut inside the fifth setting", M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, tBytes(full.begin(), full.begin() + 27),
         "ignored"},
        {"fifteen settings", M_ALL_SET_CURRENT_STORE, tBytes(full.begin(), full.end() - 6), "ignored"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cTraceCollector traces;
        Post(c.mMethod, c.mStatus);
        EXPECT_EQ(traces.Count(c.mTrace), 1);
        // Four good settings before a cut aren't taken over either: a status is stored as a whole
        // or not at all.
        EXPECT_EQ(CurrentStatus(), StatusOfAll(UNUSED));
    }
    // An update request cut short is answered with the current settings.
    cTraceCollector traces;
    const std::vector<sReceived> replies =
        Replies(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, tBytes(full.begin(), full.begin() + 27));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mMethod, M_REPLY_OK);
    EXPECT_EQ(replies[0].mPayload, StatusOfAll(UNUSED));
    EXPECT_EQ(traces.Count("ignored"), 1);
}

TEST_F(cGPIOUnitManagerTest, AnUpdateWhileTrackingFailsWhenNothingChangedAndElseKeepsOnlyTheChangedEntries)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // From here on the manager notes which entries change. Nothing has changed yet, so the first
    // update request has nothing to keep and fails with an empty reply.
    Post(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    const tBytes request = StatusOfAll(MuteOfInput(7));
    std::vector<sReceived> replies = Replies(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, request);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mMethod, M_REPLY_FAIL);
    EXPECT_TRUE(replies[0].mPayload.empty());

    const tBytes input2 = MuteOfInput(2);
    Post(G::InputSettingParameter(2), input2);
    {
        cSyscallPollLocker lock;
        cGPIOUnitManager::tFlags changed{};
        changed[2] = true;
        // Posting a setting marks its entry, and while tracking is on these marks take the place
        // of the filter.
        EXPECT_EQ(mManager->GetGPIOControllerSceneSafeRecallFilter(true), changed);
    }
    replies = Replies(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, request);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mMethod, M_REPLY_OK);
    std::vector<tBytes> expected(16, MuteOfInput(7));
    // The reply is the request with the changed entry put back to its current setting: mutes of
    // input 8 everywhere but in entry 2, which keeps the mute of input 3.
    expected[2] = input2;
    EXPECT_EQ(SettingsOf(replies[0].mPayload), expected);
    EXPECT_EQ(replies[0].mPayload[0], 1);
    std::vector<tBytes> current(16, UNUSED);
    current[2] = input2;
    EXPECT_EQ(CurrentStatus(), Status(current)) << "the reply only";

    // Without tracking the second filter keeps its entries.
    Post(M_CURRENT_STORE_TRACKING_CHANGES, {0});
    // Output 0 is entry 8, whose current setting is still the unused one, so that is what the
    // reply must hold there.
    mSecond.mOutput[0] = true;
    replies = Replies(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, request);
    ASSERT_EQ(replies.size(), 1u);
    expected = std::vector<tBytes>(16, MuteOfInput(7));
    expected[8] = UNUSED;
    EXPECT_EQ(SettingsOf(replies[0].mPayload), expected);
    cSyscallPollLocker lock;
    // The flags for true include the mark from mSecond, while those for false don't. The index
    // counts over inputs and outputs, so output 0 is found at 8.
    EXPECT_EQ(mManager->GetGPIOControllerSceneSafeRecallFilter(true)[8], true);
    EXPECT_EQ(mManager->GetGPIOControllerSceneSafeRecallFilter(false)[8], false);
}

TEST_F(cGPIOUnitManagerTest, ANewListenerGetsTheSettingAndTheOutputsColourNow)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // Yellow differs from the default red of MuteOfInput, so a colour seen later must come from
    // this setting.
    const tBytes mute = MuteOfInput(0, RGB_LED_YELLOW);
    Post(G::InputSettingParameter(6), mute);
    Post(G::OutputSettingParameter(2), mute);
    // The output's colour comes from its control, which doesn't exist as a mute until this tick.
    ASSERT_NO_FATAL_FAILURE(Tick());
    ASSERT_NO_FATAL_FAILURE(LinkPanel({G::InputSettingParameter(6), G::OutputColourParameter(2)}, true));
    const std::vector<sReceived> setting = mPanel->ReceivedWithMethod(G::InputSettingParameter(6));
    ASSERT_EQ(setting.size(), 1u);
    EXPECT_EQ(setting[0].mPayload, mute);
    // The link's sync delivers the present colour, and with input 1 unmuted that is off.
    const std::vector<sReceived> dark = mPanel->ReceivedWithMethod(G::OutputColourParameter(2));
    ASSERT_EQ(dark.size(), 1u);
    EXPECT_EQ(dark[0].mPayload, tBytes{RGB_LED_OFF});

    // Input 1 muted in the rack: a listener linked now sees the colour.
    mInputMixer->Set(IM::MainMute(0), {1});
    ASSERT_TRUE(cCoreRunner::Settle());
    // The panel's link also hears of the mute. The check below uses mScenes instead, which is
    // linked afterwards and so can't have seen the change itself.
    mPanel->Take();
    {
        cSyscallPollLocker lock;
        RequestParameterLink(mManager->GetName(), G::OutputColourParameter(2), mScenes->GetName(), PARAMETER_BASE,
                             true, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> lit = mScenes->ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_EQ(lit[0].mPayload, tBytes{RGB_LED_YELLOW});
}

TEST_F(cGPIOUnitManagerTest, ASettingCutShortIsTracedNotStoredAndNotPassedOn)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(LinkPanel({G::InputSettingParameter(0)}));
    const tBytes mute = MuteOfInput(0);
    // No bytes at all, a piece of the setting, and a setting lacking just its last byte. The last
    // of these shows that the full length for the function is required, not merely a readable
    // start.
    for (size_t length : {size_t(0), size_t(2), mute.size() - 1})
    {
        SCOPED_TRACE(length);
        cTraceCollector traces;
        Post(G::InputSettingParameter(0), tBytes(mute.begin(), mute.begin() + long(length)));
        EXPECT_EQ(traces.Count("ignored"), 1);
        EXPECT_EQ(Setting(0), UNUSED);
        EXPECT_TRUE(mPanel->ReceivedWithMethod(G::InputSettingParameter(0)).empty());
    }
}

// ------------------------------------------------------------ a unit on the network

namespace GPIOUnitManagerTestDetail
{
namespace Unit = IPControllerUnitProtocol;

// The unit's names count from 1 while the manager's parameters count from 0: output 6 of the
// manager belongs to LED 7 of the unit.
std::string UnitObject(const char *format, int n)
{
    char name[64];
    std::snprintf(name, sizeof(name), format, n);
    return name;
}

// An NRGP-9 stand-in on a loopback address with its eight switches and all LEDs but
// the eighth, a networked core, and a GPIO manager whose first input and
// first output mute input 1.
class cGPIOUnitOnNetworkTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // The paths apply to the whole process. They are kept so that TearDown can put them back;
        // otherwise later tests would look into a directory that has been deleted.
        mPaths = GetServicePaths();
        sServicePaths paths = mPaths;
        QDir(mDir.path()).mkpath("Device Firmware");
        paths.mDeviceFirmwareDirectory = mDir.filePath("Device Firmware") + "/";
        SetServicePaths(paths);
        QFile version(mDir.filePath("Device Firmware/NRG9FirmwareVersion.txt"));
        ASSERT_TRUE(version.open(QIODevice::WriteOnly));
        version.write("V1.00 \n");
        version.close();

        mUnit = std::make_unique<cIPControllerUnitStandIn>();
        ASSERT_TRUE(mUnit->IsListening());
        mUnit->SetUnitType(Unit::UNIT_TYPE_GPIO);
        mUnit->SetVersion("V1.00");
        for (int n = 1; n <= G::NUMBER_OF_INPUTS; ++n)
            mUnit->AddObject(UnitObject(G::UNIT_SOFT_SWITCH, n));
        // The strict comparison leaves LED 8 out, unlike the loop for the switches, and the test
        // waits for the trace of exactly that dropped link.
        for (int n = 1; n < G::NUMBER_OF_OUTPUTS; ++n)
            mUnit->AddObject(UnitObject(G::UNIT_SOFT_LED, n));
        mCore = std::make_unique<cNetworkedCore>();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("store"), 0x4000, false, true);
        // The core is already running, so the lock is held until the end of SetUp while the
        // objects are made and the manager is called.
        cSyscallPollLocker lock;
        mInputMixer = std::make_unique<cGPIOTestRack>((std::string(RACK_PREFIX) + IM::OBJECT_NAME).c_str(),
                                                      IM::NUMBER_OF_PARAMETERS);
        mInputMixer->Hold(IM::MainMute(0), {0});
        mHelpers = MakeNetObject<cSoftControlAssignmentHelpers>("GPIO Test Helpers", RACK_PREFIX, "Metering Repeater",
                                                                "MIDI Manager", "Scene Manager", Mixer(), Inputs());
        mManager = MakeNetObject<cGPIOUnitManager>(ManagerName().c_str(), "Stagebox", IPCTLR_MANAGER_TYPE_GPIO, 0,
                                                   *mStorage, IPControllerHolderProtocol::GPIO_MANAGER_PARAMETERS,
                                                   mHelpers.get(), &mControlFactory, &mSettingFactory, mFirst,
                                                   mSecond);
        const cChannelBasedSoftSetting mute(SOFT_FUNCTION_MUTE, Key(INPUT_CHANNEL, 0), RGB_LED_RED);
        // Stored at once, but the control is built on a later tick, so the test has to wait for it
        // before closing the switch.
        mManager->NewSoftSwitchSetting(mute, 0);
        mManager->NewSoftLEDSetting(mute, 0);
    }
    // The manager and what it talks to leave the running core under the lock. After the block come
    // the core, the unit and the store, which so outlives the manager, and at the end the saved
    // paths.
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mManager.reset();
            mHelpers.reset();
            mInputMixer.reset();
        }
        mCore.reset();
        mUnit.reset();
        mStorage.reset();
        SetServicePaths(mPaths);
    }
    // Runs ticks (beyond the core's own) and this thread's events, where the
    // reachability test of the address lives, until the condition holds.
    static bool TickUntil(const std::function<bool()> &condition)
    {
        // A tick is sent before every look at the condition, so waiting also drives the work that
        // hangs on ticks. The condition runs without the dispatch lock; one that reads the manager
        // has to take it.
        return cNetworkedCore::WaitUntil([&] {
            SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
            return condition();
        });
    }
    // True when something listens to this parameter of the manager, which for an output's colour
    // means that the link to the LED is in place.
    bool ManagerListens(UWORD parameter)
    {
        cSyscallPollLocker lock;
        return mManager->HasListeners(parameter);
    }
    eIPConnectionState State()
    {
        cSyscallPollLocker lock;
        return mManager->GetIPConnectionState();
    }
    // The colours the unit's LED n was sent, oldest first.
    std::vector<tBytes> LED(int n)
    {
        // Stays empty until the first colour arrives, so a caller must wait for that before using
        // front or back.
        std::vector<tBytes> colours;
        for (const auto &message : mUnit->ReceivedWith(G::UNIT_P_STATE, UnitObject(G::UNIT_SOFT_LED, n)))
            colours.push_back(message.mPayload);
        return colours;
    }

    QTemporaryDir mDir;
    sServicePaths mPaths;
    std::unique_ptr<cIPControllerUnitStandIn> mUnit;
    std::unique_ptr<cNetworkedCore> mCore;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cGPIOTestRack> mInputMixer;
    tNetObjectPtr<cSoftControlAssignmentHelpers> mHelpers;
    const cIPCtlrSoftControlFactory mControlFactory{};
    const cIPCtlrStageBoxSoftSettingFactory mSettingFactory{};
    sGPIOControllerSceneSafeRecallFilter mFirst;
    sGPIOControllerSceneSafeRecallFilter mSecond;
    tNetObjectPtr<cGPIOUnitManager> mManager;
};
} // namespace GPIOUnitManagerTestDetail

TEST_F(cGPIOUnitOnNetworkTest, TheUnitsSwitchMutesTheInputAndItsLEDShowsTheMuteColour)
{
    // Collects from before the connection is allowed, so that the trace of the dropped LED link
    // can't be missed.
    cTraceCollector traces;
    {
        cSyscallPollLocker lock;
        mManager->SetTargetHostName(cIPControllerUnitStandIn::Address());
        mManager->SetInhibitConnection(false);
    }
    // Identified, then linked both ways: switch n to input n, output n to
    // LED n; the missing eighth LED drops its link alone.
    ASSERT_TRUE(TickUntil([&] {
        return State() == IP_CONNECTION_STATE_CONNECTED &&
               mUnit->ListenersOf(UnitObject(G::UNIT_SOFT_SWITCH, 8), G::UNIT_P_STATE) == 1 &&
               ManagerListens(G::OutputColourParameter(6)) &&
               traces.Count("dropped: object not found") == 1;
    }));
    // Exactly one listener for each switch; a second one would carry out every closing twice.
    for (int n = 1; n <= G::NUMBER_OF_INPUTS; ++n)
        EXPECT_EQ(mUnit->ListenersOf(UnitObject(G::UNIT_SOFT_SWITCH, n), G::UNIT_P_STATE), 1) << n;
    EXPECT_FALSE(ManagerListens(G::OutputColourParameter(7)));
    EXPECT_EQ(traces.Count("IP Controller Soft LED 08"), 1);
    // The sync gives LED 1 its colour now: dark.
    ASSERT_TRUE(TickUntil([&] { return !LED(1).empty(); }));
    EXPECT_EQ(LED(1).front(), tBytes{RGB_LED_OFF});
    // Connecting and building the controls run side by side. A switch closed before this point
    // could meet the unused control and mute nothing.
    ASSERT_TRUE(TickUntil([&] {
        cSyscallPollLocker lock;
        return mManager->GetControl(0) != nullptr &&
               mManager->GetControl(0)->GetSetting().GetFunction() == SOFT_FUNCTION_MUTE;
    }));

    mUnit->Inform(UnitObject(G::UNIT_SOFT_SWITCH, 1), G::UNIT_P_STATE, {1});
    ASSERT_TRUE(TickUntil([&] { return !mInputMixer->Written(IM::MainMute(0)).empty(); }));
    EXPECT_EQ(mInputMixer->Written(IM::MainMute(0)), std::vector<tBytes>{{1}});
    // Using back is possible because the wait above has already seen a first colour, which stays
    // in the list.
    ASSERT_TRUE(TickUntil([&] { return LED(1).back() == tBytes{RGB_LED_RED}; }));
    // At most the one colour that the sync sent; the mute on output 0 must not reach its
    // neighbours.
    EXPECT_TRUE(LED(2).size() <= 1u) << "the other outputs stay as they were";
}

// A setting the unit would keep in its store and fail to show at every
// boot is refused on receipt, with one trace: a function no factory knows,
// a strip key of a type there is not. A status holding one loses that entry.
TEST_F(cGPIOUnitManagerTest, ASettingOfAnUnknownFunctionOrStripTypeIsRefusedAndNotStored)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const tBytes mute = MuteOfInput(3);
    // Takes the bytes by value, so the valid mute stays as it is and every case differs from it in
    // one byte.
    auto with = [](tBytes bytes, size_t at, UBYTE value) {
        bytes[at] = value;
        return bytes;
    };
    // The order matters. Input 2 first takes a valid mute, so the refusals after it must keep that
    // mute and not merely an unused setting. The last case shows that output 1 still accepts a
    // setting after being refused. The byte at BASE_SIZE + 1 holds the type of the strip.
    const struct
    {
        const char *mName;
        UWORD mParameter;
        tBytes mPayload;
        bool mTaken;
    } cases[] = {
        {"a mute on an input", G::InputSettingParameter(2), mute, true},
        {"function 50 on an input", G::InputSettingParameter(2), with(mute, 0, 50), false},
        {"function 0xFF on an output", G::OutputSettingParameter(1), with(mute, 0, 0xFF), false},
        {"strip type 0x63", G::InputSettingParameter(2), with(mute, cSoftSetting::BASE_SIZE + 1, 0x63), false},
        {"a PAFL strip", G::OutputSettingParameter(1), with(mute, cSoftSetting::BASE_SIZE + 1, STEREO_PAFL_CHANNEL),
         false},
        {"a mute on an output", G::OutputSettingParameter(1), mute, true},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Turns the parameter into the entry that Setting expects: input 2 is entry 2, output 1 is
        // entry 8 + 1 = 9.
        const int entry = c.mParameter == G::InputSettingParameter(2) ? 2 : G::NUMBER_OF_INPUTS + 1;
        const tBytes before = Setting(entry);
        cTraceCollector traces;
        Post(c.mParameter, c.mPayload);
        EXPECT_EQ(traces.Count(QStringLiteral(" refused")), c.mTaken ? 0 : 1);
        EXPECT_EQ(Setting(entry), c.mTaken ? c.mPayload : before);
    }
    tBytes status = CurrentStatus();
    const tBytes before = status;
    ASSERT_GT(status.size(), 1u);
    status[1] = 50; // the first setting's function
    cTraceCollector traces;
    Post(M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(traces.Count(QStringLiteral("soft setting of function 50 refused")), 1);
    // The first entry was unused, and an unknown function is read at that same length, so the
    // fifteen entries after it stay aligned. They equal the current ones, and the refused entry
    // keeps its own.
    EXPECT_EQ(CurrentStatus(), before);
}

// The sender of a refused setting hears the one kept, and a status or an
// update request holding one loses only that entry.
TEST_F(cGPIOUnitManagerTest, ARefusedSettingIsAnsweredWithTheOneKeptAndAStatusLosesOnlyThatEntry)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const tBytes mute = MuteOfInput(3);
    // Sent before the panel is linked, so the panel's first message for this output is the answer
    // to the refusal.
    Post(G::OutputSettingParameter(1), mute);
    ASSERT_NO_FATAL_FAILURE(LinkPanel({G::InputSettingParameter(0), G::OutputSettingParameter(1)}));
    tBytes unknown = mute;
    unknown[0] = 50;
    Post(G::OutputSettingParameter(1), unknown);
    std::vector<sReceived> told = mPanel->ReceivedWithMethod(G::OutputSettingParameter(1));
    // The refused bytes don't reach the listeners. They get the kept mute again, so that a display
    // which already shows the new choice falls back to the true one.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].mPayload, mute);
    EXPECT_EQ(Setting(G::NUMBER_OF_INPUTS + 1), mute);
    mPanel->Take();

    // In a status an unknown function is read as long as an unused setting.
    tBytes unknownUnused = UNUSED;
    unknownUnused[0] = 50;
    std::vector<tBytes> settings(16, MuteOfInput(5));
    // Entry 9 is output 1, which still holds the mute of input 4 from above. It can be told apart
    // from the mutes of input 6 around it.
    settings[9] = unknownUnused;
    {
        cTraceCollector traces;
        Post(M_ALL_SET_CURRENT_STORE, Status(settings));
        EXPECT_EQ(traces.Count(QStringLiteral("soft setting of function 50 refused")), 1);
    }
    std::vector<tBytes> expected(16, MuteOfInput(5));
    expected[9] = mute;
    EXPECT_EQ(CurrentStatus(), Status(expected));
    // The accepted entries are passed on as usual, although one entry of the same status was
    // refused.
    told = mPanel->ReceivedWithMethod(G::InputSettingParameter(0));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].mPayload, MuteOfInput(5));
    EXPECT_TRUE(mPanel->ReceivedWithMethod(G::OutputSettingParameter(1)).empty()) << "kept, so unchanged";

    settings = std::vector<tBytes>(16, MuteOfInput(6));
    settings[9] = unknownUnused;
    const std::vector<sReceived> replies = Replies(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(settings));
    ASSERT_EQ(replies.size(), 1u);
    expected = std::vector<tBytes>(16, MuteOfInput(6));
    // In an update request too, the refused entry is filled from the current setting, while the
    // other fifteen come back as they were sent.
    expected[9] = mute;
    EXPECT_EQ(SettingsOf(replies[0].mPayload), expected);
}
