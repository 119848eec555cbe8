// The solo-in-place page's and notification's drivers, published under the
// screen's prefix ("<prefix> SIP Enable Switch"), and the rack and surface
// parameters they follow: the rack's SIP state and SIP PAFL bus in "DCA
// Levels and Mutes", the SIP safes of its mixers, and the surface's PAFL
// number in its "Bank Switcher Manager".
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"

namespace SoloInPlaceProtocol
{
// The SIP page.
inline constexpr char ENABLE_SWITCH_NAME[] = "SIP Enable Switch";
inline constexpr char PAFL_NUMBER_TEXTFIELD_NAME[] = "SIP PAFL Number Textfield";
inline constexpr char PAFL_NUMBER_SWITCH_NAME[] = "SIP PAFL Number Invisible Switch";
inline constexpr char SURFACE_PAFL_NUMBER_SWITCH_NAME[] = "SIP Surface PAFL Number Invisible Switch";
// One safe switch per channel: "<word> <type short name> <strip number>".
inline constexpr char SAFE_SWITCH_WORD[] = "SIP Safe Switch"; // contract-part: word of the safe switches' names
inline constexpr char SAFE_SWITCH_FORMAT[] = "%s %s %d"; // contract-part: layout of the safe switches' names

// The notification of every touch screen.
inline constexpr char NOTIFICATION_NAME[] = "Solo In Place Notification";
inline constexpr char NOTIFICATION_SIP_PAFL_NAME[] = "SIP Notification SIP PAFL Number";
inline constexpr char NOTIFICATION_SURFACE_PAFL_NAME[] = "SIP Notification Surface PAFL Number";

// The rack's SIP states.
constexpr UBYTE SIP_DISABLED = 0;
constexpr UBYTE SIP_ENABLED = 1;
constexpr UBYTE SIP_ACTIVE = 2;
// The PAFL buses a SIP may use, shown from 1.
constexpr int NUMBER_OF_PAFL_BUSES = 10;

constexpr UWORD STATE = DCALevelsAndMutesProtocol::SIP_STATE;
constexpr UWORD PAFL_BUS = DCALevelsAndMutesProtocol::SIP_BUS;
constexpr UWORD SURFACE_PAFL_NUMBER = BankSwitcherProtocol::PARAM_PAFL_NUMBER;
constexpr UWORD INPUT_SAFE_BASE = InputMixerProtocol::SIPSafe(0);
constexpr UWORD FX_RETURN_SAFE_BASE = FXReturnMixerProtocol::SIPSafe(0);
constexpr UWORD GROUP_SAFE_BASE = MixMixerProtocol::SIPSafe(0);
static_assert(STATE == 0x1312 && PAFL_BUS == 0x1313 && SURFACE_PAFL_NUMBER == 0x1015, "SIP parameters");
static_assert(INPUT_SAFE_BASE == 0xF240 && FX_RETURN_SAFE_BASE == 0x68E0 && GROUP_SAFE_BASE == 0xB202,
              "SIP safe bases");
} // namespace SoloInPlaceProtocol
