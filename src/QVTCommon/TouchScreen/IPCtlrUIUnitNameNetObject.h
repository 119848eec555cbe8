// The IP-controller selection screen's unit name of the selected slot
// (at most 16 bytes): asks the holder for it when a slot is selected and
// gives it a new one; the answer comes back as UnitNameChanged.
//
// Threads: the screens call the setters on the GUI thread; answers arrive
// on the dispatch thread, which emits the signal (queued to the screens).
// Create and delete under the dispatch lock.
#pragma once

#include "QVTCommon/TouchScreen/IPCtlrUIHolderClient.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class cIPCtlrUnitNameNetObject : public QObject, public cIPCtlrUIHolderClient
{
    Q_OBJECT
public:
    cIPCtlrUnitNameNetObject(const char *name, const char *holderName);
    ~cIPCtlrUnitNameNetObject() override;

    // Sends the query of the slot; before the holder is found nothing is
    // sent or stored (traced).
    void SetSelectedDevice(int kind, int slot);
    // Stores the name's first 16 bytes (local 8-bit encoding) and sends
    // them for the slot selected last.
    void SetUnitName(const QString &name);
    // Any thread: the name stored last, as Latin-1.
    QString GetUnitName() const;

    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    void UnitNameChanged(QString UnitName);

private:
    void StoreUnitName(const cJTNetMessage &message);

    QByteArray mUnitName; // under mMutex, at most 16 bytes
};
