// What the FX screens call FX models, programs and parameters, the label
// tables, the detector and slope names and the panel geometry.
#include "QVTQtGUIComponents/FXGUIIdentity.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "Support/ScalingGuard.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string Str(const QString &text) { return text.toStdString(); }

// Programs and types come in as plain numbers and are cast here, so a test can also pass values
// that no enumerator has. Just the type and subtype are set; any other field stays as construction
// left it.
std::string UIName(ULONG program, ULONG type, ULONG subType)
{
    sIFXCCParameter parameter;
    parameter.mType = type;
    parameter.mSubType = subType;
    return Str(cFXGUIIdentity::GetUIParameterNameAsQString(eIFXDSPProgType(program), parameter));
}

// Unlike UIName this takes no program: the name follows from the type and subtype alone.
std::string Name(ULONG type, ULONG subType)
{
    sIFXCCParameter parameter;
    parameter.mType = type;
    parameter.mSubType = subType;
    return Str(cFXGUIIdentity::GetParameterNameAsQString(parameter));
}

bool Visible(ULONG type, ULONG subType)
{
    sIFXCCParameter parameter;
    parameter.mType = type;
    parameter.mSubType = subType;
    return cFXGUIIdentity::IsUIParameterValueVisible(parameter);
}
} // namespace

TEST(FXGUIIdentity, UnitTypesOutsideTheModelsAreTheEmptyRack)
{
    // The cast picks the overload, and the two number ranges differ: 36 as a unit type is past the
    // models, while 36 as a program is "Echo" in the next test.
    for (int type : {0, 36, -1, 1000})
        EXPECT_EQ(Str(cFXGUIIdentity::GetSFXUnitType(eFXUnitType(type)).mName), "Empty Rack") << type;
    const sFXUnitType &matrix = cFXGUIIdentity::GetSFXUnitType(eFXUnitType(13));
    EXPECT_EQ(Str(matrix.mName), "Speaker Matrix");
    EXPECT_EQ(matrix.mType, 13);
}

TEST(FXGUIIdentity, ProgramsMapToTheirUnitTypes)
{
    struct sRow
    {
        ULONG program;
        const char *name;
    };
    // Program numbers are not unit types: programs 2 to 5 share one unit, and program 17 leads to
    // the unit whose type is 13. Programs 0, 1, 40 and 1000 fall back to the empty rack.
    const sRow rows[] = {{0, "Empty Rack"},     {1, "Empty Rack"},      {2, "QRV"},
                         {3, "QRV"},            {4, "QRV"},             {5, "QRV"},
                         {6, "Digital Delay"},  {7, "Flanger"},         {10, "2Tap Digital Delay"},
                         {11, "Tremelo"},       {17, "Speaker Matrix"}, {20, "Stereo Delay"},
                         {24, "SDRAM test v4"}, {27, "Rotator"},        {30, "Multi Band Comp Three"},
                         {31, "Transient"},     {36, "Echo"},           {37, "Channel Model"},
                         {39, "Dimension"},     {40, "Empty Rack"},     {1000, "Empty Rack"}};
    for (const sRow &row : rows)
        EXPECT_EQ(Str(cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(row.program)).mName), row.name) << row.program;
}

TEST(FXGUIIdentity, NamesComeFromTheDefinitionsAndPastThemAreEmpty)
{
    EXPECT_EQ(Str(cFXGUIIdentity::GetNameAsQString(IFX_CLASSIC_REVERB)), "Classic");
    EXPECT_EQ(Str(cFXGUIIdentity::GetParameterTypeNameAsQString(eIFXDSPParamType(5))), "LF Cut");
    EXPECT_EQ(Str(cFXGUIIdentity::GetNameAsQString(eIFXDSPProgType(41))), "");
    EXPECT_EQ(Str(cFXGUIIdentity::GetParameterTypeNameAsQString(eIFXDSPParamType(238))), "");
    // 70 and 93 get the fallback text, but 92 has a text of its own, so the two texts must stay
    // distinct.
    EXPECT_EQ(Str(cFXGUIIdentity::GetParameterSubTypeName(eIFXDSPParamSubType(70))), "Unhandled SubParam");
    EXPECT_EQ(Str(cFXGUIIdentity::GetParameterSubTypeName(eIFXDSPParamSubType(92))), "Invalid SubParam");
    EXPECT_EQ(Str(cFXGUIIdentity::GetParameterSubTypeName(eIFXDSPParamSubType(93))), "Unhandled SubParam");
}

TEST(FXGUIIdentity, ParameterNamesJoinTheSideAndTheTypeName)
{
    // Taking the type name from the code keeps these rows about the joining alone; its literal
    // text is checked in the test above.
    const std::string t = Str(cFXGUIIdentity::GetParameterTypeNameAsQString(eIFXDSPParamType(5)));
    struct sRow
    {
        ULONG type;
        ULONG subType;
        std::string name;
    };
    // Subtype 0 adds no prefix and type 0 gives an empty name. Type 7 drops its own name and shows
    // the subtype's instead, so 7/10 is just "Size". The B numbers count from zero: 63 is "B 0"
    // and 66 is "B 3".
    const sRow rows[] = {{0, 0, ""},           {5, 0, t},               {5, 55, "Left " + t},
                         {5, 90, "Right " + t}, {5, 57, "Ch1 " + t},    {5, 63, "B 0 " + t},
                         {5, 66, "B 3 " + t},  {5, 68, "Chan 2 " + t}, {5, 69, "Left " + t},
                         {5, 84, "Right 3 " + t}, {5, 80, "Left 2 " + t}, {7, 91, "Unhandled SubParam"},
                         {7, 10, "Size"}};
    for (const sRow &row : rows)
        EXPECT_EQ(Name(row.type, row.subType), row.name) << row.type << "/" << row.subType;
}

TEST(FXGUIIdentity, ScreensNameParametersTheirOwnWay)
{
    // The program decides the band number: the same parameter 122/66 is band 3 under program 30
    // and band 4 under program 29.
    EXPECT_EQ(UIName(30, 122, 66), "Band 3 Threshold");
    EXPECT_EQ(UIName(29, 122, 66), "Band 4 Threshold");
    EXPECT_EQ(UIName(2, 26, 0), "Feedback");
    EXPECT_EQ(UIName(2, 52, 0), "predelay");
    // With no screen name of its own, a parameter falls back to its plain type name.
    EXPECT_EQ(UIName(2, 5, 0), Str(cFXGUIIdentity::GetParameterTypeNameAsQString(eIFXDSPParamType(5))));
    EXPECT_EQ(UIName(2, 7, 16), "Depth");
    EXPECT_EQ(UIName(2, 7, 10), "Size");
    EXPECT_EQ(UIName(25, 81, 55), "Left Pitch Semitones");
    EXPECT_EQ(UIName(25, 84, 56), "Right Level");
    EXPECT_EQ(UIName(21, 94, 58), "Right Frequency");
    EXPECT_EQ(UIName(28, 112, 62), "Band 4 Frequency");
    EXPECT_EQ(UIName(31, 139, 67), "Channel 1 Sustain");
    EXPECT_EQ(UIName(2, 7, 87), "Left");
}

TEST(FXGUIIdentity, AnUnknownTypeUnderASideSubTypeIsTracedAndNotYetNamed)
{
    cTraceCollector traces;
    EXPECT_EQ(UIName(25, 5, 55), "NYI");
    EXPECT_EQ(UIName(30, 5, 66), "NYI");
    // The longer text names the subtype and so matches the first call alone; the shorter one is
    // common to both calls and counts 2. Both must agree with the traced text letter for letter.
    EXPECT_EQ(traces.Count("IFX_PITCH_SHIFT_LEFT_SPARAM Unahndled Type: 5"), 1);
    EXPECT_EQ(traces.Count("Unahndled Type: 5"), 2);
}

TEST(FXGUIIdentity, SomeValuesAreNotShown)
{
    EXPECT_FALSE(Visible(26, 0));
    EXPECT_FALSE(Visible(223, 0));
    EXPECT_TRUE(Visible(28, 0));
    // For type 7 the subtype decides: 29 and 38 hide the value.
    EXPECT_FALSE(Visible(7, 29));
    EXPECT_FALSE(Visible(7, 38));
    EXPECT_FALSE(Visible(93, 57));
    EXPECT_TRUE(Visible(94, 58));
    EXPECT_TRUE(Visible(112, 59));
    cTraceCollector traces;
    // A type not known under this subtype is traced but still shown, so visible is the default.
    // The collector starts after the calls above and counts this one alone.
    EXPECT_TRUE(Visible(5, 57));
    EXPECT_EQ(traces.Count("IFX_DEESSER_CH1_SPARAM Unahndled Type: 5"), 1);
}

TEST(FXGUIIdentity, LabelTablesExistBetweenInitAndCleanUp)
{
    // Clearing first makes the null check independent of what an earlier test left in the static
    // tables.
    cFXGUIIdentity::CleanUp();
    EXPECT_EQ(cFXGUIIdentity::GetDynEQ4WidthRepresentedData(), nullptr);
    cFXGUIIdentity::Init();
    const sRepresentedData *width = cFXGUIIdentity::GetDynEQ4WidthRepresentedData();
    const sRepresentedData *shelf = cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData();
    const sRepresentedData *ratio = cFXGUIIdentity::GetMBCRatioRepresentedData();
    // These stop the test on a null table, before the reads below would dereference it.
    ASSERT_NE(width, nullptr);
    ASSERT_NE(shelf, nullptr);
    ASSERT_NE(ratio, nullptr);
    EXPECT_EQ(width->mCount, 33);
    EXPECT_EQ(shelf->mCount, 33);
    EXPECT_EQ(ratio->mCount, 53);
    // Both width tables carry the same values and differ in their texts: entry 0 reads "2.25 oct"
    // in one and "Shelf" in the other.
    EXPECT_EQ(width->mValues, shelf->mValues);
    EXPECT_EQ(Str(width->mTexts[0]), "2.25 oct");
    EXPECT_EQ(Str(shelf->mTexts[0]), "Shelf");
    EXPECT_EQ(Str(shelf->mTexts[1]), "2.1 oct");
    EXPECT_EQ(Str(shelf->mTexts[32]), "1/9 oct");
    EXPECT_EQ(Str(ratio->mTexts[52]), "20 :1");
    EXPECT_EQ(ratio->mValues[52], 52);
    // The pointers taken above are not read past this point. The tables stay gone, so a later test
    // that needs them has to call Init itself.
    cFXGUIIdentity::CleanUp();
    EXPECT_EQ(cFXGUIIdentity::GetMBCRatioRepresentedData(), nullptr);
}

TEST(FXGUIIdentity, DetectorsAndSlopes)
{
    const UWORD codes[] = {0x0100, 0x0101, 0x0002, 0x0003, 0x0004, 0x0005};
    // The cast to int makes a failure print the index as a number, since a UBYTE would be streamed
    // as a character.
    for (UBYTE i = 0; i < 6; ++i)
        EXPECT_EQ(cFXGUIIdentity::GetMBCType(i).mCode, codes[i]) << int(i);
    EXPECT_EQ(Str(cFXGUIIdentity::GetMBCType(5).mName), "Fast AutoF");
    cTraceCollector traces;
    // Index 6, one past the last detector, gives the code of entry 0.
    EXPECT_EQ(cFXGUIIdentity::GetMBCType(6).mCode, 0x0100);
    EXPECT_EQ(Str(cFXGUIIdentity::GetMBCSlopeName(MBC_SLOPE_EIGHTEEN)), "Slope 18");
    EXPECT_EQ(Str(cFXGUIIdentity::GetMBCSlopeName(eMBCompSlopeMode(7))), "Unknown");
    EXPECT_EQ(traces.Count("Unhandled Mode: 7"), 1);
}

TEST(FXGUIIdentity, ThePanelScalesAndRectanglesSpreadItsPixels)
{
    {
        ScalingGuard scale(1.0);
        EXPECT_EQ(cFXGUIIdentity::GetFXSize(), QSize(790, 272));
        EXPECT_EQ(cFXGUIIdentity::GetResizedRect(13, 17, 100, 50), QRect(13, 17, 100, 50));
    }
    {
        ScalingGuard scale(0.5);
        EXPECT_EQ(cFXGUIIdentity::GetFXSize(), QSize(395, 136));
        // D = 790, S = 395: t = 790 / 396; from x = 400 the spread applies.
        const double tx = 790.0 / 396.0;
        const double ty = 272.0 / 137.0;
        // Shrinking takes pixels away in proportion to the position: 400 / tx is 200.5, so x1 is
        // 199, and r1 is 249 in the same way. The width is the difference of the two mapped edges,
        // 50, not a scaled 100. Vertically the top stays at 0 and w0, the bottom edge, becomes the
        // height, 4.
        const int x1 = int(400 - 400 / tx);
        const int r1 = int(500 - 500 / tx);
        const int w0 = int(10 - 10 / ty);
        EXPECT_EQ(cFXGUIIdentity::GetResizedRect(400, 0, 100, 10), QRect(x1, 0, r1 - x1, w0));
        // A rectangle that starts before t keeps its start.
        EXPECT_EQ(cFXGUIIdentity::GetResizedRect(1, 1, 100, 10).topLeft(), QPoint(1, 1));
    }
    {
        ScalingGuard scale(1.25);
        // 790 x 1.25 is 987.5, so the width is rounded up to 988.
        EXPECT_EQ(cFXGUIIdentity::GetFXSize(), QSize(988, 340));
        const double t = 790.0 / (988 - 790 + 1);
        // Growing adds the share instead: t is about 3.97, so 100 gains 25 and 200 gains 50. That
        // puts the edges at 125 and 250 and makes the width 125.
        const int x1 = int(100 / t + 100);
        const int r1 = int(200 / t + 200);
        EXPECT_EQ(cFXGUIIdentity::GetResizedRect(100, 0, 100, 1).x(), x1);
        EXPECT_EQ(cFXGUIIdentity::GetResizedRect(100, 0, 100, 1).width(), r1 - x1);
    }
}
