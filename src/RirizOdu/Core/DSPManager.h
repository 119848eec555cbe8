// The rack's eight FX DSPs, two on each of four board-link endpoints, by
// number. The objects that write FX parameters, FX send levels, monitor
// settings and attenuators take their DSP from here. Without a board the
// DSPs accept every write and send nothing.
#pragma once

#include "QVTCommon/USBManager.h"

#include <memory>

class cDSPM5637x;

class cDSPManager : public cUSBDriverBase
{
public:
    static constexpr UBYTE NUMBER_OF_FX_DSPS = 8;

    // Not registered with the link: the manager only uses the link's stream.
    explicit cDSPManager(cUSBManager *manager);
    ~cDSPManager() override;

    // FX DSP 0 to 7; any other number is traced and gives null.
    cDSPM5637x *GetFxDSP(UBYTE number) const;
    // 0 when every DSP started; otherwise the start-up failure code.
    int GetFailureCode() const { return mFailureCode; }

    bool USBSetup() override { return false; }

private:
    int mFailureCode = 0;
    std::unique_ptr<cDSPM5637x> mDSPs[NUMBER_OF_FX_DSPS];
};
