// One stored show: an archive file "<name>.tar.gz" in the folder of its
// location. Its key (name, location, size, time) is always derived from the
// file, never stored apart from it.
#pragma once

#include "QVTCommon/Surface/SceneManagement/ShowKey.h"

#include <QFileInfo>

class cShow
{
public:
    // ".tar.gz": a dot and the archive manager's gzip suffix.
    static QString ArchiveSuffix();
    static const QString TIME_FORMAT;    // "dd.MM.yy  hh:mm:ssAP"

    cShow(const QFileInfo &file, eShowLocation location);

    void CreateShowKey(eShowLocation location);
    // Renames the file within its folder; never over an existing file.
    bool ReNameShowFile(const QString &newName);

    const sShowKey &GetKey() const { return mKey; }
    const QFileInfo &GetFile() const { return mFile; }

private:
    QFileInfo mFile;
    sShowKey mKey;
};
