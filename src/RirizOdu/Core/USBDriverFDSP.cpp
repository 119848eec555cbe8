#include "RirizOdu/Core/USBDriverFDSP.h"

#include "JTNet/Core/Trace.h"

#include <atomic>

namespace USBDriverFDSPDetail
{
std::atomic<bool> gOpenNewFDSPDrivers{false};
} // namespace USBDriverFDSPDetail

cUSBDriverFDSP::cUSBDriverFDSP() : mOpen(USBDriverFDSPDetail::gOpenNewFDSPDrivers.load()) {}

cUSBDriverFDSP::cUSBDriverFDSP(cUSBManager *manager)
    : mUSBManager(manager), mOpen(USBDriverFDSPDetail::gOpenNewFDSPDrivers.load())
{
}

cUSBDriverFDSP::~cUSBDriverFDSP() = default;

void cUSBDriverFDSP::SetOpenNewDrivers(bool open) { USBDriverFDSPDetail::gOpenNewFDSPDrivers.store(open); }

bool cUSBDriverFDSP::GetOpenNewDrivers() { return USBDriverFDSPDetail::gOpenNewFDSPDrivers.load(); }

void cUSBDriverFDSP::WriteMixerMicroCode()
{
    WriteMicroCodeRecord(FPGA_MIXER);
    sFDSPCommand command;
    command.mProcessor = FPGA_MIXER;
    command.mKind = FDSP_COMMAND_MICROCODE_HEADER;
    Queue(std::move(command));
}

void cUSBDriverFDSP::SetDSPCommand(eFPGAProcessors processor, UWORD address, const ULONG *words, UBYTE count)
{
    if (!words || count == 0 || count > MAX_COMMAND_WORDS)
    {
        ERR_TRACE("FDSP command of %d words refused (processor %d, address 0x%04X)", int(count), int(processor),
                  unsigned(address));
        return;
    }
    sFDSPCommand command;
    command.mProcessor = processor;
    command.mAddress = address;
    command.mWords.assign(words, words + count);
    Queue(std::move(command));
}

void cUSBDriverFDSP::WriteAudioProcessorMicroCode(eFPGAProcessors processor)
{
    switch (processor)
    {
    case FPGA_INPUT_PROCESSOR:
    case FPGA_MIX_PROCESSOR:
    case FPGA_DYNAMICS_PROCESSOR:
    case FPGA_MONITOR_PROCESSOR:
        break;
    default:
        ERR_TRACE("Unhandled Audio FPGAProcessor = %d", int(processor));
        return;
    }
    WriteMicroCodeRecord(processor);
    sFDSPCommand command;
    command.mProcessor = processor;
    command.mKind = FDSP_COMMAND_MICROCODE_HEADER;
    Queue(std::move(command));
}

size_t cUSBDriverFDSP::ProgramWords(eFPGAProcessors processor)
{
    switch (processor)
    {
    case FPGA_MIXER:
        return 1024;
    case FPGA_INPUT_PROCESSOR:
    case FPGA_MIX_PROCESSOR:
    case FPGA_DYNAMICS_PROCESSOR:
    case FPGA_MONITOR_PROCESSOR:
        return 512;
    case FPGA_DELAY_UNIT:
        return 1472;
    case FPGA_DELAY_UNIT_INITIALISE:
        return 64;
    }
    return 0;
}

void cUSBDriverFDSP::LoadDSPProgramCode(eFPGAProcessors processor, const uint64_t *program, size_t words)
{
    if (!program)
    {
        ERR_TRACE("Pointer to the program code for the mixer must be passed into LoadDSPProgramCode");
        return;
    }
    const size_t expected = ProgramWords(processor);
    if (expected == 0)
    {
        ERR_TRACE("Unhandled FPGAProcessor = %d", int(processor));
        return;
    }
    if (words != expected)
    {
        ERR_TRACE("Program of %zu words refused for FPGAProcessor %d (%zu expected)", words, int(processor), expected);
        return;
    }
    WriteProgramRecords(processor, program);
    sFDSPCommand command;
    command.mProcessor = processor;
    command.mKind = FDSP_COMMAND_PROGRAM;
    command.mProgram.assign(program, program + words);
    Queue(std::move(command));
}

void cUSBDriverFDSP::Queue(sFDSPCommand &&command)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (mOpen)
        mCommands.push_back(std::move(command));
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
