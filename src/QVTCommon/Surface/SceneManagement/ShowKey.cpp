#include "QVTCommon/Surface/SceneManagement/ShowKey.h"

#include "JTNet/Core/JTNetMessage.h"

#include <QByteArray>

#include <algorithm>

QString sShowKey::Description() const
{
    return QStringLiteral("%1: Show:\"%2\",  Size: %3KB,  Last Modified: %4")
        .arg(int(mLocation))
        .arg(mName)
        .arg(mSizeKB)
        .arg(mTime);
}

void sShowKey::PutTextField(cJTNetMessage &message, int offset, int fieldLength, const QString &text)
{
    QByteArray bytes = text.toUtf8();
    int length = std::min<int>(bytes.size(), fieldLength - 1);
    // Never end inside a multi-byte character: back up over continuation
    // bytes to the start of the cut character.
    if (length < bytes.size())
        while (length > 0 && (UBYTE(bytes.at(length)) & 0xC0) == 0x80)
            --length;
    for (int i = 0; i < fieldLength; ++i)
        message.SetDataBufferUBYTE(i < length ? UBYTE(bytes.at(i)) : 0, offset + i);
}

QString sShowKey::GetTextField(const cJTNetMessage &message, int offset, int fieldLength)
{
    const int end = std::min<int>(offset + fieldLength, message.GetLength());
    int length = 0;
    while (offset + length < end && message.GetDataBufferUBYTE(offset + length) != 0)
        ++length;
    return QString::fromUtf8(message.GetDataBufferString(offset), length);
}

void sShowKey::PutShowKeyInMessage(cJTNetMessage &message, UWORD method) const
{
    message.mMethod = method;
    message.SetLength(MESSAGE_LENGTH);
    PutTextField(message, NAME_OFFSET, NAME_FIELD_LENGTH, mName);
    message.SetDataBufferUBYTE(UBYTE(mLocation), LOCATION_OFFSET);
    message.SetDataBufferUWORD(mSizeKB, SIZE_OFFSET);
    PutTextField(message, TIME_OFFSET, TIME_FIELD_LENGTH, mTime);
}

sShowKey sShowKey::GetShowKeyFromMessage(const cJTNetMessage &message)
{
    return sShowKey(GetTextField(message, NAME_OFFSET, NAME_FIELD_LENGTH),
                    eShowLocation(message.GetDataBufferUBYTE(LOCATION_OFFSET)),
                    message.GetDataBufferUWORD(SIZE_OFFSET), GetTextField(message, TIME_OFFSET, TIME_FIELD_LENGTH));
}

bool sShowKey::GetLegacyBoolFromMessage(const cJTNetMessage &message)
{
    return message.GetDataBufferUBYTE(LEGACY_OFFSET) != 0;
}

bool sShowKey::GetPartialBoolFromMessage(const cJTNetMessage &message)
{
    return message.GetDataBufferUBYTE(PARTIAL_OFFSET) != 0;
}

QString sShowKey::GetNewNameFromMessage(const cJTNetMessage &message)
{
    const int end = std::min<int>(NEW_NAME_OFFSET + NAME_FIELD_LENGTH, message.GetLength());
    for (int i = NEW_NAME_OFFSET; i < end; ++i)
        if (message.GetDataBufferUBYTE(i) == 0)
            return GetTextField(message, NEW_NAME_OFFSET, NAME_FIELD_LENGTH);
    return QString();
}
