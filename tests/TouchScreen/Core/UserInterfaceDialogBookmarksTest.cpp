// The touch-screen dialog's bookmarks over stand-in screens: the path of
// the page shown, the candidates as buttons on the screen, following a
// bookmark (and refusing one), and tracking whether the user is still on a
// followed bookmark's page.
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "TouchScreen/Core/BookMarkWidget.h"
#include "TouchScreen/Core/FakeBookmarkScreens.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"

#include "Support/QtPrinters.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>

namespace
{
// Each test gets its own model, dialog and fake screens, but the selected channel, the rack
// configuration reader and the scaling factor are set through static calls and outlive them. A
// test that changes one of these must leave it neutral, either through TearDown or by itself.
class UserInterfaceDialogBookmarksTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The model comes before the dialog here and goes after it in TearDown, so the dialog
        // never lives without it. The held channel select listener is requested for the stereo
        // pair test, which reads the selection from it.
        mModel = std::make_unique<cTouchScreenModel>(
            1.0, std::vector<cTouchScreenModel::tExtra>{{cUIManagerHolder::HELD_UI_CHANNEL_SELECT_LISTENER, {}}});
        Build();
    }
    void TearDown() override
    {
        // The selection points at a channel handed out by the model, so it is dropped while the
        // model still exists.
        Holder()->SetSelectedChannel(nullptr);
        mScreens.reset();
        mDialog.reset();
        sRackConfiguration::SetReader({});
        mModel.reset();
    }

    // A new unified dialog (at the scaling factor set now) with its screens.
    void Build()
    {
        // The fake screens were given a reference to the dialog, so they have to go first. The old
        // dialog is also destroyed before the new one is made; assigning alone would construct the
        // second while the first was still alive.
        mScreens.reset();
        mDialog.reset();
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
        mScreens = std::make_unique<cFakeBookmarkScreens>(*mDialog);
    }
    static cUIManagerHolder *Holder() { return cUIManagerHolder::Instance(); }
    static void Select(eChannelStripType type, UBYTE number)
    {
        Holder()->SetSelectedChannel(cTouchScreenModel::Channel(type, number));
    }
    static void Events()
    {
        // Handling one event can post another, so a single pass might return before its
        // consequences have run.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // The record is returned by value, so a test calls this again after each step instead of
    // keeping an earlier result.
    const sBookmarkReturnRecord Record() const { return mDialog->GetBookmarkReturnRecord(); }

    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    std::unique_ptr<cFakeBookmarkScreens> mScreens;
};

TEST_F(UserInterfaceDialogBookmarksTest, ThePageShownIsTheStatesNameAndItsFormsPath)
{
    struct sCase
    {
        int mState;
        const char *mFormPath;
        const char *mExpected;
    };
    // An empty form path adds no slash ("Meters"), a trailing slash is dropped ("3/" gives
    // "FX/3"), and inner levels and spaces are kept.
    for (const sCase &c : {sCase{TFT_SWITCH_METERS, "", "Meters"}, sCase{TFT_SWITCH_FX, "3", "FX/3"},
                           sCase{TFT_SWITCH_FX, "3/", "FX/3"},
                           sCase{TFT_SWITCH_PROCESSING, "Delay/Main Delays", "Processing/Delay/Main Delays"},
                           sCase{TFT_SWITCH_NONE, "", "None"}})
    {
        mScreens->Show(c.mState, QString::fromLatin1(c.mFormPath));
        EXPECT_EQ(mDialog->GetCurrentTabPath(), QString::fromLatin1(c.mExpected)) << c.mExpected;
    }
    // A screen without a handler here has only its name.
    mDialog->TFTSwitchStateChanged(TFT_SWITCH_ROUTING);
    EXPECT_EQ(mDialog->GetCurrentTabPath(), QStringLiteral("Routing"));

    // The candidates are those of the screen shown, below its name.
    mScreens->At(TFT_SWITCH_FX).mCandidates = {BookmarkCandidate("3"), BookmarkCandidate("Library", true)};
    // Routing is still the screen shown, so the candidates just given to FX must not appear yet.
    EXPECT_TRUE(mDialog->GetBookmarkCandidates().isEmpty());
    mScreens->Show(TFT_SWITCH_FX, QString());
    QStringList paths;
    for (const sBookmarkCandidate &candidate : mDialog->GetBookmarkCandidates())
        paths.append(candidate.mPath);
    // Library is listed although this test selects no channel: this list is unfiltered, and
    // leaving out channel candidates is up to ShowBookmarkCandidates.
    EXPECT_EQ(paths, (QStringList{QStringLiteral("FX/3"), QStringLiteral("FX/Library")}));
}

// Offscreen at factors 1 and 1.25: the buttons sit where their candidates
// are, translucent yellow with an opaque border, and report their path;
// without a selected channel a channel's candidate is left out.
TEST_F(UserInterfaceDialogBookmarksTest, CandidatesShowAsYellowButtonsOverTheirPlacesAndReportTheirPath)
{
    for (double factor : {1.0, 1.25})
    {
        SCOPED_TRACE(factor);
        // The factor has to be set before Build, because the dialog takes its scale when it is
        // constructed.
        cScreenScaling::SetScalingFactor(factor);
        Build();
        // The connecting screen would otherwise cover the dialog, whose own background colour is
        // sampled below.
        mDialog->GetUnconnectedDisplay()->hide();
        mDialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mDialog.get()));
        // Candidates give their places in global coordinates while a button's geometry is relative
        // to the dialog. The origin is therefore added to the candidates, and the plain place is
        // expected back from the button. It is read once the window is exposed and has its
        // position.
        const QPoint origin = mDialog->mapToGlobal(QPoint(0, 0));
        // At 1.25 this is (375, 250) with size 125 x 62, the height of 62.5 being cut to a whole
        // pixel.
        const QRect place(int(300 * factor), int(200 * factor), int(100 * factor), int(50 * factor));
        mScreens->At(TFT_SWITCH_PROCESSING).mCandidates = {
            BookmarkCandidate("PEQ", true, QRect(origin + QPoint(10, 10), QSize(60, 30))),
            BookmarkCandidate("Bank", false, place.translated(origin))};
        mScreens->Show(TFT_SWITCH_PROCESSING, QString());

        bool needsChannel = false;
        ASSERT_TRUE(mDialog->ShowBookmarkCandidates(nullptr, needsChannel));
        // The flag says that a candidate was left out for want of a channel. It is independent of
        // the result: Bank is shown, so the call succeeds, yet PEQ still raises the flag.
        EXPECT_TRUE(needsChannel);
        const QList<cBookMarkWidget *> widgets = mDialog->GetBookmarkWidgets();
        ASSERT_EQ(widgets.size(), 1);
        cBookMarkWidget *bank = widgets.first();
        EXPECT_EQ(bank->GetCandidate().mPath, QStringLiteral("Processing/Bank"));
        EXPECT_EQ(bank->parentWidget(), mDialog.get());
        EXPECT_EQ(bank->geometry(), place);
        EXPECT_TRUE(bank->isVisible());

        // The fill over the dialog's dark background, and the border.
        QCoreApplication::processEvents();
        const QImage image = mDialog->grab().toImage();
        const QColor fill = image.pixelColor(place.center());
        const QColor border = image.pixelColor(place.left() + 1, place.center().y());
        // The tolerance of 3 absorbs rounding in the blend. For the fill's red, 200 * 150 / 255 +
        // 14 * 105 / 255 is 117.6 + 5.8, about 123.
        const auto near = [](const QColor &colour, int r, int g, int b) {
            return qAbs(colour.red() - r) <= 3 && qAbs(colour.green() - g) <= 3 && qAbs(colour.blue() - b) <= 3;
        };
        // 150/255 of (200, 200, 40) over (14, 12, 13).
        EXPECT_TRUE(near(fill, 123, 123, 29)) << fill.name().toStdString();
        EXPECT_TRUE(near(border, 200, 200, 40)) << border.name().toStdString();
        // Two pixels left of the button the background is untouched, so the border lies inside the
        // button's geometry.
        EXPECT_TRUE(near(image.pixelColor(place.left() - 2, place.center().y()), 14, 12, 13));

        QSignalSpy pressed(bank, &cBookMarkWidget::BookmarkPressed);
        QTest::mouseClick(bank, Qt::LeftButton, Qt::NoModifier, bank->rect().center());
        ASSERT_EQ(pressed.count(), 1);
        EXPECT_EQ(pressed.first().at(0).toString(), QStringLiteral("Processing/Bank"));
        EXPECT_FALSE(pressed.first().at(1).toBool());

        // Cancelled: the momentary note goes and so do the buttons.
        QSignalSpy hidden(Holder()->GetNotificationPopupProxy(), &cNotificationPopupProxy::HideMessageSignal);
        QPointer<cBookMarkWidget> gone = bank;
        mDialog->CancelBookmarkCandidates();
        ASSERT_EQ(hidden.count(), 1);
        EXPECT_EQ(hidden.first().at(0).value<cNotificationPopupProxy::ePopupPriority>(),
                  cNotificationPopupProxy::MOMENTARY_PRIORITY);
        EXPECT_FALSE(hidden.first().at(1).toBool());
        EXPECT_TRUE(mDialog->GetBookmarkWidgets().isEmpty());
        // The list is emptied at once, but the button itself goes by deferred deletion, which
        // needs this explicit delivery because the test runs no event loop that would return and
        // carry it out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(gone.isNull());

        // Only a channel's candidate: nothing shows.
        mScreens->At(TFT_SWITCH_PROCESSING).mCandidates.removeLast();
        needsChannel = false;
        // A false result together with a raised flag tells the caller that selecting a channel
        // would give it something to show.
        EXPECT_FALSE(mDialog->ShowBookmarkCandidates(nullptr, needsChannel));
        EXPECT_TRUE(needsChannel);

        // With a channel selected it shows, and the flag stays as it was.
        Select(INPUT_CHANNEL, 0);
        needsChannel = false;
        EXPECT_TRUE(mDialog->ShowBookmarkCandidates(nullptr, needsChannel));
        EXPECT_FALSE(needsChannel);
        ASSERT_EQ(mDialog->GetBookmarkWidgets().size(), 1);
        EXPECT_TRUE(mDialog->GetBookmarkWidgets().first()->GetCandidate().mChannelSpecific);
        // The next factor's round expects PEQ to be left out again, which holds only while no
        // channel is selected.
        Holder()->SetSelectedChannel(nullptr);
    }
    // TearDown does not restore the factor, and later tests build their dialogs at whatever is
    // set.
    cScreenScaling::SetScalingFactor(1.0);
}

// The three parts share one dialog and one spy, which is cleared before each new bookmark so that
// the counts start from zero. The sixth argument of SetBookmarkReturnPathInfo is the soft key that
// the signal later carries: 4, then 5.
TEST_F(UserInterfaceDialogBookmarksTest, AFollowedBookmarkArrivesAndReportsThePageLeft)
{
    QSignalSpy active(mDialog.get(), &cUserInterfaceDialog::BookmarkPageActiveStateChanged);
    QSignalSpy pageChanged(mDialog.get(), &cUserInterfaceDialog::BookmarkablePageChanged);
    cFakeBookmarkHandler &meters = mScreens->At(TFT_SWITCH_METERS);
    mScreens->Show(TFT_SWITCH_METERS, QString());

    // Three page changes that never match still count as arrival; the next
    // one, still elsewhere, ends the tracking and reports the page left.
    mDialog->SetBookmarkReturnPathInfo(QStringLiteral("Scenes/Manager"), UNUSED_CHANNEL_KEY, QStringLiteral("Meters"),
                                       UNUSED_CHANNEL_KEY, false, 4, true, false);
    for (const char *page : {"A", "B", "C"})
    {
        // Checked before each change, so the flag is seen unset after none, one and two changes;
        // the third one sets it.
        EXPECT_FALSE(Record().mArrived) << page;
        meters.ShowPage(QString::fromLatin1(page));
        Events();
    }
    EXPECT_TRUE(Record().mArrived);
    // Arriving is not reported, although each of the three page changes was announced through the
    // other signal.
    EXPECT_EQ(active.count(), 0);
    EXPECT_EQ(pageChanged.count(), 3);
    meters.ShowPage(QStringLiteral("D"));
    Events();
    ASSERT_EQ(active.count(), 1);
    EXPECT_EQ(active.first().at(0).value<unsigned short>(), 4);
    EXPECT_FALSE(active.first().at(1).toBool());
    EXPECT_FALSE(Record().mActive);
    // Leaving resets the record as well as reporting: the key goes from 4 to -1 and the path is
    // emptied.
    EXPECT_EQ(Record().mSoftKey, -1);
    EXPECT_TRUE(Record().mBookmarkPath.isEmpty());

    // A channel's bookmark arrives once both the page and the channel are
    // there, and is left when another channel is selected.
    active.clear();
    mDialog->SetBookmarkReturnPathInfo(QStringLiteral("Processing/PEQ"), sChannelStripKey{INPUT_CHANNEL, 2},
                                       QStringLiteral("Meters"), UNUSED_CHANNEL_KEY, true, 5, true, false);
    mScreens->Show(TFT_SWITCH_PROCESSING, QStringLiteral("PEQ"));
    mScreens->At(TFT_SWITCH_PROCESSING).ShowPage(QStringLiteral("PEQ"));
    Events();
    // The page matches already, but input 2 is not selected yet.
    EXPECT_FALSE(Record().mArrived);
    Select(INPUT_CHANNEL, 2);
    mDialog->ManualUpdateForBookmarkSelStatus();
    EXPECT_TRUE(Record().mArrived);
    // A page below the bookmarked one is still on it.
    mScreens->At(TFT_SWITCH_PROCESSING).ShowPage(QStringLiteral("PEQ/Options"));
    Events();
    EXPECT_TRUE(Record().mActive);
    // The page stays at PEQ/Options, so the channel alone causes the report that follows.
    Select(INPUT_CHANNEL, 3);
    mDialog->ManualUpdateForBookmarkSelStatus();
    ASSERT_EQ(active.count(), 1);
    EXPECT_EQ(active.first().at(0).value<unsigned short>(), 5);
    EXPECT_FALSE(Record().mActive);

    // Switched off by the manager: forgotten without a report; a page the
    // manager hands over is reported once by the next update.
    active.clear();
    mDialog->SetBookmarkReturnPathInfo(QStringLiteral("Meters"), UNUSED_CHANNEL_KEY, QString(), UNUSED_CHANNEL_KEY,
                                       false, 6, true, true);
    mDialog->MarkBookmarkAsActive(false);
    EXPECT_FALSE(Record().mActive);
    EXPECT_EQ(Record().mSoftKey, -1);
    mDialog->SetPreviousBookmarkSoftKey(9);
    mDialog->UpdateBookmarkStatus();
    mDialog->UpdateBookmarkStatus();
    // The spy was cleared before the bookmark was set, so one entry shows both that switching it
    // off reported nothing and that the first update used up key 9, leaving the second with
    // nothing to report.
    ASSERT_EQ(active.count(), 1);
    EXPECT_EQ(active.first().at(0).value<unsigned short>(), 9);
}

TEST_F(UserInterfaceDialogBookmarksTest, APathNamingNoScreenOrAChannelNotInTheConfigurationChangesNothing)
{
    QSignalSpy timed(Holder()->GetNotificationPopupProxy(), &cNotificationPopupProxy::NewTimedPopup);
    cFakeBookmarkHandler &meters = mScreens->At(TFT_SWITCH_METERS);
    meters.mReachable = QStringList{QStringLiteral("1")};
    mScreens->Show(TFT_SWITCH_SCENES, QString());
    const sChannelStripKey input{INPUT_CHANNEL, 3};
    // In turn: a name no screen has, a name in the wrong case, a screen without a handler here,
    // and an empty path.
    for (const char *path : {"Nowhere/1", "meters/1", "Routing/1", ""})
    {
        EXPECT_FALSE(mDialog->CanGoToBookmark(QString::fromLatin1(path), input)) << path;
        EXPECT_FALSE(mDialog->GoToBookmark(QString::fromLatin1(path), UNUSED_CHANNEL_KEY)) << path;
    }
    EXPECT_FALSE(mDialog->GoToBookmark(QStringLiteral("Nowhere/1"), input));
    // A path that names no screen is refused before its channel is selected, even though input 3
    // is a usable channel.
    EXPECT_EQ(Holder()->GetSelectedChannel(), nullptr);
    EXPECT_EQ(mDialog->GetShownTFTState(), TFT_SWITCH_SCENES);
    EXPECT_TRUE(meters.mWent.empty());
    EXPECT_EQ(timed.count(), 0);
    // The same channel with a good path is accepted, so the refusals above were due to the paths.
    EXPECT_TRUE(mDialog->CanGoToBookmark(QStringLiteral("Meters/1"), input));

    // No aux 3 in this configuration.
    EXPECT_FALSE(mDialog->GoToBookmark(QStringLiteral("Meters/1"), sChannelStripKey{MONO_AUX_CHANNEL, 2}));
    ASSERT_EQ(timed.count(), 1);
    EXPECT_EQ(timed.first().at(0).toString(), QStringLiteral("Bookmark: Stored channel selection not valid"));
    EXPECT_EQ(timed.first().at(1).toInt(), 2000);
    EXPECT_EQ(timed.first().at(2).toInt(), 0);
    EXPECT_EQ(Holder()->GetSelectedChannel(), nullptr);
    EXPECT_EQ(mDialog->GetShownTFTState(), TFT_SWITCH_SCENES);
    EXPECT_TRUE(meters.mWent.empty());

    // Without a stored channel there is nothing to validate. The handler receives "1", the path
    // with the screen's name taken off.
    EXPECT_TRUE(mDialog->GoToBookmark(QStringLiteral("Meters/1"), UNUSED_CHANNEL_KEY));
    ASSERT_EQ(meters.mWent.size(), 1u);
    EXPECT_EQ(meters.mWent[0].first, QStringLiteral("1"));
    EXPECT_EQ(mDialog->GetCurrentTabPath(), QStringLiteral("Meters/1"));
}

// Inputs count from 0: 7 is the right input of the pair 6 and 7.
TEST_F(UserInterfaceDialogBookmarksTest, ABookmarkedRightInputOfAStereoPairSelectsTheLeftOne)
{
    struct sCase
    {
        UBYTE mStored;
        bool mPairStereo;
        UBYTE mSelected;
    };
    cUIChannelSelectListener *listener = Holder()->GetChannelSelectListener();
    ASSERT_NE(listener, nullptr);
    cFakeBookmarkHandler &processing = mScreens->At(TFT_SWITCH_PROCESSING);
    // Only pair 3, inputs 6 and 7, is ever made stereo. Input 7 then moves to 6, stays 7 when the
    // pair is mono, 6 is already the left one, and 9 belongs to pair 4, which is unaffected.
    for (const sCase &c : {sCase{7, true, 6}, sCase{7, false, 7}, sCase{6, true, 6}, sCase{9, true, 9}})
    {
        // The flag is captured by value because the reader stays installed beyond this iteration,
        // until the next case or TearDown replaces it.
        sRackConfiguration::SetReader([stereo = c.mPairStereo] {
            sRackConfiguration configuration;
            configuration.mStereoInputPairs[3] = stereo ? 1 : 0;
            return configuration;
        });
        // Calls from the previous case are dropped so that the size of 1 below counts this case
        // alone.
        processing.mWent.clear();
        const sChannelStripKey stored{INPUT_CHANNEL, c.mStored};
        ASSERT_TRUE(mDialog->GoToBookmark(QStringLiteral("Processing/PEQ"), stored)) << int(c.mStored);
        EXPECT_EQ(listener->GetSelectedChannel(), (sChannelStripKey{INPUT_CHANNEL, c.mSelected})) << int(c.mStored);
        // The screen is given the stored channel.
        ASSERT_EQ(processing.mWent.size(), 1u);
        EXPECT_EQ(processing.mWent[0].first, QStringLiteral("PEQ"));
        EXPECT_EQ(processing.mWent[0].second, stored);
    }
}
} // namespace
