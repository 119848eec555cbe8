/*
 * Packs a screen request into a two-byte message, TFT state in byte 0 and screen state in byte 1,
 * and publishes it; requests coming in are unpacked from the same layout and raised as a signal.
 * The link to the echo is requested in the constructor.
 */
#include "TouchScreen/Core/ScreenStateNetObject.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SurfaceServicesProtocol.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"

cScreenStateNetObject::cScreenStateNetObject(eTouchScreenType type, const std::string &surfacePrefix)
    : QObject(nullptr), cNetObject(NameForType(type), TouchScreenShellProtocol::SCREEN_STATE_PARAMETERS),
      mSurfacePrefix(surfacePrefix)
{
    // Runs once the base and mSurfacePrefix are set up, because the link request uses both
    // GetName() and the prefix.
    CreateAssignments();
}

cScreenStateNetObject::~cScreenStateNetObject() = default;

const char *cScreenStateNetObject::NameForType(eTouchScreenType type)
{
    return type == TOUCHSCREEN_PROCESSING ? TouchScreenShellProtocol::PROCESSING_SCREEN_STATE_NAME
                                          : TouchScreenShellProtocol::SETTINGS_SCREEN_STATE_NAME;
}

void cScreenStateNetObject::CreateAssignments()
{
    RequestParameterLink(mSurfacePrefix + SurfaceServicesProtocol::SCREEN_STATE_ECHO_NAME,
                         SurfaceServicesProtocol::P_SCREEN_STATE, GetName(), TouchScreenShellProtocol::P_SCREEN_STATE,
                         false, true);
}

// Each state travels as one byte, so values must lie in 0 to 255; 256 would arrive as 0.
void cScreenStateNetObject::SetScreenState(int tftState, int screenState)
{
    // The inherited message object is reused for each send, so its ids and length are set again
    // before the data is written.
    mMessage.mConnectionId = 0xFFFF;
    mMessage.mDestination = 0xFFFF;
    mMessage.SetLength(TouchScreenShellProtocol::SCREEN_STATE_LENGTH);
    mMessage.SetDataBufferUBYTE(UBYTE(tftState), 0);
    mMessage.SetDataBufferUBYTE(UBYTE(screenState), 1);
    Publish(TouchScreenShellProtocol::P_SCREEN_STATE, mMessage);
}

void cScreenStateNetObject::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != TouchScreenShellProtocol::P_SCREEN_STATE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Both bytes must be present before they are read below; a longer request passes and its extra
    // bytes are ignored.
    if (message.GetLength() < TouchScreenShellProtocol::SCREEN_STATE_LENGTH)
    {
        ERR_TRACE("Screen state request of %d bytes dropped", int(message.GetLength()));
        return;
    }
    emit ScreenRequestReceived(message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1));
}
