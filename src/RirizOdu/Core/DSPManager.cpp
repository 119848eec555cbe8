/*
 * Brings up the FX DSPs in the constructor and afterwards hands them out by number. With a board,
 * the program goes out first as raw records on the manager's own stream; the constant tables and
 * start values then pass through the DSP handles into the rings of the endpoint drivers. USBStart
 * follows, and only then does the check read each DSP back. A failed check leaves a failure code
 * and no diagnostic manager.
 */
#include "RirizOdu/Core/DSPManager.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/DSPM5637x.h"
#include "RirizOdu/Core/DspDiagnosticManager.h"
#include "RirizOdu/Core/USBDriverDSP.h"

#include <array>
#include <chrono>
#include <thread>

namespace DSPManagerDetail
{
constexpr int START_UP_SETTLE_MS = 200;
constexpr UBYTE ALL_DSPS_ENDPOINT = 0x60;
constexpr UWORD FIRST_HALF_WORDS = 2048;

// Start-up X memory values of every DSP, in the order they are written;
// address 0x201 differs for even and odd DSPs.
struct sInitialWrite
{
    ULONG mAddress;
    ULONG mValue;
};
constexpr sInitialWrite INITIAL_X_WRITES[] = {
    {0x49, 0x2000}, {0x4A, 0x4000}, {0x4B, 0x4000}, {0x4C, 0xC80},  {0x4D, 0xD80},  {0x4E, 0x1000}, {0x4F, 0x1000},
    {0x50, 0x2000}, {0x51, 0x6000}, {0x52, 0x8000}, {0x53, 0xD00},  {0x54, 0xDC0},  {0x55, 0x1800}, {0x56, 0x8000}};
constexpr ULONG Y_START_ADDRESS = 0x12C;
constexpr ULONG Y_START_VALUE = 0x555555;

// The 24-bit words of a table: a fixed pattern seeded per table, so every
// word can be followed into the records it goes out in.
template <size_t N> std::array<ULONG, N> MakeTable(ULONG seed)
{
    std::array<ULONG, N> table{};
    ULONG state = seed;
    for (size_t i = 0; i < N; ++i)
    {
        // Relies on unsigned wraparound; the mask on the next line keeps 24 bits, and the same
        // seed gives the same table each time.
        state = state * 1103515245u + 12345u;
        table[i] = (state >> 8) & 0xFFFFFF;
    }
    return table;
}
} // namespace DSPManagerDetail

const ULONG *cDSPManager::GetFxDSPCode()
{
    // A function-local static is built once, even with several threads calling, and lives until
    // the program ends, so the pointer handed out stays valid.
    static const auto code = DSPManagerDetail::MakeTable<FX_DSP_CODE_WORDS>(0xF0C0DE);
    return code.data();
}

const ULONG *cDSPManager::GetXMemConstTable()
{
    static const auto table = DSPManagerDetail::MakeTable<CONST_TABLE_WORDS>(0x0C0115);
    return table.data();
}

const ULONG *cDSPManager::GetYMemConstTable()
{
    static const auto table = DSPManagerDetail::MakeTable<CONST_TABLE_WORDS>(0x0C0116);
    return table.data();
}

cDSPManager::cDSPManager(cUSBManager *manager) : cUSBDriverBase(manager)
{
    if (GetFile() != nullptr)
        ProgramDSPs();
    for (int k = 0; k < NUMBER_OF_ENDPOINTS; ++k)
    {
        // DSPs 2k and 2k+1 share endpoint driver k: DSP 5 is index 1 on driver 2, endpoint 0x61 +
        // 2 = 0x63.
        mDrivers[k] = std::make_unique<cUSBDriverDSP>(manager, UBYTE(FIRST_ENDPOINT + k));
        mDSPs[2 * k] = std::make_unique<cDSPM5637x>(mDrivers[k].get(), UBYTE(0));
        mDSPs[2 * k + 1] = std::make_unique<cDSPM5637x>(mDrivers[k].get(), UBYTE(1));
    }
    // Plain pointers for the diagnostic manager; mDSPs keeps the ownership.
    for (int i = 0; i < NUMBER_OF_FX_DSPS; ++i)
        mDSPHandles[i] = mDSPs[i].get();
    for (auto &dsp : mDSPs)
    {
        dsp->LoadXMemConst(GetXMemConstTable(), 0, CONST_TABLE_WORDS);
        dsp->LoadYMemConst(GetYMemConstTable(), Y_CONST_TABLE_ADDRESS, CONST_TABLE_WORDS);
    }
    // Has to follow the tables: the X table fills addresses 0 to 127, and the start values at 0x49
    // to 0x56 (73 to 86) lie inside that range, so loading the table later would overwrite them.
    InitialiseFxDSPS();
    for (auto &dsp : mDSPs)
        dsp->WriteULONGYMem(DSPManagerDetail::Y_START_ADDRESS, DSPManagerDetail::Y_START_VALUE);
    USBStart();
    // Without a board the check is skipped and the failure code stays 0. After a failed check the
    // DSP handles still exist and GetFxDSP goes on returning them.
    if (GetFile() != nullptr && !CheckDSPs())
        return;
    mDiagnosticManager = MakeNetObject<cDspDiagnosticManager>(mDSPHandles);
}

cDSPManager::~cDSPManager()
{
    // Torn down from user to used: the diagnostic manager was given the DSP handles, and the
    // handles point at the drivers.
    mDiagnosticManager.reset();
    for (auto &dsp : mDSPs)
        dsp.reset();
    for (auto &driver : mDrivers)
        driver.reset();
}

bool cDSPManager::CheckDSPs()
{
    // Holds up the constructor for 200 ms before the first answer is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(DSPManagerDetail::START_UP_SETTLE_MS));
    for (UBYTE number = 0; number < NUMBER_OF_FX_DSPS; ++number)
    {
        // The first wrong answer ends the check, so later DSPs are not read. The failure code is
        // the same for whichever DSP failed; its number appears only in the trace.
        if (mDSPs[number]->ReadULONGXMem(CHECK_ADDRESS) != CHECK_ANSWER)
        {
            ERR_TRACE("FX DSP number %d failed", number);
            mFailureCode = FX_DSP_FAILED;
            return false;
        }
    }
    return true;
}

cDSPM5637x *cDSPManager::GetFxDSP(UBYTE number) const
{
    if (number >= NUMBER_OF_FX_DSPS)
    {
        ERR_TRACE("DSPNumber = %d, out of range!", number);
        return nullptr;
    }
    return mDSPs[number].get();
}

cUSBDriverDSP *cDSPManager::GetEndpointDriver(int index) const
{
    // Unlike GetFxDSP, an index outside 0 to 3 gives null without a trace.
    return index >= 0 && index < NUMBER_OF_ENDPOINTS ? mDrivers[index].get() : nullptr;
}

void cDSPManager::InitialiseFxDSPS()
{
    for (int i = 0; i < NUMBER_OF_FX_DSPS; ++i)
    {
        cDSPM5637x &dsp = *mDSPs[i];
        dsp.WriteULONGXMem(0x200, 3);
        dsp.WriteULONGXMem(0x201, i % 2 == 0 ? 112 : 120);
        for (const DSPManagerDetail::sInitialWrite &write : DSPManagerDetail::INITIAL_X_WRITES)
            dsp.WriteULONGXMem(write.mAddress, write.mValue);
    }
}

void cDSPManager::DelayQueueTransaction(eDSPQueueCommand) {}

void cDSPManager::CloseWithoutBoard()
{
    if (GetFile() != nullptr)
        return;
    for (auto &driver : mDrivers)
    {
        // Closed before the rings are emptied, so no command can be queued behind the drain.
        driver->SetOffline(true);
        for (UBYTE dsp = 0; dsp < cUSBDriverDSP::NUMBER_OF_DSPS; ++dsp)
            driver->TakeCommands(dsp);
    }
}

void cDSPManager::ProgramDSPs()
{
    const tBoardStreamPtr &file = GetFile();
    if (file == nullptr)
        return;
    // Starting over from these three values lets the whole program be sent again by another call.
    mFirstRecord = false;
    mCodeStarted = false;
    mCodeWordCount = 0;
    // The two leading records do not raise the word count, so this loop sends 2 + 2048 records and
    // the next one 2048, 4098 in all.
    while (mCodeWordCount < DSPManagerDetail::FIRST_HALF_WORDS)
        ProgramDSPsTransaction();
    while (mCodeWordCount < FX_DSP_CODE_WORDS)
        ProgramDSPsTransaction();
    if (!file->Flush())
        ERR_TRACE("Flush failed");
}

// Sends one record per call, chosen by the two flags: first the word 2048, then a zero word, then
// one code word per call. Needs a stream, which ProgramDSPs has checked.
void cDSPManager::ProgramDSPsTransaction()
{
    UBYTE record[PROGRAM_RECORD_LENGTH] = {
        0x00, PROGRAM_RECORD_LENGTH, 0x02, 0x00, 0x00, 0x00, 0x20, DSPManagerDetail::ALL_DSPS_ENDPOINT, 0x41, 0x00};
    ULONG word = 0;
    if (!mFirstRecord)
    {
        mFirstRecord = true;
        word = DSPManagerDetail::FIRST_HALF_WORDS;
    }
    else if (!mCodeStarted)
    {
        mCodeStarted = true;
    }
    else
    {
        word = GetFxDSPCode()[mCodeWordCount];
        ++mCodeWordCount;
    }
    // Every DSP gets the same word, low byte first, in its own four bytes: 2048 (0x800) goes as 00
    // 08 00 00. Ten header bytes and 8 * 4 data bytes make up the 42 of the record.
    for (int dsp = 0; dsp < NUMBER_OF_FX_DSPS; ++dsp)
        for (int b = 0; b < 4; ++b)
            record[10 + 4 * dsp + b] = UBYTE(word >> (8 * b));
    if (GetFile()->Write(record, PROGRAM_RECORD_LENGTH) < PROGRAM_RECORD_LENGTH)
        ERR_TRACE("Error Tx File");
}
