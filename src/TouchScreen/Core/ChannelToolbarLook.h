// What the two corner toolbars share: their white bold text styles, the
// dark rounded underlays behind their texts and the underlay geometry, all
// in device pixels of the current screen scaling factor.
#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QColor>
#include <QRect>
#include <QString>

class cColouredWidget;
class cTextDisplay;
class QWidget;

namespace ChannelToolbarLook
{
// The toolbars' size in unscaled pixels.
constexpr int WIDTH = 112;
constexpr int HEIGHT = 55;
// The background with no channel shown.
const QColor NO_CHANNEL_COLOUR(45, 45, 45);

// The widget library's scaled bold font of 10, 12 or 14 points in white.
sFontStyle WhiteBold10();
sFontStyle WhiteBold12();
sFontStyle WhiteBold14();

// A black underlay at alpha 64 with four rounded corners, transparent for
// the mouse, hidden.
cColouredWidget *CreateUnderlay(QWidget *parent, int cornerRadius);
// A white text display transparent for the mouse, at the scaled rectangle.
cTextDisplay *CreateText(QWidget *parent, const QString &name, const sFontStyle &style, const QRect &unscaled);

// The underlay behind a text: width max(text width + 4s, 0.66 x 112s),
// centred in 112s - 2s and moved right by `xOffset` unscaled pixels; top
// and height in unscaled pixels.
QRect UnderlayGeometry(const cTextDisplay &text, double xOffset, int top, int height);
} // namespace ChannelToolbarLook
