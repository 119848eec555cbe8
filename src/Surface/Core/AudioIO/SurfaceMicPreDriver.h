// The surface's eight local preamps on the digital audio board, with the
// sample-rate converter enables of its AES inputs and output. The driver
// keeps the board's settings record (SRC byte, eight gain codes, two
// pad/phantom bytes) and hands each input's digital trim to the surface
// patch bay; muting an input turns its trim off. "Surface SRC Bypass"
// follows "Surface AES Sample Rate" and switches the AES output SRC.
//
// Create and delete under the dispatch lock; dispatch thread only.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/AnalogueInput.h"

#include <memory>

class cNonVolatileStorageManager;
class cSurfaceChannelMapper;
class cSurfaceMicPreDriver;

class cSurfaceDigitalSampleRateController : public cNetObject
{
public:
    static const char *const OBJECT_NAME; // "Surface SRC Bypass"
    explicit cSurfaceDigitalSampleRateController(cSurfaceMicPreDriver *driver);
    ~cSurfaceDigitalSampleRateController() override;
    void EntrypointMessage(cJTNetMessage &message) override;
    // Queues the link from the AES sample rate again.
    void CreateAssignments();

private:
    cSurfaceMicPreDriver *mDriver;
};

class cSurfaceMicPreDriver : public cAnalogueInputDriverBase
{
public:
    static constexpr int NUMBER_OF_INPUTS = 8;
    static constexpr UBYTE USB_ORDER = 21;
    static constexpr UBYTE USB_PERIOD = 0;
    static constexpr UBYTE PREAMP_PIN = 13;
    static constexpr UBYTE AES_IN_A_SRC_DISABLED = 0x01;
    static constexpr UBYTE AES_IN_B_SRC_DISABLED = 0x02;
    static constexpr UBYTE AES_OUT_SRC_DISABLED = 0x04;

    cSurfaceMicPreDriver(cUSBManager *link, cNonVolatileStorageManager &storage, cSurfaceChannelMapper *mapper);
    ~cSurfaceMicPreDriver() override;

    bool USBSetup() override;
    void SetGain(UWORD input, GAIN gain) override;
    void SetPad(UWORD input, bool on) override;
    void SetPhPwr(UWORD input, bool on) override;
    void MuteInput(UWORD input) override;
    void UnMuteInput(UWORD input) override;
    void SetHardwareOffline(bool offline) override;
    cAnalogueInput *GetAnalogueInput(UWORD input) const override;

    virtual void EnableAESInASRC(bool enable);
    virtual void EnableAESInBSRC(bool enable);
    virtual void EnableAESOutSRC(bool enable);

    // The settings record as the board would get it.
    UBYTE GetSRCDisable() const { return mSRCDisable; }
    UBYTE GetGainCode(int input) const { return input >= 0 && input < NUMBER_OF_INPUTS ? mGainCodes[input] : 0; }
    UBYTE GetPadPhantom(int index) const { return index >= 0 && index < 2 ? mPadPhantom[index] : 0; }
    GAIN GetTrim(int input) const { return input >= 0 && input < NUMBER_OF_INPUTS ? mTrims[input] : 0; }
    bool IsChanged() const { return mChanged; }

private:
    void SetSRCBit(UBYTE bit, bool enable);
    void SetPadPhantomBit(UWORD input, int bit, bool on);

    tNetObjectPtr<cSurfaceDigitalSampleRateController> mSampleRateController;
    cSurfaceChannelMapper *mChannelMapper;
    tNetObjectPtr<cAnalogueInput> mAnalogueInputs[NUMBER_OF_INPUTS];
    UBYTE mSRCDisable = 0;
    UBYTE mGainCodes[NUMBER_OF_INPUTS] = {};
    UBYTE mPadPhantom[2] = {0xAA, 0xAA};
    GAIN mTrims[NUMBER_OF_INPUTS] = {};
    bool mChanged = false;
};
