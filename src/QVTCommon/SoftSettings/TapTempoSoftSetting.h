// The Tap Tempo key (function 12): the FX engine's global tempo, or the left
// or right tap delay of one FX unit. Its flags are read through UBYTEToBool.
#pragma once

#include "QVTCommon/SoftSettings/SoftSetting.h"

class cTapTempoSoftSetting : public cSoftSetting
{
public:
    static constexpr UWORD SIZE = 7;

    cTapTempoSoftSetting(bool global, UBYTE fxUnit, bool leftSide, eRGBLEDColours colour)
        : cSoftSetting(SOFT_FUNCTION_TAP_TEMPO, colour), mGlobal(global), mFXUnit(fxUnit), mLeftSide(leftSide)
    {
    }
    bool GetGlobal() const { return mGlobal; }
    UBYTE GetFXUnit() const { return mFXUnit; }
    bool GetLeftSide() const { return mLeftSide; }
    UWORD GetSizeofData() const override { return SIZE; }
    cSoftSetting *CreateNewCopy() const override
    {
        return new cTapTempoSoftSetting(mGlobal, mFXUnit, mLeftSide, mLEDColour);
    }
    bool operator==(const cSoftSetting &other) const override;

protected:
    void Code(cSoftSettingCodec &codec) override;

private:
    bool mGlobal;
    UBYTE mFXUnit;
    bool mLeftSide;
};
