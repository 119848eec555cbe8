/*
 * Stands in the user interface for one dynamics unit, keeping its type, side chain and insert
 * state and its place in the audio patch. Type and side chain requests are posted to the client
 * itself; the message handler then stores the state, signals the screens and informs linked
 * objects. Controls link either to the unit directly or, once a host prefix is known, to relay
 * controllers made on demand. The stored state is guarded by mStateMutex and the relays by the
 * syscall poll lock. Where both are needed the poll lock is taken first, so never take it while
 * holding the mutex.
 */
#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/PostToSelf.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>

namespace DynamicsUnitClientDetail
{
// Object names go out into OBJECT_PATH_SIZE bytes, cut and terminated.
void CopyName(char *out, const std::string &name)
{
    // One byte is kept back for the terminator, so a longer name is cut rather than overrun. The
    // caller's buffer must hold OBJECT_PATH_SIZE bytes.
    const size_t length = std::min(name.size(), size_t(OBJECT_PATH_SIZE - 1));
    std::memcpy(out, name.data(), length);
    out[length] = '\0';
}
} // namespace DynamicsUnitClientDetail

// Relay for one parameter point, limited to the range of the point's type and starting at the
// default that CreateCCIntermediate looks up.
cDynamicsUnitClient::cDyncCCIntermediate::cDyncCCIntermediate(const char *name, UWORD minimum, UWORD maximum,
                                                              UWORD value)
    : cContinuousControllerDriver(name, minimum, maximum, false, true), mValue(value)
{
    // The controller takes the default at once, before the unit's first sync.
    if (cContinuousController *controller = GetController())
        controller->ActionTick();
}

cDynamicsUnitClient::cDynamicsUnitClient(UBYTE number, const char *name, cAudioSendReceivePointManager *points)
    : QObject(nullptr), cNetObject(name, DynamicsUnitProtocol::CLIENT_NUMBER_OF_PARAMETERS, false, false),
      cAudioReceivePointParent(AUDIO_POINT_PARENT_DYNAMICS_UNIT),
      cAudioSendPointParent(AUDIO_POINT_PARENT_DYNAMICS_UNIT), mNumber(number), mPoints(points)
{
    setObjectName(QString::fromLatin1(name));
    // Bands key themselves until the unit says otherwise.
    for (int n = 0; n < 8; ++n)
        mSideChain.mFlags[size_t(n)] = true;
    // The claims use mNumber and mPoints, which the initialiser list has already set.
    ClaimParentage();
}

cDynamicsUnitClient::~cDynamicsUnitClient()
{
    {
        // The owner's deleter has taken the client out of the router; its
        // relays go under the same lock before the points are freed. No
        // link removal is asked for: the rack goes with the user interface.
        cSyscallPollLocker lock;
        for (auto &relay : mRelays)
            relay.reset();
    }
    // The block above has ended, so the points are released without the poll lock held.
    ReleaseAllReceivePoints();
    ReleaseAllSendPoints();
}

void cDynamicsUnitClient::ClaimParentage()
{
    ClaimChildTarget(TARGET_DYNAMICS_UNIT_INPUT, mNumber, mPoints, true);
    ClaimChildSource(SOURCE_DYNAMICS_UNIT, mNumber, mPoints, true);
}

void cDynamicsUnitClient::SetPairedUnit(cDynamicsUnitClient *paired)
{
    // A partner is set once; a second call is traced and leaves the first in place. The client
    // does not own its partner.
    if (mPaired != nullptr)
    {
        ERR_TRACE("Paired Unit already set! %s", mPaired->GetName());
        return;
    }
    mPaired = paired;
}

// ------------------------------------------------------------- links

std::string cDynamicsUnitClient::UnitName() const { return DynamicsUnitProtocol::UnitName(mTargetPrefix, mNumber); }

void cDynamicsUnitClient::SetTargetHostNameAndLink(const char *prefix)
{
    namespace P = DynamicsUnitProtocol;
    const char *given = prefix != nullptr ? prefix : "";
    const size_t length = std::strlen(given);
    // A null or empty prefix leaves the stored prefix and mRemote as they are, but the links below
    // are still requested.
    if (length > 0)
    {
        size_t kept = length;
        if (kept > size_t(P::NAME_PREFIX_CHARACTERS))
        {
            ERR_TRACE("%s: unit name prefix of %d characters cut to %d", GetName(), int(length),
                      P::NAME_PREFIX_CHARACTERS);
            kept = size_t(P::NAME_PREFIX_CHARACTERS);
        }
        // The buffer needs NAME_PREFIX_CHARACTERS + 1 bytes; the prefix was cut above to leave
        // room for the terminator.
        std::memcpy(mTargetPrefix, given, kept);
        mTargetPrefix[kept] = '\0';
        // From here on, controls are sent to relays instead of the unit's own parameters.
        mRemote = true;
    }
    // Built after the copy, because the name contains the prefix just stored.
    const std::string unit = UnitName();
    RequestParameterLink(unit, P::P_TYPE, GetName(), P::P_CLIENT_TYPE, true, true);
    RequestParameterLink(unit, P::P_SIDE_CHAIN_SOURCE, GetName(), P::P_CLIENT_SIDE_CHAIN, true, true);
    // Runs from client to unit, opposite to the notice below: what ResetUnit publishes arrives at
    // the unit as a request to load its defaults.
    RequestParameterLink(GetName(), P::P_CLIENT_RESET, unit, P::P_LOAD_DEFAULTS, false, false);
    RequestParameterLink(unit, P::P_NEW_STATE_NOTICE, GetName(), P::P_CLIENT_NEW_STATE_NOTICE, false, false);
}

void cDynamicsUnitClient::GetCCNameToLinkTo(char *out, UWORD point)
{
    if (out == nullptr)
        return;
    // The name belongs with the two parameter numbers below and all three follow mRemote. For
    // point 7 a remote client gives the relay's name and the controller's value parameter;
    // otherwise it is the unit's name and P_POINT_VALUE + 7.
    if (mRemote && point < NUMBER_OF_PRAVEL_PARAM_POINTS)
    {
        // The relay is made before its name is handed out, so that the caller's link has an object
        // to find.
        CreateCCIntermediate(point);
        DynamicsUnitClientDetail::CopyName(out, DynamicsUnitProtocol::RelayName(mNumber, point));
        return;
    }
    SetCCName(out);
}

UWORD cDynamicsUnitClient::GetCCRangeParamToLinkTo(UWORD point) const
{
    return mRemote ? cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE
                   : UWORD(DynamicsUnitProtocol::P_POINT_RANGE + point);
}

UWORD cDynamicsUnitClient::GetCCValueParamToLinkTo(UWORD point) const
{
    return mRemote ? cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE
                   : UWORD(DynamicsUnitProtocol::P_POINT_VALUE + point);
}

void cDynamicsUnitClient::CreateCCIntermediate(UWORD point)
{
    namespace P = DynamicsUnitProtocol;
    if (point >= NUMBER_OF_PRAVEL_PARAM_POINTS)
    {
        ERR_TRACE("%s: no parameter point %d", GetName(), int(point));
        return;
    }
    const std::string name = P::RelayName(mNumber, point);
    const std::string unit = UnitName();
    cSyscallPollLocker lock;
    // Tested under the lock, so that two callers cannot both make the relay. Asking again for the
    // same point is harmless and requests no second pair of links.
    if (mRelays[point] != nullptr)
        return;
    const sPravelParamTypeRecord &range = cDynamicsProgramDefines::GetParameterTypeForParamPoint(point);
    // The default follows the dynamics type held at this moment: point 17 starts at 10699 in type
    // 0 and at 21398 in type 1.
    mRelays[point] = std::make_unique<cDyncCCIntermediate>(
        name.c_str(), range.mMinimum, range.mMaximum,
        cDynamicsProgramDefines::GetDefaultValueForParamPoint(GetDynamicsType(), point));
    // The links name the relay as their destination, so they are requested once it exists and
    // under the same lock.
    RequestParameterLink(unit, UWORD(P::P_POINT_RANGE + point), name, cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE,
                         true, false);
    RequestParameterLink(unit, UWORD(P::P_POINT_VALUE + point), name, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE,
                         true, true);
}

cDynamicsUnitClient::cDyncCCIntermediate *cDynamicsUnitClient::GetCCIntermediate(UWORD point) const
{
    cSyscallPollLocker lock;
    // Null until the relay has been made, and for a point beyond the table. The client keeps
    // ownership.
    return point < NUMBER_OF_PRAVEL_PARAM_POINTS ? mRelays[point].get() : nullptr;
}

void cDynamicsUnitClient::SetCCName(char *out) const
{
    if (out != nullptr)
        DynamicsUnitClientDetail::CopyName(out, UnitName());
}

// ------------------------------------------------------------- requests

void cDynamicsUnitClient::UISetDynamicsType(eDynamicsType type)
{
    // Nothing is stored here: GetDynamicsType answers the former type until the message has passed
    // through EntrypointMessage.
    PostByteToSelf(*this, DynamicsUnitProtocol::P_CLIENT_TYPE, UBYTE(type));
}

void cDynamicsUnitClient::SetSideChainChannel(const bool *a, const bool *b, const bool *c, const bool *d,
                                              sChannelStripKey key)
{
    UBYTE payload[DynamicsUnitProtocol::SIDE_CHAIN_LENGTH] = {};
    const bool *groups[] = {a, b, c, d};
    // Each group given must have four flags; a null group leaves its four bytes at zero. Flag n of
    // group g goes to byte 4 * g + n, so c[2] lands in byte 10.
    for (int g = 0; g < 4; ++g)
        for (int n = 0; n < 4 && groups[g] != nullptr; ++n)
            payload[4 * g + n] = BoolToUBYTE(groups[g][n]);
    // Bytes 16 and 17 follow the sixteen flags. SetSideChainSource and UpdateNewObject use the
    // same layout, so all three must change together.
    payload[16] = UBYTE(key.mChannelStripType);
    payload[17] = key.mChannelStripNumber;
    PostToSelf(*this, DynamicsUnitProtocol::P_CLIENT_SIDE_CHAIN, payload, sizeof payload);
}

void cDynamicsUnitClient::ResetUnit()
{
    cSyscallPollLocker lock;
    cJTNetMessage message(0);
    // The message carries no data; its arrival is the whole request. The client's own state is not
    // touched here.
    message.SetLength(0);
    Publish(DynamicsUnitProtocol::P_CLIENT_RESET, message);
}

eDynamicsType cDynamicsUnitClient::GetDynamicsType() const
{
    QMutexLocker lock(&mStateMutex);
    return mDynamicsType;
}

cDynamicsUnitClient::sSideChain cDynamicsUnitClient::GetSideChain() const
{
    QMutexLocker lock(&mStateMutex);
    // Returned as a copy made under the lock, so flags and source come from the same update.
    return mSideChain;
}

bool cDynamicsUnitClient::IsInsertIn() const
{
    QMutexLocker lock(&mStateMutex);
    return mInsertIn;
}

// ------------------------------------------------------------- messages

void cDynamicsUnitClient::EntrypointMessage(cJTNetMessage &message)
{
    namespace P = DynamicsUnitProtocol;
    // Lengths are checked before any byte is read, and a message that is too short is dropped
    // without reaching the linked objects.
    switch (message.mMethod)
    {
    case P::P_CLIENT_TYPE:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: empty dynamics type dropped", GetName());
            return;
        }
        UpdateDynamicsType(eDynamicsType(message.GetDataBufferUBYTE(0)));
        break;
    case P::P_CLIENT_SIDE_CHAIN:
        if (message.GetLength() < P::SIDE_CHAIN_LENGTH)
        {
            ERR_TRACE("%s: side chain of %d bytes dropped", GetName(), int(message.GetLength()));
            return;
        }
        SetSideChainSource(message);
        break;
    case P::P_CLIENT_INSERT_BYPASS:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: empty insert bypass dropped", GetName());
            return;
        }
        SetInsertIn(message);
        break;
    case P::P_CLIENT_NEW_STATE_NOTICE:
        // The notice has no content that is read here; it only raises the signal.
        emit SetStatusWarning();
        break;
    default:
        cNetObject::EntrypointMessage(message);
        // The base class has dealt with the message, so it must not run on to InformOtherObjects
        // below.
        return;
    }
    // Reached for each accepted message, even a dynamics type equal to the one already held.
    InformOtherObjects(message);
}

void cDynamicsUnitClient::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    namespace P = DynamicsUnitProtocol;
    // Answers a new link with the current value, in the same byte layout that EntrypointMessage
    // accepts.
    switch (sourceMethod)
    {
    case P::P_CLIENT_TYPE:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(GetDynamicsType()), 0);
        break;
    case P::P_CLIENT_SIDE_CHAIN:
    {
        const sSideChain side = GetSideChain();
        mMessage.SetLength(P::SIDE_CHAIN_LENGTH);
        for (int n = 0; n < P::SIDE_CHAIN_FLAGS; ++n)
            mMessage.SetDataBufferUBYTE(BoolToUBYTE(side.mFlags[size_t(n)]), UWORD(n));
        mMessage.SetDataBufferUBYTE(UBYTE(side.mSource.mChannelStripType), 16);
        mMessage.SetDataBufferUBYTE(side.mSource.mChannelStripNumber, 17);
        break;
    }
    case P::P_CLIENT_INSERT_BYPASS:
        mMessage.SetLength(1);
        // The parameter says "bypass" while the client stores "in", so the flag is inverted here
        // and again in SetInsertIn: an insert that is in goes out as 0.
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(!IsInsertIn()), 0);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

void cDynamicsUnitClient::UpdateDynamicsType(eDynamicsType type)
{
    {
        QMutexLocker lock(&mStateMutex);
        // A repeated type ends here without a signal, so screens do not rebuild for nothing.
        if (type == mDynamicsType)
            return;
        mDynamicsType = type;
    }
    // Emitted after the lock is gone, since a directly connected slot may call GetDynamicsType,
    // which takes the same mutex.
    emit DynamicsTypeChanged();
}

void cDynamicsUnitClient::SetSideChainSource(cJTNetMessage &message)
{
    // Decoded into a local first and stored in one assignment, so that a reader never sees new
    // flags with an old source.
    sSideChain side;
    for (int n = 0; n < DynamicsUnitProtocol::SIDE_CHAIN_FLAGS; ++n)
        side.mFlags[size_t(n)] = UBYTEToBool(message.GetDataBufferUBYTE(UWORD(n)));
    side.mSource.mChannelStripType = eChannelStripType(message.GetDataBufferUBYTE(16));
    side.mSource.mChannelStripNumber = message.GetDataBufferUBYTE(17);
    {
        QMutexLocker lock(&mStateMutex);
        mSideChain = side;
    }
    emit NetworkSelectedSource();
}

void cDynamicsUnitClient::SetInsertIn(cJTNetMessage &message)
{
    const bool in = !UBYTEToBool(message.GetDataBufferUBYTE(0));
    {
        QMutexLocker lock(&mStateMutex);
        mInsertIn = in;
    }
    emit InsertIn(in);
}

// ------------------------------------------------------------- patching

cAudioReceivePoint *cDynamicsUnitClient::GetAudioReceivePoint(UBYTE index) const
{
    const QList<cAudioReceivePoint *> &points = GetClaimedReceivePoints();
    if (index >= points.size())
    {
        ERR_TRACE("GetAudioReceivePoint(DynamicsTargetIndex:%d) out of range", int(index));
        return nullptr;
    }
    return points.at(index);
}

cAudioReceivePoint *cDynamicsUnitClient::GetFirstAudioReceivePoint() const
{
    // Unlike the indexed getter, an unclaimed input is answered with null and no trace, and the
    // getters built on this one pass that on as "no feed".
    const QList<cAudioReceivePoint *> &points = GetClaimedReceivePoints();
    return points.isEmpty() ? nullptr : points.first();
}

cAudioSendPoint *cDynamicsUnitClient::GetSendPointForFirstAudioReceivePoint() const
{
    const cAudioReceivePoint *input = GetFirstAudioReceivePoint();
    return input != nullptr ? input->GetSendPoint() : nullptr;
}

sAudioSource cDynamicsUnitClient::GetAudioSourceForFirstAudioReceivePoint() const
{
    const cAudioSendPoint *feed = GetSendPointForFirstAudioReceivePoint();
    return feed != nullptr ? feed->GetSource() : NO_AUDIO_SOURCE;
}

cAudioSendPoint *cDynamicsUnitClient::GetAudioSendPoint() const
{
    const QList<cAudioSendPoint *> &points = GetClaimedSendPoints();
    if (points.isEmpty())
    {
        ERR_TRACE("GecAudioSendPoint() was empty!");
        return nullptr;
    }
    return points.first();
}

cAudioReceivePoint *cDynamicsUnitClient::GetReceivePointForAudioSendPoint() const
{
    const cAudioSendPoint *output = GetAudioSendPoint();
    if (output == nullptr)
        return nullptr;
    // An output may feed several receive points; only the first is reported.
    const QList<cAudioReceivePoint *> fed = output->GetReceivePoints();
    return fed.isEmpty() ? nullptr : fed.first();
}

sAudioTarget cDynamicsUnitClient::GetAudioTargetForAudioSendPoint() const
{
    const cAudioReceivePoint *target = GetReceivePointForAudioSendPoint();
    return target != nullptr ? sAudioTarget{target->GetTargetType(), target->GetTargetNumber()}
                             : sAudioTarget{INVALID_TARGET, 0};
}

bool cDynamicsUnitClient::IsInputFed() const
{
    const cAudioSendPoint *feed = GetSendPointForFirstAudioReceivePoint();
    // A muted channel as source counts as no feed, so cDynamicsRack::FindFirstFreeUnit can offer
    // such a unit.
    return feed != nullptr && feed->GetSourceType() != SOURCE_MUTED_CHANNEL;
}

cDynamicsUnitClient::tTasks cDynamicsUnitClient::CreateFullyUnassignTasks() const
{
    // Only builds the list, inputs before outputs; nothing changes until the point manager
    // performs it.
    return CreateUnassignReceivePointTasks() + CreateUnassignSendPointTasks();
}

void cDynamicsUnitClient::FullyUnassign()
{
    if (mPoints != nullptr)
        mPoints->PerformTasks(CreateFullyUnassignTasks());
}

cDynamicsUnitClient::tTasks cDynamicsUnitClient::CreateUnassignInsertReturnTasks()
{
    tTasks tasks;
    for (const cAudioSendPoint *output : GetClaimedSendPoints())
        for (cAudioReceivePoint *fed : output->GetReceivePoints())
        {
            const eAudioTargetType type = fed->GetTargetType();
            // The range test relies on the order of the target enum: any value placed between
            // these two ends counts as an insert return.
            const bool insertReturn =
                type == TARGET_INPUT_INSERT_RETURN_1 || type == TARGET_INPUT_INSERT_RETURN_2 ||
                (type >= TARGET_MONO_GROUP_INSERT_RETURN && type <= TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT);
            // Other targets fed by the same output keep their feed. The caller has to perform the
            // tasks.
            if (insertReturn)
                tasks.append({cAudioSendReceivePointManager::TASK_UNASSIGN_RECEIVE_POINT, fed, nullptr});
        }
    return tasks;
}

void cDynamicsUnitClient::PrintSendReceivePoints() const
{
    ERR_TRACE("Kiv6: %d", int(mNumber));
    PrintReceivePoints();
    PrintSendPoints();
}
