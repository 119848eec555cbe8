// The east column's small net objects on a running core: the page object
// against a stand-in of the surface's soft-rotary manager, the In key relay
// between a processor and the surface, and the peak relay fed levels.
#include "TouchScreen/Forms/East/EastPeakIntermediate.h"
#include "TouchScreen/Forms/East/EastSwitchIntermediate.h"
#include "TouchScreen/Forms/East/SoftRotaryControlPageNetObject.h"
#include "TouchScreen/Forms/East/SoftRotaryControlPageNetObjectParent.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/EastAreaProtocol.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace EastRelayObjectsTestDetail
{
namespace E = EastAreaProtocol;
namespace T = TFTSoftRotaryProtocol;
constexpr const char *PAGE_OBJECT = "East Page 2 Pr";
constexpr const char *PROCESSOR = "Test Processor";
constexpr const char *SURFACE = "Test Surface Row";

// A page as the surface stores it: gate part 1 over the given bottom kind,
// both following the selected channel, with a send to strip type `send`.
std::vector<UBYTE> PageBytes(UBYTE bottom, UBYTE send = 4)
{
    return {1, 1, 9, 0, 0, send, 1, 9, 2, 0, 0, 6, 3, 1, bottom, 1, 1, 3, 0, 0, 0, 0, 0, 0, 0, 6, 2, 1};
}

class cParentRecord : public iSoftRotaryControlPageNetObjectParent
{
public:
    void PageUpdated(UWORD parameter) override
    {
        mParameter = parameter;
        ++mUpdates;
    }
    std::atomic<int> mUpdates{0};
    std::atomic<UWORD> mParameter{0};
};

// A stand-in of the surface's manager that can send a page of its own.
class cManagerStandIn : public cListener
{
public:
    cManagerStandIn() : cListener(T::SOFT_ROTARIES_CONTROL_MANAGER_NAME, T::CONTROL_MANAGER_PARAMETERS) {}
    void SendPage(UWORD parameter, const std::vector<UBYTE> &bytes)
    {
        cJTNetMessage page;
        page.mConnectionId = 0xFFFF;
        page.mSource = 0xFFFF;
        page.mMethod = parameter;
        page.SetLength(UWORD(bytes.size()));
        for (size_t i = 0; i < bytes.size(); ++i)
            page.SetDataBufferUBYTE(bytes[i], int(i));
        cSyscallPollLocker lock;
        InformOtherObjects(page);
    }
};

sSoftPage Page(const std::vector<UBYTE> &bytes)
{
    cJTNetMessage message(UWORD(bytes.size()));
    message.SetLength(UWORD(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(bytes[i], int(i));
    sSoftPage page{};
    sSoftPage::Read(message, page);
    return page;
}

class EastPageObjectTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mManager = std::make_unique<cManagerStandIn>();
        mPage = MakeNetObject<cSoftRotaryControlPageNetObject>(&mParent, PAGE_OBJECT);
        mPage->CreateAssignments(mManager->GetName(), UWORD(T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE + 1), 0);
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mPage.reset();
        mManager.reset();
    }
    // The pages the manager heard from the page object.
    std::vector<sReceived> Sent()
    {
        return mManager->ReceivedWithMethod(UWORD(T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE + 1));
    }

    cCoreRunner mCore;
    cParentRecord mParent;
    std::unique_ptr<cManagerStandIn> mManager;
    tNetObjectPtr<cSoftRotaryControlPageNetObject> mPage;
};
} // namespace EastRelayObjectsTestDetail

using namespace EastRelayObjectsTestDetail;

TEST_F(EastPageObjectTest, APageFromTheSurfaceIsKeptAndReportedWithTheSurfacesParameterAndNeverSentBack)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    mManager->SendPage(UWORD(T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE + 1), PageBytes(3));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mParent.mUpdates == 1; }));
    EXPECT_EQ(mParent.mParameter, UWORD(T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE + 1));
    const sSoftPage page = mPage->GetCurrentPage();
    EXPECT_EQ(page.mLower.Type(), ULONG(SOFT_ROTARY_BLOCK_COMP_1));
    // Every strip type 9 arrives as 8, the numbers beside them as they came.
    EXPECT_EQ(page.mUpper.LockedStripType(), 8u);
    EXPECT_EQ(page.mUpper.SendStripType(1), 8u);
    EXPECT_EQ(page.mUpper.SendStripType(0), 4u);
    EXPECT_EQ(page.mUpper.SendStripNumber(0), 1);
    EXPECT_EQ(page.mUpper.Colour(1), 3u);
    for (int tick = 0; tick < 3; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(EastPageObjectTest, EditsBeforeOneTickSendOnlyTheLastAndAnEqualPageSendsNothing)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    mManager->SendPage(UWORD(T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE + 1), PageBytes(3));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mParent.mUpdates == 1; }));

    mPage->SendSoftPage(Page(PageBytes(2)));
    mPage->SendSoftPage(Page(PageBytes(4)));
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // The second page, with 9 written as the 8 it was read as.
    std::vector<UBYTE> expected = PageBytes(4);
    expected[2] = expected[7] = 8;
    EXPECT_EQ(sent[0].mPayload, expected);

    mPage->SendSoftPage(Page(PageBytes(4)));
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(mParent.mUpdates, 1) << "a page sent from the screen is no news to the screen";
}

TEST_F(EastPageObjectTest, APageArrivingBeforeTheTickIsWhatThePendingEditIsComparedWith)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    mPage->SendSoftPage(Page(PageBytes(2)));
    // The surface sends the same page first: the edit has nothing to add.
    mManager->SendPage(UWORD(T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE + 1), PageBytes(2));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mParent.mUpdates == 1; }));
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(mPage->GetCurrentPage(), Page(PageBytes(2)));

    // An edit that differs from what arrived meanwhile goes out.
    mPage->SendSoftPage(Page(PageBytes(3)));
    mManager->SendPage(UWORD(T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE + 1), PageBytes(2, 5));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mParent.mUpdates == 2; }));
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(mPage->GetCurrentPage(), Page(PageBytes(3)));
}

TEST_F(EastPageObjectTest, AShortPageIsRefusedWithATraceAndTheCurrentPageStays)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    mManager->SendPage(UWORD(T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE + 1), PageBytes(3));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mParent.mUpdates == 1; }));
    cTraceCollector traces;
    for (size_t length : {size_t(0), size_t(1), size_t(14), size_t(27)})
    {
        std::vector<UBYTE> bytes = PageBytes(2);
        bytes.resize(length);
        mManager->SendPage(UWORD(T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE + 1), bytes);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(traces.Count(QStringLiteral("refused")), 4);
    EXPECT_EQ(mParent.mUpdates, 1);
    EXPECT_EQ(mPage->GetCurrentPage().mLower.Type(), ULONG(SOFT_ROTARY_BLOCK_COMP_1));
}

// Whatever a 28-byte page holds, a pair of blocks no page is made of, a
// behaviour or a colour no block knows, it is the page the surface now has:
// it is kept, the owner hears of it, and nothing goes back to the surface,
// which would otherwise store the screen's old copy over its own page.
TEST_F(EastPageObjectTest, APageNoEastPageCanShowIsKeptAndReportedAndNeverSentBack)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    struct sCase
    {
        const char *mName;
        int mField;
        UBYTE mValue;
    };
    const sCase cases[] = {
        {"gate part 1 over compressor part 2", 14, SOFT_ROTARY_BLOCK_COMP_2},
        {"block type 118", 0, 118},
        {"behaviour 118", 15, 118},
        {"rotary colour 9", 26, 9},
    };
    int updates = 0;
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        std::vector<UBYTE> bytes = PageBytes(3);
        bytes[size_t(c.mField)] = c.mValue;
        cTraceCollector traces;
        mManager->SendPage(UWORD(T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE + 1), bytes);
        ++updates;
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mParent.mUpdates == updates; }));
        EXPECT_EQ(mParent.mParameter, UWORD(T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE + 1));
        EXPECT_EQ(mPage->GetCurrentPage(), Page(bytes));
        for (int tick = 0; tick < 3; ++tick)
            ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(traces.Count(QStringLiteral("refused")), 0);
    }
}

namespace EastRelayObjectsTestDetail
{
// A relay between a processor (its state) and the surface (its key and
// light), linked as a block links it.
class EastRelayTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mProcessor = std::make_unique<cListener>(PROCESSOR, 4);
        mSurface = std::make_unique<cListener>(SURFACE, 4);
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mSwitch.reset();
        mPeak.reset();
        mProcessor.reset();
        mSurface.reset();
    }
    static std::vector<std::vector<UBYTE>> Payloads(const std::vector<sReceived> &heard)
    {
        std::vector<std::vector<UBYTE>> payloads;
        for (const sReceived &r : heard)
            payloads.push_back(r.mPayload);
        return payloads;
    }

    cCoreRunner mCore;
    std::unique_ptr<cListener> mProcessor;
    std::unique_ptr<cListener> mSurface;
    tNetObjectPtr<cEastSwitchIntermediate> mSwitch;
    tNetObjectPtr<cEastPeakIntermediate> mPeak;
};
} // namespace EastRelayObjectsTestDetail

TEST_F(EastRelayTest, EachPressOfTheInKeyTogglesTheProcessorAndTheProcessorsStateReachesTheLight)
{
    {
        cSyscallPollLocker lock;
        mSwitch = MakeNetObject<cEastSwitchIntermediate>("Pr East Page 1 Top In Switch");
        RequestParameterLink(PROCESSOR, PARAMETER_BASE, mSwitch->GetName(), E::SWITCH_P_STATE, true, true);
        RequestParameterLink(mSwitch->GetName(), E::SWITCH_P_STATE, SURFACE, PARAMETER_BASE + 1, true, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // The light hears the state at once on linking: out.
    EXPECT_EQ(Payloads(mSurface->ReceivedWithMethod(PARAMETER_BASE + 1)), (std::vector<std::vector<UBYTE>>{{0}}));
    mSurface->Clear();
    for (UBYTE press : {1, 0, 1, 0})
        ASSERT_TRUE(cCoreRunner::Post(mSwitch->GetHandle(), E::SWITCH_P_PRESS, {press}));
    const std::vector<std::vector<UBYTE>> toggles{{1}, {0}};
    EXPECT_EQ(Payloads(mProcessor->ReceivedWithMethod(PARAMETER_BASE)), toggles);
    EXPECT_EQ(Payloads(mSurface->ReceivedWithMethod(PARAMETER_BASE + 1)), toggles);

    // The processor switched in elsewhere: the light follows, no toggle.
    mProcessor->Clear();
    mSurface->Clear();
    ASSERT_TRUE(cCoreRunner::Post(mSwitch->GetHandle(), E::SWITCH_P_STATE, {1}, mProcessor->GetHandle()));
    EXPECT_TRUE(mSwitch->GetState());
    EXPECT_EQ(Payloads(mSurface->ReceivedWithMethod(PARAMETER_BASE + 1)), (std::vector<std::vector<UBYTE>>{{1}}));

    // Empty messages from a peer are refused, each with one trace.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mSwitch->GetHandle(), {{"empty press", E::SWITCH_P_PRESS, {}}, {"empty state", E::SWITCH_P_STATE, {}}},
        [&] { EXPECT_TRUE(mSwitch->GetState()); }));
}

namespace EastRelayObjectsTestDetail
{
std::vector<UBYTE> Level(SWORD level)
{
    return {UBYTE(UWORD(level) >> 8), UBYTE(UWORD(level) & 0xFF)};
}
} // namespace EastRelayObjectsTestDetail

TEST_F(EastRelayTest, ALoudLevelLightsThePeakAtOnceAndNineteenQuieterOnesPutItOut)
{
    {
        cSyscallPollLocker lock;
        mPeak = MakeNetObject<cEastPeakIntermediate>("Pr East Page 1 Top Peak LED");
        RequestParameterLink(mPeak->GetName(), E::PEAK_P_STATE, SURFACE, PARAMETER_BASE, true, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    mSurface->Clear();
    const auto post = [&](SWORD level) { return cCoreRunner::Post(mPeak->GetHandle(), E::PEAK_P_LEVEL, Level(level)); };
    ASSERT_TRUE(post(-767));
    EXPECT_EQ(Payloads(mSurface->Take()), (std::vector<std::vector<UBYTE>>{{1}}));
    for (int quiet = 0; quiet < 10; ++quiet)
        ASSERT_TRUE(post(-768));
    // Loud again in the hold: the count starts over, nothing is sent.
    ASSERT_TRUE(post(0));
    for (int quiet = 0; quiet < 18; ++quiet)
        ASSERT_TRUE(post(-20000));
    EXPECT_TRUE(mSurface->Take().empty());
    EXPECT_TRUE(mPeak->GetPeak());
    ASSERT_TRUE(post(-20000));
    EXPECT_EQ(Payloads(mSurface->Take()), (std::vector<std::vector<UBYTE>>{{0}}));
    ASSERT_TRUE(post(-20000));
    EXPECT_TRUE(mSurface->Take().empty());

    // Stereo: a loud other side keeps a quiet side lit.
    mPeak->SetStereo(true);
    ASSERT_TRUE(cCoreRunner::Post(mPeak->GetHandle(), E::PEAK_P_OTHER_LEVEL, Level(-100)));
    EXPECT_TRUE(mSurface->Take().empty()) << "the other side's level is only kept";
    ASSERT_TRUE(post(-20000));
    EXPECT_EQ(Payloads(mSurface->Take()), (std::vector<std::vector<UBYTE>>{{1}}));

    // A state computed elsewhere passes as it is.
    ASSERT_TRUE(cCoreRunner::Post(mPeak->GetHandle(), E::PEAK_P_STATE, {0}));
    EXPECT_EQ(Payloads(mSurface->Take()), (std::vector<std::vector<UBYTE>>{{0}}));

    ASSERT_NO_FATAL_FAILURE(
        ExpectEachRefusedWithOneTrace(mPeak->GetHandle(), {{"empty level", E::PEAK_P_LEVEL, {}},
                                                           {"one-byte level", E::PEAK_P_LEVEL, {0x7F}},
                                                           {"one-byte other level", E::PEAK_P_OTHER_LEVEL, {0}},
                                                           {"empty state", E::PEAK_P_STATE, {}}}));
}
