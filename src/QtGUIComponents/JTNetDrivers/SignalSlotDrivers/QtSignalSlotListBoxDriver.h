// A switch parameter whose byte selects one entry of a QML list: the driver
// holds the table from list index to value byte and translates both ways,
// and encoder deltas step through the list. Program code creates it and
// hands it to QML.
// Threads: the object belongs to the GUI thread; ReadSwitch, WriteSwitch and
// WriteSwitchDelta run on the dispatch thread. The value and the position
// are atomic; the table changes only under the dispatch lock.
#pragma once

#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <map>

class cQtSignalSlotListBoxDriver : public QObject, public cQmlSwitchDriverBase
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(int currentIndex READ GetCurrentIndex WRITE SetCurrentIndex NOTIFY CurrentIndexChanged)
    Q_PROPERTY(int Value READ GetIntegerValue WRITE SetValue NOTIFY ValueChanged)
public:
    cQtSignalSlotListBoxDriver(QObject *parent, const char *name, const QList<UBYTE> &values,
                               UBYTE readReportPeriod = DEFAULT_READ_REPORT_PERIOD);
    ~cQtSignalSlotListBoxDriver() override;

    // GUI thread: as the QML switch drivers (ticked).
    void setNetObjectName(const QString &name);
    const char *GetObjectName() const;

    // GUI thread; the table changes under the dispatch lock.
    void AddValue(UBYTE value);
    void ClearValues();

    // The first index holding the current value, or -1.
    int GetCurrentIndex() const;
    UWORD GetPosition() const { return mPosition.load(); }

    // Dispatch thread.
    void WriteSwitch(UBYTE value) override;
    void WriteSwitchDelta(SWORD delta) override;

signals:
    void SwitchRead(int Value);
    void ValueChanged(int Value);
    void CurrentIndexChanged();
    void netObjectNameChanged();

public slots:
    void SetCurrentIndex(int Index);
    void SetValue(UBYTE arg);

private:
    void OnSwitchRead(int value) override { emit SwitchRead(value); }
    bool ReadReportHeard() const override;
    void connectNotify(const QMetaMethod &signal) override;
    // 256 x the first index holding the value, or 0xFF00.
    UWORD PositionOf(UBYTE value) const;

    std::map<int, UBYTE> mValues;
    std::atomic<UWORD> mPosition{0};
};
