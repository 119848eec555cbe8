// One firmware component row of the unit update page: its fixed name, the
// version the rack reports, the version this program carries, and where
// the component stands in an update, with the text the row shows for it.
// GUI thread.
#pragma once

#include <QObject>
#include <QString>

class cStageBoxUpdateComponent : public QObject
{
    Q_OBJECT
public:
    enum eUpdateState
    {
        NoFirmware = 0,
        NotConnected = 1,
        Ready = 2,
        Pending = 3,
        Uploading = 4,
        Extracting = 5,
        Updating = 6,
        UpdatedSuccessfully = 7,
        FailedUpdate = 8
    };
    Q_ENUM(eUpdateState)

private:
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString currentVersion READ currentVersion WRITE setCurrentVersion NOTIFY currentVersionChanged)
    Q_PROPERTY(QString newVersion READ newVersion WRITE setNewVersion NOTIFY newVersionChanged)
    Q_PROPERTY(eUpdateState updateState READ updateState WRITE setUpdateState NOTIFY updateStateChanged)
    Q_PROPERTY(QString updateStateDescription READ updateStateDescription NOTIFY updateStateDescriptionChanged)

public:
    // QML makes the type itself with no name.
    explicit cStageBoxUpdateComponent(QObject *parent = nullptr);
    cStageBoxUpdateComponent(const QString &name, QObject *parent);

    // The row's text for a state.
    static QString Description(eUpdateState state);

    QString name() const { return mName; }
    QString currentVersion() const { return mCurrentVersion; }
    QString newVersion() const { return mNewVersion; }
    eUpdateState updateState() const { return mUpdateState; }
    QString updateStateDescription() const { return mUpdateStateDescription; }

public slots:
    void setCurrentVersion(const QString &version);
    void setNewVersion(const QString &version);
    void setUpdateState(eUpdateState state);

signals:
    void currentVersionChanged(QString currentVersion);
    void newVersionChanged(QString newVersion);
    void updateStateChanged(eUpdateState updateState);
    void updateStateDescriptionChanged(QString updateStateDescription);

private:
    const QString mName;
    QString mCurrentVersion;
    QString mNewVersion;
    eUpdateState mUpdateState = NoFirmware;
    QString mUpdateStateDescription;
};
