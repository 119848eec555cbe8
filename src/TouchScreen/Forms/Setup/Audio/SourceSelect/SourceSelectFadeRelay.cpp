/*
 * Stands between the page's fade controls and the source selector clients, so that one pair of
 * controls can serve whichever selector is chosen. It keeps the fade times of all selectors in
 * mTimes. A time from a client is stored, and published to the controls if its selector is the
 * chosen one; a time from a control is stored for the chosen selector, sent to its client and
 * passed to the other listeners. Choosing another selector publishes its two stored times.
 */
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectFadeRelay.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SourceSelectPageProtocol.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorManager.h"

cSourceSelectFadeRelay::cSourceSelectFadeRelay(const std::string &name, const cSourceSelectorManager *manager)
    : cNetObject(name.c_str(), SourceSelectPageProtocol::RELAY_PARAMETERS)
{
    namespace P = SourceSelectPageProtocol;
    // A selector without a client keeps the invalid handle, which later means that nothing is
    // forwarded to it.
    mClientHandles.fill(INVALID_HANDLE);
    if (manager == nullptr)
        return;
    for (int selector = 0; selector < NUMBER_OF_SELECTORS; ++selector)
    {
        const cSourceSelectorClient *client = manager->GetSourceSelectorClient(selector);
        if (client == nullptr)
            continue;
        mClientHandles[size_t(selector)] = client->GetHandle();
        // The client's times arrive on parameters of their own, apart from those of the controls,
        // so the method of a message tells which side it came from.
        RequestParameterLink(client->GetName(), SourceSelectorProtocol::P_FADE_IN_TIME, name,
                             P::P_RELAY_CLIENT_FADE_IN, true, false);
        RequestParameterLink(client->GetName(), SourceSelectorProtocol::P_FADE_OUT_TIME, name,
                             P::P_RELAY_CLIENT_FADE_OUT, true, false);
    }
}

int cSourceSelectFadeRelay::TimeOfControlParameter(UWORD method)
{
    namespace P = SourceSelectPageProtocol;
    // The result is also the second index into mTimes: 0 for fade in, 1 for fade out, -1 for any
    // other parameter.
    return method == P::P_RELAY_FADE_IN ? 0 : method == P::P_RELAY_FADE_OUT ? 1 : -1;
}

int cSourceSelectFadeRelay::TimeOfClientParameter(UWORD method)
{
    namespace P = SourceSelectPageProtocol;
    return method == P::P_RELAY_CLIENT_FADE_IN ? 0 : method == P::P_RELAY_CLIENT_FADE_OUT ? 1 : -1;
}

int cSourceSelectFadeRelay::SelectorOfHandle(UWORD handle) const
{
    // The invalid handle is ruled out because selectors without a client hold it and would
    // otherwise match.
    for (int selector = 0; selector < NUMBER_OF_SELECTORS; ++selector)
        if (mClientHandles[size_t(selector)] == handle && handle != INVALID_HANDLE)
            return selector;
    return -1;
}

void cSourceSelectFadeRelay::SetSelector(int selector)
{
    if (selector < 0 || selector >= NUMBER_OF_SELECTORS)
    {
        ERR_TRACE("Source selector %d out of range for the fade controls", selector);
        return;
    }
    cSyscallPollLocker lock;
    if (selector == mSelector)
        return;
    // Set before publishing, since PublishTime takes the times of mSelector.
    mSelector = selector;
    PublishTime(0);
    PublishTime(1);
}

void cSourceSelectFadeRelay::PublishTime(int time)
{
    namespace P = SourceSelectPageProtocol;
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(mTimes[size_t(mSelector)][size_t(time)], 0);
    Publish(time == 0 ? P::P_RELAY_FADE_IN : P::P_RELAY_FADE_OUT, mMessage);
}

void cSourceSelectFadeRelay::EntrypointMessage(cJTNetMessage &message)
{
    const int fromControl = TimeOfControlParameter(message.mMethod);
    const int fromClient = TimeOfClientParameter(message.mMethod);
    if (fromControl < 0 && fromClient < 0)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The value is a two-byte word, so the length is checked before it is read.
    if (!ControlMessageHasLength(*this, message, 2))
        return;
    const UWORD value = message.GetDataBufferUWORD(0);
    if (fromClient >= 0)
    {
        // The stored handles are those of local objects; the same number from another connection
        // must not count as a client.
        const int selector = message.mConnectionId == LOCAL_CONNECTION_ID ? SelectorOfHandle(message.mSource) : -1;
        if (selector < 0)
        {
            ERR_TRACE("Fade time from an object that is no source selector client refused");
            return;
        }
        mTimes[size_t(selector)][size_t(fromClient)] = value;
        // With selector 3 chosen, a fade-out time of 200 from selector 5's client goes to
        // mTimes[5][1] and is not published until 5 is chosen.
        if (selector == mSelector)
            PublishTime(fromClient);
        return;
    }
    // A control's change: the chosen client takes it, and the other
    // control of the same time, if any, hears it.
    mTimes[size_t(mSelector)][size_t(fromControl)] = value;
    const UWORD client = mClientHandles[size_t(mSelector)];
    // Without a client the new time is still stored and still passed to the other listeners.
    if (client != INVALID_HANDLE)
    {
        cJTNetMessage forward(2);
        forward.mConnectionId = LOCAL_CONNECTION_ID;
        forward.mDestination = client;
        forward.mSource = GetHandle();
        forward.mMethod = fromControl == 0 ? SourceSelectorProtocol::P_FADE_IN_TIME : SourceSelectorProtocol::P_FADE_OUT_TIME;
        forward.SetDataBufferUWORD(value, 0);
        SyscallSendMessage(forward);
    }
    InformOtherObjects(message);
}

void cSourceSelectFadeRelay::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    const int time = TimeOfControlParameter(sourceMethod);
    if (time < 0)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // A newly linked control gets the chosen selector's stored time at once, without waiting for
    // the next change.
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(mTimes[size_t(mSelector)][size_t(time)], 0);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}
