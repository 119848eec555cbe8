/*
 * Carries a show's cue list files between the working scenes directory and the show's archive
 * folder. Archive first writes the last loaded cue list's name and changed flag to disk, then
 * copies the selected files out. Restore deletes the selected working files, copies the archived
 * ones in, then reads the name file back and hands its content to the scene manager. Both
 * directions choose files through the same patterns.
 */
#include "Surface/Core/ShowManagement/SceneMiscArchiverRestorer.h"

#include "Surface/Core/SceneManagerIntermediate/SceneManagerIntermediate.h"

#include "Constants/DataFileNames.h"
#include "Constants/ShowArchiveNames.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/ApplicationBase/SyncFS.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace SceneMiscArchiverRestorerDetail
{
// An unescaped dot matches any character in a regular expression, so "Cuelist.dat" would also
// select "CuelistXdat". Dots are the one character handled here: a file name with other special
// characters would need them escaped as well.
QString EscapeDots(const QString &name)
{
    QString escaped = name;
    escaped.replace(QLatin1Char('.'), QLatin1String("\\."));
    return escaped;
}
} // namespace SceneMiscArchiverRestorerDetail

cSceneMiscArchiverRestorer::cSceneMiscArchiverRestorer(cShowSceneManagerAccess *&intermediate)
    : mIntermediate(intermediate)
{
    using namespace SceneMiscArchiverRestorerDetail;
    const QString patterns[] = {
        QStringLiteral(".*") + EscapeDots(QLatin1String(cSceneManagerIntermediate::CuelistExtension)),
        EscapeDots(CUELIST_FILE_NAME), EscapeDots(LAST_LOADED_CUELIST_FILE_NAME),
        EscapeDots(SCENE_UPDATE_FILTERS_FILE_NAME)};
    for (const QString &pattern : patterns)
        mPatterns.append(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp));
}

QString cSceneMiscArchiverRestorer::WorkingScenesDirectory() { return GetServicePaths().mScenesDirectory; }

QString cSceneMiscArchiverRestorer::LastLoadedCuelistFilePath()
{
    // The name is appended without a separator, so the configured scenes directory has to end with
    // a slash.
    return WorkingScenesDirectory() + LAST_LOADED_CUELIST_FILE_NAME;
}

QString cSceneMiscArchiverRestorer::GetArchiveDirectory(const QDir &showFolder)
{
    return showFolder.absolutePath() + QLatin1Char('/') + SHOW_SUBFOLDER_SCENE_MISC + QLatin1Char('/');
}

bool cSceneMiscArchiverRestorer::IsSelected(const QString &fileName) const
{
    // exactMatch has to cover the whole name: "a.cue" is selected, "a.cue.bak" is not.
    for (const QRegExp &pattern : mPatterns)
        if (pattern.exactMatch(fileName))
            return true;
    return false;
}

void cSceneMiscArchiverRestorer::CopyFiles(const QString &source, const QString &destination)
{
    if (!QDir().mkpath(destination))
    {
        ERR_TRACE("Could not create target scene directory");
        return;
    }
    const QDir destinationFolder(destination);
    const QFileInfoList entries = QDir(source).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                                                             QDir::Unsorted);
    for (const QFileInfo &entry : entries)
    {
        // A link could name a file anywhere: only plain files travel.
        if (entry.isSymLink() || !IsSelected(entry.fileName()))
            continue;
        // QFile::copy does not replace an existing file but fails, which is why Restore empties
        // the destination first. One failed copy is traced and the rest still go on.
        if (!QFile::copy(entry.absoluteFilePath(), destinationFolder.filePath(entry.fileName())))
            ERR_TRACE("Error Copying %s", qPrintable(entry.absoluteFilePath()));
    }
}

void cSceneMiscArchiverRestorer::WriteLastLoadedCuelistNameToFile()
{
    if (mIntermediate == nullptr)
    {
        ERR_TRACE("Could not get SceneManagerIntermediate");
        return;
    }
    if (WorkingScenesDirectory().isEmpty())
        return;
    QDir().mkpath(WorkingScenesDirectory());
    QFile file(LastLoadedCuelistFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(file.fileName()));
        return;
    }
    {
        // The name is cut to 20 bytes, the same limit the reader applies. The inner block matters:
        // QTextStream buffers its text and passes it to the file when destroyed, which has to
        // happen before the flush and sync below.
        const std::string name = mIntermediate->LastLoadedCuelistName().substr(0, MAX_CUELIST_NAME_LENGTH);
        QTextStream stream(&file);
        stream << QString::fromLocal8Bit(name.c_str()) << '\n'
               << (mIntermediate->LastLoadedCuelistModified() ? "true" : "false") << '\n';
    }
    file.flush();
    file.close();
    SyncFS();
}

void cSceneMiscArchiverRestorer::ReadLastLoadedCuelistNameFromFile()
{
    QFile file(LastLoadedCuelistFilePath());
    // A show without this file ends here, so CuelistFilesRestored is not called for it.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(file.fileName()));
        return;
    }
    QTextStream stream(&file);
    // The limit counts local 8-bit bytes, not characters, and fits the buffer below: 20 bytes and
    // a closing zero.
    const QByteArray name = stream.readLine().toLocal8Bit().left(MAX_CUELIST_NAME_LENGTH);
    // Anything but the exact word, a missing second line included, reads as unchanged.
    const bool modified = stream.readLine() == QLatin1String("true");
    file.close();
    if (mIntermediate == nullptr)
    {
        ERR_TRACE("Could not get SceneManagerIntermediate");
        return;
    }
    char text[MAX_CUELIST_NAME_LENGTH + 1] = {};
    qstrncpy(text, name.constData(), sizeof(text));
    mIntermediate->CuelistFilesRestored(text, modified);
}

void cSceneMiscArchiverRestorer::Archive(QDir showFolder)
{
    // Comes before the copy, because the file it writes is itself one of the selected files and
    // would otherwise travel with old content.
    WriteLastLoadedCuelistNameToFile();
    if (!WorkingScenesDirectory().isEmpty())
        CopyFiles(WorkingScenesDirectory(), GetArchiveDirectory(showFolder));
}

void cSceneMiscArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    const QString working = WorkingScenesDirectory();
    if (working.isEmpty())
        return;
    // Removes what the previous show left. If the archive holds no such files, the working
    // directory ends up without them rather than keeping the old ones.
    const QFileInfoList entries =
        QDir(working).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries)
        if (IsSelected(entry.fileName()) && !QFile::remove(entry.absoluteFilePath()))
            ERR_TRACE("Error removing file %s", qPrintable(entry.absoluteFilePath()));
    CopyFiles(GetArchiveDirectory(showFolder), QFileInfo(working).absoluteFilePath());
    // Has to follow the copy, since it reads the working file that the copy has just put in place.
    ReadLastLoadedCuelistNameFromFile();
}
