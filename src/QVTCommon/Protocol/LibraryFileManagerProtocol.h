// The surface's "Library File Manager" and its library clients: requests,
// the store-change parameters (parameter n is method 0x1000 + n) and the
// payload sizes. Library payloads are cLibraryData's message form.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace LibraryFileManagerProtocol
{
inline constexpr char OBJECT_NAME[] = "Library File Manager";
constexpr UWORD NUMBER_OF_PARAMETERS = 11;

// Requests, empty; answered to the sender.
constexpr UWORD M_REQUEST_FACTORY = 256; // one M_FACTORY_LIBRARY per library
constexpr UWORD M_REQUEST_USER = 257;    // P_USER_CLEARED, then one P_USER_CREATE per library
constexpr UWORD M_REQUEST_USB = 258;     // one P_USB_CREATE per library
constexpr UWORD M_FACTORY_LIBRARY = 259;

constexpr UWORD P_USER_CLEARED = 0x1000;   // empty
constexpr UWORD P_USER_DELETE = 0x1001;    // key, 21 bytes
constexpr UWORD P_USER_CREATE = 0x1002;    // a library
constexpr UWORD P_USER_RENAME = 0x1003;    // key and new name and location, 41 bytes
constexpr UWORD P_USER_SYNC = 0x1004;      // a sync link gets the user store
constexpr UWORD P_USB_CLEARED = 0x1005;    // empty
constexpr UWORD P_USB_DELETE = 0x1006;
constexpr UWORD P_USB_CREATE = 0x1007;
constexpr UWORD P_USB_RENAME = 0x1008;
constexpr UWORD M_USB_STATE = 0x1009;      // one byte: a drive is present
constexpr UWORD P_PRESENCE = 0x100A;       // a sync link gets one empty message

constexpr UWORD DELETE_LENGTH = 21;
constexpr UWORD RENAME_LENGTH = 41;
constexpr int RENAME_NEW_NAME_OFFSET = 21;
constexpr int RENAME_NEW_LOCATION_OFFSET = 40;

inline constexpr char USB_HOTPLUG_FILE_MANAGER[] = "USB Hotplug File Manager";
constexpr UWORD USB_HOTPLUG_P_PRESENT = 0x1000;
} // namespace LibraryFileManagerProtocol

namespace LibraryFileManagerProtocol
{
// The user interface's client: same parameter numbers as the manager's
// store-change parameters, linked both ways.
inline constexpr char CLIENT_OBJECT_NAME[] = "Library Manager Client";
constexpr UWORD CLIENT_NUMBER_OF_PARAMETERS = 11;
// Status requests with selection flags (one byte per flag first).
constexpr UWORD M_SET_STATUS_WITH_FLAGS = 20;
constexpr UWORD M_GET_STATUS_WITH_FLAGS = 21;
// The user store's size limit as the screens see it.
constexpr int MAX_USER_LIBRARIES = 250;
} // namespace LibraryFileManagerProtocol
