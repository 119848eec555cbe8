// The Assign On/Off and Assign Off keys (functions 29 and 35) of one send:
// the channel-based form holds the source, then family version 1 and the
// destination strip (a message's 9 reads as 8).
#pragma once

#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"

class cSendToggleSoftSetting : public cChannelBasedSoftSetting
{
public:
    static constexpr UWORD SIZE = 9;

    cSendToggleSoftSetting(eSoftFunction function, const sChannelStripKey &source, const sChannelStripKey &destination,
                           eRGBLEDColours colour)
        : cChannelBasedSoftSetting(function, source, colour), mDestination(destination)
    {
    }

    const sChannelStripKey &GetDestination() const { return mDestination; }
    UWORD GetSizeofData() const override { return SIZE; }
    cSoftSetting *CreateNewCopy() const override
    {
        return new cSendToggleSoftSetting(mFunction, mKey, mDestination, mLEDColour);
    }
    bool operator==(const cSoftSetting &other) const override;

protected:
    void Code(cSoftSettingCodec &codec) override;

private:
    sChannelStripKey mDestination;
};
