// Outputs re-patched when their polarity flag changes, and the two outputs
// that carry the surface's headphone PAFL bus over its connection.
#include "RirizOdu/Core/ChannelMapper.h"

#include "JTNet/Core/Trace.h"

namespace ChannelMapperPolarityDetail
{
// The right side is this plus one, so the headphone pair takes outputs 14 and 15 of whichever
// table is chosen.
constexpr int HEADPHONE_LEFT_OUTPUT = 14;
// Connection 1 selects the Zorvane table and 2 to 4 the I/O module slots 0 to 2; 0 is accepted but
// selects nothing.
constexpr UBYTE HIGHEST_SURFACE_CONNECTION = 4;

// Guards the table lookups of the polarity methods below: an index outside 0 to count - 1 is
// traced and the caller leaves the patch bay alone.
bool IsOutput(int output, int count)
{
    if (output >= 0 && output < count)
        return true;
    ERR_TRACE("Polarity of output %d of %d ignored", output, count);
    return false;
}
} // namespace ChannelMapperPolarityDetail

using namespace ChannelMapperPolarityDetail;

void cChannelMapper::NewLocalOutputPolarity(int output)
{
    if (IsOutput(output, NUMBER_OF_LOCAL_OUTPUTS))
        ConfigurePatchBay(mStageBoxOutputSources[output], PortIndex(PORT_STAGEBOX, UWORD(output)), 0,
                          PolarityOf(mOutputPolarity[0], output));
}

void cChannelMapper::NewStrond1Polarity(int output)
{
    if (IsOutput(output, NUMBER_OF_STROND_OUTPUTS))
        ConfigurePatchBay(mStrond1OutputSources[output], PortIndex(PORT_STROND, UWORD(output)), 0,
                          PolarityOf(mOutputPolarity[1], output));
}

void cChannelMapper::NewStrond2Polarity(int output)
{
    // Both Strond connections share PORT_STROND, with the second one starting at 32, so its output
    // 5 is port index 37.
    if (IsOutput(output, NUMBER_OF_STROND_OUTPUTS))
        ConfigurePatchBay(mStrond2OutputSources[output], PortIndex(PORT_STROND, UWORD(32 + output)), 0,
                          PolarityOf(mOutputPolarity[2], output));
}

void cChannelMapper::NewStrondPortBPolarity(int slot, int output)
{
    if (slot < 0 || slot >= NUMBER_OF_IO_MODULES)
    {
        ERR_TRACE("Unhandled Port B Slot Index %d", slot);
        return;
    }
    if (!IsOutput(output, NUMBER_OF_IO_MODULE_OUTPUTS))
        return;
    // The slot is zero-based here, and its polarity flags sit behind the three rows of the local
    // and Strond outputs: slot 1 reads row 4.
    const UWORD index = PortIndex(eChannelMapperPorts(PORT_IO_MODULE_1 + slot), UWORD(output));
    // An output that records for a virtual sound check keeps its recording.
    if (*mVirtualSoundCheckPort == slot && VirtualOutputActive(UBYTE(output)))
        ConfigurePatchBay(VirtualOutputSource(UBYTE(output)), index, 0, false);
    else
        ConfigurePatchBay(mIOModuleOutputSources[slot][output], index, 0,
                          PolarityOf(mOutputPolarity[3 + slot], output));
}

void cChannelMapper::SetSurfaceHeadphonePAFLNumber(UBYTE connection, UBYTE pafl)
{
    if (connection == 0)
        return;
    if (connection > HIGHEST_SURFACE_CONNECTION)
    {
        ERR_TRACE("Invalid ZorvaneConnection = %d", connection);
        return;
    }
    const bool zorvane = connection == 1;
    sAudioSource *table = zorvane ? mZorvaneOutputSources : mIOModuleOutputSources[connection - 2];
    // Must name the same table as the line above, or the wrong records are marked as changed.
    // Connection 3 is slot 1, whose flags start one module's worth of outputs after
    // DIRTY_IO_MODULE_1_OUTPUTS.
    const int flags = zorvane ? DIRTY_ZORVANE_OUTPUTS
                              : DIRTY_IO_MODULE_1_OUTPUTS + NUMBER_OF_IO_MODULE_OUTPUTS * (connection - 2);
    const UWORD first = zorvane ? PortIndex(PORT_ZORVANE, 0)
                                : GetChannelMapIndex(eChannelMapperPorts(PORT_IO_MODULE_1 + connection - 2));
    for (int side = 0; side < 2; ++side)
    {
        const int output = HEADPHONE_LEFT_OUTPUT + side;
        // Each PAFL bus is a left and right source pair: bus 3 puts source 6 on output 14 and
        // source 7 on output 15.
        table[output] = {SOURCE_PAFL, UWORD(2 * pafl + side), 0};
        SetDirty(flags + output);
        ConfigurePatchBay(table[output], UWORD(first + output), 0, false);
    }
}
