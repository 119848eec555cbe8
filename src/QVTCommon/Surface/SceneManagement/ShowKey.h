// Names one stored show: its name, where it lives, its size and the time it
// was stored. A plain value, with its 41-byte message form.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QString>

class cJTNetMessage;

enum eShowLocation : int
{
    SHOW_LOCATION_FACTORY = 0,
    SHOW_LOCATION_USER = 1,
    SHOW_LOCATION_USB = 2,
    SHOW_LOCATION_INVALID = 3,
    SHOW_LOCATION_INTERNAL = 4
};

// What a show copy does when the destination already holds a show of that
// name: 1 overwrites it, 2 keeps both (the copy gets a number appended).
// Carried as one byte.
enum eShowCopyAction : UBYTE
{
    SHOW_COPY_ACTION_NONE = 0,
    SHOW_COPY_ACTION_OVERWRITE = 1,
    SHOW_COPY_ACTION_DUPLICATE = 2
};

struct sShowKey
{
    // Layout of the key in a message.
    static constexpr int NAME_OFFSET = 0;
    static constexpr int NAME_FIELD_LENGTH = 17; // at most 16 bytes and a NUL
    static constexpr int LOCATION_OFFSET = 17;
    static constexpr int SIZE_OFFSET = 18;
    static constexpr int TIME_OFFSET = 20;
    static constexpr int TIME_FIELD_LENGTH = 21; // at most 20 bytes and a NUL
    static constexpr int MESSAGE_LENGTH = 41;
    // What requests add after the key.
    static constexpr int LEGACY_OFFSET = 41;
    static constexpr int PARTIAL_OFFSET = 42;
    static constexpr int RECALL_MESSAGE_LENGTH = 43;
    static constexpr int NEW_NAME_OFFSET = 41;
    static constexpr int RENAME_MESSAGE_LENGTH = 58;
    static constexpr int COPY_ACTION_OFFSET = 41;
    static constexpr int COPY_MESSAGE_LENGTH = 45;

    // The invalid key: "InvalidShow", location 3, size 0, "Invalid".
    sShowKey() = default;
    sShowKey(const QString &name, eShowLocation location, UWORD sizeKB, const QString &time)
        : mName(name)
        , mLocation(location)
        , mSizeKB(sizeKB)
        , mTime(time)
    {
    }

    // Name (case-sensitive) and location; size and time do not count.
    bool operator==(const sShowKey &other) const { return mName == other.mName && mLocation == other.mLocation; }
    bool operator!=(const sShowKey &other) const { return !(*this == other); }

    // False only for the invalid key's name at the invalid location.
    bool IsValid() const { return !(mName == QLatin1String("InvalidShow") && mLocation == SHOW_LOCATION_INVALID); }
    // "Factory", "User", "USB", "Internal", or "Invalid" for any other value.
    static QString LocationDescription(eShowLocation location);
    QString Description() const;

    // Sets the method and the length 41 and writes the key at offset 0.
    void PutShowKeyInMessage(cJTNetMessage &message, UWORD method) const;
    // The rename form: the key and the new name, 58 bytes.
    void PutShowKeyInMessage(cJTNetMessage &message, UWORD method, const QString &newName) const;
    // The recall form: the key, the legacy and the partial flag, 43 bytes.
    void PutShowKeyInMessage(cJTNetMessage &message, UWORD method, bool legacy, bool partial) const;
    // The copy form: the key, the copy action and three reserved bytes, 45 bytes.
    void PutShowKeyInMessage(cJTNetMessage &message, UWORD method, eShowCopyAction action) const;
    // The caller checks the length (at least 41) first.
    static sShowKey GetShowKeyFromMessage(const cJTNetMessage &message);
    static bool GetLegacyBoolFromMessage(const cJTNetMessage &message);
    static bool GetPartialBoolFromMessage(const cJTNetMessage &message);
    static eShowCopyAction GetShowCopyActionFromMessage(const cJTNetMessage &message);
    // The name field at offset 41; empty when it holds no NUL within the
    // message.
    static QString GetNewNameFromMessage(const cJTNetMessage &message);

    // A text as UTF-8 of at most `maxBytes` bytes, cut at a character
    // boundary, NUL-terminated and zero-padded in `fieldLength` bytes.
    static void PutTextField(cJTNetMessage &message, int offset, int fieldLength, const QString &text);
    // The text of a field up to its NUL, never reading past the field or the
    // message.
    static QString GetTextField(const cJTNetMessage &message, int offset, int fieldLength);

    // Writes the method and the key's fields; the caller has set the length.
    void PutKeyFields(cJTNetMessage &message, UWORD method) const;

    // Whether a's name, in lower case, orders before b's; sorts show lists.
    static bool CaseInsensitiveShowCompare(const sShowKey &a, const sShowKey &b)
    {
        return a.mName.toLower() < b.mName.toLower();
    }

    QString mName = QStringLiteral("InvalidShow");
    eShowLocation mLocation = SHOW_LOCATION_INVALID;
    UWORD mSizeKB = 0;
    QString mTime = QStringLiteral("Invalid");
};
