// The rack's link to its FPGA DSP processors: each command is a start
// address and up to 255 32-bit words for one processor, queued under the
// driver's mutex for the link to carry. A desktop has no such hardware: the
// driver stays closed and drops every command. Opened, it keeps the commands
// until taken, which is how the words and addresses the processing units
// write can be seen without hardware.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <mutex>
#include <vector>

enum eFPGAProcessors : SLONG
{
    FPGA_MIXER = 0,
    FPGA_INPUT_PROCESSOR = 1,
    FPGA_MIX_PROCESSOR = 2,
    FPGA_DYNAMICS_PROCESSOR = 3,
    FPGA_DELAY_UNIT = 4,
    FPGA_DELAY_UNIT_INITIALISE = 5,
    FPGA_MONITOR_PROCESSOR = 6,
};

struct sFDSPCommand
{
    eFPGAProcessors mProcessor;
    UWORD mAddress;
    std::vector<ULONG> mWords;
};

class cUSBDriverFDSP
{
public:
    cUSBDriverFDSP() = default;
    virtual ~cUSBDriverFDSP();
    cUSBDriverFDSP(const cUSBDriverFDSP &) = delete;
    cUSBDriverFDSP &operator=(const cUSBDriverFDSP &) = delete;

    // Any thread; does not block beyond the driver's mutex. Ignored while
    // closed.
    void SetDSPCommand(eFPGAProcessors processor, UWORD address, const ULONG *words, UBYTE count);

    // Any thread. Closing drops what is queued.
    void SetOpen(bool open);
    bool IsOpen() const;
    // Hands over, in order, every command queued since the last call.
    std::vector<sFDSPCommand> TakeCommands();

private:
    mutable std::mutex mMutex;
    bool mOpen = false;
    std::vector<sFDSPCommand> mCommands;
};
