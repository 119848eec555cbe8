// A named list of the routing screen's send entries (one destination
// type of an input's routes out), with its entry count for QML.
#pragma once

// The model type is complete here: QML reads `unwrap` through its meta type.
#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QString>

class cRoutingGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QAbstractItemModel *unwrap READ unwrap CONSTANT)
    Q_PROPERTY(int number READ number NOTIFY numberChanged)
public:
    cRoutingGroup(QString name, QAbstractItemModel *model, QObject *parent);

    QString name() const { return mName; }
    QAbstractItemModel *unwrap() const { return mModel; }
    int number() const;

signals:
    void numberChanged();

private:
    QString mName;
    QPointer<QAbstractItemModel> mModel;
};
