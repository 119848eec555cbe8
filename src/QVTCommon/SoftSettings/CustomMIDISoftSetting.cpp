#include "QVTCommon/SoftSettings/CustomMIDISoftSetting.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftSettings/SoftSettingCodec.h"

namespace CustomMIDISoftSettingDetail
{
std::vector<UBYTE> Cut(const std::vector<UBYTE> &string)
{
    if (string.size() <= cCustomMIDISoftSetting::MAX_STRING_LENGTH)
        return string;
    ERR_TRACE("Length %d greater max allowed MIDI string length", int(string.size()));
    return std::vector<UBYTE>(string.begin(), string.begin() + cCustomMIDISoftSetting::MAX_STRING_LENGTH);
}
} // namespace CustomMIDISoftSettingDetail

cCustomMIDISoftSetting::cCustomMIDISoftSetting(const std::vector<UBYTE> &press, const std::vector<UBYTE> &release,
                                               eRGBLEDColours colour)
    : cSoftSetting(SOFT_FUNCTION_CUSTOM_MIDI, colour), mPress(CustomMIDISoftSettingDetail::Cut(press)),
      mRelease(CustomMIDISoftSettingDetail::Cut(release))
{
}

bool cCustomMIDISoftSetting::CodeString(cSoftSettingCodec &codec, std::vector<UBYTE> &string)
{
    UBYTE length = UBYTE(string.size());
    codec.Byte(length);
    if (!codec.IsReading())
    {
        codec.Bytes(string.data(), length);
        return true;
    }
    string.clear();
    if (codec.EndedEarly())
        return false;
    if (length > MAX_STRING_LENGTH)
    {
        ERR_TRACE("Length %d greater max allowed MIDI string length", int(length));
        return false;
    }
    std::vector<UBYTE> read(length);
    codec.Bytes(read.data(), length);
    if (!codec.EndedEarly())
        string = read;
    return !codec.EndedEarly();
}

void cCustomMIDISoftSetting::Code(cSoftSettingCodec &codec)
{
    CodeBaseData(codec);
    if (codec.IsMessage())
    {
        if (!CodeFamilyVersion(codec, "Invalid Version: %d"))
            return;
    }
    else
    {
        UBYTE mark = STORAGE_MARK;
        codec.Byte(mark);
    }
    if (!CodeString(codec, mPress) || !CodeString(codec, mRelease))
        return;
    CheckFunction(codec, SOFT_FUNCTION_CUSTOM_MIDI);
}

bool cCustomMIDISoftSetting::operator==(const cSoftSetting &other) const
{
    const auto *midi = dynamic_cast<const cCustomMIDISoftSetting *>(&other);
    return midi != nullptr && cSoftSetting::operator==(other) && midi->mPress == mPress && midi->mRelease == mRelease;
}
