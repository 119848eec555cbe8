// The surface's "Show File Manager": the methods its clients send, the
// replies and parameters it answers with, and the result codes each carries
// as one byte. A show key (ShowKey.h) leads every request that names a show.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/LastShowRecalledProtocol.h"
#include "QVTCommon/Protocol/LibraryFileManagerProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/ShowRecallActivationProtocol.h"

namespace ShowFileManagerProtocol
{
constexpr const char OBJECT_NAME[] = "Show File Manager";
constexpr UWORD NUMBER_OF_PARAMETERS = 15;
// The user interface's client of the manager: its parameters are the
// manager's, linked one to one.
constexpr const char CLIENT_OBJECT_NAME[] = "Show Manager Client";
constexpr UWORD CLIENT_NUMBER_OF_PARAMETERS = 15;

// Requests.
constexpr UWORD M_SYNCHRONISE = 256;
constexpr UWORD M_STORE = 257;
constexpr UWORD M_RECALL = 258;
constexpr UWORD M_DELETE = 259;
constexpr UWORD M_RENAME = 260;
constexpr UWORD M_COPY = 261;
constexpr UWORD M_DISK_SPACE = 262;
// Replies, to the requester's connection and handle.
constexpr UWORD M_STORE_REPLY = 263;
constexpr UWORD M_ARCHIVE_COMPLETE = 264; // sent by the manager to itself
constexpr UWORD M_RECALL_REPLY = 265;
constexpr UWORD M_DELETE_REPLY = 266;
constexpr UWORD M_RENAME_REPLY = 267;
constexpr UWORD M_COPY_REPLY = 268;
constexpr UWORD M_DISK_SPACE_REPLY = 269;
constexpr UWORD M_EXTRACT_COMPLETE = 270; // sent by the manager to itself
constexpr UWORD M_COPY_COMPLETE = 271;    // sent by the manager to itself

// Parameters.
constexpr UWORD P_CLEAR_LOCATION = 0x1000;        // 4096, one byte: a location
constexpr UWORD P_SHOW_ADDED = 0x1001;            // 4097, a show key
constexpr UWORD P_SHOW_REMOVED = 0x1002;          // 4098, a show key
constexpr UWORD P_ARCHIVE_COMPLETE = 0x1003;      // 4099, one byte
constexpr UWORD P_RECALL_COMPLETE = 0x1004;       // 4100, result and 17-byte name
constexpr UWORD P_LAST_SHOW_NAME = 0x1005;        // 4101, name at byte 0
constexpr UWORD P_USB_CHANGED = 0x1006;           // 4102
constexpr UWORD P_ARCHIVE_PROGRESS = 0x1007;      // 4103, one byte 0..255
constexpr UWORD P_RESTORE_PROGRESS = 0x1008;      // 4104, one byte 0..255
constexpr UWORD P_ACTIVATION_REQUEST = 0x1009;    // 4105
constexpr UWORD P_ACTIVATION_GO = 0x100A;         // 4106
constexpr UWORD P_RECALL_FINISHED = 0x100B;       // 4107, empty
constexpr UWORD P_NEW_LINK = 0x100C;              // 4108, empty, to a new subscriber
constexpr UWORD P_CANCEL_COPIES = 0x100D;         // 4109
constexpr UWORD P_CANCEL_COPIES_REPLY = 0x100E;   // 4110

constexpr int RECALL_COMPLETE_LENGTH = 18;

enum eShowArchiveRequestResult : UBYTE
{
    ARCHIVE_REQUEST_STARTED = 0,
    ARCHIVE_REQUEST_EXISTS = 1,
    ARCHIVE_REQUEST_VERSION_NOT_WRITTEN = 2,
    ARCHIVE_REQUEST_LOCATION_REFUSED = 3
};
// 4099: 0 stored; 1 not stored whole: the archive could not be written (the
// list is unchanged), or it was written without pieces that stopped
// answering or were cut short (listed as it is on disk).
enum eShowArchiveResult : UBYTE
{
    ARCHIVE_RESULT_OK = 0,
    ARCHIVE_RESULT_FAILED = 1
};
// 4100: 0 recalled; 1 the recall failed.
enum eShowRecallResult : UBYTE
{
    RECALL_RESULT_OK = 0,
    RECALL_RESULT_FAILED = 1
};
enum eShowRecallRequestResult : UBYTE
{
    RECALL_REQUEST_STARTED = 0,
    RECALL_REQUEST_NOT_EXTRACTED = 1,
    RECALL_REQUEST_NO_VERSION = 2,
    RECALL_REQUEST_VERSION_OUT_OF_RANGE = 3,
    RECALL_REQUEST_NO_SUCH_SHOW = 4,
    RECALL_REQUEST_LEGACY_NEEDED = 5,
    RECALL_REQUEST_PENDING = 6
};
enum eShowDeleteRequestResult : UBYTE
{
    DELETE_REQUEST_OK = 0,
    DELETE_REQUEST_FILE_ERROR = 1,
    DELETE_REQUEST_NO_SUCH_SHOW = 2
};
enum eShowRenameResult : UBYTE
{
    RENAME_OK = 0,
    RENAME_NAME_EXISTS = 1,
    RENAME_FAILED = 2,
    RENAME_NO_SUCH_SHOW = 3
};

// 268, after the first reply 4 (queued): the result of the copy.
enum eShowCopyResult : UBYTE
{
    COPY_RESULT_OK = 0,
    COPY_RESULT_FAILED = 2,
    COPY_RESULT_NO_SUCH_SHOW = 3,
    COPY_RESULT_QUEUED = 4,
    COPY_RESULT_NAME_TOO_LONG = 5
};
// A copy that keeps both shows (copy action 2, ShowKey.h) names the copy
// "<name><n>", n from 1, within the longest show name.
constexpr int MAX_SHOW_NAME_LENGTH = 16;
constexpr int MAX_NUMBERED_COPIES = 254;

// The rack's partners, sought with the rack's name prefix.
inline constexpr const char *LAST_SHOW_RECALLED_MANAGER = RackObjectNames::LAST_SHOW_RECALLED_MANAGER;
inline constexpr const char *SHOW_RECALL_ACTIVATION_MANAGER = ShowRecallActivationProtocol::OBJECT_NAME;
constexpr UWORD LAST_SHOW_P_NAME = LastShowRecalledProtocol::P_RECALL_COMPLETE; // exchanged with P_RECALL_COMPLETE
constexpr UWORD LAST_SHOW_P_CURRENT = LastShowRecalledProtocol::P_LAST_SHOW_NAME; // to P_LAST_SHOW_NAME
constexpr UWORD ACTIVATION_P_REQUEST = ShowRecallActivationProtocol::M_REQUEST;   // from P_ACTIVATION_REQUEST
constexpr UWORD ACTIVATION_P_GO = ShowRecallActivationProtocol::P_GRANTED;        // to P_ACTIVATION_GO
constexpr UWORD ACTIVATION_P_FINISHED = ShowRecallActivationProtocol::P_FINISHED; // from P_RECALL_FINISHED
inline constexpr const char *USB_HOTPLUG_FILE_MANAGER = LibraryFileManagerProtocol::USB_HOTPLUG_FILE_MANAGER;
constexpr UWORD USB_HOTPLUG_P_PRESENT = LibraryFileManagerProtocol::USB_HOTPLUG_P_PRESENT;
} // namespace ShowFileManagerProtocol
