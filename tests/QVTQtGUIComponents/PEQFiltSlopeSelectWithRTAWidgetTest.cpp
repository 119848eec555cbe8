// The 12-band mix PEQ graph: its band curves (pass filters of selectable
// slope, first-order shelves, bells from the width table, the listening
// band-pass), its driver of 7 n + 5 parameters on a running core, and its
// band pages with their control-point shapes.
#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTQtGUIComponents/PEQBandWithFiltSlopeSelect.h"
#include "QVTQtGUIComponents/PEQFiltSlopeSelectWithRTAWidget.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QVTQtGUIComponents/ParametricWithFiltSlopeSelectWidgetDriver.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <cmath>
#include <memory>

// Puts the graph widget on a running core together with a probe that acts as the sink for what its
// driver sends. Curve tests set values on the widget, recalculate and read a band's response at
// one column. Driver tests post raw messages to the driver's parameters, or link those parameters
// to sink slots with Listen and check what arrives. SetUp leaves the widget without bands, so a
// test calls Init before it uses any.
class cPEQFiltSlopeSelectWithRTAWidgetTest : public testing::Test
{
protected:
    static constexpr const char *NAME = "Slope Test";
    // The widget registers its driver as its own name followed by " PEQ Graph Widget", so this has
    // to change together with NAME.
    static constexpr const char *DRIVER = "Slope Test PEQ Graph Widget";
    static constexpr const char *SINK = "Slope Test Sink";
    // Has to cover the highest slot in use. The re-send test takes the most: 4 * 12 + 2 = 50.
    static constexpr UWORD SINK_PARAMETERS = 64;
    static constexpr UBYTE N = 12;
    // Index of the response point the curve tests read. It must stay below the number of columns,
    // which the 400 pixel wide widget allows for.
    static constexpr int COLUMN = 200;

    // Counts exact matches of the colour, leaving alpha out. Pixels blended at a shape's edge do
    // not count, which is why the tests compare with thresholds and not with exact areas.
    static int CountColour(const QImage &image, const QColor &colour)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
        return count;
    }
    // Starts the core before anything registers with it, then makes the sink and the widget.
    void SetUp() override
    {
        cProjectFontManager::Init(1.0f);
        mCore = std::make_unique<cCoreRunner>();
        {
            cSyscallPollLocker lock;
            mSink = std::make_unique<cProbe>(SINK, SINK_PARAMETERS);
        }
        mWidget = std::make_unique<cPEQFiltSlopeSelectWithRTAWidget>(nullptr, DEFAULT_CONTROL_DATA);
        mWidget->resize(400, 200);
    }
    // Takes things down in reverse: widget, sink, then the events still pending, and the core
    // last, since both the widget's driver and the sink live on it.
    void TearDown() override
    {
        mWidget.reset();
        {
            cSyscallPollLocker lock;
            mSink.reset();
        }
        QApplication::processEvents();
        mCore.reset();
    }
    // The default of 4 bands per page gives three pages. Handling events after show() lets the
    // widget take up its size before a test reads its columns.
    void Init(int bandsPerPage = 4)
    {
        mWidget->Init(NAME, cPEQWithRTAWidget::RTA_PEQ_MODE_TWELVE_BANDS, bandsPerPage);
        mWidget->show();
        QApplication::processEvents();
    }
    UWORD Driver() const { return mWidget->GetPEQObject()->GetHandle(); }
    // Links one driver parameter to a numbered sink slot, so the method of a received message
    // tells which parameter sent it. The link is only queued, and a test has to call Settle before
    // it can rely on it.
    static void Listen(UWORD parameter, int slot)
    {
        cSyscallPollLocker lock;
        QueueControlLink(DRIVER, parameter, SINK, UWORD(PARAMETER_BASE + slot), false, false, false);
    }
    // The frequency word whose frequency is that of the test column.
    UWORD ColumnFreq() const
    {
        // GetOmega holds angular frequencies, so dividing by 2 pi gives hertz.
        const double hz = mWidget->GetGraph()->GetOmega()[COLUMN] / (2.0 * M_PI);
        // A frequency word counts 4608 steps per octave above 4 Hz. For 200 Hz that is 4608 *
        // log2(50) = 26007, the word the shelf test uses.
        return UWORD(std::lround(4608.0 * std::log2(hz / 4.0)));
    }
    // The band's response at the test column after a recalculation.
    double AtColumn(int band)
    {
        mWidget->RecalculateBands();
        return mWidget->GetBand(band)->GetResponse()[COLUMN];
    }
    // The cast is unchecked. It relies on Init having made slope bands, which the Init test
    // confirms with dynamic_cast for all twelve.
    cPEQBandWithFiltSlopeSelect *Band(int band) const
    {
        return static_cast<cPEQBandWithFiltSlopeSelect *>(mWidget->GetBand(band));
    }

    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cProbe> mSink;
    std::unique_ptr<cPEQFiltSlopeSelectWithRTAWidget> mWidget;
};

// At its own frequency a Butterworth pass filter is 3 dB down per
// second-order pair of its kind: 12 and 24 dB/octave at -3.01 dB, 48 at
// -6.02 dB; codes that are no slope of this band draw as 12 dB/octave.
TEST_F(cPEQFiltSlopeSelectWithRTAWidgetTest, PassFiltersAtTheirFrequencyAreDownByTheirSlopesAmount)
{
    Init();
    // The two ends number their slopes differently: 24 dB/octave is code 1 for the low pass but 2
    // for the high pass, and 48 is 2 against 4. An octave past the cut-off the second-order filter
    // is down by 10 log10(1 + 2^4) = 12.3 dB and the fourth-order one by 10 log10(1 + 2^8) = 24.1
    // dB. The 48 dB figures are twice those of the 24 dB filter, both at the cut-off and an octave
    // on.
    const struct
    {
        bool lowPass;
        UBYTE code;
        double dB;
        double octaveUp; // the response an octave past the cut-off, towards the stop band
    } cases[] = {
        {true, 0, -3.0103, -12.3}, {true, 1, -3.0103, -24.1},  {true, 2, -6.0206, -48.2},
        {true, 4, -3.0103, -12.3}, {false, 0, -3.0103, -12.3}, {false, 1, -3.0103, -12.3},
        {false, 2, -3.0103, -24.1}, {false, 3, -3.0103, -12.3}, {false, 4, -6.0206, -48.2},
    };
    const UWORD freq = ColumnFreq();
    for (const auto &c : cases)
    {
        // The low pass belongs to the last band as type 3, the high pass to the first band as type
        // 4.
        const int band = c.lowPass ? N - 1 : 0;
        mWidget->SetEQType(UBYTE(band), c.lowPass ? 3 : 4);
        mWidget->SetFreq(UBYTE(band), freq);
        if (c.lowPass)
            mWidget->SetPEQLowPassFilterSlope(c.code);
        else
            mWidget->SetPEQHighPassFilterSlope(c.code);
        EXPECT_NEAR(AtColumn(band), c.dB, 0.01) << (c.lowPass ? "low" : "high") << " code " << int(c.code);
        // One octave into the stop band.
        mWidget->SetFreq(UBYTE(band), UWORD(c.lowPass ? freq - 4608 : freq + 4608));
        // The column stays and the cut-off moves by 4608 steps, one octave: down for the low pass
        // and up for the high pass, which puts the column in the stop band either way.
        EXPECT_NEAR(AtColumn(band), c.octaveUp, 0.6) << (c.lowPass ? "low" : "high") << " code " << int(c.code);
    }
}

TEST_F(cPEQFiltSlopeSelectWithRTAWidgetTest, ABellIsAtItsGainAtItsFrequencyAndFlatWithoutGain)
{
    Init();
    const UWORD freq = ColumnFreq();
    mWidget->SetFreq(3, freq);
    // The high byte of a width word is the table index, so these are entries 0, 12 and 24: the
    // first, a middle one and the last. The peak has to equal the gain at each width.
    for (UWORD width : {0x0000, 0x0C00, 0x1800})
    {
        mWidget->SetWidthIndex(3, width);
        // Gains are in 1/256 dB, so 3 * 256 + 128 stands for 3.5 dB and covers a fraction.
        for (SWORD gain : {SWORD(6 * 256), SWORD(-12 * 256), SWORD(3 * 256 + 128)})
        {
            mWidget->SetGain(3, gain);
            EXPECT_NEAR(AtColumn(3), gain / 256.0, 1e-6) << width << " " << gain;
        }
        mWidget->SetGain(3, 0);
        mWidget->RecalculateBands();
        // Without gain the whole curve has to be flat, not just its centre, so each column is
        // checked.
        for (double dB : mWidget->GetBand(3)->GetResponse())
            ASSERT_NEAR(dB, 0.0, 1e-9) << width;
    }
}

// A width word from outside may carry any high byte: past the table it
// takes the widest entry rather than reading past it.
TEST_F(cPEQFiltSlopeSelectWithRTAWidgetTest, AWidthPastTheTableDrawsAsTheWidestBell)
{
    Init();
    mWidget->SetFreq(4, ColumnFreq());
    mWidget->SetGain(4, 9 * 256);
    // Index 0x18 = 24 is the last entry and gives the curve to compare with.
    mWidget->SetWidthIndex(4, 0x1800);
    mWidget->RecalculateBands();
    // A copy, not a reference, because the recalculations below replace the band's response.
    const QVector<double> widest = mWidget->GetBand(4)->GetResponse();
    // Index 255 lies far past the table and has to be held at 24.
    mWidget->SetWidthIndex(4, 0xFF00);
    mWidget->RecalculateBands();
    EXPECT_EQ(mWidget->GetBand(4)->GetResponse(), widest);
    // One entry below the last must draw differently. Otherwise the equality above would hold even
    // if the width had no effect.
    mWidget->SetWidthIndex(4, 0x1700);
    mWidget->RecalculateBands();
    EXPECT_NE(mWidget->GetBand(4)->GetResponse(), widest);
}

TEST_F(cPEQFiltSlopeSelectWithRTAWidgetTest, TheShelvesReachTheirGainAtTheirEndAndStayFlatAtTheOther)
{
    Init();
    // Init has already made band 0 a low shelf and the last band a high shelf, so only frequency
    // and gain are set.
    mWidget->SetFreq(0, 26007); // 200 Hz
    mWidget->SetGain(0, 6 * 256);
    mWidget->SetFreq(N - 1, 41314); // 2 kHz
    mWidget->SetGain(N - 1, -6 * 256);
    mWidget->RecalculateBands();
    const QVector<double> &low = mWidget->GetBand(0)->GetResponse();
    const QVector<double> &high = mWidget->GetBand(N - 1)->GetResponse();
    // A first-order shelf nears its gain slowly, so at the edge of the graph half a dB is allowed;
    // the flat end is held to 0.1 dB.
    EXPECT_NEAR(low.front(), 6.0, 0.5);
    EXPECT_NEAR(low.back(), 0.0, 0.1);
    EXPECT_NEAR(high.back(), -6.0, 0.5);
    EXPECT_NEAR(high.front(), 0.0, 0.1);
}

TEST_F(cPEQFiltSlopeSelectWithRTAWidgetTest, BandPassListeningDrawsEveryBandAsOneBandPass)
{
    Init();
    const UWORD freq = ColumnFreq();
    // The next lines make the bands differ in type, gain and width. Equal curves at the end then
    // show that listening overrides all of these.
    mWidget->SetEQType(0, 4);
    mWidget->SetGain(5, 12 * 256);
    mWidget->SetWidthIndex(5, 0x0300);
    mWidget->SetEQType(N - 1, 2);
    mWidget->SetBandPassFreq(freq);
    mWidget->SetBandPass(true);
    mWidget->RecalculateBands();
    // Band 1 was left as Init made it, so it serves as the plain reference.
    const QVector<double> reference = mWidget->GetBand(1)->GetResponse();
    // The band-pass lets its own frequency through unchanged and is more than 20 dB down at the
    // lowest column.
    EXPECT_NEAR(reference[COLUMN], 0.0, 1e-6);
    EXPECT_LT(reference.front(), -20.0);
    for (int band : {0, 5, N - 1})
        EXPECT_EQ(mWidget->GetBand(band)->GetResponse(), reference) << band;
}

TEST_F(cPEQFiltSlopeSelectWithRTAWidgetTest, InitMakesTwelveSlopeBandsItsNamedDriverAndRefusesASecondTime)
{
    Init();
    ASSERT_EQ(mWidget->GetNumberOfBands(), int(N));
    for (int band = 0; band < N; ++band)
        EXPECT_NE(dynamic_cast<cPEQBandWithFiltSlopeSelect *>(mWidget->GetBand(band)), nullptr) << band;
    EXPECT_EQ(mWidget->GetBand(0)->GetColour(), QColor(109, 0, 123));
    EXPECT_EQ(mWidget->GetBand(6)->GetColour(), QColor(0, 140, 255));
    EXPECT_EQ(mWidget->GetBand(N - 1)->GetColour(), QColor(255, 44, 0));
    EXPECT_EQ(mWidget->GetEQType(0), 1);
    EXPECT_EQ(mWidget->GetEQType(N - 1), 2);
    // The default range is 20 Hz to 20 kHz in frequency words: 4608 * log2(20 / 4) = 10699 and
    // 4608 * log2(20000 / 4) = 56622.
    EXPECT_EQ(mWidget->GetFreqRangeMin(5), 10699);
    EXPECT_EQ(mWidget->GetFreqRangeMax(5), 56622);
    ASSERT_NE(mWidget->GetSlopeObject(), nullptr);
    // Seven blocks of one parameter per band plus five single ones: 7 * 12 + 5 = 89.
    EXPECT_EQ(mWidget->GetPEQObject()->GetNumberOfParameters(), 7 * N + 5);
    EXPECT_EQ(mWidget->objectName(), QString(DRIVER));
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Slope Test PEQ RTA Pafl Number") != nullptr, true);
    cTraceCollector traces;
    // Differs from the first call in name, mode and page size, so anything it changed would show
    // in the checks below: the bands, the page size and the registered names stay as they were.
    mWidget->Init("Other", cPEQWithRTAWidget::RTA_PEQ_MODE_FX_UNIT, 2);
    EXPECT_EQ(traces.Count("Trying to setup Other on a previously set up cPEQFiltSlopeSelectWithRTAWidget!"), 1);
    EXPECT_EQ(mWidget->GetNumberOfBands(), int(N));
    EXPECT_EQ(mWidget->GetBandsPerPage(), 4);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Other PEQ Graph Widget"), nullptr);
}

// Stands outside the fixture because the control data has to be given when the widget is made. It
// therefore starts its own fonts and core.
TEST(cPEQFiltSlopeSelectWithRTAWidgetNames, APrefixedScreenNamesItsObjectsWithItsPrefix)
{
    cProjectFontManager::Init(1.0f);
    cCoreRunner core;
    cControlData data(TOUCHSCREEN_UNIFIED, cControlData::ExternalControlFlags());
    {
        // The inner block ends the widget's life before the control data it was given is
        // destroyed, and before the core goes.
        cPEQFiltSlopeSelectWithRTAWidget widget(nullptr, data);
        widget.resize(300, 150);
        widget.Init("NEQ12", cPEQWithRTAWidget::RTA_PEQ_MODE_TWELVE_BANDS, 4);
        // The unified touch screen's data puts "Un " in front of the names, which keeps them apart
        // from those of an unprefixed widget of the same name.
        const QString expected = QStringLiteral("Un NEQ12 PEQ Graph Widget");
        EXPECT_EQ(widget.objectName(), expected);
        EXPECT_NE(gRegistryRouter->FindObjectByName(expected.toUtf8().constData()), nullptr);
        EXPECT_NE(gRegistryRouter->FindObjectByName("Un NEQ12 PEQ RTA Pafl Number"), nullptr);
    }
    data.DestroyControlData();
}

TEST_F(cPEQFiltSlopeSelectWithRTAWidgetTest, TheDriverSetsTheBandsFromItsOwnLayoutWithoutEchoingThem)
{
    Init();
    const UBYTE b = 7;
    // Listens to gain, frequency, width and type of one band. Neighbouring blocks lie 12
    // parameters apart, so the slots are 0, 12, 24 and 36.
    for (UWORD p : {PEQGraphWidgetProtocol::SlopeBand(N, 0, b), PEQGraphWidgetProtocol::SlopeBand(N, 1, b), PEQGraphWidgetProtocol::SlopeBand(N, 2, b), PEQGraphWidgetProtocol::SlopeBand(N, 3, b)})
        Listen(p, int(p - PEQGraphWidgetProtocol::SlopeBand(N, 0, b)));
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::Tick());
    // Whatever the linking and the first tick sent is thrown away, so that the sink afterwards
    // shows only the effect of the posts.
    mSink->Clear();
    // A band parameter is 4101 + 12 * block + band. The last one is band 11 of block 6: 4101 + 72
    // + 11 = 4184.
    EXPECT_EQ(PEQGraphWidgetProtocol::SlopeBand(N, 0, 0), 4101);
    EXPECT_EQ(PEQGraphWidgetProtocol::SlopeBand(N, 6, N - 1), 4184);
    // Gain travels offset by 0x8000: 0x8500 is 0x0500 above it, which is 5 * 256 or 5 dB.
    ASSERT_TRUE(cCoreRunner::Post(Driver(), 4101 + b, {0x85, 0x00}));
    ASSERT_TRUE(cCoreRunner::Post(Driver(), 4113 + b, {0x9C, 0x40}));
    ASSERT_TRUE(cCoreRunner::Post(Driver(), 4125 + b, {0x06, 0x00}));
    ASSERT_TRUE(cCoreRunner::Post(Driver(), 4161 + b, {1}));
    // A range is one message of two words, the minimum and then the maximum.
    ASSERT_TRUE(cCoreRunner::Post(Driver(), 4173 + b, {0x30, 0x00, 0xC0, 0x00}));
    ASSERT_TRUE(cCoreRunner::Post(Driver(), 4137 + N - 1, {3}));
    EXPECT_EQ(mWidget->GetGraphGain(b), 5 * 256);
    EXPECT_EQ(mWidget->GetGraphFreq(b), 0x9C40);
    EXPECT_EQ(mWidget->GetWidthIndex(b), 0x0600);
    EXPECT_EQ(mWidget->GetBandBypass(b), 1);
    EXPECT_EQ(mWidget->GetFreqRangeMin(b), 0x3000);
    EXPECT_EQ(mWidget->GetFreqRangeMax(b), 0xC000);
    EXPECT_EQ(mWidget->GetEQType(N - 1), 3);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Settle());
    // Values that came in through the driver must not go out again on the next tick, or two linked
    // controls could keep answering each other.
    EXPECT_TRUE(mSink->Received().empty());

    // A value the user changed goes out on the next tick, in its own block.
    mWidget->SetGain(b, -2 * 256);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> sent = mSink->Received();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, PARAMETER_BASE);
    // The single message came through slot 0, the gain block, in the same offset form as an
    // incoming gain.
    EXPECT_EQ(sent[0].Word(0), GainToUWORD(-2 * 256));
}

TEST_F(cPEQFiltSlopeSelectWithRTAWidgetTest, ReSendGivesGainsFrequenciesWidthsAndRangesThenTheBandPassFrequency)
{
    Init();
    // Slots are given out in the order the messages are expected, so the order of arrival can be
    // checked by slot number alone.
    int slot = 0;
    for (UBYTE band = 0; band < N; ++band)
        for (UBYTE block : {0, 1, 2, 6})
            Listen(PEQGraphWidgetProtocol::SlopeBand(N, block, band), slot++);
    Listen(PEQGraphWidgetProtocol::P_BAND_PASS_FREQ, slot++);
    Listen(PEQGraphWidgetProtocol::SlopeBand(N, 3, 0), slot++); // types are not re-sent
    ASSERT_TRUE(cCoreRunner::Settle());
    mSink->Clear();
    {
        // ReSend is called directly from the test thread and not through a posted message, so the
        // lock is taken here.
        cSyscallPollLocker lock;
        mWidget->GetPEQObject()->ReSend();
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> sent = mSink->Received();
    // Four messages for each of 12 bands and one for the band-pass frequency make 49. The type
    // link in slot 49 must stay silent.
    ASSERT_EQ(sent.size(), size_t(4 * N + 1));
    for (size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(sent[i].mMethod, PARAMETER_BASE + i) << i;
    // Entry 3 is the range of band 0, after its gain, frequency and width: 0x29CB is 10699 and
    // 0xDD2E is 56622.
    EXPECT_EQ(sent[3].mPayload, (std::vector<UBYTE>{0x29, 0xCB, 0xDD, 0x2E})); // 10699-56622
}

TEST_F(cPEQFiltSlopeSelectWithRTAWidgetTest, SlopesReachTheOuterBandsAndShortOrQTypeMessagesChangeNothing)
{
    Init();
    QSignalSpy low(mWidget.get(), &cPEQFiltSlopeSelectWithRTAWidget::PEQLowPassSlopeChanged);
    QSignalSpy high(mWidget.get(), &cPEQFiltSlopeSelectWithRTAWidget::PEQHighPassSlopeChanged);
    ASSERT_TRUE(cCoreRunner::Post(Driver(), 4099, {2}));
    ASSERT_TRUE(cCoreRunner::Post(Driver(), 4100, {4}));
    // The low-pass slope goes to the last band and the high-pass slope to the first. The two
    // checks after these make sure that neither reaches the opposite end.
    EXPECT_EQ(Band(N - 1)->GetLPFSlope(), 2);
    EXPECT_EQ(Band(0)->GetHPFSlope(), 4);
    EXPECT_EQ(Band(0)->GetLPFSlope(), 0);
    EXPECT_EQ(Band(N - 1)->GetHPFSlope(), 0);
    ASSERT_TRUE(WaitFor([&] {
        QApplication::processEvents();
        return low.count() == 1 && high.count() == 1;
    }));
    EXPECT_EQ(low.at(0).at(0).value<UBYTE>(), 2);
    EXPECT_EQ(high.at(0).at(0).value<UBYTE>(), 4);

    // Each payload is one byte or more too short: a slope or type needs 1 byte, a gain 2 and a
    // range 4. Each has to be refused with a single trace, leaving the values set before as they
    // are.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(Driver(), {{"low slope", 4099, {}},
                                                                     {"high slope", 4100, {}},
                                                                     {"gain", 4101, {0x80}},
                                                                     {"range", 4173, {0, 1, 2}},
                                                                     {"type", 4137, {}}}));
    EXPECT_EQ(Band(N - 1)->GetLPFSlope(), 2);
    EXPECT_EQ(mWidget->GetFreqRangeMin(0), 10699);
    cTraceCollector traces;
    // Parameter 4149 starts the block between type and bypass, so this addresses band 3. The
    // message is answered with a trace.
    ASSERT_TRUE(cCoreRunner::Post(Driver(), 4149 + 3, {1}));
    EXPECT_EQ(traces.Count("PEQ Graph Driver QType. Handling NYI"), 1);
}

TEST(cPEQFiltSlopeSelectWithRTAWidgetEmpty, ASlopeWithNoBandsStillSignals)
{
    cProjectFontManager::Init(1.0f);
    cCoreRunner core;
    cPEQFiltSlopeSelectWithRTAWidget widget(nullptr, DEFAULT_CONTROL_DATA);
    // With zero bands there is no first or last band to give the slope to, so the setters must
    // manage without one and still tell their listeners.
    widget.InitBasedOnNumberOfBands(0);
    QSignalSpy low(&widget, &cPEQFiltSlopeSelectWithRTAWidget::PEQLowPassSlopeChanged);
    QSignalSpy high(&widget, &cPEQFiltSlopeSelectWithRTAWidget::PEQHighPassSlopeChanged);
    widget.SetPEQLowPassFilterSlope(1);
    widget.SetPEQHighPassFilterSlope(2);
    EXPECT_EQ(low.count(), 1);
    EXPECT_EQ(high.count(), 1);
}

TEST_F(cPEQFiltSlopeSelectWithRTAWidgetTest, PagesFollowTheSelectedBandAndAPagePastTheLastSelectsNone)
{
    Init();
    QSignalSpy pages(mWidget.get(), &cPEQFiltSlopeSelectWithRTAWidget::PEQBandSelectedPage);
    EXPECT_EQ(mWidget->GetSelectedBandPage(), cPEQFiltSlopeSelectWithRTAWidget::NO_BAND_PAGE_SELECTED);
    // Choosing a page from outside sends no signal, which is why the count is 1 after the band
    // selection below.
    mWidget->ExternalSelectBandPage(0);
    // Four bands to a page: band 6 is on page 6 / 4 = 1, so the page changes from 0 to 1 and is
    // announced.
    mWidget->SelectBand(6, true); // as a touch on its point does
    EXPECT_EQ(mWidget->GetSelectedBandPage(), 1);
    ASSERT_EQ(pages.count(), 1);
    EXPECT_EQ(pages.at(0).at(0).value<UBYTE>(), 1);
    mWidget->HandlePEQBandSelected(5); // same page: nothing
    // Losing the selection keeps the page and is not announced.
    mWidget->HandlePEQBandSelected(-1);
    EXPECT_EQ(pages.count(), 1);
    // Both handlers send the page signal although the stored page does not change, and the
    // band-pass one names page 0.
    mWidget->HandleHPFBandSelected();
    mWidget->HandleBandPassSelected();
    ASSERT_EQ(pages.count(), 3);
    EXPECT_EQ(pages.at(2).at(0).value<UBYTE>(), 0);
    EXPECT_EQ(mWidget->GetSelectedBandPage(), 1); // the page stays

    mWidget->ExternalSelectBandPage(2);
    EXPECT_EQ(mWidget->GetSelectedBandPage(), 2);
    // Band 6 is not on page 2, which holds bands 8 to 11, and choosing the page leaves no band
    // selected.
    EXPECT_EQ(mWidget->GetSelectedBand(), cParametricGraphBase::NO_BAND_SELECTED);
    // Page 3 would start at band 12, one past the last, so it counts as no page.
    mWidget->ExternalSelectBandPage(3);
    EXPECT_EQ(mWidget->GetSelectedBandPage(), cPEQFiltSlopeSelectWithRTAWidget::NO_BAND_PAGE_SELECTED);
    EXPECT_EQ(pages.count(), 3);
}

// Each page draws its own shape, the selected band filled; no page
// selected draws every point grey.
TEST_F(cPEQFiltSlopeSelectWithRTAWidgetTest, EachPageHasItsShapeAndOnlyTheSelectedPageIsInColour)
{
    Init();
    mWidget->SetBypass(true);
    // Draws the control points alone on a black image, so that grid and curves cannot add to the
    // colour counts.
    const auto draw = [&](int selected) {
        QImage image(mWidget->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        mWidget->DrawControlPointsForBands(selected, painter);
        return image;
    };
    // One band per page alone on the image: bands 1 (page 0), 5 (page 1),
    // 9 (page 2); the rest far off the image.
    for (int band = 0; band < N; ++band)
    {
        mWidget->GetBand(band)->SetHandleX(-100);
        mWidget->GetBand(band)->SetHandleY(-100);
    }
    // The three points lie 100 pixels apart, so the 21 pixel boxes around them cannot overlap.
    const int xs[3] = {50, 150, 250};
    const int bands[3] = {1, 5, 9};
    for (int i = 0; i < 3; ++i)
    {
        mWidget->GetBand(bands[i])->SetHandleX(xs[i]);
        mWidget->GetBand(bands[i])->SetHandleY(100);
    }
    const struct
    {
        UBYTE page;
        int band;
    } cases[] = {{0, 1}, {1, 5}, {2, 9}};
    for (const auto &c : cases)
    {
        mWidget->ExternalSelectBandPage(c.page);
        const QImage image = draw(c.band);
        const QColor colour = mWidget->GetBand(c.band)->GetColour();
        // The box is centred on the point: 10 pixels to either side and the point itself make 21.
        const QRect box(xs[c.page] - 10, 90, 21, 21);
        const QImage mine = image.copy(box);
        // More than 100 of the box's 441 pixels in the band's colour means a filled shape and not
        // just an outline.
        EXPECT_GT(CountColour(mine, colour), 100) << int(c.page); // filled
        for (int other = 0; other < 3; ++other)
            if (other != c.page)
                EXPECT_EQ(CountColour(image.copy(QRect(xs[other] - 10, 90, 21, 21)), cPEQFiltSlopeSelectWithRTAWidget::OTHER_PAGE) > 10, true)
                    << int(c.page) << " " << other;
        // The shape's corners: a square fills them, a circle does not, a
        // triangle fills only its bottom ones.
        const bool topCorner = mine.pixelColor(3, 3).rgb() == colour.rgb();
        // Both samples lie 7 pixels across and 7 up or down from the centre, about 9.9 away. Page
        // 0's circle reaches neither, page 1's triangle only the lower one and page 2's square
        // both.
        const bool bottomCorner = mine.pixelColor(3, 17).rgb() == colour.rgb();
        EXPECT_EQ(topCorner, c.page == 2) << int(c.page);
        EXPECT_EQ(bottomCorner, c.page != 0) << int(c.page);
    }
    mWidget->ExternalSelectBandPage(3);
    const QImage none = draw(-1);
    // The three points are still drawn, now all in the grey of an unselected page, and the loop
    // below finds none of the bands' own colours.
    EXPECT_GT(CountColour(none, cPEQFiltSlopeSelectWithRTAWidget::OTHER_PAGE), 30);
    for (int band : bands)
        EXPECT_EQ(CountColour(none, mWidget->GetBand(band)->GetColour()), 0) << band;
}
