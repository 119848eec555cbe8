// What the gate page's two expander panels draw alike: the rotary, meter
// and switch image sets, the gain-reduction meter's strips, the background
// with its printed level scale, and the underlays that copy the background
// under the markers. GUI thread.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <initializer_list>
#include <memory>

class cImageWidget;
class cSwitchImages;
struct sAffinePotImages;
struct sFontStyle;
struct sMeterWidgetImages;

class cGatePanelArtwork
{
public:
    static const QColor TEXT_COLOUR;
    static const QColor LABEL_COLOUR;
    // The gain-reduction strips: unlit and lit while the gate is in, then
    // unlit and lit while it is out.
    static const QColor GR_INACTIVE;
    static const QColor GR_ACTIVE;
    static const QColor GR_OUT_INACTIVE;
    static const QColor GR_OUT_ACTIVE;
    // The levels of the printed scale beside the side-chain meter, with
    // their labels; the scale runs from -72 dB at the meter's bottom to
    // +20 dB at its top, as the expander graph's axes do.
    static constexpr int SCALE_LEVELS = 7;
    static const int SCALE_LEVEL_DB[SCALE_LEVELS];
    static const char *const SCALE_LABELS[SCALE_LEVELS];

    // A rotary's set from the gate folder's background, pressed and pointer
    // files, drawn at the knob's scaled size.
    static std::unique_ptr<sAffinePotImages> RotaryImages(const char *background, const char *pressed,
                                                          const char *pointer, int designSize);
    // The level strips at their files, or the gain-reduction strips drawn.
    static std::unique_ptr<sMeterWidgetImages> LevelMeterImages(const char *off, const char *on, QSize designSize);
    static std::unique_ptr<sMeterWidgetImages> GainReductionImages(QSize designSize);
    // A two-state set: up and down of each state from one file; disabled
    // derived from the up image.
    static std::unique_ptr<cSwitchImages> TwoStateImages(const char *offFile, const char *onFile, QSize designSize);
    // A strip of the colour with the 3, 10, 20 and 40 dB marks of a 60 dB
    // scale, darker.
    static QImage CreateGRMeterImage(const QColor &colour, QSize size);
    // The panel's background at its size with the printed level labels,
    // each centred in a box 11 design pixels wide whose left edge is labelX
    // (scaled pixels), beside the meter (its geometry).
    static QPixmap CreateBackgroundPixmap(const QString &file, QSize size, double labelX, const QRect &meter);
    // The vertical centre of a level's label beside the meter.
    static double LabelCentre(const QRect &meter, int level);
    // Each underlay shows the part of the background under it.
    static void CreateUnderlayImages(const QPixmap &background, std::initializer_list<cImageWidget *> underlays);
    static QRect Scaled(int x, int y, int width, int height);
};
