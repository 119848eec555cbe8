/*
 * Keeps the viewport offset and application type in step with a remote settings object. Changes
 * made here and reports from the link both go through Store, which compares, saves under the mutex
 * and emits the per-value signals. Only a local change is then sent on to linked objects.
 * UpdateViewport bypasses the link and sends directly to the address that FoundObject saved.
 */
#include "TouchScreen/Core/UIExternalScreenNetObject.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

#include <QMutexLocker>

cUIExternalScreenNetObject::cUIExternalScreenNetObject(const char *name, const std::string &surfacePrefix,
                                                       QObject *parent)
    : QObject(parent), cSeekObject(name, NUMBER_OF_PARAMETERS, false, 0),
      mSettingsName(surfacePrefix + SurfaceServicesProtocol::EXTERNAL_SCREEN_NAME)
{
}

cUIExternalScreenNetObject::~cUIExternalScreenNetObject() = default;

void cUIExternalScreenNetObject::CreateStaticAssignments()
{
    SeekObject(mSettingsName.c_str());
    // Optional: a program without a surface must not hold up the builder.
    RequestOptionalParameterLink(mSettingsName, SurfaceServicesProtocol::P_EXTERNAL_SCREEN, GetName(), P_SETTINGS, 1,
                                 true);
}

void cUIExternalScreenNetObject::FoundObject(const char *, UWORD connectionId, UWORD handle)
{
    // The lookup found nothing, so mFound keeps its value and UpdateViewport sends nothing until
    // an object has been found.
    if (handle == 0xFFFF)
        return;
    mConnectionId = connectionId;
    mHandle = handle;
    mFound = true;
}

eViewPortOffset cUIExternalScreenNetObject::GetViewportOffset() const
{
    QMutexLocker lock(&mMutex);
    return mViewportOffset;
}

eExternalAppType cUIExternalScreenNetObject::GetExternalAppType() const
{
    QMutexLocker lock(&mMutex);
    return mExternalAppType;
}

bool cUIExternalScreenNetObject::Store(eViewPortOffset offset, eExternalAppType type)
{
    bool offsetChanged = false;
    bool typeChanged = false;
    {
        // The lock's block ends before the signals: QMutex is not recursive, so a directly
        // connected slot calling GetViewportOffset would otherwise deadlock.
        QMutexLocker lock(&mMutex);
        offsetChanged = offset != mViewportOffset;
        typeChanged = type != mExternalAppType;
        mViewportOffset = offset;
        mExternalAppType = type;
    }
    if (offsetChanged)
        emit ViewportOffsetChanged();
    if (typeChanged)
        emit ExternalAppTypeChanged();
    return offsetChanged || typeChanged;
}

void cUIExternalScreenNetObject::SetViewportOffsetAndAppType(eViewPortOffset offset, eExternalAppType type)
{
    if (!Store(offset, type))
        return;
    {
        cSyscallPollLocker lock;
        cJTNetMessage message(2);
        message.mConnectionId = 0;
        message.mSource = GetHandle();
        message.mMethod = P_SETTINGS;
        message.SetLength(2);
        message.SetDataBufferUBYTE(UBYTE(offset), 0);
        message.SetDataBufferUBYTE(UBYTE(type), 1);
        InformOtherObjects(message);
    }
    emit ExternalScreenSettingsChanged();
}

void cUIExternalScreenNetObject::UpdateViewport()
{
    // Taken before mFound is tested, so the flag and the address that belongs to it are read under
    // one lock.
    cSyscallPollLocker lock;
    if (!mFound)
        return;
    cJTNetMessage message(0);
    message.mConnectionId = mConnectionId;
    message.mDestination = mHandle;
    message.mSource = GetHandle();
    message.mMethod = SurfaceServicesProtocol::M_EXTERNAL_SCREEN_UPDATE_VIEWPORT;
    message.SetLength(0);
    SyscallSendMessage(message);
}

void cUIExternalScreenNetObject::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != P_SETTINGS)
    {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 2)
    {
        ERR_TRACE("External screen settings of %d bytes, 2 expected", int(message.GetLength()));
        return;
    }
    int offset = message.GetDataBufferUBYTE(0);
    int type = message.GetDataBufferUBYTE(1);
    // An out-of-range byte falls back to 0 without discarding the other one. With bytes 3 and 4,
    // offset 3 is not below 3 and becomes 0, while type 4 is kept.
    if (offset >= NUMBER_OF_OFFSETS)
    {
        ERR_TRACE("Unknown offset type");
        offset = 0;
    }
    if (type >= NUMBER_OF_APP_TYPES)
    {
        ERR_TRACE("Unknown app type");
        type = 0;
    }
    // A report is stored without InformOtherObjects, so it is not echoed back over the link.
    if (Store(eViewPortOffset(offset), eExternalAppType(type)))
        emit ExternalScreenSettingsChanged();
}
