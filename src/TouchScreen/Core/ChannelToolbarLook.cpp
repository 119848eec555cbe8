/*
 * Builds text styles, underlays and text displays for the corner toolbars and works out where an
 * underlay sits. Rectangles come in unscaled pixels, are multiplied by the scaling factor read at
 * the time of the call and cut to whole pixels, so a later change of factor needs a new call. An
 * underlay starts hidden and with no geometry: set the text first, then place the underlay with
 * UnderlayGeometry, which measures that text.
 */
#include "TouchScreen/Core/ChannelToolbarLook.h"

#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QFontMetrics>

#include <algorithm>

namespace ChannelToolbarLook
{
namespace
{
const QColor &White()
{
    // The styles take the colour's address, so it has to be a static that outlives them, not a
    // temporary.
    static const QColor white(255, 255, 255);
    return white;
}
constexpr int UNDERLAY_ALPHA = 64;
constexpr int ALL_CORNERS = cColouredWidget::CORNER_TOP_LEFT | cColouredWidget::CORNER_TOP_RIGHT |
                            cColouredWidget::CORNER_BOTTOM_LEFT | cColouredWidget::CORNER_BOTTOM_RIGHT;
constexpr double MINIMUM_UNDERLAY_SHARE = 0.66;
} // namespace

sFontStyle WhiteBold10()
{
    return sFontStyle{&cFontManager::Instance()->mScaledFont10Bold, &White()};
}

sFontStyle WhiteBold12()
{
    return sFontStyle{&cFontManager::Instance()->mScaledFont12Bold, &White()};
}

sFontStyle WhiteBold14()
{
    return sFontStyle{&cFontManager::Instance()->mScaledFont14Bold, &White()};
}

// The radius is passed on unscaled.
cColouredWidget *CreateUnderlay(QWidget *parent, int cornerRadius)
{
    auto *underlay = new cColouredWidget(parent, QColor(0, 0, 0, UNDERLAY_ALPHA));
    underlay->SetRoundedCornerFlags(ALL_CORNERS);
    underlay->SetCornerRadius(cornerRadius, 0);
    underlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    underlay->hide();
    return underlay;
}

cTextDisplay *CreateText(QWidget *parent, const QString &name, const sFontStyle &style, const QRect &unscaled)
{
    const double s = cScreenScaling::GetScalingFactor();
    auto *text = new cTextDisplay(QString(), style, parent);
    text->QObject::setObjectName(name);
    text->SetAlignment(Qt::AlignCenter);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    text->setGeometry(int(unscaled.x() * s), int(unscaled.y() * s), int(unscaled.width() * s),
                      int(unscaled.height() * s));
    return text;
}

QRect UnderlayGeometry(const cTextDisplay &text, double xOffset, int top, int height)
{
    const double s = cScreenScaling::GetScalingFactor();
    const sFont *font = text.GetFontStyle().mFont;
    const int textWidth = font != nullptr ? QFontMetrics(font->mFont).horizontalAdvance(text.GetText()) : 0;
    // With s = 1 and an empty text the minimum wins: 112 x 0.66 = 73.92, cut to 73, and x =
    // int((110 - 73) x 0.5) = 18. A text 90 wide gives 94 and x = 8.
    const double width = std::max(textWidth + 4 * s, WIDTH * s * MINIMUM_UNDERLAY_SHARE);
    const int x = int(xOffset * s + (WIDTH * s - 2 * s - int(width)) * 0.5);
    return QRect(x, int(top * s), int(width), int(height * s));
}
} // namespace ChannelToolbarLook
