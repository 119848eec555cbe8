/*
 * Moves a last-scene record to and from a message, with the scene number at offset 0, the time at
 * 2 and the flag at 10. Both directions must use the same offsets, and both return the position
 * just past the record.
 */
#include "QVTCommon/SceneManager/LastSceneInfo.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/SceneManager/MessageTime.h"

int cLastSceneInfo::SetFromMessage(const cJTNetMessage &message, int position)
{
    mSceneNumber = message.GetDataBufferUWORD(position);
    mTime = cMessageTime::GetTimeFromMessage(message, position + 2);
    mRecallFlag = UBYTEToBool(message.GetDataBufferUBYTE(position + 10));
    return position + GetMessageSize();
}

int cLastSceneInfo::AddToMessage(cJTNetMessage &message, int position) const
{
    message.SetDataBufferUWORD(mSceneNumber, position);
    cMessageTime::AddTimeToMessage(message, mTime, position + 2);
    message.SetDataBufferUBYTE(BoolToUBYTE(mRecallFlag), position + 10);
    return position + GetMessageSize();
}
