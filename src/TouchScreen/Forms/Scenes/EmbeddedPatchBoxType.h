// The unit families an embedded recall can target, known by the find text
// each unit answers discovery with.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <string>

enum eBoxType
{
    BOX_TYPE_LOCAL = 0,    // this system's connected rack ("My Kalix", "Local Unit")
    BOX_TYPE_KELVO73 = 1,  // "Kelvo73 Find"
    BOX_TYPE_ORQ_VEMO = 2, // "oRQ-Vemo Stagebox Find"
    BOX_TYPE_VYM = 3,      // "VYM Find"
    BOX_TYPE_QVT = 4,      // "QVT Find": another rack of this system
    BOX_TYPE_DODEVE = 5,   // "Dodeve Find"
    BOX_TYPE_FERROBEL = 6, // "Ferrobel Find"
    BOX_TYPE_NOT_FOUND = 7
};

namespace EmbeddedPatchBoxType
{
// The unit list's entry for this system's rack; a recall names it "Local
// Unit".
inline constexpr char MY_UNIT_ENTRY[] = "My Kalix";
// Whether a recall's unit name means the unit that holds the scene:
// "Local Unit" or "My Kalix".
bool IsLocalUnitName(const std::string &name);

// The family of a found unit's find text; BOX_TYPE_NOT_FOUND for any other.
eBoxType OfFindText(const std::string &findText);
// The last scene (or patch) number a family has, 0-based: 249 or 499; 0
// for BOX_TYPE_NOT_FOUND.
UWORD LastScene(eBoxType type);
// Whether `scene` lies in the family's range.
bool ValidateSceneNumber(eBoxType type, UWORD scene);
} // namespace EmbeddedPatchBoxType
