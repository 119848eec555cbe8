#include "QVTCommon/Surface/LibraryData.h"

#include "Constants/ModuleConstants.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/SceneManagement/ShowKey.h"

#include <QStringList>
#include <QTextStream>

namespace LibraryDataDetail
{
// The bytes of a data line: every part before the last comma, each in
// hexadecimal; parts that do not parse are traced and left out.
QList<UBYTE> ParseDataLine(const QString &line)
{
    QStringList parts = line.split(QLatin1Char(','), Qt::KeepEmptyParts);
    parts.removeLast();
    QList<UBYTE> bytes;
    for (const QString &part : parts)
    {
        bool ok = false;
        const uint value = part.toUInt(&ok, 16);
        if (!ok || value > 0xFF)
        {
            ERR_TRACE("Invalid Conversion");
            continue;
        }
        bytes.append(UBYTE(value));
    }
    return bytes;
}

bool ParseHex(const QString &line, uint &value)
{
    bool ok = false;
    value = line.toUInt(&ok, 16);
    if (!ok)
        ERR_TRACE("Invalid Conversion");
    return ok;
}
} // namespace LibraryDataDetail

cLibraryData::cLibraryData(const QString &name, eLibraryLocation location, eLibraryType type)
{
    SetKeyAndResetData(sLibraryKey(name, location, type));
}

cLibraryData::cLibraryData(const sLibraryKey &key)
{
    SetKeyAndResetData(key);
}

cLibraryData::cLibraryData(const cLibraryData &other) : mKey(other.mKey), mDataSize(other.mDataSize), mData(other.mData)
{
}

cLibraryData &cLibraryData::operator=(const cLibraryData &other)
{
    if (this != &other)
    {
        SetKeyAndResetData(other.mKey);
        mData = other.mData;
        mDataSize = other.mDataSize;
    }
    return *this;
}

void cLibraryData::SetKeyAndResetData(const sLibraryKey &key)
{
    mKey = key;
    const int count = sLibraryKey::GetLibraryObjects(key.mType).size();
    mDataSize = UBYTE(count);
    mData.clear();
    for (int i = 0; i < count; ++i)
        mData.append(QList<UBYTE>());
}

void cLibraryData::UpdateKey(const QString &name, eLibraryLocation location)
{
    mKey.mName = name;
    mKey.mLocation = location;
}

void cLibraryData::ResetData()
{
    for (QList<UBYTE> &block : mData)
        block.clear();
}

bool cLibraryData::IsDataSet() const
{
    for (const QList<UBYTE> &block : mData)
        if (!block.isEmpty())
            return true;
    return false;
}

void cLibraryData::AddLibraryData(const QList<UBYTE> &block, eLibraryObject object)
{
    const UBYTE index = mKey.GetLibraryObjectIndex(object);
    if (index >= mDataSize)
    {
        ERR_TRACE("Library data not set! DataIndex %d >= mDataSize %d", int(index), int(mDataSize));
        return;
    }
    mData[index] = block;
}

void cLibraryData::AddAllLibraryData(const QList<QList<UBYTE>> &blocks)
{
    if (blocks.size() != int(mDataSize))
    {
        ERR_TRACE("Unexpected data sizes, %d != %d", int(blocks.size()), int(mDataSize));
        return;
    }
    mData = blocks;
}

// ------------------------------------------------------------ message form

bool cLibraryData::PutLibraryInMessage(cJTNetMessage &message, UWORD method) const
{
    qint64 length = BLOCKS_OFFSET;
    for (const QList<UBYTE> &block : mData)
        length += 2 + block.size();
    if (length > MAX_MESSAGE_LENGTH)
        return false;
    message.mMethod = method;
    message.SetLength(UWORD(length));
    sShowKey::PutTextField(message, 0, NAME_FIELD_LENGTH, mKey.mName);
    message.SetDataBufferUBYTE(UBYTE(mKey.mLocation), LOCATION_OFFSET);
    message.SetDataBufferUBYTE(UBYTE(mKey.mType), TYPE_OFFSET);
    message.SetDataBufferUBYTE(mDataSize, COUNT_OFFSET);
    int offset = BLOCKS_OFFSET;
    for (const QList<UBYTE> &block : mData)
    {
        message.SetDataBufferUWORD(UWORD(block.size()), offset);
        offset += 2;
        for (UBYTE byte : block)
            message.SetDataBufferUBYTE(byte, offset++);
    }
    return true;
}

bool cLibraryData::GetKeyFromMessage(const cJTNetMessage &message, int offset, sLibraryKey &key)
{
    if (int(message.GetLength()) < offset + KEY_LENGTH)
    {
        ERR_TRACE("Library key cut short: %d bytes", int(message.GetLength()));
        return false;
    }
    bool terminated = false;
    for (int i = offset; i < offset + NAME_FIELD_LENGTH && !terminated; ++i)
        terminated = message.GetDataBufferUBYTE(i) == 0;
    if (!terminated)
    {
        ERR_TRACE("Library name without its terminator");
        return false;
    }
    key = sLibraryKey(sShowKey::GetTextField(message, offset, NAME_FIELD_LENGTH),
                      eLibraryLocation(message.GetDataBufferUBYTE(offset + LOCATION_OFFSET)),
                      eLibraryType(message.GetDataBufferUBYTE(offset + TYPE_OFFSET)));
    return true;
}

bool cLibraryData::GetLibraryFromMessage(const cJTNetMessage &message, sLibraryKey &key,
                                         QList<QList<UBYTE>> &blocks)
{
    if (int(message.GetLength()) < BLOCKS_OFFSET)
    {
        ERR_TRACE("Library message cut short: %d bytes", int(message.GetLength()));
        return false;
    }
    sLibraryKey read;
    if (!GetKeyFromMessage(message, 0, read))
        return false;
    const int count = message.GetDataBufferUBYTE(COUNT_OFFSET);
    const int length = message.GetLength();
    QList<QList<UBYTE>> readBlocks;
    int offset = BLOCKS_OFFSET;
    for (int b = 0; b < count; ++b)
    {
        if (offset + 2 > length || offset + 2 + int(message.GetDataBufferUWORD(offset)) > length)
        {
            ERR_TRACE("Library block %d lies beyond the message's %d bytes", b, length);
            return false;
        }
        const int size = message.GetDataBufferUWORD(offset);
        offset += 2;
        QList<UBYTE> block;
        block.reserve(size);
        for (int i = 0; i < size; ++i)
            block.append(message.GetDataBufferUBYTE(offset + i));
        offset += size;
        readBlocks.append(block);
    }
    key = read;
    blocks = readBlocks;
    return true;
}

bool cLibraryData::IsNameStorable(const QString &name)
{
    return !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r'));
}

// ------------------------------------------------------------ text form

QTextStream &operator<<(QTextStream &stream, const cLibraryData &library)
{
    const sLibraryKey &key = library.mKey;
    stream << LIBRARY_DATA_VERSION_MARKER << '\n';
    stream << QString::number(LIBRARY_DATA_VERSION, 16) << '\n';
    stream << '[' << key.GetTypeAlias(false) << ']' << '\n';
    stream << key.mName << '\n';
    stream << QString::number(int(key.mType), 16) << '\n';
    const QList<eLibraryObject> objects = key.GetLibraryObjects();
    if (objects.size() != int(library.mDataSize))
    {
        ERR_TRACE("Unexpected data sizes, %d != %d", int(objects.size()), int(library.mDataSize));
        return stream;
    }
    for (int i = 0; i < objects.size(); ++i)
    {
        stream << '[' << sLibraryKey::GetLibraryObjectDescription(objects[i]) << ']' << '\n';
        stream << QString::number(int(objects[i]), 16) << '\n';
        for (UBYTE byte : library.mData[i])
            stream << QString::number(int(byte), 16) << ',';
        stream << '\n';
    }
    return stream;
}

QTextStream &operator>>(QTextStream &stream, cLibraryData &library)
{
    if (stream.readLine() != LIBRARY_DATA_VERSION_MARKER)
    {
        ERR_TRACE("No Library Data Version label found!");
        return stream;
    }
    uint version = 0;
    if (!LibraryDataDetail::ParseHex(stream.readLine(), version))
        return stream;
    if (version != 1 && version != 2)
    {
        ERR_TRACE("Invalid Version! %d, expected %d", int(version), LIBRARY_DATA_VERSION);
        return stream;
    }
    stream.readLine(); // the alias, which the type number decides
    const QString name = stream.readLine();
    uint type = 0;
    if (!LibraryDataDetail::ParseHex(stream.readLine(), type))
        return stream;
    library.SetKeyAndResetData(sLibraryKey(name, library.mKey.mLocation, eLibraryType(type)));
    const QList<eLibraryObject> objects = library.mKey.GetLibraryObjects();
    for (int i = 0; i < objects.size(); ++i)
    {
        // Version 1 had no preamp model section.
        if (version == 1 && objects[i] == LIBRARY_OBJECT_PREAMP_MODEL)
            continue;
        stream.readLine(); // the object's description
        uint object = 0;
        if (!LibraryDataDetail::ParseHex(stream.readLine(), object))
            return stream;
        const UBYTE index = library.mKey.GetLibraryObjectIndex(eLibraryObject(object));
        if (index != i)
            ERR_TRACE("DataIndex: %d != %d", int(index), i);
        const QList<UBYTE> bytes = LibraryDataDetail::ParseDataLine(stream.readLine());
        if (index >= library.mDataSize)
        {
            ERR_TRACE("Invalid Conversion");
            return stream;
        }
        library.mData[index] = bytes;
    }
    return stream;
}

void cLibraryData::ConvertLegacyV1Library(QTextStream &stream)
{
    const QString name = stream.readLine();
    const QString word = stream.readLine();
    const eLibraryType type = sLibraryKey::TypeFromLegacyWord(word);
    if (type == LIBRARY_INVALID_TYPE)
    {
        ERR_TRACE("LIBRARY_INVALID_TYPE detected, parsing libraries has failed. For: %s", qPrintable(word));
        return;
    }
    SetKeyAndResetData(sLibraryKey(name, mKey.mLocation, type));
    int index = 0;
    while (!stream.atEnd())
    {
        const QString line = stream.readLine();
        if (line.isEmpty())
            return;
        const QList<UBYTE> bytes = LibraryDataDetail::ParseDataLine(line);
        if (index >= int(mDataSize))
        {
            ERR_TRACE("Invalid Conversion");
            return;
        }
        mData[index++] = bytes;
    }
}
