/*
 * Packs files and folder trees into ustar archives with libarchive, lists and extracts archives,
 * and copies files through a temporary. Packing a folder first collects the paths and their
 * matching entry names, then streams them into a hidden temporary beside the target, which is
 * flushed and renamed into place; CopyFileAtomically() shares that last step. Extraction rewrites
 * each entry's header to land under the output folder, or refuses it, before the entry is written
 * to disk. Failures are traced and returned as false, a null handle or an empty list, and an
 * optional listener follows the progress.
 */
#include "QVTCommon/ArchiveManager/ArchiveManager.h"

#include "Common/Qt/SyncToMedium.h"
#include "Constants/SurfaceConstants.h"
#include "QVTCommon/ArchiveManager/ArchiveProgressListener.h"

#include "JTNet/Core/Trace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>

#include <QRandomGenerator>


#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace
{
constexpr int PATH_BUFFER_SIZE = 1024; // path bytes plus terminator
constexpr qint64 CHUNK_SIZE = 8192;
constexpr size_t READ_BLOCK_SIZE = 10240;

// The POSIX file type bits, in the form archive_entry_set_filetype() takes them.
constexpr quint16 FILE_TYPE_REGULAR = 0x8000;
constexpr quint16 FILE_TYPE_LINK = 0xA000;
constexpr quint16 FILE_TYPE_FOLDER = 0x4000;

// Entries from another unit must not bring their owner, ACLs or file flags.
constexpr int EXTRACT_FLAGS = ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                              ARCHIVE_EXTRACT_SECURE_NODOTDOT;

// Freeing a writer also closes it if it is still open, so early returns leak nothing. The result
// of that close is lost, which is why the packing functions go through CloseWriter().
struct sWriterFree
{
    void operator()(archive *writer) const { archive_write_free(writer); }
};
struct sReaderFree
{
    void operator()(archive *reader) const { archive_read_free(reader); }
};
struct sEntryFree
{
    void operator()(archive_entry *entry) const { archive_entry_free(entry); }
};
using tWriter = std::unique_ptr<archive, sWriterFree>;
using tReader = std::unique_ptr<archive, sReaderFree>;
using tEntry = std::unique_ptr<archive_entry, sEntryFree>;

const char *ErrorText(archive *handle)
{
    // libarchive gives null when no error text is set, and that must not reach a %s.
    const char *text = archive_error_string(handle);
    return text ? text : "unknown error";
}

// A path that does not fit the buffer the archive names are held in is an
// error; it is never cut short.
bool FitsPathBuffer(const QByteArray &path)
{
    // The size leaves out the terminator, so 1023 bytes is the longest path that passes.
    if (path.size() < PATH_BUFFER_SIZE)
        return true;
    ERR_TRACE("Path too long '%.200s...'", path.constData());
    return false;
}

tWriter OpenWriter(const QString &archivePath, cArchiveManager::eCompressionType type)
{
    const QByteArray path = QFile::encodeName(archivePath);
    if (!FitsPathBuffer(path))
        return nullptr;
    tWriter writer(archive_write_new());
    if (!writer)
    {
        ERR_TRACE("Could not create archive writer for %s", path.constData());
        return nullptr;
    }
    switch (type)
    {
    case cArchiveManager::COMPRESSION_BZIP2:
        archive_write_add_filter_bzip2(writer.get());
        break;
    case cArchiveManager::COMPRESSION_GZIP:
        archive_write_add_filter_gzip(writer.get());
        break;
    // An unknown type gives a plain, uncompressed archive.
    default:
        archive_write_add_filter_none(writer.get());
        break;
    }
    // Filter and format must be chosen before the archive is opened. The ustar header holds a path
    // in a 155-byte prefix and a 100-byte name, so a long entry path can pass the buffer check and
    // still fail when its header is written.
    archive_write_set_format_ustar(writer.get());
    if (archive_write_open_filename(writer.get(), path.constData()) != ARCHIVE_OK)
    {
        ERR_TRACE("Could not open archive %s: %s", path.constData(), ErrorText(writer.get()));
        return nullptr;
    }
    return writer;
}

// Closing writes the end blocks and flushes the compressor: a full disk
// often shows only here.
bool CloseWriter(tWriter writer, const QString &archivePath)
{
    // The writer is taken by value: it is freed on return whatever the result, and the caller
    // keeps no handle to write to by mistake.
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
    {
        ERR_TRACE("Could not complete archive %s: %s", QFile::encodeName(archivePath).constData(),
                  ErrorText(writer.get()));
        return false;
    }
    return true;
}

tReader OpenReader(const QString &archivePath)
{
    const QByteArray path = QFile::encodeName(archivePath);
    tReader reader(archive_read_new());
    if (!reader)
        return nullptr;
    // Registered before opening, so libarchive recognises format and compression from the content.
    // The file's suffix plays no part in reading.
    archive_read_support_format_all(reader.get());
    archive_read_support_filter_all(reader.get());
    if (!FitsPathBuffer(path) ||
        archive_read_open_filename(reader.get(), path.constData(), READ_BLOCK_SIZE) != ARCHIVE_OK)
    {
        ERR_TRACE("Could not open tar file %s", path.constData());
        return nullptr;
    }
    return reader;
}

quint16 FileTypeOf(const QFileInfo &info)
{
    // isFile() and isDir() follow links, so the order matters. A link to a regular file is packed
    // as that file with its content, while a link to a folder is caught by the link test before
    // isDir() could claim it. A path that does not exist falls through to regular, so callers
    // check for existence themselves.
    if (info.isFile())
        return FILE_TYPE_REGULAR;
    if (info.isSymLink())
        return FILE_TYPE_LINK;
    if (info.isDir())
        return FILE_TYPE_FOLDER;
    return FILE_TYPE_REGULAR;
}

quint16 PermissionsOf(const QFileInfo &info)
{
    const QFile::Permissions permissions = info.permissions();
    quint16 mode = 0;
    // The owner bits tell what this process may do with the file, not what the owner may; the
    // group and other bits come from the file itself. A file of mode 0640 gives 0640 to its
    // owner's process, but 0440 to a process that reads it through the group.
    mode |= info.isReadable() ? 0400 : 0;
    mode |= info.isWritable() ? 0200 : 0;
    mode |= info.isExecutable() ? 0100 : 0;
    mode |= permissions.testFlag(QFile::ReadGroup) ? 040 : 0;
    mode |= permissions.testFlag(QFile::WriteGroup) ? 020 : 0;
    mode |= permissions.testFlag(QFile::ExeGroup) ? 010 : 0;
    mode |= permissions.testFlag(QFile::ReadOther) ? 04 : 0;
    mode |= permissions.testFlag(QFile::WriteOther) ? 02 : 0;
    mode |= permissions.testFlag(QFile::ExeOther) ? 01 : 0;
    return mode;
}

time_t Seconds(const QDateTime &time)
{
    // An unknown time becomes 0, the epoch.
    return time.isValid() ? time_t(time.toSecsSinceEpoch()) : 0;
}

// The header of one entry, from the file as it is now.
tEntry MakeEntry(const QFileInfo &info, const QByteArray &entryPath, quint16 fileType, qint64 size)
{
    tEntry entry(archive_entry_new());
    if (!entry)
        return nullptr;
    archive_entry_set_pathname(entry.get(), entryPath.constData());
    // The ustar header comes before the content and states its size, so the size must be known
    // here.
    archive_entry_set_size(entry.get(), size);
    archive_entry_set_uname(entry.get(), info.owner().toLocal8Bit().constData());
    archive_entry_set_gname(entry.get(), info.group().toLocal8Bit().constData());
    // Not every file system records a birth time; the metadata change time stands in for it. Of
    // the times set here, the ustar format stores only the modification time.
    QDateTime created = info.birthTime();
    if (!created.isValid())
        created = info.metadataChangeTime();
    archive_entry_set_atime(entry.get(), Seconds(info.lastRead()), 0);
    archive_entry_set_birthtime(entry.get(), Seconds(created), 0);
    archive_entry_set_ctime(entry.get(), Seconds(created), 0);
    archive_entry_set_mtime(entry.get(), Seconds(info.lastModified()), 0);
    archive_entry_set_filetype(entry.get(), fileType);
    archive_entry_set_perm(entry.get(), PermissionsOf(info));
    if (fileType == FILE_TYPE_LINK)
    {
        // The link's own text: a link that dangles or leads out stays as it
        // is written, and extraction judges it.
        std::error_code error;
        const std::filesystem::path target =
            std::filesystem::read_symlink(std::filesystem::path(QFile::encodeName(info.filePath()).toStdString()), error);
        // A link that cannot be read gets an empty target, which PlaceEntryUnder() refuses.
        archive_entry_set_symlink(entry.get(), error ? "" : target.c_str());
    }
    return entry;
}

// Shared by all entries of one archive, so the listener sees progress over the whole job. It
// counts content bytes before compression, without headers and padding.
struct sProgress
{
    qint64 mWritten = 0;
    qint64 mTotal = 0;
    cArchiveProgressListener *mListener = nullptr;
};

// Writes one entry. `file` is open for a regular file and null otherwise.
// Content is streamed in chunks, never held whole.
bool WriteEntry(archive *writer, const QFileInfo &info, const QByteArray &entryPath, quint16 fileType, QFile *file,
                sProgress &progress)
{
    // Fixed at this point: bytes appended to the file while it is packed are left out, and a file
    // that shrinks fails in the loop below.
    const qint64 size = file ? file->size() : 0;
    tEntry entry = MakeEntry(info, entryPath, fileType, size);
    if (!entry)
    {
        ERR_TRACE("Could not create archive entry for %s", entryPath.constData());
        return false;
    }
    const int result = archive_write_header(writer, entry.get());
    // A warning from libarchive counts as a failure here too.
    if (result != ARCHIVE_OK)
    {
        ERR_TRACE("Error %d writing archive header", result);
        ERR_TRACE("%s: %s", entryPath.constData(), ErrorText(writer));
        return false;
    }
    if (!file)
        return true;

    QByteArray chunk(int(CHUNK_SIZE), Qt::Uninitialized);
    qint64 remaining = size;
    while (remaining > 0)
    {
        // The minimum keeps the last read within the declared size: 20000 bytes go out as 8192,
        // 8192 and 3616.
        const qint64 read = file->read(chunk.data(), qMin(remaining, CHUNK_SIZE));
        if (read <= 0)
        {
            // libarchive pads the entry to its declared size, so the archive
            // stays readable; the entry's content is incomplete.
            ERR_TRACE("File %s shrank or failed while it was packed", QFile::encodeName(file->fileName()).constData());
            return false;
        }
        if (archive_write_data(writer, chunk.constData(), size_t(read)) != read)
        {
            ERR_TRACE("Error writing archive data for %s: %s", entryPath.constData(), ErrorText(writer));
            return false;
        }
        remaining -= read;
        progress.mWritten += read;
        if (progress.mListener)
            progress.mListener->ProgressUpdate(progress.mWritten, progress.mTotal);
    }
    return true;
}

bool IsClimbingOrEmptyPath(const QByteArray &path)
{
    // An empty path names no file, and a leading slash would make it absolute.
    if (path.isEmpty() || path.startsWith('/'))
        return true;
    // Whole parts are compared, so "shows/..bak" passes. "a/../b" is refused although it would
    // stay inside, since the path is not resolved first.
    for (const QByteArray &part : path.split('/'))
        if (part == "..")
            return true;
    return false;
}

// Rewrites the entry to land under `root` and refuses anything that could
// reach outside it. Links may only point downwards: a target without ".."
// and not absolute cannot lead above the link's own folder, even through
// other such links.
bool PlaceEntryUnder(archive_entry *entry, const QByteArray &root)
{
    const char *rawName = archive_entry_pathname(entry);
    // A missing name becomes an empty one and is refused by the next test.
    const QByteArray name = rawName ? QByteArray(rawName) : QByteArray();
    if (IsClimbingOrEmptyPath(name))
    {
        ERR_TRACE("Refusing archive entry '%s' outside the output folder", name.constData());
        return false;
    }
    const char *hardLink = archive_entry_hardlink(entry);
    const mode_t type = archive_entry_filetype(entry);
    // Lets through files, folders and symbolic links, and so keeps out device nodes, FIFOs and
    // sockets. A hard link passes whatever its type field says; its target is judged further down.
    if (!hardLink && type != AE_IFREG && type != AE_IFDIR && type != AE_IFLNK)
    {
        ERR_TRACE("Refusing special file '%s' in archive", name.constData());
        return false;
    }
    if (type == AE_IFLNK)
    {
        const char *target = archive_entry_symlink(entry);
        if (!target || IsClimbingOrEmptyPath(QByteArray(target)))
        {
            ERR_TRACE("Refusing link '%s' to '%s' that could lead out", name.constData(), target ? target : "");
            return false;
        }
    }
    if (hardLink)
    {
        if (IsClimbingOrEmptyPath(QByteArray(hardLink)))
        {
            ERR_TRACE("Refusing hard link '%s' to '%s' outside the output folder", name.constData(), hardLink);
            return false;
        }
        // A hard link's target is named from the archive's top, so it needs the same prefix as the
        // entry itself. A symbolic link's target is relative to the link's own folder and stays as
        // it is.
        archive_entry_set_hardlink(entry, (root + '/' + hardLink).constData());
    }
    // Drops the setuid, setgid and sticky bits: 04755 becomes 0755.
    archive_entry_set_perm(entry, archive_entry_perm(entry) & 0777);
    // With the root "/data/out", the entry "show/a.txt" becomes "/data/out/show/a.txt".
    archive_entry_set_pathname(entry, (root + '/' + name).constData());
    return true;
}
} // namespace

namespace ArchiveManagerDetail
{
constexpr qint64 COPY_CHUNK_SIZE = 65536;

// A hidden name beside the target that no show scan matches.
QString TemporaryPathFor(const QString &destination)
{
    const QFileInfo target(destination);
    // "/shows/Gig.tar" may give "/shows/.Gig.tar.1f3a.part". Staying in the target's folder keeps
    // both names on one file system, which the rename needs. IsOwnTemporaryName() parses this
    // form, so the two must change together.
    return target.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + target.fileName() + QLatin1Char('.') +
           QString::number(QRandomGenerator::global()->generate(), 16) + cArchiveManager::TEMPORARY_SUFFIX;
}

// Whether a file name is of the form TemporaryPathFor gives an archive:
// ".", the archive's name with its archive suffix, ".", the hexadecimal
// number, then the temporary suffix. Hidden ".part" files of other programs
// do not match.
bool IsOwnTemporaryName(const QString &name)
{
    if (!name.startsWith(QLatin1Char('.')) || !name.endsWith(cArchiveManager::TEMPORARY_SUFFIX))
        return false;
    // ".Gig.tar.1f3a.part" leaves "Gig.tar.1f3a", which splits at its last dot into the archive
    // name "Gig.tar" and the number "1f3a". For the bare name ".part" the length is -1, which
    // mid() takes as "to the end"; the resulting "part" has no dot and is refused.
    const QString inner = name.mid(1, name.size() - 1 - cArchiveManager::TEMPORARY_SUFFIX.size());
    const int dot = inner.lastIndexOf(QLatin1Char('.'));
    const QString number = inner.mid(dot + 1);
    // The number is a 32-bit value, so it has eight hexadecimal digits at most. QString::number()
    // writes them in lower case, hence no capitals below.
    if (dot < 0 || number.isEmpty() || number.size() > 8)
        return false;
    for (const QChar c : number)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    const QString archive = inner.left(dot);
    for (const auto type : {cArchiveManager::COMPRESSION_NONE, cArchiveManager::COMPRESSION_BZIP2,
                            cArchiveManager::COMPRESSION_GZIP})
    {
        const QString suffix = QLatin1Char('.') + cArchiveManager::GetCompleteSuffix(type);
        // The size test asks for at least one character before the suffix.
        if (archive.size() > suffix.size() && archive.endsWith(suffix))
            return true;
    }
    return false;
}

// Makes a written temporary durable and renames it onto the target, then
// flushes the folder's entries. The temporary is gone afterwards either way.
bool PublishTemporary(const QString &temporary, const QString &destination, bool replace)
{
    const QString folder = QFileInfo(destination).absolutePath();
    // The show file manager is the only writer of its show folders and
    // writes one file at a time, so the check cannot race another writer.
    const bool blocked = !replace && QFileInfo::exists(destination);
    // The content is flushed before the rename, so that after a power cut the target's name does
    // not stand for data that never reached the medium. Renaming replaces an existing target in
    // one step. When replacing is not allowed and the target exists, the temporary is dropped
    // without being flushed.
    if (blocked || !SyncFileToMedium(temporary) ||
        std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(destination).constData()) != 0)
    {
        QFile::remove(temporary);
        return false;
    }
    // Only traced: the rename has already happened, and the target is in place under its name.
    if (!SyncFolderToMedium(folder))
        ERR_TRACE("Could not flush folder %s", QFile::encodeName(folder).constData());
    return true;
}
} // namespace ArchiveManagerDetail

// Temporaries left behind are recognised by this suffix; after a change, older ones would no
// longer be cleaned up.
const QString cArchiveManager::TEMPORARY_SUFFIX = QStringLiteral(".part");

QString cArchiveManager::GetCompleteSuffix(eCompressionType type)
{
    return GetCompleteArchiveSuffix(int(type));
}

QString cArchiveManager::ArchivePathFor(const QString &path, eCompressionType type)
{
    // Separators first, so that a dot in a folder name written with
    // backslashes is not taken for the file name's suffix.
    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString wanted = GetCompleteSuffix(type);
    // The complete suffix starts at the file name's first dot, so everything after that dot is
    // replaced. With "tar" wanted, "Gig.v2.txt" becomes "Gig.tar", and both "Gig" and "Gig."
    // become "Gig.tar" as well. A path that already has the wanted suffix keeps it.
    const QString suffix = QFileInfo(result).completeSuffix();
    if (suffix != wanted)
    {
        result.chop(suffix.size());
        if (!result.endsWith(QLatin1Char('.')))
            result += QLatin1Char('.');
        result += wanted;
    }
    return result;
}

quint16 cArchiveManager::GetFileType(const QString &path)
{
    return FileTypeOf(QFileInfo(path));
}

quint16 cArchiveManager::GetFilePermissions(const QString &path)
{
    return PermissionsOf(QFileInfo(path));
}

bool cArchiveManager::ArchiveFile(const QString &filePath, eCompressionType type)
{
    const QFileInfo info(filePath);
    // The entry carries the bare file name, so it is extracted directly into the output folder.
    const QByteArray entryName = QFile::encodeName(info.fileName());
    if (!FitsPathBuffer(entryName))
        return false;
    // Opened before the archive exists: an unreadable file gives no archive
    // at all rather than an empty entry that looks like a packed file.
    QFile file(filePath);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
    {
        ERR_TRACE("Could not open file %s", QFile::encodeName(filePath).constData());
        return false;
    }
    // The archive goes beside the source file, under the same name with the archive suffix.
    const QString archivePath = ArchivePathFor(filePath, type);
    tWriter writer = OpenWriter(archivePath, type);
    if (!writer)
        return false;
    sProgress progress;
    const bool written = WriteEntry(writer.get(), info, entryName, FILE_TYPE_REGULAR, &file, progress);
    // Kept apart from the line above, so the archive is closed in order even when its entry
    // failed.
    const bool closed = CloseWriter(std::move(writer), archivePath);
    return written && closed;
}

bool cArchiveManager::ArchiveDirectory(const QString &sourceFolder, const QString &archivePath,
                                       eCompressionType type, cArchiveProgressListener *listener)
{
    const QString source = QDir(sourceFolder).absolutePath();
    if (!QFileInfo(source).isDir())
    {
        ERR_TRACE("Input directory %s does not exist", QFile::encodeName(source).constData());
        return false;
    }
    qint64 total = 0;
    // Listed before the destination folder and the temporary are made, so neither of them gets
    // packed when the destination lies inside the source.
    const QStringList paths = GetRecursiveFilePathList(source, total);
    // Names are taken relative to the source's parent, so they begin with the folder's own name:
    // "/data/Gig/a.txt" is stored as "Gig/a.txt". The source folder gets no entry of its own, and
    // an empty one gives an archive without entries.
    const QStringList entries = GetArchiveFilePathList(paths, QFileInfo(source).absolutePath());

    const QString destination = ArchivePathFor(archivePath, type);
    const QString destinationFolder = QFileInfo(destination).absolutePath();
    if (!QDir().mkpath(destinationFolder))
    {
        ERR_TRACE("Archive destination doesn't exist. Failed to created it");
        return false;
    }
    // Written beside the target under a hidden name that no show scan
    // matches, made durable, then renamed over the target: a crash or a
    // full disk at any moment leaves the previous archive whole.
    const QString temporary = ArchiveManagerDetail::TemporaryPathFor(destination);
    const bool written = Archive(paths, total, entries, temporary, type, listener);
    if (!written || !ArchiveManagerDetail::PublishTemporary(temporary, destination, true))
    {
        ERR_TRACE("Could not write archive %s", QFile::encodeName(destination).constData());
        // Needed when packing itself failed, because PublishTemporary() was then not called. After
        // a failed publish the file is already gone.
        QFile::remove(temporary);
        return false;
    }
    return true;
}

bool cArchiveManager::CopyFileAtomically(const QString &source, const QString &destination, bool replace)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
    {
        ERR_TRACE("Could not open file %s", QFile::encodeName(source).constData());
        return false;
    }
    const QString temporary = ArchiveManagerDetail::TemporaryPathFor(destination);
    QFile output(temporary);
    // NewOnly makes the open fail rather than write into a file that happens to have the same
    // name.
    bool written = output.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    QByteArray chunk;
    while (written && !input.atEnd())
    {
        // An empty chunk before the end of the file means a read error, and a short write means a
        // full or failing disk; both end the loop. An empty source skips the loop and gives an
        // empty copy.
        chunk = input.read(ArchiveManagerDetail::COPY_CHUNK_SIZE);
        written = !chunk.isEmpty() && output.write(chunk) == chunk.size();
    }
    // Hands Qt's buffer to the system. PublishTemporary() then brings the data to the medium,
    // after the file has been closed.
    written = written && output.flush();
    output.close();
    if (!written || !ArchiveManagerDetail::PublishTemporary(temporary, destination, replace))
    {
        ERR_TRACE("Could not copy %s to %s", QFile::encodeName(source).constData(),
                  QFile::encodeName(destination).constData());
        QFile::remove(temporary);
        return false;
    }
    return true;
}

void cArchiveManager::RemoveStaleTemporaries(const QString &folder)
{
    // The pattern also finds hidden ".part" files of other programs, so each name is checked again
    // before it is removed. A temporary still being written matches too: call this while no
    // archive or copy is under way in the folder. Temporaries of copied files match when the
    // target had an archive suffix.
    const QFileInfoList candidates = QDir(folder).entryInfoList(QStringList{QStringLiteral(".*") + TEMPORARY_SUFFIX},
                                                                QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : candidates)
        if (ArchiveManagerDetail::IsOwnTemporaryName(info.fileName()) && !QFile::remove(info.absoluteFilePath()))
            ERR_TRACE("Could not remove %s", QFile::encodeName(info.absoluteFilePath()).constData());
}

bool cArchiveManager::Archive(const QStringList &filePaths, qint64 totalBytes, const QStringList &entryPaths,
                              const QString &archivePath, eCompressionType type, cArchiveProgressListener *listener)
{
    // The lists run in parallel: the file at one index is stored under the entry name at the same
    // index.
    if (filePaths.size() != entryPaths.size())
    {
        ERR_TRACE("InputFilePathList count %d does not match ArchiveFilePathList count %d", int(filePaths.size()),
                  int(entryPaths.size()));
        return false;
    }
    tWriter writer = OpenWriter(archivePath, type);
    if (!writer)
    {
        // From here on the listener gets Finished() on failure as well; the return value tells
        // whether packing worked.
        if (listener)
            listener->Finished();
        return false;
    }
    sProgress progress;
    progress.mTotal = totalBytes;
    progress.mListener = listener;
    if (listener)
        listener->ProgressUpdate(0, totalBytes);

    bool failed = false;
    // One bad file does not stop the run: the others are still packed and the result is false.
    // ArchiveDirectory() then throws the temporary away.
    for (int index = 0; index < filePaths.size(); ++index)
    {
        const QByteArray entryPath = QFile::encodeName(entryPaths.at(index));
        if (entryPaths.at(index).size() >= PATH_BUFFER_SIZE)
        {
            // Still attempted: the format refuses it, and the result says so.
            ERR_TRACE("Path too long '%.200s...'", entryPath.constData());
            failed = true;
        }
        const QFileInfo info(filePaths.at(index));
        const quint16 fileType = FileTypeOf(info);
        QFile file(filePaths.at(index));
        const bool hasContent = fileType == FILE_TYPE_REGULAR;
        // Folders and links consist of a header alone and are not opened. The existence test is
        // needed because a missing path is typed as regular.
        if (hasContent && (!info.exists() || !file.open(QIODevice::ReadOnly)))
        {
            ERR_TRACE("Could not open file %s", QFile::encodeName(filePaths.at(index)).constData());
            failed = true;
            continue;
        }
        if (!WriteEntry(writer.get(), info, entryPath, fileType, hasContent ? &file : nullptr, progress))
            failed = true;
    }
    if (!CloseWriter(std::move(writer), archivePath))
        failed = true;
    if (listener)
        listener->Finished();
    return !failed;
}

bool cArchiveManager::Extract(const QString &archivePath, const QString &outputFolder,
                              cArchiveProgressListener *listener)
{
    if (!QDir().mkpath(outputFolder))
    {
        ERR_TRACE("Could not make output directory %s",
                  QFile::encodeName(QFileInfo(outputFolder).absoluteFilePath()).constData());
        return false;
    }
    // The real path, so that a link among the output folder's parents does
    // not count as extracting through a link.
    const QByteArray root = QFile::encodeName(QFileInfo(outputFolder).canonicalFilePath());
    if (root.isEmpty())
    {
        ERR_TRACE("Could not make output directory %s", QFile::encodeName(outputFolder).constData());
        return false;
    }
    tReader reader = OpenReader(archivePath);
    if (!reader)
        return false;

    // Progress is counted in bytes of the archive file, as the unpacked size is not known
    // beforehand. The filter index -1 below asks for the bytes taken from the file itself, before
    // decompression, and the minimum keeps the count from passing the total.
    const qint64 fileSize = QFileInfo(archivePath).size();
    if (listener)
        listener->ProgressUpdate(0, fileSize);
    archive_entry *entry = nullptr;
    for (;;)
    {
        int result = archive_read_next_header(reader.get(), &entry);
        if (listener)
            listener->ProgressUpdate(qMin<qint64>(archive_filter_bytes(reader.get(), -1), fileSize), fileSize);
        // The regular end of the archive is the one way to succeed, and the one place where
        // extraction calls Finished().
        if (result == ARCHIVE_EOF)
        {
            if (listener)
                listener->Finished();
            return true;
        }
        if (result != ARCHIVE_OK)
        {
            ERR_TRACE("Error reading header: %s", ErrorText(reader.get()));
            // libarchive's codes grow more negative with severity. A mere warning is traced and
            // its entry is still extracted; anything below it ends the extraction.
            if (result < ARCHIVE_WARN)
            {
                ERR_TRACE("Fatal error");
                return false;
            }
        }
        // One refused entry ends the whole extraction. Entries written before it stay in the
        // output folder.
        if (!PlaceEntryUnder(entry, root))
            return false;
        // The flags do not ask libarchive to refuse absolute paths, because PlaceEntryUnder() has
        // just made this one absolute. Links already on disk below the root are covered by the
        // secure-symlinks flag.
        result = archive_read_extract(reader.get(), entry, EXTRACT_FLAGS);
        if (result < ARCHIVE_WARN)
        {
            ERR_TRACE("Fatal error");
            ERR_TRACE("%s", ErrorText(reader.get()));
            return false;
        }
    }
}

QStringList cArchiveManager::GetFileList(const QString &archivePath)
{
    QStringList names;
    archive *reader = nullptr;
    {
        tReader opened = OpenReader(archivePath);
        if (!opened)
            return names;
        // Taken out of the smart pointer so that the result of freeing can be checked at the end.
        // From here on, any new way out of the function must free the reader itself.
        reader = opened.release();
    }
    archive_entry *entry = nullptr;
    // Stops at the first header that is not read cleanly, a warning included, so a damaged archive
    // gives the names up to that point.
    while (archive_read_next_header(reader, &entry) == ARCHIVE_OK)
    {
        const char *name = archive_entry_pathname(entry);
        names.append(QString::fromUtf8(name ? name : ""));
        archive_read_data_skip(reader);
    }
    if (archive_read_free(reader) != ARCHIVE_OK)
        ERR_TRACE("Could not release tar file %s", QFile::encodeName(archivePath).constData());
    return names;
}

namespace
{
void CollectTree(const QString &folder, QStringList &paths, qint64 &totalBytes)
{
    // No hidden entries, and no System filter: a FIFO or socket in the tree
    // would block or fail on reading.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::DirsLast);
    for (const QFileInfo &info : entries)
    {
        // A folder is added before its contents, so its entry precedes theirs in the archive.
        paths.append(info.absoluteFilePath());
        // Links are listed but not entered: a link back to a parent folder would otherwise recurse
        // without end.
        if (info.isSymLink())
            continue;
        if (info.isDir())
            CollectTree(info.absoluteFilePath(), paths, totalBytes);
        else if (info.isFile())
            totalBytes += info.size();
    }
}
} // namespace

QStringList cArchiveManager::GetRecursiveFilePathList(const QString &folder, qint64 &totalBytes)
{
    QStringList paths;
    // Reset here and not in CollectTree(), which adds to the sum across its recursive calls.
    totalBytes = 0;
    CollectTree(QDir(folder).absolutePath(), paths, totalBytes);
    return paths;
}

QStringList cArchiveManager::GetArchiveFilePathList(const QStringList &paths, const QString &baseFolder)
{
    QString base = baseFolder;
    // The closing slash makes the prefix match whole folder names: with the base "/data/Gig", the
    // path "/data/Gig2/a.txt" is not taken for one inside it.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    QStringList entries;
    entries.reserve(paths.size());
    // A path outside the base is kept whole, so the result has one entry for each path, in the
    // same order, as Archive() requires.
    for (const QString &path : paths)
        entries.append(path.startsWith(base) ? path.mid(base.size()) : path);
    return entries;
}
