/*
 * Answers a unit's identification queries and keeps its name, version text, MIDI channel and
 * connection count. Messages are sorted by method: queries build their payload in mMessage and go
 * out through ReplyOK, settings are stored or handed to the unit's virtual handlers, and other
 * methods fall to cNetObject. The tick watches the connection count, and UpdateNewObject gives a
 * new listener the current value. Replies share mMessage, so one payload must be sent before the
 * next is built.
 */
#include "QVTCommon/ZKBoxIdentificationBase.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/NetworkConnection.h"
#include "QVTCommon/ApplicationBase/ProductVersion.h"
#include "QVTCommon/ParameterInform.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"

#include <cstring>

namespace UnitIdent = IdentificationProtocol;

cZKBoxIdentificationBase::cZKBoxIdentificationBase(const char *name, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, true, false)
    , mVersionText(PRODUCT_FULL_VERSION_TEXT)
    , mNumberOfConnections(NetworkGetNumberOfConnections())
{
    // At most 16 bytes are copied, so the 17th, zeroed by the member's initialiser, remains the
    // terminator.
    std::strncpy(mUnitName, DEFAULT_UNIT_NAME, UnitIdent::UNIT_NAME_LENGTH);
}

cZKBoxIdentificationBase::~cZKBoxIdentificationBase() = default;

void cZKBoxIdentificationBase::ReplyOK(const cJTNetMessage &request, UWORD length)
{
    mMessage.SetLength(length);
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

bool cZKBoxIdentificationBase::IsLongEnough(const cJTNetMessage &message, int length, const char *what) const
{
    if (message.GetLength() >= length)
        return true;
    ERR_TRACE("%s: %s of %d bytes refused, %d needed", GetName(), what, message.GetLength(), length);
    return false;
}

// `text` must not point into mUnitName, which is cleared before the copy; an `available` of zero
// or less leaves the name empty.
void cZKBoxIdentificationBase::SetUnitName(const char *text, int available)
{
    // The 16 bytes of the field as they stand, so that the name query gives
    // back what was set, bytes after a NUL included.
    std::memset(mUnitName, 0, sizeof mUnitName);
    for (int i = 0; i < UnitIdent::UNIT_NAME_LENGTH && i < available; ++i)
        mUnitName[i] = text[i];
    if (mUnitName[UnitIdent::UNIT_NAME_LENGTH - 1] == '\0')
        return; // a shorter name keeps its blanks
    // Sixteen bytes holding "Desk" and 12 blanks lose bytes 15 down to 4 and end as "Desk"; a
    // field of blanks alone ends empty.
    for (int i = UnitIdent::UNIT_NAME_LENGTH - 1; i >= 0 && mUnitName[i] == ' '; --i)
        mUnitName[i] = '\0';
}

void cZKBoxIdentificationBase::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case UnitIdent::M_FIND_UNIT_TYPE:
        GetBoxType(message);
        break;
    case UnitIdent::M_FIND_BOOT_STATUS:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(GetBootStatus()), 0);
        ReplyOK(message, 1);
        break;
    case UnitIdent::M_FIND_VERSION_STRING:
    {
        // size() leaves out the terminating NUL, so the receiver must take the end of the text
        // from the message length.
        const UWORD length = UWORD(mVersionText.size());
        mMessage.SetLength(length);
        std::memcpy(mMessage.GetDataBuffer(), mVersionText.data(), length);
        ReplyOK(message, length);
        break;
    }
    case UnitIdent::M_FIND_UNIT_NAME:
        mMessage.SetLength(UnitIdent::UNIT_NAME_LENGTH);
        std::memcpy(mMessage.GetDataBuffer(), mUnitName, UnitIdent::UNIT_NAME_LENGTH);
        ReplyOK(message, UnitIdent::UNIT_NAME_LENGTH);
        break;
    case UnitIdent::M_SET_UNIT_NAME:
        // Nothing is read past the payload: what it does not carry of the
        // 16 bytes counts as NUL, so a short or unterminated name is taken
        // as far as it goes.
        SetUnitName(message.GetDataBufferString(0), message.GetLength());
        // Called once the new name is stored, so an override can read it with GetUnitName.
        UnitNameChanged();
        break;
    case UnitIdent::M_FIND_NETWORK_SETTINGS:
        GetNetworkSettings(message);
        break;
    case UnitIdent::M_SET_NETWORK_SETTINGS:
        SetNetworkSettingsFromMessage(message);
        break;
    case UnitIdent::P_MIDI_CHANNEL:
        if (!IsLongEnough(message, 1, "MIDI channel"))
            break;
        mMIDIChannel = message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cZKBoxIdentificationBase::ActionTick()
{
    const UBYTE connections = NetworkGetNumberOfConnections();
    // The constructor took the first count, so the first tick publishes only if it has changed
    // since.
    if (connections == mNumberOfConnections)
        return;
    mNumberOfConnections = connections;
    ParameterInform::PublishByte(*this, UnitIdent::P_NUMBER_OF_CONNECTIONS, connections);
}

void cZKBoxIdentificationBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    if (sourceMethod != UnitIdent::P_MIDI_CHANNEL && sourceMethod != UnitIdent::P_NUMBER_OF_CONNECTIONS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(1);
    // The test above lets two parameters through, so what is not the MIDI channel is the
    // connection count.
    mMessage.SetDataBufferUBYTE(sourceMethod == UnitIdent::P_MIDI_CHANNEL ? mMIDIChannel : mNumberOfConnections, 0);
    SendReply(connectionId, handle, destinationMethod);
}
