/*
 * Keeps a page path in a fixed, zero-filled slot together with a strip key and a selection flag,
 * and codes all three in one fixed order for reading and writing. The message form adds up to
 * SIZE: 3 base bytes, 1 version, 35 path, 2 key and 1 flag make 42.
 */
#include "QVTCommon/SoftSettings/BookmarkSoftSetting.h"

#include "QVTCommon/SoftSettings/SoftSettingCodec.h"

#include <cstring>

cBookmarkSoftSetting::cBookmarkSoftSetting(const char *path, const sChannelStripKey &key, UBYTE applySelection,
                                           eRGBLEDColours colour)
    : cSoftSetting(SOFT_FUNCTION_BOOKMARK, colour), mPath{}, mKey(key), mApplySelection(applySelection)
{
    SetConfig(path, key, applySelection);
}

void cBookmarkSoftSetting::SetConfig(const char *path, const sChannelStripKey &key, UBYTE applySelection)
{
    // Clearing first supplies the terminator: of a 40-character path 34 are copied and byte 34
    // stays zero. It also means the path must not be this setting's own GetPath(), which would be
    // emptied before the copy.
    std::memset(mPath, 0, sizeof mPath);
    if (path != nullptr)
        std::strncpy(mPath, path, PATH_CHARACTERS);
    mKey = key;
    mApplySelection = applySelection;
}

cSoftSetting *cBookmarkSoftSetting::CreateNewCopy() const
{
    auto *copy = new cBookmarkSoftSetting(mPath, mKey, mApplySelection, mLEDColour);
    // The constructor sets the bookmark function, so the current number is carried over
    // separately.
    copy->mFunction = mFunction;
    return copy;
}

void cBookmarkSoftSetting::Code(cSoftSettingCodec &codec)
{
    CodeBaseData(codec);
    if (!CodeFamilyVersion(codec))
        return;
    codec.Bytes(reinterpret_cast<UBYTE *>(mPath), PATH_BYTES);
    // Whatever a peer or an old record holds there, the text ends in the slot.
    mPath[PATH_CHARACTERS] = '\0';
    // For a slot read as "AB", zero, "XY", this clears the 33 bytes from index 2 on, so the
    // leftover "XY" is not written out later.
    if (codec.IsReading())
        std::memset(mPath + std::strlen(mPath), 0, size_t(PATH_BYTES) - std::strlen(mPath));
    codec.LowByte(mKey.mChannelStripType);
    if (codec.IsReading() && codec.IsMessage() && SLONG(mKey.mChannelStripType) == 9)
        mKey.mChannelStripType = MAIN_CHANNEL;
    codec.Byte(mKey.mChannelStripNumber);
    codec.Byte(mApplySelection);
}

bool cBookmarkSoftSetting::operator==(const cSoftSetting &other) const
{
    const auto *bookmark = dynamic_cast<const cBookmarkSoftSetting *>(&other);
    return bookmark != nullptr && cSoftSetting::operator==(other) && bookmark->mKey == mKey &&
           bookmark->mApplySelection == mApplySelection && std::strncmp(bookmark->mPath, mPath, PATH_BYTES) == 0;
}
