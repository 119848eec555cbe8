#include "JTNet/Core/NetObjectPtr.h"
#include "Support/CoreHarness.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "Surface/Core/SoftRotaries/SoftRotaryControlManager.h"
#include "Support/TraceCollector.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace
{
// Links to objects these tests do not make would keep the builder busy
// for good: they are dropped once the objects under test are made.
void DropQueuedLinks()
{
    cSyscallPollLocker lock;
    if (gSystemBuilder != nullptr)
        gSystemBuilder->AbortAllLinksAndExitbusy();
}

using tBytes = std::vector<UBYTE>;

std::vector<UBYTE> Entry(UWORD handle, UWORD destinationMethod, UWORD sourceMethod, UBYTE sync = 0)
{
    return {0, 0, UBYTE(handle >> 8), UBYTE(handle), UBYTE(destinationMethod >> 8), UBYTE(destinationMethod),
            UBYTE(sourceMethod >> 8), UBYTE(sourceMethod), 0, sync};
}

// A page of 28 bytes, two blocks of send levels with every other field
// `value`, but the behaviour (value modulo 3) and the colours (modulo 8):
// a page the east pages can show, a different one for each value.
tBytes Page(UBYTE value)
{
    const UBYTE behaviour = UBYTE(value % 3), colour = UBYTE(value % 8);
    const tBytes block{SOFT_ROTARY_BLOCK_SENDS, behaviour, value, value, value, value, value,
                       value, value, value, value, colour, colour, colour};
    tBytes page = block;
    page.insert(page.end(), block.begin(), block.end());
    return page;
}

// A status: version, then the six pages.
tBytes Status(const std::vector<tBytes> &pages, UBYTE version = 1)
{
    tBytes status{version};
    for (const tBytes &page : pages)
        status.insert(status.end(), page.begin(), page.end());
    return status;
}

class SoftRotaries : public testing::Test
{
protected:
    void SetUp() override { Open(); }
    void Open()
    {
        cSyscallPollLocker lock;
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Surface SRAM"), 0x2000, false, true);
        mManager = MakeNetObject<cSoftRotaryControlManager>(cSoftRotaryControlManager::OBJECT_NAME, *mStorage,
                                                               [this] { return mScope; }, mRightRotaries);
        if (!mListener)
            mListener = std::make_unique<cListener>("Soft Rotary Test Listener", 8);
        DropQueuedLinks();
    }
    void Close()
    {
        cSyscallPollLocker lock;
        mManager.reset();
        mStorage.reset();
    }
    void TearDown() override
    {
        Close();
        cSyscallPollLocker lock;
        mListener.reset();
    }
    // The listener hears parameter p on its own 0x1000 + (p - 0x1000).
    void ListenToAll()
    {
        for (UWORD p = 0x1000; p <= 0x1007; ++p)
            ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
                                          Entry(mListener->GetHandle(), p, p)));
    }
    bool Post(UWORD method, const tBytes &payload)
    {
        // Parameter writes come from elsewhere, so that the listener hears
        // them passed on; requests come from the listener, which gets the reply.
        return cCoreRunner::Post(mManager->GetHandle(), method, payload,
                                 method >= PARAMETER_BASE ? UWORD(0) : mListener->GetHandle());
    }
    tBytes CurrentStatus()
    {
        mListener->Clear();
        EXPECT_TRUE(Post(M_ALL_GET_CURRENT_STORE, {}));
        const auto replies = mListener->ReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? tBytes() : replies.back().mPayload;
    }
    sSoftRotarySceneSafeRecallFilters Changed()
    {
        cSyscallPollLocker lock;
        return mManager->GetChangedPages();
    }

    cCoreRunner mCore;
    QTemporaryDir mDir;
    sSoftRotarySceneSafeRecallFilters mScope{};
    bool mRightRotaries = true;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cSoftRotaryControlManager> mManager;
    std::unique_ptr<cListener> mListener;
};

TEST_F(SoftRotaries, FreshStorageHoldsTheDefaultPagesAndKeepsChangesAcrossARestart)
{
    const tBytes status = CurrentStatus();
    ASSERT_EQ(status.size(), 169u);
    EXPECT_EQ(status[0], 1);
    // Processing page 2: a compressor's two parts; settings page 0's upper block.
    EXPECT_EQ(tBytes(status.begin() + 57, status.begin() + 71),
              (tBytes{3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 2, 1}));
    EXPECT_EQ(tBytes(status.begin() + 71, status.begin() + 85),
              (tBytes{4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 5, 3}));
    EXPECT_EQ(tBytes(status.begin() + 85, status.begin() + 99),
              (tBytes{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 3, 1}));

    ASSERT_TRUE(Post(0x1004, Page(5)));
    ASSERT_TRUE(Post(0x1007, {2}));
    Close();
    Open();
    const tBytes again = CurrentStatus();
    ASSERT_EQ(again.size(), 169u);
    EXPECT_EQ(tBytes(again.begin() + 113, again.begin() + 141), Page(5));
    cSyscallPollLocker lock;
    EXPECT_EQ(mManager->GetCurrentSettingsPage(), 2);
}

TEST_F(SoftRotaries, APageIsPassedOnWhetherOrNotItChangedAndNineIsKeptAsEight)
{
    ListenToAll();
    ASSERT_TRUE(Post(M_CURRENT_STORE_TRACKING_CHANGES, {1}));
    tBytes nines = Page(9);
    ASSERT_TRUE(Post(0x1001, nines));
    ASSERT_TRUE(Post(0x1001, nines));
    EXPECT_EQ(mListener->ReceivedWithMethod(0x1001).size(), 2u) << "an equal page is still passed on";
    EXPECT_TRUE(Changed().mLeft[1]);
    ASSERT_TRUE(Post(M_CURRENT_STORE_TRACKING_CHANGES, {1}));
    ASSERT_TRUE(Post(0x1001, nines));
    EXPECT_FALSE(Changed().mLeft[1]) << "the same page again changes no flag";

    const tBytes status = CurrentStatus();
    ASSERT_EQ(status.size(), 169u);
    const tBytes stored(status.begin() + 29, status.begin() + 57);
    for (int block = 0; block < 2; ++block)
        for (int field : {2, 5, 7, 9})
            EXPECT_EQ(stored[size_t(14 * block + field)], 8) << block << " " << field;
    EXPECT_EQ(stored[3], 9) << "other fields keep 9";
}

TEST_F(SoftRotaries, CurrentPagesBeyondTheThirdAndShortMessagesAreRefused)
{
    ListenToAll();
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mManager->GetHandle(), {{"page 3", 0x1006, {3}},
                                {"empty page number", 0x1007, {}},
                                {"short page", 0x1002, tBytes(27, 0)},
                                {"short status", M_ALL_SET_CURRENT_STORE, tBytes(168, 1)},
                                {"other version", M_ALL_SET_CURRENT_STORE, Status(std::vector<tBytes>(6, Page(4)), 2)}}));
    EXPECT_TRUE(mListener->Received().empty());
    cSyscallPollLocker lock;
    EXPECT_EQ(mManager->GetCurrentProcessingPage(), 0);
}

TEST_F(SoftRotaries, ARecallHonouringSafesSkipsSafedPagesAndFlagsOnlyRealChanges)
{
    const tBytes current = CurrentStatus();
    std::vector<tBytes> pages;
    for (int page = 0; page < 6; ++page)
        pages.emplace_back(current.begin() + 1 + 28 * page, current.begin() + 29 + 28 * page);
    std::vector<tBytes> scene = pages;
    scene[1] = Page(7);
    scene[4] = Page(6);
    {
        cSyscallPollLocker lock;
        sSoftRotarySceneSafeRecallFilters safes{};
        safes.mLeft[1] = true;
        mManager->SetRecallSafes(safes);
    }
    ASSERT_TRUE(Post(M_CURRENT_STORE_TRACKING_CHANGES, {1}));
    ASSERT_TRUE(Post(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(scene)));
    const sSoftRotarySceneSafeRecallFilters changed = Changed();
    EXPECT_EQ(std::vector<bool>(changed.mLeft, changed.mLeft + 3), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(std::vector<bool>(changed.mRight, changed.mRight + 3), (std::vector<bool>{false, true, false}));
    const tBytes after = CurrentStatus();
    EXPECT_EQ(tBytes(after.begin() + 29, after.begin() + 57), pages[1]) << "the safed page stays";
    EXPECT_EQ(tBytes(after.begin() + 113, after.begin() + 141), Page(6));

    ASSERT_TRUE(Post(M_ALL_SET_CURRENT_STORE, Status(scene)));
    const tBytes forced = CurrentStatus();
    EXPECT_EQ(tBytes(forced.begin() + 29, forced.begin() + 57), Page(7)) << "method 10 ignores the safes";
}

// On a surface with one set of soft rotaries a "Page k" row keeps both
// pages k, the processing and the settings page, out of a recall and of an
// update; the manager's own record of changes still tells the two apart.
TEST_F(SoftRotaries, OnASurfaceWithOneSetAPageRowKeepsBothItsPages)
{
    Close();
    mRightRotaries = false;
    Open();
    const tBytes current = CurrentStatus();
    ASSERT_EQ(current.size(), 169u);
    auto page = [](const tBytes &status, int index) {
        return tBytes(status.begin() + 1 + 28 * index, status.begin() + 29 + 28 * index);
    };
    {
        cSyscallPollLocker lock;
        sSoftRotarySceneSafeRecallFilters safes{};
        safes.mLeft[1] = true;
        mManager->SetRecallSafes(safes);
    }
    ASSERT_TRUE(Post(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(std::vector<tBytes>(6, Page(7)))));
    const tBytes recalled = CurrentStatus();
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(page(recalled, index), index % 3 == 1 ? page(current, index) : Page(7)) << "page " << index;

    // The update scope's row 2 keeps both pages 2 as they are.
    mScope.mLeft[2] = true;
    mListener->Clear();
    ASSERT_TRUE(Post(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(std::vector<tBytes>(6, Page(3)))));
    auto replies = mListener->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(page(replies.front().mPayload, index), index % 3 == 2 ? page(recalled, index) : Page(3))
            << "page " << index;

    // While changes are tracked, a changed settings page is kept alone.
    ASSERT_TRUE(Post(M_CURRENT_STORE_TRACKING_CHANGES, {1}));
    ASSERT_TRUE(Post(0x1003, Page(1)));
    mListener->Clear();
    ASSERT_TRUE(Post(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(std::vector<tBytes>(6, Page(3)))));
    replies = mListener->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(page(replies.front().mPayload, index), index == 3 ? Page(1) : Page(3)) << "page " << index;
}

TEST_F(SoftRotaries, AnUpdateKeepsTheChangedPagesAndTakesTheSceneForTheRest)
{
    ASSERT_TRUE(Post(M_CURRENT_STORE_TRACKING_CHANGES, {1}));
    mListener->Clear();
    const tBytes scene = Status(std::vector<tBytes>(6, Page(3)));
    ASSERT_TRUE(Post(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene));
    ASSERT_EQ(mListener->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u) << "nothing changed";
    EXPECT_TRUE(mListener->ReceivedWithMethod(M_REPLY_FAIL).front().mPayload.empty());

    ASSERT_TRUE(Post(0x1005, Page(1)));
    mListener->Clear();
    ASSERT_TRUE(Post(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene));
    const auto replies = mListener->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    tBytes expected = Status(std::vector<tBytes>(6, Page(3)));
    const tBytes kept = Page(1);
    std::copy(kept.begin(), kept.end(), expected.begin() + 141);
    EXPECT_EQ(replies.front().mPayload, expected);
    const tBytes own = CurrentStatus();
    ASSERT_EQ(own.size(), 169u);
    EXPECT_NE(tBytes(own.begin() + 1, own.begin() + 29), Page(3)) << "its own pages are unchanged";
}

TEST_F(SoftRotaries, DefaultsSetEveryFlagAndPublishEveryParameter)
{
    ListenToAll();
    ASSERT_TRUE(Post(0x1006, {2}));
    ASSERT_TRUE(Post(M_CURRENT_STORE_TRACKING_CHANGES, {1}));
    mListener->Clear();
    ASSERT_TRUE(Post(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {}));
    for (UWORD p = 0x1000; p <= 0x1007; ++p)
        EXPECT_EQ(mListener->ReceivedWithMethod(p).size(), 1u) << p;
    EXPECT_EQ(mListener->ReceivedWithMethod(0x1006).front().mPayload, tBytes{0});
    const sSoftRotarySceneSafeRecallFilters changed = Changed();
    for (int page = 0; page < 3; ++page)
        EXPECT_TRUE(changed.mLeft[page] && changed.mRight[page]) << page;
}

// The manager does not read the fields: a page the east pages would not
// show (theirs to refuse) is stored, passed on as sent and persisted, alone
// or in a status, and is still there after a restart.
TEST_F(SoftRotaries, APageIsKeptAsSentWhatEverItsFieldsHold)
{
    ListenToAll();
    const tBytes before = CurrentStatus();
    auto with = [](int field, UBYTE value) {
        tBytes page = Page(4);
        page[size_t(field)] = value;
        return page;
    };
    struct sCase
    {
        const char *mName;
        tBytes mPage;
    };
    const sCase cases[] = {
        {"sends over compressor part 2", with(14, SOFT_ROTARY_BLOCK_COMP_2)},
        {"block type 10", with(0, 10)},
        {"behaviour 118", with(15, 118)},
        {"locked strip type 200", with(2, 200)},
        {"send to strip type 200", with(19, 200)},
        {"FX unit 16", with(4, 16)},
        {"colour 8", with(27, 8)},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        ASSERT_TRUE(Post(M_ALL_SET_CURRENT_STORE, before));
        mListener->Clear();
        cTraceCollector traces;
        ASSERT_TRUE(Post(0x1001, c.mPage));
        EXPECT_EQ(traces.Count(QStringLiteral("refused")), 0);
        const auto told = mListener->ReceivedWithMethod(0x1001);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told.front().mPayload, c.mPage) << "passed on as sent";
        tBytes expected = before;
        std::copy(c.mPage.begin(), c.mPage.end(), expected.begin() + 29);
        EXPECT_EQ(CurrentStatus(), expected) << "stored as processing page 1";

        ASSERT_TRUE(Post(M_ALL_SET_CURRENT_STORE, before));
        tBytes status = before;
        std::copy(c.mPage.begin(), c.mPage.end(), status.begin() + 113);
        ASSERT_TRUE(Post(M_ALL_SET_CURRENT_STORE, status));
        EXPECT_EQ(CurrentStatus(), status) << "a recall takes it as settings page 1";
    }

    // A scene update takes the page from the scene like any other.
    ASSERT_TRUE(Post(M_ALL_SET_CURRENT_STORE, before));
    std::vector<tBytes> scene(6, Page(5));
    scene[4] = with(0, 10);
    mListener->Clear();
    ASSERT_TRUE(Post(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(scene)));
    const auto replies = mListener->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies.front().mPayload, Status(scene));
    EXPECT_EQ(CurrentStatus(), before) << "an update changes no page of its own";

    // Found in the store at start-up, it stays: the user's page is not
    // reset to the default.
    {
        cSyscallPollLocker lock;
        const_cast<sSoftPage &>(mManager->GetProcessingPage(1)).mUpper.mFields[sSoftControlBlock::F_BEHAVIOUR] = 118;
    }
    const tBytes stored = CurrentStatus();
    ASSERT_EQ(stored[29 + 1], 118);
    Close();
    Open();
    EXPECT_EQ(CurrentStatus(), stored);
}
} // namespace
