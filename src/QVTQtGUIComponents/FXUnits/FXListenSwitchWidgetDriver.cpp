/*
 * Keeps a listen switch and the monitor manager's listen sources in step. Reports arrive through
 * EntrypointMessage, which updates the PAFL number or the remembered source of one bus and then
 * lets SetSwitchState work out the lamp. In the other direction ActionTick compares the control's
 * state with mShownOn and publishes a difference as a request. mShownOn is the shared reference
 * for both paths: it holds the state last shown or asked for.
 */
#include "QVTQtGUIComponents/FXUnits/FXListenSwitchWidgetDriver.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/FXListenSwitchProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"

#include <string>

namespace FXListenSwitchWidgetDriverDetail
{
namespace L = FXListenSwitchProtocol;

// The range test relies on the four FX points having consecutive values.
bool CarriesNumber(UBYTE point)
{
    return point >= MONITOR_FX_POINT_1 && point <= MONITOR_FX_POINT_4;
}

// With no rack discovered the prefix is empty and the monitor manager is addressed by its bare
// object name.
std::string RackPrefix()
{
    const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr ? rack->GetNamePrefix() : std::string();
}

const cSurfaceDiscoveryObject *Surface()
{
    return cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
}
} // namespace FXListenSwitchWidgetDriverDetail

cFXListenSwitchWidgetDriver::cFXListenSwitchWidgetDriver(const char *name, cSwitchControl *control,
                                                         eMonitorSourcePoint point, UBYTE number)
    : cNetObject(name, FXListenSwitchProtocol::NUMBER_OF_PARAMETERS, true, false), mControl(control),
      mPoint(point), mNumber(number)
{
    using namespace FXListenSwitchWidgetDriverDetail;
    if (mControl != nullptr)
    {
        mControl->SetName(name);
        // Matches the initial mShownOn of false, so the first tick does not take the starting
        // state for a press.
        mControl->SetState(0);
    }
    // Gives a starting bus until the link made in CreateAssignments reports one.
    if (const cSurfaceDiscoveryObject *surface = Surface())
        mPAFLNumber = surface->GetPAFLNumber();
    CreateAssignments();
}

void cFXListenSwitchWidgetDriver::CreateAssignments()
{
    using namespace FXListenSwitchWidgetDriverDetail;
    const cSurfaceDiscoveryObject *surface = Surface();
    const std::string surfacePrefix = surface != nullptr ? surface->GetNamePrefix() : std::string();
    const std::string monitor = RackPrefix() + MonitorManagerProtocol::OBJECT_NAME;
    RequestParameterLink(surfacePrefix + BankSwitcherProtocol::OBJECT_NAME, BankSwitcherProtocol::PARAM_PAFL_NUMBER,
                         GetName(), L::P_PAFL_NUMBER, true, false);
    // Every bus is followed, not just the current one, so a change of PAFL number can be answered
    // from the sources already remembered.
    for (UWORD bus = 0; bus < MonitorManagerProtocol::NUMBER_OF_LISTEN_BUSES; ++bus)
        RequestParameterLink(monitor, UWORD(MonitorManagerProtocol::PARAM_SOURCE + bus), GetName(),
                             UWORD(L::P_SOURCE + bus), true, true);
}

void cFXListenSwitchWidgetDriver::EntrypointMessage(cJTNetMessage &message)
{
    using namespace FXListenSwitchWidgetDriverDetail;
    switch (message.mMethod)
    {
    case L::P_PAFL_NUMBER:
        StorePAFLNumber(message);
        return;
    case L::P_SOURCE:
    case L::P_SOURCE + 1:
        // The distance from P_SOURCE is the bus index: P_SOURCE + 1 stands for bus 1.
        ExtractMonitorSourceInfoFromMessage(message, UBYTE(message.mMethod - L::P_SOURCE));
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cFXListenSwitchWidgetDriver::StorePAFLNumber(cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("\"%s\": an empty PAFL number is dropped", GetName());
        return;
    }
    const UBYTE pafl = message.GetDataBufferUBYTE(0);
    if (pafl == mPAFLNumber)
        return;
    mPAFLNumber = pafl;
    // The lamp may change although no source did, because another bus is now compared.
    SetSwitchState();
}

void cFXListenSwitchWidgetDriver::ExtractMonitorSourceInfoFromMessage(cJTNetMessage &message, UBYTE bus)
{
    using namespace FXListenSwitchWidgetDriverDetail;
    if (message.GetLength() < 1)
    {
        ERR_TRACE("\"%s\": an empty listen source of PAFL bus %u is dropped", GetName(), unsigned(bus));
        return;
    }
    sBusSource &source = mBuses[bus];
    source.mPoint = message.GetDataBufferUBYTE(0);
    // A point of an FX unit without its unit byte names none in particular.
    source.mNumber = CarriesNumber(source.mPoint) && message.GetLength() >= 2 ? message.GetDataBufferUBYTE(1) : 0;
    SetSwitchState();
}

// Lit only if both point and number match: a switch for MONITOR_FX_POINT_2 of unit 3 stays dark
// when the bus listens to the same point of unit 4. A PAFL number beyond the listen buses counts
// as off.
void cFXListenSwitchWidgetDriver::SetSwitchState()
{
    bool on = false;
    if (mPAFLNumber < MonitorManagerProtocol::NUMBER_OF_LISTEN_BUSES)
    {
        const sBusSource &source = mBuses[mPAFLNumber];
        on = source.mPoint == UBYTE(mPoint) && source.mNumber == mNumber;
    }
    if (on == mShownOn)
        return;
    // Recorded along with the control's state, so that ActionTick does not send a reported change
    // back as a request.
    mShownOn = on;
    if (mControl != nullptr)
        mControl->SetState(on ? 1 : 0);
}

void cFXListenSwitchWidgetDriver::ActionTick()
{
    using namespace FXListenSwitchWidgetDriverDetail;
    if (mControl == nullptr)
        return;
    // An out-of-range PAFL number leaves mShownOn untouched, so the difference remains and is
    // looked at again on the next tick.
    const bool wanted = UBYTE(mControl->mCurrentState) != 0;
    if (wanted == mShownOn || mPAFLNumber >= MonitorManagerProtocol::NUMBER_OF_LISTEN_BUSES)
        return;
    // Assumed at once, so one press publishes once. The bus source itself is left alone until a
    // report arrives, and SetSwitchState then corrects the lamp if the report disagrees.
    mShownOn = wanted;
    cJTNetMessage payload(2);
    if (wanted)
    {
        payload.SetLength(2);
        payload.SetDataBufferUBYTE(UBYTE(mPoint), 0);
        payload.SetDataBufferUBYTE(mNumber, 1);
    }
    else
    {
        // Switching off sends the single point byte 0, with no unit byte.
        payload.SetLength(1);
        payload.SetDataBufferUBYTE(0, 0);
    }
    Publish(UWORD(L::P_SOURCE + mPAFLNumber), payload);
}
