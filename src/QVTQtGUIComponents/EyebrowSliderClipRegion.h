// Where an arc slider may be drawn: the band of a 60-degree eyebrow arc
// across the top of a control, as the pan needle and the custom value
// widgets use it to show only the part of their needle or wedge that lies
// on the arc.
#pragma once

#include <QRegion>
#include <QSize>

// The pixels of the eyebrow outline (cDrawingUtility::DrawEyeBrowOutline
// with `angle` in radians and `topOffset`) stroked for a control of `size`
// with a round-capped pen of width outerWidth - innerWidth + the screen
// scaling factor. Empty for an empty size.
QRegion CreateEyebrowSliderClipRegion(const QSize &size, double angle, double outerWidth, double innerWidth,
                                      double topOffset);
