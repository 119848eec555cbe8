// Firmware archives for tests, written entry by entry with libarchive so
// that they may hold what no tool would write: "..", absolute paths, links
// out of the tree. Header-only.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <vector>

#include <archive.h>
#include <archive_entry.h>

struct sArchiveEntry
{
    const char *mPath;
    QByteArray mData;            // a file's content
    const char *mLink = nullptr; // a symbolic link's target instead
    bool mFolder = false;
};

// A tar archive written entry by entry, so that it may hold what no tool
// would write: "..", absolute paths, links out of the tree.
inline QString WriteArchive(const QString &path, const std::vector<sArchiveEntry> &entries, bool xz = true)
{
    archive *writer = archive_write_new();
    archive_write_set_format_pax_restricted(writer);
    if (xz)
        archive_write_add_filter_xz(writer);
    archive_write_open_filename(writer, QFile::encodeName(path).constData());
    for (const sArchiveEntry &item : entries)
    {
        archive_entry *entry = archive_entry_new();
        archive_entry_set_pathname(entry, item.mPath);
        if (item.mLink)
        {
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, item.mLink);
            archive_entry_set_perm(entry, 0777);
        }
        else if (item.mFolder)
        {
            archive_entry_set_filetype(entry, AE_IFDIR);
            archive_entry_set_perm(entry, 0755);
        }
        else
        {
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_perm(entry, 0644);
            archive_entry_set_size(entry, item.mData.size());
        }
        archive_write_header(writer, entry);
        if (!item.mLink && !item.mFolder)
            archive_write_data(writer, item.mData.constData(), size_t(item.mData.size()));
        archive_entry_free(entry);
    }
    archive_write_close(writer);
    archive_write_free(writer);
    return path;
}

inline QByteArray Md5Of(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
}

inline void WriteChecksum(const QString &archive)
{
    QFile md5(archive + ".md5");
    md5.open(QIODevice::WriteOnly);
    md5.write(Md5Of(archive) + "  " + QFileInfo(archive).fileName().toUtf8() + "\n");
}

// A sound firmware update in `folder`: "Firmware.tar.xz" with one folder
// and a file in it, and its ".md5". The archive's path.
inline QString WriteFirmwareFiles(const QString &folder)
{
    const QString archive = WriteArchive(folder + "/Firmware.tar.xz",
                                         {{"firmware", {}, nullptr, true}, {"firmware/main.bin", QByteArray(5000, 'm')}});
    WriteChecksum(archive);
    return archive;
}
