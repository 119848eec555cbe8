#include "TouchScreen/Forms/Processing/Gate/GatePanelParts.h"

#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTQtGUIComponents/LevelIndicator.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

namespace GatePanelPartsDetail
{
namespace S = ChannelSelectorProtocol;
constexpr UWORD VALUE = PARAMETER_BASE;
constexpr UBYTE MARKER_READ_PERIOD = 50;
constexpr SWORD METER_ATTACK = 32767;
constexpr SWORD METER_DECAY = -384;
constexpr SWORD GR_DECAY = -32767;
constexpr short METER_SCALE_OFFSET = 4608;
} // namespace GatePanelPartsDetail

std::string cGatePanelParts::Selector()
{
    return ProcessingLinks::SurfacePrefix() + ChannelSelectorProtocol::LITE_OBJECT_NAME;
}

cRotaryWidget *cGatePanelParts::MakeRotary(QWidget *panel, int flags, const char *name,
                                           const sAffinePotImages *images, const QRect &rect)
{
    auto *rotary = new cRotaryWidget(flags, panel);
    rotary->setObjectName(QString::fromLatin1(name));
    rotary->SetAffinePotImages(images, false);
    rotary->SetContinuousControllerType(cUserControl::LINEAR);
    rotary->setGeometry(rect);
    return rotary;
}

cValueWidget *cGatePanelParts::MakeValueBox(QWidget *panel, int flags, const sFontStyle &value,
                                            const sFontStyle &units, const QRect &rect, bool textOnly)
{
    auto *box = new cValueWidget(flags, panel);
    box->Init(value, units, textOnly ? cValueWidgetBase::TEXT_ONLY : cValueWidgetBase::VALUE_BOX, nullptr);
    box->SetExternalControlSuspended(true);
    box->SetMouseControlSuspended(true);
    box->setGeometry(rect);
    return box;
}

cImageWidget *cGatePanelParts::MakeUnderlay(QWidget *panel, const QRect &rect)
{
    auto *underlay = new cImageWidget(panel);
    underlay->setAttribute(Qt::WA_OpaquePaintEvent);
    underlay->setGeometry(rect);
    return underlay;
}

cQtSignalSlotContinuousControllerDriver *cGatePanelParts::MakeMarkerDriver(QWidget *panel, cLevelIndicator *marker,
                                                                           const std::string &name, UWORD minimum,
                                                                           UWORD maximum, bool inverted,
                                                                           UWORD liteParameter)
{
    using namespace GatePanelPartsDetail;
    auto *driver =
        new cQtSignalSlotContinuousControllerDriver(panel, name.c_str(), minimum, maximum, false, MARKER_READ_PERIOD);
    using tFloatSignal = void (cQtSignalSlotContinuousControllerDriver::*)(float);
    const auto changed = static_cast<tFloatSignal>(&cQtSignalSlotContinuousControllerDriver::ValueChanged);
    if (inverted)
        QObject::connect(driver, changed, marker, [marker](float value) { marker->SetCurrentValue(1.0f - value); });
    else
        QObject::connect(driver, changed, marker, &cLevelIndicator::SetCurrentValue);
    if (const char *registered = driver->GetObjectName())
        ProcessingLinks::Queue(Selector(), liteParameter, registered, VALUE, false);
    return driver;
}

cMeterWidget *cGatePanelParts::MakeMeter(QWidget *panel, const char *name, const QRect &rect, short minimum,
                                         short maximum, int style, const sMeterWidgetImages *images)
{
    auto *meter = new cMeterWidget(panel);
    meter->setObjectName(QString::fromLatin1(name));
    meter->setGeometry(rect);
    meter->Init(minimum, maximum, cMeterWidget::eMeterStyle(style), images, GatePanelPartsDetail::METER_SCALE_OFFSET);
    return meter;
}

void cGatePanelParts::LinkMeters(cMeterWidget *sideChain, const std::string &sideChainName,
                                 cMeterWidget *gainReduction, const std::string &gainReductionName,
                                 cMeterWidgetDriverWrapper **sideChainDriver,
                                 cMeterWidgetDriverWrapper **gainReductionDriver)
{
    using namespace GatePanelPartsDetail;
    const QString sideChainObject = sideChain->objectName();
    const QString gainReductionObject = gainReduction->objectName();
    *sideChainDriver =
        new cMeterWidgetDriverWrapper(sideChain, sideChainName.c_str(), METER_ATTACK, METER_DECAY, false, 0);
    *gainReductionDriver =
        new cMeterWidgetDriverWrapper(gainReduction, gainReductionName.c_str(), METER_ATTACK, METER_DECAY, false, 0);
    (*gainReductionDriver)->SetAttackAndDecayStep(METER_ATTACK, GR_DECAY);
    // The wrappers name their meters after themselves; the panel's names go
    // back on.
    sideChain->setObjectName(sideChainObject);
    gainReduction->setObjectName(gainReductionObject);
    ProcessingLinks::Queue(Selector(), S::PARAM_GATE_IN, (*gainReductionDriver)->GetObjectName().toStdString(),
                           cMeterNet::M_METER_DISPLAY_TOGGLE, false);
    (*sideChainDriver)->Link(MeteringProtocol::METERING_REPEATER_NAME, MeteringProtocol::P_SELECTED_GATE_SIDE_CHAIN, 0);
    (*gainReductionDriver)
        ->Link(MeteringProtocol::METERING_REPEATER_NAME, MeteringProtocol::P_SELECTED_GATE_GAIN_REDUCTION, 0);
}

void cGatePanelParts::LinkBothWays(UWORD liteParameter, const std::string &driver)
{
    ProcessingLinks::Queue(Selector(), liteParameter, driver, GatePanelPartsDetail::VALUE, true);
}
