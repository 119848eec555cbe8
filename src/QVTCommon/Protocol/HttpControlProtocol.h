// The wire contract of the rack's "RirizOdu Http Control Manager": the holder
// of the administrator's password value may have the rack's web server
// started or stopped, and every listener learns whether it runs. The editor's
// "Vantor Updater Http Control Client" links to parameters 0 and 1 and sends
// the commands. Both ends, the update worker and the tests take these.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace HttpControlProtocol
{
inline constexpr char MANAGER_NAME[] = "RirizOdu Http Control Manager";
constexpr UWORD NUMBER_OF_PARAMETERS = 5;
inline constexpr char CLIENT_NAME[] = "Vantor Updater Http Control Client";
constexpr UWORD CLIENT_NUMBER_OF_PARAMETERS = 0;

// Out: u8 1 when the rack refuses to control its web server, else 0; sent to
// a listener when its link is made.
constexpr UWORD P_SERVER_CONTROL_DISABLED = PARAMETER_BASE + 0;
// Out: u8 1 while the web server runs, else 0; sent when a link is made and
// on every change.
constexpr UWORD P_SERVER_RUNNING = PARAMETER_BASE + 1;
// In, no payload, from an authenticated sender only: start the web server.
constexpr UWORD M_START_SERVER = PARAMETER_BASE + 2;
// In, no payload, from an authenticated sender only: stop the web server.
constexpr UWORD M_STOP_SERVER = PARAMETER_BASE + 3;
// In: u8 user id (always 0), u32 password value; answered M_REPLY_OK or
// M_REPLY_FAIL with no payload.
constexpr UWORD M_AUTHENTICATE = PARAMETER_BASE + 4;

constexpr UWORD STATE_PAYLOAD_SIZE = 1;        // u8 flag of parameters 0 and 1
constexpr UWORD AUTHENTICATE_PAYLOAD_SIZE = 5; // u8 user id, u32 password value
constexpr UBYTE ADMINISTRATOR_USER_ID = 0;

// Marker files of the rack's home folder, read by a rack-side service outside
// this program.
inline constexpr char START_MARKER[] = ".start_update_reporting";
inline constexpr char STOP_MARKER[] = ".stop_update_reporting";
inline constexpr char ENABLED_MARKER[] = ".update_reporting_enabled";
} // namespace HttpControlProtocol
