#include "RirizOdu/Core/DSPM5637x.h"

#include "JTNet/Core/Trace.h"

cDSPM5637x::~cDSPM5637x() = default;

void cDSPM5637x::WriteULONGXMem(unsigned int address, unsigned int value)
{
    if (address >= 0x10000)
    {
        ERR_TRACE("XMem - Address out-of-range, %X", address);
        return;
    }
    std::lock_guard<std::mutex> lock(mMutex);
    if (mOpen)
        mWrites.emplace_back(ULONG(address) | X_MEMORY_WRITE, ULONG(value));
}

void cDSPM5637x::WriteULONGYMem(unsigned int address, unsigned int value)
{
    if (address >= 0x10000)
    {
        ERR_TRACE("YMem - Address out-of-range, %X", address);
        return;
    }
    std::lock_guard<std::mutex> lock(mMutex);
    if (mOpen)
        mWrites.emplace_back(ULONG(address) | Y_MEMORY_WRITE, ULONG(value));
}

void cDSPM5637x::SetOpen(bool open)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mOpen = open;
    if (!open)
        mWrites.clear();
}

std::vector<std::pair<ULONG, ULONG>> cDSPM5637x::TakeWrites()
{
    std::lock_guard<std::mutex> lock(mMutex);
    std::vector<std::pair<ULONG, ULONG>> taken;
    taken.swap(mWrites);
    return taken;
}
