/*
 * Turns reads and writes of a DSP's three memories into command words, an operation code or-ed
 * with an address below 0x10000, and passes them to the endpoint driver with the DSP's index.
 * Writes and block loads end in QueueWrite, which only queues; reads go through Read, which also
 * calls USBStart before it fetches the data word.
 */
#include "RirizOdu/Core/DSPM5637x.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/USBDriverDSP.h"

cDSPM5637x::cDSPM5637x(cUSBDriverDSP *driver, UBYTE index) : mDriver(driver), mIndex(index) {}

// Relies on mOwnDriver being declared before mDriver in the class: members are built in that
// order, so get() already has a driver to return.
cDSPM5637x::cDSPM5637x()
    : mOwnDriver(std::make_unique<cUSBDriverDSP>(nullptr, UBYTE(0)))
    , mDriver(mOwnDriver.get())
    , mIndex(0)
{
}

// Defined here because unique_ptr needs the complete cUSBDriverDSP to delete it, and the header
// only declares that class.
cDSPM5637x::~cDSPM5637x() = default;

namespace DSPM5637xDetail
{
// File-local so that the writes of every parameter inline it.
inline void QueueWrite(cUSBDriverDSP &driver, UBYTE index, ULONG operation, char memory, ULONG address,
                       ULONG value)
{
    if (address >= cDSPM5637x::ADDRESS_LIMIT)
    {
        ERR_TRACE("%cMem - Address out-of-range, %X", memory, address);
        return;
    }
    // An X write to 0x201 goes out as 0x500000 | 0x201 = 0x500201.
    driver.SetDSPCommand(address | operation, value, index);
}
} // namespace DSPM5637xDetail

ULONG cDSPM5637x::Read(ULONG operation, char memory, ULONG address)
{
    // Checked as writes are: a larger address would spill into the
    // operation bits.
    if (address >= ADDRESS_LIMIT)
        ERR_TRACE("%cMem - Address out-of-range, %X", memory, address);
    else
    {
        mDriver->SetDSPCommand(address | operation, 0, mIndex);
        mDriver->USBStart();
    }
    return mDriver->GetDSPData(mIndex);
}

void cDSPM5637x::WriteULONGXMem(ULONG address, ULONG value)
{
    DSPM5637xDetail::QueueWrite(*mDriver, mIndex, X_MEMORY_WRITE, 'X', address, value);
}

void cDSPM5637x::WriteULONGYMem(ULONG address, ULONG value)
{
    DSPM5637xDetail::QueueWrite(*mDriver, mIndex, Y_MEMORY_WRITE, 'Y', address, value);
}

void cDSPM5637x::WriteULONGPMem(ULONG address, ULONG value)
{
    DSPM5637xDetail::QueueWrite(*mDriver, mIndex, P_MEMORY_WRITE, 'P', address, value);
}
ULONG cDSPM5637x::ReadULONGXMem(ULONG address) { return Read(X_MEMORY_READ, 'X', address); }
ULONG cDSPM5637x::ReadULONGYMem(ULONG address) { return Read(Y_MEMORY_READ, 'Y', address); }
ULONG cDSPM5637x::ReadULONGPMem(ULONG address) { return Read(P_MEMORY_READ, 'P', address); }

void cDSPM5637x::LoadXMemConst(const ULONG *values, ULONG address, UWORD count)
{
    // Each word is checked on its own, so a block that crosses the limit is queued in part: four
    // words from 0xFFFE queue two and trace two.
    for (UWORD i = 0; i < count; ++i)
        WriteULONGXMem(address + i, values[i]);
}

void cDSPM5637x::LoadYMemConst(const ULONG *values, ULONG address, UWORD count)
{
    for (UWORD i = 0; i < count; ++i)
        WriteULONGYMem(address + i, values[i]);
}

void cDSPM5637x::LoadPMemConst(const ULONG *values, ULONG address, UWORD count)
{
    for (UWORD i = 0; i < count; ++i)
        WriteULONGPMem(address + i, values[i]);
}

// Acts on the whole endpoint driver, so a second DSP sharing that driver is opened or closed with
// this one.
void cDSPM5637x::SetOpen(bool open) { mDriver->SetOffline(!open); }

std::vector<std::pair<ULONG, ULONG>> cDSPM5637x::TakeWrites() { return mDriver->TakeCommands(mIndex); }
