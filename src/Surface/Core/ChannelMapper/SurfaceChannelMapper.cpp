/*
 * Builds a fixed routing image and then changes only its output polarities and input trims. The
 * constructor takes pointers to the polarity flags, fills the sequence words from the port table
 * and writes a route for each output. Index, source address and coefficient number are all worked
 * out from the table's order and the block sizes, so these must change together. Polarity calls
 * rewrite routing entries through WriteOutput, while gain calls go through SetTrim to the
 * coefficients that the Zorvane entries name.
 */
#include "Surface/Core/ChannelMapper/SurfaceChannelMapper.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "Surface/Core/ChannelMapper/SurfaceOutputPolarity.h"

#include <atomic>

namespace SurfaceChannelMapperDetail
{
// Shared by the whole process and constant-initialised to null, so a read before
// SetGainToCoefficient gives null, which SetTrim handles.
std::atomic<cSurfaceChannelMapper::tGainToCoefficient> gGainToCoefficient{nullptr};
} // namespace SurfaceChannelMapperDetail

// Row order fixes where each port starts in the channel map: 0, 8, 14, 16, 320, 448, 576 and 578,
// for 610 entries in all. Moving or resizing a row shifts every port after it.
const cSurfaceChannelMapper::sSequenceRAMDefinition
    cSurfaceChannelMapper::mSequenceRAMDefinition[NUMBER_OF_SEQUENCE_ROWS] = {
        {PORT_DIGITAL_INS_ANALOGUE_OUTS, SIZE_OF_DIGITAL_INS_ANALOGUE_OUTS},
        {PORT_ANALOGUE_INS_DIGITAL_OUTS, SIZE_OF_ANALOGUE_INS_DIGITAL_OUTS},
        {PORT_HEADPHONE_OUTS, SIZE_OF_HEADPHONE_OUTS},
        {PORT_ZORVANE, SIZE_OF_ZORVANE_PORT},
        {PORT_IO_MODULE_1, SIZE_OF_IO_MODULE_PORT},
        {PORT_IO_MODULE_2, SIZE_OF_IO_MODULE_PORT},
        {PORT_USB_AUDIO, SIZE_OF_USB_AUDIO_PORT},
        {PORT_STROND, SIZE_OF_STROND_PORT}};

// The polarity object receives this mapper before the body runs. It is the last member declared,
// so the router image and the flag pointers are already constructed by then.
cSurfaceChannelMapper::cSurfaceChannelMapper(cNonVolatileStorageManager &storage, cStrondStatusManager *strondStatus,
                                             cStrondStatusManager **ioPortStatus)
    : mStrondStatusManager(strondStatus)
    , mIOPortStatusManagers(ioPortStatus)
    , mOutputPolarity(MakeNetObject<cSurfaceOutputPolarity>(IOObjectNames::SURFACE_OUTPUT_POLARITY, storage, this))
{
    // These are pointers into the polarity object, not copies. They must be set before
    // ConfigureFixedRouting below, since a null array reads as not inverted.
    mPolarities.mLocalOutputs = mOutputPolarity->GetLocalOutputs();
    mPolarities.mStrondOutputs = mOutputPolarity->GetStrondOutputs();
    mPolarities.mIOPortOutputs[0] = mOutputPolarity->GetSlotOutputs(0);
    mPolarities.mIOPortOutputs[1] = mOutputPolarity->GetSlotOutputs(1);
    mSequenceRAMDefinitionCount = NUMBER_OF_SEQUENCE_ROWS;
    int word = 0;
    for (int row = 0; row < mSequenceRAMDefinitionCount; ++row)
    {
        for (ULONG m = 0; m < mSequenceRAMDefinition[row].mCount; ++m)
        {
            // The table's 610 words fit in the 1000 available; if it outgrew them, each surplus
            // word would be traced and dropped.
            if (word >= SEQUENCE_RAM_SIZE)
            {
                ERR_TRACE("ChannelMap size exceeded!");
                continue;
            }
            // Bit 15 is set, the port sits from bit 11 up and the channel is below it: Zorvane
            // channel 5 gives 0x8000 | 0x1800 | 5 = 0x9805. A row may hold at most 2048 channels
            // before its count runs into the port bits.
            mSequenceRAM[word++] = UWORD(0x8000 | (mSequenceRAMDefinition[row].mPort << 11) | m);
        }
    }
    ConfigureFixedRouting();
}

// Releases the polarity object while the router image it can reach through this mapper still
// exists.
cSurfaceChannelMapper::~cSurfaceChannelMapper() { mOutputPolarity.reset(); }

void cSurfaceChannelMapper::SetGainToCoefficient(tGainToCoefficient lookup)
{
    SurfaceChannelMapperDetail::gGainToCoefficient.store(lookup);
}

cSurfaceChannelMapper::tGainToCoefficient cSurfaceChannelMapper::GetGainToCoefficient()
{
    return SurfaceChannelMapperDetail::gGainToCoefficient.load();
}

// Adds up the counts of the rows before the port, so USB audio starts at 8 + 6 + 2 + 304 + 128 +
// 128 = 576. A port not in the table is traced and yields the total, 610, which belongs to no
// port.
UWORD cSurfaceChannelMapper::GetChannelMapIndex(eChannelMapperPorts port) const
{
    UWORD index = 0;
    for (int row = 0; row < mSequenceRAMDefinitionCount; ++row)
    {
        if (mSequenceRAMDefinition[row].mPort == port)
            return index;
        index = UWORD(index + mSequenceRAMDefinition[row].mCount);
    }
    ERR_TRACE("ChannelMapperPort- %d, Not found!", int(port));
    return index;
}

// Outputs use coefficient 0 or 1 according to polarity. Trims start at coefficient 2, so setting
// an input gain cannot disturb an output.
void cSurfaceChannelMapper::WriteOutput(int index, UBYTE port, UWORD address, bool polarity)
{
    mRouter.WriteEntry(index, polarity ? 1 : 0, 0, polarity ? 1 : 0, port, address);
}

// Each step writes its own range of entries, so their order does not matter.
void cSurfaceChannelMapper::ConfigureFixedRouting()
{
    ConfigureLocalOutputs();
    ConfigureHeadphoneOutputs();
    ConfigureStrondOutputs();
    ConfigureIOModuleOutputs();
    ConfigureUSBRecordOutputs();
    ConfigureZorvaneOutputs();
}

void cSurfaceChannelMapper::ConfigureLocalOutputs()
{
    const int analogue = GetChannelMapIndex(PORT_DIGITAL_INS_ANALOGUE_OUTS);
    for (int i = 0; i < SIZE_OF_DIGITAL_INS_ANALOGUE_OUTS; ++i)
        WriteOutput(analogue + i, PORT_ZORVANE, UWORD(i), Inverted(mPolarities.mLocalOutputs, i));
    // The digital outputs follow the 8 analogue ones on the link, taking channels 8 to 13, and
    // have no polarity flag.
    const int digital = GetChannelMapIndex(PORT_ANALOGUE_INS_DIGITAL_OUTS);
    for (int i = 0; i < SIZE_OF_ANALOGUE_INS_DIGITAL_OUTS; ++i)
        WriteOutput(digital + i, PORT_ZORVANE, UWORD(SIZE_OF_DIGITAL_INS_ANALOGUE_OUTS + i), false);
}

void cSurfaceChannelMapper::ConfigureHeadphoneOutputs()
{
    const int headphones = GetChannelMapIndex(PORT_HEADPHONE_OUTS);
    // Channel 14 is the first after the 8 analogue and 6 digital outputs.
    for (int i = 0; i < SIZE_OF_HEADPHONE_OUTS; ++i)
        WriteOutput(headphones + i, PORT_ZORVANE, UWORD(14 + i), false);
}

void cSurfaceChannelMapper::ConfigureStrondOutputs()
{
    const int strond = GetChannelMapIndex(PORT_STROND);
    for (int i = 0; i < SIZE_OF_STROND_PORT; ++i)
        WriteOutput(strond + i, PORT_ZORVANE, UWORD(16 + i), Inverted(mPolarities.mStrondOutputs, i));
}

void cSurfaceChannelMapper::ConfigureIOModuleOutputs()
{
    for (int slot = 0; slot < 2; ++slot)
    {
        const int first = GetChannelMapIndex(eChannelMapperPorts(PORT_IO_MODULE_1 + slot));
        // Slot 0 plays link channels 48 to 175 and slot 1 plays 176 to 303.
        for (int i = 0; i < SIZE_OF_IO_MODULE_PORT; ++i)
            WriteOutput(first + i, PORT_ZORVANE, UWORD(48 + 128 * slot + i),
                        Inverted(mPolarities.mIOPortOutputs[slot], i));
    }
}

void cSurfaceChannelMapper::ConfigureUSBRecordOutputs()
{
    const int usb = GetChannelMapIndex(PORT_USB_AUDIO);
    for (int i = 0; i < SIZE_OF_USB_AUDIO_PORT; ++i)
        WriteOutput(usb + i, PORT_ZORVANE, UWORD(304 + i), false);
}

void cSurfaceChannelMapper::ConfigureZorvaneOutputs()
{
    // What the surface sends the rack, in the order of the rack's Zorvane
    // inputs, each input with its trim.
    const int zorvane = GetChannelMapIndex(PORT_ZORVANE);
    // Trimmed inputs are spaced two coefficients apart; SetSurfaceInputGain relies on the same
    // step.
    for (int i = 0; i < 8; ++i)
        mRouter.WriteEntry(zorvane + i, UWORD(START_OF_LOCAL_INPUT_COEFFS + 2 * i), 0, 0,
                           PORT_ANALOGUE_INS_DIGITAL_OUTS, UWORD(i));
    // The digital inputs, like USB playback below, share coefficient 0 and so have no trim of
    // their own.
    for (int i = 0; i < 4; ++i)
        mRouter.WriteEntry(zorvane + 8 + i, 0, 0, 0, PORT_DIGITAL_INS_ANALOGUE_OUTS, UWORD(i));
    for (int i = 0; i < 32; ++i)
        mRouter.WriteEntry(zorvane + 12 + i, UWORD(START_OF_STROND_COEFFS + 2 * i), 0, 0, PORT_STROND, UWORD(i));
    for (int i = 0; i < 128; ++i)
    {
        // Slot 1 uses coefficients 82 to 336 and slot 2 uses 338 to 592, so the two blocks meet
        // without overlapping.
        mRouter.WriteEntry(zorvane + 44 + i, UWORD(START_OF_PORT_B_STROND_COEFFS + 2 * i), 0, 0, PORT_IO_MODULE_1,
                           UWORD(i));
        mRouter.WriteEntry(zorvane + 172 + i, UWORD(START_OF_SECOND_PORT_B_COEFFS + 2 * i), 0, 0, PORT_IO_MODULE_2,
                           UWORD(i));
    }
    for (int i = 0; i < 2; ++i)
        mRouter.WriteEntry(zorvane + 300 + i, 0, 0, 0, PORT_USB_AUDIO, UWORD(i));
}

void cSurfaceChannelMapper::NewSurfaceOutputPolarity(UBYTE output)
{
    if (output >= SIZE_OF_DIGITAL_INS_ANALOGUE_OUTS)
        return;
    WriteOutput(GetChannelMapIndex(PORT_DIGITAL_INS_ANALOGUE_OUTS) + output, PORT_ZORVANE, output,
                Inverted(mPolarities.mLocalOutputs, output));
}

void cSurfaceChannelMapper::NewSurfaceStrondPolarity(UBYTE output)
{
    if (output >= SIZE_OF_STROND_PORT)
        return;
    WriteOutput(GetChannelMapIndex(PORT_STROND) + output, PORT_ZORVANE, UWORD(16 + output),
                Inverted(mPolarities.mStrondOutputs, output));
}

// Rewrites one entry with the same sums as the full pass: slot 1, output 5 is map entry 448 + 5 =
// 453, playing link channel 48 + 128 + 5 = 181.
void cSurfaceChannelMapper::NewSurfaceStrondPortBPolarity(UBYTE slot, UBYTE output)
{
    if (slot > 1)
    {
        ERR_TRACE("Unhandled Port B Slot Index %d", slot);
        return;
    }
    if (output >= SIZE_OF_IO_MODULE_PORT)
        return;
    WriteOutput(GetChannelMapIndex(eChannelMapperPorts(PORT_IO_MODULE_1 + slot)) + output, PORT_ZORVANE,
                UWORD(48 + 128 * slot + output), Inverted(mPolarities.mIOPortOutputs[slot], output));
}

// Keeps the caller's array pointers, so the arrays must outlive their use here. Only the three
// groups that have polarity flags are rewritten.
void cSurfaceChannelMapper::SetOutputPolarities(const sSurfaceOutputPolarities &polarities)
{
    mPolarities = polarities;
    ConfigureLocalOutputs();
    ConfigureStrondOutputs();
    ConfigureIOModuleOutputs();
}

void cSurfaceChannelMapper::SetTrim(int entry, GAIN gain)
{
    // Held over the preview check, the lookup and the write, so a trim reset from
    // StrondDeviceStatusChanged cannot fall between them.
    QMutexLocker lock(&mRouter.CoefficientMutex());
    // The gain is dropped, not kept for later; the caller must send it again after preview ends.
    if (mPreview)
        return;
    const tGainToCoefficient lookup = GetGainToCoefficient();
    if (!lookup)
    {
        // The flag is never cleared, so a mapper traces this once in its lifetime.
        if (!mGainToCoefficientMissingTraced)
            ERR_TRACE("not wired: surface trim gain lookup (trim of coefficient %d not set)", entry);
        mGainToCoefficientMissingTraced = true;
        return;
    }
    mRouter.WriteTrim(entry, lookup(gain), false);
}

void cSurfaceChannelMapper::SetSurfaceInputGain(UBYTE input, GAIN gain)
{
    if (input >= SURFACE_ANALOGUE_INPUTS.mNumberOfElements)
    {
        ERR_TRACE("Surface input %d has no trim", input);
        return;
    }
    SetTrim(START_OF_LOCAL_INPUT_COEFFS + 2 * input, gain);
}

void cSurfaceChannelMapper::SetStrondInputGain(UWORD input, GAIN gain, bool portB)
{
    // The surface's own link has 32 trims, its two I/O ports 128 each.
    const int inputs = portB ? 2 * SIZE_OF_IO_MODULE_PORT : SIZE_OF_STROND_PORT;
    if (input >= inputs)
    {
        ERR_TRACE("Remote I/O input %d has no trim", input);
        return;
    }
    // Port B inputs run on across both slots: input 130 gives 18 + 64 + 260 = 342, the third trim
    // of the second slot, whose block starts at 338.
    SetTrim(START_OF_STROND_COEFFS + (portB ? NUMBER_OF_STROND_COEFFS : 0) + 2 * input, gain);
}

void cSurfaceChannelMapper::StrondDeviceStatusChanged(const sStrondTrimReset &status)
{
    int first = 0;
    int inputs = 0;
    switch (status.mLocation)
    {
    case 4:
        first = START_OF_STROND_COEFFS;
        inputs = SIZE_OF_STROND_PORT;
        break;
    case 5:
        first = START_OF_PORT_B_STROND_COEFFS;
        inputs = SIZE_OF_IO_MODULE_PORT;
        break;
    case 6:
        first = START_OF_SECOND_PORT_B_COEFFS;
        inputs = SIZE_OF_IO_MODULE_PORT;
        break;
    // An unknown location leaves the input count at 0.
    default:
        break;
    }
    // One lock spans the whole reset, so no gain change lands halfway through it.
    QMutexLocker lock(&mRouter.CoefficientMutex());
    if (!ForEachTrimToReset(status, inputs,
                            [&](int input) { mRouter.WriteTrim(first + 2 * input, UNITY_COEFF, true); }))
        ERR_TRACE("Unhandled StrondLocation %d", status.mLocation);
}
