// The USB key of the utility page tests: a temporary folder as the drive
// and the program's own hot-plug manager watching its marker, installed as
// the pages' manager for the key's lifetime.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerPageServices.h"

#include "TouchScreen/Core/TouchScreenModel.h"

#include <QFile>
#include <QTemporaryDir>

class cUtilityPageTestKey
{
public:
    // On a running core.
    cUtilityPageTestKey() : mManager(MakeNetObject<cUSBHotPlugFileManager>())
    {
        mManager->SetPollIntervalMs(20);
        cShowManagerPageServices::Install({[this] { return mManager.get(); }, {}});
    }
    ~cUtilityPageTestKey()
    {
        cShowManagerPageServices::SetFreeSpace(nullptr);
        cShowManagerPageServices::Clear();
    }
    cUtilityPageTestKey(const cUtilityPageTestKey &) = delete;
    cUtilityPageTestKey &operator=(const cUtilityPageTestKey &) = delete;

    bool IsValid() const { return mFolder.isValid(); }
    QString Path() const { return mFolder.path(); }
    QString FilePath(const QString &relative) const { return mFolder.filePath(relative); }
    // True once the manager has seen the key go in or out.
    bool Insert(bool present)
    {
        const QString marker = mFolder.filePath(QStringLiteral("marker"));
        if (present)
            QFile(marker).open(QIODevice::WriteOnly);
        else
            QFile::remove(marker);
        mManager->SetUSBFileLocations(marker, mFolder.path());
        return cTouchScreenModel::Until([&] { return mManager->IsUSBPresent() == present; });
    }

private:
    QTemporaryDir mFolder;
    tNetObjectPtr<cUSBHotPlugFileManager> mManager;
};
