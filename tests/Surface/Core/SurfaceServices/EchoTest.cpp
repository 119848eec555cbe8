/*
 * Links recording listeners to two relay objects, posts messages through them and checks who
 * received what, under which method and with which payload. The builder is switched off, so each
 * link is made by posting an inform-list entry to the source. The queue is drained after linking,
 * which puts the link in place before the next message goes out.
 */
#include "QVTCommon/Protocol/SurfaceServicesProtocol.h"
#include "Support/CoreHarness.h"

#include "Surface/Core/SurfaceServices/EventLogEcho.h"
#include "Surface/Core/SurfaceServices/ScreenStateEcho.h"

#include <string>
#include <vector>

namespace
{
using tEchoBytes = std::vector<UBYTE>;

class SurfaceEchoes : public cCoreTest
{
protected:
    bool WithBuilder() const override { return false; }

    // Methods are passed source first here, while Entry takes the destination method before the
    // source method. A sync of 1 asks the source to bring the new listener up to date.
    void Link(cNetObject *source, UWORD sourceMethod, cNetObject *listener, UWORD destinationMethod, UBYTE sync = 0)
    {
        Post(0, source->GetHandle(), listener->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
             Entry(0, listener->GetHandle(), destinationMethod, sourceMethod, 0, sync));
        Drain();
    }
};

TEST_F(SurfaceEchoes, AScreenRequestReachesEveryOtherLinkedScreenButNotTheSender)
{
    cScreenStateEcho *echo = Make<cScreenStateEcho>();
    EXPECT_STREQ(echo->GetName(), SurfaceServicesProtocol::SCREEN_STATE_ECHO_NAME);
    EXPECT_EQ(echo->GetNumberOfParameters(), 1);
    cListener *screens[3] = {Make<cListener>("Screen A", 1), Make<cListener>("Screen B", 1),
                             Make<cListener>("Screen C", 1)};
    for (cListener *screen : screens)
        Link(echo, 0x1000, screen, 0x1000);

    // The message carries Screen B's handle as its source, and Screen B is on the inform list too,
    // so its empty record shows that the echo skips the listener that sent the message.
    Post(0, echo->GetHandle(), screens[1]->GetHandle(), 0x1000, {7, 1});
    Drain();
    EXPECT_TRUE(screens[1]->Received().empty());
    for (cListener *screen : {screens[0], screens[2]})
    {
        ASSERT_EQ(screen->Received().size(), 1u) << screen->GetName();
        EXPECT_EQ(screen->Received()[0].mMethod, 0x1000);
        EXPECT_EQ(screen->Received()[0].mPayload, (tEchoBytes{7, 1}));
    }
}

TEST_F(SurfaceEchoes, TheEventLogEchoRelaysItsEightParametersAndAsksForASyncWhenALogListenerLinks)
{
    cEventLogEcho *echo = Make<cEventLogEcho>(SurfaceServicesProtocol::TOUCH_SCREEN_EVENT_LOG_ECHO_NAME);
    EXPECT_EQ(echo->GetNumberOfParameters(), 14);
    cListener *source = Make<cListener>("Event Log Source", 14);
    cListener *client = Make<cListener>("Event Log Client", 14);
    Link(echo, 0x1004, source, 0x1004);

    // Parameters 0x1001 and 0x1002 ask the source for its state.
    for (UWORD parameter : {UWORD(0x1001), UWORD(0x1002)})
    {
        // The request leaves on 0x1004, the parameter the source was linked to above. The client
        // stays empty because this source records the request without answering. Take empties the
        // record, so the second pass again expects exactly one message.
        Link(echo, parameter, client, parameter, 1);
        const std::vector<sReceived> got = source->Take();
        ASSERT_EQ(got.size(), 1u) << parameter;
        EXPECT_EQ(got[0].mMethod, 0x1004);
        EXPECT_TRUE(got[0].mPayload.empty());
    }
    EXPECT_TRUE(client->Take().empty());

    // Any other parameter has nothing to send.
    testing::internal::CaptureStdout();
    Link(echo, 0x1003, client, 0x1003, 1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("UpdateNewObject method undefined"), std::string::npos);
    EXPECT_TRUE(source->Take().empty());
    EXPECT_TRUE(client->Take().empty());

    // 0x1000 to 0x1007 are passed on; beyond them the base answers.
    Link(echo, 0x1007, client, 0x1007);
    // The client is still linked to 0x1001 from the loop above, so both messages reach it, in the
    // order they were posted.
    Post(0, echo->GetHandle(), source->GetHandle(), 0x1007, {1, 2, 3});
    Post(0, echo->GetHandle(), source->GetHandle(), 0x1001, {9});
    Drain();
    const std::vector<sReceived> relayed = client->Take();
    ASSERT_EQ(relayed.size(), 2u);
    EXPECT_EQ(relayed[0].mMethod, 0x1007);
    EXPECT_EQ(relayed[0].mPayload, (tEchoBytes{1, 2, 3}));
    EXPECT_EQ(relayed[1].mMethod, 0x1001);
    // 0x1008 is the first parameter past the relayed range: the client is linked to it and still
    // hears nothing.
    Link(echo, 0x1008, client, 0x1008);
    Post(0, echo->GetHandle(), source->GetHandle(), 0x1008, {4});
    Drain();
    EXPECT_TRUE(client->Take().empty());
}
} // namespace
