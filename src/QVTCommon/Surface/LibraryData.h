// One processing library: its key and one data block per object of its
// type, in the type's object order. A block is the opaque status payload of
// the object it was stored from. The record has a message form (at most
// 40000 bytes) and a text form inside "Library.dat" files, and reads the
// first (version 1) file form too. No locking: the owner guards it.
#pragma once

#include "QVTCommon/Surface/LibraryKey.h"

#include <QList>

class QTextStream;
class cJTNetMessage;

class cLibraryData
{
public:
    // Message form: name 19 bytes (at most 18 UTF-8 bytes and a NUL),
    // location, type, block count N, then N x {UWORD length, bytes}.
    static constexpr int NAME_FIELD_LENGTH = 19;
    static constexpr int LOCATION_OFFSET = 19;
    static constexpr int TYPE_OFFSET = 20;
    static constexpr int COUNT_OFFSET = 21;
    static constexpr int BLOCKS_OFFSET = 22;
    static constexpr int KEY_LENGTH = 21;
    static constexpr int MAX_MESSAGE_LENGTH = 40000;

    // The invalid key and no blocks.
    cLibraryData() = default;
    // One empty block per object of the type.
    cLibraryData(const QString &name, eLibraryLocation location, eLibraryType type);
    explicit cLibraryData(const sLibraryKey &key);
    cLibraryData(const cLibraryData &other);
    cLibraryData &operator=(const cLibraryData &other);
    virtual ~cLibraryData() = default;

    const sLibraryKey &GetKey() const { return mKey; }
    // Takes the key and one empty block per object of its type.
    void SetKeyAndResetData(const sLibraryKey &key);
    // Renames and moves the library; type and blocks stay.
    void UpdateKey(const QString &name, eLibraryLocation location);
    // Empties every block; the count stays.
    void ResetData();
    bool IsDataSet() const;
    UBYTE GetDataSize() const { return mDataSize; }

    // Replaces the object's block; traces and stores nothing when the type
    // has no such object.
    void AddLibraryData(const QList<UBYTE> &block, eLibraryObject object);
    // Replaces every block; traces and stores nothing when the count differs.
    void AddAllLibraryData(const QList<QList<UBYTE>> &blocks);
    QList<QList<UBYTE>> GetAllLibraryData() const { return mData; }

    bool operator==(const cLibraryData &other) const { return mKey == other.mKey && mData == other.mData; }
    bool operator!=(const cLibraryData &other) const { return !(*this == other); }

    // Writes the message form with `method`; false, leaving the message
    // untouched, when it would exceed 40000 bytes.
    bool PutLibraryInMessage(cJTNetMessage &message, UWORD method) const;
    // The key of a message's first 21 bytes (delete and library forms);
    // false, with a trace, when the payload is shorter or the name has no
    // NUL within its field.
    static bool GetKeyFromMessage(const cJTNetMessage &message, int offset, sLibraryKey &key);
    // The key and blocks of a library message; false, with a trace, when a
    // block does not lie within the payload.
    static bool GetLibraryFromMessage(const cJTNetMessage &message, sLibraryKey &key, QList<QList<UBYTE>> &blocks);
    // Whether a name can stand on one line of a library file.
    static bool IsNameStorable(const QString &name);

    // Reads one library of a version-1 file; the "[Library]" line is read.
    void ConvertLegacyV1Library(QTextStream &stream);

private:
    friend QTextStream &operator<<(QTextStream &stream, const cLibraryData &library);
    friend QTextStream &operator>>(QTextStream &stream, cLibraryData &library);

    sLibraryKey mKey;
    UBYTE mDataSize = 0;
    QList<QList<UBYTE>> mData;
};

// The text form of one library, from "[Library Data Version]" to its last
// data line.
QTextStream &operator<<(QTextStream &stream, const cLibraryData &library);
// Reads the text form; the record's location is kept.
QTextStream &operator>>(QTextStream &stream, cLibraryData &library);
