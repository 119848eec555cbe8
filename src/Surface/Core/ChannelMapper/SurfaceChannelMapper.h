// The control surface's router image. Its routing is fixed: every surface
// input goes to the rack over the Zorvane link (channels 0..301: 8 analogue,
// 4 digital, 32 remote I/O, 128 + 128 I/O-port inputs, 2 USB playback) and
// every surface output plays a rack channel. Only output polarities and
// input trims change. The surface's router driver owns it.
//
// Threads: the surface's drivers and net objects call it on the dispatch
// thread; the driver's set-up pass may run elsewhere. The channel map and
// the coefficients have a recursive mutex each, never held together.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/RouterImage.h"
#include "QVTCommon/StrondTrimReset.h"

#include <memory>

class cNonVolatileStorageManager;
class cStrondStatusManager;
class cSurfaceOutputPolarity;

// The output polarity flags the surface's polarity object keeps (non-zero
// = inverted); any array may be missing, which reads as not inverted.
struct sSurfaceOutputPolarities
{
    const UBYTE *mLocalOutputs = nullptr;  // 8
    const UBYTE *mStrondOutputs = nullptr; // 32
    const UBYTE *mIOPortOutputs[2] = {};   // 128 each
};

class cSurfaceChannelMapper
{
public:
    enum eChannelMapperPorts : UBYTE
    {
        PORT_DIGITAL_INS_ANALOGUE_OUTS = 0,
        PORT_ANALOGUE_INS_DIGITAL_OUTS = 1,
        PORT_HEADPHONE_OUTS = 2,
        PORT_ZORVANE = 3,
        PORT_IO_MODULE_1 = 4,
        PORT_IO_MODULE_2 = 5,
        PORT_USB_AUDIO = 6,
        PORT_STROND = 7
    };
    struct sSequenceRAMDefinition
    {
        ULONG mPort;
        ULONG mCount;
    };

    static constexpr int SEQUENCE_RAM_SIZE = 1000;
    static constexpr int NUMBER_OF_SEQUENCE_ROWS = 8;
    static constexpr int NUMBER_OF_COEFFICIENTS = 1024;
    static constexpr int SIZE_OF_DIGITAL_INS_ANALOGUE_OUTS = 8;
    static constexpr int SIZE_OF_ANALOGUE_INS_DIGITAL_OUTS = 6;
    static constexpr int SIZE_OF_HEADPHONE_OUTS = 2;
    static constexpr int SIZE_OF_ZORVANE_PORT = 304;
    static constexpr int SIZE_OF_IO_MODULE_PORT = 128;
    static constexpr int SIZE_OF_USB_AUDIO_PORT = 2;
    static constexpr int SIZE_OF_STROND_PORT = 32;
    static constexpr int NUMBER_OF_FIXED_COEFFS = 2;
    static constexpr SLONG UNITY_COEFF = RouterStructures::UNITY_COEFFICIENT;
    static constexpr SLONG NEGATIVE_UNITY_COEFF = RouterStructures::NEGATIVE_UNITY_COEFFICIENT;
    static constexpr int START_OF_LOCAL_INPUT_COEFFS = 2;
    static constexpr int NUMBER_OF_LOCAL_INPUT_COEFFS = 16;
    static constexpr int START_OF_STROND_COEFFS = 18;
    static constexpr int NUMBER_OF_STROND_COEFFS = 64;
    static constexpr int START_OF_PORT_B_STROND_COEFFS = 82;
    static constexpr int START_OF_SECOND_PORT_B_COEFFS = 338;

    static constexpr sChannelMapperPortRange SURFACE_DIGITAL_INPUTS = {PORT_DIGITAL_INS_ANALOGUE_OUTS, 0, 4};
    static constexpr sChannelMapperPortRange SURFACE_ANALOGUE_INPUTS = {PORT_ANALOGUE_INS_DIGITAL_OUTS, 0, 8};
    static constexpr sChannelMapperPortRange ZORVANE_INPUTS = {PORT_ZORVANE, 0, 512};
    static constexpr sChannelMapperPortRange IO_MODULE_1_INPUTS = {PORT_IO_MODULE_1, 0, 128};
    static constexpr sChannelMapperPortRange IO_MODULE_2_INPUTS = {PORT_IO_MODULE_2, 0, 128};
    static constexpr sChannelMapperPortRange USB_PLAYBACK_INPUTS = {PORT_USB_AUDIO, 0, 2};
    static constexpr sChannelMapperPortRange STROND_INPUTS = {PORT_STROND, 0, 32};

    static const sSequenceRAMDefinition mSequenceRAMDefinition[NUMBER_OF_SEQUENCE_ROWS];

    // Gain (1/256 dB) to an S4.27 trim: the program's one coefficient
    // lookup, which the rack owns. The surface may not reach the rack's
    // code, so the program installs the lookup at start, before it builds
    // the surface; every mapper of the process uses it. Without one a trim
    // is not set, and each mapper says so once.
    using tGainToCoefficient = SLONG (*)(GAIN gain);
    static void SetGainToCoefficient(tGainToCoefficient lookup);
    static tGainToCoefficient GetGainToCoefficient();

    // The status managers may be null. Creates "Surface Output Socket
    // Polarity" on the store, then builds the fixed routing with its switches.
    cSurfaceChannelMapper(cNonVolatileStorageManager &storage, cStrondStatusManager *strondStatus,
                          cStrondStatusManager **ioPortStatus);
    virtual ~cSurfaceChannelMapper();
    cSurfaceChannelMapper(const cSurfaceChannelMapper &) = delete;
    cSurfaceChannelMapper &operator=(const cSurfaceChannelMapper &) = delete;

    void ConfigureFixedRouting();
    void ConfigureLocalOutputs();
    void ConfigureHeadphoneOutputs();
    void ConfigureStrondOutputs();
    void ConfigureIOModuleOutputs();
    void ConfigureUSBRecordOutputs();
    void ConfigureZorvaneOutputs();

    // Re-read one output's polarity.
    void NewSurfaceOutputPolarity(UBYTE output);
    void NewSurfaceStrondPolarity(UBYTE output);
    void NewSurfaceStrondPortBPolarity(UBYTE slot, UBYTE output);

    // Trims; nothing changes while the preview flag is set.
    void SetSurfaceInputGain(UBYTE input, GAIN gain);
    void SetStrondInputGain(UWORD input, GAIN gain, bool portB);
    void StrondDeviceStatusChanged(const sStrondTrimReset &status);
    void SetPreviewMode(bool preview) { mPreview = preview; }
    bool IsPreviewMode() const { return mPreview; }

    // Hands over the polarity flags and applies them to every output.
    void SetOutputPolarities(const sSurfaceOutputPolarities &polarities);

    cSurfaceOutputPolarity *GetOutputPolarity() const { return mOutputPolarity.get(); }

    UWORD GetChannelMapIndex(eChannelMapperPorts port) const;
    UWORD GetSequenceRAMWord(UWORD index) const { return index < SEQUENCE_RAM_SIZE ? mSequenceRAM[index] : 0; }
    cRouterImage<SEQUENCE_RAM_SIZE, NUMBER_OF_COEFFICIENTS> &GetRouterImage() { return mRouter; }
    const cRouterImage<SEQUENCE_RAM_SIZE, NUMBER_OF_COEFFICIENTS> &GetRouterImage() const { return mRouter; }

private:
    void WriteOutput(int index, UBYTE port, UWORD address, bool polarity);
    static bool Inverted(const UBYTE *polarities, int output) { return polarities && polarities[output] != 0; }
    void SetTrim(int entry, GAIN gain);

    UWORD mSequenceRAMDefinitionCount = NUMBER_OF_SEQUENCE_ROWS;
    UWORD mSequenceRAM[SEQUENCE_RAM_SIZE] = {};
    cRouterImage<SEQUENCE_RAM_SIZE, NUMBER_OF_COEFFICIENTS> mRouter;
    bool mPreview = false;
    sSurfaceOutputPolarities mPolarities;
    bool mGainToCoefficientMissingTraced = false;
    [[maybe_unused]] cStrondStatusManager *mStrondStatusManager;
    [[maybe_unused]] cStrondStatusManager **mIOPortStatusManagers;
    tNetObjectPtr<cSurfaceOutputPolarity> mOutputPolarity;
};
