/*
 * Gives the show mirrors their common steps: linking parameters, sending bytes or words to
 * listeners, checking incoming lengths, and opening and reading text files. SendByte and SendWord
 * both pass through Send. OpenForWriting and ReadLine report failure or end of file by return
 * value, so the caller decides whether its mirror stays as it is.
 */
#include "Surface/Core/ShowManagement/MirrorArchiverRestorer.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstring>

namespace MirrorArchiverRestorer
{
void Link(const std::string &source, UWORD sourceMethod, const char *self, UWORD ownMethod, bool remove)
{
    RequestParameterLink(source, sourceMethod, self, ownMethod, true, true, remove);
}

void Send(cNetObject &self, UWORD method, const UBYTE *bytes, UWORD length)
{
    cJTNetMessage message(length);
    message.mConnectionId = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mSource = self.GetHandle();
    message.mMethod = method;
    message.SetLength(length);
    // An empty message may come with a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (length > 0)
        std::memcpy(message.GetDataBuffer(), bytes, length);
    self.InformOtherObjects(message);
}

void SendByte(cNetObject &self, UWORD method, UBYTE value)
{
    Send(self, method, &value, 1);
}

void SendWord(cNetObject &self, UWORD method, UWORD value)
{
    // High byte first: 0x0123 goes out as 0x01, 0x23, whatever the byte order of the processor.
    const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value)};
    Send(self, method, bytes, 2);
}

bool HasValue(const cNetObject &self, const cJTNetMessage &message, UWORD length)
{
    // Longer messages pass too; callers read just the leading bytes they asked for.
    if (message.GetLength() >= length)
        return true;
    ERR_TRACE("%s: %d-byte value on method 0x%04X ignored", self.GetName(), int(message.GetLength()),
              unsigned(message.mMethod));
    return false;
}

QString FilePath(const QDir &showFolder, const QString &folder, const QString &fileName)
{
    return showFolder.absolutePath() + QLatin1Char('/') + folder + QLatin1Char('/') + fileName;
}

bool OpenForWriting(QFile &file, const QDir &showFolder, const QString &folder, const QString &fileName,
                    const char *folderTrace, const char *writeTrace)
{
    const QString path = showFolder.absolutePath() + QLatin1Char('/') + folder;
    // mkpath also succeeds when the folder already exists, so archiving again into the same show
    // works.
    if (!QDir().mkpath(path))
    {
        ERR_TRACE(folderTrace, qPrintable(path));
        return false;
    }
    file.setFileName(path + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        ERR_TRACE(writeTrace, qPrintable(fileName));
        return false;
    }
    return true;
}

QString ReadLine(QTextStream &stream)
{
    // A blank line comes back empty but not null, so callers can tell it from the end with isNull.
    return stream.atEnd() ? QString() : stream.readLine(MAX_LINE_LENGTH);
}

int LineValue(const QString &line)
{
    return line.trimmed().toInt();
}
} // namespace MirrorArchiverRestorer

cMirrorArchiverRestorer::cMirrorArchiverRestorer(const char *name, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters)
{
}

cMirrorArchiverRestorer::~cMirrorArchiverRestorer() = default;
