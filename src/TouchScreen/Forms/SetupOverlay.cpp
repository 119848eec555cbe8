#include "TouchScreen/Forms/SetupOverlay.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>

#include <algorithm>

namespace SetupOverlayDetail
{
// The icon's drawing is six times as wide as it is high: 240 by 40 at most.
QSize IconSize(int room, double scale)
{
    const int width = std::min(qRound(240 * scale), room);
    return QSize(width, qRound(width / 6.0));
}
} // namespace SetupOverlayDetail

cColouredWidget *CreateSetupOverlay(QWidget *parent, const QColor &colour, const QRect &area)
{
    using SetupOverlayDetail::IconSize;
    const double s = cScreenScaling::GetScalingFactor();
    auto *overlay = new cColouredWidget(parent, colour);
    overlay->setGeometry(area);
    overlay->SetMouseReportingEnabled(true);
    auto *text = new cTextDisplay(QCoreApplication::translate("cSetupOverlay", "Setup"),
                                  cTouchScreenFontManager::Instance()->mLargeWhiteTextStyle, overlay);
    text->setObjectName(QStringLiteral("SetupOverlayText"));
    // Narrower than the overlay's area, so a narrow area shows all of it.
    text->setFixedSize(std::min(int(200 * s), area.width()), int(30 * s));
    text->SetAlignment(Qt::AlignCenter);
    text->move((area.width() - text->width()) / 2, area.height() / 2 - text->height());
    auto *icon = new cImageWidget(overlay);
    icon->setObjectName(QStringLiteral("SetupOverlayIcon"));
    const QSize iconSize = IconSize(area.width(), s);
    icon->SetImage(cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(
                       iconSize, QStringLiteral("OPTIONS_INDICATOR_ICON")),
                   cImageWidget::FIXED_TO_IMAGE);
    // Sized now, so that it is centred by its own width.
    icon->setFixedSize(iconSize);
    icon->move((area.width() - icon->width()) / 2, text->y() + text->height() + int(5 * s));
    overlay->hide();
    return overlay;
}
