// The families that add only their version byte 1 to the base data: keys
// whose function says everything (MCA on/off selected and all DCAs, peak
// hold reset, spill mode, solo in place, additive talkback groups). Each
// reader traces a function other than its own, in messages and in storage.
#pragma once

#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cPlainSoftSetting : public cSoftSetting
{
public:
    static constexpr UWORD SIZE = 4;

    UWORD GetSizeofData() const override { return SIZE; }
    cSoftSetting *CreateNewCopy() const override { return new cPlainSoftSetting(mOwnFunction, mLEDColour, mMismatch); }

protected:
    cPlainSoftSetting(eSoftFunction function, eRGBLEDColours colour, const char *mismatch)
        : cSoftSetting(function, colour), mOwnFunction(function), mMismatch(mismatch)
    {
    }
    void Code(cSoftSettingCodec &codec) override;

private:
    eSoftFunction mOwnFunction;
    const char *mMismatch;
};

// The families differ in function and in the text of a version mismatch only.
#define KV_PLAIN_SOFT_SETTING(NAME, FUNCTION, MISMATCH)                                                                \
    class NAME : public cPlainSoftSetting                                                                              \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit NAME(eRGBLEDColours colour) : cPlainSoftSetting(FUNCTION, colour, MISMATCH) {}                        \
        cSoftSetting *CreateNewCopy() const override { return new NAME(mLEDColour); }                                  \
    };

KV_PLAIN_SOFT_SETTING(cMCAGlobalAllowSoftSetting, SOFT_FUNCTION_MCA_GLOBAL_ALLOW, VERSION_MISMATCH_ONE_BLANK)
KV_PLAIN_SOFT_SETTING(cMCAForceOnMixSoftSetting, SOFT_FUNCTION_MCA_FORCE_ON_MIX, VERSION_MISMATCH_ONE_BLANK)
KV_PLAIN_SOFT_SETTING(cMeterPeakHoldResetSoftSetting, SOFT_FUNCTION_PEAK_HOLD_RESET, VERSION_MISMATCH_ONE_BLANK)
KV_PLAIN_SOFT_SETTING(cSoloInPlaceSoftSetting, SOFT_FUNCTION_SOLO_IN_PLACE, VERSION_MISMATCH_ONE_BLANK)
KV_PLAIN_SOFT_SETTING(cSpillsSoftSetting, SOFT_FUNCTION_SPILLS, VERSION_MISMATCH)
KV_PLAIN_SOFT_SETTING(cTalkbackAdditiveSoftSetting, SOFT_FUNCTION_TALKBACK_ADDITIVE_GROUPS, VERSION_MISMATCH)

#undef KV_PLAIN_SOFT_SETTING

// The Static Output key (function 27) and any LED that only shows a colour:
// the three base bytes, no version byte of its own, no function check.
class cLEDOnlySoftSetting : public cSoftSetting
{
public:
    cLEDOnlySoftSetting(eSoftFunction function, eRGBLEDColours colour) : cSoftSetting(function, colour) {}
    cSoftSetting *CreateNewCopy() const override { return new cLEDOnlySoftSetting(mFunction, mLEDColour); }

protected:
    void Code(cSoftSettingCodec &codec) override { CodeBaseData(codec); }
};

// The families that add their version byte 1 and one to three one-byte
// fields: the surface PAFL number (38), the active input source keys (36,
// 37, 40, 41), the automatic mic mixer key (24), the channel processing key
// (42), the USB transport button (44) and the virtual sound check mode (43).
// Each reader traces a function other than its own, in messages and in
// storage; the fields are read as they are (a strip type 9 stays 9).
class cByteFieldsSoftSetting : public cSoftSetting
{
public:
    static constexpr int MAX_FIELDS = 3;

    UWORD GetSizeofData() const override { return UWORD(BASE_SIZE + 1 + mCount); }
    bool operator==(const cSoftSetting &other) const override;

protected:
    cByteFieldsSoftSetting(eSoftFunction function, eRGBLEDColours colour, int count, UBYTE first, UBYTE second = 0,
                           UBYTE third = 0)
        : cSoftSetting(function, colour), mOwnFunction(function), mCount(count), mFields{first, second, third}
    {
    }
    void Code(cSoftSettingCodec &codec) override;

    eSoftFunction mOwnFunction;
    int mCount;
    UBYTE mFields[MAX_FIELDS];
};

// One class per function; the fields in record order.
#define KV_BYTE_FIELDS_COPY(NAME)                                                                                      \
    cSoftSetting *CreateNewCopy() const override { return new NAME(*this); }

class cSurfacePAFLNumberSoftSetting : public cByteFieldsSoftSetting
{
public:
    cSurfacePAFLNumberSoftSetting(UBYTE paflNumber, eRGBLEDColours colour)
        : cByteFieldsSoftSetting(SOFT_FUNCTION_PAFL_SURFACE_NUMBER, colour, 1, paflNumber)
    {
    }
    UBYTE GetPAFLNumber() const { return mFields[0]; }
    KV_BYTE_FIELDS_COPY(cSurfacePAFLNumberSoftSetting)
};

class cABCDSetAllActiveSoftSetting : public cByteFieldsSoftSetting
{
public:
    cABCDSetAllActiveSoftSetting(UBYTE source, eRGBLEDColours colour)
        : cByteFieldsSoftSetting(SOFT_FUNCTION_ABCD_SET_ALL, colour, 1, source)
    {
    }
    UBYTE GetActiveInputSource() const { return mFields[0]; }
    KV_BYTE_FIELDS_COPY(cABCDSetAllActiveSoftSetting)
};

// The channel is 0-based.
class cABCDSetChannelSoftSetting : public cByteFieldsSoftSetting
{
public:
    cABCDSetChannelSoftSetting(UBYTE channel, UBYTE source, eRGBLEDColours colour)
        : cByteFieldsSoftSetting(SOFT_FUNCTION_ABCD_SET_CHANNEL, colour, 2, channel, source)
    {
    }
    UBYTE GetChannel() const { return mFields[0]; }
    UBYTE GetActiveInputSource() const { return mFields[1]; }
    KV_BYTE_FIELDS_COPY(cABCDSetChannelSoftSetting)
};

class cABCDSetRangeSoftSetting : public cByteFieldsSoftSetting
{
public:
    cABCDSetRangeSoftSetting(UBYTE first, UBYTE last, UBYTE source, eRGBLEDColours colour)
        : cByteFieldsSoftSetting(SOFT_FUNCTION_ABCD_SET_RANGE, colour, 3, first, last, source)
    {
    }
    UBYTE GetFirstChannel() const { return mFields[0]; }
    UBYTE GetLastChannel() const { return mFields[1]; }
    UBYTE GetActiveInputSource() const { return mFields[2]; }
    KV_BYTE_FIELDS_COPY(cABCDSetRangeSoftSetting)
};

class cABCDSetForDCASoftSetting : public cByteFieldsSoftSetting
{
public:
    cABCDSetForDCASoftSetting(UBYTE dca, UBYTE source, eRGBLEDColours colour)
        : cByteFieldsSoftSetting(SOFT_FUNCTION_ABCD_SET_FOR_DCA, colour, 2, dca, source)
    {
    }
    UBYTE GetDCA() const { return mFields[0]; }
    UBYTE GetActiveInputSource() const { return mFields[1]; }
    KV_BYTE_FIELDS_COPY(cABCDSetForDCASoftSetting)
};

// Mode 0 switches one automatic mic mixer, mode 1 one input's membership.
// A mixer number past the table is traced and kept; two settings are equal
// on the one number their mode uses.
class cAMMSoftSetting : public cByteFieldsSoftSetting
{
public:
    cAMMSoftSetting(UBYTE mode, UBYTE ammNumber, UBYTE input, eRGBLEDColours colour);
    cAMMSoftSetting(const cAMMSoftSetting &other);
    cAMMSoftSetting &operator=(const cAMMSoftSetting &) = delete;
    bool operator==(const cSoftSetting &other) const override;
    UBYTE GetMode() const { return mFields[0]; }
    UBYTE GetAMMNumber() const { return mFields[1]; }
    UBYTE GetInputNumber() const { return mFields[2]; }
    KV_BYTE_FIELDS_COPY(cAMMSoftSetting)
};

class cChannelProcessingSoftSetting : public cByteFieldsSoftSetting
{
public:
    cChannelProcessingSoftSetting(UBYTE mode, const sChannelStripKey &key, eRGBLEDColours colour)
        : cByteFieldsSoftSetting(SOFT_FUNCTION_CHANNEL_PROCESSING, colour, 3, mode, UBYTE(key.mChannelStripType),
                                 key.mChannelStripNumber)
    {
    }
    UBYTE GetMode() const { return mFields[0]; }
    sChannelStripKey GetChannelStripKey() const { return {eChannelStripType(mFields[1]), mFields[2]}; }
    KV_BYTE_FIELDS_COPY(cChannelProcessingSoftSetting)
};

class cUSBMediaTransportSoftSetting : public cByteFieldsSoftSetting
{
public:
    cUSBMediaTransportSoftSetting(UBYTE control, eRGBLEDColours colour)
        : cByteFieldsSoftSetting(SOFT_FUNCTION_USB_MEDIA_TRANSPORT, colour, 1, control)
    {
    }
    UBYTE GetTransportControl() const { return mFields[0]; }
    KV_BYTE_FIELDS_COPY(cUSBMediaTransportSoftSetting)
};

class cVirtualSoundCheckSoftSetting : public cByteFieldsSoftSetting
{
public:
    cVirtualSoundCheckSoftSetting(UBYTE mode, eRGBLEDColours colour)
        : cByteFieldsSoftSetting(SOFT_FUNCTION_VIRTUAL_SOUND_CHECK, colour, 1, mode)
    {
    }
    UBYTE GetMode() const { return mFields[0]; }
    KV_BYTE_FIELDS_COPY(cVirtualSoundCheckSoftSetting)
};

#undef KV_BYTE_FIELDS_COPY
