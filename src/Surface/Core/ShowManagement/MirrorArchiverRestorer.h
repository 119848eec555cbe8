// The base of the archiver-restorers that mirror settings held by other net
// objects: each is a net object of its own, linked parameter to parameter
// (sync and both ways) to the objects that own the settings, so that the
// links fill the mirror and carry a recalled value back as if a control had
// moved. It writes the mirror to a small text file of the show.
//
// Everything runs on the dispatch thread, or under the dispatch lock.
#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

#include "JTNet/Core/NetObject.h"

#include <string>

class QFile;
class QString;
class QTextStream;

// What every mirror uses, also those whose net object has another base.
namespace MirrorArchiverRestorer
{
// The longest line a mirror reads from a show file; the rest of a longer
// line is read as the next one.
constexpr qint64 MAX_LINE_LENGTH = 65536;

// One link from `source` (its parameter `sourceMethod`) to `self` (its
// parameter `ownMethod`): sync, both ways, unless told otherwise.
void Link(const std::string &source, UWORD sourceMethod, const char *self, UWORD ownMethod, bool remove = false);
// Sends `length` bytes on `method` to the listeners of that parameter.
void Send(cNetObject &self, UWORD method, const UBYTE *bytes, UWORD length);
void SendByte(cNetObject &self, UWORD method, UBYTE value);
void SendWord(cNetObject &self, UWORD method, UWORD value);
// True when the message carries at least `length` bytes; else a trace.
bool HasValue(const cNetObject &self, const cJTNetMessage &message, UWORD length);

QString FilePath(const QDir &showFolder, const QString &folder, const QString &fileName);
// Creates the folder and opens the file for writing as text, emptied. The
// traces take the folder's path and the file's name.
bool OpenForWriting(QFile &file, const QDir &showFolder, const QString &folder, const QString &fileName,
                    const char *folderTrace, const char *writeTrace);
// The next line, or a null string at the end of the file.
QString ReadLine(QTextStream &stream);
// A line's decimal value, 0 when it is no number.
int LineValue(const QString &line);
} // namespace MirrorArchiverRestorer

class cMirrorArchiverRestorer : public cArchiverRestorerBase, public cNetObject
{
public:
    cMirrorArchiverRestorer(const char *name, UWORD numberOfParameters);
    ~cMirrorArchiverRestorer() override;
    cMirrorArchiverRestorer(const cMirrorArchiverRestorer &) = delete;
    cMirrorArchiverRestorer &operator=(const cMirrorArchiverRestorer &) = delete;

    const char *GetRestorerName() const override { return GetName(); }

protected:
    void Link(const std::string &source, UWORD sourceMethod, UWORD ownMethod, bool remove = false)
    {
        MirrorArchiverRestorer::Link(source, sourceMethod, GetName(), ownMethod, remove);
    }
    void SendByte(UWORD method, UBYTE value) { MirrorArchiverRestorer::SendByte(*this, method, value); }
    void SendBool(UWORD method, bool value) { SendByte(method, value ? 1 : 0); }
    void SendWord(UWORD method, UWORD value) { MirrorArchiverRestorer::SendWord(*this, method, value); }
    bool HasValue(const cJTNetMessage &message, UWORD length) const
    {
        return MirrorArchiverRestorer::HasValue(*this, message, length);
    }
};
