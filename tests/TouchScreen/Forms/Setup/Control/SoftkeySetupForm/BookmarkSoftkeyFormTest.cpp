// The bookmark key's sub-form: what it shows of a stored bookmark (path,
// channel selection with the channel's current name, whether the channel
// is in the configuration), the instructions without one, and the clear
// button as the only change the user makes.
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/BookmarkSoftkeyForm.h"

#include "SoftkeySubFormFixture.h"

#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/QtPrinters.h"

#include <QSignalSpy>
#include <QTest>

namespace BookmarkSoftkeyFormTestDetail
{
// Compared as a whole with the display's text, so a change of wording in the form has to be made
// here too.
const QString INSTRUCTIONS = QStringLiteral(
    "To configure bookmark: navigate so desired tab is visible; press and hold softkey, then press desired tab.\n\n"
    "To clear configured bookmark, hold softkey for 4 seconds.");
const QString PATH = QStringLiteral("Processing/PEQ");

// Builds the expected text with the channel number as the user sees it, counted from 1. The active
// part goes inside the brackets after the name, as in "(Kick In, not active)". All parts go in
// with one arg() call, so a percent sign in a name is not taken for a place to fill.
QString Selection(eChannelStripType type, int shownNumber, const QString &name, const char *active = "")
{
    return QStringLiteral("Bookmark configured to %1\nChannel selection %2 %3 (%4%5)")
        .arg(PATH, cProjectUIUtility::GetChannelTypeFullName(type, true), QString::number(shownNumber), name,
             QLatin1String(active));
}
} // namespace BookmarkSoftkeyFormTestDetail

class BookmarkSoftkeyFormTest : public SoftkeySubFormFixture
{
protected:
    // Declared because the constructor with the factor suppresses the implicit one, which TEST_F
    // needs.
    BookmarkSoftkeyFormTest() = default;
    explicit BookmarkSoftkeyFormTest(double factor) : SoftkeySubFormFixture(factor) {}

    void SetUp() override
    {
        SoftkeySubFormFixture::SetUp();
        mForm = new cBookmarkSoftkeyForm(*mPage, mPage.get());
        mForm->show();
        // Connected after the form is built and shown, so nothing from its start is counted.
        mChanges = std::make_unique<QSignalSpy>(mForm, &cBookmarkSoftkeyForm::FormControlsChanged);
    }
    void TearDown() override
    {
        mChanges.reset();
        // The form is a child of the page but is deleted by hand, so this must happen before the
        // base clears up. Once the page had deleted it, this pointer would be dangling.
        delete mForm;
        SoftkeySubFormFixture::TearDown();
    }
    QString Shown() const { return mForm->GetInfoDisplay()->GetText(); }

    cBookmarkSoftkeyForm *mForm = nullptr;
    std::unique_ptr<QSignalSpy> mChanges;
};

TEST_F(BookmarkSoftkeyFormTest, WithoutABookmarkItShowsHowToCaptureOne)
{
    EXPECT_EQ(mForm->size(), QSize(600, 150));
    cTextDisplay *info = SoftkeySubFormTestDetail::Named<cTextDisplay>(mForm, "mInfoDisplay");
    ASSERT_EQ(info, mForm->GetInfoDisplay());
    EXPECT_EQ(info->geometry(), QRect(30, 30, 400, 290));
    EXPECT_EQ(info->Alignment(), Qt::AlignTop | Qt::AlignHCenter);
    EXPECT_EQ(Shown(), BookmarkSoftkeyFormTestDetail::INSTRUCTIONS);
    cSwitchWidget *clear = mForm->GetClearButton();
    EXPECT_EQ(clear->geometry(), QRect(130, 100, 200, 30));
    EXPECT_EQ(clear->GetLabelText(), "Clear current setting");
    // Hidden as long as there is no bookmark to clear.
    EXPECT_FALSE(clear->isVisible());
}

// Index 2 is shown as channel 3. The last argument decides whether the channel line appears: 1
// shows it, and 0 leaves the path alone.
TEST_F(BookmarkSoftkeyFormTest, ABookmarkWithASelectedInputShowsTheInputByTypeNumberAndName)
{
    using namespace BookmarkSoftkeyFormTestDetail;
    const sChannelStripKey input{INPUT_CHANNEL, 2};
    mForm->SetBookmarkConfig(PATH, input, 1);
    EXPECT_EQ(Shown(), Selection(INPUT_CHANNEL, 3, Names()->GetName(input)));
    EXPECT_TRUE(mForm->GetClearButton()->isVisible());
    EXPECT_EQ(mForm->BookmarkPath(), PATH);
    EXPECT_EQ(mForm->ApplySel(), 1);
    EXPECT_EQ(mForm->GetChannelStripKey(), input);

    Names()->SetName(input, "Kick In");
    // The new name reaches the form through queued work, so the text is read after that has run.
    Settle();
    EXPECT_EQ(Shown(), Selection(INPUT_CHANNEL, 3, "Kick In"));

    mForm->SetBookmarkConfig(PATH, input, 0);
    EXPECT_EQ(Shown(), "Bookmark configured to " + PATH);
    // Anything still queued is let through first, so that a late signal would be counted as well.
    Settle();
    EXPECT_EQ(mChanges->count(), 0) << "a setter is not the user's change";
}

TEST_F(BookmarkSoftkeyFormTest, AChannelOutsideTheConfigurationIsMarkedNotActive)
{
    using namespace BookmarkSoftkeyFormTestDetail;
    const sChannelStripKey group{MONO_GROUP_CHANNEL, 1};
    mForm->SetBookmarkConfig(PATH, group, 1);
    EXPECT_EQ(Shown(), Selection(MONO_GROUP_CHANNEL, 2, Names()->GetName(group)));
    UseRack(SoftkeySubFormTestDetail::TestRack(1));
    // The bookmark is set again so that the form judges the channel against the new rack. Index 1,
    // the second mono group, is no longer in it, but its number and name are still shown.
    mForm->SetBookmarkConfig(PATH, group, 1);
    EXPECT_EQ(Shown(), Selection(MONO_GROUP_CHANNEL, 2, Names()->GetName(group), ", not active"));
}

TEST_F(BookmarkSoftkeyFormTest, AMuteGroupIsNamedByItsNumber)
{
    using namespace BookmarkSoftkeyFormTestDetail;
    // Mute groups share the DCA channel type. Index 25 is shown as number 26 and named "Mute Group
    // 2", so their own count begins 24 places later.
    mForm->SetBookmarkConfig(PATH, sChannelStripKey{DCA_CHANNEL, 25}, 1);
    EXPECT_EQ(Shown(), Selection(DCA_CHANNEL, 26, "Mute Group 2"));
}

TEST_F(BookmarkSoftkeyFormTest, PressingClearForgetsTheBookmarkAndTellsItOnce)
{
    using namespace BookmarkSoftkeyFormTestDetail;
    const sChannelStripKey input{INPUT_CHANNEL, 2};
    mForm->SetBookmarkConfig(PATH, input, 1);
    cSwitchWidget *clear = mForm->GetClearButton();
    // Press and release are sent apart to show which of them acts. The point is the middle of the
    // 200 x 30 button.
    QTest::mousePress(clear, Qt::LeftButton, Qt::NoModifier, QPoint(100, 15));
    EXPECT_EQ(mChanges->count(), 0) << "only the release clears";
    QTest::mouseRelease(clear, Qt::LeftButton, Qt::NoModifier, QPoint(100, 15));
    EXPECT_EQ(mChanges->count(), 1);
    EXPECT_FALSE(clear->isVisible());
    EXPECT_EQ(Shown(), INSTRUCTIONS);
    EXPECT_TRUE(mForm->BookmarkPath().isEmpty());
    EXPECT_EQ(mForm->ApplySel(), 0);
    // The extra brackets keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(mForm->GetChannelStripKey(), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));

    // The cleared form follows the channel no more.
    Names()->SetName(input, "Snare");
    // Gives a name change that was still being followed the time to reach the display before the
    // text is checked.
    Settle();
    EXPECT_EQ(Shown(), INSTRUCTIONS);
}

TEST_F(BookmarkSoftkeyFormTest, AnEmptyPathResets)
{
    // A real bookmark comes first, so the empty path that follows has something to remove. It
    // outweighs the other arguments: the 1 passed with it is read back as 0.
    mForm->SetBookmarkConfig(BookmarkSoftkeyFormTestDetail::PATH, sChannelStripKey{INPUT_CHANNEL, 0}, 1);
    mForm->SetBookmarkConfig(QString(), sChannelStripKey{INPUT_CHANNEL, 0}, 1);
    EXPECT_EQ(Shown(), BookmarkSoftkeyFormTestDetail::INSTRUCTIONS);
    EXPECT_FALSE(mForm->GetClearButton()->isVisible());
    EXPECT_EQ(mForm->ApplySel(), 0);
    Settle();
    EXPECT_EQ(mChanges->count(), 0);
}

class BookmarkSoftkeyFormScaledTest : public BookmarkSoftkeyFormTest
{
protected:
    BookmarkSoftkeyFormScaledTest() : BookmarkSoftkeyFormTest(1.5) {}
};

// Positions scale along with sizes: the button's 130, 100, 200, 30 become 195, 150, 300, 45.
TEST_F(BookmarkSoftkeyFormScaledTest, AtOneAndAHalfTheFormAndItsWidgetsScale)
{
    EXPECT_EQ(mForm->size(), QSize(900, 225));
    EXPECT_EQ(mForm->GetClearButton()->geometry(), QRect(195, 150, 300, 45));
}
