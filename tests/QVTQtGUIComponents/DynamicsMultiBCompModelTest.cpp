// The multiband compressor graph's model at a known width (665 pixels): the
// crossover responses of the three slope modes, the band's static and
// potential functions, the crossover spacing rule, and what the setters do
// with a band or an index out of range.
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMBCompComplex.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cmath>
#include <memory>

namespace DynamicsMultiBCompModelTestDetail
{
double DB(const std::complex<double> &z) { return DynamicsMBCompComplex::Decibels(z, -80.0); }

// The column whose frequency is nearest the code.
size_t ColumnOf(const cDynamicsMultiBCompWidget &graph, UWORD code)
{
    return size_t(std::lround(cDynamicsMultiBCompWidget::GetGraphPosFromFreq(code, graph.GetPixelCount())));
}

const double ROOT_HALF_DB = 20.0 * std::log10(std::sqrt(0.5));
} // namespace DynamicsMultiBCompModelTestDetail

using namespace DynamicsMultiBCompModelTestDetail;

class DynamicsMultiBCompModelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mCore = std::make_unique<cCoreRunner>();
        mGraph = std::make_unique<cDynamicsMultiBCompWidget>(nullptr, nullptr, "Test MBC Meter Netobject", nullptr, nullptr, nullptr);
        mGraph->resize(664, 320); // 665 pixel columns
        QApplication::processEvents();
        mF1 = FreqToUWORD(100.0);
        mF2 = FreqToUWORD(1000.0);
        mF3 = FreqToUWORD(8000.0);
        mGraph->SetBandFreqs(cDynamicsMultiBCompWidget::MBC_FREQ_3, mF1, mF2, mF3);
        mGraph->SetBandFreqs(cDynamicsMultiBCompWidget::MBC_FREQ_2, mF1, mF2, mF3);
        mGraph->SetBandFreqs(cDynamicsMultiBCompWidget::MBC_FREQ_1, mF1, mF2, mF3);
    }
    void TearDown() override
    {
        mGraph.reset();
        mCore.reset();
    }
    void Compute()
    {
        mGraph->UpdatePEQBBands();
        mGraph->UpdateMBCBandsForOverallGainCurve();
        mGraph->UpdateMBCBandsForCrossOver();
    }
    // The band's crossover response at a frequency code.
    double BandDB(int band, UWORD code)
    {
        return DB(mGraph->GetCrossOverResponse(band).at(ColumnOf(*mGraph, code)));
    }

    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cDynamicsMultiBCompWidget> mGraph;
    UWORD mF1 = 0;
    UWORD mF2 = 0;
    UWORD mF3 = 0;
};

TEST_F(DynamicsMultiBCompModelTest, EachSlopeModeGivesItsEdgeAtTheCrossover)
{
    struct sCase
    {
        ePravelMBCompSlopeMode mMode;
        double mAtF1;      // band 0 at f1
        double mSection0;  // its first section at its own frequency
    };
    const sCase cases[] = {{PRAVEL_MBC_SLOPE_SIX, ROOT_HALF_DB, ROOT_HALF_DB},
                           {PRAVEL_MBC_SLOPE_EIGHTEEN, ROOT_HALF_DB, ROOT_HALF_DB},
                           {PRAVEL_MBC_SLOPE_TWENTY_FOUR, 2 * ROOT_HALF_DB, ROOT_HALF_DB}};
    for (const sCase &c : cases)
    {
        mGraph->SetMBCSlopeMode(c.mMode);
        Compute();
        const cDynamicsMultiBCompSPlanePEQBand *section = mGraph->GetSection(false, 0);
        const double w0 = 6.283185308 * UWORDToFreq(section->mFrequency);
        EXPECT_NEAR(DB(section->mCoefficients.SPlaneFunction(w0, w0 * w0)), c.mSection0, 1e-9) << c.mMode;
        // The nearest column lies within half a pixel of f1.
        EXPECT_NEAR(BandDB(0, mF1), c.mAtF1, 0.1) << c.mMode;
        // Far from the edges the pass band is flat.
        EXPECT_NEAR(BandDB(1, FreqToUWORD(316.0)), 0.0, c.mMode == PRAVEL_MBC_SLOPE_SIX ? 2.5 : 0.3) << c.mMode;
    }
    EXPECT_NEAR(ROOT_HALF_DB, -3.0103, 1e-4);
}

TEST_F(DynamicsMultiBCompModelTest, SlopeSixIsFirstOrderWithEverySecondSectionExactlyUnity)
{
    Compute();
    for (int slot : {1, 3, 5, 7, 9, 11})
        for (const std::complex<double> &h : mGraph->GetSection(false, slot)->mResponse)
            ASSERT_EQ(h, std::complex<double>(1.0, 0.0)) << slot;
    // Band 0 a low-pass, band 3 a high-pass, one pole each: 20 dB a decade.
    EXPECT_NEAR(BandDB(0, mF1), ROOT_HALF_DB, 0.1);
    EXPECT_NEAR(BandDB(0, FreqToUWORD(1000.0)), 10 * std::log10(1.0 / 101.0), 0.1);
    EXPECT_NEAR(BandDB(3, mF3), ROOT_HALF_DB, 0.1);
    EXPECT_NEAR(BandDB(3, FreqToUWORD(800.0)), 10 * std::log10(1.0 / 101.0), 0.1);
    // Unknown section types are unity; an unknown mode is traced and acts as
    // "Slope 6".
    const SLONG odd[MultiBandCompConstants::SECTIONS] = {0, 6, 7, 9, 0, 0, 0, 0, 0, 0, 0, 0};
    const sDynamicsMBCompSlopeMode mode{PRAVEL_MBC_SLOPE_SIX, QStringLiteral("odd"), odd};
    cDynamicsMultiBCompSPlanePEQBand section(1, 0);
    section.SetFreq(20000);
    const sDynamicsMBCompSPlaneStruct unity(&section, &mode);
    EXPECT_EQ(unity.SPlaneFunction(123.0, 123.0 * 123.0), std::complex<double>(1.0, 0.0));
    cTraceCollector traces;
    cDynamicsMultiBCompSPlanePEQBand lowPass(0, 0);
    lowPass.SetFreq(20000);
    lowPass.UpdateSPlaneStruct(ePravelMBCompSlopeMode(3));
    EXPECT_EQ(traces.Count("Unhandled ePravelMBCompSlopeMode: 3"), 1);
    EXPECT_EQ(lowPass.mCoefficients.mB2, 0.0);
    EXPECT_EQ(lowPass.mCoefficients.mA2, 0.0);
    EXPECT_TRUE(lowPass.mResponseDirty);
}

TEST_F(DynamicsMultiBCompModelTest, ABandOutKeepsItsResponseButNotItsGainAndThePotentialGainIsFloored)
{
    mGraph->SetGain(1, 32768 + 60); // +6 dB
    mGraph->SetThreshold(1, 4608 - 40 * 256); // -40 dB below the scale
    mGraph->SetRatio(1, 30);                  // 3:1, multiplier 2/3
    Compute();
    const size_t column = ColumnOf(*mGraph, FreqToUWORD(316.0));
    const cDynamicsMultiBCompBand &band = *mGraph->GetBand(1);
    const std::complex<double> response = mGraph->GetCrossOverResponse(1).at(column);
    // Out: the static function is the response itself.
    EXPECT_EQ(mGraph->GetStaticFunction(1).at(column), response);
    const double floored = std::pow(10.0, -18.0 / 20.0);
    EXPECT_DOUBLE_EQ(band.GetPotentialGain().real(), floored);
    EXPECT_NEAR(DB(mGraph->GetPotentialFunction(1).at(column)), DB(response) - 18.0, 1e-9);
    mGraph->SetMBCBandIn(1, true);
    mGraph->SetThreshold(1, 4608 - 6 * 256);
    Compute();
    EXPECT_EQ(mGraph->GetCrossOverResponse(1).at(column), response);
    EXPECT_NEAR(DB(mGraph->GetStaticFunction(1).at(column)), DB(response) + 6.0, 1e-9);
    EXPECT_NEAR(DB(mGraph->GetPotentialFunction(1).at(column)), DB(response) + 6.0 - 4.0, 1e-9);
    // The code held already changes nothing.
    EXPECT_FALSE(mGraph->GetBand(1)->SetGain(32768 + 60));

    // Without columns every step writes nothing.
    cDynamicsMultiBCompBand empty(mGraph.get(), cDynamicsMultiBCompWidget::MBC4_BAND_0_SUB_BANDS, 2,
                                  cDynamicsMultiBCompWidget::MBC3_BAND_0_SUB_BANDS, 2, PRAVEL_MBC_BAND_0);
    empty.SetPixelWidth(0);
    mGraph->UpdateMBCFunctionStash(&empty);
    mGraph->UpdateMBCCrossOverPixelY(&empty);
    mGraph->UpdateMBCStaticGainFunctionStash(&empty);
    mGraph->UpdateMBCPotentialGain(&empty);
    mGraph->UpdateMBCPotentialGainFunctionStash(&empty);
    EXPECT_DOUBLE_EQ(empty.GetPotentialGain().real(), 1.0);
}

TEST_F(DynamicsMultiBCompModelTest, AnUpperCrossoverIsKeptAtLeastTwoPointFourTimesItsLowerNeighbour)
{
    using G = cDynamicsMultiBCompWidget;
    const UWORD f1 = FreqToUWORD(100.0);
    const UWORD f2 = FreqToUWORD(300.0);
    const UWORD f3 = FreqToUWORD(5000.0);
    const UWORD dragged = FreqToUWORD(150.0);
    const UWORD returned = mGraph->SetBandFreqs(G::MBC_FREQ_1, dragged, f2, f3);
    EXPECT_NEAR(UWORDToFreq(mGraph->GetFreq(1)), 362.1, 0.1);
    EXPECT_EQ(mGraph->GetFreq(2), f3);
    EXPECT_NEAR(UWORDToFreq(mGraph->GetFreq(0)), 149.9, 0.1);
    EXPECT_EQ(returned, mGraph->GetFreq(0));

    // Far enough that f3 would pass the top of "Freq 3".
    mGraph->SetBandFreqs(G::MBC_FREQ_1, FreqToUWORD(5000.0), mGraph->GetFreq(1), mGraph->GetFreq(2));
    EXPECT_EQ(mGraph->GetFreq(2), 55921);
    // Within the truncation of one code.
    EXPECT_NEAR(mGraph->GetFreq(1), FreqToUWORD(0.414 * UWORDToFreq(55921)), 1);
    EXPECT_NEAR(mGraph->GetFreq(0), FreqToUWORD(0.414 * UWORDToFreq(mGraph->GetFreq(1))), 1);

    // f3 pulled down pushes the others down.
    mGraph->SetBandFreqs(G::MBC_FREQ_3, f1, f2, FreqToUWORD(500.0));
    EXPECT_NEAR(mGraph->GetFreq(1), FreqToUWORD(0.414 * 500.0), 1);
    EXPECT_NEAR(mGraph->GetFreq(0), FreqToUWORD(0.414 * UWORDToFreq(mGraph->GetFreq(1))), 1);

    // Three bands: f2 is stored, held to its range, and moves no section.
    mGraph->SetNumberOfActiveBands(true, f1, f2, f3);
    ASSERT_TRUE(mGraph->IsThreeBand());
    std::vector<UWORD> before;
    for (int s = 0; s < G::MBC3_8PEQ_BANDS; ++s)
        before.push_back(mGraph->GetSection(true, s)->mFrequency);
    EXPECT_EQ(mGraph->SetBandFreqs(G::MBC_FREQ_2, f1, 60000, f3), 55921);
    for (int s = 0; s < G::MBC3_8PEQ_BANDS; ++s)
        EXPECT_EQ(mGraph->GetSection(true, s)->mFrequency, before[size_t(s)]) << s;
    // Only the sections of the frequency moved take it.
    mGraph->SetBandFreqs(G::MBC_FREQ_3, f1, f2, FreqToUWORD(9000.0));
    for (int s = 0; s < G::MBC3_8PEQ_BANDS; ++s)
        EXPECT_EQ(mGraph->GetSection(true, s)->mFrequency, s < 4 ? before[size_t(s)] : FreqToUWORD(9000.0)) << s;
}

TEST_F(DynamicsMultiBCompModelTest, ABandOrARatioOutOfRangeIsTraced)
{
    cTraceCollector traces;
    const UWORD gain = mGraph->GetBand(3)->GetGainCode();
    mGraph->SetGain(4, 32900);
    mGraph->SetThreshold(4, 0.0);
    mGraph->SetRatio(4, 3);
    mGraph->SetMBCBandIn(4, true);
    EXPECT_EQ(traces.Count("Band out of range! MBCBand: 4"), 4);
    EXPECT_EQ(mGraph->GetBand(3)->GetGainCode(), gain);
    // A remote unit's ratio word beyond the table is held to its last entry.
    mGraph->SetRatio(0, 900);
    EXPECT_EQ(traces.Count("Ratio index out of range!"), 1);
    EXPECT_DOUBLE_EQ(mGraph->GetBand(0)->GetRatioMultiplier(), 0.95);
}
