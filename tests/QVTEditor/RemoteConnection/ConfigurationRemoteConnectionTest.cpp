// The mixer and input configuration connections: the links they make
// between the editor's "ZK Box Identification" and the unit's, and when
// they report the first synchronisation and later changes.
#include "JTNet/Core/NetObjectPtr.h"
#include "RemoteUnitFixture.h"

#include "QVTEditor/RemoteConnection/ConfigurationRemoteConnection.h"
#include "QVTEditor/RemoteConnection/RemoteLinkCommand.h"

#include <QSignalSpy>
#include <cstring>

namespace ConfigurationRemoteConnectionTest
{
// The primary template is only declared, so a connection type added to tConnectionKinds without a
// specialisation of its own fails to compile. A specialisation tells the fixture which two signals
// to spy on and tells the cases which identification parameter to change.
template <typename T> struct sKind;
template <> struct sKind<cMixerConfigurationRemoteConnection>
{
    static constexpr UWORD PARAMETER = 0x1002;
    static constexpr auto INITIAL = &cMixerConfigurationRemoteConnection::InitialMixerConfigurationSynchronised;
    static constexpr auto CHANGED = &cMixerConfigurationRemoteConnection::MixerConfigurationChanged;
};
template <> struct sKind<cInputConfigurationRemoteConnection>
{
    static constexpr UWORD PARAMETER = 0x1003;
    static constexpr auto INITIAL = &cInputConfigurationRemoteConnection::InitialInputConfigurationSynchronised;
    static constexpr auto CHANGED = &cInputConfigurationRemoteConnection::InputConfigurationChanged;
};
} // namespace ConfigurationRemoteConnectionTest

using namespace ConfigurationRemoteConnectionTest;

template <typename T> class ConfigurationRemoteConnection : public cRemoteUnitTest
{
protected:
    // The connection goes first, under the poll lock, while the base fixture is still up. Left to
    // the member destructors, it would go only after the base TearDown had run. The spies may
    // outlive it, since Qt disconnects them when the sender is destroyed.
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mConnection.reset();
        }
        cRemoteUnitTest::TearDown();
    }
    // The spies are attached before the caller can reach SetRemoteHost, so a signal emitted inside
    // that call is counted too. The returned pointer stays owned by mConnection and is valid until
    // TearDown.
    T *Make()
    {
        cSyscallPollLocker lock;
        mConnection = MakeNetObject<T>();
        mInitial = std::make_unique<QSignalSpy>(mConnection.get(), sKind<T>::INITIAL);
        mChanged = std::make_unique<QSignalSpy>(mConnection.get(), sKind<T>::CHANGED);
        return mConnection.get();
    }
    // Both conditions must hold in the same check: no link building under way and no message left
    // in the buffer. A case that expects a count of 0 calls this first, as otherwise the count
    // could be 0 merely because nothing had arrived yet.
    bool Settled()
    {
        return WaitUntil([] { return !gSystemBuilder->IsBusy() && SyscallGetNumberOfMessagesInBuffer() == 0; });
    }
    tNetObjectPtr<T> mConnection;
    std::unique_ptr<QSignalSpy> mInitial;
    std::unique_ptr<QSignalSpy> mChanged;
};

using tConnectionKinds = testing::Types<cMixerConfigurationRemoteConnection, cInputConfigurationRemoteConnection>;
TYPED_TEST_SUITE(ConfigurationRemoteConnection, tConnectionKinds);

// The two signals are counted apart: after the first change mInitial is 1 and mChanged 0, after
// the second both are 1. Members are reached through this-> because the base class depends on the
// type parameter.
TYPED_TEST(ConfigurationRemoteConnection, AsFollowerTheFirstChangeIsTheSyncAndLaterOnesAreChanges)
{
    constexpr UWORD P = sKind<TypeParam>::PARAMETER;
    this->MakeRack();
    TypeParam *connection = this->Make();
    EXPECT_EQ(connection->GetIdentificationParameter(), P);
    connection->SetRemoteHost(this->UNIT_HOST, false);
    ASSERT_TRUE(this->Settled());
    EXPECT_EQ(this->mInitial->count(), 0) << "the listener link carries no sync";
    EXPECT_FALSE(connection->IsSynchronised());
    // The listener, and the link to the unit (here the unit's object is this
    // same object behind the link).
    EXPECT_GE(this->mIdentification->GetNumberOfInformListItems(P), 2);

    // Taken before the change, so that the wait below is met only by a further arrival of P and
    // not by one already counted.
    const int before = this->mIdentification->CountOf(P);
    this->mIdentification->Change(P, cFakeIdentification::tBytes(12, 1));
    ASSERT_TRUE(this->WaitUntil([&] { return this->mInitial->count() == 1; }));
    EXPECT_TRUE(connection->IsSynchronised());
    EXPECT_EQ(this->mChanged->count(), 0);
    EXPECT_TRUE(this->WaitUntil([&] { return this->mIdentification->CountOf(P) > before; }))
        << "the change travels to the unit's identification";

    this->mIdentification->Change(P, cFakeIdentification::tBytes(12, 2));
    ASSERT_TRUE(this->WaitUntil([&] { return this->mChanged->count() == 1; }));
    EXPECT_EQ(this->mInitial->count(), 1);
}

TYPED_TEST(ConfigurationRemoteConnection, AsMasterItIsSynchronisedBeforeSetRemoteHostReturns)
{
    constexpr UWORD P = sKind<TypeParam>::PARAMETER;
    this->MakeRack();
    TypeParam *connection = this->Make();
    connection->SetRemoteHost(this->UNIT_HOST, true);
    // Checked with no wait in between: the signal and the flag must both come from within
    // SetRemoteHost itself.
    EXPECT_EQ(this->mInitial->count(), 1);
    EXPECT_TRUE(connection->IsSynchronised());
    ASSERT_TRUE(this->Settled());
    // Already synchronised, the master counts the very first change as a later one, where the
    // follower takes it as its sync.
    this->mIdentification->Change(P, cFakeIdentification::tBytes(12, 3));
    ASSERT_TRUE(this->WaitUntil([&] { return this->mChanged->count() == 1; }));
    EXPECT_EQ(this->mInitial->count(), 1);
}

// No rack or remote host is needed, as the message goes straight to the connection's handle. Its
// method 0x1001 is neither 0x1002 nor 0x1003, so it is foreign to both connection types.
TYPED_TEST(ConfigurationRemoteConnection, OtherMethodsLeaveTheFlagAlone)
{
    TypeParam *connection = this->Make();
    SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, connection->GetHandle(), 0, 0x1001, {1}));
    ASSERT_TRUE(this->Settled());
    EXPECT_FALSE(connection->IsSynchronised());
    EXPECT_EQ(this->mInitial->count(), 0);
    EXPECT_EQ(this->mChanged->count(), 0);
}

// The names of a link command keep up to 127 characters, remote
// destinations included; only longer names are cut, with a trace.
class RemoteLinkNames : public cCoreTest
{
protected:
    // The table is made before the base SetUp and freed after the base TearDown, so it exists for
    // as long as the base fixture is up.
    void SetUp() override
    {
        mTable = std::make_unique<cTwoUnitTable>();
        cCoreTest::SetUp();
    }
    void TearDown() override
    {
        cCoreTest::TearDown();
        mTable.reset();
    }
    std::unique_ptr<cTwoUnitTable> mTable;
};

TEST_F(RemoteLinkNames, AreKeptWholeUpTo126CharactersAndCutWithATraceBeyond)
{
    // 60 characters of host and 22 for the slash and object name make 82, which must pass uncut.
    const std::string remote = std::string(60, 'h') + "/ZK Box Identification";
    testing::internal::CaptureStdout();
    QueueRemoteLink(sRemoteLink{"ZK Box Identification", 0x1002, remote, 0x1002, 255, 0}, true);
    std::string out = testing::internal::GetCapturedStdout();
    sParameterLinkingCommand head = gSystemBuilder->GetHead();
    EXPECT_STREQ(head.mDestinationPath, remote.c_str());
    EXPECT_EQ(head.mSync, 255);
    EXPECT_EQ(out.find("truncated"), std::string::npos) << out;

    // GetHead() has to give the second command next, so the syscall layer is taken down and
    // started afresh between the two.
    UninitialiseSyscall();
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
    const std::string tooLong(200, 'x');
    testing::internal::CaptureStdout();
    QueueRemoteLink(sRemoteLink{tooLong, 0x1000, tooLong, 0x1000, 1, 0}, false);
    out = testing::internal::GetCapturedStdout();
    head = gSystemBuilder->GetHead();
    // Both names of 200 characters lose their last 73. Source and destination are cut separately,
    // each with a trace of its own.
    EXPECT_EQ(std::strlen(head.mSourcePath), 127u);
    EXPECT_EQ(std::strlen(head.mDestinationPath), 127u);
    EXPECT_NE(out.find("Source Path name truncated due to a possible buffer overflow"), std::string::npos) << out;
    EXPECT_NE(out.find("Destination Path name truncated due to a possible buffer overflow"), std::string::npos) << out;
}
