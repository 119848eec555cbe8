// The Talkback Group key (function 31): family version 2 (1 is read: no
// latching byte, latching), the group and the latching flag.
#pragma once

#include "QVTCommon/SoftSettings/SoftSetting.h"

class cTalkbackSoftSetting : public cSoftSetting
{
public:
    static constexpr UWORD SIZE = 6;
    static constexpr UBYTE VERSION = 2;

    cTalkbackSoftSetting(UBYTE group, bool latching, eRGBLEDColours colour)
        : cSoftSetting(SOFT_FUNCTION_TALKBACK_GROUP, colour), mGroup(group), mLatching(latching)
    {
    }
    UBYTE GetGroup() const { return mGroup; }
    bool GetLatching() const { return mLatching; }
    UWORD GetSizeofData() const override { return SIZE; }
    cSoftSetting *CreateNewCopy() const override { return new cTalkbackSoftSetting(mGroup, mLatching, mLEDColour); }
    bool operator==(const cSoftSetting &other) const override;

protected:
    void Code(cSoftSettingCodec &codec) override;

private:
    UBYTE mGroup;
    bool mLatching;
};
