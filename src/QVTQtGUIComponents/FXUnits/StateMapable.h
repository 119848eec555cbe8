// A fixed number of discrete states and the control position of each: a
// switch-like control turns a position it receives into a state and a state
// it is asked for into the position to store. The map ascends from state 0.
// Filled on the GUI thread; the lookup also runs on the dispatch thread
// while the dispatch lock keeps a refill away.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsProgramDefines.h"

#include <vector>

class cStateMapable
{
public:
    // States are counted in a byte.
    static constexpr UWORD MAX_STATES = 255;
    // The default map spreads the states evenly from 0 to 1.
    explicit cStateMapable(UWORD numberOfStates);
    virtual ~cStateMapable() = default;

    void SetStateMap(const float *positions);
    // State i stands for step i of a linear-offset parameter (0x8000 + 16
    // a step) over minimum to maximum; another format is traced and the map
    // filled all the same. Bounds less than a step apart (or upside
    // down) leave the map as it was, traced.
    void SetStateMapForLinearOffsetParam(eIFXDSPParamFormat format, UWORD minimum, UWORD maximum, UWORD parameterType);
    void SetStateMapForLinearOffsetParam(const sPravelParamTypeRecord &record);
    void SetStateMapForLinearOffsetParam(const sIFXParameterType &record);
    // The last state whose position does not exceed `position`, clamped.
    UBYTE GetCurrentIndex(float position) const;
    float GetStatePosition(UBYTE state) const;
    UWORD GetNumberOfStateMapStates() const { return UWORD(mMap.size()); }

private:
    std::vector<float> mMap;
};
