// An external screen's "ExternalAppSetting.dat" of the test's own, in a
// temporary folder that the service paths name while the object lives.
#pragma once

#include "QVTCommon/ApplicationBase/ServicePaths.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

class cExternalAppSettingFile
{
public:
    cExternalAppSettingFile() : mSaved(GetServicePaths())
    {
        sServicePaths paths = mSaved;
        paths.mExternalAppTypePath = mFolder.filePath(QStringLiteral("ExternalAppSetting.dat"));
        SetServicePaths(paths);
    }
    ~cExternalAppSettingFile() { SetServicePaths(mSaved); }
    cExternalAppSettingFile(const cExternalAppSettingFile &) = delete;
    cExternalAppSettingFile &operator=(const cExternalAppSettingFile &) = delete;

    bool IsValid() const { return mFolder.isValid(); }
    QString Path() const { return GetServicePaths().mExternalAppTypePath; }
    // Replaces the file's contents; false when it cannot be written.
    bool Write(const QByteArray &contents) const
    {
        QFile file(Path());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return file.write(contents) == contents.size();
    }
    bool Remove() const { return QFile::remove(Path()); }

private:
    QTemporaryDir mFolder;
    sServicePaths mSaved;
};
