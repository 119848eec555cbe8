// What the soft key tests share: a running core, rack stand-ins under the
// rack's own names that echo each write to their other listeners and answer
// a sync with what they hold (as the rack objects do), the assignment
// helpers of a small configuration, and keys built by the control factory
// as a switch control and an LED control with a recording LED call-back.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftControlFactory.h"
#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QMutexLocker>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SoftKeyRig
{
constexpr const char *PREFIX = "Test Rack ";

inline std::string Rack(const char *object) { return std::string(PREFIX) + object; }

// Two mono auxes, a stereo main, two mono matrices; inputs 4 and 5 a pair.
inline sMixerConfigurationSettings Mixer() { return MakeMixerConfiguration(0, 0, 2, 0, 2, 0, 1, true, 2, 0, 1); }
inline sInputConfigurationSettings Inputs()
{
    sInputConfigurationSettings inputs;
    inputs.mStereo[2] = 1;
    return inputs;
}

// A rack object: what is written to a parameter is held and passed to the
// parameter's other listeners; a sync gets what is held (nothing before).
class cEchoRack : public cProbe
{
public:
    cEchoRack(const char *name, UWORD parameters) : cProbe(name, parameters) {}

    void EntrypointMessage(cJTNetMessage &message) override
    {
        cProbe::EntrypointMessage(message);
        if (message.mMethod < PARAMETER_BASE || message.mMethod - PARAMETER_BASE >= GetNumberOfParameters())
            return;
        mHeld[message.mMethod].assign(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
        InformOtherObjects(message);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        cProbe::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        const auto held = mHeld.find(sourceMethod);
        if (held != mHeld.end())
            SyscallSendMessage(MakeCoreMessage(connectionId, handle, GetHandle(), destinationMethod, held->second));
    }
    // A change made in the rack itself: held and told to every listener.
    void Set(UWORD method, const std::vector<UBYTE> &payload)
    {
        cSyscallPollLocker lock;
        mHeld[method] = payload;
        cJTNetMessage change(UWORD(payload.size()));
        change.SetLength(UWORD(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            change.SetDataBufferUBYTE(payload[i], int(i));
        Publish(method, change);
    }
    // What others wrote to `method`, oldest first, leaving the record.
    std::vector<std::vector<UBYTE>> Written(UWORD method)
    {
        std::vector<std::vector<UBYTE>> written;
        for (const sReceived &r : ReceivedWithMethod(method))
            written.push_back(r.mPayload);
        return written;
    }
    // Parameter messages others sent it, whatever the parameter.
    size_t ParameterWrites()
    {
        size_t writes = 0;
        for (const sReceived &r : Received())
            writes += r.mMethod >= PARAMETER_BASE;
        return writes;
    }
    int Listeners(UWORD method)
    {
        cSyscallPollLocker lock;
        return HasListeners(method) ? GetNumberOfInformListItems(method) : 0;
    }

private:
    std::map<UWORD, std::vector<UBYTE>> mHeld;
};

// Records what the LED controls show, from the dispatch thread.
class cLEDs : public cSoftLEDCallback
{
public:
    void SetLEDState(UWORD index, eRGBLEDColours colour) override
    {
        QMutexLocker lock(&mMutex);
        mShown[index].push_back(colour);
    }
    // Every colour key `index` was given, oldest first.
    std::vector<eRGBLEDColours> Shown(UWORD index)
    {
        QMutexLocker lock(&mMutex);
        return mShown[index];
    }
    eRGBLEDColours Now(UWORD index)
    {
        QMutexLocker lock(&mMutex);
        const std::vector<eRGBLEDColours> &shown = mShown[index];
        return shown.empty() ? RGB_LED_OFF : shown.back();
    }
    void Clear()
    {
        QMutexLocker lock(&mMutex);
        mShown.clear();
    }

private:
    QMutex mMutex;
    std::map<UWORD, std::vector<eRGBLEDColours>> mShown;
};

// One key: its switch control (no call-back) and its LED control.
struct sKey
{
    tNetObjectPtr<cSoftControl> mSwitch;
    tNetObjectPtr<cSoftControl> mLED;
};

class cSoftKeyRig
{
public:
    cSoftKeyRig()
    {
        cSyscallPollLocker lock;
        mInputMixer = std::make_unique<cEchoRack>(Rack(InputMixerProtocol::OBJECT_NAME).c_str(),
                                                  InputMixerProtocol::NUMBER_OF_PARAMETERS);
        mDCA = std::make_unique<cEchoRack>(Rack(DCALevelsAndMutesProtocol::OBJECT_NAME).c_str(),
                                           DCALevelsAndMutesProtocol::NUMBER_OF_PARAMETERS);
        mMapper = std::make_unique<cEchoRack>(Rack(ChannelMapperProtocol::OBJECT_NAME).c_str(),
                                              ChannelMapperProtocol::NUMBER_OF_PARAMETERS);
        mHelpers = MakeNetObject<cSoftControlAssignmentHelpers>("Test Soft Key Helpers", PREFIX, "Metering Repeater",
                                                                "Surface MIDI Manager", "Surface Scene Manager",
                                                                Mixer(), Inputs());
    }
    ~cSoftKeyRig()
    {
        cSyscallPollLocker lock;
        mKeys.clear();
        mHelpers.reset();
        mInputMixer.reset();
        mDCA.reset();
        mMapper.reset();
    }

    // Builds key `index` from the setting, both controls, and lets the
    // links settle.
    sKey &Build(const cSoftSetting &setting, UWORD index)
    {
        {
            cSyscallPollLocker lock;
            const cSoftControlFactoryBase factory;
            sKey &key = mKeys[index];
            key.mSwitch.reset();
            key.mLED.reset();
            key.mSwitch = factory.FromSoftSetting(&setting, index, false, nullptr, "Test", mHelpers.get());
            key.mLED = factory.FromSoftSetting(&setting, index, true, &mLEDs, "Test", mHelpers.get());
        }
        EXPECT_TRUE(cCoreRunner::Settle());
        return mKeys[index];
    }
    void Switch(UWORD index, bool pressed)
    {
        {
            cSyscallPollLocker lock;
            // The owner passes presses to the switch control only.
            mKeys[index].mSwitch->SwitchStateChanged(pressed);
        }
        EXPECT_TRUE(cCoreRunner::Settle());
    }
    void Press(UWORD index)
    {
        Switch(index, true);
        Switch(index, false);
    }
    static void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(cCoreRunner::Tick());
    }

    cCoreRunner mCore;
    std::unique_ptr<cEchoRack> mInputMixer;
    std::unique_ptr<cEchoRack> mDCA;
    std::unique_ptr<cEchoRack> mMapper;
    tNetObjectPtr<cSoftControlAssignmentHelpers> mHelpers;
    cLEDs mLEDs;
    std::map<UWORD, sKey> mKeys;
};
} // namespace SoftKeyRig
