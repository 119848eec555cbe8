// The rack's eight FX DSPs, two on each of four board-link endpoints, by
// number. The manager loads the FX program, writes the X and Y constant
// tables and the start-up values, checks with a board that every DSP
// answers, and creates the "DSP Diagnostic Manager". The objects that write
// FX parameters, FX send levels, monitor settings and attenuators take their
// DSP from here. Without a board nothing takes the commands from the
// rings: a rack without one closes them (CloseWithoutBoard); otherwise its
// commands stay queued for whoever takes them.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/USBManager.h"

#include <memory>

class cDSPM5637x;
class cDspDiagnosticManager;
class cUSBDriverDSP;

// A queued DSP transaction a caller may ask the manager to hold back. This
// rack defines none: every command goes to its ring as it comes.
enum class eDSPQueueCommand : UBYTE
{
};

class cDSPManager : public cUSBDriverBase
{
public:
    static constexpr UBYTE NUMBER_OF_FX_DSPS = 8;
    static constexpr int NUMBER_OF_ENDPOINTS = 4;
    static constexpr UBYTE FIRST_ENDPOINT = 0x61;
    static constexpr int FX_DSP_CODE_WORDS = 4096;
    static constexpr int CONST_TABLE_WORDS = 128;
    static constexpr ULONG Y_CONST_TABLE_ADDRESS = 11;
    static constexpr int PROGRAM_RECORD_LENGTH = 42;
    static constexpr ULONG CHECK_ADDRESS = 0x5C;
    static constexpr ULONG CHECK_ANSWER = 0x39;
    static constexpr int FX_DSP_FAILED = 13;

    // Not registered with the link: the manager only uses the link's stream.
    explicit cDSPManager(cUSBManager *manager);
    ~cDSPManager() override;

    // FX DSP 0 to 7; any other number is traced and gives null.
    cDSPM5637x *GetFxDSP(UBYTE number) const;
    cUSBDriverDSP *GetEndpointDriver(int index) const;
    // 0 when every DSP started; otherwise the start-up failure code.
    int GetFailureCode() const { return mFailureCode; }
    // Null when a DSP failed its start-up check.
    cDspDiagnosticManager *GetDiagnosticManager() const { return mDiagnosticManager.get(); }

    // Sends the FX program to all eight DSPs; nothing without a board.
    void ProgramDSPs();
    void InitialiseFxDSPS();
    // Holds nothing back: commands are queued in the order they come.
    void DelayQueueTransaction(eDSPQueueCommand command);
    // Without a board: closes every endpoint driver, so that later commands
    // are ignored, and lets go of the commands queued so far, which no
    // board will ever take. Reads still answer the last data word. With a
    // board, whose link drains the rings, it does nothing.
    void CloseWithoutBoard();

    bool USBSetup() override { return false; }

    // The FX program and the constant tables the program carries; made
    // once, on first use.
    static const ULONG *GetFxDSPCode();
    static const ULONG *GetXMemConstTable();
    static const ULONG *GetYMemConstTable();

private:
    void ProgramDSPsTransaction();
    bool CheckDSPs();

    bool mFirstRecord = false;
    bool mCodeStarted = false;
    UWORD mCodeWordCount = 0;
    std::unique_ptr<cUSBDriverDSP> mDrivers[NUMBER_OF_ENDPOINTS];
    std::unique_ptr<cDSPM5637x> mDSPs[NUMBER_OF_FX_DSPS];
    cDSPM5637x *mDSPHandles[NUMBER_OF_FX_DSPS] = {};
    int mFailureCode = 0;
    tNetObjectPtr<cDspDiagnosticManager> mDiagnosticManager;
};
