// A band curve of the 12-band mix PEQ graph: bell, first-order shelves and
// Butterworth low- and high-pass filters whose slope (12, 24 or 48 dB per
// octave) the outer bands choose. It computes its own magnitude curve.
//
// Threads: the slopes are written by the graph's driver on the dispatch
// thread under their own lock; the curve is computed on the GUI thread.
#pragma once

#include "QVTQtGUIComponents/PEQBand.h"

#include <QMutex>

class cPEQBandWithFiltSlopeSelect : public cPEQBand
{
public:
    // The slope codes as the outer bands' type selectors send them; any
    // other code draws as 12 dB/octave.
    static constexpr UBYTE LOW_PASS_24DB = 1;
    static constexpr UBYTE LOW_PASS_48DB = 2;
    static constexpr UBYTE HIGH_PASS_24DB = 2;
    static constexpr UBYTE HIGH_PASS_48DB = 4;
    // The bell's widths, by the high byte of the width word.
    static constexpr int NUMBER_OF_WIDTHS = 25;
    static const double WIDTHS[NUMBER_OF_WIDTHS];

    explicit cPEQBandWithFiltSlopeSelect(cParametricWidgetBase *owner);

    // Any thread: the next paint recomputes the curve.
    void SetLPFSlope(UBYTE slope);
    void SetHPFSlope(UBYTE slope);
    UBYTE GetLPFSlope() const;
    UBYTE GetHPFSlope() const;

    void UpdateSPlaneCalculation(const cPEQGraph *graph) override;

private:
    mutable QMutex mSlopeLock;
    UBYTE mLPFSlope = 0;
    UBYTE mHPFSlope = 0;
};
