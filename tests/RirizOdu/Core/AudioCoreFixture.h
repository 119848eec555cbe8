// A whole audio core on a running net-object core: the rack's store in a
// temporary folder, the identification object, the USB and DSP managers and
// cAudioCoreDM over them, torn down in the order the rack's root uses.
// Header-only, for the audio core's tests.
#pragma once

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/Surface/SettingsSandbox.h"
#include "QVTCommon/USBManager.h"
#include "RirizOdu/Core/AudioCoreDM.h"
#include "RirizOdu/Core/DSPManager.h"
#include "RirizOdu/Core/USBDriverFDSP.h"
#include "RirizOdu/Core/ZKIdentification.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RecordingBuilder.h"
#include "Support/CoreHarness.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class cAudioCoreFixture : public cCoreTest
{
protected:
    // The real builder's work, with a record of what was asked of it.
    bool WithBuilder() const override { return false; }
    void SetUp() override
    {
        cCoreTest::SetUp();
        cSyscallPollLocker lock;
        mBuilder = new cRecordingBuilder();
        SetSystemBuilder(mBuilder);
    }

    // Listeners of `object`'s parameter other than the channel selectors,
    // which link every channel's processing to themselves.
    int OwnListeners(const std::string &object, UWORD parameter) const
    {
        bool selector = false;
        for (const sRecordedLink &link : mBuilder->mLinks)
            if (link.mSource == object && link.mSourceParameter == parameter &&
                link.mDestination.rfind("Control Surface Channel Selector ", 0) == 0)
                selector = link.mRemove == 0;
        cNetObject *found = gRegistryRouter->FindObjectByName(object.c_str());
        return (found != nullptr ? found->GetNumberOfInformListItems(parameter) : 0) - (selector ? 1 : 0);
    }

    void TearDown() override
    {
        mCore.reset();
        mIdentification.reset();
        mSource.reset();
        mDSP.reset();
        mUSB.reset();
        mStorage.reset();
        cUSBDriverFDSP::SetOpenNewDrivers(false);
        cCoreTest::TearDown();
    }

    QString StorePath() const { return mDir.path() + "/Audio Core SRAM"; }

    // A fresh store over the store file and the identification object on it.
    void OpenStoreAndIdentification()
    {
        mStorage = std::make_unique<cNonVolatileStorageManager>(
            StorePath(), cNonVolatileStorageManager::RACK_STORE_SIZE, false, true);
        mIdentification = MakeNetObject<cZKIdentification>(*mStorage);
    }

    // New USB and DSP managers (the old DSP manager's drivers leave their
    // link before it goes).
    void OpenDevices()
    {
        mDSP.reset();
        mUSB = std::make_unique<cUSBManager>(nullptr, "Version 3.4");
        mDSP = std::make_unique<cDSPManager>(mUSB.get());
    }

    void CreateCore()
    {
        mCore = std::make_unique<cAudioCoreDM>(mUSB.get(), mDSP.get(), *mStorage, mSceneFilter, mMacAddressManager,
                                               nullptr, nullptr, mMainBoardIs17, nullptr);
    }

    // The identification's input stereo configuration, as a peer sends it:
    // one byte per pair, 1 for the pairs listed.
    void SendStereoPairs(const std::vector<int> &stereoPairs)
    {
        if (!mSource)
            mSource = std::make_unique<cListener>("Audio Core Test Source");
        std::vector<UBYTE> payload(65, 0);
        for (int pair : stereoPairs)
            payload[size_t(pair)] = 1;
        cJTNetMessage message =
            MakeCoreMessage(LOCAL_CONNECTION_ID, mIdentification->GetHandle(), mSource->GetHandle(),
                            IdentificationProtocol::M_RACK_SET_INPUT_CONFIGURATION, payload);
        mIdentification->EntrypointMessage(message);
        Drain();
    }

    QTemporaryDir mDir;
    cSettingsSandbox mSettings;
    cStageBoxSceneSafesOrRecallFilter mSceneFilter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cZKIdentification> mIdentification;
    std::unique_ptr<cListener> mSource;
    std::unique_ptr<cUSBManager> mUSB;
    std::unique_ptr<cDSPManager> mDSP;
    cRecordingBuilder *mBuilder = nullptr;
    // What the rack's root hands the next core: the board's MAC addresses
    // (none by default) and whether the main board is board 17.
    cStageBoxMacAddressManager *mMacAddressManager = nullptr;
    bool mMainBoardIs17 = false;
    std::unique_ptr<cAudioCoreDM> mCore;
};
