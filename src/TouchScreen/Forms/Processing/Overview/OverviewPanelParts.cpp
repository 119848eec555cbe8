#include "TouchScreen/Forms/Processing/Overview/OverviewPanelParts.h"

#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QWidget>

namespace OverviewPanelPartsDetail
{
QSize IconSize(int width, int height)
{
    const double s = cScreenScaling::GetScalingFactor();
    return QSize(qRound(width * s), qRound(height * s));
}
} // namespace OverviewPanelPartsDetail

namespace OverviewPanelParts
{
cStyledPanel *MakeFrame(QWidget *panel, const QString &title)
{
    auto *frame = new cStyledPanel(panel);
    frame->setGeometry(0, 0, panel->width(), panel->height());
    frame->SetStyle(QString::fromLatin1(FRAME_STYLE));
    if (cTouchScreenFontManager::Exists())
        frame->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    SetTitle(frame, title);
    return frame;
}

void SetTitle(cStyledPanel *frame, const QString &title)
{
    // The title bar keeps to its scaled height while the panel is scaled
    // with the page.
    frame->SetTitle(title, static_cast<unsigned char>(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                    Qt::AlignCenter);
    // The title names the frame; the panels' frames go by one name.
    frame->setObjectName(QStringLiteral("Panel"));
}

std::string Named(const char *format, const QString &name)
{
    return QString::asprintf(format, name.toUtf8().constData()).toStdString();
}

cCPRHighlightWidget *CopyPasteOverlay(QWidget *panel, eCopyPasteResetTarget target, const QRect &geometry,
                                      int iconWidth, int iconHeight)
{
    auto *overlay = new cCPRHighlightWidget(panel, target, QString(), QString(), QColor(0, 0, 0, 0));
    overlay->SetTarget(target);
    overlay->setGeometry(geometry);
    overlay->SetIndicatorIconSize(OverviewPanelPartsDetail::IconSize(iconWidth, iconHeight));
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder != nullptr && holder->GetCopyPasteResetManager() != nullptr)
        overlay->ConnectToCopyPasteResetManager();
    return overlay;
}

cListenHighlightWidget *ListenOverlay(QWidget *panel, eMonitorSourcePoint point, const QRect &geometry,
                                      int iconWidth, int iconHeight)
{
    auto *overlay = new cListenHighlightWidget(panel, point, QCoreApplication::translate("cUICommonTr", "Listen"));
    overlay->setGeometry(geometry);
    overlay->SetIndicatorIconSize(OverviewPanelPartsDetail::IconSize(iconWidth, iconHeight));
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder != nullptr && holder->GetUIListenManager() != nullptr)
        overlay->ConnectToListenManager();
    return overlay;
}

cStereoReadyMeterContainer *OutputMeter(QWidget *panel, short minimum, short maximum)
{
    auto *meter = new cStereoReadyMeterContainer(panel);
    meter->setObjectName(QStringLiteral("OutputMeter"));
    meter->setGeometry(295, 84, 11, 130);
    meter->Init(minimum, maximum);
    return meter;
}

cStereoReadyMeterDriverWrapper *LinkOutputMeter(cStereoReadyMeterContainer *meter, const std::string &driverName,
                                                UWORD leftParameter)
{
    auto *driver = new cStereoReadyMeterDriverWrapper(meter, driverName.c_str());
    // A stereo change keeps both links: the repeater sends the right side
    // of a mono channel too.
    driver->Link(MeteringProtocol::METERING_REPEATER_NAME, leftParameter, UWORD(leftParameter + 1), 0, true);
    return driver;
}
} // namespace OverviewPanelParts
