// The Level Up/Down keys of one strip (functions 7 and 8) and the Send Level
// Up/Down keys of one send (9 and 10): the channel-based form, then the
// limits of the steps as two gain words, and for a send the destination
// strip, each level with its own version byte 1.
#pragma once

#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"

class cLevelSoftSetting : public cChannelBasedSoftSetting
{
public:
    static constexpr UWORD SIZE = 11;

    cLevelSoftSetting(eSoftFunction function, const sChannelStripKey &key, UWORD minimumGain, UWORD maximumGain,
                      eRGBLEDColours colour)
        : cChannelBasedSoftSetting(function, key, colour), mMinimumGain(minimumGain), mMaximumGain(maximumGain)
    {
    }

    UWORD GetMinimumGain() const { return mMinimumGain; }
    UWORD GetMaximumGain() const { return mMaximumGain; }
    UWORD GetSizeofData() const override { return SIZE; }
    cSoftSetting *CreateNewCopy() const override
    {
        return new cLevelSoftSetting(mFunction, mKey, mMinimumGain, mMaximumGain, mLEDColour);
    }
    bool operator==(const cSoftSetting &other) const override;

protected:
    void Code(cSoftSettingCodec &codec) override { CodeLevel(codec); }
    bool CodeLevel(cSoftSettingCodec &codec);

    UWORD mMinimumGain;
    UWORD mMaximumGain;
};

class cSendLevelSoftSetting : public cLevelSoftSetting
{
public:
    static constexpr UWORD SIZE = 14;

    cSendLevelSoftSetting(eSoftFunction function, const sChannelStripKey &source, const sChannelStripKey &destination,
                          UWORD minimumGain, UWORD maximumGain, eRGBLEDColours colour)
        : cLevelSoftSetting(function, source, minimumGain, maximumGain, colour), mDestination(destination)
    {
    }

    const sChannelStripKey &GetDestination() const { return mDestination; }
    UWORD GetSizeofData() const override { return SIZE; }
    cSoftSetting *CreateNewCopy() const override
    {
        return new cSendLevelSoftSetting(mFunction, mKey, mDestination, mMinimumGain, mMaximumGain, mLEDColour);
    }
    bool operator==(const cSoftSetting &other) const override;

protected:
    void Code(cSoftSettingCodec &codec) override;

private:
    sChannelStripKey mDestination;
};
