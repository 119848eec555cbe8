/*
 * Builds the names of scene files and unpacks their archives. ExtractSceneFile derives the
 * archive's name from the wanted scene file, extracts beside it, and then judges success by what
 * lies on disk, not just by the extraction's own result. It keeps no state beyond the constant
 * names.
 */
#include "Surface/Core/ShowManagement/SceneShowFiles.h"

#include "Constants/ShowArchiveNames.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ArchiveManager/ArchiveManager.h"

#include <QFile>
#include <QFileInfo>

const QString &SceneShowFiles::SCENES_FOLDER = ::SHOW_SUBFOLDER_SCENES;
const QString SceneShowFiles::STAGEBOX_PREFIX = QStringLiteral("StageBox");
const QString SceneShowFiles::LEGACY_RACK_PREFIX = QStringLiteral("RirizOdu");
const QString SceneShowFiles::SURFACE_PREFIX = QStringLiteral("Surface");

QString SceneShowFiles::SceneFileName(const QString &prefix, UWORD number)
{
    // The width is a minimum, not a limit: scene 499 gives "500", and longer numbers are written
    // in full.
    return prefix + QStringLiteral("Scene%1.dat").arg(uint(number) + 1, NUMBER_WIDTH, 10, QLatin1Char('0'));
}

QString SceneShowFiles::CompressedPath(const QString &sceneFilePath)
{
    // A path without the ".dat" ending is kept whole and gets the suffix added. The two-argument
    // arg fills both places in one pass, so a "%2" inside the path is left alone.
    QString base = sceneFilePath;
    if (base.endsWith(QLatin1String(".dat")))
        base.chop(4);
    return QStringLiteral("%1.%2").arg(base, cArchiveManager::GetCompleteSuffix(cArchiveManager::COMPRESSION_GZIP));
}

QStringList SceneShowFiles::ReadPrefixes(bool rack)
{
    return rack ? QStringList{STAGEBOX_PREFIX, LEGACY_RACK_PREFIX} : QStringList{SURFACE_PREFIX};
}

bool SceneShowFiles::ExtractSceneFile(const QString &sceneFilePath, bool removeArchive, bool needPermissions)
{
    const QString archive = CompressedPath(sceneFilePath);
    if (!QFileInfo::exists(archive))
        return false;
    const QFileInfo target(sceneFilePath);
    const bool extracted = cArchiveManager::Extract(archive, target.absolutePath());
    if (!extracted)
        ERR_TRACE("Could not extract %s", qPrintable(archive));
    // Runs whether or not the extraction worked; a failed removal is only traced and does not
    // change the result.
    if (removeArchive && !QFile::remove(archive))
        ERR_TRACE("Error removing file %s", qPrintable(archive));
    // Only the plain file the archive is named for counts; a link or a
    // folder under that name, or another entry, does not.
    const QFileInfo result(sceneFilePath);
    // QFileInfo caches what it has read, so a new one is made after the extraction. isFile follows
    // links and is true for a link to a file, hence the separate link test.
    if (!extracted || !result.isFile() || result.isSymLink())
    {
        ERR_TRACE("File not found: %s", qPrintable(sceneFilePath));
        return false;
    }
    if (!QFile::setPermissions(sceneFilePath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                  QFile::ExeOther))
    {
        ERR_TRACE("Could not set permissions for file %s", qPrintable(sceneFilePath));
        return !needPermissions;
    }
    return true;
}
