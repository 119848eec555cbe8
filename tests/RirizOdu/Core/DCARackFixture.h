// A running core with the rack's real "DCA Levels and Mutes" and the four
// mixers it tells (input, FX return, mix and FX send mixer), an FX DSP
// manager without a board whose queued Y-memory writes the tests read back,
// a stand-in monitor mixer that records what it is asked, and a panel that
// listens to any parameter of the DCA object or the FX send mixer.
// Header-only, for the DCA and FX send tests.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "MixerRackFixture.h"

#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "RirizOdu/Core/DCALevelsAndMutes.h"
#include "RirizOdu/Core/DSPM5637x.h"
#include "RirizOdu/Core/DSPManager.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/FXSendMixer.h"
#include "RirizOdu/Core/FXSendMixerDriver.h"
#include "RirizOdu/Core/MainPAFLGains.h"
#include "RirizOdu/Core/MixMixer.h"
#include "RirizOdu/Core/MixMixerDriver.h"
#include "RirizOdu/Core/MonitorMixerLink.h"

#include <QFile>

#include <map>
#include <utility>

namespace DCARack
{
using namespace MixerRack;

class cRecordingMonitorMixer : public cMonitorMixerLink
{
  public:
    void SetPFLTrim(UBYTE pafl) override { mTrims.push_back(pafl); }
    void ControlMonitorChannels(bool wedge, bool iem) override { mMonitorChoices.emplace_back(wedge, iem); }

    std::vector<UBYTE> mTrims;
    std::vector<std::pair<bool, bool>> mMonitorChoices;
};

// Two mono groups (mixes 0, 1), a stereo group (2, 3), four mono FX sends,
// two mono auxes, a stereo aux, LR mains, two PAFL buses, two mono
// matrices and a stereo matrix.
inline sMixerConfigurationSettings DCAConfiguration()
{
    return MakeMixerConfiguration(2, 1, 4, 0, 2, 1, MAIN_MIX_MODE_LR, true, 2, 1, 2);
}

class cDCARackTest : public cRackTestBase
{
  public:
    static constexpr UWORD PANEL_PARAMETERS = 0x1400;

    cDCARackTest() : cRackTestBase(DCAConfiguration()) {}
    ~cDCARackTest() override { Stop(); }

    // `dsps` false: the FX send driver has no DSP manager.
    void Start(bool dsps = true)
    {
        Stop();
        cSyscallPollLocker lock;
        testing::internal::CaptureStdout();
        QFile::remove(mDir.path() + "/Audio Core SRAM");
        OpenRack(true, true);
        mMixProc.reset(new cFPGAMixProc(&mFDSP));
        mMainPAFLGains.reset(new cMainPAFLGains(*mStorage));
        mAutoMicMixer.reset(new cListener(AutoMicMixerProtocol::RACK_OBJECT_NAME, 0x100));
        mDSPManager.reset(new cDSPManager(nullptr));
        mDCA.reset(new cDCALevelsAndMutes(*mStorage, mSafesFilter, mUpdateFilter, mConfiguration));
        mInputDriver.reset(new cInputMixerDriver(*mStorage, mConfiguration, mPairs, mDCA.get(), nullptr, nullptr,
                                                 mSafesFilter, mUpdateFilter, mFPGA.get(), mFollowPan.get()));
        mFXDriver.reset(new cFXMixerDriver(*mStorage, mConfiguration, mDCA.get(), nullptr, mSafesFilter,
                                           mUpdateFilter, mFPGA.get(), mFollowPan.get()));
        mSendDriver.reset(new cFXSendMixerDriver(dsps ? mDSPManager.get() : nullptr, *mStorage, mConfiguration,
                                                 mDCA.get(), mSafesFilter, mUpdateFilter));
        mMixDriver.reset(new cMixMixerDriver(*mStorage, mConfiguration, mDCA.get(), nullptr, nullptr, mSafesFilter,
                                             mUpdateFilter, mFPGA.get(), mMixProc.get(), mFollowPan.get()));
        mInput = mInputDriver->GetInputMixer();
        mFX = mFXDriver->GetFXMixer();
        mSends = mSendDriver->GetFXSendMixer();
        mMix = mMixDriver->GetMixMixer();
        mDCA->SetMonitorMixer(&mMonitor);
        mDCA->TellMixersOfSettings();
        mMIDI.SetByteSink(&mMIDISink);
        mMIDI.SetMixerConfiguration(mConfiguration);
        mDCA->SetMIDIManager(&mMIDI);
        mSends->SetMIDIManager(&mMIDI);
        mPanel.reset(new cListener("Panel", PANEL_PARAMETERS));
        mSurface.reset(new cListener("Surface", 4));
        testing::internal::GetCapturedStdout();
        TakeDSPWrites();
        mMIDISink.Take();
    }

    void Stop()
    {
        cSyscallPollLocker lock;
        mPanel.reset();
        mSurface.reset();
        mMixDriver.reset();
        mSendDriver.reset();
        mFXDriver.reset();
        mInputDriver.reset();
        mDCA.reset();
        mDSPManager.reset();
        mAutoMicMixer.reset();
        mMainPAFLGains.reset();
        mMixProc.reset();
        CloseRack();
        mInput = nullptr;
        mFX = nullptr;
        mSends = nullptr;
        mMix = nullptr;
    }

    void SendDCA(UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(mDCA->GetHandle(), method, payload, mSurface->GetHandle()));
    }
    void SendFXSend(UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(mSends->GetHandle(), method, payload, mSurface->GetHandle()));
    }
    void SendTo(cNetObject *object, UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(object->GetHandle(), method, payload, mSurface->GetHandle()));
    }

    // The payloads the panel got for one parameter, in order.
    std::vector<std::vector<UBYTE>> Informs(UWORD parameter)
    {
        std::vector<std::vector<UBYTE>> result;
        for (const sReceived &r : mPanel->Received())
            if (r.mMethod == parameter)
                result.push_back(r.mPayload);
        return result;
    }
    // What the surface (the requester) got back: replies to status methods.
    std::vector<sReceived> Replies() { return mSurface->Take(); }

    // Every Y-memory write queued since the last call: address to the last
    // value written, per DSP.
    std::map<std::pair<int, ULONG>, ULONG> TakeDSPWrites()
    {
        std::map<std::pair<int, ULONG>, ULONG> writes;
        for (UBYTE d = 0; d < cDSPManager::NUMBER_OF_FX_DSPS; ++d)
            for (const auto &command : mDSPManager->GetFxDSP(d)->TakeWrites())
                if ((command.first & 0xFF0000) == cDSPM5637x::Y_MEMORY_WRITE)
                    writes[{d, command.first & 0xFFFF}] = command.second;
        return writes;
    }

    cStageBoxSceneSafesOrRecallFilter mSafesFilter;
    cRecordingMonitorMixer mMonitor;
    std::unique_ptr<cFPGAMixProc> mMixProc;
    tNetObjectPtr<cMainPAFLGains> mMainPAFLGains;
    std::unique_ptr<cDSPManager> mDSPManager;
    tNetObjectPtr<cDCALevelsAndMutes> mDCA;
    std::unique_ptr<cFXSendMixerDriver> mSendDriver;
    std::unique_ptr<cMixMixerDriver> mMixDriver;
    cFXSendMixer *mSends = nullptr;
    cMixMixer *mMix = nullptr;
};
} // namespace DCARack
