// The custom rotary popup rendered offscreen on a real form over the
// channel model and a running custom rotary mirror, with the test playing
// the owner: its layout and names, the pending key, the Apply/Cancel
// enabling against the stored setting, the cross for a channel the
// configuration lacks, and the layer and place it is shown in.
#include "JTNet/Core/NetObjectPtr.h"
#include "TouchScreen/Core/CustomRotaryPopup.h"

#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTQtGUIComponents/ChannelStrips/RotaryAssignWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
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
// Shows the custom rotary popup on a plain form and plays its owner, which stores the rotary
// setting and hands the popup its key. A chosen key first becomes the pending key inside the
// popup; Apply and Cancel are enabled by comparing that key and the send-level mode with what the
// rotary manager holds. Number changes arrive later, so they are polled for with Until instead of
// being read at once. Which channels exist comes from a static mixer reader that SetUp installs
// and TearDown clears.
class CustomRotaryPopupTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Four mono auxes, two mono matrices.
        SetMixer(MakeMixerConfiguration(4, 2, 2, 1, 4, 2, 0, true, 2, 1, 1));
        mModel = std::make_unique<cTouchScreenModel>(1.0);
        cProjectUIUtility::Init();
        {
            // The manager is a net object, so it is created, and in TearDown released, while the
            // syscall poll is locked.
            cSyscallPollLocker lock;
            mRotaries = MakeNetObject<cUICustomRotaryManager>();
        }
        // Registered before the dialog is built and withdrawn in TearDown before the manager is
        // released, so the holder is not left pointing at a dead manager.
        cTouchScreenModel::Holder()->SetCustomRotaryManager(mRotaries.get());
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_PROCESSING, ExternalControlFlags(), nullptr);
        mDialog->show();
        mForm = new cPlainForm(*mDialog, nullptr, 790, 637);
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, QSize(790, 637));
        mHolder->setParent(mDialog.get());
        mHolder->AboutToShowForm();
        mHolder->show();
        // The text becomes the object name and also appears in the popup's driver names. The
        // rotary is CUSTOM_ROTARY_2, and Store has to use the same one or the popup would be
        // compared with another setting.
        mPopup = new cCustomRotaryPopup(CUSTOM_ROTARY_2, mForm, QStringLiteral("CustomRotaryForm Custom 1"), mForm);
    }
    void TearDown() override
    {
        // The holder must go before the dialog. It was made a child of the dialog, and a QWidget
        // deletes its children, so destroying the dialog first would leave mHolder pointing at a
        // deleted object and delete it twice.
        mHolder.reset();
        mDialog.reset();
        cTouchScreenModel::Holder()->SetCustomRotaryManager(nullptr);
        {
            cSyscallPollLocker lock;
            mRotaries.reset();
        }
        cProjectUIUtility::CleanUp();
        mModel.reset();
        // The reader is static and would otherwise stay in place, with this test's mixer, for
        // whatever runs next.
        sRackConfiguration::SetReader({});
    }
    static void SetMixer(const sMixerConfigurationSettings &mixer)
    {
        sRackConfiguration rack;
        rack.mMixerConfiguration = mixer;
        // The lambda keeps its own copy of rack, which is a local and gone once SetMixer returns.
        sRackConfiguration::SetReader([rack] { return rack; });
    }
    // The stored setting of the popup's rotary, as the owner stores it.
    void Store(eCustomRotaryMode mode, sChannelStripKey key)
    {
        sCustomRotaryDefinition definition;
        definition.mMode = mode;
        definition.mChannel = key;
        mRotaries->SetCustomRotarySetting(CUSTOM_ROTARY_2, definition);
    }
    // Checks that Apply and Cancel agree and then reports the state they share. A mismatch is
    // recorded but does not stop the test, as ASSERT cannot be used in a function that returns a
    // value.
    bool ButtonsEnabled() const
    {
        EXPECT_EQ(mPopup->GetApplyButton()->isEnabled(), mPopup->GetResetButton()->isEnabled());
        return mPopup->GetApplyButton()->isEnabled();
    }
    // The number control reports a new number on the GUI thread's next turn.
    bool Pending(const sChannelStripKey &key) const
    {
        return cTouchScreenModel::Until([&] { return mPopup->GetPendingKey() == key; });
    }
    static void Click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }
    template <class T> T *Child(const char *name) const { return mPopup->findChild<T *>(QLatin1String(name)); }

    std::unique_ptr<cTouchScreenModel> mModel;
    tNetObjectPtr<cUICustomRotaryManager> mRotaries;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    std::unique_ptr<cFormHolder> mHolder;
    cPlainForm *mForm = nullptr;
    cCustomRotaryPopup *mPopup = nullptr; // the form's
};

TEST_F(CustomRotaryPopupTest, HasItsContentTitleTypesAndPendingKey)
{
    EXPECT_EQ(mPopup->objectName(), QStringLiteral("CustomRotaryForm Custom 1"));
    EXPECT_EQ(mPopup->GetHelpName(), QStringLiteral("CustomRotaryPopup"));
    EXPECT_EQ(mPopup->size(), QSize(531, 211));
    EXPECT_TRUE(mPopup->windowTitle().isEmpty());
    EXPECT_FALSE(mPopup->isVisible());
    // The program's widgets drop the "m" of a member-style name.
    auto *panel = Child<cStyledPanel>("ChannelPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 530, 210));
    EXPECT_EQ(panel->GetStyle(), QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    const struct
    {
        const char *mName;
        QRect mGeometry;
    } placed[] = {{"layoutWidget", QRect(0, 153, 530, 42)},
                  {"mChannelTypeComponent", QRect(22, 50, 191, 71)},
                  {"mChannelNumberCompenent", QRect(240, 50, 130, 81)},
                  {"verticalLayoutWidget", QRect(240, 140, 131, 81)},
                  {"ValidImage", QRect(350, 85, 18, 18)}};
    for (const auto &item : placed)
    {
        auto *widget = Child<QWidget>(item.mName);
        ASSERT_NE(widget, nullptr) << item.mName;
        EXPECT_EQ(widget->geometry(), item.mGeometry) << item.mName;
    }
    EXPECT_EQ(mPopup->GetApplyButton()->objectName(), QStringLiteral("ApplyButton"));
    EXPECT_EQ(mPopup->GetApplyButton()->GetStyle(), QStringLiteral("MOMENTARY_GREEN"));
    EXPECT_EQ(mPopup->GetApplyButton()->GetLabelText(), QStringLiteral("Apply"));
    EXPECT_EQ(mPopup->GetResetButton()->objectName(), QStringLiteral("ResetButton"));
    EXPECT_EQ(mPopup->GetResetButton()->GetStyle(), QStringLiteral("MOMENTARY_RED"));
    EXPECT_EQ(mPopup->GetResetButton()->GetLabelText(), QStringLiteral("Cancel"));
    auto *label = Child<QWidget>("mChannelTypeComponent")->findChild<cTextDisplay *>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), QStringLiteral("Send Channel"));
    EXPECT_EQ(mPopup->GetTypeSelect()->objectName(), QStringLiteral("ChannelTypeSelect"));
    EXPECT_EQ(Child<QWidget>("mChannelNumberCompenent")->findChild<cValueWidget *>()->size(), QSize(80, 40));
    EXPECT_EQ(mPopup->GetPreview()->geometry(), QRect(400, 56, 100, 60));

    // Six send types by full name, the first chosen.
    ASSERT_EQ(mPopup->GetTypeSelect()->Count(), 6);
    EXPECT_EQ(mPopup->GetTypeSelect()->CurrentIndex(), 0);
    EXPECT_EQ(mPopup->GetPendingKey(), (sChannelStripKey{MONO_AUX_CHANNEL, 0}));
    EXPECT_EQ(mPopup->GetCustomRotaryUISetting().mMode, CUSTOM_ROTARY_SEND_LEVEL);
    EXPECT_EQ(mPopup->GetPreview()->GetKey(), (sChannelStripKey{MONO_AUX_CHANNEL, 0}));
    // isHidden() reads the image's own flag. isVisible() would be false in any case while the
    // popup itself is not shown, and so would prove nothing.
    EXPECT_TRUE(mPopup->GetValidImage()->isHidden());
    // Nothing stored yet: the popup is dirty.
    EXPECT_TRUE(ButtonsEnabled());
    cSyscallPollLocker lock;
    for (const char *driver : {"Pr CustomRotaryForm Custom 1 Channel Select Driver",
                               "Pr CustomRotaryForm Custom 1 Channel Number Driver"})
        EXPECT_NE(gRegistryRouter->FindObjectByName(driver), nullptr) << driver;
}

TEST_F(CustomRotaryPopupTest, TheNumberBoxShowsTheChosenNumberInTheValueStyle)
{
    auto *number = Child<QWidget>("mChannelNumberCompenent")->findChild<cValueWidget *>();
    ASSERT_NE(number, nullptr);
    // Numbers count from 0 in the key and from 1 in the box, so key number 2 is awaited below as
    // the digit 3.
    mPopup->SetSelectedChannelStripKey(sChannelStripKey{MONO_AUX_CHANNEL, 2});
    ASSERT_TRUE(Pending(sChannelStripKey{MONO_AUX_CHANNEL, 2}));
    const cTextDisplay *shown = number->findChild<cTextDisplay *>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return shown->GetText().contains(QLatin1Char('3')); }))
        << shown->GetText().toStdString();
    EXPECT_EQ(shown->GetFontStyle().mFont, cTouchScreenFontManager::Instance()->mValueStyle.mFont);
}

TEST_F(CustomRotaryPopupTest, ApplyAndCancelAreEnabledOnlyWhileThePendingKeyDiffersFromTheStoredSetting)
{
    // The stored mode and key match what the popup will offer, so it opens with nothing to apply.
    // The key has to be pending before the check, or the popup would still be compared with its
    // first key, mono aux 0.
    Store(CUSTOM_ROTARY_SEND_LEVEL, {STEREO_AUX_CHANNEL, 1});
    mPopup->SetSelectedChannelStripKey({STEREO_AUX_CHANNEL, 1});
    ASSERT_TRUE(Pending({STEREO_AUX_CHANNEL, 1}));
    mPopup->Display();
    EXPECT_EQ(mPopup->GetTypeSelect()->CurrentIndex(), 1);
    EXPECT_FALSE(ButtonsEnabled());

    mPopup->GetNumberDriver()->SetSelectedData(0);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mPopup->GetPendingKey().mChannelStripNumber == 0; }));
    EXPECT_TRUE(ButtonsEnabled());

    // Cancel closes without going back: the owner sets the key again.
    Click(mPopup->GetResetButton());
    EXPECT_FALSE(mPopup->IsDisplayed());
    EXPECT_EQ(mPopup->GetPendingKey(), (sChannelStripKey{STEREO_AUX_CHANNEL, 0}));

    // The same key in another mode is dirty too.
    Store(CUSTOM_ROTARY_CHANNEL_LEVEL, {STEREO_AUX_CHANNEL, 0});
    // The pending key is already stereo aux 0, so nothing has to be waited for. Only the mode
    // differs: the popup offers send level, the manager holds channel level.
    mPopup->SetSelectedChannelStripKey({STEREO_AUX_CHANNEL, 0});
    mPopup->Display();
    EXPECT_TRUE(ButtonsEnabled());
}

TEST_F(CustomRotaryPopupTest, AChannelTheConfigurationLacksIsCrossedAndCanStillBeApplied)
{
    mPopup->Display();
    mPopup->SetSelectedChannelStripKey({MONO_MATRIX_CHANNEL, 1});
    ASSERT_TRUE(Pending({MONO_MATRIX_CHANNEL, 1}));
    EXPECT_TRUE(mPopup->GetValidImage()->isHidden());
    // The mixer has two mono matrices, numbers 0 and 1, so 1 passed above and 3 does not exist.
    // The number control still accepts it; the popup marks it with the cross and does not correct
    // it.
    mPopup->GetNumberDriver()->SetSelectedData(3);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mPopup->GetPendingKey().mChannelStripNumber == 3; }));
    EXPECT_FALSE(mPopup->GetValidImage()->isHidden());
    EXPECT_FALSE(mPopup->IsSelectionValid());

    // The owner copies the choice into the rotary's definition on Apply.
    QObject::connect(mPopup, &cCustomRotaryPopup::ApplyPressed, mRotaries.get(), [this] {
        // Starting from the stored definition keeps anything else it holds; only channel and mode
        // are overwritten.
        sCustomRotaryDefinition definition = mRotaries->GetCustomRotarySetting(CUSTOM_ROTARY_2);
        definition.mChannel = mPopup->GetCustomRotaryUISetting().mChannel;
        definition.mMode = CUSTOM_ROTARY_SEND_LEVEL;
        mRotaries->SetCustomRotarySetting(CUSTOM_ROTARY_2, definition);
    });
    QSignalSpy applied(mPopup, &cCustomRotaryPopup::ApplyPressed);
    Click(mPopup->GetApplyButton());
    EXPECT_EQ(applied.count(), 1);
    EXPECT_FALSE(mPopup->IsDisplayed());
    EXPECT_EQ(mRotaries->GetCustomRotarySetting(CUSTOM_ROTARY_2).mChannel, (sChannelStripKey{MONO_MATRIX_CHANNEL, 3}));
    EXPECT_FALSE(mHolder->GetLayout()->WidgetsOnLayer(UI_LAYER_POPUP).contains(mPopup));
}

TEST_F(CustomRotaryPopupTest, AMixerChangeThatRemovesTheChannelShowsTheCross)
{
    mPopup->SetSelectedChannelStripKey({MONO_AUX_CHANNEL, 3});
    ASSERT_TRUE(Pending({MONO_AUX_CHANNEL, 3}));
    EXPECT_TRUE(mPopup->GetValidImage()->isHidden());
    // Only the fifth argument changes, 4 to 2, which takes mono aux 3 away. The new reader is in
    // place before the signal is sent, so a handler that reads the configuration sees the reduced
    // mixer.
    SetMixer(MakeMixerConfiguration(4, 2, 2, 1, 2, 2, 0, true, 2, 1, 1));
    emit cTouchScreenModel::Holder()->MixerConfigurationChanged(true);
    EXPECT_FALSE(mPopup->GetValidImage()->isHidden());
}

TEST_F(CustomRotaryPopupTest, RefusesATypeItDoesNotOffer)
{
    // Starts from a key other than the default, so that a refused call which reset the popup to
    // its first type would show up.
    mPopup->SetSelectedChannelStripKey({MONO_FX_SEND_CHANNEL, 1});
    ASSERT_TRUE(Pending({MONO_FX_SEND_CHANNEL, 1}));
    // Created after the accepted key, so only traces from the refused one are counted.
    cTraceCollector traces;
    mPopup->SetSelectedChannelStripKey({MONO_GROUP_CHANNEL, 0});
    EXPECT_EQ(traces.Count(QStringLiteral("Channel type 2 not available in current selection")), 1);
    EXPECT_EQ(mPopup->GetPendingKey(), (sChannelStripKey{MONO_FX_SEND_CHANNEL, 1}));
    EXPECT_EQ(mPopup->GetTypeSelect()->CurrentIndex(), 2);
}

TEST_F(CustomRotaryPopupTest, ShowsInThePopupLayerCentredAndClosesOnATouchOutside)
{
    // A second Display must not put the popup into the layer again, hence the count of 1.
    mPopup->Display();
    mPopup->Display();
    EXPECT_EQ(mHolder->GetLayout()->WidgetsOnLayer(UI_LAYER_POPUP).count(mPopup), 1);
    // Horizontally (790 - 531) / 2 = 129.5, cut to 129. The top, 174, lies above the form's plain
    // middle position, (637 - 211) / 2 = 213.
    EXPECT_EQ(mPopup->GetDisplayRect(), QRect(129, 174, 531, 211));
    EXPECT_TRUE(mPopup->isVisible());
    // The rectangle covers x 129 to 659 and y 174 to 384, so 300, 200 is inside and leaves the
    // popup open, while 10, 10 is outside and closes it.
    mPopup->ExternalCloseRequest(QPoint(300, 200));
    EXPECT_TRUE(mPopup->IsDisplayed());
    mPopup->ExternalCloseRequest(QPoint(10, 10));
    EXPECT_FALSE(mPopup->IsDisplayed());
    EXPECT_FALSE(mPopup->isVisible());
}
} // namespace
