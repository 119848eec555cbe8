#include "QVTEditor/SurfaceView/USBDriveSelector.h"

#include "Constants/SettingsKeys.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"
#include "QVTEditor/Application/Application.h"
#include "QVTEditor/Application/ApplicationSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace USBDriveSelectorDetail
{
cUSBHotPlugFileManager *HotPlugManager()
{
    cApplication *application = cApplication::Instance();
    return application != nullptr ? application->GetUSBHotPlugFileManager() : nullptr;
}
} // namespace USBDriveSelectorDetail

cUSBDriveSelector::cUSBDriveSelector(QObject *parent) : QObject(parent)
{
    if (cUSBHotPlugFileManager *manager = USBDriveSelectorDetail::HotPlugManager())
        connect(manager, &cUSBHotPlugFileManager::USBHotplugChanged, this, &cUSBDriveSelector::currentDriveChanged);
}

QUrl cUSBDriveSelector::currentDrive() const
{
    const QUrl stored = cApplicationSettings::USBDrive();
    return stored.isValid() ? stored : QUrl::fromLocalFile(QDir::homePath());
}

QString cUSBDriveSelector::currentDrivePath() const
{
    const QString path = cApplicationSettings::USBDrive().toLocalFile();
    if (!path.isEmpty() && QFileInfo::exists(path))
        return path;
    return path + QStringLiteral(" (Unplugged)");
}

void cUSBDriveSelector::setUSBLocation(const QUrl &URI)
{
    QSettings().setValue(SETTINGS_USBDRIVE, URI);
    if (cUSBHotPlugFileManager *manager = USBDriveSelectorDetail::HotPlugManager())
        manager->SetUSBFileLocations(URI.toLocalFile(), URI.toLocalFile());
    emit currentDriveChanged();
}
