// The veil a screen area shows while the surface is in setup state: a
// coloured widget over the whole area with "Setup" and the options icon in
// its middle, reporting presses. The area sets its corners, raises and
// shows it. GUI thread.
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

class cColouredWidget;
class QWidget;

// Hidden, on `parent`, covering `area`: the `label` ("Setup", translated
// by the area's form) of `labelSize` has its bottom on the area's middle,
// and the icon sits `gap` pixels under it.
cColouredWidget *CreateSetupOverlay(QWidget *parent, const QString &label, const QColor &colour, const QRect &area,
                                    const QSize &labelSize, int gap);
