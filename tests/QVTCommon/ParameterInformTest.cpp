// A parameter's new value packed and told to its listeners on a running
// core: bytes and big-endian words as the protocol has them, the two ways
// of telling (through Publish, which leaves out a link of the object to
// itself, and to every listener), and a rack unit's inform switch.
#include "QVTCommon/ParameterInform.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "RirizOdu/Core/AudioObject.h"
#include "Support/TraceCollector.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace ParameterInformTestDetail
{
constexpr UWORD TOLD = 0x1000;  // the informer's parameter the panel follows
constexpr UWORD ECHOED = 0x1001; // followed by the panel and by the informer itself
constexpr UWORD SELF = 0x1002;   // where the informer hears its own ECHOED

// Each case has the same rhythm: call into the objects while holding cSyscallPollLocker, let its
// block end, call Settle, and then compare what the probes received. A check placed before Settle
// could run ahead of the delivery.
class cParameterInformTest : public testing::Test
{
protected:
    void SetUp() override
    {
        {
            cSyscallPollLocker lock;
            mInformer = std::make_unique<cProbe>("Informer", 4);
            mPanel = std::make_unique<cListener>("Panel", 4);
            RequestParameterLink("Informer", TOLD, "Panel", TOLD, false, false);
            RequestParameterLink("Informer", ECHOED, "Panel", ECHOED, false, false);
            // The informer's link to itself ends at a method of its own, SELF, so a value it hears
            // back cannot be mistaken for one told to the panel at ECHOED.
            RequestParameterLink("Informer", ECHOED, "Informer", SELF, false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        // Drops whatever the informer received while the links were made, so that SELF holds only
        // what a case causes.
        mInformer->Clear();
    }
    void TearDown() override
    {
        {
            // Both objects go under the lock and while the core still exists; the core itself
            // follows once the lock is released.
            cSyscallPollLocker lock;
            mPanel.reset();
            mInformer.reset();
        }
        mCore.reset();
    }
    std::vector<std::vector<UBYTE>> PayloadsAt(cProbe &probe, UWORD method)
    {
        // One payload is kept for each message, so comparing the whole result checks the number of
        // messages along with their bytes.
        std::vector<std::vector<UBYTE>> payloads;
        for (const sReceived &received : probe.ReceivedWithMethod(method))
            payloads.push_back(received.mPayload);
        return payloads;
    }

    // Declared first, so the core exists before SetUp makes the probes, and the reverse order of
    // destruction would also take it down last.
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cProbe> mInformer;
    std::unique_ptr<cListener> mPanel;
};

TEST_F(cParameterInformTest, ValuesArePackedAsTheProtocolHasThem)
{
    struct sCase
    {
        const char *mName;
        // The call receives the informer as its argument, so that a case can also pass the
        // informer's own mMessage to the overloads that take a message to fill.
        std::function<void(cProbe &)> mInform;
        std::vector<UBYTE> mPayload;
    };
    // The two byte cases capture this array by reference, so it has to outlive the loop that runs
    // them.
    const UBYTE bytes[] = {1, 2, 3, 250};
    const sCase cases[] = {
        {"a byte, own message", [](cProbe &p) { ParameterInform::PublishByte(p, TOLD, 0xA5); }, {0xA5}},
        {"a byte, the object's message", [](cProbe &p) { ParameterInform::PublishByte(p, p.mMessage, TOLD, 7); }, {7}},
        {"a word is big-endian", [](cProbe &p) { ParameterInform::PublishWord(p, TOLD, 0x1234); }, {0x12, 0x34}},
        {"a word, the object's message",
         [](cProbe &p) { ParameterInform::PublishWord(p, p.mMessage, TOLD, 0x0102); }, {0x01, 0x02}},
        {"a word to every listener",
         [](cProbe &p) { ParameterInform::WordToEveryListener(p, p.mMessage, TOLD, 0xBEEF); }, {0xBE, 0xEF}},
        {"bytes to every listener",
         [&bytes](cProbe &p) { ParameterInform::BytesToEveryListener(p, p.mMessage, TOLD, bytes, 4); },
         {1, 2, 3, 250}},
        {"nothing for a negative length",
         [&bytes](cProbe &p) { ParameterInform::BytesToEveryListener(p, p.mMessage, TOLD, bytes, -3); }, {}},
    };
    for (const sCase &c : cases)
    {
        // All cases tell the same parameter, so without this a payload of the case before would be
        // counted again.
        mPanel->Clear();
        {
            cSyscallPollLocker lock;
            c.mInform(*mInformer);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        // Exactly one message is expected in each case. For the length of -3 that means one
        // message with an empty payload, not silence.
        EXPECT_EQ(PayloadsAt(*mPanel, TOLD), std::vector<std::vector<UBYTE>>{c.mPayload}) << c.mName;
    }
}

// ECHOED has two followers, the panel and the informer itself. Publishing 1 reaches the panel
// alone; telling 2 to every listener reaches both, the informer at SELF.
TEST_F(cParameterInformTest, PublishLeavesOutTheObjectsOwnLinkAndEveryListenerIncludesIt)
{
    {
        cSyscallPollLocker lock;
        ParameterInform::PublishByte(*mInformer, ECHOED, 1);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(PayloadsAt(*mPanel, ECHOED), std::vector<std::vector<UBYTE>>{{1}});
    EXPECT_TRUE(PayloadsAt(*mInformer, SELF).empty());

    // Only the panel needs clearing, as SELF was just found to be empty.
    mPanel->Clear();
    {
        cSyscallPollLocker lock;
        ParameterInform::ByteToEveryListener(*mInformer, mInformer->mMessage, ECHOED, 2);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(PayloadsAt(*mPanel, ECHOED), std::vector<std::vector<UBYTE>>{{2}});
    EXPECT_EQ(PayloadsAt(*mInformer, SELF), std::vector<std::vector<UBYTE>>{{2}});
}

// The smallest rack unit: its inform switch is all the case needs.
class cSilentRackUnit : public cAudioObject
{
public:
    cSilentRackUnit(const char *name, UWORD numberOfParameters) : cAudioObject(name, numberOfParameters, false) {}

protected:
    void SetStatus(const cJTNetMessage &) override {}
    // The unit has no status to give, so its package is an empty message.
    void PackageStatus() override { mMessage.SetLength(0); }
    void CopyDefaultToCurrentStore() override {}
};

TEST_F(cParameterInformTest, ARackUnitThatFellSilentTellsNobody)
{
    // Declared outside the locked block because the unit must live through both rounds of the
    // loop.
    tNetObjectPtr<cSilentRackUnit> unit;
    {
        cSyscallPollLocker lock;
        unit = MakeNetObject<cSilentRackUnit>("Silent Unit", 2);
        RequestParameterLink("Silent Unit", TOLD, "Panel", TOLD, false, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // The same call is made with the switch off and then on. The one message of the second round
    // proves that the link works, so the silence of the first is due to the switch.
    for (const bool on : {false, true})
    {
        mPanel->Clear();
        {
            cSyscallPollLocker lock;
            unit->SetInformSwitch(on);
            // The informer lends only its message buffer. The unit passed first decides who is
            // told and whether: the panel follows TOLD of the informer as well, yet hears nothing
            // while the unit is off.
            ParameterInform::ByteToEveryListener(*unit, mInformer->mMessage, TOLD, 9);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_EQ(PayloadsAt(*mPanel, TOLD).size(), on ? 1u : 0u) << (on ? "on" : "off");
    }
    cSyscallPollLocker lock;
    // Reset by hand while the lock is held: `unit` was declared before `lock`, so leaving the
    // scope would release the lock first and destroy the unit after it.
    unit.reset();
}

} // namespace ParameterInformTestDetail
