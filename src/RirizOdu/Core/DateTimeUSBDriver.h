// The board-link driver of the rack's real-time clock. A new date and time
// goes out as one 12-byte clock record; a read asks for the clock's two
// words. Without a board it keeps the last date and time it was given.
#pragma once

#include "QVTCommon/USBManager.h"

#include <mutex>

class QDateTime;

class cDateTimeUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE LINK_ORDER = 37;
    static constexpr int RECORD_LENGTH = 12;
    static constexpr UBYTE CLOCK_COMMAND = 0x12;

    explicit cDateTimeUSBDriver(cUSBManager *manager);
    ~cDateTimeUSBDriver() override;

    // Seconds since 1970-01-01 00:00 UTC, kept as the host's local time.
    void SetDateTime(ULONG seconds);
    // Local date and time from the clock's words; invalid before any was
    // set or read.
    QDateTime GetDateTime();

    bool USBSetup() override;
    void USBReturn() override;

    ULONG GetTimeWord() const;
    ULONG GetDateWord() const;

private:
    enum eTransferState
    {
        IDLE = 0,
        READ_DUE = 1,
        WRITE_DUE = 2,
    };

    mutable std::recursive_mutex mLock;
    eTransferState mState = IDLE;
    ULONG mTimeWord = 0;
    ULONG mDateWord = 0;
};
