// The names and colours page offscreen on the real channel model's name and
// colour manager, with the real rack discovery object holding which input
// pairs are stereo: the shown channel and its listening, the carry-over to
// the right half of a stereo pair, the reset confirmations, and notices
// arriving from another thread, also for a page already gone.
#include "TouchScreen/Forms/Setup/Control/NameAndColourForm.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTCommon/RepresentedData.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/ChannelColourSelectWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "Support/QtPrinters.h"
#include "Support/SharedCaptionsTranslator.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Setup/RackDiscoveryFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include <algorithm>

#include <memory>
#include <thread>
#include <vector>

namespace NameAndColourFormTestDetail
{
// Numbers count from 0, while names and messages count from 1: Input(0) is the channel shown as 1.
// The number is narrowed to a UBYTE, so it must stay within 0 to 255.
sChannelStripKey Input(int number)
{
    return sChannelStripKey{INPUT_CHANNEL, UBYTE(number)};
}

// Tests drive the page through its drivers and buttons and read the outcome from the name and
// colour manager. The page is made anew for each test, already shown, on a rack with known stereo
// pairs.
class NameAndColourFormTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        // The strip types' channel lists, as the program's holder makes them.
        cProjectUIUtility::Init();
        // Inputs 1+2 and 5+6 stereo, 3+4 mono.
        ASSERT_TRUE(mRack.Start(cRackDiscoveryFixture::MixerConfiguration(), cRackDiscoveryFixture::Table({0, 2})));
        // Borrowed from the holder and not owned here. The page is built last, once the channel
        // lists, the stereo pairs and the manager are all in place.
        mManager = cUIManagerHolder::Instance()->GetUINameColourManager();
        ASSERT_NE(mManager, nullptr);
        mForm = std::make_unique<cNameAndColourForm>(FormTestControlData(), nullptr);
        mForm->show();
    }
    void TearDown() override
    {
        // Undoes SetUp() backwards: the page goes while the manager it may be listening to still
        // exists, then the rack and the channel lists, and the model last.
        mForm.reset();
        mRack.Stop();
        cProjectUIUtility::CleanUp();
        mModel.reset();
    }
    // The drivers' values come back through the core before the page hears
    // of them.
    void SelectRange(int first, int last)
    {
        {
            // Both ends are set under one lock, so the core does not poll between them and pick up
            // half a range. The inner braces release the lock before Reaches() starts to tick the
            // core.
            cSyscallPollLocker lock;
            mForm->GetEndDriver()->SetSelectedData(UWORD(last));
            mForm->GetStartDriver()->SetSelectedData(UWORD(first));
        }
        // A failed ASSERT returns from this helper alone. The calling test carries on with the
        // failure recorded, and the message names the range that did not arrive.
        ASSERT_TRUE(Reaches(first, last)) << "range " << first << "-" << last << " never reached the page";
    }
    bool Reaches(int first, int last)
    {
        // Each turn ticks the core and then runs the Qt events, because a driver's value needs
        // both to reach the page. It returns false if the range has not arrived by the limit.
        return cTouchScreenModel::Until(
            [&]
            {
                cCoreRunner::Tick();
                QCoreApplication::processEvents();
                return mForm->GetFirstChannel() == first && mForm->GetLastChannel() == last;
            },
            5000);
    }
    // Press and release are sent as two events, at a point just inside the widget's corner.
    static void Press(cSwitchWidget *widget)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }

    // The page is declared last, so it is destroyed first if TearDown() did not get to it.
    std::unique_ptr<cTouchScreenModel> mModel;
    cFormTestSwitchImages mImages;
    cRackDiscoveryFixture mRack;
    cUINameColourManager *mManager = nullptr;
    std::unique_ptr<cNameAndColourForm> mForm;
};
} // namespace NameAndColourFormTestDetail

namespace
{
using namespace NameAndColourFormTestDetail;

TEST_P(NameAndColourFormTest, OneChannelShowsItsNameAndIsFollowedARangeIsNot)
{
    mManager->SetName(Input(0), QStringLiteral("Kick"));
    mManager->SetColour(Input(0), LCD_BACKLIGHT_MAGENTA);
    // Index 0 selects the input channels. The name and colour were set beforehand, so this shows
    // that the page reads the present values and does not depend on a later notice.
    mForm->ChannelTypeChanged(0);
    EXPECT_EQ(mForm->GetNameEditButton()->GetLabelText(), QStringLiteral("Kick"));
    EXPECT_TRUE(mForm->GetNameEditButton()->isEnabled());
    EXPECT_EQ(mForm->GetColourSelect()->GetSelectedColour(), LCD_BACKLIGHT_MAGENTA);
    ASSERT_TRUE(mForm->IsListening());
    EXPECT_TRUE(mManager->GetNameListeners(Input(0)).contains(mForm.get()));

    // A rename elsewhere reaches the button once the GUI thread runs.
    mManager->SetName(Input(0), QStringLiteral("Snare"));
    QCoreApplication::processEvents();
    EXPECT_EQ(mForm->GetNameEditButton()->GetLabelText(), QStringLiteral("Snare"));

    // Five channels have no single name to show, so the button is emptied and disabled and the
    // colour falls back to the type's default. The page must also leave both listener lists, or a
    // rename of input 0 would still be written to the button.
    SelectRange(0, 4);
    EXPECT_EQ(mForm->GetFirstChannel(), 0);
    EXPECT_EQ(mForm->GetLastChannel(), 4);
    EXPECT_TRUE(mForm->GetNameEditButton()->GetLabelText().isEmpty());
    EXPECT_FALSE(mForm->GetNameEditButton()->isEnabled());
    EXPECT_FALSE(mForm->IsListening());
    EXPECT_FALSE(mManager->GetNameListeners(Input(0)).contains(mForm.get()));
    EXPECT_FALSE(mManager->GetColourListeners(Input(0)).contains(mForm.get()));
    EXPECT_EQ(mForm->GetColourSelect()->GetSelectedColour(),
              cProjectUIUtility::GetChannelStripDefaultColour(INPUT_CHANNEL));
    // The text counts from 1, so the range 0 to 4 reads "1 to 5".
    EXPECT_EQ(mForm->SelectedChannelsString(),
              QStringLiteral("%1 Channels 1 to 5").arg(cProjectUIUtility::GetChannelTypeFullName(INPUT_CHANNEL, true)));
}

// Both ends are counted from 0 and belong to the range, so {1, 1} means one channel.
struct sColourCase
{
    int mFirst;
    int mLast;
    std::vector<int> mColoured; // of inputs 0 to 7
};

TEST_P(NameAndColourFormTest, ColouringCarriesOverToTheRightHalfOfAStereoPairOnlyPastTheRangesEnd)
{
    // Pairs start on even inputs, and pairs 0 and 2 are stereo. A range ending at 4 stops on the
    // left half of pair 4 and 5, so 5 is coloured too. One ending at 5 is already complete and
    // must not spill to 6. The range {1, 1} starts on a right half, and its left half, input 0,
    // stays untouched: the carry-over goes to the right alone.
    const sColourCase cases[] = {
        {2, 4, {2, 3, 4, 5}}, // pair 5+6 stereo: input 6 too
        {0, 1, {0, 1}},       // pair 1+2 wholly inside
        {4, 5, {4, 5}},       // ends on a right half
        {2, 3, {2, 3}},       // pair 3+4 mono
        {1, 1, {1}},
    };
    for (const sColourCase &test : cases)
    {
        // Wipes the colours of the previous case, which would otherwise pass for a carry-over in
        // this one.
        for (int n = 0; n < 8; ++n)
            mManager->SetColour(Input(n), LCD_BACKLIGHT_OFF);
        SelectRange(test.mFirst, test.mLast);
        mForm->ApplyColour(LCD_BACKLIGHT_RED);
        // All eight inputs are checked, not just the expected ones, so a colour that spread too
        // far is found as well.
        for (int n = 0; n < 8; ++n)
        {
            const bool coloured = std::find(test.mColoured.begin(), test.mColoured.end(), n) != test.mColoured.end();
            EXPECT_EQ(mManager->GetLCDBacklightColour(Input(n)), coloured ? LCD_BACKLIGHT_RED : LCD_BACKLIGHT_OFF)
                << "range " << test.mFirst << "-" << test.mLast << ", input " << n;
        }
        EXPECT_EQ(mForm->GetColourSelect()->GetSelectedColour(), LCD_BACKLIGHT_RED);
    }
}

TEST_P(NameAndColourFormTest, NamingTheLeftHalfOfAStereoPairNamesBothAndResettingGivesBothItsNumber)
{
    for (int n = 0; n < 4; ++n)
        mManager->SetName(Input(n), QStringLiteral("Old"));
    // Input 1 is the right half of a stereo pair. Naming it leaves the left half as it was, so the
    // carry-over does not work backwards.
    SelectRange(1, 1);
    mForm->ApplyName(QStringLiteral("Right"));
    EXPECT_EQ(mManager->GetName(Input(0)), QStringLiteral("Old"));
    EXPECT_EQ(mManager->GetName(Input(1)), QStringLiteral("Right"));

    // From the left half the name is carried over: input 1 loses the "Right" it was just given.
    SelectRange(0, 0);
    mForm->ApplyName(QStringLiteral("Vox"));
    EXPECT_EQ(mManager->GetName(Input(0)), QStringLiteral("Vox"));
    EXPECT_EQ(mManager->GetName(Input(1)), QStringLiteral("Vox"));

    // Inputs 3+4 are mono: the left half alone.
    SelectRange(2, 2);
    mForm->ApplyName(QStringLiteral("Gtr"));
    EXPECT_EQ(mManager->GetName(Input(3)), QStringLiteral("Old"));

    // Covers one stereo and one mono pair. Inputs 0 and 1 share the number of the first, "1",
    // while 2 and 3 get their own, "3" and "4".
    SelectRange(0, 3);
    Press(mForm->GetNameResetButton());
    ASSERT_NE(mForm->GetNameResetPopup(), nullptr);
    // The answer is handed to the page directly, in place of a click in the popup. The popup goes
    // with it because the page checks which of its popups was answered.
    mForm->ActionPopupResult(mForm->GetNameResetPopup(), MESSAGE_RESULT_POSITIVE);
    EXPECT_EQ(mManager->GetName(Input(0)), QStringLiteral("1"));
    EXPECT_EQ(mManager->GetName(Input(1)), QStringLiteral("1")) << "the pair takes its first input's number";
    EXPECT_EQ(mManager->GetName(Input(2)), QStringLiteral("3"));
    EXPECT_EQ(mManager->GetName(Input(3)), QStringLiteral("4"));
}

TEST_P(NameAndColourFormTest, ResetsAskFirstNoChangesNothingAndAPressReplacesTheEarlierPopup)
{
    const QString type = cProjectUIUtility::GetChannelTypeFullName(INPUT_CHANNEL, true);
    SelectRange(2, 3);
    for (int n = 2; n < 4; ++n)
    {
        mManager->SetColour(Input(n), LCD_BACKLIGHT_CYAN);
        mManager->SetName(Input(n), QStringLiteral("Keep"));
    }
    Press(mForm->GetColourResetButton());
    // A QPointer turns null when its object is deleted, so it can be asked later whether the popup
    // is gone without touching freed memory.
    QPointer<cPopupMessage> first = mForm->GetColourResetPopup();
    ASSERT_FALSE(first.isNull());
    // Inputs 2 and 3 read "3 to 4" in the message. The colour word is left out here, as it depends
    // on the type and has a test of its own.
    EXPECT_TRUE(mForm->ColourResetMessage().startsWith(QStringLiteral("Reset the colour of %1 Channels 3 to 4 to ").arg(type)));
    mForm->ActionPopupResult(first, MESSAGE_RESULT_NEGATIVE);
    Press(mForm->GetNameResetButton());
    EXPECT_EQ(mForm->NameResetMessage(),
              QStringLiteral("Reset the name of %1 Channels 3 to 4 to default.\nContinue?").arg(type));
    mForm->ActionPopupResult(mForm->GetNameResetPopup(), MESSAGE_RESULT_NEGATIVE);
    // One channel is looked at for each reset: a No must leave both the colours and the names as
    // they were.
    EXPECT_EQ(mManager->GetLCDBacklightColour(Input(2)), LCD_BACKLIGHT_CYAN);
    EXPECT_EQ(mManager->GetName(Input(3)), QStringLiteral("Keep"));

    // The popup answered with No is replaced by this press, so at most one colour popup belongs to
    // the page at a time.
    Press(mForm->GetColourResetButton());
    EXPECT_TRUE(first.isNull()) << "the earlier popup is deleted, not left behind";
    // A popup that is not the page's changes nothing.
    mForm->ActionPopupResult(nullptr, MESSAGE_RESULT_POSITIVE);
    EXPECT_EQ(mManager->GetLCDBacklightColour(Input(3)), LCD_BACKLIGHT_CYAN);
    mForm->ActionPopupResult(mForm->GetColourResetPopup(), MESSAGE_RESULT_POSITIVE);
    for (int n = 2; n < 4; ++n)
        EXPECT_EQ(mManager->GetLCDBacklightColour(Input(n)),
                  cProjectUIUtility::GetChannelStripDefaultColour(INPUT_CHANNEL));

    // The page's popups go with it.
    QPointer<cPopupMessage> last = mForm->GetColourResetPopup();
    // No event loop runs between the reset of the page and the checks, so the popups must be gone
    // as soon as its destructor returns. A deletion left to the event loop would fail here.
    QPointer<cPopupMessage> name = mForm->GetNameResetPopup();
    mForm.reset();
    EXPECT_TRUE(last.isNull());
    EXPECT_TRUE(name.isNull());
}

// The colour reset names the default colour of the type shown, in the
// English word of its backlight colour.
TEST_P(NameAndColourFormTest, TheColourResetNamesTheShownTypesDefaultColour)
{
    // Pairs an index in the page's type list with the colour word expected for it. The indexes
    // have gaps, so this samples the list and does not cover it.
    const struct
    {
        int mTypeIndex;
        const char *mColour;
    } cases[] = {{0, "Green"}, {1, "Blue"}, {3, "Cyan"}, {7, "Yellow"}, {8, "Magenta"}, {11, "Red"}, {14, "White"}};
    for (const auto &c : cases)
    {
        mForm->ChannelTypeChanged(c.mTypeIndex);
        // The start and the end of the message are checked apart, which leaves the wording of type
        // and channels between them free. For index 0 the end must be " to Green.", then a new
        // line and "Continue?".
        const QString message = mForm->ColourResetMessage();
        EXPECT_TRUE(message.startsWith(QStringLiteral("Reset the colour of "))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(QStringLiteral(" to %1.\nContinue?").arg(QLatin1String(c.mColour))))
            << c.mTypeIndex << ": " << message.toStdString();
    }
}

TEST_P(NameAndColourFormTest, ATypeWithOneChannelHidesTheRangeAndWedgeNamesCannotBeEdited)
{
    const int wedge = 12;
    // Guards the index: if the type list were reordered, the test would stop here and not go on to
    // check another type's controls.
    ASSERT_EQ(cNameAndColourForm::TypeAt(wedge), MONO_WEDGE_CHANNEL);
    mForm->ChannelTypeChanged(wedge);
    EXPECT_FALSE(mForm->GetSelectAllButton()->isVisible());
    EXPECT_FALSE(mForm->GetStartControl()->isVisible());
    EXPECT_FALSE(mForm->GetEndControl()->isVisible());
    EXPECT_FALSE(mForm->GetNameEditButton()->isEnabled());
    EXPECT_FALSE(mForm->GetNameResetButton()->isEnabled());

    mForm->ChannelTypeChanged(1); // mono groups
    EXPECT_TRUE(mForm->GetSelectAllButton()->isVisible());
    EXPECT_TRUE(mForm->GetNameResetButton()->isEnabled());
    // Starts from a narrow range away from both ends, so that selecting all has to move the start
    // as well as the end.
    SelectRange(3, 3);
    mForm->SelectAllChannels();
    // The count turned into the last index: 24 channels would give 23. The assertion after it
    // rules out a type with a single channel, where "all" would prove nothing.
    const int top = int(cProjectUIUtility::GetRepresentedData(MONO_GROUP_CHANNEL)->mCount) - 1;
    ASSERT_GT(top, 0);
    EXPECT_TRUE(Reaches(0, top)) << mForm->GetFirstChannel() << "-" << mForm->GetLastChannel();
}

TEST_P(NameAndColourFormTest, NoticesFromAnotherThreadAreShownOnTheGuiThreadAndDroppedForAPageThatWent)
{
    cTraceCollector traces;
    // join() waits for the call to finish, so the page is not used by two threads at once. The
    // label is still the old one after it, which shows that the notice was queued and not carried
    // out on the calling thread.
    std::thread([this]() { mForm->NameChanged(Input(0), QStringLiteral("Queued")); }).join();
    EXPECT_NE(mForm->GetNameEditButton()->GetLabelText(), QStringLiteral("Queued")) << "touched off the GUI thread";
    QCoreApplication::processEvents();
    EXPECT_EQ(mForm->GetNameEditButton()->GetLabelText(), QStringLiteral("Queued"));
    EXPECT_EQ(traces.Count(QStringLiteral("Listening to wrong channel strip key")), 0);

    // Input 7 is not the channel shown, so the notice is traced once, yet its colour is still
    // taken over. The name notice before it was for input 0, which is shown, and left no trace.
    std::thread([this]() { mForm->ColourChanged(Input(7), LCD_BACKLIGHT_GREEN); }).join();
    QCoreApplication::processEvents();
    EXPECT_EQ(traces.Count(QStringLiteral("Listening to wrong channel strip key")), 1);
    EXPECT_EQ(mForm->GetColourSelect()->GetSelectedColour(), LCD_BACKLIGHT_GREEN) << "shown all the same";

    // A notice still queued when the page goes is dropped with it.
    std::thread([this]() { mForm->NameChanged(Input(0), QStringLiteral("Late")); }).join();
    // Kept as the listener base type, since that is what the manager's list holds. After the reset
    // it serves as an address to compare and is not dereferenced.
    const cNameChangeListener *page = mForm.get();
    mForm.reset();
    // Runs the events with the notice's target gone. If the notice had outlived the page, it would
    // be carried out here on a deleted object.
    QCoreApplication::processEvents();
    EXPECT_FALSE(mManager->GetNameListeners(Input(0)).contains(const_cast<cNameChangeListener *>(page)));
}

TEST_P(NameAndColourFormTest, TheRangeLabelsAndButtonsCarryTheSharedCaptionsTranslation)
{
    // The fixture's page was built without the translator, so a new one is needed. The translator
    // lives just for the construction, and the captions checked are those the page took on then.
    mForm.reset();
    {
        const cSharedCaptionsTranslator marks;
        mForm = std::make_unique<cNameAndColourForm>(FormTestControlData(), nullptr);
    }
    // The range labels are looked up by their text among all text displays below the page, so the
    // test does not depend on where they sit.
    QStringList captions;
    for (const cTextDisplay *display : mForm->findChildren<cTextDisplay *>())
        captions.append(display->GetText());
    EXPECT_TRUE(captions.contains(QStringLiteral("<Start>"))) << captions.join('|').toStdString();
    EXPECT_TRUE(captions.contains(QStringLiteral("<End>"))) << captions.join('|').toStdString();
    EXPECT_EQ(mForm->GetSelectAllButton()->GetLabelText(), QStringLiteral("<Select All>"));
    EXPECT_EQ(mForm->GetNameResetButton()->GetLabelText(), QStringLiteral("<Reset>"));
    EXPECT_EQ(mForm->GetColourResetButton()->GetLabelText(), QStringLiteral("<Reset>"));
}

TEST_P(NameAndColourFormTest, TheColourResetNamesTheDefaultColourInThePagesOwnTranslation)
{
    mForm->ChannelTypeChanged(0);
    QString message;
    {
        // The message is put together when it is asked for, so the translator need only surround
        // this call. It marks texts of the page's own context, turning "Green" into "[Green]". A
        // colour word looked up in another context would come out unmarked.
        const cMarkingTranslator marks({{"cNameAndColourForm", "[%1]"}});
        message = mForm->ColourResetMessage();
    }
    EXPECT_TRUE(message.contains(QStringLiteral(" to [Green].\nContinue?"))) << message.toStdString();
}

TEST_P(NameAndColourFormTest, TheNameButtonHasOneStateAndTheButtonFonts)
{
    cSwitchWidget *button = mForm->GetNameEditButton();
    EXPECT_EQ(button->GetStyle(), QStringLiteral("TEXT_EDIT_BUTTON"));
    // With a single state, a press has no second state to switch the button to.
    EXPECT_EQ(button->GetNumberOfStates(), 1);
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    ASSERT_NE(fonts, nullptr);
    ASSERT_NE(button->GetLabel(), nullptr);
    EXPECT_EQ(button->GetLabel()->GetFontStyle().mFont, fonts->mSwitchTextStyle.mFont);
    // The disabled font must be in place as soon as setEnabled() returns, since no event pass
    // comes before the check.
    button->setEnabled(false);
    EXPECT_EQ(button->GetLabel()->GetFontStyle().mFont, fonts->mSwitchDisabledTextStyle.mFont);
}

// The title bands of the three panels are 32 design pixels of the screen:
// as drawn, the band ends 32 times the factor below each panel's top.
TEST_P(NameAndColourFormTest, ThePanelTitleBandsAreThirtyTwoScaledPixelsHigh)
{
    // 32 at scale 1.0 and 40 at 1.25.
    const int expected = int(32 * GetParam());
    QStringList titles;
    for (cStyledPanel *panel : mForm->findChildren<cStyledPanel *>())
    {
        // Other styled panels on the page are passed over. The list of titles gathered here is
        // checked at the end, so a renamed panel cannot slip by unmeasured.
        if (!QStringList{"Channel Selection", "Name", "Colour"}.contains(panel->GetTitle()))
            continue;
        titles << panel->GetTitle();
        SCOPED_TRACE(panel->GetTitle().toStdString());
        // The reported height is checked first and the drawn one below, because a correct number
        // does not prove that the band was painted to it.
        EXPECT_EQ(panel->GetTitleHeight(), expected);
        // Down a column left of the centred title text: the band's colour
        // changes where the band ends.
        const QImage image = panel->grab().toImage();
        // The panel is grabbed by itself, so y counts from its own top. The reference colour is
        // taken at y 6, a little below the edge, to keep clear of the border.
        const int x = 12;
        const QColor band = image.pixelColor(x, 6);
        // Stays -1 if the colour does not change down the column, which lies far outside the
        // tolerance and fails the check.
        int end = -1;
        QString column;
        // Notes the first row that differs from the band and goes on to the end, so that a failure
        // can print the colour of each row looked at. The scan stops at row 90 or at the image's
        // last row, well past the 40 expected at the larger scale.
        for (int y = 6; y < std::min(image.height(), 90); ++y)
        {
            column += QStringLiteral(" %1:%2").arg(y).arg(image.pixelColor(x, y).name());
            if (end < 0 && image.pixelColor(x, y) != band)
                end = y;
        }
        // Three rows of tolerance allow for a drawn edge beside the nominal one: at 1.25 a band
        // ending anywhere from 37 to 43 passes.
        EXPECT_NEAR(end, expected, 3) << column.toStdString();
    }
    // Sorted so that the order in which the panels are found does not matter. The comparison also
    // proves that the three were each measured once, since a loop that skipped everything would
    // otherwise pass.
    titles.sort();
    EXPECT_EQ(titles, (QStringList{"Channel Selection", "Colour", "Name"}));
}

// Each test runs at both scales, though the title band test is the one that works out its
// expectation from the parameter.
INSTANTIATE_TEST_SUITE_P(Scales, NameAndColourFormTest, testing::Values(1.0, 1.25));
} // namespace
