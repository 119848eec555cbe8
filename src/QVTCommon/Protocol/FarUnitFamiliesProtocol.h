// The naming and recall objects of the maker's other unit families, as an
// embedded recall reaches them on a found unit ("<unit>/<object>"): their
// object names, the methods that name a scene or patch and the parameters a
// listener links to. Payload values are big-endian; texts NUL-terminated.
// A Dodeve unit serves this system's "RirizOdu Scene Manager"
// (SceneManagerProtocol::RACK_OBJECT_NAME) and its M_GET_SCENE_HEADER.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace FarUnitFamiliesProtocol
{
// Kelvo73 and VYM units.
inline constexpr char PATCH_MANAGER_NAME[] = "Patch Manager";
// oRQ-Vemo racks: recalls, the order of the patches and their names.
inline constexpr char STAGE_BOX_PATCH_MANAGER_NAME[] = "Stage Box Patch Manager";
inline constexpr char PATCH_ORDER_MANAGER_NAME[] = "Patch Order Manager";
inline constexpr char PATCH_NAME_DESCRIPTION_MANAGER_NAME[] = "Patch Name Description Manager";
// Ferrobel units; it takes SceneManagerProtocol::M_GET_SCENE_HEADER.
inline constexpr char UNIT_SCENE_MANAGER_NAME[] = "Unit Scene Manager";
// Its recall: u16 scene number, 0-based.
constexpr UWORD M_FERROBEL_RECALL = 0x1002;

// Kelvo73 "Patch Manager": u8 patch number, 1-based. Answered M_REPLY_OK
// {name KELVO73_PATCH_NAME_BYTES bytes NUL-padded, u16 n}, then M_REPLY_OK
// data messages whose lengths add up to n; M_REPLY_FAIL for an unknown patch.
constexpr UWORD M_KELVO73_GET_PATCH = 0x4005;
// Its recall: u8 patch number, 1-based.
constexpr UWORD M_KELVO73_RECALL = 0x4002;
constexpr int KELVO73_PATCH_NAME_BYTES = 8;
constexpr int KELVO73_PATCH_HEADER_BYTES = 10;

// VYM "Patch Manager": u16 scene number, 1-based. Answered M_REPLY_OK with
// the name in VYM_PATCH_NAME_BYTES bytes, NUL-padded; M_REPLY_FAIL for an
// unknown scene.
constexpr UWORD M_VYM_GET_PATCH_NAME = 259;
// Its recall: u16 scene number, 1-based.
constexpr UWORD M_VYM_RECALL = 0x1009;
constexpr int VYM_PATCH_NAME_BYTES = 14;

// oRQ-Vemo racks hold this many patches, 0-based.
constexpr int NUMBER_OF_ORQ_VEMO_PATCHES = 250;
// "Stage Box Patch Manager" recall: u8 patch number, 1-based.
constexpr UWORD M_ORQ_VEMO_RECALL = 0x8000;
// "Patch Order Manager": NUMBER_OF_ORQ_VEMO_PATCHES bytes, byte i the
// position in the name list of patch i.
constexpr UWORD P_PATCH_ORDER = 0x8000;
// "Patch Name Description Manager": u8 count n, u8 first position p, then n
// pairs {name NUL, description NUL}; name k is at list position p + k. The
// whole list takes several messages.
constexpr UWORD P_PATCH_NAMES = 0x8001;
// Where a listener of the two takes them: the names, then the order.
constexpr UWORD P_LISTENER_PATCH_NAMES = 0x1000;
constexpr UWORD P_LISTENER_PATCH_ORDER = 0x1001;
constexpr UWORD LISTENER_NUMBER_OF_PARAMETERS = 2;
} // namespace FarUnitFamiliesProtocol
