// The bookmark dialogue between the surface's soft keys, the soft control
// manager and a unified touch screen whose screens are stand-ins set by the
// test.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "QVTQtGUIComponents/ProjectAudioPointEnvironment.h"
#include "TouchScreen/Core/BookMarkWidget.h"
#include "TouchScreen/Core/FakeBookmarkScreens.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "TouchScreen/Core/TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace
{
// The messages the manager sends to the surface, matched against what the listener recorded. This
// one carries the channel type, the channel number, a flag that is 1 when a channel goes with the
// page, then the path and a closing NUL.
constexpr UWORD SURFACE_SET_BOOKMARK = 0x106A;
// Both page messages carry three bytes: the soft key as a word, high byte first, then 1 when the
// key's page is now showing or 0 when it was left. Key 3 leaving its page reads {0, 3, 0}.
constexpr UWORD SURFACE_PROCESSING_PAGE_ACTIVE = 0x106D;
constexpr UWORD SURFACE_SETTINGS_PAGE_ACTIVE = 0x106E;

// Plays both ends of the dialogue: mSurface stands where the surface's soft controls would be and
// records what it is sent, mScreens decides which pages exist, and the manager and dialog between
// them are the real ones. A test posts a message as the surface, lets the event loop and the core
// run, then looks at the dialog, the popups and the recorded messages.
class SoftKeyBookmarksTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The environment goes in before any object is made and comes out in TearDown after the
        // last one is gone.
        cProjectAudioPointEnvironment::Install();
        {
            // Net objects are made and destroyed under the dispatch lock. The inner scope releases
            // it before the dialog is built and before Settle has to let messages through.
            cSyscallPollLocker lock;
            mSurface = std::make_unique<cListener>(SurfaceSoftControlsProtocol::OBJECT_NAME, 112);
            mManager = MakeNetObject<cUISoftControlManager>();
        }
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
        mScreens = std::make_unique<cFakeBookmarkScreens>(*mDialog);
        // As the dialog does once its user interface exists.
        cBookmarkHost::SetSettingsHost(mDialog.get());
        cBookmarkHost::SetProcessingHost(mDialog.get());
        emit cUIManagerHolder::Instance()->UserInterfaceDialogCreated();
        ASSERT_TRUE(cCoreRunner::Settle());
        // Drops whatever start-up sent to the surface, so that a test's first Sent() holds nothing
        // but the answers to its own messages. This has to follow Settle, or late start-up
        // messages would still arrive.
        mSurface->Clear();
        cNotificationPopupProxy *popups = cUIManagerHolder::Instance()->GetNotificationPopupProxy();
        // An ASSERT, since the spies below need a live proxy to connect to. If SetUp stops here
        // the spies stay null, which TearDown's resets tolerate.
        ASSERT_NE(popups, nullptr);
        mMessages = std::make_unique<QSignalSpy>(popups, &cNotificationPopupProxy::ShowMessageSignal);
        mTimed = std::make_unique<QSignalSpy>(popups, &cNotificationPopupProxy::NewTimedPopup);
    }
    void TearDown() override
    {
        // Taken down against the order of SetUp: the spies, the screens that refer to the dialog,
        // the dialog, and then the net objects under the lock again.
        mMessages.reset();
        mTimed.reset();
        mScreens.reset();
        mDialog.reset();
        {
            cSyscallPollLocker lock;
            mManager.reset();
            mSurface.reset();
        }
        cAudioPointEnvironment::Install(nullptr);
    }

    cUserInterfaceDialog *Bookmarks() const { return mDialog.get(); }
    // The paths of the bookmark widgets shown.
    QStringList ShownCandidates() const
    {
        QStringList paths;
        // The paths keep the order in which the dialog lists its widgets, so comparing with an
        // expected list checks the order as well.
        for (const cBookMarkWidget *widget : mDialog->GetBookmarkWidgets())
            paths.append(widget->GetCandidate().mPath);
        return paths;
    }
    // The user presses the widget of the candidate; false when none shows.
    bool PressCandidate(const QString &path)
    {
        for (cBookMarkWidget *widget : mDialog->GetBookmarkWidgets())
            if (widget->GetCandidate().mPath == path)
            {
                // Picking a candidate ends the configuration and removes the widgets, so the
                // function returns straight after the signal instead of stepping on through the
                // list.
                emit widget->Pressed(QPoint(1, 1));
                return true;
            }
        return false;
    }
    // Lets the queued page changes reach the dialog, and what it sends
    // reach the surface.
    static void Events()
    {
        // Handling one queued event may queue another, as when a page change leads to a report, so
        // the loop is run several times before the core is settled.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(cCoreRunner::Settle());
    }

    // A message from the surface's soft controls, handled on the GUI thread.
    bool FromSurface(UWORD method, const std::vector<UBYTE> &payload)
    {
        // If the post fails, the && skips the rest and the result is false. Otherwise the comma
        // expression runs the GUI thread's events first, so that the manager handles the message,
        // and then yields the result of Settle, by which time the replies have gone out.
        return cCoreRunner::Post(mManager->GetHandle(), method, payload, mSurface->GetHandle()) &&
               (QCoreApplication::processEvents(), cCoreRunner::Settle());
    }
    bool PressBookmarkKey(UWORD softKey, const std::string &path, UBYTE type = 0, UBYTE number = 0,
                          UBYTE withChannel = 0)
    {
        // The soft key goes as two bytes, high byte first. Key 3 with "Scenes/Manager" and the
        // defaults gives {0, 3, 0, 0, 0}, the 14 characters and the NUL, 20 bytes in all.
        std::vector<UBYTE> payload = {UBYTE(softKey >> 8), UBYTE(softKey), type, number, withChannel};
        payload.insert(payload.end(), path.begin(), path.end());
        payload.push_back(0);
        return FromSurface(0x1037, payload);
    }
    // What reached the surface since the last call, as (parameter, payload).
    std::vector<std::pair<UWORD, std::vector<UBYTE>>> Sent()
    {
        std::vector<std::pair<UWORD, std::vector<UBYTE>>> sent;
        for (const sReceived &got : mSurface->Take())
            sent.emplace_back(got.mMethod, got.mPayload);
        return sent;
    }
    // Takes everything recorded and keeps just the payloads sent on the given parameter. Messages
    // on other parameters are dropped, so a Sent() called afterwards does not find them.
    std::vector<std::vector<UBYTE>> SentToSurface(UWORD parameter)
    {
        std::vector<std::vector<UBYTE>> sent;
        for (const sReceived &got : mSurface->Take())
            if (got.mMethod == parameter)
                sent.push_back(got.mPayload);
        return sent;
    }
    // With no popup yet this gives an empty string, so a comparison fails with a readable
    // difference instead of reading past an empty list.
    QString LastMessage() const { return mMessages->isEmpty() ? QString() : mMessages->last().at(0).toString(); }
    QString LastTimed() const { return mTimed->isEmpty() ? QString() : mTimed->last().at(0).toString(); }

    // Declared first, so it is made before the other members and outlives them.
    cTouchScreenModel mModel;
    std::unique_ptr<cListener> mSurface;
    tNetObjectPtr<cUISoftControlManager> mManager;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    std::unique_ptr<cFakeBookmarkScreens> mScreens;
    std::unique_ptr<QSignalSpy> mMessages;
    std::unique_ptr<QSignalSpy> mTimed;
};

TEST_F(SoftKeyBookmarksTest, TheSurfacesRequestShowsTheCandidatesAndThePickedPageGoesBack)
{
    struct sCase
    {
        const char *mName;
        int mState;
        // Candidates are named without their screen. The dialog puts the screen's name in front,
        // so "Bank" on the processing screen is expected in mShown as "Processing/Bank".
        std::vector<sBookmarkCandidate> mCandidates;
        UWORD mMethod;
        const char *mText;
        QStringList mShown;
    };
    // No channel is selected: a candidate that needs one is left out.
    const sCase cases[] = {
        {"none here", TFT_SWITCH_SCENES, {}, 0x1034, "Bookmarks: No bookmarks available here", {}},
        {"after a reset", TFT_SWITCH_SCENES, {}, 0x1038, "Bookmark was reset: No bookmarks available here", {}},
        {"only one that needs a channel", TFT_SWITCH_PROCESSING, {BookmarkCandidate("PEQ", true)}, 0x1034,
         "Bookmarks: No bookmarks available here (Note: Channel selection is required for some bookmarks)", {}},
        {"some need a channel", TFT_SWITCH_PROCESSING, {BookmarkCandidate("PEQ", true), BookmarkCandidate("Bank")},
         0x1034, "Bookmarks (Note: Channel selection is required for some bookmarks)", {"Processing/Bank"}},
        {"plain", TFT_SWITCH_SCENES, {BookmarkCandidate("Manager")}, 0x1034, "Bookmarks", {"Scenes/Manager"}},
    };
    // The cases run in one configuration after another without a cancel between them, so each
    // request must replace what the one before showed. The last case has to stay last: its widget
    // is the one pressed after the loop.
    for (const sCase &c : cases)
    {
        mScreens->At(c.mState).mCandidates = BookmarkCandidateList(c.mCandidates.begin(), c.mCandidates.end());
        mScreens->Show(c.mState, QString());
        ASSERT_TRUE(FromSurface(c.mMethod, {})) << c.mName;
        // Each case expects a different text from the one before it, so the wait cannot be
        // satisfied by the previous case's message.
        ASSERT_TRUE(mModel.Until([&] { return LastMessage() == QLatin1String(c.mText); })) << c.mName;
        EXPECT_EQ(mMessages->last().at(1).value<cNotificationPopupProxy::ePopupPriority>(),
                  cNotificationPopupProxy::MOMENTARY_PRIORITY);
        EXPECT_EQ(ShownCandidates(), c.mShown) << c.mName;
        // Holds for the cases with no candidates too: having nothing to offer does not end the
        // configuration.
        EXPECT_TRUE(mManager->IsBookmarkConfiguring());
    }

    // The user picks the page: type 0, number 0, no channel, the path and a NUL.
    ASSERT_TRUE(PressCandidate(QStringLiteral("Scenes/Manager")));
    ASSERT_TRUE(cCoreRunner::Settle());
    // The whole payload is 3 bytes, 14 characters and the NUL, 18 bytes. Comparing with a list of
    // one payload also shows that the bookmark was sent exactly once.
    std::vector<UBYTE> expected = {0, 0, 0};
    for (char c : std::string("Scenes/Manager"))
        expected.push_back(UBYTE(c));
    expected.push_back(0);
    EXPECT_EQ(SentToSurface(SURFACE_SET_BOOKMARK), (std::vector<std::vector<UBYTE>>{expected}));
    EXPECT_EQ(LastTimed(), QStringLiteral("Bookmark set as Scenes/Manager"));
    EXPECT_EQ(mTimed->last().at(1).toInt(), 2000);
    EXPECT_FALSE(mManager->IsBookmarkConfiguring());
    EXPECT_TRUE(ShownCandidates().isEmpty());

    // The surface cancels a configuration.
    ASSERT_TRUE(FromSurface(0x1034, {}));
    ASSERT_EQ(ShownCandidates(), QStringList{QStringLiteral("Scenes/Manager")});
    ASSERT_TRUE(FromSurface(0x1035, {}));
    EXPECT_FALSE(mManager->IsBookmarkConfiguring());
    EXPECT_TRUE(ShownCandidates().isEmpty());
}

TEST_F(SoftKeyBookmarksTest, ABookmarkWithTheMuteGroupSelectedNamesItAfterTheDCAType)
{
    // The selection comes before the request because the candidate needs a channel. With none
    // selected it would be left out and PressCandidate would find no widget.
    cUIManagerHolder::Instance()->SetSelectedChannel(mModel.Channel(DCA_CHANNEL, 24));
    mScreens->At(TFT_SWITCH_PROCESSING).mCandidates = {BookmarkCandidate("Mutes", true)};
    mScreens->Show(TFT_SWITCH_PROCESSING, QString());
    ASSERT_TRUE(FromSurface(0x1034, {}));
    ASSERT_TRUE(PressCandidate(QStringLiteral("Processing/Mutes")));
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<std::vector<UBYTE>> sent = SentToSurface(SURFACE_SET_BOOKMARK);
    ASSERT_EQ(sent.size(), 1u);
    // Type 13 and number 24 are the selected channel, and the 1 says that a channel goes with the
    // page. Numbers count from 0 in the message and from 1 in the popup, so 24 is shown as DCA 25.
    EXPECT_EQ(std::vector<UBYTE>(sent[0].begin(), sent[0].begin() + 3), (std::vector<UBYTE>{13, 24, 1}));
    // The path's 16 characters, the three bytes before it and the NUL after it make 20.
    EXPECT_EQ(sent[0].size(), std::string("Processing/Mutes").size() + 4);
    EXPECT_EQ(LastTimed(), QStringLiteral("Bookmark set as Processing/Mutes on DCA 25 (Mute Group 1)"));
}

TEST_F(SoftKeyBookmarksTest, ABookmarkKeyGoesToItsPageBackAndForwardAgain)
{
    using tSent = std::vector<std::pair<UWORD, std::vector<UBYTE>>>;
    mScreens->At(TFT_SWITCH_METERS).mReachable = QStringList{QStringLiteral("Overview")};
    mScreens->At(TFT_SWITCH_SCENES).mReachable = QStringList{QStringLiteral("Manager")};
    // The trailing slash is deliberate: the current path is expected without it and with the
    // screen's name in front.
    mScreens->Show(TFT_SWITCH_METERS, QStringLiteral("Overview/"));
    ASSERT_EQ(Bookmarks()->GetCurrentTabPath(), QStringLiteral("Meters/Overview"));

    ASSERT_TRUE(PressBookmarkKey(3, "Scenes/Manager"));
    Events();
    EXPECT_EQ(Bookmarks()->GetCurrentTabPath(), QStringLiteral("Scenes/Manager"));
    EXPECT_EQ(Sent(), (tSent{{SURFACE_SETTINGS_PAGE_ACTIVE, {0, 3, 1}}}));
    // A copy, so these checks describe the moment after the first jump whatever later presses do
    // to the dialog's record.
    const sBookmarkReturnRecord record = Bookmarks()->GetBookmarkReturnRecord();
    EXPECT_EQ(record.mBookmarkPath, QStringLiteral("Scenes/Manager"));
    EXPECT_EQ(record.mReturnPath, QStringLiteral("Meters/Overview"));
    EXPECT_EQ(record.mSoftKey, 3);
    EXPECT_TRUE(record.mActive);
    // The page change reported by the screen: the user has arrived.
    EXPECT_TRUE(Bookmarks()->GetBookmarkReturnRecord().mArrived);

    // The same key on its own page returns; the screen reports the page
    // left (a unified screen reports as the processing screen).
    ASSERT_TRUE(PressBookmarkKey(3, "Scenes/Manager"));
    Events();
    EXPECT_EQ(Bookmarks()->GetCurrentTabPath(), QStringLiteral("Meters/Overview"));
    EXPECT_EQ(Sent(), (tSent{{SURFACE_PROCESSING_PAGE_ACTIVE, {0, 3, 0}}}));

    // Going back ends the record, and that is why the same key's next press goes forward instead
    // of returning once more.
    EXPECT_FALSE(Bookmarks()->GetBookmarkReturnRecord().mActive);

    // Pressed again it goes forward.
    ASSERT_TRUE(PressBookmarkKey(3, "Scenes/Manager"));
    Events();
    EXPECT_EQ(Bookmarks()->GetCurrentTabPath(), QStringLiteral("Scenes/Manager"));
    EXPECT_EQ(Sent(), (tSent{{SURFACE_SETTINGS_PAGE_ACTIVE, {0, 3, 1}}}));
    // No popup during the three presses means that none of the jumps was refused.
    EXPECT_TRUE(mTimed->isEmpty()) << LastTimed().toStdString();

    // Another key's bookmark to the page showing goes forward: the page
    // is refreshed in place and becomes that key's, the first key's page
    // is reported left, and the way back stays the first one's.
    ASSERT_TRUE(PressBookmarkKey(7, "Scenes/Manager"));
    Events();
    // The order counts: the new key's page is reported active before the old key's is reported
    // left.
    EXPECT_EQ(Sent(), (tSent{{SURFACE_SETTINGS_PAGE_ACTIVE, {0, 7, 1}}, {SURFACE_PROCESSING_PAGE_ACTIVE, {0, 3, 0}}}));
    const sBookmarkReturnRecord chained = Bookmarks()->GetBookmarkReturnRecord();
    EXPECT_EQ(chained.mSoftKey, 7);
    // Had the way back been taken from the page showing, key 7 would return to "Scenes/Manager",
    // the very page it is on.
    EXPECT_EQ(chained.mReturnPath, QStringLiteral("Meters/Overview"));
    EXPECT_TRUE(chained.mArrived);
}

TEST_F(SoftKeyBookmarksTest, PagesThatAreMissingOrNotReachableOnlyShowWhy)
{
    mScreens->At(TFT_SWITCH_METERS).mReachable = QStringList{QStringLiteral("Overview")};
    mScreens->At(TFT_SWITCH_SETUP_UTILITY).mReachable = QStringList{QStringLiteral("Utility/Firmware")};
    mScreens->Show(TFT_SWITCH_METERS, QStringLiteral("Overview"));
    ASSERT_TRUE(PressBookmarkKey(5, "Utility/Utility/Firmware"));
    EXPECT_EQ(LastTimed(), QStringLiteral("Bookmark 'Utility/Utility/Firmware' not valid for this configuration"));
    // The surface's USB audio page is not one a bookmark opens.
    ASSERT_TRUE(PressBookmarkKey(5, "Surface/Audio/USBAudio"));
    EXPECT_EQ(LastTimed(), QStringLiteral("Bookmark 'Surface/Audio/USBAudio' not valid for this configuration"));
    // No FX screen here.
    ASSERT_TRUE(PressBookmarkKey(5, "FX/Rack"));
    // The texts are compared exactly, including the two spaces after the first word here. This
    // wording also differs from the one for pages that are not valid for the configuration.
    EXPECT_EQ(LastTimed(), QStringLiteral("Bookmark  'FX/Rack' not currently valid"));
    // An aux that does not exist in this configuration.
    ASSERT_TRUE(PressBookmarkKey(5, "Meters/Overview", MONO_AUX_CHANNEL, 2, 1));
    // One popup for each of the four presses, so none of the texts compared above is left over
    // from an earlier press.
    EXPECT_EQ(mTimed->count(), 4);
    EXPECT_EQ(LastTimed(), QStringLiteral("Bookmark: Stored channel selection not valid"));
    EXPECT_EQ(mTimed->last().at(1).toInt(), 2000);
    Events();
    EXPECT_EQ(Bookmarks()->GetCurrentTabPath(), QStringLiteral("Meters/Overview"));
    // The last press asked for the page already showing, so an unchanged path would not prove
    // much. The empty list shows that the screen was never told to go anywhere.
    EXPECT_TRUE(mScreens->At(TFT_SWITCH_METERS).mWent.empty());
    EXPECT_EQ(cUIManagerHolder::Instance()->GetSelectedChannel(), nullptr);
    EXPECT_TRUE(SentToSurface(SURFACE_SETTINGS_PAGE_ACTIVE).empty());
    EXPECT_FALSE(Bookmarks()->GetBookmarkReturnRecord().mActive);
}

TEST_F(SoftKeyBookmarksTest, APageChangeWhileConfiguringShowsTheNewPagesCandidates)
{
    mScreens->At(TFT_SWITCH_SCENES).mCandidates = {BookmarkCandidate("Manager")};
    mScreens->At(TFT_SWITCH_FX).mCandidates = {BookmarkCandidate("Rack")};
    mScreens->Show(TFT_SWITCH_SCENES, QString());
    ASSERT_TRUE(FromSurface(0x1034, {}));
    // Fixes the count at one, so that the second message can come from nothing but the page
    // change.
    ASSERT_EQ(mMessages->count(), 1);
    // The user opens the FX screen; its form reports the change.
    mScreens->Show(TFT_SWITCH_FX, QString());
    // Show alone changes the screen; ShowPage is the report that makes the dialog offer the new
    // page's candidates.
    mScreens->At(TFT_SWITCH_FX).ShowPage(QString());
    ASSERT_TRUE(mModel.Until([&] { return mMessages->count() == 2; }));
    EXPECT_EQ(LastMessage(), QStringLiteral("Bookmarks"));
    EXPECT_EQ(ShownCandidates(), QStringList{QStringLiteral("FX/Rack")});
    // Not configuring: a page change shows nothing.
    ASSERT_TRUE(FromSurface(0x1035, {}));
    mScreens->At(TFT_SWITCH_FX).ShowPage(QStringLiteral("3"));
    // Nothing is expected to happen, so there is no condition to wait for. The events are run to
    // give a wrong message the chance to appear before the count is checked.
    Events();
    EXPECT_EQ(mMessages->count(), 2);
    EXPECT_TRUE(ShownCandidates().isEmpty());
}
TEST_F(SoftKeyBookmarksTest, AKeyPressedBeforeTheScreenIsBuiltShowsItsPageOnceItIs)
{
    using tSent = std::vector<std::pair<UWORD, std::vector<UBYTE>>>;
    mScreens->At(TFT_SWITCH_METERS).mReachable = QStringList{QStringLiteral("Overview")};
    mScreens->At(TFT_SWITCH_SCENES).mReachable = QStringList{QStringLiteral("Manager")};
    mScreens->Show(TFT_SWITCH_METERS, QStringLiteral("Overview"));
    // As during a boot: the surface is up, the screen not yet.
    cBookmarkHost::SetSettingsHost(nullptr);
    cBookmarkHost::SetProcessingHost(nullptr);
    // If this press were carried out later it would raise the popup for a page that is not
    // currently valid, as there is no FX page here. The empty mTimed below therefore shows that
    // the second press replaced it.
    ASSERT_TRUE(PressBookmarkKey(5, "FX/Rack"));
    ASSERT_TRUE(PressBookmarkKey(3, "Scenes/Manager"));
    Events();
    EXPECT_TRUE(mTimed->isEmpty()) << LastTimed().toStdString();
    EXPECT_TRUE(Sent().empty());

    // The screen is built: the latest press is carried out, once.
    cBookmarkHost::SetSettingsHost(mDialog.get());
    cBookmarkHost::SetProcessingHost(mDialog.get());
    emit cUIManagerHolder::Instance()->UserInterfaceDialogCreated();
    Events();
    EXPECT_EQ(Bookmarks()->GetCurrentTabPath(), QStringLiteral("Scenes/Manager"));
    EXPECT_EQ(Sent(), (tSent{{SURFACE_SETTINGS_PAGE_ACTIVE, {0, 3, 1}}}));
    EXPECT_EQ(Bookmarks()->GetBookmarkReturnRecord().mSoftKey, 3);
    EXPECT_TRUE(mTimed->isEmpty()) << LastTimed().toStdString();
    // A screen built again later finds no press left over.
    mScreens->Show(TFT_SWITCH_METERS, QStringLiteral("Overview"));
    emit cUIManagerHolder::Instance()->UserInterfaceDialogCreated();
    Events();
    EXPECT_EQ(Bookmarks()->GetCurrentTabPath(), QStringLiteral("Meters/Overview"));
}
} // namespace
