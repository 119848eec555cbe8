// The desktop's URL opener behind a seam, so that tests can see which URL
// would be opened without starting another program. GUI thread.
#pragma once

#include <functional>

class QUrl;

class cDesktopUrlOpener
{
public:
    using tOpener = std::function<bool(const QUrl &)>;
    // QDesktopServices unless an opener is installed.
    static bool OpenUrl(const QUrl &url);
    // An empty function returns to the desktop.
    static void SetOpener(tOpener opener);
};
