// What an EQ graph widget offers its low-pass curve's driver (dispatch
// thread).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cLPFWidgetDriverInterface
{
public:
    virtual ~cLPFWidgetDriverInterface() = default;

    virtual UWORD GetLPFGraphFreq() = 0;
    virtual void SetLPFFreq(UWORD freq) = 0;
    virtual void SetLPFBypass(UBYTE bypass) = 0;
};
