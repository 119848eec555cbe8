/*
 * Holds commands for the FPGA processors in two stores: a preallocated ring per processor for word
 * writes, and mOtherCommands for microcode headers and whole programs. One counter, mNextSequence,
 * numbers both, and TakeCommands sorts by it to give back a single order, while transactions
 * consume ring entries only. Microcode and programs also go to the board as records before they
 * are queued. mMutex guards the stores and flags and is not recursive, so methods that hold it
 * call helpers that do not lock.
 */
#include "RirizOdu/Core/USBDriverFDSP.h"

#include "JTNet/Core/Trace.h"

#include <algorithm>
#include <atomic>

namespace USBDriverFDSPDetail
{
// Read once per driver, in the constructor; changing it later leaves existing drivers as they are.
std::atomic<bool> gOpenNewFDSPDrivers{false};
constexpr int BYTES_PER_DATA_WORD = 6;
} // namespace USBDriverFDSPDetail

// An address of 2 bytes, a count of 1, 1 of padding, 4 of sequence and 6 x 4 of data make 32, so a
// ring of 32768 entries takes 1 MiB.
static_assert(sizeof(cUSBDriverFDSP::cFDSPCommandBuffer::sEntry) == 32, "an FPGA DSP command entry is 32 bytes");

cUSBDriverFDSP::cFDSPCommandBuffer::cFDSPCommandBuffer(eFPGAProcessors processor, UWORD capacity)
    : mProcessor(processor), mCapacity(capacity), mEntries(new sEntry[capacity])
{
}

cUSBDriverFDSP::cFDSPCommandBuffer::~cFDSPCommandBuffer() = default;

cUSBDriverFDSP::cUSBDriverFDSP() : cUSBDriverFDSP(nullptr) {}

cUSBDriverFDSP::cUSBDriverFDSP(cUSBManager *manager)
    : cUSBDriverBase(manager), mOpen(USBDriverFDSPDetail::gOpenNewFDSPDrivers.load())
{
    // The rings are allocated even for a closed driver, and before AddDriver, so a call coming
    // through the link finds no null buffer.
    for (int p = 0; p < FPGA_NUMBER_OF_PROCESSORS; ++p)
        mBuffers[p] = std::make_unique<cFDSPCommandBuffer>(eFPGAProcessors(p), BufferCapacity(eFPGAProcessors(p)));
    AddDriver(LINK_ORDER, 0);
}

cUSBDriverFDSP::~cUSBDriverFDSP() { RemoveDriver(); }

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

UWORD cUSBDriverFDSP::BufferCapacity(eFPGAProcessors processor)
{
    switch (processor)
    {
    case FPGA_MIXER:
    case FPGA_INPUT_PROCESSOR:
    case FPGA_DYNAMICS_PROCESSOR:
        return 32768;
    case FPGA_MIX_PROCESSOR:
    case FPGA_MONITOR_PROCESSOR:
        return 16384;
    case FPGA_DELAY_UNIT:
    case FPGA_DELAY_UNIT_INITIALISE:
        return 512;
    default:
        return 0;
    }
}

void cUSBDriverFDSP::RefuseCommand(eFPGAProcessors processor, UWORD address, UBYTE count)
{
    if (unsigned(processor) >= FPGA_NUMBER_OF_PROCESSORS)
        ERR_TRACE("Unhandled FPGAProcessor = %d", int(processor));
    else
        ERR_TRACE("FDSP command of %d words refused (processor %d, address 0x%04X)", int(count), int(processor),
                  unsigned(address));
}

// The flag is cleared when the processor's next command is accepted, or when a transaction or
// TakeCommands makes room; the next overflow is then traced again.
void cUSBDriverFDSP::DropForFullBuffer(eFPGAProcessors processor)
{
    if (!mFullTraced[processor])
        ERR_TRACE("FDSP command buffer full, FPGAProcessor %d: commands dropped", int(processor));
    mFullTraced[processor] = true;
}

// The limit is tested before an entry is taken, so the last one may pass it: with 6-word entries
// (36 bytes) 13 make 468, still below 483, and the 14th brings the total to 504. An entry is never
// split.
int cUSBDriverFDSP::TakeTransaction(eFPGAProcessors processor)
{
    cFDSPCommandBuffer &buffer = *mBuffers[processor];
    int bytes = 0;
    int taken = 0;
    while (buffer.BufferNotEmpty() && bytes < TRANSACTION_BYTES)
    {
        bytes += USBDriverFDSPDetail::BYTES_PER_DATA_WORD * buffer.GetOutFDSPCommand().mCount;
        buffer.OutFDSPCommandSent();
        ++taken;
    }
    if (!buffer.BufferNotEmpty())
        buffer.Clear();
    if (taken > 0)
        mFullTraced[processor] = false;
    return taken;
}

int cUSBDriverFDSP::SendAtomicTransaction(eFPGAProcessors processor)
{
    if (unsigned(processor) >= FPGA_NUMBER_OF_PROCESSORS || processor == FPGA_DELAY_UNIT_INITIALISE)
    {
        ERR_TRACE("Unhandled command buffer, FPGAProcessor =  %d", int(processor));
        return 0;
    }
    std::lock_guard<std::mutex> lock(mMutex);
    return TakeTransaction(processor);
}

bool cUSBDriverFDSP::CheckDSPCommandBuffers()
{
    std::lock_guard<std::mutex> lock(mMutex);
    bool anyQueued = false;
    for (int p = 0; p < FPGA_NUMBER_OF_PROCESSORS; ++p)
    {
        if (!mBuffers[p]->BufferNotEmpty())
            continue;
        anyQueued = true;
        // These entries stay in their ring and still count as queued, so the result is true and
        // this method does not take a closed driver offline while they are there.
        if (p == FPGA_DELAY_UNIT_INITIALISE)
            ERR_TRACE("Unhandled command buffer, FPGAProcessor =  %d", p);
        else
            TakeTransaction(eFPGAProcessors(p));
    }
    // A closed driver goes offline only after a pass that found every ring empty, which lets
    // queued entries drain first. The base's version is named because the override would lock
    // mMutex a second time.
    if (!anyQueued && !mOpen)
        cUSBDriverBase::SetOffline(true);
    return anyQueued;
}

// Closing this way leaves the base's offline flag alone; CheckDSPCommandBuffers sets it once the
// rings are empty. SetOpen(false) instead discards the queue at once.
void cUSBDriverFDSP::SetOffline(bool offline)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mOpen = !offline;
    if (!offline)
        cUSBDriverBase::SetOffline(false);
}

// Counts the ring only, not the headers or programs in mOtherCommands.
int cUSBDriverFDSP::GetQueuedCount(eFPGAProcessors processor) const
{
    if (unsigned(processor) >= FPGA_NUMBER_OF_PROCESSORS)
        return 0;
    std::lock_guard<std::mutex> lock(mMutex);
    return mBuffers[processor]->TotalCommands();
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
    default:
        return 0;
    }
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
    // WriteProgramRecords gets no length and reads ProgramWords(processor) words, so a shorter
    // program would be read past its end.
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
        mOtherCommands.emplace_back(mNextSequence++, std::move(command));
}

void cUSBDriverFDSP::SetOpen(bool open)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mOpen = open;
    if (!open)
    {
        for (auto &buffer : mBuffers)
            buffer->Clear();
        mOtherCommands.clear();
    }
}

bool cUSBDriverFDSP::IsOpen() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mOpen;
}

// Holds the mutex throughout, so no command can be queued between emptying the stores and
// restarting the numbers.
std::vector<sFDSPCommand> cUSBDriverFDSP::TakeCommands()
{
    std::lock_guard<std::mutex> lock(mMutex);
    std::vector<std::pair<ULONG, sFDSPCommand>> queued;
    queued.swap(mOtherCommands);
    for (auto &buffer : mBuffers)
    {
        while (buffer->BufferNotEmpty())
        {
            const cFDSPCommandBuffer::sEntry &entry = buffer->GetOutFDSPCommand();
            sFDSPCommand command;
            command.mProcessor = buffer->GetProcessor();
            command.mAddress = entry.mCommand;
            command.mWords.assign(entry.mData, entry.mData + entry.mCount);
            queued.emplace_back(entry.mSequence, std::move(command));
            buffer->OutFDSPCommandSent();
        }
        buffer->Clear();
    }
    std::fill(std::begin(mFullTraced), std::end(mFullTraced), false);
    // Sequence numbers restart once everything is handed over, so they never
    // wrap within what is queued.
    mNextSequence = 0;
    // Each ring is in order by itself, but the stores were appended one after another: a header
    // numbered 1 and mixer words numbered 0 and 2 arrive here as 1, 0, 2 and leave as 0, 1, 2.
    std::stable_sort(queued.begin(), queued.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<sFDSPCommand> taken;
    taken.reserve(queued.size());
    for (auto &entry : queued)
        taken.push_back(std::move(entry.second));
    return taken;
}
