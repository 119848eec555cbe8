/*
 * Checks which functions the setup screens offer for soft keys, faders, rotaries, GPIs and GPOs,
 * and how the show manager's popup buttons are laid out. Most cases compare list sizes and first
 * entries, then ask through one membership helper whether a raw function number is in a list. The
 * order of entries matters as well as their presence, because some cases index the lists directly.
 */
#include "Constants/PopupButtons.h"
#include "Constants/SetupFunctionLists.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Takes a plain int and converts it to the list's element type, so one helper serves lists of
// different enums and the cases can pass raw numbers.
template <typename T> bool Offers(const QList<T> &list, int value)
{
    return std::find(list.begin(), list.end(), T(value)) != list.end();
}
} // namespace

TEST(SetupFunctionLists, SceneControlAndPAFLNames)
{
    // Has to stop the test on failure, as the next line reads element 0.
    ASSERT_EQ(IP_CTLR_STAGEBOX_SCENE_CONTROL_MODES.size(), 1);
    EXPECT_EQ(SCENE_CONTROL_MODE_NAMES[IP_CTLR_STAGEBOX_SCENE_CONTROL_MODES[0]], "Specific Scene Recall");
    // Both lists must give the same names in the same order. They are looped over by address,
    // which avoids copying them into the initializer list.
    for (const auto *modes : {&SOFTKEY_SCENE_CONTROL_MODES, &IP_CTLR_SURFACE_SCENE_CONTROL_MODES})
    {
        QStringList names;
        for (eSceneControlFormControlMode mode : *modes)
            names << SCENE_CONTROL_MODE_NAMES[mode];
        EXPECT_EQ(names, (QStringList{"Specific Scene Recall", "Go", "Store", "New", "Update", "Next", "Previous"}));
    }
    EXPECT_EQ(PAFL_COMBO_TYPE_NAMES[0], "Sel Mix PAFL");
    EXPECT_EQ(PAFL_COMBO_TYPE_NAMES[2], "Sel PAFL");
}

TEST(SetupFunctionLists, FadersAndRotariesTakeTheirOwnFunctions)
{
    EXPECT_EQ(IP_CTLR_FADER_FUNCTIONS.size(), 11);
    EXPECT_EQ(IP_CTLR_ROTARY_FUNCTIONS.size(), 8);
    EXPECT_EQ(IP_CTLR_ROTARY_SHIFT_FUNCTIONS.size(), 7);
    for (const auto *list : {&IP_CTLR_FADER_FUNCTIONS, &IP_CTLR_ROTARY_FUNCTIONS, &IP_CTLR_ROTARY_SHIFT_FUNCTIONS})
    {
        EXPECT_EQ(list->first(), IPCTLR_CC_UNUSED);
        EXPECT_FALSE(Offers(*list, IPCTLR_CC_GAIN));
    }
    // The level belongs to the plain rotary alone, while the source and scene selections below
    // belong to the shifted rotary alone.
    EXPECT_TRUE(Offers(IP_CTLR_ROTARY_FUNCTIONS, IPCTLR_CC_SOURCE_SELECTOR_LEVEL));
    EXPECT_FALSE(Offers(IP_CTLR_ROTARY_SHIFT_FUNCTIONS, IPCTLR_CC_SOURCE_SELECTOR_LEVEL));
    EXPECT_FALSE(Offers(IP_CTLR_FADER_FUNCTIONS, IPCTLR_CC_SOURCE_SELECTOR_LEVEL));
    for (int shifted : {IPCTLR_CC_SOURCE_SELECTOR_SOURCE, IPCTLR_CC_SCENE_SELECT})
    {
        EXPECT_TRUE(Offers(IP_CTLR_ROTARY_SHIFT_FUNCTIONS, shifted));
        EXPECT_FALSE(Offers(IP_CTLR_ROTARY_FUNCTIONS, shifted));
    }
    EXPECT_EQ(GetContinuousControllerFunctionName(12), "Source Selector Level");
    EXPECT_EQ(GetContinuousControllerFunctionName(14), "Scene Select");
    // 14 is the last number with a name here; 15 must give an empty text.
    EXPECT_TRUE(GetContinuousControllerFunctionName(15).isEmpty());
}

TEST(SetupFunctionLists, KeyGPIAndGPOListsOfEachDevice)
{
    struct sRow
    {
        const char *mName;
        const QList<eSoftFunction> &mList;
        int mSize;
    };
    const sRow rows[] = {
        {"surface strip keys", IP_CTLR_SURFACE_STRIP_KEY_FUNCTIONS, 11},
        {"rack strip keys", IP_CTLR_STAGEBOX_STRIP_KEY_FUNCTIONS, 9},
        {"surface keys", IP_CTLR_SURFACE_SOFTKEY_FUNCTIONS, 31},
        {"rack keys", IP_CTLR_STAGEBOX_SOFTKEY_FUNCTIONS, 28},
        {"surface GPI", IP_CTLR_SURFACE_GPI_FUNCTIONS, 27},
        {"rack GPI", IP_CTLR_STAGEBOX_GPI_FUNCTIONS, 24},
        {"surface GPO", IP_CTLR_SURFACE_GPO_FUNCTIONS, 10},
        {"rack GPO", IP_CTLR_STAGEBOX_GPO_FUNCTIONS, 8},
    };
    // Raw eSoftFunction values, which Offers converts back to the enum.
    constexpr int MIX = 4, SEL = 3, PEAK_HOLD_RESET = 28, STATIC_OUTPUT = 27, LAYER_CHANGE = 19, LCD_VIEW = 20;
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mName);
        EXPECT_EQ(row.mList.size(), row.mSize);
        EXPECT_EQ(row.mList.first(), eSoftFunction(0));
        // The row's name decides which rules apply to it, so renaming a row changes what is
        // checked.
        const bool rack = QString(row.mName).startsWith("rack");
        if (rack)
        {
            EXPECT_FALSE(Offers(row.mList, MIX));
            EXPECT_FALSE(Offers(row.mList, SEL));
            EXPECT_FALSE(Offers(row.mList, PEAK_HOLD_RESET));
        }
        const bool gpo = QString(row.mName).endsWith("GPO");
        // Comparing with the flag tests both directions: GPO lists must have the static output,
        // and the other lists must not.
        EXPECT_EQ(Offers(row.mList, STATIC_OUTPUT), gpo);
        // "surface strip keys" also ends in " keys", so the strip rows are excluded by name. That
        // leaves "surface keys" and "rack keys" as the two that must offer layer change and LCD
        // view.
        const bool keys = QString(row.mName).endsWith(" keys") && !QString(row.mName).contains("strip");
        EXPECT_EQ(Offers(row.mList, LAYER_CHANGE), keys);
        EXPECT_EQ(Offers(row.mList, LCD_VIEW), keys);
    }
    // The order shown: "ABCD Set All" comes second.
    EXPECT_EQ(IP_CTLR_SURFACE_SOFTKEY_FUNCTIONS[1], eSoftFunction(36));
    EXPECT_EQ(IP_CTLR_SURFACE_STRIP_KEY_FUNCTIONS[1], eSoftFunction(29));
}

TEST(SetupFunctionLists, ShowManagerPopupsShowThreeButtonsEndingInTheRedCancel)
{
    for (const sButtonDetail *set : {RECALL_COMPONENTS_BUTTONS, DUPLICATE_SHOW_BUTTONS})
    {
        // Three of the four slots are in use, so index 2 below is the last button shown.
        EXPECT_EQ(CountButtons(set, FOUR_BUTTON_SLOTS), 3);
        EXPECT_EQ(set[2], BUTTON_CANCEL_RED);
    }
    EXPECT_EQ(RECALL_COMPONENTS_BUTTONS[0].mText, "VodAzuv + Surface");
    EXPECT_EQ(RECALL_COMPONENTS_BUTTONS[1].mResult, MESSAGE_RESULT_CUSTOM);
    EXPECT_EQ(RECALL_COMPONENTS_BUTTONS[1].mWidth, 115);
    EXPECT_EQ(DUPLICATE_SHOW_BUTTONS[0].mStyle, "MOMENTARY_RED");
    EXPECT_EQ(DUPLICATE_SHOW_BUTTONS[1].mText, "Duplicate");
}
