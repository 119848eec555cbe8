/*
 * Turns a scene into a flat run of bytes and back: version, header part, recall filters, data
 * part. Nothing in the stream says where a part begins, so each reader must consume exactly what
 * its writer produced for the next one to start in the right place. WriteScene and ReadScene fix
 * the order of the parts and carry the results. The extraction operators and the insertion of a
 * whole scene drop those results, so code that must know about a failure calls the named
 * functions.
 */
#include "QVTCommon/QVTSceneStorageManager/SceneFileStream.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/SceneManager/Scene.h"

#include <QByteArray>
#include <QIODevice>

#include <cstring>

namespace SceneFileStreamDetail
{
// 20 bytes of name, 300 of description, 2 of time and 4 flags.
constexpr int HEADER_BODY_LENGTH = 326; // name, description, time, flags
constexpr int HEADER_READ_LENGTH = 327; // and the sentinel

// Appends exactly `field` bytes whatever the text length, because the reader finds the later
// fields at fixed offsets. In a field of 20, a text of 5 bytes gets 15 zeros and one of 25 loses
// its last 5.
void AppendPadded(QByteArray &buffer, const std::string &text, int field, const char *what)
{
    if (int(text.size()) > field)
        ERR_TRACE("Scene %s of %d bytes cut to %d", what, int(text.size()), field);
    const int length = int(text.size()) < field ? int(text.size()) : field;
    buffer.append(text.data(), length);
    buffer.append(field - length, '\0');
}

// The text ends at the first zero or at the end of the field, so one that fills its field needs no
// terminator.
std::string ReadPadded(const char *field, int length)
{
    const void *nul = memchr(field, 0, size_t(length));
    return std::string(field, nul ? size_t(static_cast<const char *>(nul) - field) : size_t(length));
}

bool ReadByte(QIODevice &device, char &byte)
{
    return device.getChar(&byte);
}
} // namespace SceneFileStreamDetail

QIODevice &operator<<(QIODevice &device, cSceneHeader &header)
{
    using namespace SceneFileStreamDetail;
    device.putChar(SceneFileStream::HEADER_VERSION);
    QByteArray buffer;
    buffer.reserve(HEADER_READ_LENGTH);
    AppendPadded(buffer, header.mName, SceneManagerProtocol::SCENE_NAME_LENGTH, "name");
    AppendPadded(buffer, header.mDescription, SceneManagerProtocol::SCENE_DESCRIPTION_LENGTH, "description");
    // High byte first: 300 (0x012C) goes out as 01 2C.
    buffer.append(char(header.mCrossFadeTime >> 8));
    buffer.append(char(header.mCrossFadeTime & 0xFF));
    buffer.append(char(BoolToUBYTE(header.mLocked)));
    buffer.append(char(BoolToUBYTE(header.mHasData)));
    buffer.append(char(BoolToUBYTE(header.mHasRecallFilters)));
    buffer.append(char(BoolToUBYTE(header.mHasEmbeddedRecall)));
    // The sentinel is added only to a body of the exact length, so a changed field length shows up
    // here instead of silently shifting what the reader finds.
    if (buffer.size() == HEADER_BODY_LENGTH)
        buffer.append(char(SceneFileStream::HEADER_SENTINEL));
    else
        ERR_TRACE("Unexpected SceneHeader Data lenght: %d", buffer.size() - HEADER_BODY_LENGTH);
    device.write(buffer);
    return device;
}

bool SceneFileStream::ReadHeaderPart(QIODevice &device, cSceneHeader &header)
{
    using namespace SceneFileStreamDetail;
    char version = 0;
    if (!ReadByte(device, version))
    {
        ERR_TRACE("Scene header missing");
        header.Reset();
        return false;
    }
    if (version != HEADER_VERSION)
    {
        ERR_TRACE("Invalid Scene Header Version: %d", int(UBYTE(version)));
        return false;
    }
    char body[HEADER_READ_LENGTH];
    // The whole body is fetched before any field is set, so a short read cannot leave a
    // half-filled header. read() may give -1, which is traced as 0.
    const qint64 got = device.read(body, HEADER_READ_LENGTH);
    if (got != HEADER_READ_LENGTH)
    {
        ERR_TRACE("Truncated Scene Header Required %d Actual %d", HEADER_READ_LENGTH, int(got < 0 ? 0 : got));
        header.Reset();
        return false;
    }
    // The offsets follow the writer's order: name at 0, description at 20, time at 320, flags at
    // 322 to 325, sentinel at 326. A new field length must be carried through all of them.
    header.mName = ReadPadded(body, SceneManagerProtocol::SCENE_NAME_LENGTH);
    header.mDescription = ReadPadded(body + 20, SceneManagerProtocol::SCENE_DESCRIPTION_LENGTH);
    // The bytes go through UBYTE because char may be signed: for 01 90 the low byte would
    // otherwise extend to FF90 and wipe out the high byte, instead of giving 0x0190.
    header.mCrossFadeTime = UWORD((UBYTE(body[320]) << 8) | UBYTE(body[321]));
    header.mLocked = UBYTEToBool(UBYTE(body[322]));
    header.mHasData = UBYTEToBool(UBYTE(body[323]));
    header.mHasRecallFilters = UBYTEToBool(UBYTE(body[324]));
    header.mHasEmbeddedRecall = UBYTEToBool(UBYTE(body[325]));
    // A wrong sentinel is traced but the header is kept, since all 327 bytes were consumed and the
    // next part still lines up. ReadDataPart is stricter and rejects its part.
    if (UBYTE(body[326]) != HEADER_SENTINEL)
        ERR_TRACE("Unexpected SceneHeader Data sentinel: %d", int(UBYTE(body[326])));
    return true;
}

QIODevice &operator>>(QIODevice &device, cSceneHeader &header)
{
    SceneFileStream::ReadHeaderPart(device, header);
    return device;
}

QIODevice &operator<<(QIODevice &device, cSceneData &data)
{
    // The same limited length goes into the prefix and the write, so the two agree and no more
    // than the buffer size is taken.
    const ULONG length = data.mUsedLength <= SceneManagerProtocol::SCENE_DATA_BUFFER_SIZE
                             ? data.mUsedLength
                             : SceneManagerProtocol::SCENE_DATA_BUFFER_SIZE;
    // A length of 1000 (0x3E8) is sent as 00 00 03 E8 after the version byte.
    const char prefix[5] = {SceneFileStream::DATA_VERSION, char(length >> 24), char(length >> 16), char(length >> 8),
                            char(length)};
    device.write(prefix, sizeof prefix);
    if (length)
        device.write(reinterpret_cast<const char *>(data.mBuffer.get()), qint64(length));
    device.putChar(char(SceneFileStream::DATA_SENTINEL));
    return device;
}

bool SceneFileStream::ReadDataPart(QIODevice &device, cSceneData &data)
{
    using namespace SceneFileStreamDetail;
    char version = 0;
    if (!ReadByte(device, version))
    {
        ERR_TRACE("Scene data missing");
        data.Reset();
        return false;
    }
    if (version != DATA_VERSION)
    {
        ERR_TRACE("Invalid Scene Data Version: %d", int(UBYTE(version)));
        return false;
    }
    UBYTE lengthBytes[4];
    if (device.read(reinterpret_cast<char *>(lengthBytes), 4) != 4)
    {
        ERR_TRACE("Truncated Scene Required %d Actual %d", 4, 0);
        data.Reset();
        return false;
    }
    const ULONG length =
        (ULONG(lengthBytes[0]) << 24) | (ULONG(lengthBytes[1]) << 16) | (ULONG(lengthBytes[2]) << 8) | lengthBytes[3];
    if (length > SceneManagerProtocol::SCENE_DATA_BUFFER_SIZE)
    {
        // Never let an outsized length near the buffer: the scene loads
        // without data.
        ERR_TRACE("Scene data length %lu exceeds the scene buffer", (unsigned long)length);
        data.Reset();
        return false;
    }
    // The payload lands directly in the scene's own buffer, overwriting the old entries before the
    // sentinel is checked. Each failure from here on must therefore reset the data.
    const qint64 got = length ? device.read(reinterpret_cast<char *>(data.mBuffer.get()), qint64(length)) : 0;
    if (got != qint64(length))
        ERR_TRACE("Truncated Scene Required %lu Actual %lld", (unsigned long)length, (long long)(got < 0 ? 0 : got));
    char sentinel = 0;
    // After a short payload no sentinel is looked for, and the part is rejected by the same branch
    // as a wrong one.
    const bool sentinelRead = got == qint64(length) && ReadByte(device, sentinel);
    if (!sentinelRead || UBYTE(sentinel) != DATA_SENTINEL)
    {
        ERR_TRACE("Invalid Scene SentinelData: %d, Bytes: %lu", sentinelRead ? int(UBYTE(sentinel)) : 0,
                  (unsigned long)length);
        data.Reset();
        return false;
    }
    // Set last, so the length counts only entries whose payload and sentinel were both read.
    data.mUsedLength = length;
    return true;
}

QIODevice &operator>>(QIODevice &device, cSceneData &data)
{
    SceneFileStream::ReadDataPart(device, data);
    return device;
}

// The order must match ReadScene. The data part is written even when the filters fail, and the
// result reports the filters alone, so on false the bytes must be discarded, as Save does.
bool SceneFileStream::WriteScene(QIODevice &device, cScene &scene)
{
    device.putChar(SCENE_VERSION);
    device << scene.mHeader;
    const bool filtersWritten = scene.StoreRecallFilters(device);
    device << scene.mData;
    return filtersWritten;
}

// What survives a failure depends on how far the read came. Without a valid version or header the
// whole scene is reset; after that only the data is cleared, so the header just read stays.
bool SceneFileStream::ReadScene(QIODevice &device, cScene &scene)
{
    char version = 0;
    if (!device.getChar(&version) || version != SCENE_VERSION)
    {
        // Whatever the caller held must not stay under the new number.
        ERR_TRACE("Invalid Scene Version: %d", int(UBYTE(version)));
        scene.Reset();
        return false;
    }
    if (!ReadHeaderPart(device, scene.mHeader))
    {
        scene.Reset();
        return false;
    }
    // The data part can be found only by reading through the filters, so a failure here ends the
    // read.
    if (!scene.RestoreRecallFilters(device))
    {
        ERR_TRACE("Scene recall filters unreadable");
        scene.mData.Reset();
        return false;
    }
    if (!ReadDataPart(device, scene.mData))
    {
        // Needed for a data part of another version, which ReadDataPart refuses without touching
        // the data.
        scene.mData.Reset();
        return false;
    }
    return true;
}

QIODevice &operator<<(QIODevice &device, cScene &scene)
{
    SceneFileStream::WriteScene(device, scene);
    return device;
}

QIODevice &operator>>(QIODevice &device, cScene &scene)
{
    SceneFileStream::ReadScene(device, scene);
    return device;
}
