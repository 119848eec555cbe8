// Lets the system set-up page choose the folder that stands for the USB
// drive; the choice is kept in the setting "Setup/USBDrive" and handed to
// the USB hot-plug file manager. GUI thread.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class cUSBDriveSelector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl currentDrive READ currentDrive NOTIFY currentDriveChanged)
    Q_PROPERTY(QString currentDrivePath READ currentDrivePath NOTIFY currentDriveChanged)
public:
    explicit cUSBDriveSelector(QObject *parent = nullptr);

    // The stored folder when valid, else the user's home folder.
    QUrl currentDrive() const;
    // The stored folder's path, with " (Unplugged)" when it does not exist.
    QString currentDrivePath() const;

    Q_INVOKABLE void setUSBLocation(const QUrl &URI);

signals:
    void currentDriveChanged();
};
