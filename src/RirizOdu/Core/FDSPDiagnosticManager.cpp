/*
 * Carries out one memory read or write at a time as a state machine on the board link.
 * EntrypointMessage checks a request and stores it in members; from then on USBSetup writes the
 * record of the current state and USBReturn picks the next state. A read collects its words in
 * mWords and is answered after the last one. Those members belong to the running request until the
 * state is back at IDLE, so a new request is refused before then.
 */
#include "RirizOdu/Core/FDSPDiagnosticManager.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/FPGADSPRecord.h"

#include <cstring>
#include <vector>

namespace FDSPDiagnosticManagerDetail
{
// Each state names the step USBSetup sends next. An integer read runs 1, 3 for each word; a
// coefficient read runs 1 once, then 2, 3 for each word, then 6. An integer write runs 4, 5, 6 and
// a coefficient write only 4. All of them end in 0.
enum eState
{
    IDLE = 0,
    READ_STARTED = 1,
    COEFFICIENT_PROGRAMMED = 2,
    WORD_READ = 3,
    WRITE_STARTED = 4,
    INTEGER_WRITTEN = 5,
    PROGRAM_CLEARED = 6,
};
constexpr UBYTE INTEGER_MEMORY = 0;
constexpr UBYTE COEFFICIENT_MEMORY = 1;
// This table and the three below are indexed by processor type, which AcceptRequest limits to 0 to
// 2. The operation is added to the base: a read on type 1 is 0x80 + 0x14 = 0x94.
constexpr UBYTE OPCODE_BASES[3] = {0x60, 0x80, 0xA0};
constexpr UWORD READ_REGISTERS[3] = {0xE088, 0xE048, 0xE048};
constexpr UWORD INT_WRITE_REGISTERS[3] = {8, 4, 5};
constexpr UWORD HIGHEST_ADDRESSES[3] = {127, 255, 255};
constexpr UBYTE CHANNELS_PER_UNIT = 8;
constexpr UBYTE OP_DATA_WRITE = 0x0D;
constexpr UBYTE OP_READ = 0x14;
constexpr UBYTE OP_PROGRAM_WRITE = 0x15;
constexpr ULONG READ_POINTER_ADDRESS = 0x00E200;
constexpr unsigned long long COEF_READ_WORD = 0x080401000400ull;
constexpr unsigned long long INT_WRITE_WORD = 0x080401800400ull;
constexpr int READ_VALUE_PADDING = 11;
constexpr int WORD_REPLY_LENGTH = 8;
const char *const CHANNEL_MESSAGE = "Invalid Channel. Only channels in the first execution unit are supported.";

// Stores the low 48 bits, highest byte first, so 0x080401000400 becomes 08 04 01 00 04 00. The
// target must have room for six bytes.
void PutProgramWord(UBYTE *at, unsigned long long word)
{
    for (int i = 0; i < 6; ++i)
        at[i] = UBYTE(word >> (8 * (5 - i)));
}
} // namespace FDSPDiagnosticManagerDetail

cFDSPDiagnosticManager::cFDSPDiagnosticManager(cUSBManager *manager)
    : cNetObject(NAME, 0, false)
    , cUSBDriverBase(manager)
{
    AddDriver(LINK_ORDER, KICK_PERIOD);
}

cFDSPDiagnosticManager::~cFDSPDiagnosticManager()
{
    // Unregisters while the overrides of this class still exist.
    RemoveDriver();
}

void cFDSPDiagnosticManager::EntrypointMessage(cJTNetMessage &message)
{
    // Both methods end here and do not reach the base class. A refused request gets a trace but no
    // reply.
    if (message.mMethod == M_READ || message.mMethod == M_WRITE)
    {
        if (AcceptRequest(message, message.mMethod == M_READ) && GetFile() == nullptr)
        {
            // Nothing would ever run the request's steps.
            ERR_TRACE("%s: no board to run the request on, dropped", cNetObject::GetName());
            // AcceptRequest has already left IDLE; without this reset each later request would be
            // refused as busy.
            mCurrentState = FDSPDiagnosticManagerDetail::IDLE;
        }
        return;
    }
    cNetObject::EntrypointMessage(message);
}

bool cFDSPDiagnosticManager::AcceptRequest(const cJTNetMessage &message, bool read)
{
    using namespace FDSPDiagnosticManagerDetail;
    // The lengths follow the fields: 1 + 1 + 1 + 2 + 2 = 7 bytes for a read, and 9 for a write,
    // whose last field is four bytes. The check comes first because the fields are then read at
    // fixed offsets.
    const int needed = read ? READ_REQUEST_LENGTH : WRITE_REQUEST_LENGTH;
    if (message.GetLength() < needed)
    {
        ERR_TRACE("%s: request of %d bytes refused, %d needed", cNetObject::GetName(), message.GetLength(), needed);
        return false;
    }
    if (mCurrentState != IDLE)
    {
        ERR_TRACE("New diagnostic request failed. mCurrentState %d.", mCurrentState);
        return false;
    }
    const UBYTE type = message.GetDataBufferUBYTE(0);
    const UBYTE memory = message.GetDataBufferUBYTE(1);
    const UBYTE channel = message.GetDataBufferUBYTE(2);
    const UWORD start = message.GetDataBufferUWORD(3);
    if (type > 2)
    {
        ERR_TRACE("Invalid ProcType");
        return false;
    }
    if (memory > COEFFICIENT_MEMORY)
    {
        ERR_TRACE("Invalid MemoryType");
        return false;
    }
    if (type == 0 && channel >= CHANNELS_PER_UNIT)
    {
        ERR_TRACE("%s", CHANNEL_MESSAGE);
        return false;
    }
    const UWORD highest = HIGHEST_ADDRESSES[type];
    UWORD count = 1;
    if (read)
    {
        count = message.GetDataBufferUWORD(5);
        // The sum is computed as int, so it cannot wrap at 16 bits. On type 0, start 120 with
        // count 8 ends at 127 and passes, while count 9 is refused. The limit of 255 words also
        // keeps mIndex inside mWords.
        if (count < 1 || count > 255 || start + count - 1 > highest)
        {
            ERR_TRACE("Invalid address range.");
            return false;
        }
        if (channel >= CHANNELS_PER_UNIT)
        {
            ERR_TRACE("%s", CHANNEL_MESSAGE);
            return false;
        }
    }
    else if (start > highest)
    {
        ERR_TRACE("Invalid address.");
        return false;
    }
    // Members change only after every check has passed, so a refused request leaves those of a
    // running one alone.
    mProcType = type;
    mMemoryType = memory;
    mChannel = channel;
    mOpcodeBase = OPCODE_BASES[type];
    mExecutionUnit = UBYTE(channel / CHANNELS_PER_UNIT);
    mUnitChannel = UBYTE(channel % CHANNELS_PER_UNIT);
    mReadRegister = READ_REGISTERS[type];
    mIntWriteRegister = INT_WRITE_REGISTERS[type];
    mStartAddress = start;
    mCount = count;
    // A write carries its value at offset 5, where a read has its count.
    mValue = read ? 0 : message.GetDataBufferULONG(5);
    mIndex = 0;
    // Kept because the answer goes out later, from USBReturn, when the message is no longer at
    // hand.
    mConnectionId = message.mConnectionId;
    mHandle = message.mSource;
    std::memset(mWords, 0, sizeof mWords);
    mCurrentState = read ? READ_STARTED : WRITE_STARTED;
    return true;
}

bool cFDSPDiagnosticManager::WriteRecord(UBYTE operation, ULONG address, const UBYTE *data, int dataLength,
                                         bool readBack)
{
    if (mProcType > 2)
        return false;
    const std::vector<UBYTE> record =
        MakeFPGADSPRecord(!readBack, UBYTE(mOpcodeBase + operation), address, data, size_t(dataLength));
    const int length = int(record.size());
    const tBoardStreamPtr &file = GetFile();
    if (file == nullptr)
        return false;
    // A write that takes fewer bytes than the record holds counts as failed.
    if (file->Write(record.data(), length) < length)
    {
        ERR_TRACE("Error Tx File");
        return false;
    }
    return true;
}

bool cFDSPDiagnosticManager::SetDiagnosticReadPointer()
{
    using namespace FDSPDiagnosticManagerDetail;
    if (mMemoryType > COEFFICIENT_MEMORY)
        return false;
    // An integer read points at the word itself and moves on with mIndex. A coefficient read keeps
    // one fixed pointer, and the program word selects the coefficient instead.
    const ULONG pointer = mMemoryType == INTEGER_MEMORY ? ULONG(mStartAddress + mIndex) : ULONG(mCoefReadPointer);
    // The channel sits just above the address bits: 7 bits for type 0 (highest address 127), 8 for
    // the others (255). Channel 3 with pointer 0x20 gives 0x1A0 on type 0 and 0x320 on type 1.
    const ULONG value = pointer | ULONG(mUnitChannel) << (mProcType == 0 ? 7 : 8);
    const UBYTE data[4] = {UBYTE(value >> 24), UBYTE(value >> 16), UBYTE(value >> 8), UBYTE(value)};
    return WriteRecord(OP_DATA_WRITE, READ_POINTER_ADDRESS, data, 4, false);
}

bool cFDSPDiagnosticManager::SetCoefReadProgramCode()
{
    using namespace FDSPDiagnosticManagerDetail;
    UBYTE data[6];
    // The coefficient address goes in from bit 14 and the pointer from bit 1. Address 5 with
    // pointer 0 gives 0x080401014400.
    PutProgramWord(data, COEF_READ_WORD | (unsigned long long)(mStartAddress + mIndex) << 14 |
                             (unsigned long long)mCoefReadPointer * 2);
    return WriteRecord(OP_PROGRAM_WRITE, mProgramAddress, data, 6, false);
}

bool cFDSPDiagnosticManager::SetIntWriteProgramCode()
{
    using namespace FDSPDiagnosticManagerDetail;
    UBYTE data[6];
    // The source register goes in from bit 14 and the target address from bit 1. Register 8 with
    // address 3 gives 0x080401820406.
    PutProgramWord(data, INT_WRITE_WORD | (unsigned long long)mIntWriteRegister << 14 |
                             (unsigned long long)mStartAddress * 2);
    return WriteRecord(OP_PROGRAM_WRITE, mProgramAddress, data, 6, false);
}

bool cFDSPDiagnosticManager::ClearProgramCode()
{
    // Overwrites the same program address the two methods above load, so no diagnostic word stays
    // behind in the program.
    const UBYTE data[6] = {};
    return WriteRecord(FDSPDiagnosticManagerDetail::OP_PROGRAM_WRITE, mProgramAddress, data, 6, false);
}

bool cFDSPDiagnosticManager::GetDiagnosticReadValue()
{
    using namespace FDSPDiagnosticManagerDetail;
    const UBYTE data[READ_VALUE_PADDING] = {};
    return WriteRecord(OP_READ, mReadRegister, data, READ_VALUE_PADDING, true);
}

bool cFDSPDiagnosticManager::SetDiagnosticWrite()
{
    using namespace FDSPDiagnosticManagerDetail;
    if (mMemoryType > COEFFICIENT_MEMORY)
        return false;
    // A coefficient is written straight to its place: type 0, channel 2, address 10 is word 2 *
    // 128 + 10 = 266. An integer value first goes to a register, 0xE008 for type 0, and the word
    // of SetIntWriteProgramCode then names that same register and the target address.
    const ULONG address = mMemoryType == COEFFICIENT_MEMORY
                              ? ULONG(mChannel) * (mProcType == 0 ? 128 : 256) + mStartAddress
                              : ULONG(UWORD(mIntWriteRegister + 0xE000));
    const UBYTE data[4] = {UBYTE(mValue >> 24), UBYTE(mValue >> 16), UBYTE(mValue >> 8), UBYTE(mValue)};
    return WriteRecord(OP_DATA_WRITE, address, data, 4, false);
}

bool cFDSPDiagnosticManager::USBSetup()
{
    using namespace FDSPDiagnosticManagerDetail;
    if (GetFile() == nullptr)
        return false;
    switch (mCurrentState)
    {
    case READ_STARTED: SetDiagnosticReadPointer(); return true;
    case COEFFICIENT_PROGRAMMED: SetCoefReadProgramCode(); return true;
    case WORD_READ: GetDiagnosticReadValue(); return true;
    case WRITE_STARTED: SetDiagnosticWrite(); return true;
    case INTEGER_WRITTEN: SetIntWriteProgramCode(); return true;
    case PROGRAM_CLEARED: ClearProgramCode(); return true;
    // An unknown state still returns true; USBReturn is where it is traced and set back to IDLE.
    default: return mCurrentState != IDLE;
    }
}

void cFDSPDiagnosticManager::USBReturn()
{
    using namespace FDSPDiagnosticManagerDetail;
    const bool integer = mMemoryType == INTEGER_MEMORY;
    const bool knownMemory = mMemoryType <= COEFFICIENT_MEMORY;
    switch (mCurrentState)
    {
    case IDLE: break;
    case READ_STARTED:
    case WORD_READ:
    case WRITE_STARTED:
        if (!knownMemory)
        {
            ERR_TRACE("Invalid FDSP Diagnostic memory type %d.", mMemoryType);
            mCurrentState = IDLE;
            break;
        }
        if (mCurrentState == READ_STARTED)
        {
            mCurrentState = integer ? WORD_READ : COEFFICIENT_PROGRAMMED;
        }
        else if (mCurrentState == WRITE_STARTED)
        {
            mCurrentState = integer ? INTEGER_WRITTEN : IDLE;
        }
        else
        {
            UBYTE reply[WORD_REPLY_LENGTH] = {};
            const tBoardStreamPtr &file = GetFile();
            if (file == nullptr || file->Read(reply, WORD_REPLY_LENGTH) < WORD_REPLY_LENGTH)
                ERR_TRACE("%s: short read of word %d", cNetObject::GetName(), mIndex);
            unsigned long long word = 0;
            // The first byte received ends up in the highest eight bits.
            for (UBYTE byte : reply)
                word = word << 8 | byte;
            mWords[mIndex] = word;
            ++mIndex;
            if (mIndex < mCount)
            {
                // The next integer word needs a new read pointer; a coefficient only needs a new
                // program word, as its pointer does not move.
                mCurrentState = integer ? READ_STARTED : COEFFICIENT_PROGRAMMED;
            }
            else
            {
                // The answer goes out before the program is cleared, so after a coefficient read
                // the manager stays busy for one more step.
                SendAnswer();
                mCurrentState = integer ? IDLE : PROGRAM_CLEARED;
            }
        }
        break;
    case COEFFICIENT_PROGRAMMED: mCurrentState = WORD_READ; break;
    case INTEGER_WRITTEN: mCurrentState = PROGRAM_CLEARED; break;
    case PROGRAM_CLEARED: mCurrentState = IDLE; break;
    default:
        ERR_TRACE("Invalid FDSP Diagnostic state %d.", mCurrentState);
        mCurrentState = IDLE;
        break;
    }
}

void cFDSPDiagnosticManager::SendAnswer()
{
    // Seven header bytes and eight per word: 23 bytes for two words, 2047 for the largest read.
    mMessage.SetLength(UWORD(7 + 8 * mCount));
    mMessage.SetDataBufferUBYTE(mProcType, 0);
    mMessage.SetDataBufferUBYTE(mMemoryType, 1);
    mMessage.SetDataBufferUBYTE(mChannel, 2);
    mMessage.SetDataBufferUWORD(mStartAddress, 3);
    mMessage.SetDataBufferUWORD(mCount, 5);
    for (UWORD i = 0; i < mCount; ++i)
    {
        // High half first: word 1 takes offsets 15 and 19.
        mMessage.SetDataBufferULONG(ULONG(mWords[i] >> 32), 7 + 8 * i);
        mMessage.SetDataBufferULONG(ULONG(mWords[i]), 11 + 8 * i);
    }
    SendReply(mConnectionId, mHandle, M_REPLY_OK);
}
