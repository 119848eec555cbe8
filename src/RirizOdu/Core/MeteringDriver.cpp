/*
 * Reads the meter banks as a small state machine driven by the board-link manager. USBSetup sends
 * the requests for the bank named by mBank; USBReturn reads the replies, unpacks them into the
 * store and moves mBank on. Replies carry nothing that is checked here, so they are matched to
 * requests by order alone: the request loops and the target functions must agree. The cycle runs
 * input, mix, dynamics, DSP, monitor, which is not the numeric order of eBank.
 */
#include "RirizOdu/Core/MeteringDriver.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/MeteringSources.h"

#include <cstring>

namespace MeteringDriverDetail
{
constexpr UBYTE INPUT_BANK_BASE = 0x60;
constexpr UBYTE MIX_BANK_BASE = 0x80;
constexpr UBYTE DYNAMICS_BANK_BASE = 0xA0;
constexpr UBYTE MONITOR_BANK_BASE = 0xC0;
constexpr UBYTE TOGGLE_BITS = 0x0D;
constexpr UBYTE READ_BITS = 0x08;
constexpr UBYTE DSP_METER_REQUEST[cMeteringDriver::DSP_REQUEST_LENGTH] = {0x00, 0x03, 0x08};

// The input bank's blocks in request order (types 2, 1, 3, 4, 5, 6, 7, 8,
// 9), each read at offset 0x00 (channels 0-63), then 0x40.
constexpr UBYTE INPUT_BLOCKS[cMeteringDriver::INPUT_TYPES] = {0xE2, 0xE1, 0xE9, 0xEA, 0xE0, 0xE3, 0xE7, 0xE6, 0xE8};
// The mix bank's block words for types 10 to 18.
constexpr UWORD MIX_BLOCK_WORDS[cMeteringDriver::MIX_TYPES] = {0x00E0, 0x80E0, 0x80E1, 0x00E2, 0x80E3,
                                                               0x00E4, 0x00E1, 0x80E2, 0x00E3};
constexpr int VALUES_PER_BLOCK_READ = 64;
constexpr int VALUES_PER_MONITOR_READ = 8;
constexpr int FX_PAIRS = 8;
constexpr int FX_INPUT_VALUES = 16;
constexpr int FX_OUTPUT_VALUES = 20;
// Only the first 64 + 80 = 144 bytes of a pair's 352 are used; the rest is stepped over.
constexpr int DSP_PAIR_STRIDE = 352;

UWORD MonitorBlockWord(int read)
{
    if (read >= 24)
        return 0x00E3;
    // The low byte picks the block and the high byte the offset in steps of 0x20. Read 10 gives
    // offset 2 * 0x20 and block 0xE1, so 0x40E1.
    return UWORD(((read % 8) * 0x20) << 8 | (0xE0 + read / 8));
}

ULONG LittleEndian32(const UBYTE *bytes)
{
    // Each byte is widened before its shift, so the top one never shifts into the sign bit of an
    // int.
    return ULONG(bytes[0]) | ULONG(bytes[1]) << 8 | ULONG(bytes[2]) << 16 | ULONG(bytes[3]) << 24;
}
} // namespace MeteringDriverDetail

cMeteringDriver::cMeteringDriver(const char *name, cUSBManager *manager) : cUSBDriverBase(manager)
{
    // The sources exist before the driver is registered, and the destructor undoes the two in
    // reverse.
    mSources = MakeNetObject<cMeteringSources>(name, this);
    AddDriver(LINK_ORDER, KICK_PERIOD);
}

cMeteringDriver::~cMeteringDriver()
{
    // Unregistering comes first, so the manager no longer has this driver when its parts go. The
    // sources go next, while the driver they point to still exists.
    RemoveDriver();
    mSources.reset();
}

void cMeteringDriver::SetStoreWord(int index, ULONG value)
{
    if (index >= 0 && index < STORE_WORDS)
        mStore[size_t(index)] = value;
}

void cMeteringDriver::Send(const UBYTE *frame, int length)
{
    const tBoardStreamPtr &file = GetFile();
    // With no stream the frame is dropped silently. A short write is only traced, and the bank
    // cycle carries on.
    if (file != nullptr && file->Write(frame, length) < length)
        ERR_TRACE("Error Tx File");
}

bool cMeteringDriver::USBSetup()
{
    using namespace MeteringDriverDetail;
    // The kick stays set until the monitor bank takes it, so one kick carries the driver through
    // all five banks, one bank per call.
    if (!IsKicked())
        return false;
    switch (mBank)
    {
    case BANK_INPUT:
        ToggleProcessingBank(INPUT_BANK_BASE);
        GetInputProcessingMeters();
        return true;
    case BANK_MIX:
        ToggleProcessingBank(MIX_BANK_BASE);
        GetMixProcessingMeters();
        return true;
    case BANK_DYNAMICS:
        ToggleProcessingBank(DYNAMICS_BANK_BASE);
        GetDynamicsProcessingMeters();
        return true;
    case BANK_DSP:
        // This bank is asked for with a single short request and, unlike the others, no toggle.
        GetDSPMeters();
        return true;
    case BANK_MONITOR:
        ToggleProcessingBank(MONITOR_BANK_BASE);
        GetMonitorProcessingMeters();
        // The last bank of the cycle: the next scan finds no kick.
        TakeKick();
        return true;
    default:
        // Claiming a transfer here would make the manager scan for ever.
        ERR_TRACE("Unknown meter bank %u", unsigned(mBank));
        mBank = BANK_INPUT;
        return false;
    }
}

void cMeteringDriver::USBReturn()
{
    // mBank still names the bank just requested, so its replies are read before it moves on.
    switch (mBank)
    {
    case BANK_INPUT:
        ReadBlocks(INPUT_READS, BLOCK_REPLY_LENGTH, &cMeteringDriver::InputTarget,
                   MeteringDriverDetail::VALUES_PER_BLOCK_READ);
        mBank = BANK_MIX;
        break;
    case BANK_MIX:
        ReadBlocks(MIX_READS, BLOCK_REPLY_LENGTH, &cMeteringDriver::MixTarget,
                   MeteringDriverDetail::VALUES_PER_BLOCK_READ);
        mBank = BANK_DYNAMICS;
        break;
    case BANK_DYNAMICS:
        ReadBlocks(DYNAMICS_READS, BLOCK_REPLY_LENGTH, &cMeteringDriver::DynamicsTarget,
                   MeteringDriverDetail::VALUES_PER_BLOCK_READ);
        mBank = BANK_DSP;
        break;
    case BANK_DSP:
        ReadDSPReply();
        mBank = BANK_MONITOR;
        break;
    case BANK_MONITOR:
        ReadBlocks(MONITOR_READS, MONITOR_REPLY_LENGTH, &cMeteringDriver::MonitorTarget,
                   MeteringDriverDetail::VALUES_PER_MONITOR_READ);
        mBank = BANK_INPUT;
        break;
    default: break;
    }
}

void cMeteringDriver::ToggleProcessingBank(UBYTE bankBase)
{
    // Byte 1 holds the frame's length, 18, and byte 6 the 8 bytes that follow the ten-byte head.
    UBYTE frame[TOGGLE_LENGTH] = {0x00, TOGGLE_LENGTH, 0x02, 0x00, 0x00, 0x00, TOGGLE_LENGTH - 10, 0x5F, 0x01, 0x00};
    frame[10] = UBYTE(bankBase | MeteringDriverDetail::TOGGLE_BITS);
    frame[12] = 0xE3;
    Send(frame, TOGGLE_LENGTH);
}

void cMeteringDriver::SendBlockRead(UBYTE bankByte, UWORD blockWord)
{
    // The bank byte alone decides the frame size: monitor reads are short, the others long. The
    // buffer fits the longer one and starts zeroed, so bytes not set below go out as 0.
    const bool monitor = bankByte == (MeteringDriverDetail::MONITOR_BANK_BASE | MeteringDriverDetail::READ_BITS);
    const int length = monitor ? MONITOR_READ_LENGTH : BLOCK_READ_LENGTH;
    UBYTE frame[BLOCK_READ_LENGTH] = {};
    // Lengths go high byte first: 400 is sent as 0x01 0x90, and the 390 after the head as 0x01
    // 0x86. The block word below goes low byte first, 0x40E2 as 0xE2 0x40.
    frame[0] = UBYTE(length >> 8);
    frame[1] = UBYTE(length);
    frame[2] = 0x02;
    frame[5] = UBYTE((length - 10) >> 8);
    frame[6] = UBYTE(length - 10);
    frame[7] = 0x5F;
    frame[10] = bankByte;
    frame[12] = UBYTE(blockWord);
    frame[13] = UBYTE(blockWord >> 8);
    Send(frame, length);
}

void cMeteringDriver::GetInputProcessingMeters()
{
    const UBYTE bank = MeteringDriverDetail::INPUT_BANK_BASE | MeteringDriverDetail::READ_BITS;
    for (UBYTE block : MeteringDriverDetail::INPUT_BLOCKS)
    {
        // Two reads per block, lower channels first; InputTarget relies on this pairing.
        SendBlockRead(bank, block);
        SendBlockRead(bank, UWORD(0x4000 | block));
    }
}

void cMeteringDriver::GetMixProcessingMeters()
{
    const UBYTE bank = MeteringDriverDetail::MIX_BANK_BASE | MeteringDriverDetail::READ_BITS;
    for (UWORD word : MeteringDriverDetail::MIX_BLOCK_WORDS)
        SendBlockRead(bank, word);
}

void cMeteringDriver::GetDynamicsProcessingMeters()
{
    const UBYTE bank = MeteringDriverDetail::DYNAMICS_BANK_BASE | MeteringDriverDetail::READ_BITS;
    // Even reads take the first half of a block and odd reads the second: read 5 asks for 0x80E2.
    for (int read = 0; read < DYNAMICS_READS; ++read)
        SendBlockRead(bank, UWORD((read % 2 == 0 ? 0x0000 : 0x8000) | (0xE0 + read / 2)));
}

void cMeteringDriver::GetMonitorProcessingMeters()
{
    const UBYTE bank = MeteringDriverDetail::MONITOR_BANK_BASE | MeteringDriverDetail::READ_BITS;
    for (int read = 0; read < MONITOR_READS; ++read)
        SendBlockRead(bank, MeteringDriverDetail::MonitorBlockWord(read));
}

void cMeteringDriver::GetDSPMeters()
{
    Send(MeteringDriverDetail::DSP_METER_REQUEST, DSP_REQUEST_LENGTH);
}

void cMeteringDriver::ExtractFDSPMeterData(const UBYTE *reply, ULONG *values, UBYTE count)
{
    for (int k = 0; k < count; ++k)
    {
        // The last of 64 values ends at byte 385 of a 386-byte reply, and the last of 8 at byte 49
        // of 50, so both counts fit their reply lengths.
        const UBYTE *value = reply + 5 + 6 * k;
        values[k] = ULONG(value[0]) << 16 | ULONG(value[1]) << 8 | ULONG(value[2]);
    }
}

ULONG *cMeteringDriver::InputTarget(int read)
{
    // Read 2t covers channels 0-63 of type t, read 2t + 1 channels 64-127.
    return &mStore[size_t(INPUT_REGION + 128 * (read / 2) + 64 * (read % 2))];
}

ULONG *cMeteringDriver::MixTarget(int read)
{
    return &mStore[size_t(MIX_REGION + 64 * read)];
}

ULONG *cMeteringDriver::DynamicsTarget(int read)
{
    return &mStore[size_t(DYNAMICS_REGION + 64 * read)];
}

// Eight words per read: the 25 reads fill the region's 200 words exactly.
ULONG *cMeteringDriver::MonitorTarget(int read)
{
    return &mStore[size_t(MONITOR_BANK_REGION + 8 * read)];
}

void cMeteringDriver::ReadBlocks(int reads, int length, ULONG *(cMeteringDriver::*target)(int read), int values)
{
    const tBoardStreamPtr &file = GetFile();
    for (int read = 0; read < reads; ++read)
    {
        // One read per request, in the order sent. With no stream the buffer is decoded as it
        // stands, which is zeros if nothing was ever read.
        if (file != nullptr)
            file->Read(mReply.data(), length);
        ExtractFDSPMeterData(mReply.data(), (this->*target)(read), UBYTE(values));
    }
}

void cMeteringDriver::ReadDSPReply()
{
    using namespace MeteringDriverDetail;
    const tBoardStreamPtr &file = GetFile();
    if (file != nullptr)
        file->Read(mReply.data(), DSP_REPLY_LENGTH);
    for (int pair = 0; pair < FX_PAIRS; ++pair)
    {
        // Unlike the block replies, these values are 32-bit and little-endian. Output 2 of pair 1
        // comes from byte 352 + 64 + 8 = 424 and goes to word 20 + 2 = 22 of the output region.
        const UBYTE *block = mReply.data() + DSP_PAIR_STRIDE * pair;
        for (int v = 0; v < FX_INPUT_VALUES; ++v)
            mStore[size_t(FX_INPUT_REGION + FX_INPUT_VALUES * pair + v)] = LittleEndian32(block + 4 * v);
        for (int v = 0; v < FX_OUTPUT_VALUES; ++v)
            mStore[size_t(FX_OUTPUT_REGION + FX_OUTPUT_VALUES * pair + v)] =
                LittleEndian32(block + 4 * FX_INPUT_VALUES + 4 * v);
    }
}
