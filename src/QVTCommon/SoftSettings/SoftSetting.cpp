/*
 * Drives each family's Code method through a codec that is set up for one direction and one form,
 * message or storage. The entry points choose the buffer, bounds and direction; the shared steps
 * for base data, versions and the function check ask the codec which case applies. The caller's
 * position is handed to the codec, so records can follow one another in a buffer.
 */
#include "QVTCommon/SoftSettings/SoftSetting.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftSettings/SoftSettingCodec.h"

#include <cstring>

void cSoftSetting::Walk(cSoftSettingCodec &codec) const
{
    // Writing only reads the fields: one description serves both ways.
    const_cast<cSoftSetting *>(this)->Code(codec);
}

void cSoftSetting::SetLengthAndPackMessage(cJTNetMessage &message) const
{
    // The length must be set first, because PackMessage takes it as the writer's limit.
    message.SetLength(GetSizeofData());
    UWORD position = 0;
    PackMessage(message, position);
}

void cSoftSetting::PackMessage(cJTNetMessage &message, UWORD &position) const
{
    cSoftSettingCodec codec =
        cSoftSettingCodec::Writer(cSoftSettingCodec::MESSAGE, message.GetDataBuffer(), message.GetLength(), position);
    Walk(codec);
}

void cSoftSetting::UnpackMessage(const cJTNetMessage &message, UWORD &position)
{
    cSoftSettingCodec codec =
        cSoftSettingCodec::Reader(cSoftSettingCodec::MESSAGE, message.GetDataBuffer(), message.GetLength(), position);
    Code(codec);
}

void cSoftSetting::WriteToBBSRAM(UBYTE *buffer, UWORD &position, size_t size) const
{
    if (size < GetSizeofData())
        ERR_TRACE("GetSizeofData = %d,  Size = %d", int(GetSizeofData()), int(size));
    // Keeps position + room within a UWORD: at position 65500 a size of 42 is cut to 35, so the
    // end passed below is 65535 and does not wrap.
    const size_t room = size > size_t(0xFFFF - position) ? size_t(0xFFFF - position) : size;
    // Storage records vary in length, so clearing the whole slot removes what a longer earlier
    // record left.
    std::memset(buffer + position, 0, room);
    cSoftSettingCodec codec =
        cSoftSettingCodec::Writer(cSoftSettingCodec::STORAGE, buffer, UWORD(position + room), position);
    Walk(codec);
}

void cSoftSetting::ReadFromBBSRAM(const UBYTE *buffer, UWORD &position, size_t size)
{
    // The test uses the message length, which includes version bytes that storage lacks; a short
    // size is traced and the read goes on within it.
    if (size < GetSizeofData())
        ERR_TRACE("GetSizeofData = %d,  Size = %d", int(GetSizeofData()), int(size));
    const size_t room = size > size_t(0xFFFF - position) ? size_t(0xFFFF - position) : size;
    cSoftSettingCodec codec =
        cSoftSettingCodec::Reader(cSoftSettingCodec::STORAGE, buffer, UWORD(position + room), position);
    Code(codec);
}

std::vector<UBYTE> cSoftSetting::GetBytes() const
{
    cJTNetMessage message;
    SetLengthAndPackMessage(message);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

bool cSoftSetting::operator==(const cSoftSetting &other) const
{
    return mFunction == other.mFunction && mLEDColour == other.mLEDColour;
}

void cSoftSetting::CodeBaseData(cSoftSettingCodec &codec)
{
    codec.LowByte(mFunction);
    if (codec.IsMessage())
    {
        UBYTE version = BASE_VERSION;
        codec.Byte(version);
        if (codec.IsReading() && version != BASE_VERSION)
        {
            // The colour byte is then left for the family to read as its
            // version, as older units did.
            ERR_TRACE(VERSION_MISMATCH, int(version));
            return;
        }
    }
    codec.LowByte(mLEDColour);
}

bool cSoftSetting::CodeFamilyVersion(cSoftSettingCodec &codec, UBYTE current, UBYTE oldest, UBYTE &read,
                                     const char *mismatch)
{
    // Set before the storage exit, so that callers branching on the version see the current one
    // when there is no byte to read.
    read = current;
    if (!codec.IsMessage())
        return true;
    codec.Byte(read);
    // Writing always succeeds; only a version that was read can be out of range, such as 0 or 3
    // where 1 to 2 is accepted.
    if (!codec.IsReading() || (read >= oldest && read <= current))
        return true;
    ERR_TRACE(mismatch, int(read));
    return false;
}

void cSoftSetting::CheckFunction(const cSoftSettingCodec &codec, eSoftFunction own) const
{
    CheckFunction(codec, own, own);
}

void cSoftSetting::CheckFunction(const cSoftSettingCodec &codec, eSoftFunction own, eSoftFunction other) const
{
    // This only traces: the function that was read stays in mFunction.
    if (codec.IsReading() && mFunction != own && mFunction != other)
        ERR_TRACE("mFunction = %d", int(mFunction));
}

void cUnusedSoftSetting::Code(cSoftSettingCodec &codec)
{
    CodeBaseData(codec);
    if (!CodeFamilyVersion(codec))
        return;
    if (!codec.IsMessage())
        CheckFunction(codec, SOFT_FUNCTION_UNUSED);
}
