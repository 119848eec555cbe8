// The rack's link to its FPGA DSP processors: each command is a processor
// address and 1 to 6 32-bit words, queued under the driver's mutex in the
// processor's command buffer (a ring allocated once) for the link to carry.
// A desktop has no such hardware: the driver stays closed and drops every
// command. Opened, it keeps the commands until taken, which is how the words
// and addresses the processing units write can be seen without hardware.
//
// Nothing drains the buffers without a board, so they fill: a buffer holds
// at most its capacity - 1 commands, a command for a full buffer is dropped
// with one trace per full episode, and the commands queued stay intact.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/USBManager.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>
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
    FPGA_NUMBER_OF_PROCESSORS = 7,
};

enum eFDSPCommandKind
{
    FDSP_COMMAND_WORDS = 0,       // words at consecutive addresses
    FDSP_COMMAND_MICROCODE_HEADER, // a processor's microcode header
    FDSP_COMMAND_PROGRAM,          // a processor's program image (mProgram)
};

struct sFDSPCommand
{
    eFPGAProcessors mProcessor = FPGA_MIXER;
    UWORD mAddress = 0;
    std::vector<ULONG> mWords;
    eFDSPCommandKind mKind = FDSP_COMMAND_WORDS;
    std::vector<uint64_t> mProgram;
};

class cUSBDriverFDSP : public cUSBDriverBase
{
public:
    static constexpr UBYTE MAX_COMMAND_WORDS = 6;

    // One processor's ring of queued commands. The write and read indices
    // wrap from capacity - 1 to 0; the buffer is empty when they are equal.
    class cFDSPCommandBuffer
    {
    public:
        struct sEntry
        {
            UWORD mCommand;  // the processor address written
            UBYTE mCount;    // data words used, 1 to 6
            ULONG mSequence; // queueing order across the driver's buffers
            ULONG mData[MAX_COMMAND_WORDS];
        };

        cFDSPCommandBuffer(eFPGAProcessors processor, UWORD capacity);
        virtual ~cFDSPCommandBuffer();

        eFPGAProcessors GetProcessor() const { return mProcessor; }
        UWORD GetCapacity() const { return mCapacity; }
        bool BufferNotEmpty() const { return mReadIndex != mWriteIndex; }
        bool BufferFull() const { return Next(mWriteIndex) == mReadIndex; }
        int TotalCommands() const { return (mWriteIndex + mCapacity - mReadIndex) % mCapacity; }
        // The oldest entry; only while not empty.
        const sEntry &GetOutFDSPCommand() const { return mEntries[mReadIndex]; }
        void OutFDSPCommandSent() { mReadIndex = Next(mReadIndex); }
        // Stores at the write index; false, storing nothing, when full.
        bool SetFDSPCommand(UWORD command, const ULONG *data, UBYTE count, ULONG sequence)
        {
            const UWORD next = Next(mWriteIndex);
            if (next == mReadIndex)
                return false;
            sEntry &entry = mEntries[mWriteIndex];
            entry.mCommand = command;
            entry.mCount = count;
            entry.mSequence = sequence;
            std::memcpy(entry.mData, data, count * sizeof(ULONG));
            mWriteIndex = next;
            return true;
        }
        // Empty; the next entry goes to the start of the ring again, which
        // keeps a ring that is drained often within the memory in use.
        void Clear() { mReadIndex = mWriteIndex = 0; }

    private:
        UWORD Next(UWORD index) const { return UWORD(index + 1 == mCapacity ? 0 : index + 1); }

        eFPGAProcessors mProcessor;
        UWORD mCapacity;
        std::unique_ptr<sEntry[]> mEntries;
        UWORD mWriteIndex = 0;
        UWORD mReadIndex = 0;
    };

    // A driver starts closed unless new drivers are to be opened (below).
    cUSBDriverFDSP();
    // The driver of the rack's board link `manager` (may be null; not
    // owned), registered with it at LINK_ORDER. No board is ever opened, so
    // the link carries nothing.
    explicit cUSBDriverFDSP(cUSBManager *manager);
    ~cUSBDriverFDSP() override;

    static constexpr UBYTE LINK_ORDER = 16;

    // Data bytes after which one transaction of queued commands ends.
    static constexpr int TRANSACTION_BYTES = 483;

    // The command buffer capacity of a processor in entries, 0 if unknown.
    static UWORD BufferCapacity(eFPGAProcessors processor);

    // Any thread; does not block beyond the driver's mutex and allocates
    // nothing. Ignored while closed. A command carries 1 to 6 words; any
    // other count, or an unknown processor, is traced and dropped, and so is
    // a command for a full buffer (traced once until one is accepted again).
    void SetDSPCommand(eFPGAProcessors processor, UWORD address, const ULONG *words, UBYTE count)
    {
        if (!words || count == 0 || count > MAX_COMMAND_WORDS || unsigned(processor) >= FPGA_NUMBER_OF_PROCESSORS)
        {
            RefuseCommand(processor, address, count);
            return;
        }
        std::lock_guard<std::mutex> lock(mMutex);
        if (!mOpen)
            return;
        if (!mBuffers[processor]->SetFDSPCommand(address, words, count, mNextSequence))
        {
            DropForFullBuffer(processor);
            return;
        }
        ++mNextSequence;
        mFullTraced[processor] = false;
    }
    // One transaction of a processor's queued commands: takes entries from
    // the oldest until their data reach TRANSACTION_BYTES (6 bytes a word)
    // or the buffer is empty. Processor 5 and unknown ones are traced and
    // left unchanged. Returns the entries taken. Nothing is written to the
    // board here.
    int SendAtomicTransaction(eFPGAProcessors processor);
    // One transaction for every non-empty buffer, in processor order (the
    // delay unit's initialisation buffer is only traced). True when any
    // buffer held commands; when none did and the driver is closed, the
    // driver goes offline.
    bool CheckDSPCommandBuffers();
    // true closes the driver (commands are then ignored, those queued stay);
    // false opens it and clears the offline flag.
    void SetOffline(bool offline) override;
    // The link never starts a transfer of these buffers.
    bool USBSetup() override { return false; }
    // Unsent commands of one processor; 0 for an unknown one.
    int GetQueuedCount(eFPGAProcessors processor) const;
    // The microcode header of an audio processor (input, mix, dynamics or
    // monitor); any other processor is traced and nothing is written.
    void WriteAudioProcessorMicroCode(eFPGAProcessors processor);
    // A processor's program of 64-bit words: 1024 for the mixer, 512 for
    // the audio processors, 1472 for the delay unit, 64 for its
    // initialisation. A missing program, an unknown processor or a program
    // of another size is traced and not sent.
    void LoadDSPProgramCode(eFPGAProcessors processor, const uint64_t *program, size_t words);
    // The program size of a processor in 64-bit words, 0 if unknown.
    static size_t ProgramWords(eFPGAProcessors processor);
    // Reads a program back from a board and compares it with `program`;
    // true without a board. Only the delay unit's two programs read back.
    bool CheckDSPProgramCode(eFPGAProcessors processor, const uint64_t *program);

    // The mixer's microcode header.
    void WriteMixerMicroCode();

    // Any thread. Closing drops what is queued.
    void SetOpen(bool open);
    // Whether drivers created from now on start open, keeping every command
    // from their first one. The processors write their program and start-up
    // words while they are constructed, before anyone could open the driver
    // they were given; this is how those words can be seen. Off by default.
    static void SetOpenNewDrivers(bool open);
    static bool GetOpenNewDrivers();
    bool IsOpen() const;
    // Hands over, in the order they were queued across the processors,
    // every command queued since the last call and not yet sent; the
    // buffers are left empty.
    std::vector<sFDSPCommand> TakeCommands();

private:
    // Microcode headers and program images, rare, kept beside the buffers
    // with their place in the queueing order.
    void Queue(sFDSPCommand &&command);
    void RefuseCommand(eFPGAProcessors processor, UWORD address, UBYTE count);
    // Traces the first command dropped for a full buffer. Under the mutex.
    void DropForFullBuffer(eFPGAProcessors processor);
    // SendAtomicTransaction under the mutex.
    int TakeTransaction(eFPGAProcessors processor);
    // With a board: the configuration and program records of a processor
    // (records of command 0x02 on the FPGA DSP bus). Nothing without one.
    void WriteMicroCodeRecord(eFPGAProcessors processor);
    void WriteProgramRecords(eFPGAProcessors processor, const uint64_t *program);

    mutable std::mutex mMutex;
    bool mOpen = false;
    std::unique_ptr<cFDSPCommandBuffer> mBuffers[FPGA_NUMBER_OF_PROCESSORS];
    bool mFullTraced[FPGA_NUMBER_OF_PROCESSORS] = {};
    ULONG mNextSequence = 0;
    std::vector<std::pair<ULONG, sFDSPCommand>> mOtherCommands;
};
