/*
 * Keeps the clock as two packed words and exchanges them with the board. SetDateTime and
 * GetDateTime mark a write or read as due and call USBStart; USBSetup sends the matching record,
 * and USBReturn takes in the answer to a read. Words and transfer state are shared between these
 * calls under mLock.
 */
#include "RirizOdu/Core/DateTimeUSBDriver.h"

#include "JTNet/Core/Trace.h"

#include <QDateTime>

#include <ctime>

namespace DateTimeUSBDriverDetail
{
void PutWord(UBYTE *at, ULONG value)
{
    // Least significant byte first, whatever the byte order of the host; GetWord is the inverse.
    for (int i = 0; i < 4; ++i)
        at[i] = UBYTE(value >> (8 * i));
}

ULONG GetWord(const UBYTE *at)
{
    return ULONG(at[0]) | ULONG(at[1]) << 8 | ULONG(at[2]) << 16 | ULONG(at[3]) << 24;
}
} // namespace DateTimeUSBDriverDetail

cDateTimeUSBDriver::cDateTimeUSBDriver(cUSBManager *manager) : cUSBDriverBase(manager) { AddDriver(LINK_ORDER, 0); }

cDateTimeUSBDriver::~cDateTimeUSBDriver() { RemoveDriver(); }

void cDateTimeUSBDriver::SetDateTime(ULONG seconds)
{
    const std::time_t when = std::time_t(seconds);
    std::tm local{};
    localtime_r(&when, &local);
    {
        std::lock_guard<std::recursive_mutex> lock(mLock);
        // One field per byte, the year in the upper half: 14:05:09 becomes 0x000E0509 and 3 March
        // 2024 becomes 0x07E80303. tm_mon counts from 0 and tm_year from 1900, hence the additions
        // below.
        mTimeWord = ULONG(local.tm_sec) | ULONG(local.tm_min) << 8 | ULONG(local.tm_hour) << 16;
        mDateWord = ULONG(local.tm_mday) | ULONG(local.tm_mon + 1) << 8 | ULONG(local.tm_year + 1900) << 16;
        mState = WRITE_DUE;
    }
    // Called with the lock released, so another thread serving the link can take it.
    USBStart();
}

QDateTime cDateTimeUSBDriver::GetDateTime()
{
    {
        std::lock_guard<std::recursive_mutex> lock(mLock);
        mState = READ_DUE;
    }
    USBStart();
    std::lock_guard<std::recursive_mutex> lock(mLock);
    // The masks cut out the same fields SetDateTime packs. Words still at zero give month 0 and
    // day 0, which QDate holds as invalid.
    const QTime time(int((mTimeWord >> 16) & 0x1F), int((mTimeWord >> 8) & 0x3F), int(mTimeWord & 0x3F));
    const QDate date(int((mDateWord >> 16) & 0xFFF), int((mDateWord >> 8) & 0x0F), int(mDateWord & 0x1F));
    return QDateTime(date, time, Qt::LocalTime);
}

bool cDateTimeUSBDriver::USBSetup()
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    if (mState == IDLE)
        return false;
    UBYTE record[RECORD_LENGTH] = {0x00, RECORD_LENGTH, CLOCK_COMMAND};
    if (mState == READ_DUE)
    {
        // The state stays READ_DUE, which is how USBReturn knows an answer is expected. A write
        // expects none and goes idle as soon as its record is built.
        record[3] = 0x01;
    }
    else
    {
        DateTimeUSBDriverDetail::PutWord(record + 4, mTimeWord);
        DateTimeUSBDriverDetail::PutWord(record + 8, mDateWord);
        mState = IDLE;
    }
    const tBoardStreamPtr &file = GetFile();
    if (file != nullptr && file->Write(record, RECORD_LENGTH) < RECORD_LENGTH)
        ERR_TRACE("Error Tx File");
    return true;
}

void cDateTimeUSBDriver::USBReturn()
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    const tBoardStreamPtr &file = GetFile();
    if (mState != READ_DUE || file == nullptr)
        return;
    // Read into a local buffer first, so a short read cannot leave one word new and the other old.
    UBYTE words[8] = {};
    if (file->Read(words, int(sizeof words)) == int(sizeof words))
    {
        mTimeWord = DateTimeUSBDriverDetail::GetWord(words);
        mDateWord = DateTimeUSBDriverDetail::GetWord(words + 4);
    }
    else
    {
        ERR_TRACE("Date and time: short read of the clock, kept %08X %08X", mTimeWord, mDateWord);
    }
    // Idle after a short read too; the clock is not asked again until the next GetDateTime.
    mState = IDLE;
}

ULONG cDateTimeUSBDriver::GetTimeWord() const
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    return mTimeWord;
}

ULONG cDateTimeUSBDriver::GetDateWord() const
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    return mDateWord;
}
