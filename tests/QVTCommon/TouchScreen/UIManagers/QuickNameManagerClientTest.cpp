// The user interface's quick names against a stand-in for the surface's
// quick name manager on a running core: the sync links fill the list, an
// edit goes straight to the manager as UTF-8 cut on a character boundary,
// the manager's echo raises no second change, and bad slots are refused.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/QuickNameProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"

#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupText.h"
#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The surface's manager: answers each sync link with "QN<slot>", stores
// what it is sent and informs the slot's parameter with it, as the real
// manager does.
class cQuickNameManagerStandIn : public cListener
{
public:
    cQuickNameManagerStandIn() : cListener(QuickNameProtocol::MANAGER_NAME, 15) {}
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        cListener::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        const std::string name = "QN" + std::to_string(sourceMethod - 0x1000);
        std::vector<UBYTE> payload(name.begin(), name.end());
        payload.push_back(0);
        SyscallSendMessage(MakeCoreMessage(connectionId, handle, GetHandle(), destinationMethod, payload));
    }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        cListener::EntrypointMessage(message);
        if (message.mMethod != QuickNameProtocol::M_SET_QUICK_NAME || message.GetLength() < 11)
            return;
        cJTNetMessage echo;
        echo.mMethod = UWORD(0x1000 + message.GetDataBufferUBYTE(1));
        echo.SetLength(9);
        std::memcpy(echo.GetDataBuffer(), message.GetDataBuffer() + 2, 9);
        InformOtherObjects(echo);
    }
};

class QuickNameManagerClient : public testing::Test
{
protected:
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mManager.reset();
        }
        mClient.reset();
        mCore.reset();
    }
    void StartManager()
    {
        cSyscallPollLocker lock;
        mManager = std::make_unique<cQuickNameManagerStandIn>();
    }
    static bool Until(const std::function<bool()> &condition)
    {
        return WaitFor(
            [&] {
                QCoreApplication::processEvents();
                return condition();
            },
            10000);
    }
    std::vector<std::vector<UBYTE>> Sent() const
    {
        std::vector<std::vector<UBYTE>> sent;
        for (const sReceived &received : mManager->ReceivedWithMethod(QuickNameProtocol::M_SET_QUICK_NAME))
            sent.push_back(received.mPayload);
        return sent;
    }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cQuickNameManagerStandIn> mManager;
    tNetObjectPtr<cQuickNameManagerClient> mClient;
};

TEST_F(QuickNameManagerClient, FillsItsListFromTheManagerAndSendsEditsStraightToIt)
{
    StartManager();
    mClient = MakeNetObject<cQuickNameManagerClient>(std::string());
    QSignalSpy changes(mClient.get(), &cQuickNameManagerClient::QuickNamesChanged);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(Until([&] { return mClient->GetQuickNames(QUICK_NAME_TYPE_CHANNEL).at(14) == QStringLiteral("QN14"); }));
    {
        cSyscallPollLocker lock;
        cNetObject *object = gRegistryRouter->FindObjectByName(QuickNameProtocol::CLIENT_NAME);
        ASSERT_EQ(object, static_cast<cNetObject *>(mClient.get()));
        EXPECT_EQ(object->GetNumberOfParameters(), 15);
    }
    const QList<QString> names = mClient->GetQuickNames(QUICK_NAME_TYPE_CHANNEL);
    ASSERT_EQ(names.size(), 15);
    EXPECT_EQ(names.at(0), QStringLiteral("QN0"));
    EXPECT_EQ(changes.size(), 15);
    EXPECT_TRUE(mClient->GetQuickNames(eQuickNameType(1)).isEmpty());
    ASSERT_TRUE(mClient->IsManagerFound());

    // A 12-character name is kept whole here and sent as its first 8 bytes;
    // the echo then brings the 8-byte form back, with one more change.
    changes.clear();
    mClient->SetQuickNameAtIndex(QUICK_NAME_TYPE_CHANNEL, QStringLiteral("Overheads12L"), 2);
    EXPECT_EQ(mClient->GetQuickNames(QUICK_NAME_TYPE_CHANNEL).at(2), QStringLiteral("Overheads12L"));
    EXPECT_EQ(changes.size(), 1);
    ASSERT_TRUE(Until([&] { return mClient->GetQuickNames(QUICK_NAME_TYPE_CHANNEL).at(2) == QStringLiteral("Overhead"); }));
    EXPECT_EQ(changes.size(), 2);
    const std::vector<UBYTE> expected = {0, 2, 'O', 'v', 'e', 'r', 'h', 'e', 'a', 'd', 0};
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent().front(), expected);

    // The same name again sends nothing; the echo of a short name raises no
    // second change.
    mClient->SetQuickNameAtIndex(QUICK_NAME_TYPE_CHANNEL, QStringLiteral("Overhead"), 2);
    EXPECT_EQ(Sent().size(), 1u);
    changes.clear();
    mClient->SetQuickNameAtIndex(QUICK_NAME_TYPE_CHANNEL, QStringLiteral("Vox"), 4);
    ASSERT_TRUE(Until([&] { return Sent().size() == 2u; }));
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.size(), 1);

    // A name is never cut inside a character.
    mClient->SetQuickNameAtIndex(QUICK_NAME_TYPE_CHANNEL, QString::fromUtf8("Gitarre\xc3\xa9"), 5);
    ASSERT_TRUE(Until([&] { return Sent().size() == 3u; }));
    const std::vector<UBYTE> cut = {0, 5, 'G', 'i', 't', 'a', 'r', 'r', 'e', 0, 0};
    EXPECT_EQ(Sent().back(), cut);
}

TEST_F(QuickNameManagerClient, AnEditBeforeTheManagerIsFoundIsSentOnceItIs)
{
    mClient = MakeNetObject<cQuickNameManagerClient>(std::string());
    ASSERT_TRUE(WaitFor([&] { return !mClient->IsSeeking(); }, WaitLimits::ConditionMs()));
    EXPECT_FALSE(mClient->IsManagerFound());
    StartManager();
    {
        // Both edits are made before the seek can answer.
        cSyscallPollLocker lock;
        mClient->SetQuickNameAtIndex(QUICK_NAME_TYPE_CHANNEL, QStringLiteral("Kick"), 0);
        mClient->SetQuickNameAtIndex(QUICK_NAME_TYPE_CHANNEL, QStringLiteral("Kick In"), 0);
    }
    ASSERT_TRUE(Until([&] { return mClient->IsManagerFound() && !Sent().empty(); }));
    // The links wait in the builder, which looked for the manager too early.
    ASSERT_TRUE(WaitFor([] { return SyscallGetNumberOfMessagesInBuffer() == 0; }, WaitLimits::ConditionMs()));
    // Only the latest edit of the slot goes.
    ASSERT_EQ(Sent().size(), 1u);
    const std::vector<UBYTE> expected = {0, 0, 'K', 'i', 'c', 'k', ' ', 'I', 'n', 0, 0};
    EXPECT_EQ(Sent().front(), expected);
}

TEST_F(QuickNameManagerClient, BadSlotsAndOverlongNamesAreRefusedOrCut)
{
    StartManager();
    mClient = MakeNetObject<cQuickNameManagerClient>(std::string());
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(Until([&] { return mClient->GetQuickNames(QUICK_NAME_TYPE_CHANNEL).at(14) == QStringLiteral("QN14"); }));
    cTraceCollector traces;
    mClient->SetQuickNameAtIndex(QUICK_NAME_TYPE_CHANNEL, QStringLiteral("x"), 15);
    mClient->NewQuickNameSet(QUICK_NAME_TYPE_CHANNEL, 20, QStringLiteral("x"));
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid quick name index: 15")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid quick name index: 20")), 1);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(Sent().empty());

    // A name from the wire without its NUL is read up to 8 bytes; 0x100F is
    // no name and goes to the base.
    QSignalSpy changes(mClient.get(), &cQuickNameManagerClient::QuickNamesChanged);
    std::vector<UBYTE> noNul(20, 'A');
    ASSERT_TRUE(cCoreRunner::Post(mClient->GetHandle(), 0x1001, noNul));
    ASSERT_TRUE(cCoreRunner::Post(mClient->GetHandle(), 0x100F, {'Z', 0}));
    ASSERT_TRUE(Until([&] { return changes.size() == 1; }));
    EXPECT_EQ(mClient->GetQuickNames(QUICK_NAME_TYPE_CHANNEL).at(1), QStringLiteral("AAAAAAAA"));
    EXPECT_EQ(mClient->GetQuickNames(QUICK_NAME_TYPE_CHANNEL).at(0), QStringLiteral("QN0"));
}

TEST(NotificationPopupText, GivesTheTextOfEachCodeAndNothingForOthers)
{
    cTraceCollector traces;
    const char *const texts[] = {"Reset freeze in layers", "Press + MIX to freeze strip in layers",
                                 "Press + MIX for scene safe", "Pan change not allowed when Follow Main Pan is on",
                                 "Individual DCAs not Activated"};
    for (UWORD code = 0; code < 5; ++code)
        EXPECT_EQ(cNotificationPopupText::GetText(code), QString::fromLatin1(texts[code])) << code;
    EXPECT_TRUE(cNotificationPopupText::GetText(UWORD(5)).isEmpty());
    EXPECT_EQ(traces.Count(QStringLiteral("No string for notification text code")), 1);
    EXPECT_TRUE(cNotificationPopupText::GetText(UWORD(6)).isEmpty());
    EXPECT_TRUE(cNotificationPopupText::GetText(UWORD(0xFFFF)).isEmpty());
    EXPECT_EQ(traces.Count(QStringLiteral("TextCode too large")), 2);
    EXPECT_TRUE(cNotificationPopupText::GetText(eNotificationPopupTextCodes(-1)).isEmpty());
}
} // namespace
