// Driver of the gate's side-chain filter: owns the net object and writes
// each band's words to the FPGA processor at base + 5 band.
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/AudioDriver.h"
#include "RirizOdu/Core/ParametricEQ/SideChainPEQUnit.h"

class cFPGAAudioProc;
class cSideChainPEQNetObject;

class cSideChainPEQDriver : public cAudioDriver, public cSideChainDriverInterface
{
public:
    // processor may be null (nothing is written).
    cSideChainPEQDriver(const char *name, const sSideChainPEQSettings &settings, ULONG coefficientBase,
                        cFPGAAudioProc *processor, cNonVolatileStorageManager &storage);
    ~cSideChainPEQDriver() override;

    void UpdateCoefficients(unsigned char band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4) override;
    void SetRecallFilter(bool safe);
    void Reset();
    cSideChainPEQNetObject *GetNetObject() const;

private:
    ULONG mCoefficientBase;
    cFPGAAudioProc *mProcessor;
};
