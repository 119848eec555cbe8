// Unit types from the texts units report, and the version that follows them.
#include "QVTCommon/Surface/UnitTypes.h"

#include <gtest/gtest.h>

// Anything after the matched prefix is ignored, so a text with a version and revision gives the
// same type as the bare name. A plain "QVTStagebox" without a model number counts as an HV40.
TEST(UnitTypes, TheFirstMatchingPrefixDecides)
{
    const struct
    {
        const char *mText;
        eUnitType mType;
    } cases[] = {
        {"QVTStageboxV1.9A", UNIT_TYPE_HV40},          {"QVTHV20StageboxV1.9A - Rev. 81794", UNIT_TYPE_HV20},
        {"QVTHV30Stagebox", UNIT_TYPE_HV30},           {"QVTHV40Stagebox", UNIT_TYPE_HV40},
        {"QVTHVK20Stagebox", UNIT_TYPE_KHV20},         {"QVTHVK30Stagebox", UNIT_TYPE_KHV30},
        {"QVTHVK40Stagebox", UNIT_TYPE_KHV40},         {"QVTHV0Stagebox", UNIT_TYPE_HV0},
        {"QVTUnknownStagebox", UNIT_TYPE_UNKNOWN_RACK}, {"QVT120Surface", UNIT_TYPE_V4200},
        {"QVT168Surface", UNIT_TYPE_V6200},            {"QVT216Surface", UNIT_TYPE_V8200},
        {"KXL1800Surface", UNIT_TYPE_L1800},           {"KXL2800Surface", UNIT_TYPE_L2800},
        {"KXL3800SurfaceV1.9A", UNIT_TYPE_L3800},      {"QVTUnknownSurface", UNIT_TYPE_UNKNOWN_SURFACE},
    };
    for (const auto &c : cases)
    {
        // Starts as unknown, so the expected type can only come from the call.
        eUnitType type = UNIT_TYPE_UNKNOWN;
        EXPECT_TRUE(UnitTypeFromText(c.mText, type)) << c.mText;
        EXPECT_EQ(type, c.mType) << c.mText;
    }
    // Starts as a real type to show that a failed lookup overwrites it with unknown; a caller
    // can't rely on its old value surviving. The match is case sensitive, and part of a prefix
    // such as "QVTHV" isn't enough.
    eUnitType type = UNIT_TYPE_HV20;
    EXPECT_FALSE(UnitTypeFromText("qvtstagebox", type));
    EXPECT_EQ(type, UNIT_TYPE_UNKNOWN);
    EXPECT_FALSE(UnitTypeFromText("QVTHV", type));
    // An unknown rack is still a rack, while the plain unknown type belongs to neither group.
    EXPECT_TRUE(IsRackUnitType(UNIT_TYPE_UNKNOWN_RACK));
    EXPECT_FALSE(IsRackUnitType(UNIT_TYPE_UNKNOWN));
    EXPECT_TRUE(IsSurfaceUnitType(UNIT_TYPE_UNKNOWN_SURFACE));
    EXPECT_FALSE(IsSurfaceUnitType(16));
}

// Readable and accepted are separate answers: "V1.95" parses well but is not accepted. "V1.9" has
// only three characters after the V and is not even readable.
TEST(UnitTypes, TheVersionIsReadAfterTheLastVAndNeedsFourCharacters)
{
    const struct
    {
        const char *mText;
        bool mReadable;
        bool mAccepted;
        bool mRackIdents;
        bool mSurfaceIdents;
    } cases[] = {
        {"QVTHV20StageboxV1.9A - Rev. 81794", true, true, true, true},
        {"QVTHV20StageboxV1.9X", true, true, true, true},
        {"QVTHV20StageboxV1.90", true, true, false, false},
        {"QVTHV20StageboxV1.95", true, false, true, false},
        {"QVTHV20StageboxV1.97", true, false, true, true},
        {"QVTHV20StageboxV1.8A", true, false, true, true},
        {"QVTHV20StageboxV1.9B", true, false, true, true},
        {"QVTHV20StageboxV2.00", true, false, true, true},
        {"QVTHV20StageboxV1.9", false, false, false, false},
        {"QVTHV20StageboxV1.", false, false, false, false},
        // Without a version the last "V" is the type's own ("V20S..."): a
        // version 2 that is never accepted.
        {"QVTHV20Stagebox", true, false, true, true},
        {"", false, false, false, false},
    };
    for (const auto &c : cases)
    {
        const sUnitVersion version = sUnitVersion::FromText(c.mText);
        EXPECT_EQ(version.mReadable, c.mReadable) << c.mText;
        EXPECT_EQ(version.IsAccepted(), c.mAccepted) << c.mText;
        // The argument acts as a limit for a 1.9 version whose revision is a digit: 5 passes 4 but
        // not 6, 7 passes both and 0 passes neither. A letter passes both, and so does 2.00 in
        // spite of its 0.
        EXPECT_EQ(version.CarriesHardwareIdents(4), c.mRackIdents) << c.mText;
        EXPECT_EQ(version.CarriesHardwareIdents(6), c.mSurfaceIdents) << c.mText;
    }
    // The lower-case v in "Rev." isn't taken for the last V, so the version still comes from
    // "1.9A".
    const sUnitVersion version = sUnitVersion::FromText("QVTHV20StageboxV1.9A - Rev. 81794");
    EXPECT_EQ(version.mMajor, 1);
    EXPECT_EQ(version.mMinor, 9);
    EXPECT_EQ(version.mRevisionLetter, 'A');
    EXPECT_TRUE(version.mRevisionIsLetter);
}
