// The models a unit reports itself as, read from the unit-type text its
// identification object answers with, and the software version that follows
// that text.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <string>

enum eUnitType : int
{
    UNIT_TYPE_UNKNOWN = 0, // not read yet
    UNIT_TYPE_HV20 = 1,
    UNIT_TYPE_HV30 = 2,
    UNIT_TYPE_HV40 = 3,
    UNIT_TYPE_KHV20 = 4,
    UNIT_TYPE_KHV30 = 5,
    UNIT_TYPE_KHV40 = 6,
    UNIT_TYPE_HV0 = 7,
    UNIT_TYPE_UNKNOWN_RACK = 8,
    UNIT_TYPE_V4200 = 9,
    UNIT_TYPE_V6200 = 10,
    UNIT_TYPE_V8200 = 11,
    UNIT_TYPE_L1800 = 12,
    UNIT_TYPE_L2800 = 13,
    UNIT_TYPE_L3800 = 14,
    UNIT_TYPE_UNKNOWN_SURFACE = 15
};

bool IsRackUnitType(int type);
bool IsSurfaceUnitType(int type);

// The text a unit of this type reports itself with ("QVTHV40Stagebox" for
// type 3); null for a number that names no model.
const char *UnitTypeText(int type);
// The text a unit of a model it does not know reports itself with:
// "QVTUnknownSurface" for a surface, else "QVTUnknownStagebox".
const char *UnknownUnitTypeText(bool surface);

// The type of the first known prefix the text begins with (the generic
// "QVTStagebox" first); false, with UNIT_TYPE_UNKNOWN, when none does.
bool UnitTypeFromText(const std::string &text, eUnitType &type);

// The version a unit sends right after its type text: "V", major, ".",
// minor, revision ("V1.9A - Rev. 81794"), read after the last "V".
struct sUnitVersion
{
    UBYTE mMajor = 0;
    UBYTE mMinor = 0;
    UBYTE mRevisionDigit = 0;
    char mRevisionLetter = ' ';
    bool mRevisionIsLetter = false;
    // False when the text holds no "V" with four characters after it; such
    // a unit never passes the version check.
    bool mReadable = false;

    static sUnitVersion FromText(const std::string &text);
    // This program works with units of its own version: 1.9 revision A, or
    // 'X' (any revision of 1.9), or the numeric revision 0.
    bool IsAccepted() const;
    // Whether the unit can answer the hardware idents request: newer than
    // 1.x, a letter revision, or 1.9 with a numeric revision above
    // `numericLimit` (4 on a rack, 6 on a surface).
    bool CarriesHardwareIdents(int numericLimit) const;
};
