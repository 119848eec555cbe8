// The channel range sub-form: its generated widget set at both screen
// factors, the validity it reports for a range (order, channels missing
// from the configuration), the nearest meaning of a number not in the data
// set, mute groups at the DCA end, and which changes count as the user's.
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelSelectRangeForm.h"

#include "SoftkeySubFormFixture.h"

#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/QtPrinters.h"

#include <QSignalSpy>

namespace ChannelSelectRangeFormTestDetail
{
// What the soft-key page names its range form.
constexpr const char *RANGE_FORM_NAME = "Softkey ABCDRange";

// Joins the texts of the direct children only, so text displays nested deeper, such as those
// inside an edit or a list, stay out. One caption comes back as it is, two as "A|B", none as an
// empty string.
QString Captions(QWidget *component)
{
    QStringList captions;
    for (cTextDisplay *text : component->findChildren<cTextDisplay *>(QString(), Qt::FindDirectChildrenOnly))
        captions << text->GetText();
    return captions.join('|');
}
} // namespace ChannelSelectRangeFormTestDetail

// Puts a shown range form on the fixture's page and listens to its change and validity signals.
// The default constructor leaves the factor at 1.0; a derived fixture passes its own through the
// other one.
class ChannelSelectRangeFormTest : public SoftkeySubFormFixture
{
protected:
    ChannelSelectRangeFormTest() = default;
    explicit ChannelSelectRangeFormTest(double factor) : SoftkeySubFormFixture(factor) {}

    void SetUp() override
    {
        SoftkeySubFormFixture::SetUp();
        // The base SetUp has to run first, since it makes the page, the channel model and the rack
        // that the form is built on.
        mForm = new cChannelSelectRangeForm(mPage.get(), ChannelSelectRangeFormTestDetail::RANGE_FORM_NAME,
                                            mPage.get());
        mForm->show();
        // The spies start after the form has been built and shown, so signals from its
        // construction are not in their counts and a test can compare with plain numbers from
        // zero.
        mChanges = std::make_unique<QSignalSpy>(mForm, &cChannelSelectRangeForm::FormControlsChanged);
        mValidity = std::make_unique<QSignalSpy>(mForm, &cChannelSelectRangeForm::SelectionValidityChanged);
    }
    void TearDown() override
    {
        // Runs SetUp backwards. The form goes while its page and the channel model still live; a
        // deleted widget also leaves its parent's list of children, so the page cannot delete it a
        // second time.
        mValidity.reset();
        mChanges.reset();
        delete mForm;
        SoftkeySubFormFixture::TearDown();
    }
    void OfferMonoGroups()
    {
        // The count is handed over beside the array and has to match its length.
        const eChannelStripType types[] = {MONO_GROUP_CHANNEL};
        mForm->SetChannelTypes(sChannelTypes{types, 1}, "Group");
    }
    // False means either that the last signal said invalid or that no signal came at all; true
    // needs a signal. That is why the tests also ask the form itself through IsSelectionValid.
    bool LastValidity() const { return !mValidity->isEmpty() && mValidity->last().at(0).toBool(); }
    template <class T> T *Named(const char *name) const { return SoftkeySubFormTestDetail::Named<T>(mForm, name); }

    cChannelSelectRangeForm *mForm = nullptr;
    std::unique_ptr<QSignalSpy> mChanges;
    std::unique_ptr<QSignalSpy> mValidity;
};

TEST_F(ChannelSelectRangeFormTest, TheGeneratedWidgetsStandWhereTheScreenExpectsThem)
{
    using namespace ChannelSelectRangeFormTestDetail;
    // The last argument locks the type; the checks at the end of this test see the selector
    // disabled by it.
    mForm->SetChannelType(INPUT_CHANNEL, "Channel Type", true);
    EXPECT_EQ(mForm->objectName(), RANGE_FORM_NAME);
    EXPECT_EQ(mForm->size(), QSize(600, 110));

    struct sPlace
    {
        const char *mName;
        QRect mRect;
    };
    // Each rectangle is in the coordinates of the widget's own parent. So both name labels can
    // stand at 0,0 with 80 by 30, which is the size of the colour panels.
    for (const sPlace &p : {sPlace{"mChannelTypeComponent", {0, 0, 160, 57}},
                            sPlace{"mStartChannelNumberComponent", {180, 0, 80, 85}},
                            sPlace{"mStartLCDColourPanel", {270, 25, 80, 30}},
                            sPlace{"mStartChannelNameLabel", {0, 0, 80, 30}},
                            sPlace{"mStartValidImage", {360, 31, 18, 18}},
                            sPlace{"mEndChannelNumberComponent", {400, 0, 80, 85}},
                            sPlace{"mEndLCDColourPanel", {490, 25, 80, 30}},
                            sPlace{"mEndChannelNameLabel", {0, 0, 80, 30}},
                            sPlace{"mEndValidImage", {580, 31, 18, 18}},
                            sPlace{"mRangeOrderWarning", {0, 67, 598, 30}}})
    {
        QWidget *widget = Named<QWidget>(p.mName);
        // Ends the test at the first missing widget, because the next line dereferences it; the
        // name in the message tells which row failed.
        ASSERT_NE(widget, nullptr) << p.mName;
        EXPECT_EQ(widget->geometry(), p.mRect) << p.mName;
    }
    for (const char *edit : {"mStartChannelNumberEdit", "mEndChannelNumberEdit"})
    {
        auto *widget = Named<cValueWidget>(edit);
        ASSERT_NE(widget, nullptr) << edit;
        EXPECT_EQ(widget->size(), QSize(60, 40)) << edit;
    }
    EXPECT_EQ(Named<cListSelectionWidget>("mChannelTypeSelect")->size(), QSize(160, 35));
    EXPECT_EQ(Captions(Named<QWidget>("mStartChannelNumberComponent")), "Start");
    EXPECT_EQ(Captions(Named<QWidget>("mEndChannelNumberComponent")), "End");
    // Icon name and text are what the widgets hold, whether or not they are on screen. When they
    // are shown is the matter of the validity tests.
    EXPECT_EQ(Named<cImageWidget>("mStartValidImage")->GetIconName(), "CROSS");
    EXPECT_EQ(Named<cStyledPanel>("mStartLCDColourPanel")->GetBaseStyle(), "GREY_INNER_SUB_PANEL");
    EXPECT_EQ(Named<cTextDisplay>("mRangeOrderWarning")->GetText(),
              "Start value must be less than or equal to End Value");

    // Locked to input channels, as the soft-key page uses it.
    EXPECT_EQ(mForm->Ui().mChannelTypeLabel->GetText(), "Channel Type");
    EXPECT_EQ(mForm->GetChannelTypeSelect()->GetSelectedItemText(),
              cProjectUIUtility::GetChannelTypeFullName(INPUT_CHANNEL, true));
    EXPECT_FALSE(mForm->GetChannelTypeSelect()->isEnabled());
    EXPECT_TRUE(mForm->HasChannelStripType(INPUT_CHANNEL));
    EXPECT_FALSE(mForm->HasChannelStripType(DCA_CHANNEL));
}

// One range and what the form should make of it. The warning belongs to the order of the two
// numbers, the crosses to numbers that do not exist, and either of them makes the range invalid.
struct sRangeCase
{
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char *mName;
    // Start and end count from zero, as channel strip keys do.
    UBYTE mStart;
    UBYTE mEnd;
    bool mValid;
    bool mWarning;
    bool mStartCross;
    bool mEndCross;
};

// The base is already a test fixture, so only the parameter interface is added to it.
class ChannelSelectRangeValidityTest : public ChannelSelectRangeFormTest,
                                       public testing::WithParamInterface<sRangeCase>
{
};

// Two mono groups: numbers 0 and 1 exist, 2 does not.
TEST_P(ChannelSelectRangeValidityTest, TheFormReportsARangesValidityAndShowsWhy)
{
    const sRangeCase &c = GetParam();
    OfferMonoGroups();
    // The two ends are set one after the other, and the range between the two calls may have
    // another validity than the final one. For that reason the last signal is compared and not
    // their number.
    mForm->SetSelectedStartChannelNumber(c.mStart);
    mForm->SetSelectedEndChannelNumber(c.mEnd);
    EXPECT_EQ(mForm->IsSelectionValid(), c.mValid);
    EXPECT_EQ(LastValidity(), c.mValid);
    EXPECT_EQ(mForm->Ui().mRangeOrderWarning->isVisible(), c.mWarning);
    EXPECT_EQ(mForm->Ui().mStartValidImage->isVisible(), c.mStartCross);
    EXPECT_EQ(mForm->Ui().mEndValidImage->isVisible(), c.mEndCross);
    // Lets queued calls arrive before the count is read; a change told late would otherwise slip
    // past the check for zero.
    Settle();
    EXPECT_EQ(mChanges->count(), 0) << "a setter is not the user's change";
}

// Start 1 and end 0 both exist, so there is no cross, but 1 is above 0 and the warning shows. With
// 2 and 2 the order is right and both numbers are missing: two crosses, no warning. With 0 and 2
// the end alone is crossed. Equal ends, as in 1 and 1, are a valid range of one channel.
INSTANTIATE_TEST_SUITE_P(Ranges, ChannelSelectRangeValidityTest,
                         testing::Values(sRangeCase{"StartAboveEnd", 1, 0, false, true, false, false},
                                         sRangeCase{"OneChannel", 1, 1, true, false, false, false},
                                         sRangeCase{"Ordered", 0, 1, true, false, false, false},
                                         sRangeCase{"BothMissing", 2, 2, false, false, true, true},
                                         sRangeCase{"EndMissing", 0, 2, false, false, false, true}),
                         [](const testing::TestParamInfo<sRangeCase> &info) { return info.param.mName; });

TEST_F(ChannelSelectRangeFormTest, InputsFiveToThreeWarnAndThreeToThreeIsValid)
{
    mForm->SetChannelType(INPUT_CHANNEL, "Channel Type", true);
    // Numbers count from zero, so 4 and 2 are the inputs five and three of the test's name. 4 is
    // above 2 and the warning shows; lowering the start to 2 gives equal ends, which clears it
    // without touching the end.
    mForm->SetSelectedStartChannelNumber(4);
    mForm->SetSelectedEndChannelNumber(2);
    EXPECT_FALSE(mForm->IsSelectionValid());
    EXPECT_TRUE(mForm->Ui().mRangeOrderWarning->isVisible());
    mForm->SetSelectedStartChannelNumber(2);
    EXPECT_TRUE(mForm->IsSelectionValid());
    EXPECT_TRUE(LastValidity());
    EXPECT_FALSE(mForm->Ui().mRangeOrderWarning->isVisible());
    EXPECT_EQ(mForm->GetStartChannelStripKey(), (sChannelStripKey{INPUT_CHANNEL, 2}));
    // Compared with what the name manager holds for the same key, so the test does not depend on
    // the wording of default names.
    EXPECT_EQ(mForm->Ui().mStartChannelNameLabel->GetText(), Names()->GetName(sChannelStripKey{INPUT_CHANNEL, 2}));
}

TEST_F(ChannelSelectRangeFormTest, TheRightOfAStereoInputPairSelectsItsLeft)
{
    // Pair index 3 covers the zero-based numbers 6 and 7, the left and the right. The new rack
    // goes in first, then the utility is told, then the form, so that each is told after the one
    // before it is up to date.
    UseRack(SoftkeySubFormTestDetail::TestRack(2, 2, 3)); // inputs 7 and 8
    cProjectUIUtility::InputConfigurationChanged();
    mForm->MixerConfigurationChanged();
    mForm->SetChannelType(INPUT_CHANNEL, "Channel Type", true);
    // The precondition of the test: 7 has to be absent from the number list, or the setter would
    // simply select it.
    ASSERT_FALSE(mForm->GetStartDriver()->IsDataRepresentedWithinBounds(7));
    mForm->SetSelectedStartChannelNumber(7);
    // Key and number driver must agree on the left channel; if only one of them moved, the edit
    // would show another channel than the form reports.
    EXPECT_EQ(mForm->GetStartChannelStripKey().mChannelStripNumber, 6);
    EXPECT_EQ(mForm->GetStartDriver()->GetSelectedData(), 6);
}

TEST_F(ChannelSelectRangeFormTest, ANumberWithNoMeaningIsTracedAndChangesNothing)
{
    mForm->SetChannelType(INPUT_CHANNEL, "Channel Type", true);
    mForm->SetSelectedStartChannelNumber(5);
    // The trace is read from standard output. Google Test allows one capture at a time, so each is
    // collected before the next begins.
    testing::internal::CaptureStdout();
    mForm->SetSelectedStartChannelNumber(200);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Channel type number 200 not available in current data selection"), std::string::npos) << out;
    // The refused 200 leaves the 5 that was set before it.
    EXPECT_EQ(mForm->GetStartChannelStripKey().mChannelStripNumber, 5);

    testing::internal::CaptureStdout();
    // The form offers inputs only, so the DCA type is refused and the key keeps its type. The 13
    // in the expected text is the numeric value of DCA_CHANNEL, so renumbering that enum would
    // fail this check.
    mForm->SetSelectedChannelStripKeyType(DCA_CHANNEL);
    const std::string type = testing::internal::GetCapturedStdout();
    EXPECT_NE(type.find("Channel type 13 not available in current selection"), std::string::npos) << type;
    EXPECT_EQ(mForm->GetStartChannelStripKey().mChannelStripType, INPUT_CHANNEL);
}

TEST_F(ChannelSelectRangeFormTest, ADCARangeEndingPastTheDCAsShowsAMuteGroup)
{
    const eChannelStripType types[] = {INPUT_CHANNEL, DCA_CHANNEL};
    mForm->SetChannelTypes(sChannelTypes{types, 2}, "Channel Type");
    mForm->SetSelectedChannelStripKeyType(DCA_CHANNEL);
    // Asked after the type has become DCA, as the end driver's list depends on the type. Where
    // that list does not reach 24 the test counts as skipped, not failed, and TearDown still runs.
    if (!mForm->GetEndDriver()->IsDataRepresentedWithinBounds(24))
        GTEST_SKIP() << "the DCA number list stops at the last DCA: no mute group can be chosen";
    mForm->SetSelectedEndChannelNumber(24);
    // The key keeps the DCA type for a mute group; just the number tells them apart. Number 24 is
    // shown as the first mute group.
    EXPECT_EQ(mForm->GetEndChannelStripKey(), (sChannelStripKey{DCA_CHANNEL, 24}));
    EXPECT_EQ(mForm->Ui().mEndChannelNameLabel->GetText(), "Mute Group 1");
}

TEST_F(ChannelSelectRangeFormTest, TheUsersTypeAndNumberChangesAreToldOnceEach)
{
    const eChannelStripType types[] = {INPUT_CHANNEL, MONO_GROUP_CHANNEL};
    mForm->SetChannelTypes(sChannelTypes{types, 2}, "Channel Type");
    // Made after the types are set, so it counts the pick alone. The fixture's own change spy has
    // been listening since SetUp, so its count of 1 below also shows that SetChannelTypes told no
    // change.
    QSignalSpy types_(mForm, &cChannelSelectRangeForm::SelectedTypeChanged);
    // The true marks the selection as the user's. Index 1 is the second type offered, the mono
    // groups, and the one pick moves both ends of the range to it.
    mForm->GetChannelTypeSelect()->GetUserControl()->SetSelectedIndex(1, true);
    EXPECT_EQ(mForm->GetStartChannelStripKey().mChannelStripType, MONO_GROUP_CHANNEL);
    EXPECT_EQ(mForm->GetEndChannelStripKey().mChannelStripType, MONO_GROUP_CHANNEL);
    ASSERT_EQ(types_.count(), 1);
    EXPECT_EQ(mChanges->count(), 1);

    QSignalSpy keys(mForm, &cChannelSelectRangeForm::SelectedChannelStripKeyChanged);
    // Changes the end number through its driver, as an edit does, and not through the form's quiet
    // setter. The driver's echo arrives in Settle, so the total must be 2, one for the type and
    // one for the number, and not 3.
    mForm->GetEndDriver()->SetSelectedData(1);
    Settle();
    EXPECT_EQ(mForm->GetEndChannelStripKey().mChannelStripNumber, 1);
    EXPECT_EQ(keys.count(), 1);
    EXPECT_EQ(mChanges->count(), 2) << "the edit's echo is no second change";
}

TEST_F(ChannelSelectRangeFormTest, TheSameTypesAgainChangeNothingNotEvenTheCaption)
{
    const eChannelStripType types[] = {INPUT_CHANNEL, MONO_GROUP_CHANNEL};
    mForm->SetChannelTypes(sChannelTypes{types, 2}, "First");
    mForm->SetSelectedChannelStripKeyType(MONO_GROUP_CHANNEL);
    // Equal types in equal order are taken as no change: the selection stays on index 1 and even
    // the new caption is dropped.
    mForm->SetChannelTypes(sChannelTypes{types, 2}, "Second");
    EXPECT_EQ(mForm->Ui().mChannelTypeLabel->GetText(), "First");
    EXPECT_EQ(mForm->GetChannelTypeSelect()->CurrentIndex(), 1);
    // The order counts too. The same two types swapped are a new list, so the caption is taken
    // over. Index 0 is here both the first entry and the new place of the mono groups.
    const eChannelStripType swapped[] = {MONO_GROUP_CHANNEL, INPUT_CHANNEL};
    mForm->SetChannelTypes(sChannelTypes{swapped, 2}, "Third");
    EXPECT_EQ(mForm->Ui().mChannelTypeLabel->GetText(), "Third");
    EXPECT_EQ(mForm->GetChannelTypeSelect()->CurrentIndex(), 0);
}

TEST_F(ChannelSelectRangeFormTest, AMixerConfigurationChangeKeepsTheStartNumber)
{
    OfferMonoGroups();
    mForm->SetSelectedStartChannelNumber(1);
    mForm->SetSelectedEndChannelNumber(1);
    // The mono groups grow from two to four, so number 1 exists before and after, and the range of
    // 1 to 1 must survive the rebuilt lists. The rack is replaced before the utility and the form
    // are told.
    UseRack(SoftkeySubFormTestDetail::TestRack(4));
    cProjectUIUtility::MixerConfigurationChanged();
    mForm->MixerConfigurationChanged();
    EXPECT_EQ(mForm->GetStartChannelStripKey(), (sChannelStripKey{MONO_GROUP_CHANNEL, 1}));
    EXPECT_EQ(mForm->GetEndChannelStripKey(), (sChannelStripKey{MONO_GROUP_CHANNEL, 1}));
    EXPECT_TRUE(mForm->IsSelectionValid());
}

TEST_F(ChannelSelectRangeFormTest, ResetAndTheNumberBoxes)
{
    OfferMonoGroups();
    mForm->SetSelectedStartChannelNumber(1);
    // Disabled by hand so that the check after Reset can see it enabled again. Reset takes both
    // numbers to 0 but keeps the mono group type.
    mForm->GetChannelTypeSelect()->setEnabled(false);
    mForm->Reset();
    EXPECT_EQ(mForm->GetStartChannelStripKey(), (sChannelStripKey{MONO_GROUP_CHANNEL, 0}));
    EXPECT_EQ(mForm->GetEndChannelStripKey(), (sChannelStripKey{MONO_GROUP_CHANNEL, 0}));
    EXPECT_TRUE(mForm->GetChannelTypeSelect()->isEnabled());
    // True disables, the other way round from setEnabled. Both number components follow the one
    // call.
    mForm->DisableChannelNumberBox(true);
    EXPECT_FALSE(mForm->Ui().mStartChannelNumberComponent->isEnabled());
    EXPECT_FALSE(mForm->Ui().mEndChannelNumberComponent->isEnabled());
    mForm->DisableChannelNumberBox(false);
    EXPECT_TRUE(mForm->Ui().mEndChannelNumberComponent->isEnabled());
    Settle();
    EXPECT_EQ(mChanges->count(), 0);
}

TEST_F(ChannelSelectRangeFormTest, ARenamedEndChannelShowsItsNewName)
{
    OfferMonoGroups();
    mForm->SetSelectedEndChannelNumber(1);
    Names()->SetName(sChannelStripKey{MONO_GROUP_CHANNEL, 1}, "Drums");
    // The new name is told through queued calls, so the label is read after they have run.
    Settle();
    EXPECT_EQ(mForm->Ui().mEndChannelNameLabel->GetText(), "Drums");
}

// The same fixture with the screen factor 1.5, handed down before SetUp builds the model and the
// form.
class ChannelSelectRangeFormScaledTest : public ChannelSelectRangeFormTest
{
protected:
    ChannelSelectRangeFormScaledTest() : ChannelSelectRangeFormTest(1.5) {}
};

TEST_F(ChannelSelectRangeFormScaledTest, AtOneAndAHalfTheFormAndItsWidgetsScale)
{
    // 600 by 110 becomes 900 by 165. Halves round up: the image's top of 31 gives 46.5 and so 47,
    // the warning's top of 67 gives 100.5 and so 101. The other values come out whole, such as 580
    // to 870 and 598 to 897.
    EXPECT_EQ(mForm->size(), QSize(900, 165));
    EXPECT_EQ(mForm->Ui().mEndValidImage->geometry(), QRect(870, 47, 27, 27));
    EXPECT_EQ(mForm->Ui().mRangeOrderWarning->geometry(), QRect(0, 101, 897, 45));
}
