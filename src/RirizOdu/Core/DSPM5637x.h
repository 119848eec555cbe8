// The handle of one FX DSP: reads and writes of its X, Y and P memory become
// DSP command words queued in the ring of its endpoint driver. A write sends
// the value; a read queues its command, asks the link for service and
// answers the DSP's last data word (0 until a board answers).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <memory>
#include <utility>
#include <vector>

class cUSBDriverDSP;

class cDSPM5637x
{
public:
    static constexpr ULONG X_MEMORY_WRITE = 0x500000;
    static constexpr ULONG Y_MEMORY_WRITE = 0x100000;
    static constexpr ULONG P_MEMORY_WRITE = 0x180000;
    static constexpr ULONG X_MEMORY_READ = 0x700000;
    static constexpr ULONG Y_MEMORY_READ = 0x300000;
    static constexpr ULONG P_MEMORY_READ = 0x380000;
    static constexpr ULONG ADDRESS_LIMIT = 0x10000;

    // DSP `index` (0 or 1) of its endpoint driver, which the caller owns.
    cDSPM5637x(cUSBDriverDSP *driver, UBYTE index);
    // A DSP of its own: an endpoint driver on no link, for a caller that
    // only wants the commands.
    cDSPM5637x();
    ~cDSPM5637x();
    cDSPM5637x(const cDSPM5637x &) = delete;
    cDSPM5637x &operator=(const cDSPM5637x &) = delete;

    // An address of 0x10000 or more is traced and queues nothing.
    void WriteULONGXMem(ULONG address, ULONG value);
    void WriteULONGYMem(ULONG address, ULONG value);
    void WriteULONGPMem(ULONG address, ULONG value);
    // An address of 0x10000 or more is traced, queues nothing and answers
    // the last data word.
    ULONG ReadULONGXMem(ULONG address);
    ULONG ReadULONGYMem(ULONG address);
    ULONG ReadULONGPMem(ULONG address);
    // `count` words to consecutive addresses, each checked as one write.
    void LoadXMemConst(const ULONG *values, ULONG address, UWORD count);
    void LoadYMemConst(const ULONG *values, ULONG address, UWORD count);
    void LoadPMemConst(const ULONG *values, ULONG address, UWORD count);

    UBYTE GetIndex() const { return mIndex; }
    cUSBDriverDSP *GetDriver() const { return mDriver; }

    // Opens or closes the endpoint driver: closed, commands are ignored.
    void SetOpen(bool open);
    // Takes this DSP's unsent (command, value) pairs out of its ring.
    std::vector<std::pair<ULONG, ULONG>> TakeWrites();

private:
    ULONG Read(ULONG operation, char memory, ULONG address);

    std::unique_ptr<cUSBDriverDSP> mOwnDriver;
    cUSBDriverDSP *mDriver;
    UBYTE mIndex;
};
