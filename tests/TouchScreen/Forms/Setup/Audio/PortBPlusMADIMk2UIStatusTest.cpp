// The MADI Mk2 card's user-interface mirror against a stand-in of the
// card's status object: the routing rules of its setters (signals, final
// state, and the configurations that reach the card), the configuration
// and receiver status from the card, and messages of the wrong length.
#include "TouchScreen/Forms/Setup/Audio/PortBPlusMADIMk2UIStatus.h"

#include "OptionCardPagesFixture.h"
#include "Support/TraceCollector.h"

#include <QStringList>

#include <array>

namespace PortBPlusMADIMk2UIStatusTestDetail
{
using namespace OptionCardPagesFixture;
namespace Cards = OptionCardProtocol;
using tClient = cPortBPlusMADIMk2UIStatus;

// A whole configuration, as the card sends and receives it.
struct sConfig
{
    // Four link pairs, four blocks and eight links. Redundancy starts at 1 and all else at zero,
    // so a default sConfig equals the state of a fresh client: 48 kHz, link 0, block 0.
    std::array<UBYTE, 4> mRedundant{{1, 1, 1, 1}};
    std::array<UBYTE, 4> mSource{};
    std::array<UBYTE, 8> mStart{};
    std::array<UBYTE, 8> mRate{};
    std::array<UBYTE, 32> mIgnore{}; // link * 4 + flag

    // The wire order, 56 bytes in all: 4 redundancy, 4 source, 8 start, then 5 per link with the
    // four ignore flags ahead of the rate. Link 2's rate thus lands at 16 + 2 * 5 + 4 = 30. The
    // tests compare states through these bytes, so a changed order here changes both sides of such
    // a comparison and shows up only against the client's own parsing.
    std::vector<UBYTE> Bytes() const
    {
        std::vector<UBYTE> bytes(mRedundant.begin(), mRedundant.end());
        bytes.insert(bytes.end(), mSource.begin(), mSource.end());
        bytes.insert(bytes.end(), mStart.begin(), mStart.end());
        for (size_t link = 0; link < 8; ++link)
        {
            for (size_t flag = 0; flag < 4; ++flag)
                bytes.push_back(mIgnore[link * 4 + flag]);
            bytes.push_back(mRate[link]);
        }
        return bytes;
    }
    cJTNetMessage Message() const
    {
        const std::vector<UBYTE> bytes = Bytes();
        cJTNetMessage message(UWORD(bytes.size()));
        message.SetLength(UWORD(bytes.size()));
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(bytes[i], int(i));
        return message;
    }
};

// What the client holds, read through its getters.
sConfig StateOf(const tClient &client)
{
    // The loops stop at 4 pairs and 8 links because a getter traces an index past its range;
    // reading the state must add nothing to a running trace collector.
    sConfig state;
    for (UBYTE i = 0; i < 4; ++i)
    {
        state.mRedundant[i] = client.GetEnableRedundant(i) ? 1 : 0;
        state.mSource[i] = client.GetInputBlockSource(i);
    }
    for (UBYTE link = 0; link < 8; ++link)
    {
        state.mStart[link] = client.GetOutputBlockIndex(link);
        state.mRate[link] = UBYTE(client.GetRateMode(link));
        state.mIgnore[link * 4u + 0] = client.GetIgnoreParity(link);
        state.mIgnore[link * 4u + 1] = client.GetIgnoreValid(link);
        state.mIgnore[link * 4u + 2] = client.GetIgnoreActive(link);
        state.mIgnore[link * 4u + 3] = client.GetIgnoreSymbolErrors(link);
    }
    return state;
}

// Puts a client under test against a fake card of the same name. Tests drive the client through
// its setters or through the card's Inform, then look at three things: the signals in mSignals,
// the state from StateOf, and the configurations in Sent.
class PortBPlusMADIMk2UIStatusTest : public cOptionCardPageTest
{
protected:
    void SetUp() override
    {
        cOptionCardPageTest::SetUp();
        mCardName = Numbered(Cards::MADI_MK2_STATUS_NAME, 2);
        // The fake card exists before the client, so the client finds an object under this name to
        // link to. The late card test below covers the opposite order.
        mCard = Fake(mCardName, Cards::MADI_MK2_STATUS_PARAMETERS);
        {
            cSyscallPollLocker lock;
            mClient = MakeNetObject<tClient>("Un MADI Mk2 Client Test", mCardName.c_str());
        }
        // The links are made by the system builder after the constructor returns, so a test may
        // not start before it is idle.
        ASSERT_TRUE(Until([] { return !gSystemBuilder->IsBusy(); }));
        Settle();
        // Recording starts after the links have settled, so signals from the first exchange with
        // the card stay out of mSignals.
        Record();
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            // The client goes under the poll lock and before the base class takes down its part.
            // Left to the member's destructor, it would go after the base TearDown and without the
            // lock.
            mClient.reset();
        }
        cOptionCardPageTest::TearDown();
    }
    // Loads a configuration as if the card had sent it, then forgets what
    // the card heard so far.
    void Load(const sConfig &config)
    {
        // Calls the client directly rather than through the card, so the state is in place on
        // return. Settle then lets pending traffic arrive before both logs are cleared; clearing
        // first could leave late entries for the test to count.
        mClient->SetConfig(config.Message());
        Settle();
        mCard->Clear();
        mSignals.clear();
    }
    std::vector<std::vector<UBYTE>> Sent() const { return mCard->Heard(tClient::P_CONFIGURATION); }
    // Logs each listed signal as its name and index, such as "Source 2". The valid, active and
    // symbol error switches are not listed, so changing them leaves mSignals empty.
    void Record()
    {
        const std::pair<const char *, void (tClient::*)(UBYTE)> recorded[] = {
            {"Redundant", &tClient::EnableRedundantChanged}, {"Source", &tClient::InputBlockSourceLinkChanged},
            {"Start", &tClient::OutputStartBlockChanged},    {"Rate", &tClient::RateModeChanged},
            {"Parity", &tClient::IgnoreParityChanged},       {"Count", &tClient::StatusChannelCountChanged},
            {"SignalOK", &tClient::StatusSignalOKChanged},   {"ActiveInverted", &tClient::StatusActiveInvertedChanged},
        };
        for (const auto &signal : recorded)
        {
            const QString name = QString::fromLatin1(signal.first);
            // The client is also the context object, so the connections end with it and the lambda
            // cannot run after the client is reset.
            QObject::connect(mClient.get(), signal.second, mClient.get(),
                             [this, name](UBYTE index) { mSignals << QStringLiteral("%1 %2").arg(name).arg(index); });
        }
    }

    std::string mCardName;
    cFakeCard *mCard = nullptr;
    tNetObjectPtr<tClient> mClient;
    QStringList mSignals;
};

// Linking alone must not send a configuration, or a newly started screen would overwrite what the
// card holds.
TEST_P(PortBPlusMADIMk2UIStatusTest, StartsAt48kRedundantWithEverythingOnLinkAndBlockZero)
{
    EXPECT_EQ(StateOf(*mClient).Bytes(), sConfig().Bytes());
    for (UBYTE link = 0; link < 8; ++link)
    {
        EXPECT_EQ(mClient->GetStatusChannelCount(link), 0);
        EXPECT_FALSE(mClient->GetStatusSignalOK(link));
    }
    EXPECT_TRUE(Sent().empty());
}

struct sRuleCase
{
    // One setter call, or a short run of them, from mBefore to mAfter. mSignals is compared in
    // order, and mSends counts configurations reaching the card, which can be 1 even when the
    // state stays the same.
    const char *mName;
    sConfig mBefore;
    std::function<void(tClient &)> mAction;
    QStringList mSignals;
    sConfig mAfter;
    size_t mSends;
};

sConfig With(const std::function<void(sConfig &)> &change)
{
    sConfig config;
    change(config);
    return config;
}

// The rules covered: at 48 kHz blocks 0 and 1, and 2 and 3, share a source; a redundant pair is
// fed from its even link and has one start block; 48 kHz forces redundancy on. An unchanged value
// is not sent, except for the refused redundancy switch. Setters do not signal the rate, so no
// expected list has a "Rate" entry.
std::vector<sRuleCase> RuleCases()
{
    return {
        {"SmuxKeepsTwoBlocksOnTheEvenLink", With([](sConfig &c) { c.mSource = {{0, 0, 2, 2}}; }),
         [](tClient &c) { c.SetRateMode(1, tClient::RATE_96K_SMUX); }, {},
         With([](sConfig &c) {
             // Pair 1 is links 2 and 3, so both rates change together. Blocks 2 and 3 already sit
             // on link 2 and have no reason to move.
             c.mSource = {{0, 0, 2, 2}};
             c.mRate[2] = c.mRate[3] = 2;
         }),
         1},
        {"SameRateAgainChangesNothing", sConfig(), [](tClient &c) { c.SetRateMode(0, tClient::RATE_48K); }, {},
         sConfig(), 0},
        {"At96kABlockMovesAlone",
         With([](sConfig &c) {
             // Redundancy must be off here, or link 1 would be replaced by its even partner, link
             // 0, and the block would not move at all.
             c.mRedundant[0] = 0;
             c.mRate[0] = c.mRate[1] = 1;
         }),
         [](tClient &c) { c.SetInputBlockSourceLink(0, 1); }, {"Source 0"},
         With([](sConfig &c) {
             c.mRedundant[0] = 0;
             c.mRate[0] = c.mRate[1] = 1;
             c.mSource[0] = 1;
         }),
         1},
        {"At48kBlockPairsMoveTogether", With([](sConfig &c) { c.mSource = {{0, 0, 4, 4}}; }),
         [](tClient &c) { c.SetInputBlockSourceLink(3, 0); }, {"Source 2", "Source 3"}, sConfig(), 1},
        {"At48kTheSameSourceAgainSendsNothing", sConfig(), [](tClient &c) { c.SetInputBlockSourceLink(3, 0); }, {},
         sConfig(), 0},
        {"ARedundantPairTakesItsEvenLink", sConfig(), [](tClient &c) { c.SetInputBlockSourceLink(0, 3); },
         {"Source 0", "Source 1"}, With([](sConfig &c) { c.mSource = {{2, 2, 0, 0}}; }), 1},
        {"RedundancyStaysOnAt48kYetIsSent", sConfig(), [](tClient &c) { c.SetEnableRedundant(0, false); },
         {"Redundant 0"}, sConfig(), 1},
        {"RedundancyOnMovesTheOddLinksBlocksAndStart",
         With([](sConfig &c) {
             // Pair 2 is links 4 and 5. Blocks 1 and 3 leave link 5 for link 4, and link 5 takes
             // link 4's start, going from 3 to 2. Rate 1 matters, since at 48 kHz redundancy could
             // not be switched off by the setter.
             c.mRedundant[2] = 0;
             c.mRate[4] = c.mRate[5] = 1;
             c.mSource = {{0, 5, 4, 5}};
             c.mStart[4] = 2;
             c.mStart[5] = 3;
         }),
         [](tClient &c) { c.SetEnableRedundant(2, true); }, {"Source 1", "Source 3", "Start 5"},
         With([](sConfig &c) {
             c.mRate[4] = c.mRate[5] = 1;
             c.mSource = {{0, 4, 4, 4}};
             c.mStart[4] = c.mStart[5] = 2;
         }),
         1},
        {"RedundancyOffAt96kIsKept",
         With([](sConfig &c) { c.mRate[6] = c.mRate[7] = 1; }), [](tClient &c) { c.SetEnableRedundant(3, false); },
         {},
         With([](sConfig &c) {
             // Above 48 kHz the switch is accepted. The setter emits no signal here, unlike the
             // refusal at 48 kHz, where "Redundant 0" tells the page to show the switch on again.
             c.mRate[6] = c.mRate[7] = 1;
             c.mRedundant[3] = 0;
         }),
         1},
        {"DownTo48kTurnsRedundancyOnAndLowersOddStarts",
         With([](sConfig &c) {
             // Block 2 goes from link 7 to link 6. Link 7 is signalled twice: first it takes link
             // 6's start, 1 to 3, as the pair turns redundant, then both odd starts drop from 3 to
             // 2.
             c.mRedundant[3] = 0;
             c.mRate[6] = c.mRate[7] = 2;
             c.mSource = {{0, 0, 7, 6}};
             c.mStart[6] = 3;
             c.mStart[7] = 1;
         }),
         [](tClient &c) { c.SetRateMode(3, tClient::RATE_48K); },
         {"Redundant 3", "Source 2", "Start 7", "Start 6", "Start 7"},
         With([](sConfig &c) {
             c.mSource = {{0, 0, 6, 6}};
             c.mStart[6] = c.mStart[7] = 2;
         }),
         1},
        {"DownTo48kMovesTheBlockPartner",
         With([](sConfig &c) {
             // Block 0 is on link 2, which drops to 48 kHz, so block 1 has to follow it from link
             // 0 to link 2 although link 0's own rate did not change.
             c.mRedundant[1] = 0;
             c.mRate[2] = c.mRate[3] = 1;
             c.mSource = {{2, 0, 0, 0}};
         }),
         [](tClient &c) { c.SetRateMode(1, tClient::RATE_48K); }, {"Redundant 1", "Source 1"},
         With([](sConfig &c) { c.mSource = {{2, 2, 0, 0}}; }), 1},
        {"ARedundantPairStartsTogether", sConfig(), [](tClient &c) { c.SetLinkOutputStartBlock(3, 2); },
         {"Start 2", "Start 3"}, With([](sConfig &c) { c.mStart[2] = c.mStart[3] = 2; }), 1},
        {"ASingleLinkStartsAlone", With([](sConfig &c) { c.mRedundant[1] = 0; }),
         [](tClient &c) { c.SetLinkOutputStartBlock(3, 1); }, {"Start 3"},
         With([](sConfig &c) {
             // Redundancy off at 48 kHz can be loaded from the card, though the setter refuses it.
             // Link 3 then starts at 1 while link 2 stays at 0, and the odd start is kept.
             c.mRedundant[1] = 0;
             c.mStart[3] = 1;
         }),
         1},
        {"AnIgnoreSwitchIsSentOnce",
         sConfig(),
         [](tClient &c) {
             // The second call finds the flag already set and must not send again, hence one send
             // for two calls.
             c.SetIgnoreValid(6, true);
             c.SetIgnoreValid(6, true);
         },
         {}, With([](sConfig &c) { c.mIgnore[6 * 4 + 1] = 1; }), 1},
    };
}

TEST_P(PortBPlusMADIMk2UIStatusTest, SettersApplyTheRoutingRules)
{
    for (const sRuleCase &rule : RuleCases())
    {
        SCOPED_TRACE(rule.mName);
        Load(sConfig());
        // Going through the defaults first keeps a rule from depending on the one before it.
        Load(rule.mBefore);
        // A loaded configuration is held exactly as given; the routing rules act in the setters,
        // not on what the card sends. If this fails, the rule's result would mean nothing.
        ASSERT_EQ(StateOf(*mClient).Bytes(), rule.mBefore.Bytes());
        rule.mAction(*mClient);
        Settle();
        EXPECT_EQ(mSignals, rule.mSignals);
        EXPECT_EQ(StateOf(*mClient).Bytes(), rule.mAfter.Bytes());
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), rule.mSends);
        if (!sent.empty())
            EXPECT_EQ(sent.back(), rule.mAfter.Bytes());
    }
}

struct sRangeCase
{
    const char *mName;
    std::function<void(tClient &)> mAction;
    const char *mTrace;
};

TEST_P(PortBPlusMADIMk2UIStatusTest, IndexesOutOfRangeAreTracedAndChangeNothing)
{
    // Each call is one past the last valid value: pairs and blocks end at 3, links at 7, rate
    // modes at 2. Getters answer 0 or false for such an index.
    const sRangeCase cases[] = {
        {"rate pair", [](tClient &c) { c.SetRateMode(4, 1); }, "Link pair index out of range"},
        {"rate mode", [](tClient &c) { c.SetRateMode(0, 3); }, "Uknown rate mode"},
        {"redundant pair", [](tClient &c) { c.SetEnableRedundant(4, false); }, "Link pair index out of range"},
        {"input block", [](tClient &c) { c.SetInputBlockSourceLink(4, 0); }, "Input block index out of range"},
        {"input link", [](tClient &c) { c.SetInputBlockSourceLink(0, 8); }, "Link index out of range"},
        {"output block", [](tClient &c) { c.SetLinkOutputStartBlock(0, 4); }, "Output block index out of range"},
        {"output link", [](tClient &c) { c.SetLinkOutputStartBlock(8, 0); }, "Link index out of range"},
        {"ignore link", [](tClient &c) { c.SetIgnoreParity(8, true); }, "Link index out of range"},
        {"getter link", [](tClient &c) { EXPECT_EQ(c.GetStatusChannelCount(8), 0); }, "Link index out of range"},
        {"getter pair", [](tClient &c) { EXPECT_FALSE(c.GetEnableRedundant(4)); }, "Link pair index out of range"},
        {"getter block", [](tClient &c) { EXPECT_EQ(c.GetInputBlockSource(4), 0); },
         "Input block index out of range"},
    };
    for (const sRangeCase &range : cases)
    {
        SCOPED_TRACE(range.mName);
        cTraceCollector traces;
        range.mAction(*mClient);
        Settle();
        EXPECT_EQ(traces.Count(QString::fromLatin1(range.mTrace)), 1);
        EXPECT_TRUE(mSignals.isEmpty());
        // The cases share one client without a reload, so this also proves that no earlier case
        // left a change behind.
        EXPECT_EQ(StateOf(*mClient).Bytes(), sConfig().Bytes());
        EXPECT_TRUE(Sent().empty());
    }
}

TEST_P(PortBPlusMADIMk2UIStatusTest, TheCardsConfigurationIsTakenWithoutSendingBack)
{
    // The page's reactions call setters while the configuration is applied.
    QObject::connect(mClient.get(), &tClient::RateModeChanged, mClient.get(),
                     [this](UBYTE link) { mClient->SetInputBlockSourceLink(0, link); });
    // Pushes back against the card: the configuration turns pair 2 off and this turns it on again
    // while SetConfig is still running.
    QObject::connect(mClient.get(), &tClient::EnableRedundantChanged, mClient.get(),
                     [this](UBYTE pair) { mClient->SetEnableRedundant(pair, true); });
    const sConfig config = With([](sConfig &c) {
        c.mRedundant[2] = 0;
        c.mRate[4] = c.mRate[5] = 1;
        c.mStart[5] = 3;
        c.mIgnore[4 * 4 + 3] = 1;
    });
    // Goes through the card's Inform, so the message takes the real link to the client and arrives
    // later; hence the wait below.
    mCard->Inform(tClient::P_CONFIGURATION, config.Bytes());
    ASSERT_TRUE(Until([&] {
        QCoreApplication::processEvents();
        return mSignals.contains("Redundant 2");
    }));
    Settle();
    // Setters called while a card configuration is applied change the state but send nothing.
    // Otherwise the card and the page could keep answering each other.
    EXPECT_TRUE(Sent().empty());
    // Links 4 and 5 go from rate 0 to 1; the other six are unchanged and stay silent.
    EXPECT_EQ(mSignals.filter("Rate").size(), 2);
    EXPECT_TRUE(mSignals.contains("Start 5"));
    // The reactions changed the state the card does not hear of.
    EXPECT_EQ(mClient->GetInputBlockSource(0), 4);
    EXPECT_TRUE(mClient->GetEnableRedundant(2));
    EXPECT_TRUE(mClient->GetIgnoreSymbolErrors(4));

    // The same configuration again changes nothing.
    Load(config);
    // Only the rates are checked, because the redundancy reaction is still connected: it puts pair
    // 2 back on during Load, so the same configuration differs there again.
    mClient->SetConfig(config.Message());
    EXPECT_TRUE(mSignals.filter("Rate").isEmpty());
}

TEST_P(PortBPlusMADIMk2UIStatusTest, ACardValueOutOfRangeIsStoredButNeverIndexesPastThePairs)
{
    // Source 9 lies past the eight links. It is stored as received, so code that uses a stored
    // source to look up a link or pair has to check it first.
    Load(With([](sConfig &c) {
        c.mRedundant[0] = 0;
        c.mRate[0] = c.mRate[1] = 1;
        c.mSource[0] = 9;
    }));
    EXPECT_EQ(mClient->GetInputBlockSource(0), 9);
    cTraceCollector traces;
    mClient->SetInputBlockSourceLink(0, 0);
    Settle();
    EXPECT_GE(traces.Count("Link index out of range"), 1);
    EXPECT_EQ(mClient->GetInputBlockSource(0), 0);
    EXPECT_EQ(mClient->GetInputBlockSource(1), 0);
    // An unknown source counts as 48 kHz: the block moves with its partner.
    EXPECT_EQ(mSignals, QStringList({"Source 0"}));
    // Block 1 was on link 0 already, so it gives no signal of its own, and the move goes out as
    // one configuration.
    EXPECT_EQ(Sent().size(), 1u);
}

// One leading byte, then 12 per link, 97 in all. Link 3 starts at 1 + 36 = 37, and link 7's last
// field is byte 96, the end of the message. The length check keeps these writes inside the buffer.
std::vector<UBYTE> StatusBytes(int length)
{
    std::vector<UBYTE> bytes(size_t(length), 0);
    if (length >= tClient::STATUS_LENGTH)
    {
        bytes[1 + 12 * 3] = 64;         // link 3's channel count
        bytes[1 + 12 * 3 + 2] = 1;      // its signal OK
        bytes[1 + 12 * 7 + 11] = 1;     // link 7's active inverted
    }
    return bytes;
}

TEST_P(PortBPlusMADIMk2UIStatusTest, TheReceiverStatusNeedsItsExactLength)
{
    // One short, one long and one empty message around the valid 97. Byte 1 + 12 * link always
    // leaves remainder 1 when divided by 3, so each channel count would read 1 if such a message
    // were taken.
    for (int length : {96, 98, 0})
    {
        SCOPED_TRACE(length);
        cTraceCollector traces;
        mClient->SetMADIStatus([&] {
            cJTNetMessage message{UWORD(length)};
            message.SetLength(UWORD(length));
            for (int i = 0; i < length; ++i)
                message.SetDataBufferUBYTE(UBYTE(i % 3 == 0 ? 0 : 1), i);
            return message;
        }());
        EXPECT_EQ(traces.Count("Unexpected message length"), 1);
        EXPECT_TRUE(mSignals.isEmpty());
    }
    for (UBYTE link = 0; link < 8; ++link)
        EXPECT_EQ(mClient->GetStatusChannelCount(link), 0);

    mCard->Inform(tClient::P_LINK_STATUS, StatusBytes(tClient::STATUS_LENGTH));
    ASSERT_TRUE(Until([&] {
        QCoreApplication::processEvents();
        return mSignals.size() == 3;
    }));
    // Only values that differ from the client's zeros are signalled, in link order, so 97 bytes
    // give three signals.
    EXPECT_EQ(mSignals, QStringList({"Count 3", "SignalOK 3", "ActiveInverted 7"}));
    EXPECT_EQ(mClient->GetStatusChannelCount(3), 64);
    EXPECT_TRUE(mClient->GetStatusSignalOK(3));
    EXPECT_FALSE(mClient->GetStatusClockOK(3));
    EXPECT_TRUE(mClient->GetStatusActiveInverted(7));
    EXPECT_TRUE(Sent().empty());
}

TEST_P(PortBPlusMADIMk2UIStatusTest, TheConfigurationNeedsItsExactLength)
{
    cTraceCollector traces;
    // Either side of the valid 56 bytes. The fill value 1 differs from the default sources,
    // starts, rates and ignore flags, so a partly applied message would show in the state.
    for (int length : {55, 57})
    {
        cJTNetMessage message{UWORD(length)};
        message.SetLength(UWORD(length));
        for (int i = 0; i < length; ++i)
            message.SetDataBufferUBYTE(1, i);
        mClient->SetConfig(message);
    }
    EXPECT_EQ(traces.Count("Unexpected message length"), 2);
    EXPECT_TRUE(mSignals.isEmpty());
    EXPECT_EQ(StateOf(*mClient).Bytes(), sConfig().Bytes());
}

INSTANTIATE_TEST_SUITE_P(Factor, PortBPlusMADIMk2UIStatusTest, testing::Values(1.0));

// The client made before the card's object, as when the slot table reports
// the card before the card's object is registered.
class PortBPlusMADIMk2UIStatusLateCardTest : public cOptionCardPageTest
{
protected:
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mClient.reset();
        }
        cOptionCardPageTest::TearDown();
    }
    tNetObjectPtr<tClient> mClient;
};

TEST_P(PortBPlusMADIMk2UIStatusLateCardTest, ACardObjectMadeAfterTheClientStillReportsAndHearsTheConfiguration)
{
    const std::string name = Numbered(Cards::MADI_MK2_STATUS_NAME, 2);
    // Has to exist before the client, since the builder's failed search is what the test waits
    // for.
    cTraceCollector traces;
    {
        cSyscallPollLocker lock;
        mClient = MakeNetObject<tClient>("Un MADI Mk2 Client Test", name.c_str());
    }
    // The builder looks for the card's object before it exists.
    ASSERT_TRUE(Until([&] { return traces.Count(QString::fromStdString("Can't find = \"" + name + "\"")) > 0; }));
    cFakeCard *card = Fake(name, Cards::MADI_MK2_STATUS_PARAMETERS);
    // The builder has to retry once the card appears. Waiting for one listener on both parameters
    // matters, as an Inform sent before the link exists would have nobody to reach.
    ASSERT_TRUE(Until(
        [&]
        {
            cSyscallPollLocker lock;
            return card->GetNumberOfInformListItems(Cards::MADI_MK2_STATUS_P_LINK_STATUS) == 1 &&
                   card->GetNumberOfInformListItems(Cards::MADI_MK2_STATUS_P_CONFIGURATION) == 1;
        }));
    card->Inform(Cards::MADI_MK2_STATUS_P_LINK_STATUS, StatusBytes(tClient::STATUS_LENGTH));
    ASSERT_TRUE(Until(
        [&]
        {
            QCoreApplication::processEvents();
            return mClient->GetStatusChannelCount(3) == 64;
        }));
    // At 48 kHz this leaves redundancy on but still sends the configuration, which is enough to
    // prove the path from client to card.
    mClient->SetEnableRedundant(2, false);
    ASSERT_TRUE(Until([&] { return !card->Heard(Cards::MADI_MK2_STATUS_P_CONFIGURATION).empty(); }));
    EXPECT_EQ(card->Heard(Cards::MADI_MK2_STATUS_P_CONFIGURATION).back(), StateOf(*mClient).Bytes());
}

INSTANTIATE_TEST_SUITE_P(Factor, PortBPlusMADIMk2UIStatusLateCardTest, testing::Values(1.0));
} // namespace PortBPlusMADIMk2UIStatusTestDetail
