// One firmware component row of the unit update page: its fixed name and
// the version the rack reports. The page's other columns come with the page.
#pragma once

#include <QObject>
#include <QString>

class cStageBoxUpdateComponent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString currentVersion READ currentVersion WRITE setCurrentVersion NOTIFY currentVersionChanged)
public:
    explicit cStageBoxUpdateComponent(QObject *parent = nullptr);
    cStageBoxUpdateComponent(const QString &name, QObject *parent);

    QString name() const { return mName; }
    QString currentVersion() const { return mCurrentVersion; }

public slots:
    void setCurrentVersion(const QString &version);

signals:
    void currentVersionChanged(QString currentVersion);

private:
    const QString mName;
    QString mCurrentVersion;
};
