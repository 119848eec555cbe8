// The curve of one parametric EQ band: its type (0 bell, 1 low shelf,
// 2 high shelf, 3 low-pass, 4 high-pass, 5 notch, 6 and 7 shelves of fixed
// depth), the types a panel offers for it, whether its gain means anything,
// its bypass and band pass, each under the curve's locks.
#pragma once

#include "QVTQtGUIComponents/CurveData.h"

class cPEQBand : public cCurveData
{
public:
    explicit cPEQBand(cParametricWidgetBase *owner);

    void UpdateSPlaneCalculation(const cPEQGraph *graph) override;

    // Any thread. Stores the type, its last position in the offered list
    // (unchanged when the list lacks it) and, for types up to 7, whether it
    // uses gain; then a recalculation once the curve has its buffers.
    void SetEQType(UBYTE type);
    UBYTE GetEQType() const;
    UBYTE GetEQTypeIndex() const;
    bool DoesEQTypeUseGain() const;
    // The list is not owned and must outlive the band; the band takes its
    // first entry.
    void SetAvailableEQTypes(UBYTE count, const UBYTE *types);
    void UpdateDoesEQTypeUseGain();
    // Whether a type's gain means anything: bell, shelves and notch; false
    // for the pass types, the fixed shelves and unknown types.
    static bool TypeUsesGain(UBYTE type);
    // The gain a type fixes: -9 dB for the fixed shelves (6, 7), 0 dB for
    // the pass types (3, 4); false for every other type.
    static bool ForcedGain(UBYTE type, GAIN &gain);
    // Stored only: the widgets decide how a bypassed band is drawn.
    void SetBandBypass(UBYTE bypass);
    UBYTE GetBandBypass() const;
    // While band pass is on the band draws the listening band-pass at the
    // band-pass frequency, whatever its own type and gain.
    void SetBandPass(bool bandPass);
    bool GetBandPass() const;
    void SetBandPassFreq(UWORD freq);
    UWORD GetBandPassFreq() const;

private:
    UBYTE mEQType = 0;
    bool mUsesGain = true;
    UBYTE mEQTypeIndex = 0;
    UBYTE mNumberOfAvailableTypes = 1;
    const UBYTE *mAvailableTypes;
    UBYTE mBandBypass = 0;
    bool mBandPass = false;
    UWORD mBandPassFreq = 26007; // 200 Hz
};
