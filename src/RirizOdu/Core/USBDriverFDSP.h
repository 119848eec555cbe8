// The rack's link to its FPGA DSP processors: each command is a start
// address and up to 255 32-bit words for one processor, queued under the
// driver's mutex for the link to carry. A desktop has no such hardware: the
// driver stays closed and drops every command. Opened, it keeps the commands
// until taken, which is how the words and addresses the processing units
// write can be seen without hardware.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

class cUSBManager;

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

class cUSBDriverFDSP
{
public:
    // A driver starts closed unless new drivers are to be opened (below).
    cUSBDriverFDSP();
    // The driver of the rack's board link `manager` (may be null; not
    // owned). No board is ever opened, so the link carries nothing.
    explicit cUSBDriverFDSP(cUSBManager *manager);
    virtual ~cUSBDriverFDSP();
    cUSBDriverFDSP(const cUSBDriverFDSP &) = delete;
    cUSBDriverFDSP &operator=(const cUSBDriverFDSP &) = delete;

    static constexpr UBYTE MAX_COMMAND_WORDS = 6;

    // Any thread; does not block beyond the driver's mutex. Ignored while
    // closed. A command carries 1 to 6 words; any other count is traced and
    // dropped.
    void SetDSPCommand(eFPGAProcessors processor, UWORD address, const ULONG *words, UBYTE count);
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
    cUSBManager *GetUSBManager() const { return mUSBManager; }
    bool IsOpen() const;
    // Hands over, in order, every command queued since the last call.
    std::vector<sFDSPCommand> TakeCommands();

private:
    void Queue(sFDSPCommand &&command);
    // With a board: the configuration and program records of a processor
    // (records of command 0x02 on the FPGA DSP bus). Nothing without one.
    void WriteMicroCodeRecord(eFPGAProcessors processor);
    void WriteProgramRecords(eFPGAProcessors processor, const uint64_t *program);

    cUSBManager *mUSBManager = nullptr;
    mutable std::mutex mMutex;
    bool mOpen = false;
    std::vector<sFDSPCommand> mCommands;
};
