// The program's one facility for tar archives: shows, compressed scenes,
// exported event logs and logs gathered from other units are packed and
// unpacked here. Stateless; every call stands alone, blocks until done, runs
// on the caller's thread and may run on several threads at once (nothing
// here depends on the process's working folder). Failures are traced and
// returned, never thrown.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class cArchiveProgressListener;

class cArchiveManager
{
public:
    enum eCompressionType
    {
        COMPRESSION_NONE = 0,
        COMPRESSION_BZIP2 = 1,
        COMPRESSION_GZIP = 2
    };

    cArchiveManager() = delete;

    // Packs one file alone into an archive beside it, named by the archive
    // name rule (Scene7.dat -> Scene7.tar.gz), the entry being the file's
    // name. False, with no archive written, when the file cannot be read;
    // false when the archive could not be written completely. A caller that
    // deletes the source afterwards must do so only on true.
    static bool ArchiveFile(const QString &filePath, eCompressionType type);

    // Packs every non-hidden file and folder below `sourceFolder`; entries
    // begin with the folder's own name ("Show/Version.dat"). The archive's
    // folder is created when missing. The archive replaces the target in one
    // step once it is complete and on the medium; on any failure the target
    // is left untouched and no partial file remains.
    static bool ArchiveDirectory(const QString &sourceFolder, const QString &archivePath, eCompressionType type,
                                 cArchiveProgressListener *listener);

    // Packs filePaths[i] under the entry name entryPaths[i]. A file that
    // cannot be read is traced and skipped; the others are still written and
    // the result is false. The listener sees ProgressUpdate(0, totalBytes),
    // one update per chunk and Finished() once.
    static bool Archive(const QStringList &filePaths, qint64 totalBytes, const QStringList &entryPaths,
                        const QString &archivePath, eCompressionType type, cArchiveProgressListener *listener);

    // Unpacks into `outputFolder` (created when missing). Every entry must
    // stay inside it: an absolute path, a ".." component, a link whose target
    // could lead out, a path through a link, or a special file ends the
    // extraction with false. Owners, ACLs and file flags are not restored.
    // Entries extracted before a failure stay on disk. A listener sees the
    // compressed bytes read against the archive's size, and Finished() once
    // on success.
    static bool Extract(const QString &archivePath, const QString &outputFolder,
                        cArchiveProgressListener *listener = nullptr);

    // Copies a file through a hidden temporary beside `destination` that is
    // made durable and then renamed onto it: the destination is either the
    // old file or the whole copy, never a part. Without `replace` an
    // existing destination is left alone and the copy fails.
    static bool CopyFileAtomically(const QString &source, const QString &destination, bool replace);

    // The hidden temporaries of ArchiveDirectory and CopyFileAtomically end in this, never in an
    // archive suffix, so no scan lists them.
    static const QString TEMPORARY_SUFFIX;
    // Removes the temporaries an interrupted ArchiveDirectory or
    // CopyFileAtomically left in `folder` (".<archive name>.<hex>.part"),
    // and no other program's hidden ".part" files.
    static void RemoveStaleTemporaries(const QString &folder);

    // Entry path names; empty when the archive cannot be read.
    static QStringList GetFileList(const QString &archivePath);

    // "tar", "tar.bz2", "tar.gz"; empty for any other value.
    static QString GetCompleteSuffix(eCompressionType type);

    // The archive name rule: the file name's complete suffix (all after its
    // first dot) is replaced by the type's ("Gig 12.5" -> "Gig 12.tar.gz"),
    // and backslashes become "/".
    static QString ArchivePathFor(const QString &path, eCompressionType type);

    // 0x8000 regular (also a link to a file), 0xA000 other link, 0x4000
    // folder, 0x8000 anything else.
    static quint16 GetFileType(const QString &path);
    // The 9-bit mode: owner bits as the current user may use the file,
    // group and other bits as the file says.
    static quint16 GetFilePermissions(const QString &path);

    // Every non-hidden file and folder below `folder` in walk order (a
    // folder before its content), without `folder` itself; links are listed,
    // not entered. totalBytes receives the size of the plain files.
    static QStringList GetRecursiveFilePathList(const QString &folder, qint64 &totalBytes);
    // Each path with `baseFolder` (given with or without a final "/")
    // removed from its start.
    static QStringList GetArchiveFilePathList(const QStringList &paths, const QString &baseFolder);
};
