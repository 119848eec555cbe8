// What the PAFL page's tests share: the real page offscreen on the channel
// model, with stand-ins under the exact names of the rack's and surface's
// objects it links to, the surface discovery object that holds the PAFL
// number, and a rack configuration the tests change and then announce as
// the application does.
#pragma once

#include "TouchScreen/Forms/Setup/Audio/PAFLForm.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/DelayProtocol.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/MonitorMixerProtocol.h"
#include "QVTCommon/Protocol/PAFLFormProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "RirizOdu/Core/DelaySettings.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "Support/MixerConfigurations.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace PAFLPageFixtureDetail
{
// Stand-ins for what the page's external input links to from the start:
// each bus's talk-to-PAFL attenuator and the local metering repeater. Made
// under the poll lock.
inline std::vector<std::unique_ptr<cListener>> MakeExternalInputObjects()
{
    std::vector<std::unique_ptr<cListener>> objects;
    for (int pafl = 1; pafl <= PAFLFormProtocol::NUMBER_OF_EXT_IPS; ++pafl)
    {
        char name[96] = {};
        std::snprintf(name, sizeof name, DigitalAttenuatorProtocol::EXTERNAL_TALK_TO_PAFL_NAME, pafl);
        objects.emplace_back(new cListener(name, DigitalAttenuatorProtocol::NUMBER_OF_PARAMETERS));
    }
    objects.emplace_back(
        new cListener(RTAControlProtocol::METERING_REPEATER_NAME, MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS));
    return objects;
}
} // namespace PAFLPageFixtureDetail

class cPAFLPageFixture : public testing::TestWithParam<double>
{
protected:
    static constexpr int NUMBER_OF_DELAYS = 64;

    // 0 mono groups, 2 stereo groups, 0 mono FX, 4 stereo FX, 8 mono auxes,
    // 2 stereo auxes, LR mains, `pafls` PAFL buses: PAFL 1 is mix 26.
    static sMixerConfigurationSettings Configuration(UBYTE mainMode = 1, UBYTE pafls = 8)
    {
        return MakeMixerConfiguration(0, 2, 0, 4, 8, 2, mainMode, true, 0, 0, pafls);
    }
    double Factor() const { return GetParam(); }

    void SetUp() override
    {
        mRack.mMixerConfiguration = Configuration();
        sRackConfiguration::SetReader([this] { return mRack; });
        mModel = std::make_unique<cTouchScreenModel>(Factor());
        cProjectUIUtility::Init();
        // Latching switches take two states from the project's images.
        gProjectSwitchImageFactory = &mSwitchFactory;
        {
            cSyscallPollLocker lock;
            mDCA = std::make_unique<cListener>(DCALevelsAndMutesProtocol::OBJECT_NAME, 0x300);
            mMonitor = std::make_unique<cListener>(MonitorMixerProtocol::OBJECT_NAME, 0x10);
            mGains = std::make_unique<cListener>(MainPAFLGainsProtocol::OBJECT_NAME,
                                                 MainPAFLGainsProtocol::NUMBER_OF_PARAMETERS);
            for (int mix = 1; mix <= NUMBER_OF_DELAYS; ++mix)
                mDelays.emplace_back(new cListener(DelayName(mix).c_str(), 1));
            mExternalInput = PAFLPageFixtureDetail::MakeExternalInputObjects();
            if (mWithDelaySettings)
            {
                ASSERT_TRUE(mStoreFolder.isValid());
                mStore = std::make_unique<cNonVolatileStorageManager>(mStoreFolder.filePath("Audio Core SRAM"), 0x40000,
                                                                      false, true);
                mDelaySettings = MakeNetObject<cDelaySettings>(*mStore);
            }
            cSurfaceDiscovery::Instance()->Connect("", nullptr);
        }
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
        mDialog->show();
        mForm = new cPAFLForm(*mDialog, nullptr);
        const QSize size(qRound(cPAFLForm::WIDTH * Factor()), qRound(cPAFLForm::HEIGHT * Factor()));
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, size);
        mHolder->setParent(mDialog.get());
        mHolder->AboutToShowForm();
        mHolder->show();
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(Until([&] { return Shown() == 1; }));
    }
    void TearDown() override
    {
        mHolder.reset();
        mDialog.reset();
        {
            cSyscallPollLocker lock;
            mDCA.reset();
            mMonitor.reset();
            mGains.reset();
            mDelays.clear();
            mExternalInput.clear();
            mDelaySettings.reset();
        }
        mStore.reset();
        cProjectUIUtility::CleanUp();
        cSwitchImageFactory::DeleteInstance();
        gProjectSwitchImageFactory = nullptr;
        mModel.reset();
        sRackConfiguration::SetReader({});
    }

    static std::string DelayName(int mix)
    {
        char name[64] = {};
        std::snprintf(name, sizeof name, DelayProtocol::MIX_INTERMEDIATE_NAME, mix);
        return name;
    }
    static bool Until(const std::function<bool()> &condition) { return cTouchScreenModel::Until(condition); }

    // How many controls the stand-in informs of a parameter: 1 while
    // exactly one control is linked to it.
    static int Links(cListener &object, UWORD parameter)
    {
        cSyscallPollLocker lock;
        return object.GetNumberOfInformListItems(parameter);
    }
    int DelayLinks(int mix) { return Links(*mDelays[size_t(mix - 1)], DelayProtocol::P_DELAY); }
    // Every delay stand-in that has a control linked, by number.
    std::vector<int> LinkedDelays()
    {
        std::vector<int> linked;
        for (int mix = 1; mix <= NUMBER_OF_DELAYS; ++mix)
            if (DelayLinks(mix) != 0)
                linked.push_back(mix);
        return linked;
    }
    int Shown() const
    {
        return int(mForm->GetNumberDriver()->GetValueInterpreter()->GetCurrentValue());
    }
    UBYTE SurfacePAFLNumber() const
    {
        cSyscallPollLocker lock;
        return cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetPAFLNumber();
    }
    // The rack reports a new mixer configuration.
    void Reconfigure(const sMixerConfigurationSettings &configuration)
    {
        mRack.mMixerConfiguration = configuration;
        emit cUIManagerHolder::Instance()->MixerConfigurationChanged(true);
    }
    // The user turns the number to `shown` (1 to 10).
    void TurnTo(int shown)
    {
        mForm->GetNumberDriver()->PostContinuousControllerValue(UWORD(shown));
        ASSERT_TRUE(Until([&] { return Shown() == shown; }));
    }
    // Until the apply timer has fired.
    bool Applied() { return Until([&] { return !mForm->GetApplyTimer()->isActive(); }); }
    // By object name; the page's own widgets drop the "m" of their members'
    // names, its plain widgets and layouts keep it.
    template <class T>
    T *Find(const char *name) const
    {
        return mForm->findChild<T *>(QString::fromLatin1(name));
    }

    // Set by a case's constructor: the rack's real "Delay Settings", on a
    // store of its own, in place of no object at all.
    bool mWithDelaySettings = false;
    QTemporaryDir mStoreFolder;
    std::unique_ptr<cNonVolatileStorageManager> mStore;
    tNetObjectPtr<cDelaySettings> mDelaySettings;

    sRackConfiguration mRack;
    cProjectSwitchImageFactory mSwitchFactory;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cListener> mDCA;
    std::unique_ptr<cListener> mMonitor;
    std::unique_ptr<cListener> mGains;
    std::vector<std::unique_ptr<cListener>> mDelays;
    std::vector<std::unique_ptr<cListener>> mExternalInput;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    std::unique_ptr<cFormHolder> mHolder;
    cPAFLForm *mForm = nullptr; // the holder's
};
