#include "RirizOdu/Core/USBDriverFDSP.h"

cUSBDriverFDSP::~cUSBDriverFDSP() = default;

void cUSBDriverFDSP::SetDSPCommand(eFPGAProcessors processor, UWORD address, const ULONG *words, UBYTE count)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (!mOpen || !words)
        return;
    mCommands.push_back({processor, address, std::vector<ULONG>(words, words + count)});
}

void cUSBDriverFDSP::SetOpen(bool open)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mOpen = open;
    if (!open)
        mCommands.clear();
}

bool cUSBDriverFDSP::IsOpen() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mOpen;
}

std::vector<sFDSPCommand> cUSBDriverFDSP::TakeCommands()
{
    std::lock_guard<std::mutex> lock(mMutex);
    std::vector<sFDSPCommand> taken;
    taken.swap(mCommands);
    return taken;
}
