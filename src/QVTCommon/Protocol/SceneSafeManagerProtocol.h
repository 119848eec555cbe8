// The wire contract of the rack's scene safe managers: the global "Scene
// safe manager" and the five role managers "Role Scene Safe Manager 1" to
// "5" (role r uses r + 1). Parameter p is method 0x1000 + p.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/IOObjectNames.h"

namespace SceneSafeManagerProtocol
{
inline constexpr const char *GLOBAL_OBJECT_NAME = IOObjectNames::RACK_SCENE_SAFE_MANAGER;
inline constexpr char ROLE_OBJECT_NAME_FORMAT[] = "Role Scene Safe Manager %d";
constexpr int NUMBER_OF_ROLE_MANAGERS = 5;

constexpr UWORD NUMBER_OF_PARAMETERS = 792;
// Parameters 1 to 7: the filter's area blocks in message form, in the order
// inputs, mixes, FX units, FX sends, FX returns, DCAs, other settings.
constexpr UWORD P_INPUT_AREA = 1;
constexpr UWORD P_MIX_AREA = 2;
constexpr UWORD P_FX_AREA = 3;
constexpr UWORD P_FX_SEND_AREA = 4;
constexpr UWORD P_FX_RETURN_AREA = 5;
constexpr UWORD P_DCA_AREA = 6;
constexpr UWORD P_OTHER_AREA = 7;
// One byte each: the channel is fully safe (FX return entries: the even
// ones are announced), then the 512 preamp flags.
constexpr UWORD P_FIRST_INPUT_ALL_SAFE = 8;        // 128 inputs
constexpr UWORD P_FIRST_MIX_ALL_SAFE = 136;        // 64 mixes
constexpr UWORD P_FIRST_FX_SEND_ALL_SAFE = 200;    // 16 FX sends
constexpr UWORD P_FIRST_FX_RETURN_ALL_SAFE = 216;  // 32 FX return entries
constexpr UWORD P_FIRST_DCA_ALL_SAFE = 248;        // 32 DCAs
constexpr UWORD P_FIRST_LOCAL_PREAMP = 280;        // rack analogue inputs 0 to 63
constexpr UWORD P_FIRST_EXPANDER_PREAMP = 344;     // expander inputs 0 to 63
constexpr UWORD P_FIRST_PORT_PREAMP = 408;         // I/O port inputs 0 to 383
constexpr int PORT_PREAMPS_PER_SLOT = 128;         // option slots 1 to 3 in turn
constexpr int EXPANDER_PREAMPS_PER_LINK = 32;      // expander links 1 and 2 in turn

// The wire numbers of the flags above, which links name.
constexpr UWORD Wire(UWORD parameter) { return UWORD(PARAMETER_BASE + parameter); }
constexpr UWORD InputAllSafe(int input) { return Wire(UWORD(P_FIRST_INPUT_ALL_SAFE + input)); }
constexpr UWORD MixAllSafe(int mix) { return Wire(UWORD(P_FIRST_MIX_ALL_SAFE + mix)); }
constexpr UWORD FXSendAllSafe(int send) { return Wire(UWORD(P_FIRST_FX_SEND_ALL_SAFE + send)); }
constexpr UWORD FXReturnAllSafe(int entry) { return Wire(UWORD(P_FIRST_FX_RETURN_ALL_SAFE + entry)); }
constexpr UWORD DCAAllSafe(int dca) { return Wire(UWORD(P_FIRST_DCA_ALL_SAFE + dca)); }
constexpr UWORD LocalPreampSafe(int input) { return Wire(UWORD(P_FIRST_LOCAL_PREAMP + input)); }
constexpr UWORD ExpanderPreampSafe(int link, int input)
{
    return Wire(UWORD(P_FIRST_EXPANDER_PREAMP + link * EXPANDER_PREAMPS_PER_LINK + input));
}
constexpr UWORD PortPreampSafe(int slot, int input)
{
    return Wire(UWORD(P_FIRST_PORT_PREAMP + slot * PORT_PREAMPS_PER_SLOT + input));
}

// The wire numbers of the area blocks, which links name.
constexpr UWORD AreaParameter(UWORD area) { return UWORD(PARAMETER_BASE + area); }

// Status: a version byte, the seven area blocks and the 11-byte mixer
// configuration, as nine replies.
constexpr UBYTE STATUS_VERSION = 1;
constexpr int NUMBER_OF_STATUS_MESSAGES = 9;
} // namespace SceneSafeManagerProtocol
