// The PAFL key of one strip (function 5) and the PAFL Clear key of one bus
// (function 15). Both write family version 2 and read 1 (which has no
// follow-surface byte) and 2.
#pragma once

#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"

// Holds the two settings as values: each constructor fixes the function, and the number and flag
// change afterwards only when Code reads a record into them. The first class also carries a strip
// key from its channel-based parent, while the second builds straight on the base data. Callers
// copy either through CreateNewCopy and compare through operator==, which checks the dynamic type
// first.
class cPAFLSoftSetting : public cChannelBasedSoftSetting
{
public:
    // The family version, number and flag take three of these bytes; the other six come from the
    // channel-based part.
    static constexpr UWORD SIZE = 9;
    static constexpr UBYTE VERSION = 2;

    cPAFLSoftSetting(const sChannelStripKey &key, UBYTE paflNumber, bool followSurface, eRGBLEDColours colour)
        : cChannelBasedSoftSetting(SOFT_FUNCTION_PAFL, key, colour), mPAFLNumber(paflNumber),
          mFollowSurface(followSurface)
    {
    }

    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool GetFollowSurface() const { return mFollowSurface; }
    UWORD GetSizeofData() const override { return SIZE; }
    cSoftSetting *CreateNewCopy() const override
    {
        return new cPAFLSoftSetting(mKey, mPAFLNumber, mFollowSurface, mLEDColour);
    }
    // The colour is not compared.
    bool operator==(const cSoftSetting &other) const override;

protected:
    void Code(cSoftSettingCodec &codec) override;

private:
    UBYTE mPAFLNumber;
    bool mFollowSurface;
};

class cPAFLClearSoftSetting : public cSoftSetting
{
public:
    // Three base bytes, the family version, the number and the flag: 3 + 1 + 1 + 1 = 6.
    static constexpr UWORD SIZE = 6;
    static constexpr UBYTE VERSION = 2;

    cPAFLClearSoftSetting(UBYTE paflNumber, bool followSurface, eRGBLEDColours colour)
        : cSoftSetting(SOFT_FUNCTION_PAFL_CLEAR, colour), mPAFLNumber(paflNumber), mFollowSurface(followSurface)
    {
    }

    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool GetFollowSurface() const { return mFollowSurface; }
    UWORD GetSizeofData() const override { return SIZE; }
    cSoftSetting *CreateNewCopy() const override
    {
        return new cPAFLClearSoftSetting(mPAFLNumber, mFollowSurface, mLEDColour);
    }
    bool operator==(const cSoftSetting &other) const override;

protected:
    void Code(cSoftSettingCodec &codec) override;

private:
    UBYTE mPAFLNumber;
    bool mFollowSurface;
};
