/*
 * Holds one gang's settings between the screens and the rack. An edit is stored under
 * mSettingsLock, marked in mFlushPending and signalled; the next ActionTick that gets the flush
 * lock packs the whole record and publishes it. A record from the rack passes the checks in
 * EntrypointMessage, replaces the stored settings and raises the same signal. Where both locks are
 * held, mSettingsLock is taken first.
 */
#include "TouchScreen/Forms/Ganging/GangDriverQObject.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

cGangDriverQObject::cGangDriverQObject(UBYTE gang, const char *name, QObject *parent, const std::string &rackPrefix)
    : QObject(parent), cNetObject(name, 1, true, false), mGang(gang), mSettings(sChannelGang::Fresh())
{
    LinkToGangMaster(rackPrefix);
}

cGangDriverQObject::~cGangDriverQObject() = default;

void cGangDriverQObject::LinkToGangMaster(const std::string &rackPrefix)
{
    // Each gang has its own parameter at the rack: gang 5 links to FIRST_GANG_PARAMETER + 5, while
    // the local end is PARAM_GANG whatever the gang.
    RequestParameterLink(rackPrefix + ChannelGangingProtocol::OBJECT_NAME,
                         UWORD(ChannelGangingProtocol::FIRST_GANG_PARAMETER + mGang), GetName(), PARAM_GANG, true,
                         true);
}

eChannelStripType cGangDriverQObject::GetStripType() const
{
    // Each getter locks for itself and returns a copy, so a record may arrive between two calls
    // and their results may belong to different settings.
    QMutexLocker lock(&mSettingsLock);
    return mSettings.mChannelStripType;
}

sChannelGang::sAttributes cGangDriverQObject::GetAttributes() const
{
    QMutexLocker lock(&mSettingsLock);
    return mSettings.mAttributes;
}

QList<sChannelStripKey> cGangDriverQObject::GetGangMembers() const
{
    QMutexLocker lock(&mSettingsLock);
    QList<sChannelStripKey> members;
    // Empty slots are skipped, so a position in the list is not a slot number: slots holding 4,
    // empty and 9 give two keys.
    for (UBYTE member : mSettings.mMembers)
        if (member != sChannelGang::EMPTY_MEMBER)
            members.append({mSettings.mChannelStripType, member});
    return members;
}

bool cGangDriverQObject::Contains(sChannelStripKey key) const
{
    QMutexLocker lock(&mSettingsLock);
    // Unused slots hold EMPTY_MEMBER, so without this test a key with that number would match one
    // of them.
    if (key.mChannelStripType != mSettings.mChannelStripType ||
        key.mChannelStripNumber == sChannelGang::EMPTY_MEMBER)
        return false;
    for (UBYTE member : mSettings.mMembers)
        if (member == key.mChannelStripNumber)
            return true;
    return false;
}

// The caller holds mSettingsLock. The first key alone sets the strip type and the others are not
// compared with it; keys past MAXIMUM_MEMBERS are dropped and unused slots are filled with
// EMPTY_MEMBER.
void cGangDriverQObject::StoreMembers(const QList<sChannelStripKey> &members)
{
    mSettings.mChannelStripType = members.isEmpty() ? NO_CHANNEL_STRIP : members.first().mChannelStripType;
    for (int m = 0; m < sChannelGang::MAXIMUM_MEMBERS; ++m)
        mSettings.mMembers[m] = m < members.size() ? members[m].mChannelStripNumber : sChannelGang::EMPTY_MEMBER;
}

void cGangDriverQObject::SetGangMembers(const QList<sChannelStripKey> &members)
{
    QMutexLocker lock(&mSettingsLock);
    StoreMembers(members);
}

void cGangDriverQObject::SetGangMembersAndInform(const QList<sChannelStripKey> &members)
{
    {
        QMutexLocker lock(&mSettingsLock);
        StoreMembers(members);
        QMutexLocker flush(&mFlushLock);
        mFlushPending = true;
    }
    // Emitted once the locks are gone: a directly connected receiver that calls a getter would
    // otherwise deadlock on the non-recursive settings lock.
    emit ReceivedNewGangSettings(mGang);
}

void cGangDriverQObject::SetGangAttributesAndInform(sChannelGang::sAttributes attributes)
{
    {
        QMutexLocker lock(&mSettingsLock);
        mSettings.mAttributes = attributes;
        QMutexLocker flush(&mFlushLock);
        mFlushPending = true;
    }
    emit ReceivedNewGangSettings(mGang);
}

void cGangDriverQObject::SetGangAndInform(const QList<sChannelStripKey> &members, sChannelGang::sAttributes attributes)
{
    {
        // One hold of the lock covers members and attributes, so a tick cannot send the new
        // members with the old attributes.
        QMutexLocker lock(&mSettingsLock);
        StoreMembers(members);
        mSettings.mAttributes = attributes;
        QMutexLocker flush(&mFlushLock);
        mFlushPending = true;
    }
    emit ReceivedNewGangSettings(mGang);
}

// Changes the local copy only: nothing is signalled and no send is requested here.
void cGangDriverQObject::ResetGangToDefaults()
{
    QMutexLocker lock(&mSettingsLock);
    mSettings = sChannelGang::Fresh();
}

void cGangDriverQObject::ActionTick()
{
    // The atomic flag is read without a lock, so an idle tick costs next to nothing. It stays set
    // when the flush lock is busy, which is what makes a later tick try again.
    if (!mFlushPending)
        return;
    QMutexLocker lock(&mSettingsLock);
    // Never wait on the GUI thread here: a busy flush lock means a later tick.
    if (!mFlushLock.tryLock())
        return;
    SendSettingsToGangMaster();
    mFlushPending = false;
    mFlushLock.unlock();
}

// Reads mSettings without locking; ActionTick holds mSettingsLock around the call.
void cGangDriverQObject::SendSettingsToGangMaster()
{
    cJTNetMessage message(ChannelGangingProtocol::RECORD_SIZE);
    message.SetLength(ChannelGangingProtocol::RECORD_SIZE);
    mSettings.Pack(message, 0);
    Publish(PARAM_GANG, message);
}

void cGangDriverQObject::NewGangSettings(const cJTNetMessage &message)
{
    {
        QMutexLocker lock(&mSettingsLock);
        mSettings.Unpack(message, 0);
        // Strictly: a byte above 1 is traced, and read as set.
        constexpr int firstAttribute = 1 + sChannelGang::MAXIMUM_MEMBERS;
        // The type byte and 16 member bytes come first, so the attributes start at byte 17;
        // attribute 9 is byte 26.
        for (int a = 0; a < sChannelGang::NUMBER_OF_ATTRIBUTES; ++a)
            mSettings.mAttributes.At(a) = UBYTEToBool(message.GetDataBufferUBYTE(firstAttribute + a));
    }
    emit ReceivedNewGangSettings(mGang);
}

void cGangDriverQObject::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAM_GANG)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A shorter record would not cover the bytes read below. A longer one is accepted.
    if (message.GetLength() < ChannelGangingProtocol::RECORD_SIZE)
    {
        ERR_TRACE("%s: gang record of %d bytes refused", GetName(), message.GetLength());
        return;
    }
    // The screens index their strips by the type: nothing past the last one.
    const UBYTE type = message.GetDataBufferUBYTE(0);
    if (type > STEREO_PAFL_CHANNEL)
    {
        ERR_TRACE("%s: gang record of strip type %d refused", GetName(), int(type));
        return;
    }
    NewGangSettings(message);
}
