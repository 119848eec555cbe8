/*
 * Translates a listen source into register, mixer cell and DSP memory writes, using fixed tables
 * for addresses and codes. NewMonitorSettings opens a point: for processor points it writes the
 * channel numbers, then the source codes, and opens the mixer cells last; for FX points it writes
 * one DSP word. The two clearing methods undo the mixer cells and the DSP word separately, and the
 * manager picks between them by the old point's family. The driver keeps no record of what is
 * open, so the caller must clear the old point before it sets another.
 */
#include "RirizOdu/Core/MonitorManagerDrv.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/DSPM5637x.h"
#include "RirizOdu/Core/DSPManager.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/FPGAMixer.h"
#include "RirizOdu/Core/MonitorManager.h"

const cMonitorManagerDriver::sBusRegisters cMonitorManagerDriver::BUS_REGISTERS[2] = {
    {{0xE028, 0xE02A}, {0xE004, 0xE005}, {0xE01C, 0xE01D}, {0xE018, 0xE019}, {0xE01D, 0xE01E}, {0xE019, 0xE01A}},
    {{0xE038, 0xE039}, {0xE006, 0xE007}, {0xE01E, 0xE01F}, {0xE01A, 0xE01B}, {0xE01F, 0xE020}, {0xE01B, 0xE01C}},
};

namespace MonitorManagerDrvDetail
{
// Input and mix processor codes of the channel points 1 to 11; Insert Ret
// (7) has none.
const ULONG INPUT_SOURCE_CODES[12] = {0, 448, 176, 48, 96, 672, 992, 0, 1040, 0, 1200, 1712};
// Both tables are indexed by the point itself, with entry 0 as padding for off. Point 3 gives 32
// here and 48 in the input table.
const ULONG MIX_SOURCE_CODES[12] = {0, 0, 0, 32, 48, 0, 0, 0, 368, 2080, 2272, 2448};
// Multiband compressor bands 1-4, then dynamic EQ bands 1-4.
const ULONG BAND_CODES[8] = {1968, 2000, 2032, 2064, 2160, 2272, 2384, 2496};
} // namespace MonitorManagerDrvDetail

cMonitorManagerDriver::cMonitorManagerDriver(const sTargets &targets) : mTargets(targets)
{
    // The manager's constructor calls straight back into NewMonitorSettings, so mTargets has to be
    // set before this line. mMonitorManager is still empty during that call.
    mMonitorManager = MakeNetObject<cMonitorManager>(*this, targets.mInputMixer, targets.mFXReturnMixer,
                                                        targets.mMixMixer, targets.mFXSendMixer);
}

cMonitorManagerDriver::~cMonitorManagerDriver() = default;

// The low three bits of the channel select a step of 512 and the remaining bits a step of 16.
// Channel 10 gives 2 * 512 + 1 * 16 = 1040.
ULONG cMonitorManagerDriver::ChannelCode(UBYTE channel) { return ULONG((channel % 8) * 512 + (channel / 8) * 16); }

ULONG cMonitorManagerDriver::InputSourceCode(UBYTE point)
{
    return cMonitorManager::IsChannelPoint(point) ? MonitorManagerDrvDetail::INPUT_SOURCE_CODES[point] : 0;
}

ULONG cMonitorManagerDriver::MixSourceCode(UBYTE point)
{
    return cMonitorManager::IsChannelPoint(point) ? MonitorManagerDrvDetail::MIX_SOURCE_CODES[point] : 0;
}

ULONG cMonitorManagerDriver::BandCode(UBYTE point)
{
    // The family check keeps the index within the eight entries. Point 20 becomes index 4 and
    // gives 2160, the first dynamic EQ band.
    return cMonitorManager::IsBandPoint(point)
               ? MonitorManagerDrvDetail::BAND_CODES[point - MONITOR_MBC_BAND_1]
               : 0;
}

void cMonitorManagerDriver::WriteRegister(cFPGAAudioProc *processor, UWORD address, ULONG value)
{
    // The tables hold full addresses while the processor is given an offset from its constants
    // base, hence the subtraction.
    if (processor)
        processor->WriteConstantsMemoryAsULONG(UWORD(address - cFPGAAudioProc::CONSTANTS_BASE), value);
}

void cMonitorManagerDriver::WritePair(cFPGAAudioProc *processor, const UWORD (&registers)[2], ULONG first,
                                      ULONG second)
{
    WriteRegister(processor, registers[0], first);
    WriteRegister(processor, registers[1], second);
}

void cMonitorManagerDriver::OpenListenCells(eListenGroup group, UBYTE bus)
{
    if (!mTargets.mFPGAMixer)
        return;
    // Bus 0 opens channels 0 and 1, bus 1 channels 2 and 3. Only the given group is opened; cells
    // of another group left open would go on feeding the bus.
    for (int channel = 2 * bus; channel < 2 * bus + 2; ++channel)
        mTargets.mFPGAMixer->SetListenOn(channel, group);
}

void cMonitorManagerDriver::WriteFXListen(UBYTE fx, UBYTE point, UBYTE bus, ULONG value)
{
    // Effects share a DSP in pairs, and the parity of the number picks the base address within it.
    // Effect 3, point 13 on bus 1 goes to DSP 1 at 0x890 + 1 + 4 = 0x895.
    cDSPM5637x *dsp = mTargets.mDSPManager ? mTargets.mDSPManager->GetFxDSP(UBYTE(fx / 2)) : nullptr;
    if (!dsp)
        return;
    const ULONG base = fx % 2 ? FX_LISTEN_BASE_ODD : FX_LISTEN_BASE_EVEN;
    dsp->WriteULONGYMem(base + ULONG(point - MONITOR_FX_POINT_1) + 4u * bus, value);
}

void cMonitorManagerDriver::NewMonitorSettings(eAudioChannelType type, UBYTE first, UBYTE second, UBYTE fx,
                                               UBYTE point, UBYTE bus)
{
    // The register tables hold two buses: any other would address memory
    // past them.
    if (bus >= 2)
    {
        ERR_TRACE("PAFL Number out of range for listen: %d", int(bus));
        return;
    }
    const sBusRegisters &registers = BUS_REGISTERS[bus];
    const bool channelPoint = cMonitorManager::IsChannelPoint(point);
    if (channelPoint)
    {
        // A channel point of any other type returns here before a register is written or a cell
        // opened, so the bus's cells stay as they were.
        if (type == AUDIO_CHANNEL_INPUT)
            WritePair(mTargets.mInputProc, registers.mInputChannels, ChannelCode(first), ChannelCode(second));
        else if (type == AUDIO_CHANNEL_MIX)
            WritePair(mTargets.mMixProc, registers.mMixChannels, ChannelCode(first), ChannelCode(second));
        else
            return;
    }
    else if (cMonitorManager::IsBandPoint(point))
        WritePair(mTargets.mDynProc, registers.mDynamicsChannels, ChannelCode(first), ChannelCode(second));

    // Off closes only the mixer cells. An open FX word is not touched here and has to be closed
    // through ClearFXMonitorSettings.
    if (point == MONITOR_OFF)
    {
        if (mTargets.mFPGAMixer)
        {
            mTargets.mFPGAMixer->SetListenOff(2 * bus);
            mTargets.mFPGAMixer->SetListenOff(2 * bus + 1);
        }
    }
    else if (cMonitorManager::IsFXPoint(point))
        WriteFXListen(fx, point, bus, FX_LISTEN_OPEN);
    else if (cMonitorManager::IsBandPoint(point))
    {
        // Both outputs get the same band code; they differ only in the channel number written
        // above. The cells open after that, so they never carry the previous selection.
        WritePair(mTargets.mDynProc, registers.mDynamicsCodes, BandCode(point), BandCode(point));
        OpenListenCells(LISTEN_GROUP_DYNAMICS, bus);
    }
    else if (point == MONITOR_INSERT_RETURN || point > MONITOR_DYNEQ_BAND_4)
        ERR_TRACE("Unknown Monitor Select Type: %d", int(point));

    if (!channelPoint)
        return;
    // Only input and mix types get this far with a channel point, so the else branch is always the
    // input processor.
    if (type == AUDIO_CHANNEL_MIX)
    {
        WritePair(mTargets.mMixProc, registers.mMixCodes, MixSourceCode(point), MixSourceCode(point));
        OpenListenCells(LISTEN_GROUP_MIX, bus);
    }
    else
    {
        WritePair(mTargets.mInputProc, registers.mInputCodes, InputSourceCode(point), InputSourceCode(point));
        OpenListenCells(LISTEN_GROUP_INPUT, bus);
    }
}

void cMonitorManagerDriver::ClearFPGAProcessorListenPoints(UBYTE bus)
{
    if (bus >= 2)
    {
        ERR_TRACE("PAFLNumber Out of Range: %d", int(bus));
        return;
    }
    if (!mTargets.mFPGAMixer)
        return;
    // The processors keep their channel numbers and codes. That does no harm, because
    // NewMonitorSettings writes both again before it reopens the cells.
    mTargets.mFPGAMixer->SetListenOff(2 * bus);
    mTargets.mFPGAMixer->SetListenOff(2 * bus + 1);
}

void cMonitorManagerDriver::ClearFXMonitorSettings(UBYTE fx, UBYTE point, UBYTE bus)
{
    if (!cMonitorManager::IsFXPoint(point))
    {
        ERR_TRACE("ClearFXMonitorSettings: Bad switch value: %d", int(point));
        return;
    }
    if (bus >= 2)
    {
        ERR_TRACE("PAFLNumber Out of Range: %d", int(bus));
        return;
    }
    // Fx, point and bus must be those the word was opened with, since the address is worked out
    // from all three.
    WriteFXListen(fx, point, bus, 0);
}
