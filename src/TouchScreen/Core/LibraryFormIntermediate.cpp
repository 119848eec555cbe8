/*
 * Relays the Libraries switch state between the network objects and Qt signals. A request to light
 * or clear the switch is posted to this object itself and goes out from EntrypointMessage as a
 * switch state, while a state reported by the switch goes to SwitchReported. The atomic disabled
 * flag, shared by both threads, decides whether a report is passed on or answered with off.
 */
#include "TouchScreen/Core/LibraryFormIntermediate.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/PostToSelf.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/LibraryFormProtocol.h"

cLibraryFormIntermediate::cLibraryFormIntermediate(QObject *parent, const std::string &surfacePrefix)
    : QObject(parent), cNetObject(LibraryFormProtocol::INTERMEDIATE_NAME, LibraryFormProtocol::INTERMEDIATE_PARAMETERS,
                                  false, false)
{
    // Lets the type be carried as an argument through queued connections.
    qRegisterMetaType<eTouchScreenType>("eTouchScreenType");
    CreateAssignments(surfacePrefix);
}

cLibraryFormIntermediate::~cLibraryFormIntermediate() = default;

void cLibraryFormIntermediate::CreateAssignments(const std::string &surfacePrefix)
{
    namespace P = LibraryFormProtocol;
    RequestParameterLinkWithSyncByte(surfacePrefix + P::LIBRARIES_SWITCH_NAME, P::SWITCH_P_STATE, GetName(),
                                     P::P_SWITCH_STATE, 0, true);
}

void cLibraryFormIntermediate::SetLibrarySwitchOff(bool off)
{
    // Posting to itself moves the work to the dispatch thread, so callers need not be on it.
    PostByteToSelf(*this, LibraryFormProtocol::P_SET_SWITCH, off ? 0 : 1);
}

void cLibraryFormIntermediate::SetLibrarySwitchDisabled(eTouchScreenType type, bool disabled, bool shown)
{
    if (type != TOUCHSCREEN_PROCESSING && type != TOUCHSCREEN_UNIFIED)
        return;
    // Stored before the LED request is posted. Enabled and shown posts 1; enabled but not shown,
    // or disabled, posts 0.
    mDisabled.store(disabled);
    SetLibrarySwitchOff(disabled || !shown);
}

void cLibraryFormIntermediate::EntrypointMessage(cJTNetMessage &message)
{
    namespace P = LibraryFormProtocol;
    if (message.mMethod != P::P_SET_SWITCH && message.mMethod != P::P_SWITCH_STATE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Both methods read byte 0, so an empty message must stop here.
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Empty Libraries switch message to 0x%04x dropped", unsigned(message.mMethod));
        return;
    }
    if (message.mMethod == P::P_SWITCH_STATE)
    {
        SwitchReported(message);
        return;
    }
    // The request goes out under the state method with its addressing and byte unchanged; it emits
    // no signal and does not look at mDisabled.
    cJTNetMessage state(1);
    state.mConnectionId = message.mConnectionId;
    state.mDestination = message.mDestination;
    state.mSource = message.mSource;
    state.mMethod = P::P_SWITCH_STATE;
    state.SetLength(1);
    state.SetDataBufferUBYTE(message.GetDataBufferUBYTE(0), 0);
    InformOtherObjects(state);
}

void cLibraryFormIntermediate::SwitchReported(const cJTNetMessage &message)
{
    // While disabled, a report of either state is answered with 0, and the popups are told false
    // whatever the switch said.
    if (mDisabled.load())
    {
        cJTNetMessage off(1);
        off.mConnectionId = LOCAL_CONNECTION_ID;
        off.mDestination = GetHandle();
        off.mSource = GetHandle();
        off.mMethod = LibraryFormProtocol::P_SWITCH_STATE;
        off.SetLength(1);
        off.SetDataBufferUBYTE(0, 0);
        InformOtherObjects(off);
        emit LibrarySwitchStatusChanged(false);
        return;
    }
    const bool state = message.GetDataBufferUBYTE(0) != 0;
    // Emitted before the status change, so a receiver of both signals on one thread gets this one
    // first.
    emit LibrarySwitchToCloseHelp(state);
    emit LibrarySwitchStatusChanged(state);
    InformOtherObjects(message);
}
