// What every mixer benchmark's rig stands on: the rack store in a temporary
// folder, the follow-pan settings, the FPGA mixer on an open FDSP driver
// that keeps the words written, and (for the mix mixer) the mix processor;
// and a net object that keeps the payload of the last reply it was sent.
#pragma once

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/FPGAMixer.h"
#include "RirizOdu/Core/FollowPanSettings.h"
#include "RirizOdu/Core/USBDriverFDSP.h"

#include <QTemporaryDir>
#include <memory>
#include <vector>

class cMixerRigBase
{
  protected:
    explicit cMixerRigBase(const sMixerConfigurationSettings &configuration) : mConfiguration(configuration) {}

    // Under the dispatch lock, once the core is initialised.
    void BuildRack(bool mixProc)
    {
        // Aligned regions, as the audio core opens the store: the records'
        // fields rely on it.
        mStorage.reset(new cNonVolatileStorageManager(mDir.path() + "/Audio Core SRAM",
                                                      cNonVolatileStorageManager::RACK_STORE_SIZE, true, true));
        mFollowPan.reset(new cFollowPanSettings(*mStorage, mConfiguration));
        mFPGA.reset(new cFPGAMixer(&mFDSP, mConfiguration));
        if (mixProc)
            mMixProc.reset(new cFPGAMixProc(&mFDSP));
        mFDSP.SetOpen(true);
    }

    // Under the dispatch lock, once everything built on the rack is gone.
    void TearDownRack()
    {
        mMixProc.reset();
        mFPGA.reset();
        mFollowPan.reset();
        mStorage.reset();
    }

    QTemporaryDir mDir;
    sMixerConfigurationSettings mConfiguration;
    cStageBoxSceneSafesOrRecallFilter mFilter;
    cUSBDriverFDSP mFDSP;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cFollowPanSettings> mFollowPan;
    std::unique_ptr<cFPGAMixer> mFPGA;
    std::unique_ptr<cFPGAMixProc> mMixProc;
};

// Keeps the payload of the last reply it was sent.
class cStatusKeeper : public cNetObject
{
  public:
    cStatusKeeper() : cNetObject("Status Keeper", 4) {}
    ~cStatusKeeper() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod == M_REPLY_OK)
            mPayload.assign(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
        else
            cNetObject::EntrypointMessage(message);
    }
    std::vector<UBYTE> mPayload;
};
