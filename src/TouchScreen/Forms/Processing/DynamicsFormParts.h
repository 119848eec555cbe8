// The pieces the compressor and gate pages build alike: their styled
// panels, value boxes and switches with a caption, the side-chain and
// gain-reduction meters with their drivers, the library button and the
// links to the surface's channel selector lite. GUI thread; positions are
// design pixels, scaled once with the whole form.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include <QRect>
#include <QString>

#include <string>

class cFormBase;
class cLabeledComponent;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cNetObject;
class cStyledPanel;
class cSwitchWidget;
class cValueWidget;
class QWidget;

class cDynamicsFormParts
{
public:
    static std::string Selector();
    static std::string DriverName(const cNetObject *object);
    static QString CommonText(const char *text, const char *comment = "Processing control");

    static cStyledPanel *MakePanel(QWidget *parent, const QString &name, const QRect &rect);
    static cSwitchWidget *MakeSwitch(QWidget *parent, const QString &style, const QSize &size);
    static cValueWidget *MakeValueBox(cFormBase *form, QWidget *parent,
                                      cValueWidgetBase::eDisplayStyle style = cValueWidgetBase::VALUE_BOX);
    // The control under its caption, placed at the point.
    static cLabeledComponent *Label(QWidget *parent, const QString &caption, QWidget *control, const QPoint &at,
                                    const QSize &size = QSize(82, 62));
    static cSwitchWidget *MakeLibraryButton(QWidget *parent, const QRect &rect);
    // A meter over the range; reference 4608, no images of its own.
    static cMeterWidget *MakeMeter(QWidget *parent, const char *name, const QRect &rect, short minimum, short maximum,
                                   int style);
    // The meter's driver with the pages' attack and decay (a gain-reduction
    // meter drops at once), not yet linked.
    static cMeterWidgetDriverWrapper *MakeMeterDriver(cMeterWidget *meter, const std::string &name, bool gainReduction);
    // The same, linked to the metering repeater's parameter.
    static cMeterWidgetDriverWrapper *LinkMeter(cMeterWidget *meter, const std::string &name, bool gainReduction,
                                                UWORD repeaterParameter);
    // The lite's parameter to the driver's and, `both`, back.
    static void Link(UWORD liteParameter, const std::string &driver, UWORD driverParameter, bool both);
    static void LinkValue(UWORD liteParameter, const cNetObject *driver);
    // The lite's compressor settings to a compressor graph's driver, both
    // ways: the curve follows the selected channel, a drag on it goes back.
    static void LinkCompressorCurve(const std::string &graph);
    // The permission the page needs for a strip type: `inputGroups` for
    // inputs and groups, `mixes` for auxes, mains and matrices, else -1.
    static int PermissionOf(int stripType, int inputGroups, int mixes);
};
