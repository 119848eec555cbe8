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
// The FX library popup's list drivers, after the touch-screen prefix and
// ending in the host form's name: the FX class list ("FX Library List Box
// FactoryType FXForm"), the factory list of class n, 1 to 20 ("FX Library
// List Box Factory Type 7 FXForm"), and the user and USB list ("FX Library
// List Box UserAndUSB FXForm").
inline constexpr char FX_LIST_BOX_FORMAT[] = "%s Library List Box %s %s";
inline constexpr char FX_CLASS_LIST_BOX_FORMAT[] = "%s Library List Box %s %d %s";
inline constexpr char FX_CLASS_TYPE_LIST[] = "FactoryType";  // contract-part: the class list's word
inline constexpr char FX_FACTORY_LIST[] = "Factory Type";    // contract-part: a class's factory list's words
inline constexpr char FX_USER_AND_USB_LIST[] = "UserAndUSB"; // contract-part: the user and USB list's word

inline std::string FXClassTypeListBoxName(const char *alias, const char *hostName)
{
    char name[64];
    std::snprintf(name, sizeof name, FX_LIST_BOX_FORMAT, alias != nullptr ? alias : "", FX_CLASS_TYPE_LIST,
                  hostName != nullptr ? hostName : "");
    return name;
}

// `fxClass` from 1.
inline std::string FXFactoryListBoxName(const char *alias, int fxClass, const char *hostName)
{
    char name[64];
    std::snprintf(name, sizeof name, FX_CLASS_LIST_BOX_FORMAT, alias != nullptr ? alias : "", FX_FACTORY_LIST,
                  fxClass, hostName != nullptr ? hostName : "");
    return name;
}

inline std::string FXUserAndUSBListBoxName(const char *alias, const char *hostName)
{
    char name[64];
    std::snprintf(name, sizeof name, FX_LIST_BOX_FORMAT, alias != nullptr ? alias : "", FX_USER_AND_USB_LIST,
                  hostName != nullptr ? hostName : "");
    return name;
}
} // namespace LibraryFormProtocol
