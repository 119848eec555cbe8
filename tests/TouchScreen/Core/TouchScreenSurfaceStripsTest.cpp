// The touch screen and the surface's channel strips together over a running
// core: the rack's real per-type name and colour objects, the surface's real
// strips and bank switcher manager, and the touch screen's real name store,
// channel model, selection listener and unified dialog. A name given on the
// touch screen reaches the strip through the rack's object; a channel chosen
// on the touch screen is selected on the surface and opens the processing
// area.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/EventLogProtocol.h"
#include "QVTCommon/Protocol/QuickNameProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/SurfaceServicesProtocol.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/NameColourManager.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "Surface/Core/BankSwitcher/BankSwitcherManager.h"
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"
#include "Surface/Core/SurfaceServices/ScreenStateEcho.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "DialogPeers.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace TouchScreenSurfaceStripsTest
{
using H = cUIManagerHolder;

// The rack's name and colour objects as the rack makes them.
struct sRackNames
{
    const char *mName;
    UBYTE mChannels;
    eLCDBacklightColours mColour;
    eChannelStripType mType;
};
const sRackNames RACK_NAMES[] = {
    {ChannelNameColourProtocol::INPUT_OBJECT, 128, LCD_BACKLIGHT_GREEN, INPUT_CHANNEL},
    {ChannelNameColourProtocol::MONO_GROUP_OBJECT, 64, LCD_BACKLIGHT_BLUE, MONO_GROUP_CHANNEL},
    {ChannelNameColourProtocol::STEREO_GROUP_OBJECT, 32, LCD_BACKLIGHT_BLUE, STEREO_GROUP_CHANNEL},
    {ChannelNameColourProtocol::MONO_AUX_OBJECT, 64, LCD_BACKLIGHT_CYAN, MONO_AUX_CHANNEL},
    {ChannelNameColourProtocol::STEREO_AUX_OBJECT, 32, LCD_BACKLIGHT_CYAN, STEREO_AUX_CHANNEL},
    {ChannelNameColourProtocol::MONO_FX_SEND_OBJECT, 16, LCD_BACKLIGHT_CYAN, MONO_FX_SEND_CHANNEL},
    {ChannelNameColourProtocol::STEREO_FX_SEND_OBJECT, 16, LCD_BACKLIGHT_CYAN, STEREO_FX_SEND_CHANNEL},
    {ChannelNameColourProtocol::MAIN_OBJECT, 6, LCD_BACKLIGHT_YELLOW, MAIN_CHANNEL},
    {ChannelNameColourProtocol::MONO_MATRIX_OBJECT, 64, LCD_BACKLIGHT_MAGENTA, MONO_MATRIX_CHANNEL},
    {ChannelNameColourProtocol::STEREO_MATRIX_OBJECT, 32, LCD_BACKLIGHT_MAGENTA, STEREO_MATRIX_CHANNEL},
    {ChannelNameColourProtocol::FX_RETURN_OBJECT, 16, LCD_BACKLIGHT_GREEN, FX_RETURN_CHANNEL},
    {ChannelNameColourProtocol::DCA_OBJECT, 24, LCD_BACKLIGHT_RED, DCA_CHANNEL},
    {ChannelNameColourProtocol::MONITOR_OBJECT, 2, LCD_BACKLIGHT_RED, MONO_WEDGE_CHANNEL}};

constexpr const char *SELECTION_WATCHER = "Touch Screen Surface Selection Watcher";

class TouchScreenSurfaceStrips : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        // The sockets make no switch drivers here.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        mCore = std::make_unique<cCoreRunner>();
        {
            cSyscallPollLocker lock;
            mRackStore.reset(new cNonVolatileStorageManager(mDir.path() + "/Rack SRAM",
                                                            cNonVolatileStorageManager::RACK_STORE_SIZE, false, true));
            mSurfaceStore.reset(new cNonVolatileStorageManager(
                mDir.path() + "/Surface SRAM", cNonVolatileStorageManager::SURFACE_STORE_SIZE, false, true));
            for (const sRackNames &names : RACK_NAMES)
                mRackNames.emplace_back(
                    new cNameColourManager(names.mName, names.mChannels, names.mColour, "", *mRackStore, names.mType, 1));
            // The surface's own names of its MIDI strips, not followed here.
            mPeers.emplace_back(new cListener(ChannelNameColourProtocol::MIDI_STRIP_OBJECT, 64));
            mChannels.reset(new cSurfaceChannels([] { return sSurfaceChannelsConfiguration(); }, 0));
            cBankSwitcherManager::sSetup setup;
            setup.mStorage = mSurfaceStore.get();
            setup.mChannels = mChannels.get();
            setup.mHardware = &mHardware;
            // The surface's controls are not here: a link to them would wait.
            setup.mMakeLinks = false;
            mBanks.reset(new cBankSwitcherManager(setup));
            mBanks->InitialEnquiryComplete();
            for (const auto &peer :
                 std::vector<std::pair<const char *, UWORD>>{{QuickNameProtocol::MANAGER_NAME, 15},
                                                             {SurfaceObjectNames::MCA_ACTIVATION_MANAGER, 28},
                                                             {SurfaceObjectNames::SWITCH_MANAGER, 8}})
                mPeers.emplace_back(new cListener(peer.first, peer.second));
            mWatcher.reset(new cListener(SELECTION_WATCHER, 1));
            RequestParameterLink(BankSwitcherProtocol::OBJECT_NAME, BankSwitcherProtocol::PARAM_SELECTED_CHANNEL,
                                 SELECTION_WATCHER, PARAMETER_BASE, true, false);
        }
        // The touch screen's name store, channel model and selection
        // listener as the program makes them; nothing else of the holder.
        H::DeleteInstance();
        for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
            H::SetHeldObjectFactory(H::eHeldObject(which),
                                    [](const H::sHeldObjectContext &) -> QObject * { return nullptr; });
        for (H::eHeldObject which : {H::HELD_UI_NAME_COLOUR_MANAGER, H::HELD_CHANNEL_MANAGER,
                                     H::HELD_NOTIFICATION_POPUP_PROXY, H::HELD_QUICK_NAME_MANAGER_CLIENT,
                                     H::HELD_UI_CHANNEL_SELECT_LISTENER})
            H::SetHeldObjectFactory(which, {});
        H::SetHeldObjectFactory(H::HELD_FX_RACK,
                                [](const H::sHeldObjectContext &) -> QObject * { return new cFXRack(nullptr); });
        H::Instance()->InitialEnquiryComplete();
        ASSERT_NE(H::Instance()->GetUINameColourManager(), nullptr);
        ASSERT_NE(H::Instance()->GetChannelSelectListener(), nullptr);
        // Every link made: the strips', the name store's and the listener's.
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    void TearDown() override
    {
        mDialog.reset();
        {
            cSyscallPollLocker lock;
            mDialogPeers.Clear();
            mEcho.reset();
        }
        H::DeleteInstance();
        for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
            H::SetHeldObjectFactory(H::eHeldObject(which), {});
        {
            cSyscallPollLocker lock;
            mWatcher.reset();
            mBanks.reset();
            mChannels.reset();
            mPeers.clear();
            mRackNames.clear();
            mSurfaceStore.reset();
            mRackStore.reset();
            cDiscovery::DeleteInstance();
            cSurfaceDiscovery::DeleteInstance();
        }
        mCore.reset();
        cSocketSwitchDriver::SetFactory({});
        cScreenScaling::SetScalingFactor(mFactor);
    }

    // The unified screen, showing its home area.
    void BuildDialog()
    {
        {
            cSyscallPollLocker lock;
            mDialogPeers.Make();
            mPeers.emplace_back(new cListener(EventLogProtocol::OBJECT_NAME, 16));
            mPeers.emplace_back(new cListener(TouchScreenShellProtocol::PROCESSING_SCREEN_STATE_NAME, 1));
            mEcho.reset(new cScreenStateEcho());
            RequestParameterLink(SurfaceServicesProtocol::SCREEN_STATE_ECHO_NAME, 0x1000,
                                 TouchScreenShellProtocol::PROCESSING_SCREEN_STATE_NAME, 0x1000, false, true);
        }
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
        mDialog->InitialEnquiryComplete();
        ASSERT_TRUE(Until([&] { return Shown(FORM_POSITION_MAIN) == QStringLiteral("HomeFormHolder"); }));
    }

    // Polls the condition while the GUI thread's queued calls run.
    static bool Until(const std::function<bool()> &condition)
    {
        return WaitFor(
            [&] {
                QCoreApplication::processEvents();
                return condition();
            },
            10000);
    }

    // The object name of the holder shown at the position, empty for none.
    QString Shown(eFormPosition position) const
    {
        cFormHolder *holder = mDialog->GetFormAt(position);
        return holder != nullptr && holder->isVisibleTo(mDialog.get()) ? holder->objectName() : QString();
    }

    std::string StripName(eChannelStripType type, UBYTE number) const
    {
        cSyscallPollLocker lock;
        const cChannelStripControl *strip = mChannels->GetChannel(type, number);
        return strip != nullptr ? strip->GetChannelName() : std::string("<no strip>");
    }

    // The last selection the bank switcher manager told its listeners.
    std::vector<UBYTE> LastSelection() const
    {
        cSyscallPollLocker lock;
        const auto told = mWatcher->ReceivedWithMethod(PARAMETER_BASE);
        return told.empty() ? std::vector<UBYTE>{} : told.back().mPayload;
    }

    QTemporaryDir mDir;
    double mFactor = 1.0;
    std::unique_ptr<cCoreRunner> mCore;
    cSurfaceHardwareDiscoveryBase mHardware;
    std::unique_ptr<cNonVolatileStorageManager> mRackStore;
    std::unique_ptr<cNonVolatileStorageManager> mSurfaceStore;
    std::vector<tNetObjectPtr<cNameColourManager>> mRackNames;
    std::vector<std::unique_ptr<cListener>> mPeers;
    std::unique_ptr<cSurfaceChannels> mChannels;
    tNetObjectPtr<cBankSwitcherManager> mBanks;
    std::unique_ptr<cListener> mWatcher;
    sDialogPeers mDialogPeers;
    tNetObjectPtr<cScreenStateEcho> mEcho;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
};

// Renaming input 3 on the touch screen: the name store sends it on its next
// tick to the rack's object, which tells the surface's strip 3.
TEST_F(TouchScreenSurfaceStrips, ANameGivenOnTheTouchScreenRelabelsTheInputStripWithinATick)
{
    cChannel *input3 = H::Instance()->GetChannelManager()->GetChannel(INPUT_CHANNEL, 2);
    ASSERT_NE(input3, nullptr);
    ASSERT_NE(StripName(INPUT_CHANNEL, 2), "Kick");

    input3->SetName(QStringLiteral("Kick"));
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(StripName(INPUT_CHANNEL, 2), "Kick");
    EXPECT_EQ(std::string(mRackNames[0]->GetChannelName(2)), "Kick");
    // Its neighbours keep their names.
    EXPECT_NE(StripName(INPUT_CHANNEL, 1), "Kick");
    EXPECT_NE(StripName(INPUT_CHANNEL, 3), "Kick");

    // A longer name is cut to the strip's eight characters.
    input3->SetName(QStringLiteral("Overheads"));
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(StripName(INPUT_CHANNEL, 2), "Overhead");
}

// Choosing input 5 on the touch screen selects it on the surface, and the
// screen swaps its home area for the processing area.
TEST_F(TouchScreenSurfaceStrips, ChoosingAnInputOnTheTouchScreenSelectsItOnTheSurfaceAndOpensProcessing)
{
    ASSERT_NO_FATAL_FAILURE(BuildDialog());
    EXPECT_EQ(H::Instance()->GetSelectedChannel(), nullptr);

    // The processing screen's pages link to rack objects not made here, so
    // the core never settles: each end is polled for.
    H::Instance()->GetChannelSelectListener()->SelectChannel(sChannelStripKey{INPUT_CHANNEL, 4});
    EXPECT_TRUE(Until([&] { return LastSelection() == std::vector<UBYTE>{UBYTE(INPUT_CHANNEL), 4, 4}; }))
        << "the bank switcher manager never told input 5";
    {
        cSyscallPollLocker lock;
        ASSERT_NE(mBanks->GetSelectedControl(), nullptr);
        EXPECT_EQ(mBanks->GetSelectedControl(), mChannels->GetChannel(INPUT_CHANNEL, 4));
    }
    EXPECT_TRUE(Until([&] { return Shown(FORM_POSITION_MAIN) == QStringLiteral("ProcessingFormHolder"); }))
        << Shown(FORM_POSITION_MAIN).toStdString();
    const cChannel *selected = H::Instance()->GetSelectedChannel();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->GetChannelStripKey().mChannelStripType, INPUT_CHANNEL);
    EXPECT_EQ(selected->GetChannelStripKey().mChannelStripNumber, 4);
}
} // namespace TouchScreenSurfaceStripsTest
