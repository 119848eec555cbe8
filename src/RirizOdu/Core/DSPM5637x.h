// The handle of one FX DSP: writes to its X memory become (address | 0x500000,
// value) pairs and writes to its Y memory (address | 0x100000, value) pairs,
// queued for the DSP's board link. Like the FPGA link it drops everything
// while closed, as on a desktop; opened, it keeps the pairs until taken.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <mutex>
#include <utility>
#include <vector>

class cDSPM5637x
{
public:
    static constexpr ULONG X_MEMORY_WRITE = 0x500000;
    static constexpr ULONG Y_MEMORY_WRITE = 0x100000;

    cDSPM5637x() = default;
    ~cDSPM5637x();
    cDSPM5637x(const cDSPM5637x &) = delete;
    cDSPM5637x &operator=(const cDSPM5637x &) = delete;

    // Any thread. An address of 0x10000 or more is traced and dropped.
    void WriteULONGXMem(unsigned int address, unsigned int value);
    // The same for Y memory.
    void WriteULONGYMem(unsigned int address, unsigned int value);

    void SetOpen(bool open);
    // Every (command address, value) pair queued since the last call.
    std::vector<std::pair<ULONG, ULONG>> TakeWrites();

private:
    std::mutex mMutex;
    bool mOpen = false;
    std::vector<std::pair<ULONG, ULONG>> mWrites;
};
