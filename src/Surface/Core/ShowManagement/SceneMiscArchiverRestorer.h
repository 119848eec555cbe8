// The cue lists beside a show's scenes: every "*.cue" file, the current cue
// list "Cuelist.dat", the scene update filters and the last loaded cue list
// (its name and whether it was changed, a two-line text file this class
// writes and reads). Files are chosen by whole-name patterns and copied as
// they are; both directions finish inside the call.
//
// Dispatch thread only.
#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"
#include "Surface/Core/ShowManagement/ShowSceneManagerAccess.h"

#include <QList>
#include <QRegExp>
#include <QString>

class cSceneMiscArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr int MAX_CUELIST_NAME_LENGTH = 20;

    // `intermediate` is followed as it changes (null: the name is neither
    // written nor handed back).
    explicit cSceneMiscArchiverRestorer(cShowSceneManagerAccess *&intermediate);

    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    bool IsPartialRecallMember() const override { return true; }
    const char *GetRestorerName() const override { return "Scene Misc Archiver Restorer"; }

    // Whether a file of this name travels with the show.
    bool IsSelected(const QString &fileName) const;
    static QString GetArchiveDirectory(const QDir &showFolder);

private:
    void CopyFiles(const QString &source, const QString &destination);
    void WriteLastLoadedCuelistNameToFile();
    void ReadLastLoadedCuelistNameFromFile();
    static QString WorkingScenesDirectory();
    static QString LastLoadedCuelistFilePath();

    cShowSceneManagerAccess *&mIntermediate;
    QList<QRegExp> mPatterns;
};
