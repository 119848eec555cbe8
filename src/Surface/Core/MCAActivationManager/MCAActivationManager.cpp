/*
 * Holds an on/off mode for each DCA and one activation state directly in non-volatile storage, so
 * every change is kept as it is made. The global allow and force on mix switches are not stored
 * but worked out from the state, so the two can never both be on. Messages, local setters and
 * status recall all change these values and publish what follows from them; a new listener gets
 * its current value through FillValue. The constructor must have set the storage pointers before
 * anything else runs.
 */
#include "Surface/Core/MCAActivationManager/MCAActivationManager.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"

const char *const cMCAActivationManager::OBJECT_NAME = SurfaceObjectNames::MCA_ACTIVATION_MANAGER;

namespace MCAActivationManagerDetail
{
// Returns raw storage without initialising it, so the values of the last run are still there to be
// checked by the constructor.
template <typename T> T *AllocateMCARegion(cNonVolatileStorageManager &storage, int count = 1)
{
    return static_cast<T *>(storage.AllocateBBSRAM(qint64(sizeof(T)) * count));
}
// Takes an int so that a full stored value or a message byte can be tested before it is cast to
// the enum. Values 0 to 2 pass.
bool IsValidState(int state) { return state >= MCA_ACTIVATION_OFF && state <= MCA_ACTIVATION_FORCE_ON_MIX; }
} // namespace MCAActivationManagerDetail

cMCAActivationManager::cMCAActivationManager(cNonVolatileStorageManager &storage)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS)
{
    using namespace MCAActivationManagerDetail;
    // The allocator is given sizes only, so the order and sizes of these four requests decide
    // which bytes each field gets. Changing them would make stored data be read as something else.
    // The sentinels enclose the data on both sides.
    mBeginSentinel = AllocateMCARegion<UWORD>(storage);
    mModes = AllocateMCARegion<UBYTE>(storage, NUMBER_OF_DCAS);
    mState = AllocateMCARegion<SLONG>(storage);
    mEndSentinel = AllocateMCARegion<UWORD>(storage);
    // A state the store should never hold is no better than a lost store.
    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, OBJECT_NAME) ||
        !IsValidState(*mState))
    {
        // The defaults are written before the sentinels, so the region is marked as good only once
        // its content is.
        LoadDefaults();
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
}

cMCAActivationManager::~cMCAActivationManager() = default;

void cMCAActivationManager::LoadDefaults()
{
    for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        mModes[dca] = 0;
    *mState = MCA_ACTIVATION_OFF;
}

void cMCAActivationManager::PublishByte(UWORD parameter, UBYTE value)
{
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(value, 0);
    Publish(parameter, mInformMessage);
}

void cMCAActivationManager::PublishState() { PublishByte(PARAM_STATE, UBYTE(*mState)); }

// Stores the mode but does not publish it; callers do that or pass the message on. The caller must
// keep dca below 24.
void cMCAActivationManager::ApplyMode(UBYTE dca, bool on)
{
    // Worked out before the store overwrites the old mode. With the state off, switching DCA 5
    // from off to on sends the output word once; a repeated "on" sends nothing. Force on mix does
    // not count as global allow, so the word is sent then too.
    const bool entering = on && mModes[dca] == 0;
    mModes[dca] = on ? 1 : 0;
    if (!entering || *mState == MCA_ACTIVATION_GLOBAL_ALLOW)
        return;
    mInformMessage.SetLength(2);
    mInformMessage.SetDataBufferUWORD(OUTPUT_MCA_NOT_ALLOWED, 0);
    Publish(PARAM_OUTPUT, mInformMessage);
}

// Publishes both switches but leaves the state parameter to the caller. Going from 1 to 2 sends
// allow 0 and force 1 and returns true; an equal state sends nothing and returns false.
bool cMCAActivationManager::ApplyState(eMCAActivationState state)
{
    if (*mState == state)
        return false;
    *mState = state;
    PublishByte(PARAM_GLOBAL_ALLOW, state == MCA_ACTIVATION_GLOBAL_ALLOW);
    PublishByte(PARAM_FORCE_ON_MIX, state == MCA_ACTIVATION_FORCE_ON_MIX);
    return true;
}

void cMCAActivationManager::SetMCAMode(UBYTE dca, bool on)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        ERR_TRACE("MCA mode of DCA %d refused", int(dca));
        return;
    }
    ApplyMode(dca, on);
    PublishByte(UWORD(PARAM_MCA_MODE + dca), on);
}

// Either value ends force on mix: true gives state 1 and false gives state 0, whichever state was
// in force.
void cMCAActivationManager::SetMCAAllowed(bool allowed)
{
    *mState = allowed ? MCA_ACTIVATION_GLOBAL_ALLOW : MCA_ACTIVATION_OFF;
    PublishByte(PARAM_FORCE_ON_MIX, 0);
    PublishState();
}

void cMCAActivationManager::SetForceMCAOnMix(bool on)
{
    *mState = on ? MCA_ACTIVATION_FORCE_ON_MIX : MCA_ACTIVATION_OFF;
    PublishByte(PARAM_GLOBAL_ALLOW, 0);
    PublishState();
}

void cMCAActivationManager::SetMCAActivationState(eMCAActivationState state)
{
    if (!MCAActivationManagerDetail::IsValidState(state))
    {
        ERR_TRACE("MCA activation state %d refused", int(state));
        return;
    }
    ApplyState(state);
    PublishState();
}

void cMCAActivationManager::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method >= PARAM_MCA_MODE && method < PARAM_MCA_MODE + NUMBER_OF_PARAMETERS)
    {
        if (message.GetLength() < 1)
        {
            ERR_TRACE("MCA activation parameter 0x%04X without a value", int(method));
            return;
        }
        const UBYTE value = message.GetDataBufferUBYTE(0);
        // The DCA is the distance from the first mode parameter: 0x1005 minus 0x1000 is DCA 5. The
        // enclosing range check and this test keep it between 0 and 23.
        if (method < PARAM_GLOBAL_ALLOW)
            ApplyMode(UBYTE(method - PARAM_MCA_MODE), value != 0);
        else if (method == PARAM_GLOBAL_ALLOW)
            SetMCAAllowed(value != 0);
        else if (method == PARAM_FORCE_ON_MIX)
            SetForceMCAOnMix(value != 0);
        else if (method == PARAM_STATE)
        {
            if (!MCAActivationManagerDetail::IsValidState(value))
            {
                ERR_TRACE("MCA activation state %d refused", int(value));
                return;
            }
            // This tells the two switches; the state itself reaches the others with the message
            // passed on below. A refused state returns earlier and is not passed on.
            ApplyState(eMCAActivationState(value));
        }
        else
            return; // the output word is only sent
        InformOtherObjects(message);
        return;
    }
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

// The status is 26 bytes: the version at 0, the modes at 1 to 24 and the state at 25. SetStatus
// reads the same layout, so the two must change together.
void cMCAActivationManager::GetStatus(const cJTNetMessage &request)
{
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(CURRENT_VERSION, 0);
    for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        mMessage.SetDataBufferUBYTE(mModes[dca], 1 + dca);
    mMessage.SetDataBufferUBYTE(UBYTE(*mState), 1 + NUMBER_OF_DCAS);
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

void cMCAActivationManager::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("MCA activation status without a version");
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    // Only newer versions are refused; a lower number is read with the present layout.
    if (version > CURRENT_VERSION)
    {
        ERR_TRACE("Invalid version number: %d", int(version));
        return;
    }
    // Refused whole: a part-applied status would mix two shows.
    if (message.GetLength() < STATUS_LENGTH)
    {
        ERR_TRACE("MCA activation status of %d bytes refused, %d needed", int(message.GetLength()), STATUS_LENGTH);
        return;
    }
    // Only modes that differ are stored and published. The recall does not go through ApplyMode,
    // so it never sends the output word.
    for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        const UBYTE on = message.GetDataBufferUBYTE(1 + dca) != 0 ? 1 : 0;
        if (mModes[dca] == on)
            continue;
        mModes[dca] = on;
        PublishByte(UWORD(PARAM_MCA_MODE + dca), on);
    }
    // A state no unit makes keeps the one in force; the modes still recall.
    const UBYTE state = message.GetDataBufferUBYTE(1 + NUMBER_OF_DCAS);
    if (!MCAActivationManagerDetail::IsValidState(state))
    {
        ERR_TRACE("MCA activation status with state %d: state kept", int(state));
        return;
    }
    if (ApplyState(eMCAActivationState(state)))
        PublishState();
}

// Returns false for the output word, which has no lasting value to report, and for unknown
// parameters; the message is then untouched and UpdateNewObject hands the request to the base
// class.
bool cMCAActivationManager::FillValue(UWORD parameter, cJTNetMessage &message) const
{
    UBYTE value = 0;
    if (parameter >= PARAM_MCA_MODE && parameter < PARAM_GLOBAL_ALLOW)
        value = mModes[parameter - PARAM_MCA_MODE];
    else if (parameter == PARAM_GLOBAL_ALLOW)
        value = *mState == MCA_ACTIVATION_GLOBAL_ALLOW;
    else if (parameter == PARAM_FORCE_ON_MIX)
        value = *mState == MCA_ACTIVATION_FORCE_ON_MIX;
    else if (parameter == PARAM_STATE)
        value = UBYTE(*mState);
    else
        return false;
    message.SetLength(1);
    message.SetDataBufferUBYTE(value, 0);
    return true;
}

void cMCAActivationManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    if (!FillValue(sourceMethod, mMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}
