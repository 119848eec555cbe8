// Methods of the event-log protocol between a unit's "Event Log Server" and
// its clients. 0x1000 + n is parameter n, so links are made per method.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace EventLogProtocol
{
inline constexpr char OBJECT_NAME[] = "Event Log Server";

constexpr UWORD NUMBER_OF_PARAMETERS = 14;

constexpr UWORD ELS_NEW_EVENT = 0x1000;             // one packed entry
constexpr UWORD ELS_PRIOR_EVENTS = 0x1001;          // u8 last, u16 count, entries
constexpr UWORD ELS_HISTORIC_SYNC = 0x1002;         // link only
constexpr UWORD ELS_LOGS_CLEARED = 0x1003;
constexpr UWORD ELS_REQUEST_PRIOR_EVENTS = 0x1004;
constexpr UWORD ELS_REMOVE_ALL_LOGS = 0x1005;
constexpr UWORD ELS_COPY_LOGS = 0x1006;
constexpr UWORD ELS_LOGS_COPIED = 0x1007;
constexpr UWORD ELS_GET_LOG_ARCHIVE = 0x1008;
constexpr UWORD ELS_LOG_ARCHIVE_PART = 0x1009;      // u32 bytes still to come, bytes
constexpr UWORD ELS_LOG_ARCHIVE_FAILED = 0x100A;
constexpr UWORD ELS_REQUEST_LOG_TRANSFER = 0x100B;
constexpr UWORD ELS_LOG_TRANSFER_DATA = 0x100C;     // file-transfer messages
constexpr UWORD ELS_LOG_TRANSFER_COMPLETE = 0x100D; // u8 1 all sent, 0 failed

constexpr int MAX_PRIOR_EVENTS_LENGTH = 39999;
constexpr int PRIOR_EVENTS_HEADER_LENGTH = 3;
constexpr int MAX_ARCHIVE_PART_DATA = 39996;
constexpr int ARCHIVE_PART_HEADER_LENGTH = 4;
} // namespace EventLogProtocol
