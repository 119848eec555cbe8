// Pieces of a show that live in files other managers of the surface own:
// libraries, custom meters, quick names, preferences and the external
// screen's settings. A store copies the live files into a sub-folder of the
// show; a recall hands the show's copies to the owning manager (or, for the
// external screen, copies them back and has the screen object reload them).
// Both finish before they return; a partial recall runs all five.
#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"
#include "Surface/Core/ShowManagement/ShowFileOwners.h"

#include <QString>
#include <QStringList>

// Copies `sources` (live file paths) into the sub-folder `folderName` of the
// show, each under the matching name of `fileNames`, never overwriting; a
// live file that is missing is left out silently.
class cFileCopyArchiverRestorerBase : public cArchiverRestorerBase
{
public:
    cFileCopyArchiverRestorerBase(const char *name, const tShowFileOwnersProvider &owners, QString folderName);

    bool IsPartialRecallMember() const override { return true; }
    void Archive(QDir showFolder) override;
    const char *GetRestorerName() const override { return mName; }

protected:
    // The live files and their names in the show, in the order copied.
    virtual QStringList LiveFiles() const = 0;
    virtual QStringList ShowFileNames() const = 0;
    QString SubFolder(const QDir &showFolder) const;
    sShowFileOwners Owners() const { return mOwners ? mOwners() : sShowFileOwners(); }

private:
    const char *mName;
    const tShowFileOwnersProvider &mOwners;
    QString mFolderName;
};

class cCustomMeteringArchiverRestorer : public cFileCopyArchiverRestorerBase
{
public:
    explicit cCustomMeteringArchiverRestorer(const tShowFileOwnersProvider &owners);
    void Restore(QDir showFolder, UBYTE showVersion) override;

protected:
    QStringList LiveFiles() const override;
    QStringList ShowFileNames() const override;
};

class cExternalScreenArchiverRestorer : public cFileCopyArchiverRestorerBase
{
public:
    explicit cExternalScreenArchiverRestorer(const tShowFileOwnersProvider &owners);
    void Restore(QDir showFolder, UBYTE showVersion) override;

protected:
    QStringList LiveFiles() const override;
    QStringList ShowFileNames() const override;
};

class cLibraryArchiverRestorer : public cFileCopyArchiverRestorerBase
{
public:
    explicit cLibraryArchiverRestorer(const tShowFileOwnersProvider &owners);
    void Restore(QDir showFolder, UBYTE showVersion) override;

protected:
    QStringList LiveFiles() const override;
    QStringList ShowFileNames() const override;
};

class cPreferencesArchiverRestorer : public cFileCopyArchiverRestorerBase
{
public:
    explicit cPreferencesArchiverRestorer(const tShowFileOwnersProvider &owners);
    void Restore(QDir showFolder, UBYTE showVersion) override;

protected:
    QStringList LiveFiles() const override;
    QStringList ShowFileNames() const override;
};

class cQuickNameArchiverRestorer : public cFileCopyArchiverRestorerBase
{
public:
    explicit cQuickNameArchiverRestorer(const tShowFileOwnersProvider &owners);
    void Restore(QDir showFolder, UBYTE showVersion) override;

protected:
    QStringList LiveFiles() const override;
    QStringList ShowFileNames() const override;
};
