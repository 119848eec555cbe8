/*
 * Carries the calibration page's requests to the surface's manager and its replies back.
 * CreateAssignments sets up the parameter links first, then each request method goes through Send,
 * which publishes on one of those parameters. Replies arrive in EntrypointMessage and leave as Qt
 * signals.
 */
#include "TouchScreen/Forms/Setup/SetupUtility/FaderCalibrationClient.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/FaderCalibrationManagerProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"

#include <string>

namespace FaderCalibrationClientDetail
{
namespace P = FaderCalibrationManagerProtocol;
// The requests that go from this client to the manager, in link order.
constexpr UWORD TO_MANAGER[] = {P::M_ENTER,       P::M_CANCEL,      P::M_EXIT,      P::M_CALIBRATE,
                                P::M_START_MOTOR, P::P_MOTOR_CHECK, P::M_EXIT_MOTOR};
} // namespace FaderCalibrationClientDetail

cFaderCalibrationClient::cFaderCalibrationClient(const char *name)
    : QObject(nullptr), cNetObject(name, FaderCalibrationManagerProtocol::NUMBER_OF_PARAMETERS, false, false)
{
    // Queued connections copy their arguments through the meta-type system, so the enum has to be
    // registered for Calibrated to reach another thread.
    qRegisterMetaType<eFaderCalibrationPoint>("eFaderCalibrationPoint");
}

cFaderCalibrationClient::~cFaderCalibrationClient() = default;

void cFaderCalibrationClient::CreateAssignments()
{
    namespace P = FaderCalibrationManagerProtocol;
    cSyscallPollLocker lock;
    std::string manager;
    if (const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        manager = surface->GetNamePrefix();
    // The surface's name prefix goes in front of the object name. With no surface found, the links
    // are requested to the bare object name.
    manager += P::OBJECT_NAME;
    const std::string client = GetName();
    // The point link runs from manager to client, the opposite way to those requested in the loop.
    RequestParameterLink(manager, P::P_POINT, client, P::P_POINT, false, false);
    for (UWORD parameter : FaderCalibrationClientDetail::TO_MANAGER)
        RequestParameterLink(client, parameter, manager, parameter, false, parameter == P::P_MOTOR_CHECK);
}

void cFaderCalibrationClient::Send(UWORD parameter, int length, UBYTE value)
{
    // All sends share mInformMessage, so the lock must span setting its length, filling it and
    // publishing it.
    cSyscallPollLocker lock;
    mInformMessage.SetLength(UWORD(length));
    if (length > 0)
        mInformMessage.SetDataBufferUBYTE(value, 0);
    Publish(parameter, mInformMessage);
}

void cFaderCalibrationClient::EnterFaderCalibration() { Send(FaderCalibrationManagerProtocol::M_ENTER, 0, 0); }
void cFaderCalibrationClient::CancelFaderCalibration() { Send(FaderCalibrationManagerProtocol::M_CANCEL, 0, 0); }
void cFaderCalibrationClient::ExitFaderCalibration() { Send(FaderCalibrationManagerProtocol::M_EXIT, 0, 0); }

void cFaderCalibrationClient::Calibrate(eFaderCalibrationPoint point)
{
    Send(FaderCalibrationManagerProtocol::M_CALIBRATE, 1, UBYTE(point));
}

void cFaderCalibrationClient::StartFaderPIDCalibration()
{
    Send(FaderCalibrationManagerProtocol::M_START_MOTOR, 0, 0);
}

// The request carries no data. Its answer comes back on the same parameter and is handled in
// EntrypointMessage.
void cFaderCalibrationClient::CheckFaderPIDCalibration()
{
    Send(FaderCalibrationManagerProtocol::P_MOTOR_CHECK, 0, 0);
}

void cFaderCalibrationClient::ExitFaderPIDCalibration()
{
    Send(FaderCalibrationManagerProtocol::M_EXIT_MOTOR, 0, 0);
}

void cFaderCalibrationClient::EntrypointMessage(cJTNetMessage &message)
{
    namespace P = FaderCalibrationManagerProtocol;
    if (message.mMethod == P::P_POINT || message.mMethod == P::P_MOTOR_CHECK)
    {
        // Both replies carry their result in byte 0, so an empty message is dropped before that
        // byte is read.
        if (message.GetLength() < 1)
        {
            ERR_TRACE("Fader calibration: reply 0x%04x without its byte, dropped", message.mMethod);
            return;
        }
        // For a point reply the byte is the enum value, so 3 becomes
        // FADER_CALIBRATION_MINUS_30_DB. For a motor check, nonzero means done; zero emits
        // nothing, and the page hears no answer to that check.
        const UBYTE value = message.GetDataBufferUBYTE(0);
        if (message.mMethod == P::P_POINT)
            emit Calibrated(eFaderCalibrationPoint(value));
        else if (value != 0)
            emit PIDCalibrated();
        return;
    }
    cNetObject::EntrypointMessage(message);
}
