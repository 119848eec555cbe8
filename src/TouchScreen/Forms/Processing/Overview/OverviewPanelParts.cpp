#include "TouchScreen/Forms/Processing/Overview/OverviewPanelParts.h"

#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QWidget>

namespace OverviewPanelParts
{
cStyledPanel *MakeFrame(QWidget *panel, const QString &title)
{
    auto *frame = new cStyledPanel(panel);
    frame->setGeometry(0, 0, panel->width(), panel->height());
    frame->SetStyle(QString::fromLatin1(FRAME_STYLE));
    if (cTouchScreenFontManager::Exists())
        frame->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    // The title bar keeps to its scaled height while the panel is scaled
    // with the page.
    frame->SetTitle(title, static_cast<unsigned char>(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                    Qt::AlignCenter);
    // The title names the frame; the panels' frames go by one name.
    frame->setObjectName(QStringLiteral("Panel"));
    return frame;
}

std::string Named(const char *format, const QString &name)
{
    return QString::asprintf(format, name.toUtf8().constData()).toStdString();
}
} // namespace OverviewPanelParts
