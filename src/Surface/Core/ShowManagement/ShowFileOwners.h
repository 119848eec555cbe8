// The surface's managers whose files a show carries. The show file manager
// asks for them when a show is recalled, so a manager made or destroyed
// after the show file manager is still found (or missed) correctly.
#pragma once

#include <functional>

class cCustomMeteringManager;
class cExternalScreenNetObject;
class cLibraryFileManager;
class cPreferencesManager;
class cQuickNameManager;

struct sShowFileOwners
{
    cCustomMeteringManager *mCustomMetering = nullptr;
    cExternalScreenNetObject *mExternalScreen = nullptr;
    cLibraryFileManager *mLibraries = nullptr;
    cPreferencesManager *mPreferences = nullptr;
    cQuickNameManager *mQuickNames = nullptr;
};

using tShowFileOwnersProvider = std::function<sShowFileOwners()>;
