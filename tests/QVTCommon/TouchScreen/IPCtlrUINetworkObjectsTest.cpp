// The IP-controller selection screen's network settings and unit name
// objects against a recording stand-in under the holder's name: what each
// request carries byte for byte, what an answer gives the screens, and
// that nothing goes out before the holder is found, nor is an answer taken
// from anyone but the holder.
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPCtlrUINetworkProtocol.h"
#include "QVTCommon/TouchScreen/IPCtlrUINetworkSettingsManager.h"
#include "QVTCommon/TouchScreen/IPCtlrUIUnitNameNetObject.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QStringList>

#include <memory>
#include <vector>

namespace IPCtlrUINetworkObjectsTestDetail
{
namespace IPH = IPControllerHolderProtocol;
namespace N = IPCtlrUINetworkProtocol;
using tBytes = std::vector<UBYTE>;

// What the screens hear, recorded on the dispatch thread.
struct sHeard
{
    // Guards mTexts, because the slots add on the dispatch thread while the test takes on its own.
    QMutex mMutex;
    QStringList mTexts;
    void Add(const QString &text)
    {
        QMutexLocker lock(&mMutex);
        mTexts << text;
    }
    QStringList Take()
    {
        // The swap empties the list under the lock, so each Take returns what was heard since the
        // one before and the text of one step cannot satisfy the check of the next.
        QMutexLocker lock(&mMutex);
        QStringList taken;
        taken.swap(mTexts);
        return taken;
    }
};

// TearDown resets both objects before any member is destroyed, so the slots, which capture this,
// cannot run against a dead mHeard.
class cIPCtlrUINetworkObjectsTest : public testing::Test
{
protected:
    // Kept apart from MakeObjects so that a test can send requests between making the objects and
    // the end of their look-up. The holder has to carry RACK_HOLDER_NAME, since that is the name
    // both objects look for.
    void MakeHolder()
    {
        cSyscallPollLocker lock;
        mHolder = std::make_unique<cListener>(IPH::RACK_HOLDER_NAME, 4);
    }
    void MakeObjects()
    {
        cSyscallPollLocker lock;
        mNetwork = MakeNetObject<cIPCtlrUINetworkSettingsManager>(N::RACK_NETWORK_MANAGER_NAME, IPH::RACK_HOLDER_NAME);
        mName = MakeNetObject<cIPCtlrUnitNameNetObject>(N::RACK_UNIT_NAME_OBJECT_NAME, IPH::RACK_HOLDER_NAME);
        // With a direct connection the lambda runs inside the emitting call, so the text is
        // recorded without this test running an event loop. Settling the core is then enough
        // before mHeard is read.
        QObject::connect(mNetwork.get(), &cIPCtlrUINetworkSettingsManager::UpdateNetworkSettings, mNetwork.get(),
                         [this](bool dhcp, const QString &ip, const QString &mask, const QString &gateway, bool http) {
                             mHeard.Add(QStringLiteral("%1 %2 %3 %4 %5")
                                            .arg(int(dhcp))
                                            .arg(ip, mask, gateway)
                                            .arg(int(http)));
                         },
                         Qt::DirectConnection);
        QObject::connect(mName.get(), &cIPCtlrUnitNameNetObject::UnitNameChanged, mName.get(),
                         [this](const QString &name) { mHeard.Add(name); }, Qt::DirectConnection);
    }
    void MakeAll()
    {
        MakeHolder();
        MakeObjects();
        // Both look-ups have to end before a test makes its first request, because a request made
        // earlier is traced and dropped.
        ASSERT_TRUE(cCoreRunner::WaitFor([this] { return mNetwork->IsHolderFound() && mName->IsHolderFound(); }));
    }
    void TearDown() override
    {
        // The objects go before the holder they refer to, all under the poll lock so that the
        // dispatch thread handles no message halfway through.
        cSyscallPollLocker lock;
        mNetwork.reset();
        mName.reset();
        mHolder.reset();
    }
    // An answer to `object` from (connection 0, source).
    static bool Answer(const cNetObject &object, UWORD source, UWORD method, const tBytes &payload)
    {
        // The source is the caller's choice, which lets a test answer as the holder or as a
        // stranger. Settling before the return means the answer has been handled when the caller
        // looks at the result.
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, object.GetHandle(), source, method, payload));
        return cCoreRunner::Settle();
    }

    cCoreRunner mCore;
    std::unique_ptr<cListener> mHolder;
    tNetObjectPtr<cIPCtlrUINetworkSettingsManager> mNetwork;
    tNetObjectPtr<cIPCtlrUnitNameNetObject> mName;
    sHeard mHeard;
};
} // namespace IPCtlrUINetworkObjectsTestDetail

namespace
{
using namespace IPCtlrUINetworkObjectsTestDetail;

TEST_F(cIPCtlrUINetworkObjectsTest, NetworkSettingsGoToTheHolderForTheSelectedSlot)
{
    MakeAll();
    mNetwork->SetSelectedDevice(1, 2);
    mNetwork->SetNetworkSettings(false, QStringLiteral("192.168.1.70"), QStringLiteral("255.255.255.0"),
                                 QStringLiteral("192.168.1.254"), true);
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> sent = mHolder->Take();
    // Selecting a slot already asks for its settings, so the get comes first and the set second.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].mMethod, IPH::M_GET_NETWORK_SETTINGS);
    EXPECT_EQ(sent[0].mPayload, (tBytes{1, 2}));
    EXPECT_EQ(sent[0].mSource, mNetwork->GetHandle());
    EXPECT_EQ(sent[1].mMethod, IPH::M_SET_NETWORK_SETTINGS);
    EXPECT_EQ(sent[1].mPayload, (tBytes{0x01, 0x02, 0x00, 0xC0, 0xA8, 0x01, 0x46, 0xFF, 0xFF, 0xFF, 0x00, 0xC0, 0xA8,
                                        0x01, 0xFE, 0x01}));

    // An address that is not IPv4 goes as 0.
    mNetwork->SetNetworkSettings(true, QStringLiteral("not an address"), QStringLiteral("::1"),
                                 QStringLiteral("10.0.0.1"), false);
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> again = mHolder->Take();
    // One message this time: the slot chosen earlier still stands, so no new get goes out before
    // the set.
    ASSERT_EQ(again.size(), 1u);
    // The text that is no address and the IPv6 address each become four zero bytes, while the good
    // gateway still goes as 10 0 0 1. One bad field does not stop the request.
    EXPECT_EQ(again[0].mPayload, (tBytes{1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 1, 0}));
}

TEST_F(cIPCtlrUINetworkObjectsTest, TheHoldersAnswerReachesTheScreensAndNoOneElsesDoes)
{
    MakeAll();
    // An answer has the layout of a set request without its two slot bytes: DHCP, three addresses
    // of four bytes and HTTP, 14 bytes in all.
    tBytes answer(14, 0);
    answer[0] = 1;
    ASSERT_TRUE(Answer(*mNetwork, mHolder->GetHandle(), M_REPLY_OK, answer));
    EXPECT_EQ(mHeard.Take(), QStringList{QStringLiteral("1 0.0.0.0 0.0.0.0 0.0.0.0 0")});

    const tBytes settings{0, 192, 168, 1, 70, 255, 255, 255, 0, 192, 168, 1, 254, 1};
    ASSERT_TRUE(Answer(*mNetwork, mHolder->GetHandle(), M_REPLY_OK, settings));
    EXPECT_EQ(mHeard.Take(), QStringList{QStringLiteral("0 192.168.1.70 255.255.255.0 192.168.1.254 1")});
    EXPECT_EQ(mNetwork->GetSettings().mIPAddress, 0xC0A80146u);

    // Another object's reply, a failure and a short answer change nothing.
    cTraceCollector traces;
    std::unique_ptr<cListener> stranger;
    {
        cSyscallPollLocker lock;
        stranger = std::make_unique<cListener>("IPCtlr Network Test Stranger", 4);
    }
    // The stranger's reply is well formed and differs from the settings now held, so accepting it
    // would show both as a signal and as an address of 0.
    ASSERT_TRUE(Answer(*mNetwork, stranger->GetHandle(), M_REPLY_OK, answer));
    ASSERT_TRUE(Answer(*mNetwork, mHolder->GetHandle(), M_REPLY_FAIL, {}));
    // Thirteen bytes is one short of a full answer, the nearest length that has to be refused.
    ASSERT_TRUE(Answer(*mNetwork, mHolder->GetHandle(), M_REPLY_OK, tBytes(13, 0)));
    EXPECT_TRUE(mHeard.Take().isEmpty());
    // One trace for each of the three refused answers.
    EXPECT_EQ(traces.Count(QStringLiteral("StoreNetworkSettings Failure")), 3);
    EXPECT_EQ(mNetwork->GetSettings().mIPAddress, 0xC0A80146u);
    cSyscallPollLocker lock;
    stranger.reset();
}

TEST_F(cIPCtlrUINetworkObjectsTest, TheUnitNameIsCutToSixteenBytesBothWays)
{
    MakeAll();
    mName->SetSelectedDevice(3, 7);
    mName->SetUnitName(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> sent = mHolder->Take();
    // As with the network settings, the selection sends the get and the new name follows as a set.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].mMethod, IPH::M_GET_UNIT_NAME);
    EXPECT_EQ(sent[0].mPayload, (tBytes{3, 7}));
    EXPECT_EQ(sent[1].mMethod, IPH::M_SET_UNIT_NAME);
    tBytes expected{3, 7};
    for (char c : std::string("ABCDEFGHIJKLMNOP"))
        expected.push_back(UBYTE(c));
    // The request ends in a NUL after the sixteen letters A to P, so it is 2 + 16 + 1 = 19 bytes
    // long.
    expected.push_back(0);
    EXPECT_EQ(sent[1].mPayload, expected);
    // The object keeps the name as it was sent, not the twenty letters it was given.
    EXPECT_EQ(mName->GetUnitName(), QStringLiteral("ABCDEFGHIJKLMNOP"));

    // An answer without a NUL, longer than a name: its first 16 bytes.
    tBytes answer;
    // Going through a std::string leaves out the literal's closing NUL, so these are 21 bytes with
    // no terminator.
    for (char c : std::string("Stage Left Controller"))
        answer.push_back(UBYTE(c));
    ASSERT_TRUE(Answer(*mName, mHolder->GetHandle(), M_REPLY_OK, answer));
    EXPECT_EQ(mHeard.Take(), QStringList{QStringLiteral("Stage Left Contr")});
    // An OK answer without bytes is a valid empty name and is still told to the screens, unlike a
    // short settings answer. The expected list has one empty text, which is not the same as an
    // empty list.
    ASSERT_TRUE(Answer(*mName, mHolder->GetHandle(), M_REPLY_OK, {}));
    EXPECT_EQ(mHeard.Take(), QStringList{QString()});
    cTraceCollector traces;
    ASSERT_TRUE(Answer(*mName, mHolder->GetHandle(), M_REPLY_FAIL, {}));
    EXPECT_EQ(traces.Count(QStringLiteral("StoreUnitName Failure")), 1);
    EXPECT_TRUE(mHeard.Take().isEmpty());
}

TEST_F(cIPCtlrUINetworkObjectsTest, NothingIsSentBeforeTheHolderIsFoundAndTheNextRequestWorks)
{
    MakeHolder();
    // Has to exist before the early calls below, since it is their traces that are counted.
    cTraceCollector traces;
    {
        // The dispatch thread cannot answer the look-up while this holds it.
        cSyscallPollLocker lock;
        MakeObjects();
        mNetwork->SetSelectedDevice(1, 2);
        mNetwork->SetNetworkSettings(true, QStringLiteral("10.0.0.2"), QString(), QString(), false);
        mName->SetSelectedDevice(1, 2);
        mName->SetUnitName(QStringLiteral("Early"));
    }
    // Two, as both the network object and the name object refuse their selection.
    EXPECT_EQ(traces.Count(QStringLiteral("SetSelectedDevice before SeekObject Complete")), 2);
    EXPECT_EQ(traces.Count(QStringLiteral("SetNetworkSettings before SeekObject Complete")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("SetUnitName before SeekObject Complete")), 1);
    // The values are kept, the selection and the name are not.
    EXPECT_EQ(mNetwork->GetSettings().mIPAddress, 0x0A000002u);
    // The name differs from the settings here: a refused SetUnitName leaves the old, empty name.
    EXPECT_TRUE(mName->GetUnitName().isEmpty());

    ASSERT_TRUE(cCoreRunner::WaitFor([this] { return mNetwork->IsHolderFound() && mName->IsHolderFound(); }));
    ASSERT_TRUE(cCoreRunner::Settle());
    // The early requests were dropped and not queued, so finding the holder sends nothing late.
    EXPECT_TRUE(mHolder->Take().empty());
    mName->SetSelectedDevice(2, 5);
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> sent = mHolder->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, IPH::M_GET_UNIT_NAME);
    EXPECT_EQ(sent[0].mPayload, (tBytes{2, 5}));
}

TEST_F(cIPCtlrUINetworkObjectsTest, ASlotIsAskedForAsGivenAndOneBeyondAByteLeavesNothingToApply)
{
    MakeAll();
    // The holder answers a slot it lacks; the selection is asked for as given.
    mNetwork->SetSelectedDevice(3, 8);
    mName->SetSelectedDevice(4, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    std::vector<sReceived> sent = mHolder->Take();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].mMethod, IPH::M_GET_NETWORK_SETTINGS);
    EXPECT_EQ(sent[0].mPayload, (tBytes{3, 8}));
    EXPECT_EQ(sent[1].mMethod, IPH::M_GET_UNIT_NAME);
    EXPECT_EQ(sent[1].mPayload, (tBytes{4, 0}));

    // A value no request can carry selects no slot: Apply sends nothing,
    // least of all to the slot selected before.
    mNetwork->SetSelectedDevice(1, 2);
    mName->SetSelectedDevice(1, 2);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Confirms that both objects have slot (1, 2) selected and empties the record, so that
    // anything sent to that old slot afterwards would be seen.
    ASSERT_EQ(mHolder->Take().size(), 2u);
    cTraceCollector traces;
    // Cut to a byte, 256 would become 0 and -1 below would become 255, so each would name a slot
    // that nobody chose.
    mNetwork->SetSelectedDevice(1, 256);
    mName->SetSelectedDevice(-1, 2);
    mNetwork->SetNetworkSettings(false, QStringLiteral("10.0.0.9"), QString(), QString(), false);
    mName->SetUnitName(QStringLiteral("Wrong Unit"));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mHolder->Take().empty());
    // One trace for each refused selection; the two apply calls do not add to this text.
    EXPECT_EQ(traces.Count(QStringLiteral("cannot be asked for")), 2);
    EXPECT_TRUE(mName->GetUnitName().isEmpty());

    // The next selection that fits is asked for and applied to.
    mName->SetSelectedDevice(2, 5);
    mName->SetUnitName(QStringLiteral("Right Unit"));
    ASSERT_TRUE(cCoreRunner::Settle());
    sent = mHolder->Take();
    // The get for the new slot and then the set, whose first two bytes show that the name goes to
    // (2, 5) and not to (1, 2).
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].mMethod, IPH::M_SET_UNIT_NAME);
    EXPECT_EQ(sent[1].mPayload[0], 2);
    EXPECT_EQ(sent[1].mPayload[1], 5);
}
} // namespace
