/*
 * Holds two short byte strings and codes each as a length byte followed by its data. The
 * constructor and the reader both enforce the 15-byte limit, so the length always fits its one
 * byte when written.
 */
#include "QVTCommon/SoftSettings/CustomMIDISoftSetting.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftSettings/SoftSettingCodec.h"

cCustomMIDISoftSetting::cCustomMIDISoftSetting(const std::vector<UBYTE> &press, const std::vector<UBYTE> &release,
                                               eRGBLEDColours colour)
    : cSoftSetting(SOFT_FUNCTION_CUSTOM_MIDI, colour)
{
    // A string too long for the key is refused whole, never cut: half a
    // MIDI message would reach the rack. A refused press string leaves the
    // key silent both ways.
    if (press.size() > MAX_STRING_LENGTH)
    {
        ERR_TRACE("Press length %d greater max allowed MIDI string length", int(press.size()));
        return;
    }
    // Stored before the release string is checked: with 3 press bytes and 16 release bytes, the
    // press still works and the release stays empty.
    mPress = press;
    if (release.size() > MAX_STRING_LENGTH)
    {
        ERR_TRACE("Release length %d greater max allowed MIDI string length", int(release.size()));
        return;
    }
    mRelease = release;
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
    // Emptied before any check, so a failed read leaves no old bytes behind.
    string.clear();
    if (codec.EndedEarly())
        return false;
    if (length > MAX_STRING_LENGTH)
    {
        ERR_TRACE("Length %d greater max allowed MIDI string length", int(length));
        return false;
    }
    // Read into a temporary so that a partial string is never kept: a length of 5 with only 3
    // bytes left gives an empty string.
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
        // Takes the place the version byte has in a message; reading steps over it without using
        // its value.
        UBYTE mark = STORAGE_MARK;
        codec.Byte(mark);
    }
    // The order is part of the format, and a failed press string stops the read because the start
    // of the release string is then unknown.
    if (!CodeString(codec, mPress) || !CodeString(codec, mRelease))
        return;
    CheckFunction(codec, SOFT_FUNCTION_CUSTOM_MIDI);
}

bool cCustomMIDISoftSetting::operator==(const cSoftSetting &other) const
{
    const auto *midi = dynamic_cast<const cCustomMIDISoftSetting *>(&other);
    return midi != nullptr && cSoftSetting::operator==(other) && midi->mPress == mPress && midi->mRelease == mRelease;
}
