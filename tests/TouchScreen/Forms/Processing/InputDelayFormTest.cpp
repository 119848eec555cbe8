// The input delay page and its setup menu offscreen on the real channel
// model, and the processing screen that shows it, the preamp page and the
// MIDI strip page as tabs of the selected channel.
#include "TouchScreen/Forms/Processing/InputDelayForm.h"

#include "QVTQtGUIComponents/ChannelDelayWidgetContainer.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Forms/DelayUnitsForm.h"
#include "TouchScreen/Forms/Processing/ChannelDelayForm.h"
#include "TouchScreen/Forms/Processing/InputChannelPreampForm.h"
#include "TouchScreen/Forms/Processing/MIDIStripForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "Support/QtPrinters.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Runs the input delay page and a processing screen against a channel model built afresh for each
// test. The tests drive the page through its units form, the model's signals or its show and hide
// calls, then read the outcome from the delay grid that Grid() reaches through the page's delay
// form. The last test builds a processing screen of its own and follows which page is current as
// tabs and the selected channel change. The model is created before the forms and outlives them.
class InputDelayFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(1.0);
        mForm = std::make_unique<cInputDelayForm>(FormTestControlData(), nullptr);
    }
    void TearDown() override
    {
        // The page goes while the model is still there; the reverse order would leave a live form
        // over a destroyed model.
        mForm.reset();
        mModel.reset();
    }
    cChannelDelayWidgetContainer *Grid() const { return mForm->GetDelayForm()->GetWidgetContainer(); }

    // Declared first, so it is constructed before the model and the page and destroyed after both.
    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cInputDelayForm> mForm;
};

TEST_F(InputDelayFormTest, ThePageHostsTheInputsDelayGridAndItsOptionsMenu)
{
    EXPECT_EQ(mForm->objectName(), "InputDelayForm");
    EXPECT_EQ(mForm->GetHelpName(), "Delay");
    EXPECT_EQ(mForm->size(), QSize(790, 560));
    cChannelDelayForm *delays = mForm->GetDelayForm();
    EXPECT_EQ(delays->objectName(), "DelayForm");
    EXPECT_EQ(delays->geometry(), QRect(0, 0, 790, 560));
    EXPECT_TRUE(mForm->ChildForms().contains(delays));
    ASSERT_NE(Grid(), nullptr);
    EXPECT_EQ(Grid()->GetChannelTypes(), QList<eChannelStripType>{INPUT_CHANNEL});
    // A margin of 17 on every side: 790 - 34 leaves a width of 756 and 560 - 34 a height of 526.
    EXPECT_EQ(Grid()->geometry(), QRect(17, 17, 790 - 34, 560 - 34));

    auto *menu = dynamic_cast<cFormContextMenu *>(mForm->GetContextMenu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetHelpTag(), "InputDelayOptions");
    // The units form belongs to the grid's form, not to the page.
    cDelayUnitsForm *units = mForm->GetDelayUnitsForm();
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->GetChannelType(), cDelayUnitsForm::DELAY_UNITS_INPUT);
    EXPECT_TRUE(delays->ChildForms().contains(units));
    EXPECT_FALSE(mForm->ChildForms().contains(units));
    // Widget parentage and form ownership are two separate trees: the units form sits inside the
    // menu's panel as a widget, while the delay form lists it among its child forms.
    EXPECT_TRUE(menu->GetMenuPanel()->isAncestorOf(units));
}

TEST_F(InputDelayFormTest, UnitsAndTemperatureReachTheGrid)
{
    cDelayUnitsForm *units = mForm->GetDelayUnitsForm();
    units->DelayUnitsComboChanged(cChannelDelayWidgetContainer::DELAY_UNITS_FEET);
    EXPECT_EQ(Grid()->GetDelayUnits(), cChannelDelayWidgetContainer::DELAY_UNITS_FEET);

    struct sTemperature
    {
        UWORD mWord;
        float mCelsius;
    };
    // The three pairs fit (word - 0x8000) / 256: 0x9400 - 0x8000 is 5120, which gives 20, and
    // 0x6C00 lies 5120 below 0x8000, which gives -20.
    for (const sTemperature &t : {sTemperature{0x9400, 20.0f}, {0x6C00, -20.0f}, {0xA800, 40.0f}})
    {
        units->SetTemperatureWord(t.mWord);
        EXPECT_FLOAT_EQ(Grid()->GetTemperature(), t.mCelsius) << std::hex << t.mWord;
    }
    // The loop ended on 40 degrees, so the word for 20 is sent again. 331.3 + 0.606 * 20 is
    // 343.42, and the tolerance is tight enough to tell it from the 343.4 of a coarser formula.
    units->SetTemperatureWord(0x9400);
    EXPECT_NEAR(Grid()->GetSpeedOfSound(), 343.42f, 0.005f);
    // A new temperature leaves the units alone.
    EXPECT_EQ(Grid()->GetDelayUnits(), cChannelDelayWidgetContainer::DELAY_UNITS_FEET);
}

TEST_F(InputDelayFormTest, AnInputConfigurationChangeRebuildsTheGrid)
{
    // The count is compared with its value before the signal, so configurations made while the
    // page was built don't matter. No events are processed in between, so the rebuild has to
    // happen within the emit.
    const int before = Grid()->GetConfigurationCount();
    emit cTouchScreenModel::Holder()->InputConfigurationChanged();
    EXPECT_EQ(Grid()->GetConfigurationCount(), before + 1);
}

TEST_F(InputDelayFormTest, ShowingThePageShowsTheGridOnTheSelectedChannel)
{
    cChannel *input = cTouchScreenModel::Channel(INPUT_CHANNEL, 4);
    // The channel is selected before the page is shown, so the grid has to pick it up from the
    // model on showing.
    cTouchScreenModel::Holder()->SetSelectedChannel(input);
    mForm->AboutToShowForm();
    EXPECT_TRUE(Grid()->IsShowing());
    EXPECT_EQ(Grid()->GetChannel(), input);
    mForm->AboutToHideForm();
    EXPECT_FALSE(Grid()->IsShowing());
    EXPECT_TRUE(mForm->GetDelayForm()->IsEverythingZero());
}

TEST_F(InputDelayFormTest, TheProcessingScreenShowsTheDelayPreampAndMIDIPagesAsTabsOfTheirChannels)
{
    // A local, so it is destroyed at the end of the test body, before TearDown() takes the model
    // away.
    cProcessingForm processing(FormTestControlData(), nullptr);
    cTouchScreenModel::Holder()->SetSelectedChannel(cTouchScreenModel::Channel(INPUT_CHANNEL, 0));
    processing.ShowDelayTab();
    auto *delay = qobject_cast<cInputDelayForm *>(processing.GetPage(cProcessingForm::PAGE_INPUT_DELAY));
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(processing.GetCurrentChild(), delay);
    // The screen itself is not shown, so isVisible() would be false for its pages; isVisibleTo()
    // tells whether the page would appear if the screen did.
    EXPECT_TRUE(delay->isVisibleTo(&processing));

    // The input source row is the preamp page's.
    processing.ShowPreampTab();
    auto *preamp = qobject_cast<cInputChannelPreampForm *>(processing.GetPage(cProcessingForm::PAGE_PREAMP));
    ASSERT_NE(preamp, nullptr);
    EXPECT_EQ(processing.GetCurrentChild(), preamp);
    EXPECT_TRUE(preamp->GetSourcePanel()->isVisibleTo(&processing));
    EXPECT_FALSE(delay->isVisibleTo(&processing));

    // No tab call here: selecting a channel of another type is enough to change the page.
    cTouchScreenModel::Holder()->SetSelectedChannel(cTouchScreenModel::Channel(MIDI_STRIP_CHANNEL, 1));
    auto *midi = qobject_cast<cMIDIStripForm *>(processing.GetPage(cProcessingForm::PAGE_MIDI_STRIP));
    ASSERT_NE(midi, nullptr);
    EXPECT_EQ(processing.GetCurrentChild(), midi);
    EXPECT_TRUE(midi->isVisibleTo(&processing));
    EXPECT_FALSE(preamp->isVisibleTo(&processing));

    cTouchScreenModel::Holder()->SetSelectedChannel(cTouchScreenModel::Channel(DCA_CHANNEL, 0));
    EXPECT_FALSE(midi->isVisibleTo(&processing));
    EXPECT_NE(processing.GetCurrentChild(), static_cast<cFormBase *>(midi));
}
} // namespace
