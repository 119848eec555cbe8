// The "Ext In" page offscreen on a real patch model (send and receive
// points, channels, sockets and their proxies), with stand-ins for the
// rack's channel mapper and scene safe manager: choosing and applying a
// mix's external input, the dirty test, the preamp panel's modes, the Safe
// switch's links and the talkback assignment of a main.
#include "JTNet/Core/NetObjectPtr.h"
#include "TouchScreen/Forms/Processing/WirelessManagersStandIn.h"
#include "TouchScreen/Forms/Processing/HighlightManagersStandIn.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "TouchScreen/Forms/Processing/MixChannelExternalInputForm.h"

#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListSelectionPopup.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/ExternalDeviceAssociatePreampPopupForm.h"
#include "TouchScreen/Forms/Processing/InputSourceAssignPanel.h"
#include "TouchScreen/Forms/Processing/Overview/PreampOverviewForm.h"

#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/QtPrinters.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <QImage>

#include <cstring>
#include <functional>
#include <memory>

namespace MixChannelExternalInputFormTestDetail
{
using cForm = cMixChannelExternalInputForm;
using cPanel = cInputSourceAssignPanel;

// A rack object that changes its parameters as the rack would.
class cRackStandIn : public cSurfaceStandIn
{
public:
    cRackStandIn(const char *name, UWORD parameters) : cSurfaceStandIn(name, parameters) {}
    void SendByte(UWORD method, UBYTE value) { ChangeByte(method, value); }
    // Looks through the messages received since the last Clear and compares only the final byte of
    // each. Empty payloads are passed over, since they have no last byte to read. Call Clear
    // before the action under test, or an older message may answer for it.
    bool GotByte(UWORD method, UBYTE value)
    {
        for (const sReceived &received : ReceivedWithMethod(method))
            if (!received.mPayload.empty() && received.mPayload.back() == value)
                return true;
        return false;
    }
};

// Two mono and two stereo groups, two mono auxes, a stereo main, one
// matrix of each kind, two PAFL buses.
sRackConfiguration ExtInTestRack()
{
    sRackConfiguration rack;
    rack.mMixerConfiguration = MakeMixerConfiguration(2, 2, 0, 0, 2, 0, MAIN_MIX_MODE_LR, true, 1, 1, 2);
    return rack;
}

} // namespace MixChannelExternalInputFormTestDetail

class MixChannelExternalInputFormTest : public testing::Test
{
protected:
    using cForm = MixChannelExternalInputFormTestDetail::cForm;
    using cPanel = MixChannelExternalInputFormTestDetail::cPanel;
    using cRackStandIn = MixChannelExternalInputFormTestDetail::cRackStandIn;
    // Builds the same configuration on each call, so a test can work out a mix's parameter number
    // from it without keeping the one SetUp used.
    static sRackConfiguration ExtInTestRack() { return MixChannelExternalInputFormTestDetail::ExtInTestRack(); }

    void SetUp() override
    {
        const sRackConfiguration rack = ExtInTestRack();
        // The reader must be in place before the model is made. It holds its own copy of the
        // configuration, so it stays valid after SetUp returns.
        sRackConfiguration::SetReader([rack] { return rack; });
        // The extras are handed over here, so a derived fixture has to fill them before it calls
        // this SetUp.
        mModel = std::make_unique<cTouchScreenModel>(1.0, mExtras);
        cProjectUIUtility::Init();
        // The factory gives back a null driver for whatever name it is asked.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        {
            // The net objects are made under the lock, and its scope ends before the plain
            // managers are built.
            cSyscallPollLocker lock;
            mPoints = MakeNetObject<cAudioSendReceivePointManager>("Test Send Receive Point Manager");
            mActive.reset(new cActiveInputChannelManager("Test Active Input Channel Manager"));
            mMapper = std::make_unique<cRackStandIn>(ChannelMapperProtocol::OBJECT_NAME, 0x170);
            mSafes = std::make_unique<cRackStandIn>(IOObjectNames::RACK_SCENE_SAFE_MANAGER, 0x300);
            // The signal generator's output meter links to the repeater.
            mRepeater = std::make_unique<cRackStandIn>(MeteringProtocol::METERING_REPEATER_NAME,
                                                       MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
        }
        cUIManagerHolder *holder = cTouchScreenModel::Holder();
        holder->SetAudioSendReceivePointManager(mPoints.get());
        // The channel manager is given plain pointers to the points and the active channel
        // manager, so both have to outlive it; TearDown drops them later for that reason.
        mChannels.reset(new cChannelManager(rack.mMixerConfiguration, sInputConfigurationSettings(),
                                            holder->GetUINameColourManager(), mPoints.get(), mActive.get()));
        mSockets.reset(new cSocketManager);
        // Rack I/O port 1 holds an AES card.
        mSockets->SetIOPortSizeAndAES(0, 8, 8, 0, true);
        holder->SetSocketManager(mSockets.get());
        // The proxies are built over the socket manager, so this comes after the sockets are in
        // place. A test that needs another link mode calls it again before making its page.
        UseLinkMode(ZORVANE_VODAZUV_MAIN);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The page goes first, while the managers its widgets and drivers work with still stand.
        mHolder.reset();
        mForm = nullptr;
        cUIManagerHolder *holder = cTouchScreenModel::Holder();
        // The model's holder keeps plain pointers, so each one is cleared before the manager
        // behind it is deleted.
        holder->SetSocketProxyManager(nullptr);
        holder->SetSocketManager(nullptr);
        mProxies.reset();
        mSockets.reset();
        mChannels.reset();
        holder->SetAudioSendReceivePointManager(nullptr);
        {
            // The net objects leave under the lock, as they were made, and only after the channels
            // that point to them are gone.
            cSyscallPollLocker lock;
            mSafes.reset();
            mMapper.reset();
            mRepeater.reset();
            mActive.reset();
            mPoints.reset();
        }
        cSocketSwitchDriver::SetFactory({});
        cProjectUIUtility::CleanUp();
        // The model goes after everything that was registered with its holder, and the
        // configuration reader is taken away only after the model.
        mModel.reset();
        sRackConfiguration::SetReader({});
    }
    // Replaces the proxies with a set for another link mode. The holder's pointer is cleared
    // first, because the reset deletes the old set and would leave it dangling.
    void UseLinkMode(eZorvaneConnection mode)
    {
        cTouchScreenModel::Holder()->SetSocketProxyManager(nullptr);
        mProxies.reset(new cSocketProxyManager(mSockets.get(), mode));
        cTouchScreenModel::Holder()->SetSocketProxyManager(mProxies.get());
    }
    // Numbers count from 0 within a type: Mix(STEREO_GROUP_CHANNEL, 1) is stereo group 2.
    cChannel *Mix(eChannelStripType type, UBYTE number) const { return mChannels->GetChannel(type, number); }
    // For a stereo output the number counts legs, not pairs: SOURCE_MAIN 0 is the left side of the
    // main and 1 the right.
    cAudioSendPoint *Source(int type, int number) const
    {
        return mPoints->GetSendPoint(eAudioSourceType(type), UWORD(number));
    }
    // The index counts from 0 while the socket's text counts from 1, so local index 3 reads
    // "VodAzuv 4". The proxy only leads to the real socket; the send point is the real socket's
    // own.
    cAudioSendPoint *RackInput(cSocket::eSocketLocation location, int index) const
    {
        return mProxies->GetInputSockets(location)->At(index)->GetRealSocket()->GetSendPoint();
    }
    // The number field takes its value through its driver on the dispatch
    // thread and reports it back on the GUI thread.
    static void Settle()
    {
        // Each round carries the core's work and then the GUI's, so several rounds let a value go
        // out, come back and set off a further change. The assertion leaves only this function
        // when it fails; the calling test runs on.
        for (int round = 0; round < 4; ++round)
        {
            ASSERT_TRUE(cCoreRunner::Settle());
            QCoreApplication::processEvents();
        }
    }
    // Builds a fresh page for a channel and leaves it ready for use. Any page pointer or widget
    // taken from an earlier call is dead afterwards.
    void MakeForm(cChannel *channel)
    {
        // One page at a time: its drivers' names are unique.
        mHolder.reset();
        // The form is made without a parent and handed to the holder, which takes it down when it
        // is reset.
        mForm = new cForm(FormTestControlData(), nullptr);
        // Popups go on the holder's layers.
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mForm, QSize(790, 560));
        mHolder->AboutToShowForm();
        mHolder->show();
        // The channel is set once the page is on show, and settling then lets the source panel
        // read the patch before a test looks at it.
        mForm->ChangeChannel(channel);
        Settle();
        // The switch drivers' first tick only learns their switches.
        ASSERT_TRUE(cCoreRunner::Tick());
    }
    // Patches the channel directly, without the page's Apply. With no right source the right leg
    // is set to the unassigned point, so a mono patch leaves nothing behind from an earlier pair.
    void Patch(cChannel *channel, cAudioSendPoint *left, cAudioSendPoint *right = nullptr)
    {
        channel->SetMixExternalInputSource(left, right != nullptr ? right : mPoints->GetUnassignedSendPoint());
        Settle();
    }
    // Sets the source list and then the number, as a user would, settling in between so that the
    // number goes to the field as the new entry has left it. The patch itself stays unchanged
    // until ApplyPressed.
    void Choose(int index, UWORD number)
    {
        mForm->GetSourcePanel()->GetSourceSelect()->SetCurrentIndex(index);
        Settle();
        mForm->GetSourcePanel()->GetNumberDriver()->SetSelectedData(number);
        Settle();
    }
    // Asks whether the widget would show whenever the form does, so the answer does not depend on
    // the window really being on a screen.
    bool Visible(QWidget *widget) const { return widget->isVisibleTo(mForm); }
    // Clean means that the page shows the patch as it is. A changed choice enables Cancel, but
    // Apply only if the choice is allowed, so tests of refused choices check the two buttons one
    // by one.
    bool Clean() const { return !mForm->GetApplyButton()->isEnabled() && !mForm->GetCancelButton()->isEnabled(); }

    // Managers a case needs beyond the model's own.
    std::vector<cTouchScreenModel::tExtra> mExtras;
    cFormTestSwitchImages mSwitchImages;
    // TearDown releases the members below by hand: some need the lock and some must first be taken
    // from the holder, which the order of declaration cannot do.
    std::unique_ptr<cTouchScreenModel> mModel;
    tNetObjectPtr<cAudioSendReceivePointManager> mPoints;
    tNetObjectPtr<cActiveInputChannelManager> mActive;
    std::unique_ptr<cRackStandIn> mMapper;
    std::unique_ptr<cRackStandIn> mSafes;
    std::unique_ptr<cRackStandIn> mRepeater;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cSocketManager> mSockets;
    std::unique_ptr<cSocketProxyManager> mProxies;
    std::unique_ptr<cFormHolder> mHolder;
    // Points into the page that mHolder keeps, so it must be cleared or replaced whenever the
    // holder is reset.
    cForm *mForm = nullptr;
};

TEST_F(MixChannelExternalInputFormTest, ThePageIsBuiltToItsLayout)
{
    MakeForm(Mix(MONO_GROUP_CHANNEL, 0));
    EXPECT_EQ(mForm->objectName(), "MixChannelExternalInputForm");
    EXPECT_EQ(mForm->GetHelpName(), "ExtIn");
    EXPECT_EQ(mForm->size(), QSize(790, 560));
    struct sPlace
    {
        const char *mName;
        QRect mRect;
    };
    // Each rectangle is relative to the widget's own parent, which is why the source panel and the
    // warning both start at (10, 10).
    const sPlace places[] = {
        {"SourceSelectPanel", {10, 10, 484, 130}}, {"SourceSelectMono", {10, 60, 200, 35}},
        {"ApplyButton", {350, 44, 100, 30}},       {"CancelButton", {350, 86, 100, 30}},
        {"PAFLWarning", {10, 10, 160, 15}},        {"SocketLabel", {190, 40, 160, 15}},
        {"SocketField", {230, 60, 80, 40}},        {"ChannelName", {225, 105, 90, 15}},
        {"TrimPanel", {351, 146, 143, 404}},       {"TrimMeter", {115, 50, 16, 331}},
        {"PolaritySwitch", {20, 50, 80, 60}},      {"TrimValue", {20, 124, 80, 62}},
        {"GainCompensationActiveSwitch", {10, 210, 100, 60}},
        {"PreampPanel", {10, 146, 335, 200}},      {"SceneSafeSwitch", {40, 50, 100, 60}},
        {"48VSwitch", {201, 50, 80, 60}},          {"PadSwitch", {50, 124, 80, 60}},
        {"GainValue", {201, 124, 80, 62}},         {"SRCBypassSwitch", {169, 50, 141, 60}},
        {"RFInfoPanel", {180, 352, 165, 198}},     {"SigGenAssignPanel", {500, 10, 135, 130}},
        {"TalkbackAssignPanel", {645, 10, 135, 130}},
    };
    for (const sPlace &place : places)
    {
        // The search goes through all levels below the form, so a widget is found by its object
        // name whichever panel holds it.
        QWidget *widget = mForm->findChild<QWidget *>(QString::fromLatin1(place.mName));
        ASSERT_NE(widget, nullptr) << place.mName;
        EXPECT_EQ(widget->geometry(), place.mRect) << place.mName;
    }
    EXPECT_EQ(mForm->GetApplyButton()->GetLabelText(), "Apply");
    EXPECT_EQ(mForm->GetCancelButton()->GetLabelText(), "Cancel");
    // A new page with nothing chosen has nothing to apply or cancel.
    EXPECT_TRUE(Clean());
    EXPECT_EQ(mForm->GetSourcePanel()->GetPAFLWarning()->GetText(), "Do NOT PAFL this!");
    EXPECT_EQ(mForm->GetSourcePanel()->GetMonoSourceSelect()->Count(), cPanel::NUMBER_OF_SELECTIONS);
    // Both source lists' drop-downs carry the socket type help topic.
    for (cListSelectionWidget *list :
         {mForm->GetSourcePanel()->GetMonoSourceSelect(), mForm->GetSourcePanel()->GetStereoSourceSelect()})
    {
        ASSERT_NE(list->GetPopup(), nullptr);
        EXPECT_EQ(list->GetPopup()->GetHelpName(), "SocketTypeSelect");
    }
    // The page's drivers go by their own names.
    cSyscallPollLocker lock;
    // A name that is missing here means its driver was not made with the page or was registered
    // under another name.
    for (const char *name : {"Mix External Input Mono Source Select", "Mix External Input Stereo Source Select",
                             "Mix External Input Socket Driver", "Mix External Input Scene Safe Switch",
                             "Mix External Input Gain Compensation Switch", "Mix External Input Pad Switch",
                             "Mix External Input Form Input Preamp Trim Textfield",
                             "Mix External Input Form Input Preamp Gain Textfield",
                             "Mix External Talkback Number Of Groups Active", "Pr Mix External SigGen Assign Switch L",
                             "Pr Mix External Talkback Assign Switch"})
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
}

// Follows one choice through its whole life: read from the patch, changed, applied to both legs,
// changed again and cancelled.
TEST_F(MixChannelExternalInputFormTest, AStereoGroupEntryPatchesBothLegsOfTheChosenPair)
{
    cChannel *aux = Mix(MONO_AUX_CHANNEL, 0);
    cChannel *group = Mix(STEREO_GROUP_CHANNEL, 0);
    ASSERT_TRUE(group->IsStereo());
    Patch(group, RackInput(cSocket::LOC_VODAZUV_LOCAL, 3), RackInput(cSocket::LOC_VODAZUV_LOCAL, 4));
    // The page for the aux is dropped by the next call, so the same driver names are registered a
    // second time and the checks run on the page built for the stereo group.
    MakeForm(aux);
    MakeForm(group);
    EXPECT_TRUE(Visible(mForm->GetSourcePanel()->GetStereoSourceSelect()));
    EXPECT_FALSE(Visible(mForm->GetSourcePanel()->GetMonoSourceSelect()));
    // Nothing was chosen yet: the entry comes from the pair patched above.
    EXPECT_EQ(mForm->GetSourcePanel()->GetSourceSelectWidgetCurrentIndex(), cPanel::VODAZUV_INPUT_SOCKET_SELECTION);
    EXPECT_TRUE(Clean());

    // Stereo group 2 (k = 1): legs 2 and 3.
    Choose(cPanel::SC_STEREO_GROUP_OUT_SELECTION, 1);
    EXPECT_TRUE(mForm->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mForm->GetCancelButton()->isEnabled());
    mForm->ApplyPressed();
    Settle();
    // Checked first, because the source is read through this pointer in the lines that follow.
    ASSERT_NE(group->GetInputSource(), nullptr);
    EXPECT_EQ(group->GetInputSource()->GetSourceType(), SOURCE_STEREO_GROUP);
    // Group k of the stereo groups has the legs 2k and 2k + 1. The left leg feeds the channel
    // itself and the right one its paired channel.
    EXPECT_EQ(group->GetInputSource()->GetSourceNumber(), 2);
    EXPECT_EQ(group->GetPairedChannel()->GetInputSource()->GetSourceNumber(), 3);
    EXPECT_TRUE(Clean());
    // The field keeps counting pairs, so it still says 1 although the legs are 2 and 3.
    EXPECT_EQ(mForm->GetSourcePanel()->GetSelectedNumber(), 1);

    // Cancel reads the patch back.
    Choose(cPanel::UNASSIGN_SELECTION, 0);
    EXPECT_TRUE(mForm->GetCancelButton()->isEnabled());
    // Unassign was only chosen and not applied, so the patch still holds the stereo group and the
    // list goes back to it.
    mForm->CancelPressed();
    Settle();
    EXPECT_EQ(mForm->GetSourcePanel()->GetSourceSelectWidgetCurrentIndex(), cPanel::SC_STEREO_GROUP_OUT_SELECTION);
    EXPECT_TRUE(Clean());
}

// A mix may not feed itself. The choice still differs from the patch, so there is something to
// cancel even though it cannot be applied.
TEST_F(MixChannelExternalInputFormTest, ItsOwnOutputLeavesApplyDisabledAndCancelEnabled)
{
    cChannel *group = Mix(MONO_GROUP_CHANNEL, 1);
    MakeForm(group);
    // The same number 1 names the channel and the output, so this is the group's own output;
    // number 0 below is the other group's.
    Choose(cPanel::MC_MONO_GROUP_OUT_SELECTION, 1);
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mForm->GetCancelButton()->isEnabled());
    // On a stereo channel its own pair is refused as well.
    MakeForm(Mix(STEREO_GROUP_CHANNEL, 1));
    // Number 1 stands for the legs 2 and 3, which are this group's own pair.
    Choose(cPanel::SC_STEREO_GROUP_OUT_SELECTION, 1);
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mForm->GetCancelButton()->isEnabled());
    MakeForm(group);
    // Another group's output can be applied.
    Choose(cPanel::MC_MONO_GROUP_OUT_SELECTION, 0);
    EXPECT_TRUE(mForm->GetApplyButton()->isEnabled());
}

TEST_F(MixChannelExternalInputFormTest, LinkModeTwoDisablesTheEntriesItTakes)
{
    // The link mode changes before the page is made, so that the page is built over the new
    // proxies.
    UseLinkMode(ZORVANE_VODAZUV_IO_PORT_A);
    MakeForm(Mix(MONO_GROUP_CHANNEL, 0));
    // The comparison covers the order of the entries as well as their values.
    EXPECT_EQ(cPanel::GetDisabledSelections(ZORVANE_VODAZUV_IO_PORT_A), (QList<UBYTE>{9, 4, 5, 6, 14}));
    // The numbers are positions in the source list. Each of these can still be chosen, which makes
    // the page dirty, but never applied.
    for (int entry : {9, 4, 5, 6, 14})
    {
        SCOPED_TRACE(entry);
        Choose(entry, 0);
        EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
        EXPECT_TRUE(mForm->GetCancelButton()->isEnabled());
    }
    // A rack local input stays usable.
    Choose(cPanel::VODAZUV_INPUT_SOCKET_SELECTION, 2);
    EXPECT_TRUE(mForm->GetApplyButton()->isEnabled());
}

// A mono channel counts PAFL outputs by leg, two numbers to a bus: 12 gives bus 6 and 2 gives bus
// 1. The test rack has two buses, so the first is out of range and the second is not.
TEST_F(MixChannelExternalInputFormTest, PAFLNumberTwelveOnAMonoChannelIsBusSixAndUnavailable)
{
    MakeForm(Mix(MONO_AUX_CHANNEL, 1));
    Choose(cPanel::MC_PAFL_OUT_SELECTION, 12);
    // The warning belongs to the PAFL entry and shows even though this bus does not exist.
    EXPECT_TRUE(Visible(mForm->GetSourcePanel()->GetPAFLWarning()));
    EXPECT_EQ(mForm->GetSourcePanel()->GetChannelName()->GetText(), "Unavailable");
    EXPECT_TRUE(Visible(mForm->GetSourcePanel()->GetCross()));
    // Bus 1 of the two exists.
    Choose(cPanel::MC_PAFL_OUT_SELECTION, 2);
    EXPECT_FALSE(Visible(mForm->GetSourcePanel()->GetCross()));
}

TEST_F(MixChannelExternalInputFormTest, ARackLocalInputLinksTheSafeSwitchBothWaysToItsSceneSafeFlag)
{
    constexpr int n = 5;
    // The flags lie in a row, one for each local input: input 5 has 0x1118 + 5 = 0x111D, and the
    // next input 0x111E.
    constexpr UWORD flag = 0x1118 + n;
    cChannel *group = Mix(MONO_GROUP_CHANNEL, 0);
    Patch(group, RackInput(cSocket::LOC_VODAZUV_LOCAL, n));
    MakeForm(group);
    EXPECT_EQ(mForm->GetSceneSafeObject(), IOObjectNames::RACK_SCENE_SAFE_MANAGER);
    EXPECT_EQ(mForm->GetSceneSafeParameter(), flag);
    // Zero stands for no partner: a local input drives its own flag alone.
    EXPECT_EQ(mForm->GetSceneSafePartnerParameter(), 0);

    // The rack's flag moves the switch.
    mSafes->SendByte(flag, 1);
    // The change arrives through the core and the GUI in its own time, so the test waits for the
    // state instead of reading it once.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetSceneSafeSwitch()->GetState() == 1; }));
    // The switch moves the rack's flag.
    mSafes->Clear();
    mForm->GetSceneSafeSwitch()->SetState(0);
    // The switch's driver notices a change on a tick, so the wait has to tick the core itself or
    // the new state would not be sent.
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        cCoreRunner::Tick();
        return mSafes->GotByte(flag, 0);
    }));

    // Another socket moves the link.
    Patch(group, RackInput(cSocket::LOC_VODAZUV_LOCAL, n + 1));
    EXPECT_EQ(mForm->GetSceneSafeParameter(), flag + 1);
    // The old socket's flag is raised on purpose: the switch must stay at 0, since its link now
    // goes to the next flag. No change is expected, so the test settles instead of waiting for
    // one.
    mSafes->SendByte(flag, 1);
    Settle();
    EXPECT_EQ(mForm->GetSceneSafeSwitch()->GetState(), 0);
}

TEST_F(MixChannelExternalInputFormTest, ThePreampPanelFollowsTheSocketKind)
{
    cChannel *group = Mix(MONO_GROUP_CHANNEL, 0);
    struct sCase
    {
        const char *mWhat;
        cAudioSendPoint *mSource;
        cForm::ePreampMode mMode;
        QString mTitle;
        // These are plain function pointers, so the lambdas in the table may capture nothing; the
        // plus sign in front of them turns each into a pointer.
        std::vector<QWidget *> (*mShown)(cForm *);
        std::vector<QWidget *> (*mHidden)(cForm *);
    };
    const auto preamp = [](cForm *f) {
        return std::vector<QWidget *>{f->GetGainTrackingSwitch(), f->Get48VSwitch(), f->GetGainValue(),
                                      f->GetPadSwitch(), f->GetSceneSafeSwitch()};
    };
    const auto srcBypass = [](cForm *f) { return std::vector<QWidget *>{f->GetSRCBypassSwitch()}; };
    // All six controls the table looks at, used for the row where the whole panel is empty.
    const auto all = [](cForm *f) {
        return std::vector<QWidget *>{f->GetGainTrackingSwitch(), f->Get48VSwitch(),   f->GetGainValue(),
                                      f->GetPadSwitch(),          f->GetSceneSafeSwitch(), f->GetSRCBypassSwitch()};
    };
    // A port without a known card counts as a remote I/O box: Safe stays.
    const auto aesHidden = [](cForm *f) {
        return std::vector<QWidget *>{f->GetGainTrackingSwitch(), f->Get48VSwitch(), f->GetGainValue(),
                                      f->GetPadSwitch()};
    };
    const auto none = [](cForm *) { return std::vector<QWidget *>{}; };
    // One page goes through the rows in order, so each row also tests the change from the kind
    // before it: preamp to AES, then AES to nothing.
    const sCase cases[] = {
        {"a rack preamp", RackInput(cSocket::LOC_VODAZUV_LOCAL, 2), cForm::PREAMP_MODE_PREAMP, "Socket Preamp",
         +preamp, +[](cForm *f) { return std::vector<QWidget *>{f->GetSRCBypassSwitch()}; }},
        {"an AES input", RackInput(cSocket::LOC_VODAZUV_IO_PORT_A, 1), cForm::PREAMP_MODE_AES, "Socket Preamp",
         +srcBypass, +aesHidden},
        {"a mix output", Source(SOURCE_MONO_AUX, 0), cForm::PREAMP_MODE_NONE, "", +none, +all},
    };
    MakeForm(group);
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        Patch(group, c.mSource);
        EXPECT_EQ(mForm->GetPreampMode(), c.mMode);
        EXPECT_EQ(mForm->GetPreampPanel()->GetTitle(), c.mTitle);
        // The name has to stay the same through the changes of style and title, since the panel is
        // looked up by it.
        EXPECT_EQ(mForm->GetPreampPanel()->objectName(), "PreampPanel");
        EXPECT_EQ(mForm->GetPreampPanel()->GetStyle(),
                  c.mMode == cForm::PREAMP_MODE_NONE ? "DEFAULT"
                                                     : "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
        for (QWidget *widget : c.mShown(mForm))
            EXPECT_TRUE(Visible(widget)) << widget->objectName().toStdString();
        for (QWidget *widget : c.mHidden(mForm))
            EXPECT_FALSE(Visible(widget)) << widget->objectName().toStdString();
        // A patch made outside the page is followed, not treated as an edit, so the buttons stay
        // disabled.
        EXPECT_TRUE(Clean());
    }
}

TEST_F(MixChannelExternalInputFormTest, AMonoChannelOnOneSocketOfAnAESPairAlsoDrivesThePartnersSafe)
{
    cChannel *group = Mix(MONO_GROUP_CHANNEL, 0);
    // The proxy is kept, and not only its send point, because both the flag and the socket's place
    // in its pair are read from it below.
    cSocketProxy *proxy = mProxies->GetInputSockets(cSocket::LOC_VODAZUV_IO_PORT_A)->At(1);
    Patch(group, proxy->GetRealSocket()->GetSendPoint());
    MakeForm(group);
    const UWORD own = proxy->GetRealSocket()->GetSceneSafeParam();
    EXPECT_EQ(mForm->GetSceneSafeObject(), IOObjectNames::RACK_SCENE_SAFE_MANAGER);
    EXPECT_EQ(mForm->GetSceneSafeParameter(), own);
    // Pairs are an even number and the odd one after it. An odd socket's partner is therefore one
    // flag below its own and an even socket's one above: 1 goes with 0, and 2 with 3.
    const int odd = proxy->GetOwnSocket()->GetAudioNumber() % 2;
    EXPECT_EQ(mForm->GetSceneSafePartnerParameter(), odd != 0 ? own - 1 : own + 1);
    // The switch sets both sockets' flags.
    mSafes->Clear();
    mForm->GetSceneSafeSwitch()->SetState(1);
    // Both flags must have been sent, in either order; GotByte searches all that arrived since the
    // Clear.
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        cCoreRunner::Tick();
        return mSafes->GotByte(own, 1) && mSafes->GotByte(mForm->GetSceneSafePartnerParameter(), 1);
    }));
}

TEST_F(MixChannelExternalInputFormTest, ASocketThatCanCarryAWirelessDeviceOffersTheAssociatePopup)
{
    // These questions depend on the location alone and need no page.
    EXPECT_TRUE(cForm::IsExternalDeviceAssociableLocation(cSocket::LOC_VODAZUV_LOCAL));
    EXPECT_FALSE(cForm::IsExternalDeviceAssociableLocation(cSocket::LOC_VODAZUV_VJ));
    EXPECT_FALSE(cForm::IsExternalDeviceAssociableLocation(cSocket::LOC_SURFACE_USB));
    // The mirrors belong to this test. The model's holder gets only a plain pointer, which is
    // taken back at the end.
    tNetObjectPtr<cUISennheiserMediaControlManager> owned = MakeSennheiserMirrors();
    cUISennheiserMediaControlManager &receivers = *owned;
    receivers.SetSystemEnabled(true);
    cTouchScreenModel::Holder()->SetUISennheiserMediaControlManager(&receivers);
    cChannel *group = Mix(MONO_GROUP_CHANNEL, 0);
    Patch(group, RackInput(cSocket::LOC_VODAZUV_LOCAL, 7));
    MakeForm(group);
    // Nothing registered: nothing to associate with.
    EXPECT_FALSE(Visible(mForm->GetAssociateText()));
    // The devices are registered under a standing page, which has to show the text without being
    // built again.
    receivers.SetDevicesRegistered(true);
    EXPECT_TRUE(Visible(mForm->GetAssociateText()));
    EXPECT_TRUE(Visible(mForm->GetPressArea()));
    EXPECT_EQ(mForm->GetRFInfoPanel()->GetStyle(), "DEFAULT");

    // A press and a release inside the area together make the tap that opens the popup.
    QTest::mousePress(mForm->GetPressArea(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseRelease(mForm->GetPressArea(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    ASSERT_NE(mForm->GetAssociatePopup(), nullptr);
    EXPECT_EQ(mForm->GetAssociatePopup()->objectName(), "ExternalDeviceAssociatePreampPopupForm");
    EXPECT_TRUE(mForm->GetAssociatePopup()->IsDisplaying());
    // The popup must be about the socket that feeds the mix now.
    EXPECT_EQ(mForm->GetAssociatePopup()->GetChannelSource(), group->GetInputSource());

    // A mix output carries no device.
    Patch(group, Source(SOURCE_MONO_AUX, 1));
    EXPECT_FALSE(Visible(mForm->GetAssociateText()));
    // An open popup is closed as well, since its socket no longer feeds this mix.
    EXPECT_FALSE(mForm->GetAssociatePopup()->IsDisplaying());
    // The page goes before the mirrors it listens to, and the holder's pointer is cleared before
    // they are destroyed at the end of the test.
    mHolder.reset();
    mForm = nullptr;
    cTouchScreenModel::Holder()->SetUISennheiserMediaControlManager(nullptr);
}

TEST_F(MixChannelExternalInputFormTest, AMainsTalkbackAssignAsksOnlyWhileATalkbackGroupIsActive)
{
    cChannel *main = Mix(MAIN_CHANNEL, 0);
    ASSERT_NE(main, nullptr);
    MakeForm(main);
    cChannelStripAssignWidgetStereoPair *talkback = mForm->GetTalkbackAssignWidget();
    ASSERT_NE(talkback, nullptr);
    // An unsplit widget has one state for both sides, read at index 0. A split one keeps left at 1
    // and right at 2.
    EXPECT_FALSE(talkback->IsSplit());

    // No group active: a tap does nothing.
    QWidget *area = talkback->findChild<QWidget *>(QStringLiteral("LeftAssignArea"));
    ASSERT_NE(area, nullptr);
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    Settle();
    EXPECT_FALSE(mForm->GetTalkbackMainsPopup()->IsDisplaying());
    EXPECT_FALSE(talkback->GetIsOn(0));

    // One group active: the question, and "No" leaves it off.
    mMapper->SendByte(ChannelMapperProtocol::P_ACTIVE_TALKBACK_GROUPS, 1);
    // The page decides from its own driver's count, so the tap must wait until the rack's value
    // has arrived there.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetGroupsActiveDriver()->GetIntegerValue() == 1; }));
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(mForm->GetTalkbackMainsPopup()->IsDisplaying());
    // The answer is given straight to the page. The popup passed along tells it which question was
    // answered.
    mForm->ActionPopupResult(mForm->GetTalkbackMainsPopup(), MESSAGE_RESULT_NEGATIVE);
    EXPECT_FALSE(talkback->GetIsOn(0));

    // "Yes" switches it on, and the channel mapper hears of it.
    talkback->LeftPressed();
    mForm->ActionPopupResult(mForm->GetTalkbackMainsPopup(), MESSAGE_RESULT_POSITIVE);
    EXPECT_TRUE(talkback->GetIsOn(0));
    // The mapper keeps one talkback parameter for each mix, counted from the first by the mix's
    // number in the configuration.
    const UWORD parameter = UWORD(ChannelMapperProtocol::P_FIRST_TALKBACK_MIX_ASSIGN +
                                  ExtInTestRack().mMixerConfiguration.GetNumberOfMixChannel(main->GetChannelStripKey()));
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        cCoreRunner::Tick();
        return mMapper->GotByte(parameter, 1);
    }));
}

// Unlike talkback, the question needs no active group, and it comes up only while both legs are
// off.
TEST_F(MixChannelExternalInputFormTest, AMainsSignalGeneratorAssignAlwaysAsksFirst)
{
    cChannel *main = Mix(MAIN_CHANNEL, 0);
    MakeForm(main);
    cChannelStripAssignWidgetStereoPair *sigGen = mForm->GetSigGenAssignWidget();
    ASSERT_NE(sigGen, nullptr);
    EXPECT_TRUE(sigGen->IsSplit());
    sigGen->RightPressed();
    EXPECT_TRUE(mForm->GetSigGenMainsPopup()->IsDisplaying());
    // Nothing is switched until the question is answered.
    EXPECT_FALSE(sigGen->GetIsOn(2));
    mForm->ActionPopupResult(mForm->GetSigGenMainsPopup(), MESSAGE_RESULT_POSITIVE);
    EXPECT_TRUE(sigGen->GetIsOn(2));
    // The answer applies to the side that was pressed and leaves the other as it was.
    EXPECT_FALSE(sigGen->GetIsOn(1));
    // With a leg on, the other leg switches without asking.
    sigGen->LeftPressed();
    EXPECT_TRUE(sigGen->GetIsOn(1));
    // The signal generator tints the source panel while it feeds the main.
    EXPECT_TRUE(Visible(mForm->GetSourcePanel()->GetShade()));
    // A stereo mix takes two parameters in a row, the left leg at its own number and the right leg
    // one after it, hence the 1.
    const UWORD right = UWORD(ChannelMapperProtocol::P_FIRST_SIGNAL_GENERATOR_ASSIGN +
                              ExtInTestRack().mMixerConfiguration.GetNumberOfMixChannel(main->GetChannelStripKey()) + 1);
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        cCoreRunner::Tick();
        return mMapper->GotByte(right, 1);
    }));
}

// The page with the copy/paste/reset and listen managers, and the
// surface's and the rack's ends of their links.
class MixChannelExternalInputHighlightTest : public MixChannelExternalInputFormTest
{
protected:
    void SetUp() override
    {
        // The model takes the extras when it is built, so they are set before the base SetUp makes
        // it.
        mExtras = sHighlightManagersStandIn::Extras();
        MixChannelExternalInputFormTest::SetUp();
        // Stops here if the extras did not register their managers, because the tests would
        // otherwise work on null pointers.
        ASSERT_NE(cTouchScreenModel::Holder()->GetCopyPasteResetManager(), nullptr);
        ASSERT_NE(cTouchScreenModel::Holder()->GetUIListenManager(), nullptr);
        {
            cSyscallPollLocker lock;
            mSelector = std::make_unique<cRackStandIn>(ChannelSelectorProtocol::LITE_OBJECT_NAME, 0x100);
        }
        ASSERT_TRUE(mManagers.Make());
        Settle();
    }
    void TearDown() override
    {
        // The page is dropped before the managers it listens to. The base TearDown resets it
        // again, which then does nothing.
        mHolder.reset();
        mForm = nullptr;
        mManagers.Drop();
        {
            cSyscallPollLocker lock;
            mSelector.reset();
        }
        MixChannelExternalInputFormTest::TearDown();
    }
    // Changes the copy, paste and reset task for the whole model and lets the page follow before
    // the test looks.
    void SetTask(eCopyPasteResetTask task)
    {
        sHighlightManagersStandIn::SetTask(task);
        Settle();
    }
    void SetListen(bool on)
    {
        sHighlightManagersStandIn::SetListen(on);
        Settle();
    }
    // Gives null if the page has no such child, so a test has to check the result before using it.
    QWidget *Highlight(const char *name) const { return mForm->findChild<QWidget *>(QString::fromLatin1(name)); }

    sHighlightManagersStandIn mManagers;
    std::unique_ptr<cRackStandIn> mSelector;
};

TEST_F(MixChannelExternalInputHighlightTest, OverAnEmptyPreampPanelTheHighlightsStayDownUntilAPreampFeedsTheMix)
{
    cChannel *group = Mix(MONO_GROUP_CHANNEL, 0);
    cAudioSendPoint *preamp = RackInput(cSocket::LOC_VODAZUV_LOCAL, 2);
    // The patch and the selection are both in place before the page is built, so it starts on a
    // filled preamp panel.
    Patch(group, preamp);
    // The highlights ask after the selected channel.
    cTouchScreenModel::Holder()->SetSelectedChannel(group);
    MakeForm(group);
    struct sCase
    {
        const char *mName;
        // A std::function is needed because these lambdas capture the fixture.
        std::function<void(bool)> mMode;
    };
    const sCase cases[] = {
        {"CPRPreampHighlightWidget", [this](bool on) { SetTask(on ? CPR_TASK_COPY : CPR_TASK_NONE); }},
        {"ListenPreampHighlightWidget", [this](bool on) { SetListen(on); }},
    };
    // Each row ends with the mode off and the preamp patched again, so the next one starts from
    // the same state.
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        QWidget *highlight = Highlight(c.mName);
        ASSERT_NE(highlight, nullptr);
        c.mMode(true);
        EXPECT_TRUE(Visible(highlight));
        // A mix output feeds the mix: the panel empties and the highlight
        // goes with it.
        Patch(group, Source(SOURCE_MONO_AUX, 0));
        // The panel has to be empty first, or the hidden highlight would prove nothing.
        ASSERT_EQ(mForm->GetPreampMode(), cForm::PREAMP_MODE_NONE);
        EXPECT_FALSE(Visible(highlight));
        // The mode leaving and coming back brings nothing over the empty panel.
        c.mMode(false);
        c.mMode(true);
        EXPECT_FALSE(Visible(highlight));
        // A preamp again: shown at once, and following the mode again.
        Patch(group, preamp);
        ASSERT_EQ(mForm->GetPreampMode(), cForm::PREAMP_MODE_PREAMP);
        EXPECT_TRUE(Visible(highlight));
        c.mMode(false);
        EXPECT_FALSE(Visible(highlight));
    }
}

// Neither null nor an input channel has an external input to show, so the page keeps the channel
// it had.
TEST_F(MixChannelExternalInputFormTest, OnlyAMixWithAnExternalInputReplacesTheShownChannel)
{
    cChannel *group = Mix(MONO_GROUP_CHANNEL, 0);
    MakeForm(group);
    mForm->ChangeChannel(nullptr);
    mForm->ChangeChannel(mChannels->GetChannel(INPUT_CHANNEL, 0));
    EXPECT_EQ(mForm->GetChannel(), group);
    // The holder's selection reaches the page.
    cChannel *aux = Mix(MONO_AUX_CHANNEL, 1);
    cTouchScreenModel::Holder()->SetSelectedChannel(aux);
    Settle();
    EXPECT_EQ(mForm->GetChannel(), aux);
    // Takes the selection back while the channel still exists.
    cTouchScreenModel::Holder()->SetSelectedChannel(nullptr);
}

// The suspending call returns true only for the outermost bracket, and the test for changes runs
// only when that true is handed back.
TEST_F(MixChannelExternalInputFormTest, NestedBracketsRunTheDirtyTestOnce)
{
    MakeForm(Mix(MONO_GROUP_CHANNEL, 0));
    const bool outer = mForm->SuspendTestForDirtyStatus();
    EXPECT_TRUE(outer);
    const bool inner = mForm->SuspendTestForDirtyStatus();
    EXPECT_FALSE(inner);
    // The choice makes the page dirty, but with both brackets open the buttons do not show it yet.
    mForm->GetSourcePanel()->GetSourceSelect()->SetCurrentIndex(cPanel::MC_MONO_AUX_OUT_SELECTION);
    mForm->PerformTestForDirtyStatus(inner);
    // Closing the inner bracket hands back false, so Cancel must still be disabled.
    EXPECT_FALSE(mForm->GetCancelButton()->isEnabled());
    mForm->PerformTestForDirtyStatus(outer);
    EXPECT_TRUE(mForm->GetCancelButton()->isEnabled());
}

TEST_F(MixChannelExternalInputFormTest, Screenshot)
{
    cChannel *group = Mix(STEREO_GROUP_CHANNEL, 0);
    Patch(group, RackInput(cSocket::LOC_VODAZUV_LOCAL, 0), RackInput(cSocket::LOC_VODAZUV_LOCAL, 1));
    MakeForm(group);
    const QImage image = mForm->grab().toImage();
    // The image has the form's own size only at a device pixel ratio of 1; at 2 it would be 1580
    // by 1120.
    EXPECT_EQ(image.size(), QSize(790, 560));
    // The picture goes to the temporary folder under a fixed name, so each run replaces the last
    // one.
    const QString path = QDir::temp().filePath(QStringLiteral("MixChannelExternalInputForm.png"));
    EXPECT_TRUE(image.save(path));
}

// The overview page's external input panel describes a stereo mix's pair
// of sources in one text, as the patch gives them.
TEST_F(MixChannelExternalInputFormTest, TheOverviewsExternalInputPanelNamesBothSourcesOfAStereoMix)
{
    cChannel *group = Mix(STEREO_GROUP_CHANNEL, 0);
    ASSERT_TRUE(group->IsStereo());
    QWidget host;
    // The host is the panel's parent and deletes it when the test ends, before TearDown takes the
    // managers away.
    auto *panel = new cPreampOverviewForm(false, FormTestControlData(), &host);
    panel->Init(QStringLiteral("Mix"));
    struct sPair
    {
        cAudioSendPoint *mLeft;
        cAudioSendPoint *mRight;
        QString mText;
    };
    cAudioSendPoint *mainLeft = Source(SOURCE_MAIN, 0);
    cAudioSendPoint *mainRight = Source(SOURCE_MAIN, 1);
    // The socket pairs stand on both sides of the stereo output, so the last row also checks that
    // the text of two lines gives way to a single name again.
    const std::vector<sPair> pairs{
        // Two sockets: the left one names the pair.
        {RackInput(cSocket::LOC_VODAZUV_LOCAL, 3), RackInput(cSocket::LOC_VODAZUV_LOCAL, 4),
         QStringLiteral("VodAzuv 4")},
        // A stereo output: both sides, one to a line.
        {mainLeft, mainRight, mainLeft->GetShortDescription() + QLatin1Char('\n') + mainRight->GetShortDescription()},
        {RackInput(cSocket::LOC_VODAZUV_LOCAL, 0), RackInput(cSocket::LOC_VODAZUV_LOCAL, 1),
         QStringLiteral("VodAzuv 1")}};
    for (const sPair &pair : pairs)
    {
        Patch(group, pair.mLeft, pair.mRight);
        // Selecting nothing first makes the next line a real change of channel for each pair, so
        // the panel reads the new sources even though the group is the same.
        cTouchScreenModel::Holder()->SetSelectedChannel(nullptr);
        cTouchScreenModel::Holder()->SetSelectedChannel(group);
        QCoreApplication::processEvents();
        EXPECT_EQ(panel->GetChannel(), group);
        EXPECT_EQ(panel->GetSource()->GetText(), pair.mText)
            << pair.mLeft->GetShortDescription().toStdString() << " | " << pair.mRight->GetShortDescription().toStdString();
    }
}

