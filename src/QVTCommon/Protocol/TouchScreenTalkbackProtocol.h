// The touch screen's talkback and PAFL target objects: the talkback object
// that follows the surface's talkback assign switch and the rack's talkback
// reports, and the PAFL target object that mirrors which mix each PAFL
// number follows on the rack's "Main PAFL Gains".
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"

namespace TouchScreenTalkbackProtocol
{
inline constexpr char TALKBACK_OBJECT_NAME[] = "TalkbackAssignNetObject";
constexpr UWORD TALKBACK_PARAMETERS = 14;
// u8 switch state, from the surface's talkback assign switch.
constexpr UWORD P_ASSIGN_SWITCH = PARAMETER_BASE + 0;
// 12 group flags (activated now), then an optional members-changed flag;
// from the rack channel mapper's talkback activation report.
constexpr UWORD P_ACTIVATION_REPORT = PARAMETER_BASE + 1;
constexpr UWORD ACTIVATION_GROUP_BYTES = 12;
// NUL-terminated UTF-8 name of talkback group g at P_FIRST_GROUP_NAME + g.
constexpr UWORD P_FIRST_GROUP_NAME = PARAMETER_BASE + 2;
constexpr int NUMBER_OF_TALKBACK_GROUPS = 12;
// The surface's talkback assign switch the object follows.
inline constexpr const char *SURFACE_TALK_ASSIGN_SWITCH = SurfaceObjectNames::TALK_ASSIGN_LEVEL_SWITCH;

// Placed after the screen prefix ("Un ").
inline constexpr char PAFL_TARGET_OBJECT_NAME[] = "PAFL Form TargetPAFLMixChannelControl";
constexpr UWORD PAFL_TARGET_PARAMETERS = 10;
// u8 channel strip type, u8 number: the mix PAFL number p follows, at
// P_FIRST_PAFL_TARGET + p; linked both ways with "Main PAFL Gains".
constexpr UWORD P_FIRST_PAFL_TARGET = PARAMETER_BASE + 0;
constexpr UWORD PAFL_TARGET_LENGTH = 2;
constexpr int NUMBER_OF_PAFL_TARGETS = 10;
} // namespace TouchScreenTalkbackProtocol
