#include "QVTCommon/WordClockBNCController.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/USBManager.h"

cWordClockBNCController::cWordClockBNCController(cUSBManager &link, const char *name, UBYTE portPin,
                                                 cNonVolatileStorageManager &storage)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
    , mLink(link)
    , mPortPin(portPin)
{
    mSentinelBeginning = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mDirection = static_cast<UBYTE *>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mSentinelEnd = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, name))
        *mDirection = 1;
    *mSentinelBeginning = SENTINEL_BEGINNING;
    *mSentinelEnd = SENTINEL_END;
    SetWordClockBNCDirection();
}

cWordClockBNCController::~cWordClockBNCController() = default;

void cWordClockBNCController::SetWordClockBNCDirection() { mLink.USBSetPortPin(mPortPin, !GetDirection()); }

void cWordClockBNCController::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
    {
        if (message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != WORD_CLOCK_BNC_CONTROLER_VERSION_1)
        {
            ERR_TRACE("cWordClockBNCController - Mismatch version numbers: %d", int(message.GetDataBufferUBYTE(0)));
            return;
        }
        if (message.GetLength() < STATUS_LENGTH)
        {
            ERR_TRACE("%s: status of %d bytes refused", GetName(), int(message.GetLength()));
            return;
        }
        *mDirection = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(1)));
        SetWordClockBNCDirection();
        mInformMessage.SetLength(1);
        mInformMessage.SetDataBufferUBYTE(*mDirection, 0);
        Publish(PARAMETER_BASE, mInformMessage);
        return;
    }
    case M_ALL_GET_CURRENT_STORE:
        mMessage.SetLength(STATUS_LENGTH);
        mMessage.SetDataBufferUBYTE(WORD_CLOCK_BNC_CONTROLER_VERSION_1, 0);
        mMessage.SetDataBufferUBYTE(*mDirection, 1);
        mMessage.mSource = GetHandle();
        SendReply(message.mConnectionId, message.mSource, M_REPLY_OK);
        return;
    case PARAMETER_BASE:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: direction without a value", GetName());
            return;
        }
        *mDirection = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        SetWordClockBNCDirection();
        InformOtherObjects(message);
        return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cWordClockBNCController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod != PARAMETER_BASE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(*mDirection, 0);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}
