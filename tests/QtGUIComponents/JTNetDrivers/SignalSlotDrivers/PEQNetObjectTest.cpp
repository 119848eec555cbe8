/*
 * Tests an equalizer's net object through the QML wrapper that creates it. One probe acts as the
 * source that a band is linked to, and a second one records what the equalizer announces. Values
 * flow from the source into the band, then as signals to the GUI, while the setters send back over
 * the links that allow it. The wrapper needs both a name and a band count before there is an
 * object, and from then on both are fixed.
 */
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/DriverTestSupport.h"

#include "AES-Standards/ValueConversions.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/PEQNetObject.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/PEQQmlDriverWrapper.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

namespace PEQNetObjectTestDetail
{
constexpr UBYTE BANDS = 4;
// Parameters lie in eight blocks of BANDS each, behind the single full bypass at PARAMETER_BASE.
// Band b of block k is FIRST + k * BANDS + b, so the width (block 2) of band 3 is FIRST + 11.
// Blocks 0, 1, 2 and 5 are gain, frequency, width and range.
constexpr UWORD FIRST = PARAMETER_BASE + 1;

class cPEQNetObjectTest : public cDriverCoreTest
{
protected:
    void SetUp() override
    {
        cDriverCoreTest::SetUp();
        // Signal spies and queued signals look argument types up by name, so these aliases are
        // registered before a test makes its first spy.
        qRegisterMetaType<GAIN>("GAIN");
        qRegisterMetaType<UWORD>("UWORD");
        qRegisterMetaType<UBYTE>("UBYTE");
        cSyscallPollLocker lock;
        mSource = new cProbe("PEQ Source", 64);
        mEcho = new cProbe("PEQ Echo", 8 * BANDS + 1);
    }
    void TearDown() override
    {
        // The wrapper goes first, while the core and both probes still exist. The probes follow
        // under the lock, and the base class ends the core last.
        mWrapper.reset();
        {
            cSyscallPollLocker lock;
            delete mSource;
            delete mEcho;
        }
        cDriverCoreTest::TearDown();
    }
    // The name and band count are both given here, so the object exists on return. The wrapper
    // keeps ownership; the pointer is good until TearDown or the next call.
    cPEQNetObject *MakeDriver()
    {
        mWrapper = std::make_unique<cPEQQmlDriverWrapper>(nullptr, BANDS, "Test PEQ");
        return mWrapper->driver();
    }
    // Every parameter of the EQ tells the echo object of its changes.
    void LinkEcho()
    {
        // The upper bound is included: with four bands this makes 33 links, from the full bypass
        // to the last band of the last block. The echo probe is built with the same number of
        // parameters.
        for (UWORD p = PARAMETER_BASE; p <= PARAMETER_BASE + 8 * BANDS; ++p)
        {
            cSyscallPollLocker lock;
            QueueControlLink("Test PEQ", p, "PEQ Echo", p, false, false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        // Anything that arrived while linking is dropped, so a test sees only what it causes
        // itself.
        mEcho->Clear();
    }
    // Sends a payload of any length to whatever is linked to the probe's parameter. It serves the
    // four-byte range and the one-byte bypass and type.
    void Send(cProbe *from, UWORD method, const std::vector<UBYTE> &payload)
    {
        cSyscallPollLocker lock;
        cJTNetMessage message;
        message.mConnectionId = 0xFFFF;
        message.mSource = 0xFFFF;
        message.mMethod = method;
        message.SetLength(UWORD(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], int(i));
        from->InformOtherObjects(message);
    }

    std::unique_ptr<cPEQQmlDriverWrapper> mWrapper;
    cProbe *mSource = nullptr;
    cProbe *mEcho = nullptr;
};

TEST_F(cPEQNetObjectTest, WrapperMakesTheObjectOnceNameAndBandsAreKnown)
{
    cTraceCollector traces;
    cPEQQmlDriverWrapper wrapper;
    QSignalSpy driverChanged(&wrapper, &cPEQQmlDriverWrapper::driverChanged);
    wrapper.setNetObjectName("Graph EQ");
    EXPECT_EQ(wrapper.driver(), nullptr);
    EXPECT_EQ(HandleOf("Graph EQ"), 0xFFFF);
    // The name alone created nothing; the band count completes the pair. The object then has 1 + 8
    // * 4 = 33 parameters.
    wrapper.setNumberOfBands(4);
    ASSERT_NE(wrapper.driver(), nullptr);
    EXPECT_EQ(driverChanged.count(), 1);
    EXPECT_NE(HandleOf("Graph EQ"), 0xFFFF);
    EXPECT_EQ(wrapper.driver()->GetNumberOfParameters(), 33);

    // Both late changes are refused with one trace each, and the name stays "Graph EQ".
    wrapper.setNumberOfBands(5);
    wrapper.setNetObjectName("Other EQ");
    EXPECT_EQ(traces.Count("Cannot change number of bands once net object has been created"), 1);
    EXPECT_EQ(traces.Count("Cannot change net object name once set"), 1);
    EXPECT_EQ(wrapper.netObjectName(), "Graph EQ");

    // Names that the link commands cannot carry are refused.
    cPEQQmlDriverWrapper longName;
    // A refused name leaves the wrapper unnamed instead of shortening the text.
    longName.setNetObjectName(QString(200, 'x'));
    EXPECT_TRUE(longName.netObjectName().isEmpty());
    EXPECT_EQ(traces.Count("EQ net object name too long"), 1);
}

TEST_F(cPEQNetObjectTest, LinkedBandFollowsItsSourceAndSendsBack)
{
    cPEQNetObject *eq = MakeDriver();
    ASSERT_NE(eq, nullptr);
    QSignalSpy gains(eq, &cPEQDriverInterface::GainChanged);
    // Band 2: bypass 1, range 2, frequency 3, width 4, gain 5, type 6.
    eq->LinkBand(2, "PEQ Source", PARAMETER_BASE + 1, PARAMETER_BASE + 2, PARAMETER_BASE + 3, PARAMETER_BASE + 4,
                 PARAMETER_BASE + 5, PARAMETER_BASE + 6, 0, false, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    mSource->Change(PARAMETER_BASE + 5, GainToUWORD(-1536));
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(WaitOnGuiThread([&] { return gains.count() == 1; }));
    EXPECT_EQ(gains.at(0).at(0).toUInt(), 2u);
    EXPECT_EQ(eq->GetGain(2), -1536);
    // The range is two words, high byte first: 0x29CB is 10699 and 0xDD2D is 56621.
    Send(mSource, PARAMETER_BASE + 2, {0x29, 0xCB, 0xDD, 0x2D});
    Send(mSource, PARAMETER_BASE + 6, {3});
    Send(mSource, PARAMETER_BASE + 1, {1});
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(eq->GetFreqMin(2), 10699);
    EXPECT_EQ(eq->GetFreqMax(2), 56621);
    EXPECT_EQ(eq->GetType(2), 3);
    EXPECT_TRUE(eq->IsBypassed(2));

    // A word of 0 is the "off" gain, and back on the wire.
    mSource->Change(PARAMETER_BASE + 5, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(eq->GetGain(2), -32767);
    // Cleared here so that only the two setters below can account for what the source receives.
    // The gain of -32767 must return as the word 0, the reverse of the conversion just checked.
    mSource->Clear();
    eq->SetBandGain(2, -32767);
    eq->SetBandFreq(2, 30000);
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> gainSent = mSource->ReceivedWithMethod(PARAMETER_BASE + 5);
    ASSERT_EQ(gainSent.size(), 1u);
    EXPECT_EQ(gainSent[0].Word(0), 0);
    const std::vector<sReceived> freqSent = mSource->ReceivedWithMethod(PARAMETER_BASE + 3);
    ASSERT_EQ(freqSent.size(), 1u);
    EXPECT_EQ(freqSent[0].Word(0), 30000);
    // The range link is one-way: nothing goes back.
    eq->SetBandFreqRange(2, 1, 2);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mSource->ReceivedWithMethod(PARAMETER_BASE + 2).empty());
}

TEST_F(cPEQNetObjectTest, DefaultsApplyOnlyWhereTheyChangeSomething)
{
    cPEQNetObject *eq = MakeDriver();
    QSignalSpy gains(eq, &cPEQDriverInterface::GainChanged);
    QSignalSpy ranges(eq, &cPEQDriverInterface::FreqRangeChanged);
    QSignalSpy types(eq, &cPEQDriverInterface::TypeChanged);
    // With no parameters and no defaults the call must leave the band as it is, so none of the
    // three spies may fire.
    eq->LinkBand(1, "PEQ Source", 0, 0, 0, 0, 0, 0, 0, false, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(gains.count() + ranges.count() + types.count(), 0);

    // Only the gain is linked, to give the band a value other than 0. Without this the later
    // return to 0 would be no change and would raise no signal.
    eq->LinkBand(1, "PEQ Source", 0, 0, 0, 0, PARAMETER_BASE + 5, 0, 0, false, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    Send(mSource, PARAMETER_BASE + 5, {UBYTE(GainToUWORD(-768) >> 8), UBYTE(GainToUWORD(-768))});
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_EQ(eq->GetGain(1), -768);
    gains.clear();
    eq->LinkBand(1, "PEQ Source", 0, 0, 0, 0, PARAMETER_BASE + 5, 0, 255, false, 0, 0, 0, 0, 0, 0);
    eq->LinkBand(1, "PEQ Source", 0, 0, 0, 0, 0, 0, 0, false, 10699, 56622, 0, 0, 0, 3);
    ASSERT_TRUE(cCoreRunner::Settle());
    // The two calls together raise one gain signal, taking -768 back to 0, and one signal each for
    // range and type. Argument 0 of the signal is the band, argument 1 the gain.
    ASSERT_EQ(gains.count(), 1);
    EXPECT_EQ(gains.at(0).at(1).value<GAIN>(), 0);
    EXPECT_EQ(ranges.count(), 1);
    EXPECT_EQ(types.count(), 1);
    EXPECT_EQ(eq->GetType(1), 3);
    EXPECT_EQ(eq->GetFreqMax(1), 56622);
}

TEST_F(cPEQNetObjectTest, ReSendSendsGainFrequencyWidthAndRangeBandByBand)
{
    cPEQNetObject *eq = MakeDriver();
    LinkEcho();
    eq->ReSend();
    ASSERT_TRUE(cCoreRunner::Settle());
    std::vector<UWORD> methods;
    for (const sReceived &r : mEcho->Take())
        if (r.mMethod >= PARAMETER_BASE)
            methods.push_back(r.mMethod);
    std::vector<UWORD> expected;
    // The band is the outer loop, so a band is complete before the next begins. Band 0 gives
    // FIRST, FIRST + 4, FIRST + 8 and FIRST + 20, then band 1 starts at FIRST + 1.
    for (UWORD b = 0; b < BANDS; ++b)
        for (UWORD block : {0, 1, 2, 5})
            expected.push_back(UWORD(FIRST + block * BANDS + b));
    EXPECT_EQ(methods, expected);

    eq->SetFullyBypassed(true);
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> bypass = mEcho->ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_EQ(bypass.size(), 1u);
    EXPECT_EQ(bypass[0].mPayload, std::vector<UBYTE>{1});
}

TEST_F(cPEQNetObjectTest, BadBandsShortPayloadsAndUnhandledBlocksAreTraced)
{
    cTraceCollector traces;
    cPEQNetObject *eq = MakeDriver();
    LinkEcho();
    QSignalSpy widths(eq, &cPEQDriverInterface::WidthChanged);
    // Valid bands are 0 to 3. The setter, the send and the getter below each leave one trace,
    // which makes three, and the getter answers 0.
    eq->SetBandWidth(4, 100);
    eq->SendGainMessage(9);
    EXPECT_EQ(eq->GetWidth(4), 0);
    EXPECT_EQ(traces.Count("Band index out of range"), 3);
    const UWORD handle = HandleOf("Test PEQ");
    // Block 4, band 1. The message is consumed with a trace and nothing is stored.
    ASSERT_TRUE(cCoreRunner::Post(handle, UWORD(FIRST + 4 * BANDS + 1), {1, 2}));
    EXPECT_EQ(traces.Count("EQ Graph Driver ConstQ. Handling NYI"), 1);
    ASSERT_TRUE(cCoreRunner::Post(handle, UWORD(FIRST + 6 * BANDS), {1, 2}));
    EXPECT_EQ(traces.Count("EQ Graph Driver QRanges. Handling NYI"), 1);
    // A width with one byte is refused, a full one taken.
    ASSERT_TRUE(cCoreRunner::Post(handle, UWORD(FIRST + 2 * BANDS + 3), {7}));
    // A range needs four bytes. Three are refused as a whole, so even the minimum, whose two bytes
    // are there, stays 0.
    ASSERT_TRUE(cCoreRunner::Post(handle, UWORD(FIRST + 5 * BANDS + 3), {1, 2, 3}));
    EXPECT_EQ(eq->GetWidth(3), 0);
    EXPECT_EQ(eq->GetFreqMin(3), 0);
    ASSERT_TRUE(cCoreRunner::Post(handle, UWORD(FIRST + 2 * BANDS + 3), {0x0C, 0x00}));
    EXPECT_EQ(eq->GetWidth(3), 0x0C00);
    // Only the full width raised a signal; the refused one-byte payload did not.
    EXPECT_EQ(widths.count(), 1);
    EXPECT_TRUE(mEcho->Take().empty()) << "received values are not sent on";
}
} // namespace PEQNetObjectTestDetail
