// The surface's soft key setup page as the host of the seven sub-forms and
// the eight option panels: each stands at the same place beside the
// function list, inside the page, and exactly one shows at a time; the
// talkback form shows first, and a number beyond them changes nothing. The A-D range's channel range
// form offers input channels only, its type list locked.
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm.h"

#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ABCDSetRangeSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/BookmarkSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelProcessingSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelSelectRangeForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormFixture.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/TalkbackSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/USBMediaTransportSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/VirtualSoundCheckSoftkeyForm.h"

#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/QtPrinters.h"

#include <functional>
#include <memory>
#include <string>

namespace SoftkeySetupFormTestDetail
{
using S = cSoftkeySetupForm;

struct sSubFormCase
{
    const char *mLabel;
    int mWhich;
    const char *mObjectName;
    // The host's typed getter for the same form.
    std::function<QWidget *(const S &)> mGetter;
};

const sSubFormCase SUB_FORMS[] = {
    {"Talkback", S::SUB_FORM_TALKBACK, "TalkbackSoftkeyForm", [](const S &s) { return s.GetTalkbackForm(); }},
    {"ABCDSource", S::SUB_FORM_ABCD_SOURCE, "ABCDSetRangeSoftkeyForm",
     [](const S &s) { return s.GetABCDSourceForm(); }},
    {"ChannelProcessing", S::SUB_FORM_CHANNEL_PROCESSING, "ChannelProcessingSoftkeyForm",
     [](const S &s) { return s.GetChannelProcessingForm(); }},
    {"ChannelRange", S::SUB_FORM_CHANNEL_RANGE, S::CHANNEL_RANGE_FORM_NAME,
     [](const S &s) { return s.GetChannelRangeForm(); }},
    {"Bookmark", S::SUB_FORM_BOOKMARK, "BookmarkSoftkeyForm", [](const S &s) { return s.GetBookmarkForm(); }},
    {"USBMediaTransport", S::SUB_FORM_USB_MEDIA_TRANSPORT, "USBMediaTransportSoftkeyForm",
     [](const S &s) { return s.GetUSBMediaTransportForm(); }},
    {"VirtualSoundCheck", S::SUB_FORM_VIRTUAL_SOUND_CHECK, "VirtualSoundCheckSoftkeyForm",
     [](const S &s) { return s.GetVirtualSoundCheckForm(); }},
    {"CustomMIDI", S::SUB_FORM_CUSTOM_MIDI, "CustomMIDISoftkeyForm", [](const S &s) { return s.GetCustomMIDIForm(); }},
    {"InvertLED", S::SUB_FORM_INVERT_LED, "InvertLEDForm", [](const S &s) { return s.GetInvertLEDForm(); }},
    {"LEDOnOff", S::SUB_FORM_LED_ON_OFF, "LEDOnOffForm", [](const S &s) { return s.GetLEDOnOffForm(); }},
    {"FXUnit", S::SUB_FORM_FX_UNIT, "FXUnitSelectForm", [](const S &s) { return s.GetFXUnitForm(); }},
    {"Gain", S::SUB_FORM_GAIN, "MinMaxGainForm", [](const S &s) { return s.GetGainForm(); }},
    {"PAFLChannel", S::SUB_FORM_PAFL_CHANNEL, "PAFLChannelSelectForm", [](const S &s) { return s.GetPAFLChannelForm(); }},
    {"SceneControl", S::SUB_FORM_SCENE_CONTROL, "SceneControlForm", [](const S &s) { return s.GetSceneControlForm(); }},
    {"SelMixPAFL", S::SUB_FORM_SEL_MIX_PAFL, "SelMixPAFLComboForm", [](const S &s) { return s.GetSelMixPAFLForm(); }},
};

// The object names of the sub-forms that show.
QStringList Shown(const S &host)
{
    QStringList shown;
    for (int which = 0; which < S::NUMBER_OF_SUB_FORMS; ++which)
        if (host.GetSubForm(which)->isVisible())
            shown << host.GetSubForm(which)->objectName();
    return shown;
}
} // namespace SoftkeySetupFormTestDetail

class SoftkeySetupFormTest : public SoftkeySubFormFixture
{
protected:
    explicit SoftkeySetupFormTest(double factor = 1.0) : SoftkeySubFormFixture(factor) {}

    void SetUp() override
    {
        SoftkeySubFormFixture::SetUp();
        mHost = std::make_unique<cSoftkeySetupForm>(FormTestControlData(), nullptr);
        mHost->show();
    }
    void TearDown() override
    {
        mHost.reset();
        SoftkeySubFormFixture::TearDown();
    }

    // Every sub-form is the host's child at `place` and lies inside it.
    void ExpectAllPlacedAt(QPoint place)
    {
        for (int which = 0; which < cSoftkeySetupForm::NUMBER_OF_SUB_FORMS; ++which)
        {
            QWidget *form = mHost->GetSubForm(which);
            ASSERT_NE(form, nullptr) << which;
            EXPECT_EQ(form->parentWidget(), mHost.get()) << which;
            EXPECT_EQ(form->pos(), place) << form->objectName().toStdString();
            EXPECT_TRUE(mHost->rect().contains(form->geometry())) << form->objectName().toStdString() << " leaves the page";
        }
    }

    std::unique_ptr<cSoftkeySetupForm> mHost;
};

TEST_F(SoftkeySetupFormTest, EverySubFormAndOptionPanelStandsBesideTheListAndTheTalkbackFormShowsFirst)
{
    using namespace SoftkeySetupFormTestDetail;
    EXPECT_EQ(mHost->objectName(), "SoftkeySetupForm");
    EXPECT_EQ(mHost->size(), QSize(770, 502));
    ExpectAllPlacedAt(QPoint(160, 80));
    EXPECT_EQ(mHost->GetShownSubForm(), S::SUB_FORM_TALKBACK);
    EXPECT_EQ(Shown(*mHost), QStringList({"TalkbackSoftkeyForm"}));
}

class SoftkeySetupFormSubFormTest : public SoftkeySetupFormTest,
                                    public testing::WithParamInterface<SoftkeySetupFormTestDetail::sSubFormCase>
{
};

TEST_P(SoftkeySetupFormSubFormTest, ShowingASubFormShowsItAloneAndShowingAnotherHidesIt)
{
    using namespace SoftkeySetupFormTestDetail;
    const sSubFormCase &c = GetParam();
    QWidget *form = mHost->GetSubForm(c.mWhich);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), c.mObjectName);
    EXPECT_EQ(form, c.mGetter(*mHost));

    mHost->ShowSubForm(c.mWhich);
    EXPECT_EQ(mHost->GetShownSubForm(), c.mWhich);
    EXPECT_EQ(Shown(*mHost), QStringList({c.mObjectName}));

    const int next = (c.mWhich + 1) % S::NUMBER_OF_SUB_FORMS;
    mHost->ShowSubForm(next);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Shown(*mHost), QStringList({mHost->GetSubForm(next)->objectName()}));
}

INSTANTIATE_TEST_SUITE_P(SubForms, SoftkeySetupFormSubFormTest, testing::ValuesIn(SoftkeySetupFormTestDetail::SUB_FORMS),
                         [](const testing::TestParamInfo<SoftkeySetupFormTestDetail::sSubFormCase> &info) {
                             return std::string(info.param.mLabel);
                         });

TEST_F(SoftkeySetupFormTest, ANumberBeyondTheFormsIsRefusedAndTheShownFormStays)
{
    using namespace SoftkeySetupFormTestDetail;
    mHost->ShowSubForm(S::SUB_FORM_BOOKMARK);
    for (int wrong : {-1, int(S::NUMBER_OF_SUB_FORMS), 255})
    {
        mHost->ShowSubForm(wrong);
        EXPECT_EQ(mHost->GetShownSubForm(), S::SUB_FORM_BOOKMARK) << wrong;
        EXPECT_EQ(Shown(*mHost), QStringList({"BookmarkSoftkeyForm"})) << wrong;
        EXPECT_EQ(mHost->GetSubForm(wrong), nullptr) << wrong;
    }
}

TEST_F(SoftkeySetupFormTest, TheRangeFormOffersInputChannelsOnlyWithItsTypeListLocked)
{
    cChannelSelectRangeForm *range = mHost->GetChannelRangeForm();
    EXPECT_TRUE(range->HasChannelStripType(INPUT_CHANNEL));
    EXPECT_FALSE(range->HasChannelStripType(MONO_GROUP_CHANNEL));
    EXPECT_EQ(range->GetChannelTypeSelect()->Count(), 1);
    EXPECT_FALSE(range->GetChannelTypeSelect()->isEnabled());
    EXPECT_EQ(range->Ui().mChannelTypeLabel->GetText(), "Channel Type");
    EXPECT_EQ(range->GetStartChannelStripKey().mChannelStripType, INPUT_CHANNEL);
}

class SoftkeySetupFormScaledTest : public SoftkeySetupFormTest
{
protected:
    SoftkeySetupFormScaledTest() : SoftkeySetupFormTest(1.5) {}
};

TEST_F(SoftkeySetupFormScaledTest, AtOneAndAHalfThePlaceScalesAndEverySubFormStaysInsideThePage)
{
    EXPECT_EQ(mHost->size(), QSize(1155, 753));
    ExpectAllPlacedAt(QPoint(240, 120));
    EXPECT_EQ(mHost->GetTalkbackForm()->size(), QSize(900, 225));
}
