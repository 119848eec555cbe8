/*
 * Holds one settings host and one processing host as process-wide pointers, read and replaced
 * through static accessors. A new registration simply overwrites the old one, and hosts are not
 * owned.
 */
#include "QVTCommon/TouchScreen/UIManagers/BookmarkHost.h"

namespace BookmarkHostDetail
{
cBookmarkHost *gSettingsHost = nullptr;
cBookmarkHost *gProcessingHost = nullptr;
} // namespace BookmarkHostDetail

cBookmarkHost::~cBookmarkHost()
{
    // A host that goes leaves no dangling registration behind.
    if (BookmarkHostDetail::gSettingsHost == this)
        BookmarkHostDetail::gSettingsHost = nullptr;
    // Both roles are tested separately, since a unified screen can hold both at once.
    if (BookmarkHostDetail::gProcessingHost == this)
        BookmarkHostDetail::gProcessingHost = nullptr;
}

cBookmarkHost *cBookmarkHost::GetSettingsHost()
{
    return BookmarkHostDetail::gSettingsHost;
}

cBookmarkHost *cBookmarkHost::GetProcessingHost()
{
    return BookmarkHostDetail::gProcessingHost;
}

void cBookmarkHost::SetSettingsHost(cBookmarkHost *host)
{
    BookmarkHostDetail::gSettingsHost = host;
}

void cBookmarkHost::SetProcessingHost(cBookmarkHost *host)
{
    BookmarkHostDetail::gProcessingHost = host;
}
