// One unit of the connection screen's list, made from a found unit: its
// name, address text, find string and whether it is a mix rack alone, and
// whether the user selected it. A Qt child of the interface, whose
// SelectedUnitChanged hears every change of `selected`. GUI thread.
#pragma once

#include "QVTEditor/RemoteConnection/MultiUnitFinder.h"

#include <QObject>

class cRemoteConnectionManagerInterface;

class cQmlUnit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString ipAddress READ ipAddress CONSTANT)
    Q_PROPERTY(QString findString READ findString CONSTANT)
    Q_PROPERTY(bool vodazuv READ vodazuv CONSTANT)
    Q_PROPERTY(bool selected READ selected WRITE SetSelected NOTIFY selectedChanged)
public:
    cQmlUnit(const sUnit &unit, cRemoteConnectionManagerInterface *interface);
    // A selected unit first clears its selection, so the interface sees the
    // selection go with the entry.
    ~cQmlUnit() override;

    QString name() const { return mUnit.mUnitName; }
    // The address text without an "::ffff:" prefix.
    QString ipAddress() const;
    QString findString() const { return mUnit.mFindString; }
    bool vodazuv() const;
    bool selected() const { return mSelected; }
    void SetSelected(bool selected);
    const sUnit &GetUnit() const { return mUnit; }

signals:
    void selectedChanged();

private:
    sUnit mUnit;
    bool mSelected = false;
};
