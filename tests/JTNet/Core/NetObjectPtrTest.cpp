// Owning a net object through tNetObjectPtr: the deleter takes it out of the
// router before any destructor runs, and Publish reaches the listeners of a
// parameter as the object's own change.
#include "Support/CoreHarness.h"

#include "JTNet/Core/NetObjectPtr.h"

#include <gtest/gtest.h>

namespace
{
// Deliberately without Unregister in its destructor: only the owner's
// deleter takes it out of the router.
class cBarePublisher : public cNetObject
{
public:
    cBarePublisher() : cNetObject("Bare Publisher", 2) {}
    void Send(UBYTE value)
    {
        cJTNetMessage payload(1);
        payload.SetDataBufferUBYTE(value, 0);
        Publish(PARAMETER_BASE + 1, payload);
    }
};

std::vector<UBYTE> InformEntry(UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    return {0, 0, UBYTE(handle >> 8), UBYTE(handle), UBYTE(destinationMethod >> 8), UBYTE(destinationMethod),
            UBYTE(sourceMethod >> 8), UBYTE(sourceMethod), 0, 0};
}
} // namespace

TEST(NetObjectPtr, PublishReachesListenersAndTheDeleterUnregistersFirst)
{
    cCoreRunner core;
    tNetObjectPtr<cBarePublisher> publisher = MakeNetObject<cBarePublisher>();
    tNetObjectPtr<cListener> listener = MakeNetObject<cListener>("Publish Listener");
    ASSERT_TRUE(publisher->IsRegistered());
    ASSERT_TRUE(cCoreRunner::Post(publisher->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
                                  InformEntry(listener->GetHandle(), 0x1003, PARAMETER_BASE + 1)));

    {
        cSyscallPollLocker lock;
        publisher->Send(7);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> received = listener->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mMethod, 0x1003);
    EXPECT_EQ(received[0].mSource, publisher->GetHandle());
    EXPECT_EQ(received[0].mPayload, std::vector<UBYTE>{7});

    testing::internal::CaptureStdout();
    publisher.reset();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("should have been unregistered"), std::string::npos) << out;
    cSyscallPollLocker lock;
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Bare Publisher"), nullptr);
}

// An object whose deletion must wait (deleteLater) leaves the router at once
// through LeaveRouter: its name is free for a successor straight away, and
// the late delete finds it already out.
TEST(NetObjectPtr, LeaveRouterFreesTheNameBeforeTheObjectIsDeleted)
{
    cCoreRunner core;
    cBarePublisher *first = nullptr;
    {
        cSyscallPollLocker lock;
        first = new cBarePublisher;
    }
    ASSERT_TRUE(first->IsRegistered());
    LeaveRouter(first);
    EXPECT_FALSE(first->IsRegistered());
    tNetObjectPtr<cBarePublisher> second = MakeNetObject<cBarePublisher>();
    EXPECT_TRUE(second->IsRegistered());
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(gRegistryRouter->FindObjectByName("Bare Publisher"), second.get());
    }
    LeaveRouter(nullptr);

    testing::internal::CaptureStdout();
    delete first;
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("should have been unregistered"), std::string::npos) << out;
}
