/*
 * Fetches the title bar's background as a shared pixmap of the bar's size.
 */
#include "TouchScreen/Core/TitleToolbar.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"

void cTitleToolbar::CreatePixmaps()
{
    mBackground = cGraphicsFactory::Instance()->GetSharedPixmap<cProjectGraphicsFactory::TabBackground>(
        size(), QStringLiteral("INACTIVE_TITLE"));
}
