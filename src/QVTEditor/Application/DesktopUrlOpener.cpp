/*
 * Passes a URL to the installed opener if there is one, otherwise to the desktop, and returns the
 * success flag of whichever ran.
 */
#include "QVTEditor/Application/DesktopUrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace
{
cDesktopUrlOpener::tOpener &Opener()
{
    static cDesktopUrlOpener::tOpener opener;
    return opener;
}
} // namespace

bool cDesktopUrlOpener::OpenUrl(const QUrl &url)
{
    if (Opener())
        return Opener()(url);
    return QDesktopServices::openUrl(url);
}

void cDesktopUrlOpener::SetOpener(tOpener opener)
{
    Opener() = std::move(opener);
}
