// A switch for QML buttons that act on release: press and release arrive
// within one tick, so a polled driver would send nothing. Every local
// change is queued instead and the net object sends all of them, oldest
// first, on the next tick. A value from a linked object is recorded and
// passed on at once, not queued again, so it is never echoed to its sender.
// Threads: QML and the GUI thread set values; the net object runs on the
// dispatch thread. The driver's mutex guards the value, the net object's
// mutex its queue (taken inside the driver's, never the other way).
#pragma once

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <vector>

class cQtSignalSlotSwitchNonPollingDriver;

class cQtSignalSlotSwitchNonPollingNetObject : public cNetObject
{
public:
    static constexpr UWORD M_SWITCH_VALUE = PARAMETER_BASE + 0;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;

    cQtSignalSlotSwitchNonPollingNetObject(const char *name, cQtSignalSlotSwitchNonPollingDriver &driver);
    ~cQtSignalSlotSwitchNonPollingNetObject() override;

    // Any thread.
    void AddValueToOutgoingQueue(UBYTE value);
    // Dispatch thread or dispatch lock: one value out at once.
    void SendNewValue(UBYTE value);

    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void EntrypointMessage(cJTNetMessage &message) override;

private:
    cQtSignalSlotSwitchNonPollingDriver &mDriver;
    QMutex mQueueMutex;
    std::vector<UBYTE> mOutgoing;
};

class cQtSignalSlotSwitchNonPollingDriver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(bool value READ getValue WRITE setValue NOTIFY valuePropertyChanged)
    Q_PROPERTY(int integerValue READ getIntegerValue WRITE setIntegerValue NOTIFY valuePropertyChanged)
public:
    explicit cQtSignalSlotSwitchNonPollingDriver(const char *name = nullptr, QObject *parent = nullptr);
    ~cQtSignalSlotSwitchNonPollingDriver() override;

    // GUI thread. An empty name does nothing; a second name replaces the
    // first object (traced).
    void setNetObjectName(const QString &name);
    QString netObjectName() const;

    UBYTE GetValue() const;
    bool getValue() const;
    int getIntegerValue() const { return GetValue(); }

    // Any thread: a changed value is queued for the next tick.
    void SetValue(UBYTE value);
    Q_INVOKABLE void setValue(bool value);
    // 0 to 255; anything else is refused with a trace.
    void setIntegerValue(int value);

    // Dispatch thread: a value from a linked object; not queued.
    void SetValueFromNetwork(UBYTE value);

signals:
    void valuePropertyChanged();
    void netObjectNameChanged();

private:
    mutable QMutex mMutex;
    UBYTE mValue = 0;
    tNetObjectPtr<cQtSignalSlotSwitchNonPollingNetObject> mNetObject;
};
