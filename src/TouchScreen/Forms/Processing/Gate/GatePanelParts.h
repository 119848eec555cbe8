// The controls the gate page's two expander panels make alike, and the
// links both make to the surface's channel selector lite and the metering
// repeater. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QRect>

#include <string>

class cLevelIndicator;
class cImageWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cQtSignalSlotContinuousControllerDriver;
class cRotaryWidget;
class cValueWidget;
class QWidget;
struct sAffinePotImages;
struct sFontStyle;
struct sMeterWidgetImages;

class cGatePanelParts
{
public:
    // The lite's full name, with the surface's prefix.
    static std::string Selector();

    // A rotary drawn from the image set (borrowed), an absolute controller.
    static cRotaryWidget *MakeRotary(QWidget *panel, int flags, const char *name, const sAffinePotImages *images,
                                     const QRect &rect);
    // A value box that only shows a value; textOnly draws no box.
    static cValueWidget *MakeValueBox(QWidget *panel, int flags, const sFontStyle &value, const sFontStyle &units,
                                      const QRect &rect, bool textOnly);
    static cImageWidget *MakeUnderlay(QWidget *panel, const QRect &rect);
    // A marker's driver over the range, moving the marker (inverted: 1 minus
    // the driver's place), linked one way from the lite's parameter.
    static cQtSignalSlotContinuousControllerDriver *MakeMarkerDriver(QWidget *panel, cLevelIndicator *marker,
                                                                     const std::string &name, UWORD minimum,
                                                                     UWORD maximum, bool inverted,
                                                                     UWORD liteParameter);
    // A meter initialised over the range with the image set (borrowed).
    static cMeterWidget *MakeMeter(QWidget *panel, const char *name, const QRect &rect, short minimum, short maximum,
                                   int style, const sMeterWidgetImages *images);
    // The side-chain and gain-reduction meter wrappers with the panels'
    // ballistics, linked to the repeater; the gain-reduction meter's display
    // state follows the gate's in switch.
    static void LinkMeters(cMeterWidget *sideChain, const std::string &sideChainName, cMeterWidget *gainReduction,
                           const std::string &gainReductionName, cMeterWidgetDriverWrapper **sideChainDriver,
                           cMeterWidgetDriverWrapper **gainReductionDriver);
    // The lite's parameter to the control's driver and back.
    static void LinkBothWays(UWORD liteParameter, const std::string &driver);
};
