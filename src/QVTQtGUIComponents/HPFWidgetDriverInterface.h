// What an EQ graph widget offers its high-pass curve's driver (dispatch
// thread).
#pragma once

#include "QVTCommon/Protocol/HighPassFilterProtocol.h"

class cHPFWidgetDriverInterface
{
public:
    virtual ~cHPFWidgetDriverInterface() = default;

    virtual UWORD GetHPFGraphFreq() = 0;
    virtual eHighPassType GetHPFType() = 0;
    virtual void SetHPFFreq(UWORD freq) = 0;
    virtual void SetHPFType(eHighPassType type) = 0;
    virtual void SetHPFBypass(UBYTE bypass) = 0;
};
