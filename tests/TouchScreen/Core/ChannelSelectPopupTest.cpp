// The channel select popup rendered offscreen on a real form over the
// channel model: its layout, opening on a key, the Apply/Cancel enabling,
// Cancel going back, the main type hiding the number, the name of a
// channel that does not exist, and the layer it is shown on.
#include "TouchScreen/Core/ChannelSelectPopup.h"

#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "Support/MixerConfigurations.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace
{
// Each test gets a popup on a plain form, which sits in a form holder inside a real dialog, all
// over a fresh channel model. The fixture owns the model, dialog and holder through smart
// pointers, while the form and popup are raw pointers that it never deletes itself.
class ChannelSelect : public testing::Test
{
protected:
    void SetUp() override
    {
        sRackConfiguration rack;
        rack.mMixerConfiguration = MakeMixerConfiguration(4, 2, 0, 0, 8, 4, 0, true, 4, 2, 1);
        // The reader captures the configuration by value, so it stays valid after SetUp returns.
        // It is installed before the model is built, so the model never starts on another rack.
        sRackConfiguration::SetReader([rack] { return rack; });
        mModel = std::make_unique<cTouchScreenModel>(1.0);
        // The number lists of the channel types.
        cProjectUIUtility::Init();
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_PROCESSING, ExternalControlFlags(), nullptr);
        mDialog->show();
        mForm = new cPlainForm(*mDialog, nullptr, 790, 637);
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, QSize(790, 637));
        // The holder now has a Qt parent as well as a smart pointer. TearDown must therefore reset
        // it before the dialog, or the dialog would delete its child first and the smart pointer
        // would delete it again.
        mHolder->setParent(mDialog.get());
        mHolder->AboutToShowForm();
        mHolder->show();
        mPopup = new cChannelSelectPopup(mForm, "TargetPAFLMixSelectPopup", mForm);
    }
    void TearDown() override
    {
        mHolder.reset();
        mDialog.reset();
        cProjectUIUtility::CleanUp();
        mModel.reset();
        // The reader is static state, so it is cleared here to keep this rack from reaching later
        // tests.
        sRackConfiguration::SetReader({});
    }
    // Waits until the popup's selected key equals the given one and returns false if it never
    // does. Tests assert on it after each change of type or number, before reading anything that
    // depends on the key.
    bool Settled(const sChannelStripKey &key)
    {
        return cTouchScreenModel::Until([&] { return mPopup->mSelectedKey == key; });
    }
    // The point is in the widget's own coordinates, so 10, 10 falls inside the 100 by 30 buttons.
    static void Click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }

    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    std::unique_ptr<cFormHolder> mHolder;
    cPlainForm *mForm = nullptr;
    cChannelSelectPopup *mPopup = nullptr; // the form's
};

TEST_F(ChannelSelect, ThePopupHasItsLayoutAndDefaultTypes)
{
    EXPECT_EQ(mPopup->objectName(), QStringLiteral("TargetPAFLMixSelectPopup"));
    EXPECT_EQ(mPopup->GetHelpName(), QStringLiteral("ChannelSelectPopup"));
    EXPECT_EQ(mPopup->size(), QSize(320, 280));
    EXPECT_FALSE(mPopup->isVisible());
    auto *panel = mPopup->findChild<cStyledPanel *>(QStringLiteral("ChannelPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetStyle(), QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 320, 280));
    EXPECT_EQ(mPopup->GetApplyButton()->objectName(), QStringLiteral("ApplyButton"));
    EXPECT_EQ(mPopup->GetApplyButton()->GetStyle(), QStringLiteral("MOMENTARY_GREEN"));
    EXPECT_EQ(mPopup->GetApplyButton()->GetLabelText(), QStringLiteral("Apply"));
    EXPECT_EQ(mPopup->GetCancelButton()->objectName(), QStringLiteral("ResetButton"));
    EXPECT_EQ(mPopup->GetCancelButton()->GetStyle(), QStringLiteral("MOMENTARY_RED"));
    EXPECT_EQ(mPopup->GetCancelButton()->GetLabelText(), QStringLiteral("Cancel"));
    EXPECT_EQ(mPopup->GetApplyButton()->size(), QSize(100, 30));
    auto *typeComponent = mPopup->findChild<QWidget *>(QStringLiteral("ChannelTypeComponent"));
    ASSERT_NE(typeComponent, nullptr);
    // The components are centred across the 320 wide popup: (320 - 190) / 2 = 65 here, and (320 -
    // 130) / 2 = 95 for the number and the name.
    EXPECT_EQ(typeComponent->geometry(), QRect(65, 47, 190, 71));
    EXPECT_EQ(mPopup->GetNumberComponent()->geometry(), QRect(95, 127, 130, 71));
    EXPECT_EQ(mPopup->GetChannelName()->geometry(), QRect(95, 199, 130, 17));
    EXPECT_EQ(mPopup->GetTypeSelect()->size(), QSize(190, 35));
    EXPECT_EQ(mPopup->GetNumberEdit()->size(), QSize(80, 40));
    auto *typeLabel = mPopup->findChild<cTextDisplay *>(QStringLiteral("ChannelTypeLabel"));
    ASSERT_NE(typeLabel, nullptr);
    EXPECT_EQ(typeLabel->GetText(), QStringLiteral("Channel Type"));
    EXPECT_EQ(mPopup->GetTypeSelect()->Count(), 7);
    EXPECT_EQ(mPopup->GetTypeSelect()->CurrentIndex(), 0);
    // Main first: no number, no name; nothing to apply.
    EXPECT_EQ(mPopup->mSelectedKey.mChannelStripType, MAIN_CHANNEL);
    // The popup has not been shown yet, so isVisible would be false for every child. isHidden
    // tells whether this widget itself was hidden.
    EXPECT_TRUE(mPopup->GetNumberComponent()->isHidden());
    EXPECT_TRUE(mPopup->GetChannelName()->isHidden());
    EXPECT_FALSE(mPopup->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mPopup->GetCancelButton()->isEnabled());
}

TEST_F(ChannelSelect, OpeningOnAKeySelectsItAndCancelGoesBack)
{
    mPopup->SetTargetChannelStripKey({MONO_MATRIX_CHANNEL, 2});
    ASSERT_TRUE(Settled({MONO_MATRIX_CHANNEL, 2}));
    EXPECT_EQ(mPopup->GetTypeSelect()->CurrentIndex(), 5);
    EXPECT_EQ(mPopup->GetNumberDriver()->GetSelectedData(), 2);
    EXPECT_FALSE(mPopup->GetNumberComponent()->isHidden());
    // The selection equals the target just set, so there is nothing to apply or to go back from.
    EXPECT_FALSE(mPopup->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mPopup->GetCancelButton()->isEnabled());
    EXPECT_EQ(mPopup->GetChannelName()->GetText(),
              cTouchScreenModel::Holder()->GetUINameColourManager()->GetName({MONO_MATRIX_CHANNEL, 2}));

    // A new number enables both; Cancel goes back and keeps the popup open.
    mPopup->Display();
    mPopup->GetNumberDriver()->SetSelectedData(3);
    ASSERT_TRUE(Settled({MONO_MATRIX_CHANNEL, 3}));
    EXPECT_TRUE(mPopup->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mPopup->GetCancelButton()->isEnabled());
    // Changing the type keeps the number, so matrix 3 becomes group 3. With two changes made,
    // Cancel must return to the target, matrix 2, and not just undo the last step.
    mPopup->GetTypeSelect()->SetCurrentIndex(1);
    ASSERT_TRUE(Settled({MONO_GROUP_CHANNEL, 3}));
    Click(mPopup->GetCancelButton());
    ASSERT_TRUE(Settled({MONO_MATRIX_CHANNEL, 2}));
    EXPECT_EQ(mPopup->GetTypeSelect()->CurrentIndex(), 5);
    EXPECT_FALSE(mPopup->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mPopup->IsDisplayed());

    // Main hides the number and the name and keeps the number.
    mPopup->GetTypeSelect()->SetCurrentIndex(0);
    // The number stays 2 although it is hidden. The key still differs from the target by its type,
    // which is why Apply is enabled below.
    ASSERT_TRUE(Settled({MAIN_CHANNEL, 2}));
    EXPECT_TRUE(mPopup->GetNumberComponent()->isHidden());
    EXPECT_TRUE(mPopup->GetChannelName()->isHidden());
    EXPECT_TRUE(mPopup->GetApplyButton()->isEnabled());

    // Apply reports and closes.
    QSignalSpy applied(mPopup, &cChannelSelectPopup::ApplyPressed);
    Click(mPopup->GetApplyButton());
    EXPECT_EQ(applied.size(), 1);
    EXPECT_FALSE(mPopup->IsDisplayed());
    // Closing also takes the popup off the holder's popup layer, beyond hiding it.
    EXPECT_FALSE(mHolder->GetLayout()->WidgetsOnLayer(UI_LAYER_POPUP).contains(mPopup));
}

TEST_F(ChannelSelect, ATypeNotOfferedIsTracedAndAMissingChannelIsUnavailable)
{
    mPopup->SetTargetChannelStripKey({MONO_AUX_CHANNEL, 1});
    ASSERT_TRUE(Settled({MONO_AUX_CHANNEL, 1}));
    // The collector has to exist before the call whose trace it counts.
    cTraceCollector traces;
    mPopup->SetTargetChannelStripKey({INPUT_CHANNEL, 4});
    EXPECT_EQ(traces.Count(QStringLiteral("Channel type 1 not available in current selection")), 1);
    // The refused type leaves the list where the previous target put it, on mono aux at index 3.
    EXPECT_EQ(mPopup->GetTypeSelect()->CurrentIndex(), 3);
    // The target is stored: the unchanged selection now differs from it.
    mPopup->GetNumberDriver()->SetSelectedData(2);
    ASSERT_TRUE(Settled({MONO_AUX_CHANNEL, 2}));
    EXPECT_TRUE(mPopup->GetApplyButton()->isEnabled());

    // Eight mono auxes exist: the ninth is shown as unavailable.
    mPopup->GetNumberDriver()->SetSelectedData(8);
    ASSERT_TRUE(Settled({MONO_AUX_CHANNEL, 8}));
    EXPECT_EQ(mPopup->GetChannelName()->GetText(), QStringLiteral("Unavailable"));

    QList<sChannelStripKey> inputs{{INPUT_CHANNEL, 0}, {DCA_CHANNEL, 0}};
    mPopup->SetChannelTypes(inputs);
    EXPECT_EQ(mPopup->GetTypeSelect()->Count(), 2);
    // Mono aux is not in the new list, so the selection falls to its first type. There is no wait
    // here: the key has to be right as soon as SetChannelTypes returns.
    EXPECT_EQ(mPopup->mSelectedKey.mChannelStripType, INPUT_CHANNEL);
}

TEST_F(ChannelSelect, DisplayAddsItOnceCentredAndATouchOutsideCloses)
{
    QSignalSpy applied(mPopup, &cChannelSelectPopup::ApplyPressed);
    mPopup->Display();
    mPopup->Display();
    // The second Display must not add the popup to the layer again.
    EXPECT_EQ(mHolder->GetLayout()->WidgetsOnLayer(UI_LAYER_POPUP).count(mPopup), 1);
    // The centre is 395, 300: half the form's width of 790, but not half its height of 637. The
    // popup thus covers x from 235 to 555 and y from 160 to 440.
    EXPECT_EQ(mPopup->GetScreenRect(), QRect(395 - 160, 300 - 140, 320, 280));
    EXPECT_TRUE(mPopup->isVisible());
    // 300, 200 lies inside that rectangle and leaves the popup open; 10, 10 lies outside and
    // closes it without reporting Apply.
    mPopup->ExternalCloseRequest(QPoint(300, 200));
    EXPECT_TRUE(mPopup->IsDisplayed());
    mPopup->ExternalCloseRequest(QPoint(10, 10));
    EXPECT_FALSE(mPopup->IsDisplayed());
    EXPECT_FALSE(mPopup->isVisible());
    EXPECT_TRUE(applied.isEmpty());
    EXPECT_FALSE(mHolder->GetLayout()->WidgetsOnLayer(UI_LAYER_POPUP).contains(mPopup));

    // Without a form it never shows.
    cChannelSelectPopup orphan(nullptr, "Orphan Select", nullptr);
    orphan.Display();
    EXPECT_FALSE(orphan.IsDisplayed());
    // Closing a popup that was never displayed, by either route, must do nothing harmful; reaching
    // the end of the test is the check.
    orphan.Close();
    orphan.ExternalCloseRequest(QPoint(0, 0));
}

TEST_F(ChannelSelect, ThePopupIsPlacedByTheScreenScaling)
{
    // SetUp has already built everything at scale 1.0, and the scale is given when the model is
    // constructed, so all of it is torn down and built again. The form and popup pointers must not
    // be used until they are reassigned below. The framework's own TearDown later clears the
    // second set.
    TearDown();
    sRackConfiguration rack;
    rack.mMixerConfiguration = MakeMixerConfiguration(4, 2, 0, 0, 8, 4, 0, true, 4, 2, 1);
    sRackConfiguration::SetReader([rack] { return rack; });
    mModel = std::make_unique<cTouchScreenModel>(1.5);
    cProjectUIUtility::Init();
    mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_PROCESSING, ExternalControlFlags(), nullptr);
    mForm = new cPlainForm(*mDialog, nullptr, 790, 637);
    // The holder takes the scaled size: 790 * 1.5 = 1185, and 637 * 1.5 = 955.5, cut to 955.
    mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, QSize(1185, 955));
    mHolder->setParent(mDialog.get());
    mHolder->AboutToShowForm();
    mPopup = new cChannelSelectPopup(mForm, "Scaled Select", mForm);
    mPopup->Display();
    // Only the centre scales, not the popup's size: 395 * 1.5 = 592.5 is cut to 592, giving x =
    // 432, and 300 * 1.5 = 450 gives y = 310.
    EXPECT_EQ(mPopup->GetScreenRect(), QRect(int(395 * 1.5) - 160, 450 - 140, 320, 280));
}
} // namespace
