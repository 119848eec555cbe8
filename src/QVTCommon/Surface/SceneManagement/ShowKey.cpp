/*
 * Turns a show key into the payload of a net message and back. A put form sets the message's full
 * length, writes the same 41 key bytes through PutKeyFields and then adds whatever belongs to its
 * form. The readers compare the message length with a field's offset first, so a short payload
 * gives defaults instead of a read past its end. The legacy flag, the new name and the copy action
 * all start at offset 41 with nothing in the payload to tell them apart, so the caller must know
 * which form it holds.
 */
#include "QVTCommon/Surface/SceneManagement/ShowKey.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"

#include <QByteArray>

#include <algorithm>

QString sShowKey::LocationDescription(eShowLocation location)
{
    switch (location)
    {
    case SHOW_LOCATION_FACTORY: return QStringLiteral("Factory");
    case SHOW_LOCATION_USER: return QStringLiteral("User");
    case SHOW_LOCATION_USB: return QStringLiteral("USB");
    case SHOW_LOCATION_INTERNAL: return QStringLiteral("Internal");
    // The location in a message is cast from a raw byte without a range check, so this covers
    // values such as 9 as well as SHOW_LOCATION_INVALID.
    default: return QStringLiteral("Invalid");
    }
}

QString sShowKey::Description() const
{
    // One call: a marker inside the name or the time stays as it is.
    return QStringLiteral("%1: Show:\"%2\",  Size: %3KB,  Last Modified: %4")
        .arg(LocationDescription(mLocation), mName, QString::number(mSizeKB), mTime);
}

void sShowKey::PutTextField(cJTNetMessage &message, int offset, int fieldLength, const QString &text)
{
    QByteArray bytes = text.toUtf8();
    // One byte is kept back for the NUL. Fifteen ASCII letters and a two-byte character make 17
    // bytes; a 17-byte field allows 16, byte 16 is a continuation byte, so the length drops to 15
    // and the whole character is left out.
    int length = std::min<int>(bytes.size(), fieldLength - 1);
    // Never end inside a multi-byte character: back up over continuation
    // bytes to the start of the cut character.
    if (length < bytes.size())
        while (length > 0 && (UBYTE(bytes.at(length)) & 0xC0) == 0x80)
            --length;
    // Writes the whole field, not just the text, so no earlier buffer contents go out behind a
    // short name.
    for (int i = 0; i < fieldLength; ++i)
        message.SetDataBufferUBYTE(i < length ? UBYTE(bytes.at(i)) : 0, offset + i);
}

QString sShowKey::GetTextField(const cJTNetMessage &message, int offset, int fieldLength)
{
    // A field cut off by the end of the message, or one with no NUL, still gives the bytes that
    // are there. An offset past the end gives an empty text.
    const int end = std::min<int>(offset + fieldLength, message.GetLength());
    int length = 0;
    while (offset + length < end && message.GetDataBufferUBYTE(offset + length) != 0)
        ++length;
    return QString::fromUtf8(message.GetDataBufferString(offset), length);
}

void sShowKey::PutShowKeyInMessage(cJTNetMessage &message, UWORD method) const
{
    message.SetLength(MESSAGE_LENGTH);
    PutKeyFields(message, method);
}

void sShowKey::PutKeyFields(cJTNetMessage &message, UWORD method) const
{
    // The fields cover bytes 0 to 40 without a gap: name 0-16, location 17, size 18-19, time
    // 20-40.
    message.mMethod = method;
    PutTextField(message, NAME_OFFSET, NAME_FIELD_LENGTH, mName);
    message.SetDataBufferUBYTE(UBYTE(mLocation), LOCATION_OFFSET);
    message.SetDataBufferUWORD(mSizeKB, SIZE_OFFSET);
    PutTextField(message, TIME_OFFSET, TIME_FIELD_LENGTH, mTime);
}

void sShowKey::PutShowKeyInMessage(cJTNetMessage &message, UWORD method, const QString &newName) const
{
    // The whole length first: growing a message does not keep its bytes.
    message.SetLength(RENAME_MESSAGE_LENGTH);
    PutKeyFields(message, method);
    PutTextField(message, NEW_NAME_OFFSET, NAME_FIELD_LENGTH, newName);
}

void sShowKey::PutShowKeyInMessage(cJTNetMessage &message, UWORD method, bool legacy, bool partial) const
{
    // The whole length first: growing a message does not keep its bytes.
    message.SetLength(RECALL_MESSAGE_LENGTH);
    PutKeyFields(message, method);
    message.SetDataBufferUBYTE(legacy ? 1 : 0, LEGACY_OFFSET);
    message.SetDataBufferUBYTE(partial ? 1 : 0, PARTIAL_OFFSET);
}

void sShowKey::PutShowKeyInMessage(cJTNetMessage &message, UWORD method, eShowCopyAction action) const
{
    // The whole length first: growing a message does not keep its bytes.
    message.SetLength(COPY_MESSAGE_LENGTH);
    PutKeyFields(message, method);
    message.SetDataBufferUBYTE(UBYTE(action), COPY_ACTION_OFFSET);
    // Clears bytes 42 to 44, which would otherwise carry whatever the buffer held.
    for (int offset = COPY_ACTION_OFFSET + 1; offset < COPY_MESSAGE_LENGTH; ++offset)
        message.SetDataBufferUBYTE(0, offset);
}

eShowCopyAction sShowKey::GetShowCopyActionFromMessage(const cJTNetMessage &message)
{
    // A bare 41-byte key has no action byte and reads as SHOW_COPY_ACTION_NONE. Values above 2 are
    // passed on unchanged.
    return message.GetLength() > COPY_ACTION_OFFSET ? eShowCopyAction(message.GetDataBufferUBYTE(COPY_ACTION_OFFSET))
                                                     : SHOW_COPY_ACTION_NONE;
}

sShowKey sShowKey::GetShowKeyFromMessage(const cJTNetMessage &message)
{
    // Fields beyond a short payload read as the invalid key's.
    const int length = message.GetLength();
    // A 19-byte payload, for example, gives the name and the location, but size 0, since the size
    // needs bytes 18 and 19, and an empty time.
    return sShowKey(GetTextField(message, NAME_OFFSET, NAME_FIELD_LENGTH),
                    length > LOCATION_OFFSET ? eShowLocation(message.GetDataBufferUBYTE(LOCATION_OFFSET))
                                             : SHOW_LOCATION_INVALID,
                    length >= SIZE_OFFSET + 2 ? message.GetDataBufferUWORD(SIZE_OFFSET) : UWORD(0),
                    length > TIME_OFFSET ? GetTextField(message, TIME_OFFSET, TIME_FIELD_LENGTH) : QString());
}

bool sShowKey::GetLegacyBoolFromMessage(const cJTNetMessage &message)
{
    return message.GetLength() > LEGACY_OFFSET && UBYTEToBool(message.GetDataBufferUBYTE(LEGACY_OFFSET));
}

bool sShowKey::GetPartialBoolFromMessage(const cJTNetMessage &message)
{
    return message.GetLength() > PARTIAL_OFFSET && UBYTEToBool(message.GetDataBufferUBYTE(PARTIAL_OFFSET));
}

QString sShowKey::GetNewNameFromMessage(const cJTNetMessage &message)
{
    // Unlike GetTextField, this insists on a NUL in bytes 41 to 57 that the message really
    // contains, so a truncated new name is refused instead of being taken as a shorter one.
    const int end = std::min<int>(NEW_NAME_OFFSET + NAME_FIELD_LENGTH, message.GetLength());
    for (int i = NEW_NAME_OFFSET; i < end; ++i)
        if (message.GetDataBufferUBYTE(i) == 0)
            return GetTextField(message, NEW_NAME_OFFSET, NAME_FIELD_LENGTH);
    return QString();
}
