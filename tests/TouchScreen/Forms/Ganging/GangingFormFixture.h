// The ganging screen offscreen in a real form holder, over the real UI
// ganging manager whose sixteen drivers link to a real rack "Channel
// Ganging" on the running core, with the real user profile manager. Ticks
// are posted by hand, so a test sees exactly when an edit leaves.
#pragma once

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelGangingProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "RirizOdu/Core/ChannelGangingMaster.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Ganging/GangAttributeAssignmentForm.h"
#include "TouchScreen/Forms/Ganging/GangDriverQObject.h"
#include "TouchScreen/Forms/Ganging/GangMemberAssignmentForm.h"
#include "TouchScreen/Forms/Ganging/GangingForm.h"
#include "TouchScreen/Forms/Ganging/GangingManager.h"

#include "Support/HeldSocketSwitch.h"
#include "Support/MixerConfigurations.h"
#include "Support/PermissionProfiles.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

class cGangingFormRig
{
public:
    // Groups 4 + 2, FX sends 2 + 2 (never shown), auxes 17 + 8, a stereo
    // LR main, matrices 4 + 4: 40 mix channels with processing.
    static sMixerConfigurationSettings Mixer() { return MakeMixerConfiguration(4, 2, 2, 2, 17, 8, 1, true, 4, 4, 1); }

    void Start(double factor, const sMixerConfigurationSettings &mixer = Mixer())
    {
        cSocketSwitchDriver::SetFactory(
            [](const QString &) -> std::unique_ptr<cSocketSwitchDriver> { return std::make_unique<cHeldSocketSwitch>(); });
        using H = cUIManagerHolder;
        mModel = std::make_unique<cTouchScreenModel>(
            factor, std::vector<cTouchScreenModel::tExtra>{
                        {H::HELD_GANGING_MANAGER, [](const H::sHeldObjectContext &) -> QObject * {
                             cSyscallPollLocker lock;
                             return new cGangingManager(H::GANGING_NAME_FORMAT);
                         }}});
        // The shared styles follow the factor they were first built at.
        cTabWidgetStyles::Reset();
        cChannelStripWidgetStyles::Reset();
        mTheme = std::make_unique<cThemeColours>();
        gThemeColours = mTheme.get();
        cProjectUIUtility::Init();
        ASSERT_TRUE(mDir.isValid());
        {
            cSyscallPollLocker lock;
            mProfiles = std::make_unique<cPermissionProfiles>();
            mStorage = std::make_unique<cNonVolatileStorageManager>(
                mDir.path() + "/Audio Core SRAM", cNonVolatileStorageManager::RACK_STORE_SIZE, true, false);
            mRack = MakeNetObject<cChannelGangingMaster>(nullptr, *mStorage, mixer);
        }
        Configure(mixer);
        // Every driver linked to the rack both ways; a tick retries the
        // links queued before the rack was there.
        ASSERT_TRUE(cTouchScreenModel::Until([&] {
            PostTick();
            cSyscallPollLocker lock;
            for (int gang = 0; gang < 16; ++gang)
                if (mRack->GetNumberOfInformListItems(UWORD(ChannelGangingProtocol::FIRST_GANG_PARAMETER + gang)) < 1)
                    return false;
            return true;
        }));
        Settle();
    }
    void Build()
    {
        mForm = new cGangingForm(FormTestControlData(), nullptr);
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mForm, mForm->size());
        mHolder->show();
        mHolder->AboutToShowForm();
        Settle();
    }
    void Stop()
    {
        mHolder.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        {
            cSyscallPollLocker lock;
            mRack.reset();
            mStorage.reset();
        }
        mProfiles.reset();
        if (mModel != nullptr)
            cProjectUIUtility::CleanUp();
        mModel.reset();
        cSocketSwitchDriver::SetFactory({});
        gThemeColours = nullptr;
        mTheme.reset();
    }

    // The mixer as the channel model and the screens learn of it.
    static void Configure(const sMixerConfigurationSettings &mixer)
    {
        cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
        channels->NewMixerConfiguration(mixer, channels->GetInputConfiguration(), false);
        emit cUIManagerHolder::Instance()->MixerConfigurationChanged(true);
    }
    static cGangingManager *Manager()
    {
        return cUIManagerHolder::Instance()->GetHeld<cGangingManager>(cUIManagerHolder::HELD_GANGING_MANAGER);
    }
    // One action tick: drivers with edits send them.
    static void Tick()
    {
        PostTick();
        Settle();
    }
    static void PostTick()
    {
        cSyscallPollLocker lock;
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
    }
    // Three rounds of the GUI thread's queued calls and a tick with every
    // message it causes handled. The system builder is not waited for: the
    // rack relinks members' parameters to mixers this rig has not got, and
    // those links stay queued.
    static void Settle()
    {
        for (int round = 0; round < 3; ++round)
        {
            QCoreApplication::processEvents();
            PostTick();
            ASSERT_TRUE(cCoreRunner::WaitFor([] { return SyscallGetNumberOfMessagesInBuffer() == 0; }));
            QCoreApplication::processEvents();
        }
    }
    static void Click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        Settle();
    }
    cChannelStripWidget *Strip(eChannelStripType type, int number) const
    {
        return mForm->GetMemberForm()->GetStrip({type, UBYTE(number)});
    }
    void Tap(eChannelStripType type, int number) const
    {
        cChannelStripWidget *strip = Strip(type, number);
        ASSERT_NE(strip, nullptr) << int(type) << " " << number;
        Click(strip);
    }
    cSwitchWidget *Switch(cGangAttributeAssignmentForm::eSwitch which) const
    {
        return mForm->GetAttributeForm()->GetSwitch(which);
    }

    cFormTestSwitchImages mImages;
    cGangingForm *mForm = nullptr; // the holder's
    std::unique_ptr<cFormHolder> mHolder;
    tNetObjectPtr<cChannelGangingMaster> mRack;
    std::unique_ptr<cPermissionProfiles> mProfiles;

private:
    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cThemeColours> mTheme;
};
