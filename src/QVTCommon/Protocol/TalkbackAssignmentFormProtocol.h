// The talkback assignment page's own net object and drivers. The page is a
// net object of its own ("Talkback Assignment Form Local" on the mix rack
// set-up screen, "... Global" for the popup the talkback assign switch
// brings up) that mirrors the rack channel mapper's twelve talkback groups:
// names, colours and the mix assign list of each group, and the mixes of the
// group being edited on its Assign tab. Its drivers are published under the
// screen's prefix ("Un Talkback Active Group Driver Local 00").
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"

namespace TalkbackAssignmentFormProtocol
{
inline constexpr char LOCAL_OBJECT_NAME[] = "Talkback Assignment Form Local";
inline constexpr char GLOBAL_OBJECT_NAME[] = "Talkback Assignment Form Global";
constexpr UWORD NUMBER_OF_PARAMETERS = 100;

constexpr int NUMBER_OF_GROUPS = ChannelMapperProtocol::NUMBER_OF_TALKBACK_GROUPS;
constexpr int NUMBER_OF_MIXES = 64;
// 18 characters and a NUL.
constexpr int GROUP_NAME_PAYLOAD = ChannelMapperProtocol::TALKBACK_GROUP_NAME_LENGTH;
constexpr int GROUP_NAME_LENGTH = GROUP_NAME_PAYLOAD - 1;

// + group: NUL-terminated 8-bit name.
constexpr UWORD P_FIRST_GROUP_NAME = 0x1000;
// + group: u8 colour code (3-bit RGB).
constexpr UWORD P_FIRST_GROUP_COLOUR = 0x100C;
// + mix: u8 0/1, whether the group edited on the Assign tab talks to it.
constexpr UWORD P_FIRST_EDITED_MIX_ASSIGN = 0x1018;
// + group: 64 u8 0/1, byte m for mix m.
constexpr UWORD P_FIRST_GROUP_MIX_ASSIGNS = 0x1058;
static_assert(P_FIRST_GROUP_COLOUR == P_FIRST_GROUP_NAME + NUMBER_OF_GROUPS, "colours follow names");
static_assert(P_FIRST_EDITED_MIX_ASSIGN == P_FIRST_GROUP_COLOUR + NUMBER_OF_GROUPS, "mixes follow colours");
static_assert(P_FIRST_GROUP_MIX_ASSIGNS == P_FIRST_EDITED_MIX_ASSIGN + NUMBER_OF_MIXES, "lists follow mixes");
static_assert(P_FIRST_GROUP_MIX_ASSIGNS + NUMBER_OF_GROUPS == PARAMETER_BASE + NUMBER_OF_PARAMETERS,
              "the lists end the parameters");

// The strip grids' switch drivers: "<prefix> <type short name> <number>".
inline constexpr char LOCAL_SELECT_SWITCH_NAME[] = "Local Talkback Assign Switch";
inline constexpr char GLOBAL_SELECT_SWITCH_NAME[] = "Global Talkback Assign Switch";
inline constexpr char LOCAL_ASSIGN_SWITCH_NAME[] = "Local Talkback Assign Switch As";
inline constexpr char GLOBAL_ASSIGN_SWITCH_NAME[] = "Global Talkback Assign Switch As";
// With the group index, 00 to 11.
inline constexpr char LOCAL_ACTIVE_GROUP_FORMAT[] = "Talkback Active Group Driver Local %02d";
inline constexpr char GLOBAL_ACTIVE_GROUP_FORMAT[] = "Talkback Active Group Driver Global %02d";
inline constexpr char LOCAL_ADDITIVE_MODE_NAME[] = "Talkback Additive Group Mode switch L";
inline constexpr char GLOBAL_ADDITIVE_MODE_NAME[] = "Talkback Additive Group Mode switch G";
} // namespace TalkbackAssignmentFormProtocol
