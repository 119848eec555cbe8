// The power supply net objects of rack and surface: a state message is
// stored and forwarded, a new listener gets the value, a short one is
// refused.
#include "QVTCommon/PSUStatusNetObject.h"

#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

namespace
{
// Post only queues a message and Drain lets the core deliver it, so each Post here is followed by
// a Drain before anything is read back.
class PSUStatusNetObjectTest : public cCoreTest
{
protected:
    // Adds `listener` to parameter `parameter` of `object`, answered at the
    // same method.
    void Listen(cNetObject *object, cListener *listener, UWORD parameter)
    {
        // The parameter is given twice, as what is followed and as the method the listener is told
        // at, so the method of a heard message shows which parameter spoke.
        Post(LOCAL_CONNECTION_ID, object->GetHandle(), listener->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
             Entry(LOCAL_CONNECTION_ID, listener->GetHandle(), parameter, parameter, 0, 1));
        Drain();
    }
};
} // namespace

TEST_F(PSUStatusNetObjectTest, AStateIsStoredForwardedAndSentToANewListener)
{
    for (const char *name : {RackObjectNames::PSU_STATUS, SurfaceObjectNames::PSU_STATUS})
    {
        SCOPED_TRACE(name);
        auto *object = Make<cPSUStatusNetObject>(name, false, false);
        auto *first = Make<cListener>((std::string(name) + " first").c_str());
        Listen(object, first, 0x1001);
        // Joining already sent the listener the current value; it is dropped here so that the
        // count of 1 below covers only the forwarded state.
        first->Take();

        Post(LOCAL_CONNECTION_ID, object->GetHandle(), 0xFFFF, 0x1001, {1});
        Drain();
        // Method 0x1001 belongs to supply 2 and 0x1000 to supply 1, so a 1 sent to 0x1001 must
        // leave supply 1 as it was.
        EXPECT_TRUE(object->GetPSU2Good());
        EXPECT_FALSE(object->GetPSU1Good());
        std::vector<sReceived> heard = first->Take();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].mMethod, 0x1001);
        EXPECT_EQ(heard[0].mPayload, std::vector<UBYTE>{1});

        auto *second = Make<cListener>((std::string(name) + " second").c_str());
        Listen(object, second, 0x1001);
        // The order of the two Listen calls gives the order in `heard`: first 0x1001 with the
        // stored 1, then 0x1000, which was not set and gives 0.
        Listen(object, second, 0x1000);
        heard = second->Take();
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_EQ(heard[0].mMethod, 0x1001);
        EXPECT_EQ(heard[0].mPayload, std::vector<UBYTE>{1});
        EXPECT_EQ(heard[1].mMethod, 0x1000);
        EXPECT_EQ(heard[1].mPayload, std::vector<UBYTE>{0});

        // The refusal is reported on standard output, so capturing has to start before the Post
        // and end after the Drain.
        testing::internal::CaptureStdout();
        Post(LOCAL_CONNECTION_ID, object->GetHandle(), 0xFFFF, 0x1001, {});
        Drain();
        EXPECT_NE(testing::internal::GetCapturedStdout().find("without a value"), std::string::npos);
        // An empty payload must not be read as 0: the stored 1 stays, and the first listener is
        // told nothing.
        EXPECT_TRUE(object->GetPSU2Good());
        EXPECT_TRUE(first->Take().empty());
    }
}
