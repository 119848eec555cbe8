/*
 * Checks a talkback message on the thread that delivers it, reduces its first byte to a bool and
 * queues that for the holder on the thread this object lives in; other methods go to the base
 * class.
 */
#include "QVTCommon/TouchScreen/UIManagers/UIChannelMapperListener.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

const char *const cUIChannelMapperListener::OBJECT_NAME = "UI Channel Mapper Listener";

cUIChannelMapperListener::cUIChannelMapperListener(cUIManagerHolder *holder)
    : QObject(nullptr), cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mHolder(holder)
{
}

cUIChannelMapperListener::~cUIChannelMapperListener() = default;

void cUIChannelMapperListener::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAM_TALKBACK)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Talkback state message too short");
        return;
    }
    const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (mHolder == nullptr)
        return;
    cUIManagerHolder *holder = mHolder;
    // With this object as the context, Qt drops the queued call if the object is destroyed first;
    // the holder must still exist when it runs.
    QMetaObject::invokeMethod(
        this, [holder, on] { holder->SetTalkbackState(on); }, Qt::QueuedConnection);
}
