// A setting bound to one channel strip: the On, Mute, Sel, Mix, Talkback
// Assign, Mute Group, Fader and MCA-for-one-DCA keys, and the parent of the
// PAFL, PAFL combo, level and send toggle families. Message form: the base
// bytes, family version 1, strip type (9, an older code of the main strip,
// reads as 8), strip number; storage: function, colour, type, number.
#pragma once

#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cChannelBasedSoftSetting : public cSoftSetting
{
public:
    static constexpr UWORD SIZE = 6;
    // Mute groups share the DCA strip type above the 24 DCAs.
    static constexpr UBYTE FIRST_MUTE_GROUP = 24;
    static constexpr UBYTE LAST_MUTE_GROUP = 31;

    // The mute-group functions trace a key that is not a mute group, and
    // keep it.
    cChannelBasedSoftSetting(eSoftFunction function, const sChannelStripKey &key, eRGBLEDColours colour);

    const sChannelStripKey &GetChannelStripKey() const { return mKey; }
    UWORD GetSizeofData() const override { return SIZE; }
    cSoftSetting *CreateNewCopy() const override { return new cChannelBasedSoftSetting(mFunction, mKey, mLEDColour); }
    bool operator==(const cSoftSetting &other) const override;

protected:
    void Code(cSoftSettingCodec &codec) override { CodeChannelBased(codec); }
    // False when the family's version was not one it reads.
    bool CodeChannelBased(cSoftSettingCodec &codec);
    // Strip type and number; a message's 9 reads as 8.
    static void CodeKey(cSoftSettingCodec &codec, sChannelStripKey &key);
    bool SameKey(const cSoftSetting &other) const;

    sChannelStripKey mKey;
};
