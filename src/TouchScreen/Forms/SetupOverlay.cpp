#include "TouchScreen/Forms/SetupOverlay.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>

cColouredWidget *CreateSetupOverlay(QWidget *parent, const QColor &colour, const QRect &area)
{
    const double s = cScreenScaling::GetScalingFactor();
    auto *overlay = new cColouredWidget(parent, colour);
    overlay->setGeometry(area);
    overlay->SetMouseReportingEnabled(true);
    auto *text = new cTextDisplay(QCoreApplication::translate("cSetupOverlay", "Setup"),
                                  cTouchScreenFontManager::Instance()->mLargeWhiteTextStyle, overlay);
    text->setObjectName(QStringLiteral("SetupOverlayText"));
    text->setFixedSize(int(200 * s), int(30 * s));
    text->SetAlignment(Qt::AlignCenter);
    text->move((area.width() - text->width()) / 2, area.height() / 2 - text->height());
    auto *icon = new cImageWidget(overlay);
    icon->setObjectName(QStringLiteral("SetupOverlayIcon"));
    icon->SetImage(cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(
                       QSize(qRound(240 * s), qRound(40 * s)), QStringLiteral("OPTIONS_INDICATOR_ICON")),
                   cImageWidget::FIXED_TO_IMAGE);
    icon->move((area.width() - icon->width()) / 2, text->y() + text->height() + int(5 * s));
    overlay->hide();
    return overlay;
}
