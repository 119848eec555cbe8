// "FDSP Diagnostic Manager": reads or writes one word of a processor's
// integer or coefficient memory for a channel, through a small diagnostic
// program it loads into the processor. A request is checked and stored, and
// its steps (states 1 to 6) run as transfers on the board link; a read is
// answered once every word is in.
//
// Method 256 (read): u8 processor type (0 input, 1 mix, 2 dynamics), u8
// memory (0 integer, 1 coefficient), u8 channel, u16 start, u16 count.
// Method 257 (write): the same with u16 address and u32 value.
// The answer: M_REPLY_OK with the five request fields, then a u64 per word.
//
// Without a board no step can run, so a request is refused with a trace and
// the manager stays ready for the next.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/USBManager.h"

class cFDSPDiagnosticManager : public cNetObject, public cUSBDriverBase
{
public:
    static constexpr const char *NAME = "FDSP Diagnostic Manager";
    static constexpr UWORD M_READ = 256;
    static constexpr UWORD M_WRITE = 257;
    static constexpr int READ_REQUEST_LENGTH = 7;
    static constexpr int WRITE_REQUEST_LENGTH = 9;
    static constexpr UBYTE LINK_ORDER = 32;
    static constexpr UBYTE KICK_PERIOD = 12;
    static constexpr int MAX_WORDS = 256;

    explicit cFDSPDiagnosticManager(cUSBManager *manager);
    ~cFDSPDiagnosticManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    // With a board: the record of the current step.
    bool USBSetup() override;
    void USBReturn() override;

    int GetState() const { return mCurrentState; }

    // The records of the steps; false without writing for a bad type.
    bool SetDiagnosticReadPointer();
    bool SetCoefReadProgramCode();
    bool SetIntWriteProgramCode();
    bool ClearProgramCode();
    bool GetDiagnosticReadValue();
    bool SetDiagnosticWrite();

private:
    // Checks and stores a request; false (traced) when refused.
    bool AcceptRequest(const cJTNetMessage &message, bool read);
    bool WriteRecord(UBYTE operation, ULONG address, const UBYTE *data, int dataLength, bool readBack);
    void SendAnswer();

    int mCurrentState = 0;
    UBYTE mProcType = 0;
    UBYTE mMemoryType = 0;
    UBYTE mChannel = 0;
    UBYTE mOpcodeBase = 0;
    UBYTE mExecutionUnit = 0;
    UBYTE mUnitChannel = 0;
    UWORD mReadRegister = 0;
    UWORD mCoefReadPointer = 0;
    UWORD mProgramAddress = 0x81CF;
    UWORD mIntWriteRegister = 0;
    UWORD mStartAddress = 0;
    UWORD mCount = 0;
    UWORD mIndex = 0;
    UWORD mConnectionId = 0;
    UWORD mHandle = 0;
    ULONG mValue = 0;
    unsigned long long mWords[MAX_WORDS] = {};
};
