#include "TouchScreen/Forms/Processing/GateForm.h"

#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/GateExpanderPanelsProtocol.h"
#include "QVTCommon/RirizOdu/GateTypes.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Processing/Gate/DualExpander.h"
#include "TouchScreen/Forms/Processing/Gate/GatePanelParts.h"
#include "TouchScreen/Forms/Processing/Gate/SourceExpander.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

namespace GateFormDetail
{
// Where the expander panels sit on the page, in design pixels.
constexpr int PANEL_X = 155;
constexpr int PANEL_Y = 95;
} // namespace GateFormDetail

cGateForm::cGateForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    using namespace GateFormDetail;
    setObjectName(QStringLiteral("GateForm"));
    SetHelpName(QStringLiteral("Gate"));
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(790 * factor), int(560 * factor));

    const std::string prefix = cControlData::ApplyPrefix(GetTouchScreenType(), "").mName;
    mDualExpander = new cDualExpander(GetControlFlags(), GetExternalControllerManager(), prefix, this);
    mSourceExpander = new cSourceExpander(GetControlFlags(), GetExternalControllerManager(), prefix, this);
    for (QWidget *panel : {static_cast<QWidget *>(mDualExpander), static_cast<QWidget *>(mSourceExpander)})
    {
        panel->move(cQVTScreenScaling::GetScaledGeometry(PANEL_X, PANEL_Y, 0, 0).topLeft());
        panel->hide();
    }

    const sNetObjectName watcher =
        cControlData::ApplyPrefix(GetTouchScreenType(), GateExpanderPanelsProtocol::GATE_TYPE_WATCHER);
    mGateType = std::make_unique<cQtSignalSlotSwitchDriver>(watcher.mName, cQtSignalSlotSwitchDriver::DEFAULT_READ_REPORT_PERIOD, false);
    using tIntSignal = void (cQtSignalSlotSwitchDriver::*)(int);
    connect(mGateType.get(), static_cast<tIntSignal>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cGateForm::GateTypeChanged, Qt::QueuedConnection);
    ProcessingLinks::Queue(cGatePanelParts::Selector(), ChannelSelectorProtocol::PARAM_GATE_TYPE, watcher.mName,
                           PARAMETER_BASE, false);
}

cGateForm::~cGateForm() = default;

void cGateForm::GateTypeChanged(int Type)
{
    mDualExpander->setVisible(Type == GATE_TYPE_DUAL_EXPANDER);
    mSourceExpander->setVisible(Type == GATE_TYPE_SOURCE_EXPANDER);
}
