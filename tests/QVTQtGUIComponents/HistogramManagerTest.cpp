// The dynamics pages' gain-reduction histories: which collectors the rack's
// input and mixer configurations link to the metering repeater and to their
// processors' intermediates, rebuilds asked for from another thread, and a
// page's widget moved from one channel's collector to another's.
#include "QVTQtGUIComponents/HistogramManager.h"

#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/GateProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/HistogramWidget.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace HistogramManagerTestDetail
{
// Repeater points of the first input's compressor and gate reduction and of
// the first mix's compressor reduction.
constexpr UWORD INPUT_COMP_POINT = 0x1409;
// A 0-based input number is added to it, so the 128 gate points run from 0x1389 to 0x1408 and end
// just below the first compressor point.
constexpr UWORD INPUT_GATE_POINT = 0x1389;
// Indexed by 0-based bus: 64 mixes take 0x1689 to 0x16C8.
constexpr UWORD MIX_COMP_POINT = 0x1689;

// The prefix is passed ahead of the number, so a format must take a string first and an integer
// second. Names longer than 95 characters would be cut.
std::string Name(const char *format, int number, const char *prefix = "")
{
    char text[96];
    std::snprintf(text, sizeof text, format, prefix, number);
    return text;
}

// Surrounds a histogram manager with probes that stand for the metering repeater and the
// processors' intermediates. A test fills the configurations, calls Start and then asks the probes
// who listens to them, so links are judged from the far end and not from the manager's own
// account.
class HistogramManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The core is created before the first probe and released after the last one, so no probe
        // outlives it.
        mCore = std::make_unique<cCoreRunner>();
        cSyscallPollLocker lock;
        mRepeater = std::make_unique<cProbe>(RTAControlProtocol::METERING_REPEATER_NAME, 0x700);
        // Every intermediate a collector links to, so that no link waits.
        for (int k = 1; k <= 128; ++k)
        {
            mIntermediates.push_back(
                std::make_unique<cProbe>(Name(ChannelObjectNames::INPUT_COMPRESSOR_INTERMEDIATE, k).c_str(), 0x10));
            mIntermediates.push_back(
                std::make_unique<cProbe>(Name(ChannelObjectNames::GATE_INTERMEDIATE, k).c_str(), 0x10));
        }
        for (int k = 1; k <= 64; ++k)
            mIntermediates.push_back(
                std::make_unique<cProbe>(Name(ChannelObjectNames::MIX_COMPRESSOR_INTERMEDIATE, k).c_str(), 0x10));
    }
    void TearDown() override
    {
        // The manager goes first, while the objects its collectors are linked to still exist.
        // Pending events are then run before the probes are cleared.
        mManager.reset();
        QApplication::processEvents();
        {
            cSyscallPollLocker lock;
            mIntermediates.clear();
            mRepeater.reset();
        }
        mCore.reset();
    }
    // Set mInput, mMixer and mPrefix before calling this. The callbacks read the members when they
    // are called, not when they are set up, so a test can alter a configuration later and ask for
    // a rebuild.
    void Start()
    {
        cHistogramManager::sSetup setup;
        setup.mInputConfiguration = [this] { return mInput; };
        setup.mMixerConfiguration = [this] { return mMixer; };
        setup.mRackPrefix = [this] { return mPrefix; };
        mManager = std::make_unique<cHistogramManager>(setup);
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    static bool Listened(const cNetObject &object, UWORD parameter)
    {
        cSyscallPollLocker lock;
        return object.HasListeners(parameter);
    }
    // Searches by the unprefixed name, with numbers counted from 1. An unknown name is recorded as
    // a failure, and the first probe is returned so that the caller still holds a valid reference.
    cProbe &Intermediate(const char *format, int number)
    {
        const std::string name = Name(format, number);
        for (const auto &probe : mIntermediates)
            if (name == probe->GetName())
                return *probe;
        ADD_FAILURE() << name;
        return *mIntermediates.front();
    }
    // The inputs (0-based) whose compressor and gate collectors are linked,
    // both to the repeater and to their intermediates.
    std::set<int> LinkedInputs()
    {
        std::set<int> linked;
        for (int n = 0; n < 128; ++n)
        {
            // Points count from 0 and names from 1: n = 127 is point 0x1488 here and number 128 in
            // the intermediates' names.
            const bool comp = Listened(*mRepeater, UWORD(INPUT_COMP_POINT + n));
            const bool gate = Listened(*mRepeater, UWORD(INPUT_GATE_POINT + n));
            const bool compBypass = Listened(Intermediate(ChannelObjectNames::INPUT_COMPRESSOR_INTERMEDIATE, n + 1),
                                             CompressorProtocol::P_ENABLE);
            const bool gateBypass =
                Listened(Intermediate(ChannelObjectNames::GATE_INTERMEDIATE, n + 1), GateProtocol::P_ENABLE);
            // All four links must agree. A half-linked input therefore fails here with its number,
            // and the compressor's meter link alone can then decide membership of the set.
            EXPECT_TRUE(comp == gate && gate == compBypass && compBypass == gateBypass) << n;
            if (comp)
                linked.insert(n);
        }
        return linked;
    }
    std::set<int> LinkedMixes()
    {
        std::set<int> linked;
        for (int b = 0; b < 64; ++b)
        {
            const bool meter = Listened(*mRepeater, UWORD(MIX_COMP_POINT + b));
            const bool bypass = Listened(Intermediate(ChannelObjectNames::MIX_COMPRESSOR_INTERMEDIATE, b + 1),
                                         CompressorProtocol::P_ENABLE);
            // A mix has only a compressor, so two links are compared, under the same rule as for
            // the inputs.
            EXPECT_EQ(meter, bypass) << b;
            if (meter)
                linked.insert(b);
        }
        return linked;
    }
    // High byte first, then the low byte and a zero third byte. For example -1280 is 0xFB00 and
    // gives FB, 00, 00. The cast to UWORD makes the shift work on the unsigned bit pattern.
    static std::vector<UBYTE> Level(SWORD value) { return {UBYTE(UWORD(value) >> 8), UBYTE(value), 0}; }
    void Publish(UWORD point, SWORD value)
    {
        {
            // The lock covers building and sending only; its block closes before Settle is called.
            cSyscallPollLocker lock;
            cJTNetMessage message;
            message.mConnectionId = 0xFFFF;
            message.mSource = 0xFFFF;
            // The point travels as the message's method, the same number that Listened asks the
            // repeater about.
            message.mMethod = point;
            message.SetLength(3);
            const std::vector<UBYTE> bytes = Level(value);
            for (int i = 0; i < 3; ++i)
                message.SetDataBufferUBYTE(bytes[size_t(i)], i);
            mRepeater->InformOtherObjects(message);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    // Members are destroyed in reverse order, so the core, declared first, would also go last
    // without TearDown, and the manager goes before the configurations that its callbacks read.
    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cProbe> mRepeater;
    std::vector<std::unique_ptr<cProbe>> mIntermediates;
    sInputConfigurationSettings mInput;
    sMixerConfigurationSettings mMixer;
    std::string mPrefix;
    std::unique_ptr<cHistogramManager> mManager;
};

TEST_F(HistogramManagerTest, TheRightHalfOfAStereoInputPairHasItsCollectorsButNoLinks)
{
    // The flags are indexed by pair: entry k covers the 0-based inputs 2k and 2k + 1, and the
    // right half is 2k + 1. Entries 0 and 10 thus take inputs 1 and 21 out of the expected set.
    mInput.mStereo[0] = 1;  // inputs 1 and 2
    mInput.mStereo[10] = 1; // inputs 21 and 22
    Start();
    std::set<int> expected;
    for (int n = 0; n < 128; ++n)
        if (n != 1 && n != 21)
            expected.insert(n);
    EXPECT_EQ(LinkedInputs(), expected);
    // Input 1 is missing from the linked set above, yet its collector must exist and carry its
    // 1-based name.
    ASSERT_NE(mManager->GetInputCompCollector(1), nullptr);
    EXPECT_EQ(mManager->GetInputCompCollector(1)->GetObjectName(), "Input 2 Comp GR Histogram Meter");
    EXPECT_EQ(mManager->GetInputGateCollector(127)->GetObjectName(), "Input 128 Gate GR Histogram Meter");
    EXPECT_EQ(mManager->GetMixCompCollector(63)->GetObjectName(), "Mix 64 Comp GR Histogram Meter");
    // One past the last input must give null, so callers can pass a channel number that has no
    // collector.
    EXPECT_EQ(mManager->GetInputCompCollector(128), nullptr);
    EXPECT_EQ(mManager->GetInputCompCollector(0)->GetHistory()->capacity(), 500u);
}

TEST_F(HistogramManagerTest, OnlyTheMixesWithACompressorAreLinkedInBusOrder)
{
    struct sCase
    {
        const char *mWhat;
        sMixerConfigurationSettings mMixer;
        std::set<int> mLinked;
    };
    // In bus order: mono groups 0 and 1, a stereo group on 2 and 3, mono FX sends 4 and 5, a mono
    // aux 6, a stereo aux on 7 and 8, mains 9 and 10. A stereo bus is linked at its first half
    // only and FX sends not at all, which leaves 0, 1, 2, 6, 7, 9 and 10.
    sMixerConfigurationSettings mixed;
    mixed.mNumberOfMonoGroups = 2;
    mixed.mNumberOfStereoGroups = 1;
    mixed.mNumberOfMonoFXSends = 2;
    mixed.mNumberOfMonoAuxes = 1;
    mixed.mNumberOfStereoAuxes = 1;
    mixed.mMainMixMode = MAIN_MIX_MODE_LR;
    sMixerConfigurationSettings tail = mixed;
    // The stereo send falls after the mono aux on bus 6, so the stereo aux moves to 9 and 10 and
    // the mains to 11 and 12.
    tail.mNumberOfStereoFXSends = 1; // buses 7 and 8
    tail.mMainLRStereo = true;       // one strip for both mains: bus 12 unlinked
    tail.mNumberOfPAFLs = 1;         // buses 13 and 14
    tail.mNumberOfMonoMatrices = 1;  // bus 15
    tail.mNumberOfStereoMatrices = 2; // buses 16 and 18
    const sCase cases[] = {
        {"groups, FX sends, auxes and two mains", mixed, {0, 1, 2, 6, 7, 9, 10}},
        {"stereo FX sends, a stereo main, PAFLs and matrices", tail, {0, 1, 2, 6, 9, 11, 15, 16, 18}},
        {"nothing", sMixerConfigurationSettings(), {}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        mMixer = c.mMixer;
        Start();
        EXPECT_EQ(LinkedMixes(), c.mLinked);
        // The manager is dropped and the core settled before the next layout, so links of this
        // case cannot be counted in the next one.
        mManager.reset();
        ASSERT_TRUE(cCoreRunner::Settle());
    }
}

// The processors' intermediates are the linked rack's, named with its
// prefix as it is at the rebuild.
TEST_F(HistogramManagerTest, TheBypassesAreTheLinkedRacksIntermediates)
{
    // A second full set of intermediates that differs from the fixture's only by the prefix in the
    // name. Both sets exist at once, so a link made without the prefix would succeed and show up
    // in the local count.
    std::vector<std::unique_ptr<cProbe>> rack;
    {
        cSyscallPollLocker lock;
        for (int k = 1; k <= 128; ++k)
            for (const char *format :
                 {ChannelObjectNames::INPUT_COMPRESSOR_INTERMEDIATE, ChannelObjectNames::GATE_INTERMEDIATE})
                rack.push_back(std::make_unique<cProbe>(Name(format, k, "RK ").c_str(), 0x10));
        for (int k = 1; k <= 64; ++k)
            rack.push_back(
                std::make_unique<cProbe>(Name(ChannelObjectNames::MIX_COMPRESSOR_INTERMEDIATE, k, "RK ").c_str(), 0x10));
    }
    mPrefix = "RK ";
    mMixer.mNumberOfMonoAuxes = 2;
    Start();
    int linked = 0, local = 0;
    for (const auto &probe : rack)
    {
        // The kind is read back from the name, because the two processors are asked about
        // different enable parameters.
        const bool gate = std::string(probe->GetName()).find("Gate") != std::string::npos;
        linked += Listened(*probe, gate ? GateProtocol::P_ENABLE : CompressorProtocol::P_ENABLE) ? 1 : 0;
    }
    // Either parameter counts here, and a probe adds at most one, since the whole condition is
    // evaluated before the choice of 1 or 0.
    for (const auto &probe : mIntermediates)
        local += Listened(*probe, CompressorProtocol::P_ENABLE) || Listened(*probe, GateProtocol::P_ENABLE) ? 1 : 0;
    // Every input's two and the two auxes' compressors.
    EXPECT_EQ(linked, 128 * 2 + 2);
    EXPECT_EQ(local, 0);
    // This cannot be left to TearDown: the rack is local to the test and would be gone by then,
    // with the manager still linked to it.
    mManager.reset();
    QApplication::processEvents();
    cSyscallPollLocker lock;
    rack.clear();
}

TEST_F(HistogramManagerTest, AConfigurationChangeFromAnotherThreadRebuildsOnTheManagersThread)
{
    mInput.mStereo[0] = 1;
    Start();
    // Kept only to be compared. The rebuild may delete the object, so it must not be dereferenced
    // afterwards.
    cHistogramDriverQObject *before = mManager->GetInputCompCollector(0);
    mInput.mStereo[0] = 0;
    mInput.mStereo[1] = 1;
    // The configuration is changed before the thread starts, and the thread is joined at once, so
    // the request has been made but no event loop has run on this thread when the next check
    // looks.
    std::thread([this] { mManager->NewInputConfiguration(); }).join();
    // Nothing is rebuilt until the manager's own thread runs.
    EXPECT_EQ(mManager->GetInputCompCollector(0), before);
    // Waiting runs this thread's event loop, and the rebuild takes place there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mManager->GetInputCompCollector(0) != before; }));
    ASSERT_TRUE(cCoreRunner::Settle());
    // The stereo pair is now inputs 2 and 3, counted from 0. Input 1 gains its links back and
    // input 3 loses them, so 128 - 1 = 127 remain.
    const std::set<int> linked = LinkedInputs();
    EXPECT_EQ(linked.count(1), 1u);
    EXPECT_EQ(linked.count(3), 0u);
    EXPECT_EQ(linked.size(), 127u);

    mMixer.mNumberOfMonoAuxes = 3;
    std::thread([this] { mManager->NewMixerConfiguration(false); }).join();
    // Three mono auxes on an otherwise empty mixer occupy buses 0 to 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return LinkedMixes() == std::set<int>{0, 1, 2}; }));
}

TEST_F(HistogramManagerTest, AWidgetMovedToAChannelWithoutACollectorKeepsTheOldHistory)
{
    Start();
    cHistogramWidget compWidget;
    cHistogramWidget gateWidget;
    for (cHistogramWidget *widget : {&compWidget, &gateWidget})
    {
        widget->resize(254, 47);
        // The same range and length for both widgets; the expected depths below are fractions of
        // this range of 6400.
        widget->Init(-6400, 0, 500);
    }
    cChannel input(sChannelStripKey{INPUT_CHANNEL, 4}, cChannel::INPUT_KIND);
    cChannel send(sChannelStripKey{MONO_FX_SEND_CHANNEL, 0}, cChannel::MIX_KIND);
    cHistogramDriverQObject *collector = mManager->GetInputCompCollector(4);
    // Counts the values that have reached the collector. Each later wait uses the running total,
    // so the widget is examined only after the value just published has been taken in.
    QSignalSpy cached(collector, &cHistogramDriverQObject::CacheUpdated);
    // Published before any widget is connected, so the widget can only get this value from the
    // collector's stored history.
    Publish(UWORD(INPUT_COMP_POINT + 4), -1280);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cached.count() == 1; }));

    mManager->ConnectCompWidget(&compWidget, nullptr, &input);
    mManager->ConnectGateWidget(&gateWidget, nullptr, &input);
    // The widget shows the collector's history, then follows it.
    ASSERT_FALSE(compWidget.GetInnerHistogram()->History().isEmpty());
    EXPECT_FALSE(compWidget.GetInnerHistogram()->IsDisconnected());
    // 1280 of 6400 is 0.2 of the height; the next value, 2560, gives 0.4.
    EXPECT_DOUBLE_EQ(compWidget.GetInnerHistogram()->History().back(), compWidget.GetMaxPixels() * 0.2);
    Publish(UWORD(INPUT_COMP_POINT + 4), -2560);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cached.count() == 2; }));
    EXPECT_DOUBLE_EQ(compWidget.GetInnerHistogram()->History().back(), compWidget.GetMaxPixels() * 0.4);

    // The previous channel is passed along with the new one, and the new one leads to no
    // collector.
    mManager->ConnectCompWidget(&compWidget, &input, &send);
    mManager->ConnectGateWidget(&gateWidget, &input, &send);
    EXPECT_EQ(mManager->GetCompChannel(), &send);
    // A widget that was still fed would now show the full depth, which cannot be mistaken for the
    // 0.4 it had.
    Publish(UWORD(INPUT_COMP_POINT + 4), -6400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cached.count() == 3; }));
    // No longer fed, still showing the input's last values.
    EXPECT_DOUBLE_EQ(compWidget.GetInnerHistogram()->History().back(), compWidget.GetMaxPixels() * 0.4);
    // The two widgets end differently: the compressor one keeps its connected look although
    // nothing feeds it, while the gate one is marked as disconnected.
    EXPECT_FALSE(compWidget.GetInnerHistogram()->IsDisconnected());
    EXPECT_TRUE(gateWidget.GetInnerHistogram()->IsDisconnected());
}
} // namespace HistogramManagerTestDetail
