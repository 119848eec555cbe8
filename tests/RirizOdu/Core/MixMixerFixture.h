// The rack's "Mix Mixer" on its driver over the mixer rack fixture's FPGA
// mixer and a mix processor, with "Main PAFL Gains" and a panel that can
// listen to any of its parameters. Header-only, for the mix mixer tests.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "MixerRackFixture.h"

#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/MainPAFLGains.h"
#include "RirizOdu/Core/MixMixer.h"
#include "RirizOdu/Core/MixMixerDriver.h"

namespace MixerRack
{
class cMixMixerRackTest : public cMixerRackTest
{
  protected:
    ~cMixMixerRackTest() override { StopMix(); }

    // Starts the rack on `mConfiguration`, then the mix mixer on it.
    void StartMix()
    {
        StopMix();
        Start();
        cSyscallPollLocker lock;
        mMixProc.reset(new cFPGAMixProc(&mFDSP));
        mMainPAFLGains.reset(new cMainPAFLGains(*mStorage));
        mMixDriver.reset(new cMixMixerDriver(*mStorage, mConfiguration, &mDCA, nullptr, nullptr, mRecallFilter,
                                             mUpdateFilter, mFPGA.get(), mMixProc.get(), mFollowPan.get()));
        mMix = mMixDriver->GetMixMixer();
        mMix->SetMIDIManager(&mMIDI);
        mMixPanel.reset(new cListener("Mix Panel", MixMixerProtocol::NUMBER_OF_PARAMETERS));
    }
    void StopMix()
    {
        cSyscallPollLocker lock;
        mMixPanel.reset();
        mMixDriver.reset();
        mMainPAFLGains.reset();
        mMixProc.reset();
        mMix = nullptr;
    }

    UWORD Handle() const { return mMix->GetHandle(); }
    void SendMix(UWORD method, const std::vector<UBYTE> &payload) { Send(Handle(), method, payload); }
    void ListenTo(std::initializer_list<UWORD> parameters, bool sync = false)
    {
        {
            cSyscallPollLocker lock;
            for (UWORD parameter : parameters)
                RequestParameterLink(MixMixerProtocol::OBJECT_NAME, parameter, "Mix Panel", parameter, sync, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    std::vector<sReceived> Heard(UWORD parameter) { return mMixPanel->ReceivedWithMethod(parameter); }
    GAIN Raw(UBYTE source, UBYTE destination)
    {
        cSyscallPollLocker lock;
        return mMix->GetRawGain(source, destination);
    }
    const cMixMixer::sMixAttributes &Mix(UBYTE mix)
    {
        cSyscallPollLocker lock;
        return mMix->GetMixAttributes(mix);
    }

    std::unique_ptr<cFPGAMixProc> mMixProc;
    tNetObjectPtr<cMainPAFLGains> mMainPAFLGains;
    std::unique_ptr<cMixMixerDriver> mMixDriver;
    std::unique_ptr<cListener> mMixPanel;
    cMixMixer *mMix = nullptr;
};
} // namespace MixerRack
