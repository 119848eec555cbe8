/*
 * Archives parts of a show by copying live files into a sub-folder, and restores them through the
 * objects that own the data. The base class does the copying for all of them: a derived class
 * supplies LiveFiles() and ShowFileNames(), two lists matched by position, and its own Restore.
 * Restoring hands the manager either the show's sub-folder or an opened file; only the external
 * screen has its live files replaced here before its owner reloads. Owners() is asked during each
 * restore, and an owner that is absent leaves a trace.
 */
#include "Surface/Core/ShowManagement/FileCopyArchiverRestorers.h"

#include "Surface/Core/CustomMeteringManager/CustomMeteringManager.h"
#include "Surface/Core/LibraryFileManager/LibraryFileManager.h"
#include "Surface/Core/PreferencesManager/PreferencesManager.h"
#include "Surface/Core/QuickNameManager/QuickNameManager.h"
#include "Surface/Core/SurfaceServices/ExternalScreenNetObject.h"

#include "Constants/DataFileNames.h"
#include "Constants/ShowArchiveNames.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace FileCopyRestorersDetail
{
// Opens a show's copy read-only as text; false (and nothing else) when the
// show has none, false with a trace when it cannot be opened.
bool OpenShowCopy(QFile &file)
{
    // The file stays closed whenever the result is false. On true the caller has it open at its
    // start and closes it when done.
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

// Replaces a live file by the show's copy; the texts name the file in the
// traces ("App Type", "VGA Offset").
void CopyBack(const QString &showCopy, const QString &livePath, const char *what)
{
    // Without a copy in the show, or without a live path, the live file is left untouched.
    if (!QFileInfo::exists(showCopy) || livePath.isEmpty())
        return;
    // QFile::copy does not overwrite an existing file, so the old one has to go first. If it
    // cannot be removed, the copy is not tried.
    if (QFileInfo::exists(livePath) && !QFile::remove(livePath))
    {
        ERR_TRACE("Unable to remove existing External %s file", what);
        return;
    }
    if (!QFile::copy(showCopy, livePath))
        ERR_TRACE("Unable to copy External %s file", what);
}
} // namespace FileCopyRestorersDetail

cFileCopyArchiverRestorerBase::cFileCopyArchiverRestorerBase(const char *name, const tShowFileOwnersProvider &owners,
                                                             QString folderName)
    : mName(name)
    , mOwners(owners)
    , mFolderName(std::move(folderName))
{
}

QString cFileCopyArchiverRestorerBase::SubFolder(const QDir &showFolder) const
{
    return showFolder.absolutePath() + QLatin1Char('/') + mFolderName;
}

void cFileCopyArchiverRestorerBase::Archive(QDir showFolder)
{
    const QString folder = SubFolder(showFolder);
    // QFile::copy does not create folders, so the sub-folder must exist before the first copy.
    QDir().mkpath(folder);
    const QStringList sources = LiveFiles();
    const QStringList names = ShowFileNames();
    // Entry i of one list belongs to entry i of the other, and the loop ends with the shorter
    // list. An empty live path is skipped but keeps its place, so the pairs after it still match.
    for (int i = 0; i < sources.size() && i < names.size(); ++i)
        if (!sources.at(i).isEmpty())
            QFile::copy(sources.at(i), folder + QLatin1Char('/') + names.at(i));
}

// --- custom meters ------------------------------------------------------------

cCustomMeteringArchiverRestorer::cCustomMeteringArchiverRestorer(const tShowFileOwnersProvider &owners)
    : cFileCopyArchiverRestorerBase("Custom Metering Archiver Restorer", owners, SHOW_SUBFOLDER_CUSTOM_METERING)
{
}

// The sets are numbered from 1, and the last number is included. LiveFiles uses these same names,
// so a live file and its copy in the show are called alike.
QStringList cCustomMeteringArchiverRestorer::ShowFileNames() const
{
    QStringList names;
    for (int set = 1; set <= cCustomMeteringManager::NUMBER_OF_SETS; ++set)
        names << CUSTOM_METERING_FILE_NAME.arg(set);
    return names;
}

QStringList cCustomMeteringArchiverRestorer::LiveFiles() const
{
    const QString folder = GetServicePaths().mCustomMetersDirectory;
    QStringList files;
    // Folder and name are joined without a separator, so the directory has to end with its own.
    // With no directory set, each entry is empty: the list keeps its length and Archive copies
    // nothing.
    for (const QString &name : ShowFileNames())
        files << (folder.isEmpty() ? QString() : folder + name);
    return files;
}

// The manager gets the show's sub-folder and does the reading; the live meter files are not
// replaced here.
void cCustomMeteringArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    if (cCustomMeteringManager *manager = Owners().mCustomMetering)
        manager->LoadFromShowFile(QDir(SubFolder(showFolder)));
    else
        ERR_TRACE("No custom metering manager to restore the show's custom meters");
}

// --- external screen ------------------------------------------------------------

cExternalScreenArchiverRestorer::cExternalScreenArchiverRestorer(const tShowFileOwnersProvider &owners)
    : cFileCopyArchiverRestorerBase("External Screen Archiver Restorer", owners, SHOW_SUBFOLDER_EXTERNAL_SCREEN)
{
}

// The order, app type and then VGA offset, must match LiveFiles, because Archive pairs the two by
// position and Restore picks the live paths by index.
QStringList cExternalScreenArchiverRestorer::ShowFileNames() const
{
    return {EXTERNAL_SCREEN_APP_TYPE_FILE_NAME, EXTERNAL_SCREEN_VGA_OFFSET_FILE_NAME};
}

QStringList cExternalScreenArchiverRestorer::LiveFiles() const
{
    const sServicePaths paths = GetServicePaths();
    // Always two entries, even when a path is empty, so at(0) and at(1) in Restore stay within the
    // list.
    return {paths.mExternalAppTypePath, paths.mVGAViewportPositionPath};
}

void cExternalScreenArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    const QString folder = SubFolder(showFolder) + QLatin1Char('/');
    const QStringList live = LiveFiles();
    FileCopyRestorersDetail::CopyBack(folder + EXTERNAL_SCREEN_APP_TYPE_FILE_NAME, live.at(0), "App Type");
    FileCopyRestorersDetail::CopyBack(folder + EXTERNAL_SCREEN_VGA_OFFSET_FILE_NAME, live.at(1), "VGA Offset");
    // The reload follows both copies, so it cannot run between them with one file new and the
    // other old. It is also called when the show held neither file.
    if (cExternalScreenNetObject *screen = Owners().mExternalScreen)
        screen->ReloadVGAViewportOffsetAndAppType();
    else
        ERR_TRACE("No external screen object to reload the show's settings");
}

// --- libraries ------------------------------------------------------------------

cLibraryArchiverRestorer::cLibraryArchiverRestorer(const tShowFileOwnersProvider &owners)
    : cFileCopyArchiverRestorerBase("Library Archiver Restorer", owners, SHOW_SUBFOLDER_LIBRARIES)
{
}

// An empty path still makes a list of one entry, which Archive then skips.
QStringList cLibraryArchiverRestorer::LiveFiles() const { return {GetServicePaths().mUserLibraryFilePath}; }

// Named after the live file; a recall looks for "Library.dat".
QStringList cLibraryArchiverRestorer::ShowFileNames() const
{
    const QString live = GetServicePaths().mUserLibraryFilePath;
    return {live.isEmpty() ? LIBRARY_FILE_NAME : QFileInfo(live).fileName()};
}

// The libraries reach the manager through the opened show copy, and the live library file is not
// touched here. A show without the file changes nothing and leaves no trace.
void cLibraryArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    QFile file(SubFolder(showFolder) + QLatin1Char('/') + LIBRARY_FILE_NAME);
    if (!FileCopyRestorersDetail::OpenShowCopy(file))
        return;
    if (cLibraryFileManager *manager = Owners().mLibraries)
        manager->LoadUserLibrariesFromShowFile(file);
    else
        ERR_TRACE("No library file manager to restore the show's libraries");
    // Reached with or without a manager, so the file opened by OpenShowCopy is closed either way.
    file.close();
}

// --- preferences ------------------------------------------------------------------

cPreferencesArchiverRestorer::cPreferencesArchiverRestorer(const tShowFileOwnersProvider &owners)
    : cFileCopyArchiverRestorerBase("Preferences Archiver Restorer", owners, SHOW_SUBFOLDER_PREFERENCES)
{
}

QStringList cPreferencesArchiverRestorer::LiveFiles() const { return {GetServicePaths().mPreferencesFilePath}; }

QStringList cPreferencesArchiverRestorer::ShowFileNames() const { return {PREFERENCES_FILE_NAME}; }

// Loads the preferences from the show's text without replacing the live file. If the show has no
// copy, the manager is not called and the current preferences stay.
void cPreferencesArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    QFile file(SubFolder(showFolder) + QLatin1Char('/') + PREFERENCES_FILE_NAME);
    if (!FileCopyRestorersDetail::OpenShowCopy(file))
        return;
    if (cPreferencesManager *manager = Owners().mPreferences)
    {
        // The stream lives only inside this block, so it is gone before the file it reads from is
        // closed.
        QTextStream stream(&file);
        manager->LoadFromShowFile(stream);
    }
    else
        ERR_TRACE("No preferences manager to restore the show's preferences");
    file.close();
}

// --- quick names ------------------------------------------------------------------

cQuickNameArchiverRestorer::cQuickNameArchiverRestorer(const tShowFileOwnersProvider &owners)
    : cFileCopyArchiverRestorerBase("Quick Name Archiver Restorer", owners, SHOW_SUBFOLDER_QUICK_NAME)
{
}

QStringList cQuickNameArchiverRestorer::LiveFiles() const
{
    const QString folder = GetServicePaths().mQuickNameDirectory;
    // As with the custom meters, the directory must bring its own trailing separator. An empty
    // directory gives one empty entry, so Archive has nothing to copy.
    return {folder.isEmpty() ? QString() : folder + CHANNEL_QUICK_NAME_FILE_NAME};
}

QStringList cQuickNameArchiverRestorer::ShowFileNames() const { return {CHANNEL_QUICK_NAME_FILE_NAME}; }

// The manager is called whether or not the show has a quick name file, so a missing one is left
// for LoadFromShowFile to deal with.
void cQuickNameArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    if (cQuickNameManager *manager = Owners().mQuickNames)
        manager->LoadFromShowFile(QDir(SubFolder(showFolder)));
    else
        ERR_TRACE("No quick name manager to restore the show's quick names");
}
