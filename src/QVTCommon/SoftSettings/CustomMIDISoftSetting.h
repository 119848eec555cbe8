// The Custom MIDI key (function 14): a MIDI string sent on a press and
// another on the release, at most 15 bytes each. In storage a fixed byte 14
// follows the base bytes.
#pragma once

#include "QVTCommon/SoftSettings/SoftSetting.h"

#include <vector>

class cCustomMIDISoftSetting : public cSoftSetting
{
public:
    static constexpr UWORD MAX_STRING_LENGTH = 15;
    static constexpr UBYTE STORAGE_MARK = 14;

    // Strings longer than 15 bytes are cut, traced.
    cCustomMIDISoftSetting(const std::vector<UBYTE> &press, const std::vector<UBYTE> &release, eRGBLEDColours colour);

    const std::vector<UBYTE> &GetPressString() const { return mPress; }
    const std::vector<UBYTE> &GetReleaseString() const { return mRelease; }
    UWORD GetSizeofData() const override { return UWORD(6 + mPress.size() + mRelease.size()); }
    cSoftSetting *CreateNewCopy() const override { return new cCustomMIDISoftSetting(mPress, mRelease, mLEDColour); }
    bool operator==(const cSoftSetting &other) const override;

protected:
    void Code(cSoftSettingCodec &codec) override;

private:
    // False when the length read is too long.
    static bool CodeString(cSoftSettingCodec &codec, std::vector<UBYTE> &string);

    std::vector<UBYTE> mPress;
    std::vector<UBYTE> mRelease;
};
