// What an EQ graph widget offers its PEQ driver: the bands' values (band is
// 0-based) and the whole-EQ switches. The driver calls it on the dispatch
// thread; the widget keeps the values under its curves' locks.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cParametricWidgetDriverInterface
{
public:
    virtual ~cParametricWidgetDriverInterface() = default;

    virtual void SetGain(UBYTE band, SWORD gain) = 0;
    virtual SWORD GetGraphGain(UBYTE band) = 0;
    virtual void SetFreq(UBYTE band, UWORD freq) = 0;
    virtual UWORD GetGraphFreq(UBYTE band) = 0;
    virtual void SetWidthIndex(UBYTE band, UWORD width) = 0;
    virtual UWORD GetWidthIndex(UBYTE band) = 0;
    virtual void SetFreqRange(UBYTE band, UWORD minimum, UWORD maximum) = 0;
    virtual UWORD GetFreqRangeMin(UBYTE band) = 0;
    virtual UWORD GetFreqRangeMax(UBYTE band) = 0;
    virtual void SetEQType(UBYTE band, UBYTE type) = 0;
    virtual UBYTE GetEQType(UBYTE band) = 0;
    virtual void SetBandBypass(UBYTE band, UBYTE bypass) = 0;
    virtual UBYTE GetBandBypass(UBYTE band) = 0;
    virtual void SetBypass(bool bypass) = 0;
    virtual void SetBandPass(bool bandPass) = 0;
    virtual void SetBandPassFreq(UWORD freq) = 0;
    virtual UWORD GetBandPassFreq() = 0;
};
