// The veil a screen area shows while the surface is in setup state: a
// coloured widget over the whole area with "Setup" and the options icon in
// its middle, reporting presses. The area sets its corners, raises and
// shows it. GUI thread.
#pragma once

#include <QColor>
#include <QRect>

class cColouredWidget;
class QWidget;

// Hidden, on `parent`, covering `area`.
cColouredWidget *CreateSetupOverlay(QWidget *parent, const QColor &colour, const QRect &area);
