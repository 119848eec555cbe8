// A running core with the rack's input mixer and FX return mixer on their
// drivers, an opened FPGA command sink, a MIDI manager with a recording
// byte sink, and stand-ins for the DCA object and channel ganging that
// keep the state the mixers ask for. Header-only, for the mixer tests.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/SceneManager/CrossFadeTime.h"
#include "RirizOdu/Core/ChannelGangingLink.h"
#include "RirizOdu/Core/DCALevelsAndMutesLink.h"
#include "RirizOdu/Core/FPGAMixer.h"
#include "RirizOdu/Core/FXMixer.h"
#include "RirizOdu/Core/FXMixerDriver.h"
#include "RirizOdu/Core/FollowPanSettings.h"
#include "RirizOdu/Core/InputMixer.h"
#include "RirizOdu/Core/InputMixerDriver.h"
#include "RirizOdu/Core/InputToMatrixProxy.h"
#include "RirizOdu/Core/MIDIByteSink.h"
#include "RirizOdu/Core/StageBoxMIDIManager.h"
#include "RirizOdu/Core/USBDriverFDSP.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace MixerRack
{
// Keeps the solo-in-place state and counts what the mixers ask of it.
class cFakeDCALevelsAndMutes : public cDCALevelsAndMutesLink
{
  public:
    eSoloInPlaceState GetSoloInPlaceState() const override { return mState; }
    UBYTE GetSoloInPlacePAFLIndex() const override { return mIndex; }
    void SetSoloInPlaceState(eSoloInPlaceState state, const cNetObject *) override { mState = state; }
    void CancelPAFLs(bool, UBYTE pafl) override { mCancelled.push_back(pafl); }
    void SetPAFLActiveLEDS(UBYTE) override { ++mLEDRefreshes; }
    void RegisterMixer(cMixer *mixer) override { mMixers.push_back(mixer); }
    void UnregisterMixer(cMixer *) override { ++mUnregistered; }

    eSoloInPlaceState mState = SOLO_IN_PLACE_OFF;
    UBYTE mIndex = 0;
    std::vector<UBYTE> mCancelled;
    int mLEDRefreshes = 0;
    int mUnregistered = 0;
    std::vector<cMixer *> mMixers;
};

// One gang at most, its members and attributes set by the test.
class cFakeGanging : public cChannelGangingLink
{
  public:
    bool IsInputInGang(UBYTE input) const override
    {
        for (UBYTE member : mGang.mMembers)
            if (member == input)
                return true;
        return false;
    }
    UBYTE GetInputGangNumber(UBYTE) const override { return 0; }
    const sChannelGang *GetGang(UBYTE gang) const override { return gang == 0 ? &mGang : nullptr; }
    void SetInputMixer(cInputMixer *mixer) override { mMixer = mixer; }

    sChannelGang mGang;
    cInputMixer *mMixer = nullptr;
};

class cTestMIDIManager : public cStageBoxMIDIManager
{
  public:
    // On channel 0, so that a strip's channel is its offset.
    cTestMIDIManager() : cStageBoxMIDIManager("Test MIDI Manager") { SetBaseMIDIChannel(0); }
    void SendHPFFreq(eChannelStripType, UBYTE, UBYTE) override {}
    void SendHPFBypassed(eChannelStripType, UBYTE, bool) override {}
    void SendPEQParameters(eChannelStripType, UBYTE, UBYTE, UBYTE, UBYTE) override {}
};

// Two mono groups (buses 0, 1), a stereo group (2, 3), two mono auxes (4,
// 5), a stereo aux (6, 7), LR mains (8, 9), one PAFL bus (10, 11), two mono
// matrices (12, 13) and a stereo matrix (14, 15).
inline sMixerConfigurationSettings TestConfiguration()
{
    return MakeMixerConfiguration(2, 1, 0, 0, 2, 1, MAIN_MIX_MODE_LR, true, 2, 1, 1);
}

enum eBus : UBYTE
{
    MONO_GROUP = 0,
    STEREO_GROUP_L = 2,
    MONO_AUX = 4,
    STEREO_AUX_L = 6,
    MAIN_L = 8,
    MAIN_R = 9,
    PAFL_L = 10,
    PAFL_R = 11,
    MONO_MATRIX = 12,
    STEREO_MATRIX_L = 14
};

inline std::vector<UBYTE> Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value)}; }

// How often `part` occurs in a captured trace.
inline size_t Occurrences(const std::string &trace, const char *part)
{
    size_t count = 0;
    for (size_t at = trace.find(part); at != std::string::npos; at = trace.find(part, at + 1))
        ++count;
    return count;
}
inline std::vector<UBYTE> Words(std::initializer_list<UWORD> values)
{
    std::vector<UBYTE> bytes;
    for (UWORD value : values)
    {
        bytes.push_back(UBYTE(value >> 8));
        bytes.push_back(UBYTE(value));
    }
    return bytes;
}

// What every rack fixture stands on: a running core, the rack store in a
// temporary folder, the follow-pan settings, the FPGA mixer on an opened
// FDSP command sink, a MIDI manager with a recording byte sink, and the
// panel and surface stand-ins.
class cRackTestBase : public testing::Test
{
  public:
    explicit cRackTestBase(const sMixerConfigurationSettings &configuration) : mConfiguration(configuration) {}
    // A derived fixture stops its rack first.
    ~cRackTestBase() override
    {
        mCore.reset();
        gCrossFadeTimeInFrames = 0;
    }

    // Under the dispatch lock.
    void OpenRack(bool clearStore, bool alignStore)
    {
        mStorage.reset(new cNonVolatileStorageManager(mDir.path() + "/Audio Core SRAM",
                                                      cNonVolatileStorageManager::RACK_STORE_SIZE, clearStore,
                                                      alignStore));
        mFollowPan.reset(new cFollowPanSettings(*mStorage, mConfiguration));
        mFPGA.reset(new cFPGAMixer(&mFDSP, mConfiguration));
        mFDSP.SetOpen(true);
    }

    // Under the dispatch lock, once everything built on the rack is gone.
    void CloseRack()
    {
        mFPGA.reset();
        mFollowPan.reset();
        mStorage.reset();
    }

    // Links each parameter of `object` to the panel's parameter of the same
    // number (below the panel's size).
    void Link(const char *object, std::initializer_list<UWORD> parameters, bool sync = false)
    {
        {
            cSyscallPollLocker lock;
            for (UWORD parameter : parameters)
                RequestParameterLink(object, parameter, "Panel", parameter, sync, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    template <typename F> void Locked(F action)
    {
        cSyscallPollLocker lock;
        action();
    }

    QTemporaryDir mDir;
    sMixerConfigurationSettings mConfiguration;
    sInputConfigurationSettings mPairs;
    cStageBoxSceneSafesOrRecallFilter mUpdateFilter;
    cTestMIDIManager mMIDI;
    cRecordingMIDIByteSink mMIDISink;
    cUSBDriverFDSP mFDSP;
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cFollowPanSettings> mFollowPan;
    std::unique_ptr<cFPGAMixer> mFPGA;
    std::unique_ptr<cListener> mPanel;
    std::unique_ptr<cListener> mSurface;
    std::unique_ptr<cListener> mAutoMicMixer;
    std::unique_ptr<cInputMixerDriver> mInputDriver;
    std::unique_ptr<cFXMixerDriver> mFXDriver;
    cInputMixer *mInput = nullptr;
    cFXMixer *mFX = nullptr;
};

class cMixerRackTest : public cRackTestBase
{
  protected:
    cMixerRackTest() : cRackTestBase(TestConfiguration()) {}
    ~cMixerRackTest() override { Stop(); }

    void Start()
    {
        Stop();
        cSyscallPollLocker lock;
        testing::internal::CaptureStdout();
        OpenRack(false, false);
        // The automatic mic mixer the input mixer links to.
        mAutoMicMixer.reset(new cListener(AutoMicMixerProtocol::RACK_OBJECT_NAME, 0x100));
        mInputDriver.reset(new cInputMixerDriver(*mStorage, mConfiguration, mPairs, &mDCA, nullptr, &mGanging,
                                                 mRecallFilter, mUpdateFilter, mFPGA.get(), mFollowPan.get()));
        mFXDriver.reset(new cFXMixerDriver(*mStorage, mConfiguration, &mDCA, nullptr, mRecallFilter, mUpdateFilter,
                                           mFPGA.get(), mFollowPan.get()));
        mInput = mInputDriver->GetInputMixer();
        mFX = mFXDriver->GetFXMixer();
        mMIDI.SetByteSink(&mMIDISink);
        mMIDI.SetMixerConfiguration(mConfiguration);
        mInput->SetMIDIManager(&mMIDI);
        mFX->SetMIDIManager(&mMIDI);
        mPanel.reset(new cListener("Panel", InputMixerProtocol::NUMBER_OF_PARAMETERS));
        mSurface.reset(new cListener("Surface", 4));
        mPatchBay.reset(new cListener(ChannelMapperProtocol::OBJECT_NAME, 0x2000));
        testing::internal::GetCapturedStdout();
    }

    void Stop()
    {
        cSyscallPollLocker lock;
        mPanel.reset();
        mSurface.reset();
        mPatchBay.reset();
        mFXDriver.reset();
        mInputDriver.reset();
        CloseRack();
        mAutoMicMixer.reset();
        mInput = nullptr;
        mFX = nullptr;
    }

    // Posts as the surface would (or as the panel, a linked control);
    // waits until handled.
    void Send(UWORD handle, UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(handle, method, payload, mSurface->GetHandle()));
    }
    void SendFromPanel(UWORD handle, UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(handle, method, payload, mPanel->GetHandle()));
    }

    // The panel's messages for one parameter, taken.
    std::vector<sReceived> Informs(UWORD parameter)
    {
        std::vector<sReceived> result;
        for (const sReceived &r : mPanel->Received())
            if (r.mMethod == parameter)
                result.push_back(r);
        return result;
    }

    std::vector<sFDSPCommand> Commands() { return mFDSP.TakeCommands(); }

    const cMixer::sInputAttributes &Record(UBYTE input)
    {
        cSyscallPollLocker lock;
        return mInput->GetInputAttributes(input);
    }

    cStageBoxSceneSafesOrRecallFilter mRecallFilter;
    cFakeDCALevelsAndMutes mDCA;
    cFakeGanging mGanging;
    std::unique_ptr<cListener> mPatchBay;
};
} // namespace MixerRack
