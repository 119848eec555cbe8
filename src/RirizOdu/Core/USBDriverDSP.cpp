/*
 * Carries queued commands to the DSPs, one ring per DSP and at most one command from each ring per
 * transfer. CheckDSPCommandBuffers writes the head of each ring into a record, and
 * ExtractDSPCommandBuffer later takes the returned words and moves the rings on. SetDSPCommand and
 * ExtractDSP do the same for a single DSP in buffers the caller supplies. mLock guards the indices
 * and flags on both halves.
 */
#include "RirizOdu/Core/USBDriverDSP.h"

#include "JTNet/Core/Trace.h"

#include <cerrno>
#include <cstring>

namespace USBDriverDSPDetail
{
UWORD NextIndex(UWORD index) { return UWORD((index + 1) % cUSBDriverDSP::RING_ENTRIES); }

void PutULONGLittleEndian(UBYTE *at, ULONG value)
{
    // Lowest byte first: 0x12345678 is stored as 78 56 34 12.
    for (int i = 0; i < 4; ++i)
        at[i] = UBYTE(value >> (8 * i));
}

ULONG GetULONGLittleEndian(const UBYTE *at)
{
    // Each byte is widened before its shift; a plain int could not hold a top byte of 0x80 or more
    // moved up by 24 bits.
    return ULONG(at[0]) | ULONG(at[1]) << 8 | ULONG(at[2]) << 16 | ULONG(at[3]) << 24;
}
} // namespace USBDriverDSPDetail

cUSBDriverDSP::cUSBDriverDSP(cUSBManager *manager, UBYTE endpoint) : cUSBDriverBase(manager), mEndpoint(endpoint)
{
    for (auto &data : mDSPData)
        data.store(0);
    AddDriver(LINK_ORDER, 0);
}

cUSBDriverDSP::~cUSBDriverDSP() { RemoveDriver(); }

// Does no range check of its own, so `dsp` must be below NUMBER_OF_DSPS. The flag keeps a run of
// dropped commands from tracing each one.
void cUSBDriverDSP::DropForFullRing(UBYTE dsp)
{
    if (!mFullTraced[dsp])
        ERR_TRACE("DSP command ring full, endpoint %d, DSP %d: commands dropped", mEndpoint, dsp);
    mFullTraced[dsp] = true;
}

ULONG cUSBDriverDSP::GetDSPData(UBYTE dsp) const { return dsp < NUMBER_OF_DSPS ? mDSPData[dsp].load() : 0; }

bool cUSBDriverDSP::USBSetup() { return GetFile() != nullptr && CheckDSPCommandBuffers(); }

void cUSBDriverDSP::SetOffline(bool offline)
{
    std::lock_guard<std::mutex> lock(mLock);
    // Going offline only clears mOpen here. The base class is told later, by
    // CheckDSPCommandBuffers, once it finds every ring empty.
    mOpen = !offline;
    if (!offline)
        cUSBDriverBase::SetOffline(false);
}

bool cUSBDriverDSP::IsOpen() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return mOpen;
}

int cUSBDriverDSP::GetQueuedCount(UBYTE dsp) const
{
    if (dsp >= NUMBER_OF_DSPS)
        return 0;
    std::lock_guard<std::mutex> lock(mLock);
    // Adding RING_ENTRIES keeps the difference from going negative after a wrap: in a ring of 8,
    // write index 1 and read index 6 give 3. Equal indices mean empty, so the count stops at
    // RING_ENTRIES - 1.
    return (mWriteIndex[dsp] + RING_ENTRIES - mReadIndex[dsp]) % RING_ENTRIES;
}

std::vector<std::pair<ULONG, ULONG>> cUSBDriverDSP::TakeCommands(UBYTE dsp)
{
    std::vector<std::pair<ULONG, ULONG>> taken;
    if (dsp >= NUMBER_OF_DSPS)
        return taken;
    std::lock_guard<std::mutex> lock(mLock);
    while (mReadIndex[dsp] != mWriteIndex[dsp])
    {
        const sDSPCommand &entry = mRing[dsp][mReadIndex[dsp]];
        taken.emplace_back(entry.mCommand, entry.mValue);
        mReadIndex[dsp] = USBDriverDSPDetail::NextIndex(mReadIndex[dsp]);
    }
    // Clearing both flags keeps a word returned for an earlier transfer from skipping a command
    // queued after this call.
    mSent[dsp] = false;
    mReadPending[dsp] = false;
    return taken;
}

// The caller holds mLock. The head is copied but stays in the ring until ExtractSlot moves past
// it.
void cUSBDriverDSP::FillSlot(int dsp, UBYTE *slot)
{
    std::memset(slot, 0, 8);
    if (mReadIndex[dsp] == mWriteIndex[dsp])
    {
        mSent[dsp] = false;
        return;
    }
    // Set even while closed: the slot then stays zero, yet ExtractSlot still moves the ring on,
    // unless mHold is set, so the queue can run empty.
    mSent[dsp] = true;
    if (!mOpen)
        return;
    const sDSPCommand &head = mRing[dsp][mReadIndex[dsp]];
    USBDriverDSPDetail::PutULONGLittleEndian(slot, head.mCommand);
    USBDriverDSPDetail::PutULONGLittleEndian(slot + 4, head.mValue);
    if (head.mCommand & READ_BIT)
        mReadPending[dsp] = true;
}

void cUSBDriverDSP::ExtractSlot(int dsp, ULONG word)
{
    if (!mSent[dsp] || mReadIndex[dsp] == mWriteIndex[dsp])
        return;
    // Cleared so that a second return without a transfer between cannot
    // skip a command that was never sent.
    mSent[dsp] = false;
    // A read stores its word and moves on even when mHold is set. A held write stays at the head
    // and goes out again with the next transfer.
    if (mReadPending[dsp])
    {
        mDSPData[dsp].store(word);
        mReadPending[dsp] = false;
        mReadIndex[dsp] = USBDriverDSPDetail::NextIndex(mReadIndex[dsp]);
    }
    else if (!mHold[dsp])
    {
        mReadIndex[dsp] = USBDriverDSPDetail::NextIndex(mReadIndex[dsp]);
    }
}

void cUSBDriverDSP::SetDSPCommand(UBYTE dsp, UBYTE *record)
{
    if (dsp >= NUMBER_OF_DSPS || record == nullptr)
        return;
    std::lock_guard<std::mutex> lock(mLock);
    // Ten header bytes come first, then eight per DSP, so DSP 1 starts at byte 18. While closed,
    // the caller's record is left untouched.
    if (mOpen)
        FillSlot(dsp, record + 10 + 8 * dsp);
}

void cUSBDriverDSP::ExtractDSP(UBYTE dsp, const ULONG *data)
{
    if (dsp >= NUMBER_OF_DSPS || data == nullptr)
        return;
    std::lock_guard<std::mutex> lock(mLock);
    ExtractSlot(dsp, data[dsp]);
}

bool cUSBDriverDSP::CheckDSPCommandBuffers()
{
    std::lock_guard<std::mutex> lock(mLock);
    UBYTE record[TRANSFER_RECORD_LENGTH] = {0x00, TRANSFER_RECORD_LENGTH, 0x02, 0x00, 0x00, 0x00, 0x10, mEndpoint,
                                            0x41, 0x00};
    mAnyReadPending = false;
    bool anyQueued = false;
    for (int dsp = 0; dsp < NUMBER_OF_DSPS; ++dsp)
    {
        FillSlot(dsp, record + 10 + 8 * dsp);
        anyQueued = anyQueued || mSent[dsp];
        if (mReadPending[dsp])
            mAnyReadPending = true;
    }
    // With nothing queued no record is written, and this is where a pending offline request
    // reaches the base class.
    if (!anyQueued)
    {
        if (!mOpen)
            cUSBDriverBase::SetOffline(true);
        return false;
    }
    // The same flag makes ExtractDSPCommandBuffer read eight bytes back, so it must describe the
    // record being written.
    if (mAnyReadPending)
        record[8] = 0x40;
    const tBoardStreamPtr &file = GetFile();
    if (file == nullptr || file->Write(record, TRANSFER_RECORD_LENGTH) < TRANSFER_RECORD_LENGTH)
        ERR_TRACE("Error Tx File - %s", std::strerror(errno));
    return true;
}

void cUSBDriverDSP::ExtractDSPCommandBuffer()
{
    std::lock_guard<std::mutex> lock(mLock);
    UBYTE data[8] = {};
    const tBoardStreamPtr &file = GetFile();
    if (mAnyReadPending && file != nullptr && file->Read(data, int(sizeof data)) < int(sizeof data))
        ERR_TRACE("DSP endpoint %d: short read of its data words", mEndpoint);
    // Runs even when no data was read, because plain writes also need this step to leave their
    // ring.
    for (int dsp = 0; dsp < NUMBER_OF_DSPS; ++dsp)
        ExtractSlot(dsp, USBDriverDSPDetail::GetULONGLittleEndian(data + 4 * dsp));
}
