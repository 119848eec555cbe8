#include "TouchScreen/Forms/SetupOverlay.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QImage>

#include <algorithm>

namespace SetupOverlayDetail
{
// The icon is made at 240 by 40 scaled and its square drawing centred in
// it; an area narrower than that shows the middle of the image, which
// holds all of the drawing.
QImage IconImage(int room, double scale)
{
    const QSize size(qRound(240 * scale), qRound(40 * scale));
    const QImage image = cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(
        size, QStringLiteral("OPTIONS_INDICATOR_ICON"));
    if (image.isNull() || room <= 0 || image.width() <= room)
        return image;
    return image.copy((image.width() - room) / 2, 0, room, image.height());
}
} // namespace SetupOverlayDetail

cColouredWidget *CreateSetupOverlay(QWidget *parent, const QString &label, const QColor &colour, const QRect &area,
                                    const QSize &labelSize, int gap)
{
    const double s = cScreenScaling::GetScalingFactor();
    auto *overlay = new cColouredWidget(parent, colour);
    overlay->setGeometry(area);
    overlay->SetMouseReportingEnabled(true);
    auto *text = new cTextDisplay(label, cTouchScreenFontManager::Instance()->mLargeWhiteTextStyle, overlay);
    text->setObjectName(QStringLiteral("SetupOverlayText"));
    // No wider than the overlay's area: the text is centred in it, so a
    // narrow area shows all of it.
    text->setFixedSize(std::min(labelSize.width(), area.width()), labelSize.height());
    text->SetAlignment(Qt::AlignCenter);
    text->move((area.width() - text->width()) / 2, area.height() / 2 - text->height());
    auto *icon = new cImageWidget(overlay);
    icon->setObjectName(QStringLiteral("SetupOverlayIcon"));
    const QImage image = SetupOverlayDetail::IconImage(area.width(), s);
    icon->SetImage(image, cImageWidget::FIXED_TO_IMAGE);
    // Sized now, so that it is centred by its own width.
    icon->setFixedSize(image.size());
    icon->move((area.width() - icon->width()) / 2, text->y() + text->height() + gap);
    overlay->hide();
    return overlay;
}
