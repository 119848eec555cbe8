#include "Updater/Common/UpdateArchiveCheck.h"

#include <QFile>
#include <QStringList>

#include <archive.h>
#include <archive_entry.h>
#include <memory>

namespace UpdateArchiveCheckDetail
{
constexpr int MAX_ENTRIES = 100000;

struct sArchiveCloser
{
    void operator()(archive *reader) const { archive_read_free(reader); }
};

// The parts of a relative path once "." parts are dropped; false when a part
// climbs out of the tree.
bool StaysInside(const QStringList &base, const QString &path, QStringList *parts)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')))
        return false;
    QStringList result = base;
    for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
    {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String(".."))
        {
            if (result.isEmpty())
                return false;
            result.removeLast();
            continue;
        }
        result.append(part);
    }
    if (parts)
        *parts = result;
    return true;
}

sArchiveCheck Fail(const QString &reason)
{
    sArchiveCheck check;
    check.mReason = reason;
    return check;
}
} // namespace UpdateArchiveCheckDetail

sArchiveCheck CheckFirmwareArchive(const QString &archivePath, const QString &topFolder)
{
    using namespace UpdateArchiveCheckDetail;
    std::unique_ptr<archive, sArchiveCloser> reader(archive_read_new());
    if (!reader)
        return Fail(QStringLiteral("no archive reader"));
    archive_read_support_filter_xz(reader.get());
    archive_read_support_format_tar(reader.get());
    const QByteArray path = QFile::encodeName(archivePath);
    if (archive_read_open_filename(reader.get(), path.constData(), 65536) != ARCHIVE_OK)
        return Fail(QStringLiteral("cannot be opened as a tar archive"));

    int entries = 0;
    archive_entry *entry = nullptr;
    for (;;)
    {
        const int result = archive_read_next_header(reader.get(), &entry);
        if (result == ARCHIVE_EOF)
            break;
        if (result != ARCHIVE_OK)
            return Fail(QStringLiteral("unreadable entry"));
        if (archive_filter_code(reader.get(), 0) != ARCHIVE_FILTER_XZ)
            return Fail(QStringLiteral("not xz-compressed"));
        if (++entries > MAX_ENTRIES)
            return Fail(QStringLiteral("too many entries"));

        const char *rawName = archive_entry_pathname(entry);
        const QString name = rawName ? QString::fromUtf8(rawName) : QString();
        QStringList parts;
        // ".." is refused outright, even where it would come back inside.
        if (name.split(QLatin1Char('/')).contains(QLatin1String("..")) || !StaysInside({}, name, &parts))
            return Fail(QStringLiteral("entry outside the tree: ") + name);
        if (!topFolder.isEmpty() && (parts.isEmpty() || parts.first() != topFolder))
            return Fail(QStringLiteral("entry outside \"") + topFolder + QStringLiteral("/\": ") + name);

        const char *symlink = archive_entry_symlink(entry);
        if (symlink)
        {
            QStringList folder = parts;
            if (!folder.isEmpty())
                folder.removeLast();
            QStringList target;
            if (!StaysInside(folder, QString::fromUtf8(symlink), &target) ||
                (!topFolder.isEmpty() && (target.isEmpty() || target.first() != topFolder)))
                return Fail(QStringLiteral("link leaving the tree: ") + name);
        }
        const char *hardlink = archive_entry_hardlink(entry);
        if (hardlink)
        {
            const QString target = QString::fromUtf8(hardlink);
            QStringList targetParts;
            if (target.split(QLatin1Char('/')).contains(QLatin1String("..")) ||
                !StaysInside({}, target, &targetParts) ||
                (!topFolder.isEmpty() && (targetParts.isEmpty() || targetParts.first() != topFolder)))
                return Fail(QStringLiteral("link leaving the tree: ") + name);
        }
        archive_read_data_skip(reader.get());
    }
    if (entries == 0)
        return Fail(QStringLiteral("no entries"));
    sArchiveCheck check;
    check.mPassed = true;
    return check;
}
