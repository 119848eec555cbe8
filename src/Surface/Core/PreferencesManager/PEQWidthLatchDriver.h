// The switch driver's handling of the PEQ width switch: whether it latches.
// The surface's switch and LED driver implements it.
#pragma once

class cPEQWidthLatchDriver
{
public:
    virtual ~cPEQWidthLatchDriver() = default;
    virtual void SetPEQWidthSwitchDriverLatching(bool latching) = 0;
};
