// What the dynamics and FX graph benchmarks share: a band meter message as
// the metering repeater sends it, the multiband graphs' recomputation, and
// a main that runs the benchmarks over an offscreen application with a
// registry for the graphs' meter objects (no dispatch thread: the
// benchmarks hand messages over themselves), then prints the partial
// recomputation's share of the full one.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/DynamicsFormProtocol.h"

#include "ComparingReporter.h"

#include <QApplication>

#include <cstdio>
#include <memory>

// Band `band`'s level on method `firstMethod` + band.
inline cJTNetMessage BandMeterMessage(UWORD firstMethod, int band, SWORD level)
{
    cJTNetMessage message;
    message.mMethod = UWORD(firstMethod + band);
    message.SetLength(2);
    message.SetDataBufferUBYTE(UBYTE(UWORD(level) >> 8), 0);
    message.SetDataBufferUBYTE(UBYTE(level), 1);
    return message;
}

// The dynamics page's graphs take theirs from the dynamics form's methods.
inline cJTNetMessage BandMeterMessage(int band, SWORD level)
{
    return BandMeterMessage(DynamicsFormProtocol::M_BAND_METER, band, level);
}

// The comparison a graph benchmark prints: its partial recomputation (the
// benchmark function named mPartial, described as mPartialText) against the
// full one it is to stay within a quarter of.
struct sGraphRatio
{
    const char *mPartial;
    const char *mPartialText;
    const char *mBaseline;
    const char *mBaselineText;
};

class cGraphRatioReporter : public cComparingReporter
{
public:
    explicit cGraphRatioReporter(const sGraphRatio &ratio) : mRatio(ratio) {}

protected:
    void PrintComparisons() override
    {
        const double baseline = mSeconds[mRatio.mBaseline];
        const double partial = mSeconds[mRatio.mPartial];
        if (baseline > 0.0 && partial > 0.0)
            std::printf("%s: %.1f us; %s: %.1f us: %.3f x the baseline (target <= 0.25 x)\n", mRatio.mPartialText,
                        partial * 1e6, mRatio.mBaselineText, baseline * 1e6, partial / baseline);
    }

private:
    sGraphRatio mRatio;
};

// What the paints of a multiband compressor graph's two views bring up to
// date, crossover view first (the dynamics page's graph and the FX unit's
// name these steps alike).
template <typename tGraph> void RecomputeMBCViews(tGraph &graph)
{
    auto *view = graph.GetGainCurveView();
    graph.UpdatePEQBBands();
    graph.UpdateMBCBandsForCrossOver();
    graph.UpdateMBCBandsForOverallGainCurve();
    view->UpdateMBCOverallStaticGainCurvePixelY();
    view->UpdateMBCOverallPotentialGainCurvePixelY();
    view->UpdateMBCOverallDynamicGainCurvePixelY();
}

// A graph goes under the dispatch lock, as its meter object must.
template <typename tGraph> void ReleaseGraph(std::unique_ptr<tGraph> &graph)
{
    cSyscallPollLocker lock;
    graph.reset();
}

inline int RunGraphBenchmarks(int argc, char **argv, const sGraphRatio &ratio)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    gRegistryRouter = new cRegistryRouter;
    const int result = RunComparingBenchmarks<cGraphRatioReporter>(&argc, argv, ratio);
    delete gRegistryRouter;
    gRegistryRouter = nullptr;
    return result;
}
