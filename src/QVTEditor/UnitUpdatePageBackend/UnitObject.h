// One rack of the unit update page's list: the found unit it stands for and
// whether the user chose it. Entry 0 of the list, "Custom", has a null
// address and stands for an address the user types. GUI thread.
#pragma once

#include "QVTEditor/RemoteConnection/MultiUnitFinder.h"

#include <QObject>
#include <QString>

class cUnitObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString hostAddress READ hostAddress CONSTANT)
    Q_PROPERTY(bool selected READ selected WRITE SetSelected NOTIFY selectedChanged)
public:
    cUnitObject(const sUnit &unit, QObject *parent);
    // A selected entry gives up its selection first, so the list never
    // points at an entry that is gone.
    ~cUnitObject() override;

    QString name() const { return mUnit.mUnitName; }
    // The address as text without "::ffff:"; empty for a null address.
    QString hostAddress() const;
    bool selected() const { return mSelected; }
    void SetSelected(bool selected);
    const sUnit &GetUnit() const { return mUnit; }

signals:
    void selectedChanged();

private:
    const sUnit mUnit;
    bool mSelected = false;
};
