// The pieces the compressor page's model skins are built from: picture
// rotaries bound to the channel selector lite, picture switches, lamps, VU
// meters and plain pictures, each placed in design pixels on its skin
// (the page scales them with everything else). A missing image store (a
// page built without the UI manager holder) leaves the widgets plain.
// Bindings and meter links are not made here: each goes into the skins'
// links, which the page makes in its static assignments.
// GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "TouchScreen/Forms/Processing/Compressor/CompSkinWidgets.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <string>

class cCompImages;
class cFormBase;
class cJTCCFormat;
class cMeterWidgetBase;
class cNonLinearLookup;
class cSwitchImages;
class QWidget;
struct sAffinePotImages;
struct sLEDImages;
struct sVUMeterImages;

class cCompSkinParts
{
public:
    // How a rotary moves its parameter.
    enum eMotion : int
    {
        STEPS = 0,   // by whole steps (delta controller)
        ABSOLUTE = 1 // over the range
    };
    struct sRotaryRange
    {
        const cJTCCFormat *mFormat;
        UWORD mMinimum;
        UWORD mMaximum;
        eMotion mMotion;
    };
    // The three rotaries the gain-style models share.
    static const sRotaryRange THRESHOLD;
    static const sRotaryRange RATIO;
    static const sRotaryRange GAIN;
    static constexpr short VU_REFERENCE = 4608;
    // The meter type of a VU meter showing a level or a gain reduction.
    static constexpr int VU_LEVEL = 0;
    static constexpr int VU_GAIN_REDUCTION = 1;

    static cCompImages *Images();

    // A picture rotary on `parent`, its binding to the lite's `parameter`
    // (and, for the make-up gain, its range) queued in `links`.
    static sCompSkinRotary Rotary(sCompSkinLinks &links, cFormBase *form, QWidget *parent, sAffinePotImages *images,
                                  const QPoint &at, const std::string &name, const sRotaryRange &range,
                                  UWORD parameter);
    // The same over a table of positions.
    static sCompSkinRotary SteppedRotary(sCompSkinLinks &links, cFormBase *form, QWidget *parent,
                                         sAffinePotImages *images, const QPoint &at, const std::string &name,
                                         const cJTCCFormat *format, const cNonLinearLookup &table, UWORD parameter);
    // The make-up gain: its value and its range from the lite.
    static void LinkGainRange(sCompSkinLinks &links, const sCompSkinRotary &rotary);

    static cSwitchWidget *Switch(QWidget *parent, const QString &name, cSwitchImages *images, const QRect &rect);
    // Offsets in design pixels, scaled here.
    static void SetOffsets(cSwitchWidget *widget, int top, int right, int bottom, int left);
    static cSwitchControlDriverWrapper *BindSwitch(sCompSkinLinks &links, cSwitchWidget *widget,
                                                   const std::string &name, UWORD parameter);

    static cLEDWidget *LED(QWidget *parent, const QString &name, sLEDImages *images, const QPoint &at);
    static cImageWidget *Picture(QWidget *parent, const QImage &image, const QPoint &at);

    static sCompSkinVU VU(sCompSkinLinks &links, QWidget *parent, sVUMeterImages *images, const QPoint &at,
                          short reference, int type, const std::string &name, SWORD attack, SWORD decay,
                          UWORD repeaterParameter);
    // A meter driver over any meter, its link to the metering repeater
    // queued in `links`.
    static cMeterWidgetDriverWrapper *LinkMeter(sCompSkinLinks &links, cMeterWidgetBase *meter, const std::string &name,
                                                SWORD attack, SWORD decay, UWORD repeaterParameter);
};
