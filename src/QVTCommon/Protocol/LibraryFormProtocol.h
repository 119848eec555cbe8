// The surface's Libraries switch as the touch screens' "Library Form
// Intermediate" relays it: the switch state both ways on 0x1000 (1 on),
// and the intermediate's own request to set the switch on 0x1002. Each
// library popup's list box driver is named by the target prefix and the
// type's alias (every "/" dropped), the instance number when it has one,
// its form's object name and LIST_BOX_SUFFIX, after the touch-screen
// prefix.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"

#include <cstdio>
#include <string>

namespace LibraryFormProtocol
{
inline constexpr char INTERMEDIATE_NAME[] = "Library Form Intermediate";
constexpr UWORD INTERMEDIATE_PARAMETERS = 3;
constexpr UWORD P_SWITCH_STATE = 0x1000;   // u8 1 on, 0 off
constexpr UWORD P_SET_SWITCH = 0x1002;     // u8, addressed to itself

inline constexpr const char *LIBRARIES_SWITCH_NAME = SurfaceObjectNames::LIBRARIES_SWITCH;
constexpr UWORD SWITCH_P_STATE = 0x1000;

inline constexpr char LIST_BOX_SUFFIX[] = " Library List Box"; // contract-part: ends each popup's list driver name

// The dynamics insert's library popup names its list driver from the type's
// alias and the insert form's name, without a touch-screen prefix:
// "Kiv6 Library List Box Insert A".
inline constexpr char UNIT_LIST_BOX_FORMAT[] = "%s Library List Box %s";

inline std::string UnitListBoxName(const char *alias, const char *formName)
{
    char name[64];
    std::snprintf(name, sizeof name, UNIT_LIST_BOX_FORMAT, alias != nullptr ? alias : "",
                  formName != nullptr ? formName : "");
    return name;
}
} // namespace LibraryFormProtocol
