// One safes area as the screens see it: its tab name, its root column and
// row headers, its cells by key and its all-cell. The concrete areas derive
// from it and own their headers and cells. GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QHash>
#include <QObject>
#include <QString>

typedef QHash<QString, cSceneSafeCell *> CellModel;

class cSafesModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(cSceneSafeNode *columns READ columns NOTIFY columnsChanged)
    Q_PROPERTY(cSceneSafeNode *rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(CellModel cells READ cells NOTIFY cellsChanged)
    Q_PROPERTY(cSceneSafeCell *allNode READ allNode NOTIFY allNodeChanged)
    Q_PROPERTY(bool shouldShow READ shouldShow CONSTANT)

public:
    cSafesModel(const QString &name, bool shouldShow, QObject *parent);

    QString name() const { return mName; }
    bool shouldShow() const { return mShouldShow; }

    // The root headers (cSceneSafeHeader) of the area's two trees.
    virtual cSceneSafeNode *columns() const = 0;
    virtual cSceneSafeNode *rows() const = 0;
    // A copy of the area's cells by key text.
    virtual CellModel cells() const = 0;
    // The cell whose state is that of the whole area, or none.
    virtual cSceneSafeCell *allNode() const = 0;

signals:
    void columnsChanged();
    void rowsChanged();
    void cellsChanged();
    void allNodeChanged();

private:
    QString mName;
    bool mShouldShow;
};

Q_DECLARE_METATYPE(CellModel)
