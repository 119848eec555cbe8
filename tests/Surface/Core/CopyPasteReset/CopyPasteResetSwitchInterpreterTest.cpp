// "Copy Paste Reset Switch Interpreter": its links, and how the Copy, Paste
// and Reset switches with the strips' keys become requests.
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Support/CoreHarness.h"

#include "QVTEditor/RemoteConnection/ParameterLink/RecordingBuilder.h"
#include "Surface/Core/CopyPasteReset/CopyPasteResetSwitchInterpreter.h"

namespace
{
// Posts switch and key messages to a real interpreter and reads what it sends to its inform list.
// A recording builder captures the links it asks for.
class CopyPasteResetSwitchInterpreter : public cCoreTest
{
protected:
    // Keeps the harness from supplying its own builder, since SetUp installs the recording one.
    bool WithBuilder() const override { return false; }
    void SetUp() override
    {
        cCoreTest::SetUp();
        {
            cSyscallPollLocker lock;
            // Must be in place before the interpreter is made, because the links are requested
            // during SetUp and would otherwise go unrecorded.
            mBuilder = new cRecordingBuilder();
            SetSystemBuilder(mBuilder);
        }
        mInterpreter = Make<cCopyPasteResetSwitchInterpreter>(std::vector<std::string>{
            BankSwitcherProtocol::LEFT_BANK_SWITCHER, BankSwitcherProtocol::RIGHT_BANK_SWITCHER});
        mListener = Make<cListener>("Interpreter Listener");
        using namespace CopyPasteResetProtocol;
        for (UWORD parameter : {P_COPY_REQUEST, P_PASTE_REQUEST, P_RESET_REQUEST, P_TASK_PENDING})
            Post(LOCAL_CONNECTION_ID, mInterpreter->GetHandle(), mListener->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
                 Entry(LOCAL_CONNECTION_ID, mListener->GetHandle(), parameter, parameter));
        Drain();
        // Throws away whatever the subscriptions themselves delivered, so the first Heard of a
        // test holds just the effects of that test.
        mListener->Take();
    }
    void Send(UWORD method, std::vector<UBYTE> payload)
    {
        Post(LOCAL_CONNECTION_ID, mInterpreter->GetHandle(), 0, method, payload);
        Drain();
    }
    // Empties the listener as it reads, so each call returns what arrived since the previous one,
    // in order of arrival.
    std::vector<std::pair<UWORD, std::vector<UBYTE>>> Heard()
    {
        std::vector<std::pair<UWORD, std::vector<UBYTE>>> heard;
        for (const sReceived &r : mListener->Take())
            heard.push_back({r.mMethod, r.mPayload});
        return heard;
    }

    cRecordingBuilder *mBuilder = nullptr;
    cCopyPasteResetSwitchInterpreter *mInterpreter = nullptr;
    cListener *mListener = nullptr;
};

using tHeard = std::vector<std::pair<UWORD, std::vector<UBYTE>>>;

TEST_F(CopyPasteResetSwitchInterpreter, LinksTheManagerSwitchesBankSwitchersAndSelection)
{
    const std::vector<sRecordedLink> &links = mBuilder->mLinks;
    // An assertion that stops the test, because the checks below index up to element 10.
    ASSERT_EQ(links.size(), 11u);
    // Requests keep their number on the way to the manager, while switch numbers move up by one:
    // 0x1002, 0x1003 and 0x1004 arrive as 0x1003 for Copy, 0x1004 for Paste and 0x1005 for Reset.
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_EQ(links[size_t(k)].mSource, CopyPasteResetProtocol::SWITCH_INTERPRETER_NAME);
        EXPECT_EQ(links[size_t(k)].mDestination, CopyPasteResetProtocol::MANAGER_NAME);
        EXPECT_EQ(links[size_t(k)].mSourceParameter, 0x1000 + k);
        EXPECT_EQ(links[size_t(k)].mDestinationParameter, 0x1000 + k);
        EXPECT_EQ(links[size_t(3 + k)].mSource, SurfaceObjectNames::SWITCH_MANAGER);
        EXPECT_EQ(links[size_t(3 + k)].mSourceParameter, 0x1002 + k);
        EXPECT_EQ(links[size_t(3 + k)].mDestinationParameter, 0x1003 + k);
    }
    EXPECT_EQ(links[6].mSource, BankSwitcherProtocol::LEFT_BANK_SWITCHER);
    EXPECT_EQ(links[6].mSourceParameter, 0x1000);
    EXPECT_EQ(links[6].mDestinationParameter, 0x1015);
    EXPECT_EQ(links[9].mSource, BankSwitcherProtocol::RIGHT_BANK_SWITCHER);
    EXPECT_EQ(links[9].mSourceParameter, 0x1003);
    EXPECT_EQ(links[9].mDestinationParameter, 0x1016);
    EXPECT_EQ(links[10].mSource, BankSwitcherProtocol::OBJECT_NAME);
    EXPECT_EQ(links[10].mSourceParameter, 0x1005);
    EXPECT_EQ(links[10].mDestinationParameter, 0x1017);
    EXPECT_EQ(links[10].mSync, 1);
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(links[i].mSync, 0) << i;
}

TEST_F(CopyPasteResetSwitchInterpreter, CopyHeldWithASelectKeyAsksForThatChannel)
{
    Send(0x1003, {1});
    Send(0x1015, {INPUT_CHANNEL, 4});
    Send(0x1003, {0});
    // Pressing announces task 1, the select key asks for target 1 on strip type 1 number 4, and
    // releasing announces task 0.
    EXPECT_EQ(Heard(), (tHeard{{0x1018, {1}}, {0x1000, {1, 1, 4}}, {0x1018, {0}}}));
    Send(0x1015, {INPUT_CHANNEL, 4});
    EXPECT_TRUE(Heard().empty()) << "no task pending";
}

// The first switch held owns the task. Neither the press nor the release of Paste is announced,
// and the key that follows still produces a copy request.
TEST_F(CopyPasteResetSwitchInterpreter, ASecondSwitchWhileOneIsHeldIsIgnored)
{
    Send(0x1003, {1});
    Send(0x1004, {1});
    Send(0x1004, {0});
    Send(0x1015, {MONO_AUX_CHANNEL, 2});
    EXPECT_EQ(Heard(), (tHeard{{0x1018, {1}}, {0x1000, {1, 4, 2}}}));
    EXPECT_EQ(mInterpreter->GetPendingTask(), CPR_TASK_COPY);
}

// Mix keys arrive on 0x1016 and give target 2, where select keys on 0x1015 give target 1. The task
// stays pending after each key, so one held Paste serves several channels.
TEST_F(CopyPasteResetSwitchInterpreter, PasteHeldWithMixKeysAsksForEachChannelsMixAssignments)
{
    Send(0x1004, {1});
    Heard();
    Send(0x1016, {INPUT_CHANNEL, 0});
    Send(0x1016, {INPUT_CHANNEL, 1});
    Send(0x1016, {FX_RETURN_CHANNEL, 3});
    EXPECT_EQ(Heard(), (tHeard{{0x1001, {2, 1, 0}}, {0x1001, {2, 1, 1}}, {0x1001, {2, 12, 3}}}));
}

// A touch screen message brings its own target byte, here 14, which is passed on unchanged but
// only while a task is pending.
TEST_F(CopyPasteResetSwitchInterpreter, TouchScreenTargetsGoThroughWithTheResetTask)
{
    Send(0x101A, {14, INPUT_CHANNEL, 7});
    EXPECT_TRUE(Heard().empty());
    Send(0x1005, {1});
    Send(0x101A, {14, INPUT_CHANNEL, 7});
    // A selection message updates the remembered channel and sends no request, even with Reset
    // held.
    Send(0x1017, {MONO_GROUP_CHANNEL, 3});
    EXPECT_EQ(Heard(), (tHeard{{0x1018, {3}}, {0x1002, {14, 1, 7}}}));
    EXPECT_EQ(mInterpreter->GetSelectedChannel(), (sChannelStripKey{MONO_GROUP_CHANNEL, 3}));
}

TEST_F(CopyPasteResetSwitchInterpreter, ShortMessagesChangeNothing)
{
    Send(0x1003, {});
    // A task has to be pending here; without one the short key messages would be ignored anyway
    // and the test would prove nothing.
    Send(0x1005, {1});
    Heard();
    Send(0x1015, {INPUT_CHANNEL});
    Send(0x101A, {1, 1});
    Send(0x1017, {2});
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(mInterpreter->GetSelectedChannel(), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
}
} // namespace
