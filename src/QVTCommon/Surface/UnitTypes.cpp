/*
 * Maps unit-type texts to numbers and back through one prefix table, sorts the numbers into racks
 * and surfaces, and reads and judges the version text that follows the prefix.
 */
#include "QVTCommon/Surface/UnitTypes.h"

#include <cctype>
#include <cstring>

namespace UnitTypes
{
struct sUnitTypePrefix
{
    const char *mText;
    eUnitType mType;
};

// Table order decides: the generic rack text comes first.
const sUnitTypePrefix UNIT_TYPE_PREFIXES[] = {
    {"QVTStagebox", UNIT_TYPE_HV40},
    {"QVTHV20Stagebox", UNIT_TYPE_HV20},
    {"QVTHV30Stagebox", UNIT_TYPE_HV30},
    {"QVTHV40Stagebox", UNIT_TYPE_HV40},
    {"QVTHVK20Stagebox", UNIT_TYPE_KHV20},
    {"QVTHVK30Stagebox", UNIT_TYPE_KHV30},
    {"QVTHVK40Stagebox", UNIT_TYPE_KHV40},
    {"QVTHV0Stagebox", UNIT_TYPE_HV0},
    {"QVTUnknownStagebox", UNIT_TYPE_UNKNOWN_RACK},
    {"QVT120Surface", UNIT_TYPE_V4200},
    {"QVT168Surface", UNIT_TYPE_V6200},
    {"QVT216Surface", UNIT_TYPE_V8200},
    {"KXL1800Surface", UNIT_TYPE_L1800},
    {"KXL2800Surface", UNIT_TYPE_L2800},
    {"KXL3800Surface", UNIT_TYPE_L3800},
    {"QVTUnknownSurface", UNIT_TYPE_UNKNOWN_SURFACE},
};
} // namespace UnitTypes

// For type 3 the first entry of that number is "QVTStagebox", which is skipped, so the search goes
// on to "QVTHV40Stagebox".
const char *UnitTypeText(int type)
{
    // The generic rack text only ever identifies an older rack: skip it.
    for (const UnitTypes::sUnitTypePrefix &prefix : UnitTypes::UNIT_TYPE_PREFIXES)
        if (prefix.mType == type && prefix.mType != UNIT_TYPE_UNKNOWN_RACK && prefix.mType != UNIT_TYPE_UNKNOWN_SURFACE &&
            std::strcmp(prefix.mText, "QVTStagebox") != 0)
            return prefix.mText;
    return nullptr;
}

const char *UnknownUnitTypeText(bool surface)
{
    const eUnitType unknown = surface ? UNIT_TYPE_UNKNOWN_SURFACE : UNIT_TYPE_UNKNOWN_RACK;
    for (const UnitTypes::sUnitTypePrefix &prefix : UnitTypes::UNIT_TYPE_PREFIXES)
        if (prefix.mType == unknown)
            return prefix.mText;
    return nullptr;
}

bool IsRackUnitType(int type)
{
    // Depends on the enum's order: racks 1 to 8, surfaces 9 to 15, each range closed by its
    // unknown type. A new model has to be numbered inside its range.
    return type >= UNIT_TYPE_HV20 && type <= UNIT_TYPE_UNKNOWN_RACK;
}

bool IsSurfaceUnitType(int type)
{
    return type >= UNIT_TYPE_V4200 && type <= UNIT_TYPE_UNKNOWN_SURFACE;
}

bool UnitTypeFromText(const std::string &text, eUnitType &type)
{
    // A text shorter than the prefix compares unequal, and whatever follows the prefix, such as
    // the version, is ignored.
    for (const UnitTypes::sUnitTypePrefix &prefix : UnitTypes::UNIT_TYPE_PREFIXES)
        if (text.compare(0, std::strlen(prefix.mText), prefix.mText) == 0)
        {
            type = prefix.mType;
            return true;
        }
    type = UNIT_TYPE_UNKNOWN;
    return false;
}

sUnitVersion sUnitVersion::FromText(const std::string &text)
{
    sUnitVersion version;
    // The last V is taken because model texts contain one too. "QVTHV40StageboxV1.9A" gives major
    // 1, minor 9 and letter A; the character between major and minor is skipped unread.
    const size_t v = text.rfind('V');
    // Major at +1, minor at +3, revision at +4: a shorter tail is no version.
    if (v == std::string::npos || v + 4 >= text.size())
        return version;
    version.mMajor = UBYTE(text[v + 1] - '0');
    version.mMinor = UBYTE(text[v + 3] - '0');
    const char revision = text[v + 4];
    // The cast matters: isalpha is undefined for a negative char.
    if (std::isalpha(static_cast<unsigned char>(revision)))
    {
        version.mRevisionLetter = revision;
        version.mRevisionIsLetter = true;
    }
    else
        version.mRevisionDigit = UBYTE(revision - '0');
    version.mReadable = true;
    return version;
}

bool sUnitVersion::IsAccepted() const
{
    if (!mReadable || mMajor != 1 || mMinor != 9)
        return false;
    // 1.9X, 1.9A and 1.90 pass; 1.9B and 1.91 do not.
    if (mRevisionIsLetter)
        return mRevisionLetter == 'X' || mRevisionLetter == 'A';
    return mRevisionDigit == 0;
}

bool sUnitVersion::CarriesHardwareIdents(int numericLimit) const
{
    // An unreadable version has zeros and no letter, so it gives false. With a limit of 4, 1.94
    // gives false and 1.95 true.
    if (mMajor > 1 || mRevisionIsLetter)
        return true;
    return mMajor == 1 && mMinor == 9 && mRevisionDigit > numericLimit;
}
