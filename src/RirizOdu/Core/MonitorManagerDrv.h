// Turns the monitor manager's listen sources into hardware writes: the
// channel numbers and source point codes of the FPGA input, mix and dynamics
// processors' listen outputs (their constants registers), the FPGA mixer's
// listen cells that carry those outputs to the PAFL bus, and the listen
// words of the FX DSPs. Owns the "Monitor Manager".
//
// PAFL bus 0 uses listen channels 0 and 1, bus 1 channels 2 and 3; a bus
// other than 0 or 1 is traced and nothing is written.
//
// Dispatch thread only (construct and destroy under the dispatch lock).
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/JTNetTypes.h"
#include "RirizOdu/Core/AudioChannelType.h"

#include <memory>

class cDSPManager;
class cFPGAAudioProc;
class cFPGADynProc;
class cFPGAInputProc;
class cFPGAMixer;
class cFPGAMixProc;
class cFXSendMixerLink;
class cMixer;
class cMixMixer;
class cMonitorManager;

class cMonitorManagerDriver
{
  public:
    // Register addresses (constants memory) per PAFL bus.
    struct sBusRegisters
    {
        UWORD mInputChannels[2];
        UWORD mInputCodes[2];
        UWORD mMixChannels[2];
        UWORD mMixCodes[2];
        UWORD mDynamicsChannels[2];
        UWORD mDynamicsCodes[2];
    };
    static const sBusRegisters BUS_REGISTERS[2];
    // The FX DSP listen words: 0x800 + point for even effects, 0x890 for odd
    // ones; bus 0 from point 12, bus 1 four words on.
    static constexpr ULONG FX_LISTEN_BASE_EVEN = 0x800;
    static constexpr ULONG FX_LISTEN_BASE_ODD = 0x890;
    static constexpr ULONG FX_LISTEN_OPEN = 0x7FFFFF;
    // Source group of the FPGA mixer's listen cells, by processor.
    enum eListenGroup
    {
        LISTEN_GROUP_INPUT = 0,
        LISTEN_GROUP_MIX = 1,
        LISTEN_GROUP_DYNAMICS = 2,
    };

    struct sTargets
    {
        cMixer *mInputMixer = nullptr;
        cMixer *mFXReturnMixer = nullptr;
        cMixMixer *mMixMixer = nullptr;
        cFXSendMixerLink *mFXSendMixer = nullptr;
        cFPGAInputProc *mInputProc = nullptr;
        cFPGAMixProc *mMixProc = nullptr;
        cFPGADynProc *mDynProc = nullptr;
        cFPGAMixer *mFPGAMixer = nullptr;
        cDSPManager *mDSPManager = nullptr;
    };

    // Every target may be null: what it would have been written is dropped.
    explicit cMonitorManagerDriver(const sTargets &targets);
    ~cMonitorManagerDriver();
    cMonitorManagerDriver(const cMonitorManagerDriver &) = delete;
    cMonitorManagerDriver &operator=(const cMonitorManagerDriver &) = delete;

    void NewMonitorSettings(eAudioChannelType type, UBYTE first, UBYTE second, UBYTE fx, UBYTE point, UBYTE bus);
    // Closes the bus's six processor listen cells.
    void ClearFPGAProcessorListenPoints(UBYTE bus);
    // Closes the listen word of `point` (12 to 15) inside effect `fx`.
    void ClearFXMonitorSettings(UBYTE fx, UBYTE point, UBYTE bus);

    cMonitorManager *GetMonitorManager() const { return mMonitorManager.get(); }

    // The register form of a processor channel number: the byte rotated
    // left by five bits, times 16.
    static ULONG ChannelCode(UBYTE channel);
    // Source point codes of the input and mix processors (0 for none) and
    // the band codes of the dynamics processor.
    static ULONG InputSourceCode(UBYTE point);
    static ULONG MixSourceCode(UBYTE point);
    static ULONG BandCode(UBYTE point);

  private:
    static void WriteRegister(cFPGAAudioProc *processor, UWORD address, ULONG value);
    void WritePair(cFPGAAudioProc *processor, const UWORD (&registers)[2], ULONG first, ULONG second);
    // Opens the bus's two cells of one processor's listen outputs.
    void OpenListenCells(eListenGroup group, UBYTE bus);
    void WriteFXListen(UBYTE fx, UBYTE point, UBYTE bus, ULONG value);

    sTargets mTargets;
    tNetObjectPtr<cMonitorManager> mMonitorManager;
};
