#include "TouchScreen/Core/TitleToolbar.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"

void cTitleToolbar::CreatePixmaps()
{
    mBackground = QPixmap::fromImage(cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::TabBackground>(
        size(), QStringLiteral("INACTIVE_TITLE")));
}
