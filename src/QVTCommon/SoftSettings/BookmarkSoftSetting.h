// The Bookmark key (function 39): the touch-screen page it jumps to (at most
// 34 characters, opaque to the setting), the channel stored with it and
// whether going there selects that channel. The path always takes 35 bytes
// in both forms; the bytes after its end are zeros, so nothing stale goes
// out or into storage.
#pragma once

#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cBookmarkSoftSetting : public cSoftSetting
{
public:
    static constexpr UWORD SIZE = 42;
    static constexpr int PATH_BYTES = 35;
    static constexpr int PATH_CHARACTERS = PATH_BYTES - 1;

    // The state a bookmark key shows.
    enum eBookmarkState
    {
        BOOKMARK_OFF = 0,
        BOOKMARK_NOT_CONFIGURED = 1,
        BOOKMARK_CONFIGURED = 2,
        BOOKMARK_PAGE_SHOWN = 3
    };

    cBookmarkSoftSetting(const char *path, const sChannelStripKey &key, UBYTE applySelection, eRGBLEDColours colour);

    // Copies at most 34 characters of the path.
    void SetConfig(const char *path, const sChannelStripKey &key, UBYTE applySelection);
    bool IsUnconfigured() const { return mPath[0] == '\0'; }
    const char *GetPath() const { return mPath; }
    const sChannelStripKey &GetChannelStripKey() const { return mKey; }
    UBYTE GetApplySelection() const { return mApplySelection; }

    UWORD GetSizeofData() const override { return SIZE; }
    cSoftSetting *CreateNewCopy() const override;
    bool operator==(const cSoftSetting &other) const override;

protected:
    void Code(cSoftSettingCodec &codec) override;

private:
    char mPath[PATH_BYTES];
    sChannelStripKey mKey;
    UBYTE mApplySelection;
};
