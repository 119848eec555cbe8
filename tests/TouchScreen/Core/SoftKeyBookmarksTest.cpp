// The bookmark dialogue between the surface's soft keys, the soft control
// manager and a unified touch screen whose pages are set by the test.
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "QVTQtGUIComponents/ProjectAudioPointEnvironment.h"
#include "TouchScreen/Core/DialogBookmarks.h"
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
constexpr UWORD SURFACE_SET_BOOKMARK = 0x106A;
constexpr UWORD SURFACE_PROCESSING_PAGE_ACTIVE = 0x106D;
constexpr UWORD SURFACE_SETTINGS_PAGE_ACTIVE = 0x106E;

class SoftKeyBookmarksTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cProjectAudioPointEnvironment::Install();
        {
            cSyscallPollLocker lock;
            mSurface = std::make_unique<cListener>("Surface Soft Controls", 112);
            mManager = std::make_unique<cUISoftControlManager>();
        }
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
        // As the dialog does once its user interface exists.
        cBookmarkHost::SetSettingsHost(Bookmarks());
        cBookmarkHost::SetProcessingHost(Bookmarks());
        emit cUIManagerHolder::Instance()->UserInterfaceDialogCreated();
        ASSERT_TRUE(cCoreRunner::Settle());
        mSurface->Clear();
        cNotificationPopupProxy *popups = cUIManagerHolder::Instance()->GetNotificationPopupProxy();
        ASSERT_NE(popups, nullptr);
        mMessages = std::make_unique<QSignalSpy>(popups, &cNotificationPopupProxy::ShowMessageSignal);
        mTimed = std::make_unique<QSignalSpy>(popups, &cNotificationPopupProxy::NewTimedPopup);
    }
    void TearDown() override
    {
        mMessages.reset();
        mTimed.reset();
        mDialog.reset();
        {
            cSyscallPollLocker lock;
            mManager.reset();
            mSurface.reset();
        }
        cAudioPointEnvironment::Install(nullptr);
    }

    cDialogBookmarks *Bookmarks() const { return mDialog->GetBookmarks(); }

    // A message from the surface's soft controls, handled on the GUI thread.
    bool FromSurface(UWORD method, const std::vector<UBYTE> &payload)
    {
        return cCoreRunner::Post(mManager->GetHandle(), method, payload, mSurface->GetHandle()) &&
               (QCoreApplication::processEvents(), cCoreRunner::Settle());
    }
    bool PressBookmarkKey(UWORD softKey, const std::string &path, UBYTE type = 0, UBYTE number = 0,
                          UBYTE withChannel = 0)
    {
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
    std::vector<std::vector<UBYTE>> SentToSurface(UWORD parameter)
    {
        std::vector<std::vector<UBYTE>> sent;
        for (const sReceived &got : mSurface->Take())
            if (got.mMethod == parameter)
                sent.push_back(got.mPayload);
        return sent;
    }
    QString LastMessage() const { return mMessages->isEmpty() ? QString() : mMessages->last().at(0).toString(); }
    QString LastTimed() const { return mTimed->isEmpty() ? QString() : mTimed->last().at(0).toString(); }

    cTouchScreenModel mModel;
    std::unique_ptr<cListener> mSurface;
    std::unique_ptr<cUISoftControlManager> mManager;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    std::unique_ptr<QSignalSpy> mMessages;
    std::unique_ptr<QSignalSpy> mTimed;
};

TEST_F(SoftKeyBookmarksTest, TheSurfacesRequestShowsTheCandidatesAndThePickedPageGoesBack)
{
    struct sCase
    {
        const char *mName;
        QStringList mCandidates;
        bool mNeedChannel;
        UWORD mMethod;
        const char *mText;
    };
    const sCase cases[] = {
        {"none here", {}, false, 0x1034, "Bookmarks: No bookmarks available here"},
        {"after a reset", {}, false, 0x1038, "Bookmark was reset: No bookmarks available here"},
        {"some need a channel", {"Processing/PEQ"}, true, 0x1034,
         "Bookmarks (Note: Channel selection is required for some bookmarks)"},
        {"plain", {"Scenes/Manager"}, false, 0x1034, "Bookmarks"},
    };
    for (const sCase &c : cases)
    {
        sBookmarkPages pages;
        pages.mCandidatePaths = c.mCandidates;
        pages.mCandidatesNeedChannel = c.mNeedChannel;
        Bookmarks()->SetPages(pages);
        ASSERT_TRUE(FromSurface(c.mMethod, {})) << c.mName;
        ASSERT_TRUE(mModel.Until([&] { return LastMessage() == QLatin1String(c.mText); })) << c.mName;
        EXPECT_EQ(mMessages->last().at(1).value<cNotificationPopupProxy::ePopupPriority>(),
                  cNotificationPopupProxy::MOMENTARY_PRIORITY);
        EXPECT_EQ(Bookmarks()->GetShownCandidates(), c.mCandidates) << c.mName;
        EXPECT_TRUE(mManager->IsBookmarkConfiguring());
    }

    // The user picks the page: type 0, number 0, no channel, the path and a NUL.
    ASSERT_TRUE(Bookmarks()->PressCandidate(QStringLiteral("Scenes/Manager"), false));
    ASSERT_TRUE(cCoreRunner::Settle());
    std::vector<UBYTE> expected = {0, 0, 0};
    for (char c : std::string("Scenes/Manager"))
        expected.push_back(UBYTE(c));
    expected.push_back(0);
    EXPECT_EQ(SentToSurface(SURFACE_SET_BOOKMARK), (std::vector<std::vector<UBYTE>>{expected}));
    EXPECT_EQ(LastTimed(), QStringLiteral("Bookmark set as Scenes/Manager"));
    EXPECT_EQ(mTimed->last().at(1).toInt(), 2000);
    EXPECT_FALSE(mManager->IsBookmarkConfiguring());
    EXPECT_TRUE(Bookmarks()->GetShownCandidates().isEmpty());

    // The surface cancels a configuration.
    ASSERT_TRUE(FromSurface(0x1034, {}));
    ASSERT_TRUE(FromSurface(0x1035, {}));
    EXPECT_FALSE(mManager->IsBookmarkConfiguring());
    EXPECT_TRUE(Bookmarks()->GetShownCandidates().isEmpty());
}

TEST_F(SoftKeyBookmarksTest, ABookmarkWithTheMuteGroupSelectedNamesItAfterTheDCAType)
{
    cUIManagerHolder::Instance()->SetSelectedChannel(mModel.Channel(DCA_CHANNEL, 24));
    sBookmarkPages pages;
    pages.mCandidatePaths = QStringList{QStringLiteral("Processing/Mutes")};
    Bookmarks()->SetPages(pages);
    ASSERT_TRUE(FromSurface(0x1034, {}));
    ASSERT_TRUE(Bookmarks()->PressCandidate(QStringLiteral("Processing/Mutes"), true));
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<std::vector<UBYTE>> sent = SentToSurface(SURFACE_SET_BOOKMARK);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::vector<UBYTE>(sent[0].begin(), sent[0].begin() + 3), (std::vector<UBYTE>{13, 24, 1}));
    EXPECT_EQ(sent[0].size(), std::string("Processing/Mutes").size() + 4);
    EXPECT_EQ(LastTimed(), QStringLiteral("Bookmark set as Processing/Mutes on DCA 25 (Mute Group 1)"));
}

TEST_F(SoftKeyBookmarksTest, ABookmarkKeyGoesToItsPageBackAndForwardAgain)
{
    using tSent = std::vector<std::pair<UWORD, std::vector<UBYTE>>>;
    sBookmarkPages pages;
    pages.mCurrentPath = QStringLiteral("Meters/Overview/");
    pages.mReachablePaths = QStringList{QStringLiteral("Meters/Overview"), QStringLiteral("Scenes/Manager")};
    Bookmarks()->SetPages(pages);

    ASSERT_TRUE(PressBookmarkKey(3, "Scenes/Manager"));
    EXPECT_EQ(Bookmarks()->GetCurrentTabPath(), QStringLiteral("Scenes/Manager"));
    EXPECT_EQ(Sent(), (tSent{{SURFACE_SETTINGS_PAGE_ACTIVE, {0, 3, 1}}}));
    const sBookmarkReturnRecord record = Bookmarks()->GetBookmarkReturnRecord();
    EXPECT_EQ(record.mBookmarkPath, QStringLiteral("Scenes/Manager"));
    EXPECT_EQ(record.mReturnPath, QStringLiteral("Meters/Overview"));
    EXPECT_EQ(record.mSoftKey, 3);
    EXPECT_TRUE(record.mActive);

    // The same key on its own page returns; the screen reports the page
    // left (a unified screen reports as the processing screen).
    ASSERT_TRUE(PressBookmarkKey(3, "Scenes/Manager"));
    EXPECT_EQ(Bookmarks()->GetCurrentTabPath(), QStringLiteral("Meters/Overview"));
    EXPECT_EQ(Sent(), (tSent{{SURFACE_PROCESSING_PAGE_ACTIVE, {0, 3, 0}}}));

    // Pressed again it goes forward.
    ASSERT_TRUE(PressBookmarkKey(3, "Scenes/Manager"));
    EXPECT_EQ(Bookmarks()->GetCurrentTabPath(), QStringLiteral("Scenes/Manager"));
    EXPECT_EQ(Sent(), (tSent{{SURFACE_SETTINGS_PAGE_ACTIVE, {0, 3, 1}}}));
    EXPECT_TRUE(mTimed->isEmpty()) << LastTimed().toStdString();

    // Another key's bookmark to the page showing goes forward: the page
    // is refreshed in place and becomes that key's.
    ASSERT_TRUE(PressBookmarkKey(7, "Scenes/Manager"));
    EXPECT_EQ(Sent(), (tSent{{SURFACE_SETTINGS_PAGE_ACTIVE, {0, 7, 1}}}));
    EXPECT_EQ(Bookmarks()->GetBookmarkReturnRecord().mSoftKey, 7);
    EXPECT_EQ(Bookmarks()->GetPathStatusUpdates(), 1);
}

TEST_F(SoftKeyBookmarksTest, PagesThatAreMissingOrNotReachableOnlyShowWhy)
{
    sBookmarkPages pages;
    pages.mCurrentPath = QStringLiteral("Meters/Overview");
    pages.mReachablePaths = QStringList{QStringLiteral("Meters/Overview"), QStringLiteral("Utility/Utility/Firmware")};
    Bookmarks()->SetPages(pages);
    ASSERT_TRUE(PressBookmarkKey(5, "Utility/Utility/Firmware"));
    EXPECT_EQ(LastTimed(), QStringLiteral("Bookmark 'Utility/Utility/Firmware' not valid for this configuration"));
    ASSERT_TRUE(PressBookmarkKey(5, "FX/Rack"));
    EXPECT_EQ(LastTimed(), QStringLiteral("Bookmark  'FX/Rack' not currently valid"));
    // A channel that does not exist in this configuration.
    ASSERT_TRUE(PressBookmarkKey(5, "Meters/Overview", 13, 40, 1));
    EXPECT_EQ(mTimed->count(), 3);
    EXPECT_EQ(Bookmarks()->GetCurrentTabPath(), QStringLiteral("Meters/Overview"));
    EXPECT_TRUE(SentToSurface(SURFACE_SETTINGS_PAGE_ACTIVE).empty());
}

TEST_F(SoftKeyBookmarksTest, APageChangeWhileConfiguringShowsTheNewPagesCandidates)
{
    sBookmarkPages pages;
    pages.mCandidatePaths = QStringList{QStringLiteral("Scenes/Manager")};
    Bookmarks()->SetPages(pages);
    ASSERT_TRUE(FromSurface(0x1034, {}));
    ASSERT_EQ(mMessages->count(), 1);
    pages.mCandidatePaths = QStringList{QStringLiteral("FX/Rack")};
    Bookmarks()->SetPages(pages);
    emit mDialog->BookmarkablePageChanged();
    ASSERT_EQ(mMessages->count(), 2);
    EXPECT_EQ(LastMessage(), QStringLiteral("Bookmarks"));
    EXPECT_EQ(Bookmarks()->GetShownCandidates(), QStringList{QStringLiteral("FX/Rack")});
    // Not configuring: a page change shows nothing.
    ASSERT_TRUE(FromSurface(0x1035, {}));
    emit mDialog->BookmarkablePageChanged();
    EXPECT_EQ(mMessages->count(), 2);
}
} // namespace
