// The input preamp page's test fixture: the page offscreen on a real patch
// model (send and receive points, channels, sockets and their proxies), with
// stand-ins of the surface's channel selector lite and the rack's preamp
// option manager, channel mapper and scene safe manager.
#pragma once
#include "TouchScreen/Forms/Processing/InputChannelPreampForm.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/ActiveInputChannelProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelStripMeterProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/GlobalGainTrackingProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/InputPreampFormProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "QVTCommon/TouchScreen/UIManagers/VirtualSoundCheckRange.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/ExternalDeviceAssociatePreampPopupForm.h"
#include "TouchScreen/Core/ExternalDevicePreampPanel.h"
#include "TouchScreen/Core/SennheiserMediaControlDevicePreampPanel.h"
#include "TouchScreen/Forms/Processing/InputSourceAssignPopup.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"

#include "Support/CoreHarness.h"
#include "Support/HeldSocketSwitch.h"
#include "Support/MixerConfigurations.h"
#include "Support/QtPrinters.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace InputChannelPreampFormTestDetail
{
using cForm = cInputChannelPreampForm;
using cPanel = cInputSourceAssignPanel;
namespace S = ChannelSelectorProtocol;

// A unit's object that changes its parameters as the unit would.
class cStandIn : public cSurfaceStandIn
{
public:
    cStandIn(const char *name, UWORD parameters) : cSurfaceStandIn(name, parameters) {}
    void SendByte(UWORD method, UBYTE value) { ChangeByte(method, value); }
    // Builds the two-byte change by hand and passes it to the linked objects. The lock is taken
    // only once the message is complete, so it covers just the sending.
    void SendWord(UWORD method, UWORD value)
    {
        cJTNetMessage change;
        change.mConnectionId = 0xFFFF;
        change.mSource = 0xFFFF;
        change.mMethod = method;
        change.SetLength(2);
        change.SetDataBufferUWORD(value, 0);
        cSyscallPollLocker lock;
        InformOtherObjects(change);
    }
    // Only the last payload byte is compared: a payload of 0, 5, 3 matches 3 but not 5. Everything
    // still in the received list counts, so an old message can match until Clear is called. Empty
    // payloads are skipped because back() on an empty vector is undefined.
    bool GotByte(UWORD method, UBYTE value)
    {
        for (const sReceived &received : ReceivedWithMethod(method))
            if (!received.mPayload.empty() && received.mPayload.back() == value)
                return true;
        return false;
    }
};

// The sockets 10 to 19 of every location are in the range.
class cTestRange : public cVirtualSoundCheckRange
{
public:
    // The end is not part of the range: Set(10, 20) covers 10 to 19, and the starting 0 and 0
    // cover nothing.
    bool inRange(int index) const override { return index >= mStart && index < mEnd; }
    void Set(int start, int end)
    {
        mStart = start;
        mEnd = end;
        // Sent after both bounds are stored, so a slot that calls inRange at once sees the new
        // range whole.
        emit rangeChanged();
    }

private:
    int mStart = 0;
    int mEnd = 0;
};

inline sRackConfiguration PreampTestRack()
{
    sRackConfiguration rack;
    rack.mMixerConfiguration = MakeMixerConfiguration(2, 2, 0, 0, 2, 0, MAIN_MIX_MODE_LR, true, 1, 1, 2);
    return rack;
}

// The dialog the program would find for the page's screen.
inline QWidget *gDialog = nullptr;
// The type number is ignored: every screen gets the one dialog in gDialog, which is null until a
// test sets it. The variable is shared by the whole test program, so a value left in it is still
// there for the next test.
inline QWidget *DialogForType(int)
{
    return gDialog;
}

// A grab of the page, saved where KV_SCREENSHOT_DIR says (if it does).
inline void SaveGrab(QWidget *page, const char *name)
{
    if (qEnvironmentVariableIsSet("KV_SCREENSHOT_DIR"))
        page->grab().toImage().save(qEnvironmentVariable("KV_SCREENSHOT_DIR") + "/input-preamp-" + name + ".png");
}

// The text of the popup's title and message, joined.
inline QString PopupTexts(QWidget *popup)
{
    QStringList texts;
    // findChildren searches nested widgets too, so texts inside inner panels are included. Two
    // texts "A" and "B" give "A|B", and a popup without text displays gives an empty string.
    for (cTextDisplay *text : popup->findChildren<cTextDisplay *>())
        texts << text->GetText();
    return texts.join('|');
}
} // namespace InputChannelPreampFormTestDetail

// Owns the whole patch model and hands out raw pointers to it through the model's UI manager
// holder, so building and dropping must follow a strict order. A test calls MakeForm once SetUp is
// done, then changes the patch through Patch, Select, SetOption or Click and reads the page.
// Members that steer the building are read once: mHeldSwitches, mScale and mExtras by SetUp,
// mController by MakeForm.
class InputChannelPreampFormTest : public testing::Test
{
protected:
    using cForm = InputChannelPreampFormTestDetail::cForm;
    using cPanel = InputChannelPreampFormTestDetail::cPanel;
    using cStandIn = InputChannelPreampFormTestDetail::cStandIn;

    void SetUp() override
    {
        const sRackConfiguration rack = InputChannelPreampFormTestDetail::PreampTestRack();
        // The reader keeps its own copy of the rack, so it stays valid after SetUp returns. The
        // channel manager below is given the same mixer configuration, which keeps the two in
        // agreement.
        sRackConfiguration::SetReader([rack] { return rack; });
        mModel = std::make_unique<cTouchScreenModel>(mScale, mExtras);
        cProjectUIUtility::Init();
        // The factory must be set before the channels and sockets are made, because they get their
        // switch drivers from it. Without mHeldSwitches it returns null, so they have no driver.
        if (mHeldSwitches)
            cSocketSwitchDriver::SetFactory([](const QString &) -> std::unique_ptr<cSocketSwitchDriver> {
                return std::make_unique<cHeldSocketSwitch>();
            });
        else
            cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        {
            // The net objects are made under the poll lock, and the block ends it before the Qt
            // side is built and events are run.
            cSyscallPollLocker lock;
            mPoints = MakeNetObject<cAudioSendReceivePointManager>("Test Send Receive Point Manager");
            mActive.reset(new cActiveInputChannelManager("Test Active Input Channel Manager"));
            mMapper = std::make_unique<cStandIn>(ChannelMapperProtocol::OBJECT_NAME, 0x170);
            mSafes = std::make_unique<cStandIn>(IOObjectNames::RACK_SCENE_SAFE_MANAGER, 0x300);
            mOptions = std::make_unique<cStandIn>(PreAmpOptionProtocol::OBJECT_NAME, 0x100);
            mSelector = std::make_unique<cStandIn>(ChannelSelectorProtocol::LITE_OBJECT_NAME, 0x100);
            // The page's setup menu links the global options to it.
            mTracking = std::make_unique<cStandIn>(GlobalGainTrackingProtocol::OBJECT_NAME, 8);
            mRepeater = std::make_unique<cStandIn>(MeteringProtocol::METERING_REPEATER_NAME,
                                                   MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
        }
        cUIManagerHolder *holder = cTouchScreenModel::Holder();
        holder->SetAudioSendReceivePointManager(mPoints.get());
        // Inputs 3 and 4 are a stereo pair.
        sInputConfigurationSettings inputs;
        // The index counts pairs from 0, so pair 1 is inputs 2 * 1 + 1 = 3 and 4.
        inputs.mStereo[1] = 1;
        mChannels.reset(new cChannelManager(rack.mMixerConfiguration, inputs,
                                            holder->GetUINameColourManager(), mPoints.get(), mActive.get()));
        mSockets.reset(new cSocketManager);
        // Rack I/O port 1 holds an AES card.
        mSockets->SetIOPortSizeAndAES(0, 8, 8, 0, true);
        holder->SetSocketManager(mSockets.get());
        // Comes last because the proxies are built on mSockets.
        UseLinkMode(ZORVANE_VODAZUV_MAIN);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The page goes first, while everything it shows is still alive.
        mHolder.reset();
        mForm = nullptr;
        cUIManagerHolder *holder = cTouchScreenModel::Holder();
        // The fixture never sets a range itself, but a test may have registered its own, so the
        // holder is cleared in any case. The same goes for the lines below: the holder keeps raw
        // pointers, which are taken out before their objects are deleted.
        holder->SetVirtualSoundCheckRange(nullptr);
        holder->SetSocketProxyManager(nullptr);
        holder->SetSocketManager(nullptr);
        // Each manager is dropped before those it was built on: the proxies were given the
        // sockets, and the channels were given mPoints and mActive, which is why those two wait
        // until the end of the locked block.
        mProxies.reset();
        mSockets.reset();
        mChannels.reset();
        holder->SetAudioSendReceivePointManager(nullptr);
        {
            cSyscallPollLocker lock;
            // Null unless the test called ListenToActiveSourceRequests; resetting an empty pointer
            // does nothing.
            mRack.reset();
            mSafes.reset();
            mMapper.reset();
            mOptions.reset();
            mSelector.reset();
            mTracking.reset();
            mRepeater.reset();
            mActive.reset();
            mPoints.reset();
        }
        // The factory and the rack reader are static and would outlive this test, so both are
        // emptied for the next one.
        cSocketSwitchDriver::SetFactory({});
        cProjectUIUtility::CleanUp();
        mModel.reset();
        sRackConfiguration::SetReader({});
    }
    void UseLinkMode(eZorvaneConnection mode)
    {
        // The holder lets go of the old manager first, since the reset on the next line deletes
        // it. That reset builds the new manager before deleting the old one, so both exist for a
        // moment.
        cTouchScreenModel::Holder()->SetSocketProxyManager(nullptr);
        mProxies.reset(new cSocketProxyManager(mSockets.get(), mode));
        cTouchScreenModel::Holder()->SetSocketProxyManager(mProxies.get());
    }
    cChannel *Input(int number) const { return mChannels->GetChannel(INPUT_CHANNEL, UBYTE(number)); }
    cChannel *Mix(eChannelStripType type, UBYTE number) const { return mChannels->GetChannel(type, number); }
    cAudioSendPoint *Source(int type, int number) const
    {
        return mPoints->GetSendPoint(eAudioSourceType(type), UWORD(number));
    }
    cAudioSendPoint *RackInput(cSocket::eSocketLocation location, int index) const
    {
        // The index is a place in the proxy list of the current link mode, and the send point is
        // that of the real socket behind it. Nothing is checked for null, so the location and
        // index must exist.
        return mProxies->GetInputSockets(location)->At(index)->GetRealSocket()->GetSendPoint();
    }
    static void Settle()
    {
        // Handling a core message can queue Qt events, and these can send new core messages, so
        // one pass may leave work behind. Four rounds cover short chains; for a certain result,
        // wait on a condition with Until.
        for (int round = 0; round < 4; ++round)
        {
            ASSERT_TRUE(cCoreRunner::Settle());
            QCoreApplication::processEvents();
        }
    }
    void Select(cChannel *channel)
    {
        cTouchScreenModel::Holder()->SetSelectedChannel(channel);
        Settle();
    }
    void MakeForm(cChannel *channel)
    {
        // An earlier page is removed before the selection changes, so it does not react to it. The
        // new channel is then in place before the new page is constructed.
        mHolder.reset();
        cTouchScreenModel::Holder()->SetSelectedChannel(channel);
        // mController only picks the branch; what the page receives is the address of
        // mControllerRecord. The two are therefore set together, and the record is a member so
        // that it outlives this call.
        const cControlData control = mController != nullptr ? cControlData(&mControllerRecord) : FormTestControlData();
        mForm = new cForm(control, nullptr);
        mHolder = std::make_unique<cFormHolder>(control, mForm, QSize(790, 560));
        mHolder->AboutToShowForm();
        mHolder->show();
        Settle();
        ASSERT_TRUE(cCoreRunner::Tick());
    }
    void Patch(cChannel *channel, eActiveInputSource source, cAudioSendPoint *left, cAudioSendPoint *right = nullptr)
    {
        // A left source alone patches the right side to the unassigned send point, not to null.
        // Passing null for the right on purpose gives the same result.
        channel->SetInputChannelSource(source, left, right != nullptr ? right : mPoints->GetUnassignedSendPoint());
        Settle();
    }
    bool Visible(QWidget *widget) const { return widget->isVisibleTo(mForm); }
    // Both buttons must be disabled; a single enabled one makes this false.
    bool Clean() const { return !mForm->GetApplyButton()->isEnabled() && !mForm->GetCancelButton()->isEnabled(); }
    void SetOption(UWORD parameter, UBYTE value)
    {
        mOptions->SendByte(parameter, value);
        // Qt events are run on every try, so that a value that reaches the page through them can
        // arrive during the wait. If the page already has the value, the wait ends without showing
        // that the new byte came.
        ASSERT_TRUE(cTouchScreenModel::Until([&] {
            QCoreApplication::processEvents();
            return mForm->GetPreampOption() == value;
        }));
    }
    // A rack that hears the page's active source requests.
    void ListenToActiveSourceRequests()
    {
        {
            cSyscallPollLocker lock;
            mRack = std::make_unique<cStandIn>("Test ABCD Rack", 4);
            RequestParameterLink("Test Active Input Channel Manager",
                                 ActiveInputChannelProtocol::P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, "Test ABCD Rack",
                                 PARAMETER_BASE, false, false);
        }
        Settle();
    }
    // Waits for the request of that source, then answers it as the rack
    // does, with every input's active source (the others none).
    void AnswerActiveSource(int input, eActiveInputSource source)
    {
        // Needs ListenToActiveSourceRequests first, as mRack is null until then. Only the source
        // byte is matched; the input number is used for the answer alone.
        ASSERT_TRUE(cTouchScreenModel::Until([&] {
            cCoreRunner::Tick();
            return mRack->GotByte(PARAMETER_BASE, UBYTE(source));
        }));
        // Without this, a later call for the same source would match the old request and answer
        // before the page had asked again.
        mRack->Clear();
        SetActiveSources(input, source);
    }
    // Builds one byte per input and gives the message straight to the manager's handler. With
    // input 2, byte 2 holds the source and all the others hold none, so each call replaces the
    // answer before it and only one input can be active.
    void SetActiveSources(int input, eActiveInputSource source)
    {
        cJTNetMessage message(ActiveInputChannelProtocol::NUMBER_OF_INPUT_CHANNELS);
        message.mMethod = ActiveInputChannelProtocol::P_ACTIVE_INPUT_SOURCES;
        message.SetLength(ActiveInputChannelProtocol::NUMBER_OF_INPUT_CHANNELS);
        for (int i = 0; i < ActiveInputChannelProtocol::NUMBER_OF_INPUT_CHANNELS; ++i)
            message.SetDataBufferUBYTE(UBYTE(i == input ? source : ACTIVE_INPUT_SOURCE_NONE), i);
        {
            // Held for the handler alone, so that Settle below runs without it.
            cSyscallPollLocker lock;
            mActive->ActiveInputChannelSources(message);
        }
        Settle();
    }
    // A press and release at the control's centre.
    static void Click(QWidget *widget)
    {
        // The centre is in the widget's own coordinates, as QTest expects. Events are run
        // afterwards so that queued reactions to the click are done when this returns.
        const QPoint centre = widget->rect().center();
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, centre);
        QCoreApplication::processEvents();
    }

    // Declared first and so destroyed last, after every member that could still be using the
    // images.
    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    tNetObjectPtr<cAudioSendReceivePointManager> mPoints;
    tNetObjectPtr<cActiveInputChannelManager> mActive;
    std::unique_ptr<cStandIn> mMapper;
    std::unique_ptr<cStandIn> mSafes;
    std::unique_ptr<cStandIn> mOptions;
    std::unique_ptr<cStandIn> mSelector;
    std::unique_ptr<cStandIn> mRepeater;
    std::unique_ptr<cStandIn> mTracking;
    std::unique_ptr<cStandIn> mRack;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cSocketManager> mSockets;
    std::unique_ptr<cSocketProxyManager> mProxies;
    std::unique_ptr<cFormHolder> mHolder;
    // Borrowed: the page is dropped together with mHolder, and TearDown then clears this pointer.
    cForm *mForm = nullptr;
    // Channels and sockets get switches that keep what they are set to.
    bool mHeldSwitches = false;
    // Set before SetUp: the screen scaling factor and the held objects the
    // model makes as the program does.
    double mScale = 1.0;
    std::vector<cTouchScreenModel::tExtra> mExtras;
    // Set before MakeForm: the screen's external controller.
    std::unique_ptr<cExternalControllerManagerBase> mController;
    cControlData::cControlDataInternal mControllerRecord{nullptr, 0, TOUCHSCREEN_PROCESSING, nullptr};
};

// Channels whose virtual-input switch can be set.
class InputChannelPreampFormSwitchTest : public InputChannelPreampFormTest
{
protected:
    void SetUp() override
    {
        // Must come before the base SetUp, which picks the switch factory and makes the channels
        // and sockets in the same call. Set afterwards, it would change nothing.
        mHeldSwitches = true;
        InputChannelPreampFormTest::SetUp();
    }
};
