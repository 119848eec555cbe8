#include "Constants/FXTypes.h"
#include "Constants/MeterPoints.h"
#include "Constants/PopupButtons.h"
#include "Constants/StyleKeys.h"

#include <gtest/gtest.h>

TEST(PopupButtons, SetsEndAtTheFirstEmptySlot)
{
    struct sRow
    {
        const char *name;
        const sButtonDetail *set;
        int slotCount;
        int shown;
    };
    const sRow rows[] = {
        {"none", BUTTONS_NONE, FOUR_BUTTON_SLOTS, 0},
        {"ok", BUTTONS_OK, FOUR_BUTTON_SLOTS, 1},
        {"apply discard cancel", BUTTONS_APPLY_DISCARD_CANCEL, FOUR_BUTTON_SLOTS, 3},
        {"discard cancel", BUTTONS_DISCARD_CANCEL, FOUR_BUTTON_SLOTS, 2},
        {"confirm", BUTTONS_CONFIRM_YES_NO, FOUR_BUTTON_SLOTS, 2},
        {"three none", BUTTONS3_NONE, THREE_BUTTON_SLOTS, 0},
        {"enter apply close", BUTTONS3_ENTER_APPLY_CLOSE, THREE_BUTTON_SLOTS, 3},
        {"apply cancel", BUTTONS3_APPLY_CANCEL_C, THREE_BUTTON_SLOTS, 2},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CountButtons(row.set, row.slotCount), row.shown);
    }
}

TEST(PopupButtons, CancelDiffersFromRedCancelOnlyInStyle)
{
    EXPECT_EQ(BUTTON_CANCEL.mText, BUTTON_CANCEL_RED.mText);
    EXPECT_EQ(BUTTON_CANCEL.mResult, BUTTON_CANCEL_RED.mResult);
    EXPECT_EQ(BUTTON_CANCEL.mWidth, BUTTON_CANCEL_RED.mWidth);
    EXPECT_EQ(BUTTON_CANCEL.mStyle, MOMENTARY_DEFAULT);
    EXPECT_EQ(BUTTON_CANCEL_RED.mStyle, MOMENTARY_RED);
    EXPECT_EQ(BUTTON_NONE.mStyle, QStringLiteral("MOMENTARY_DEFAULT"));
    EXPECT_EQ(BUTTON_NONE.mWidth, 0);
    EXPECT_EQ(BUTTON_ENTER.mResult, MESSAGE_RESULT_CUSTOM);
    EXPECT_EQ(BUTTON_OK.mStyle, QStringLiteral("MOMENTARY_GREEN"));
    // Sets hold copies, built after the buttons.
    EXPECT_EQ(BUTTONS3_ENTER_APPLY_CLOSE[2], BUTTON_CLOSE);
    EXPECT_NE(&BUTTONS3_ENTER_APPLY_CLOSE[2], &BUTTON_CLOSE);
    EXPECT_EQ(RESTART_DESK_TEXT, QStringLiteral("This will restart the desk.\nContinue?"));
}

TEST(FXTypes, LookupByTypeFindsRowsOutOfOrder)
{
    struct sRow
    {
        int type;
        const char *name;
        const char *category;
    };
    const sRow rows[] = {
        {13, "Speaker Matrix", "Speaker Matrix"}, {14, "FX V3 Test", "FX Version 3"}, {15, "SDRAM test", "SDRAM Test"},
        {35, "Dimension", "Dimension Chorus"},    {6, "Tremelo", "Empty Rack"},        {36, "Empty Rack", "Empty Rack"},
        {-1, "Empty Rack", "Empty Rack"},         {0, "Empty Rack", "Empty Rack"},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.type);
        const sFXUnitType &record = GetFXUnitType(row.type);
        EXPECT_EQ(record.mName, QString::fromLatin1(row.name));
        EXPECT_EQ(record.mCategory, QString::fromLatin1(row.category));
    }
    const sFXUnitType &matrix = GetFXUnitType(13);
    EXPECT_EQ(matrix.mAttributes[0], 1);
    EXPECT_EQ(matrix.mAttributes[1], 3);
    EXPECT_EQ(matrix.mAttributes[2], 7);
    // Every type 0-35 occurs exactly once.
    for (int type = 0; type < NUMBER_OF_FX_UNIT_TYPES; ++type)
        EXPECT_EQ(GetFXUnitType(type).mType, type);
}

TEST(FXTypes, ClassIndexFallsBackToEmptyRack)
{
    EXPECT_EQ(GetFXClassIndex(GetFXUnitType(2).mCategory), 19); // "Digital Delay" is a "Delays" effect
    EXPECT_EQ(GetFXClassIndex(QStringLiteral("Reverbs")), 0);
    EXPECT_EQ(GetFXClassIndex(QStringLiteral("Dimension Chorus")), 18);
    EXPECT_EQ(GetFXClassIndex(QStringLiteral("Echo")), 3);
    EXPECT_EQ(GetFXClassIndex(QStringLiteral("reverbs")), 19);
    EXPECT_EQ(FX_CLASS_ORDER[17], FX_CATEGORY_TRANSIENT_CONTROLLER);
}

TEST(MeterPoints, DescriptionsByMeterType)
{
    EXPECT_EQ(NO_METER_POINT, (sMeterPoint{0, 0}));
    struct sRow
    {
        int type;
        const char *text;
    };
    const sRow rows[] = {{1, "Post Digital Attenuation"}, {2, "Post Preamp"}, {7, "Post Compressor Sidechain"},
                         {8, ""},  {9, ""}, {10, "Post Preamp"}, {13, "Post NEQ"}, {17, "Post Compressor Sidechain"},
                         {0, ""},  {18, ""}};
    for (const sRow &row : rows)
        EXPECT_EQ(GetMeterSourceDescription(row.type), QString::fromLatin1(row.text)) << row.type;
    EXPECT_EQ(INPUT_PICKOFF_NAMES[7].mId, 7);
    EXPECT_EQ(INPUT_PICKOFF_NAMES[3].mName, QStringLiteral("Post Ins A Ret"));
}
