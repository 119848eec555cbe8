// Switch states (one byte: on/off or one of a few states) bound to QML.
// Naming a driver creates its cSwitchObject: with ticks, a byte QML sets
// goes to the listeners of 0x1000 on the next action tick; a byte from a
// linked object comes back as signals, queued to the GUI thread, and is not
// sent back. Three faces of one driver:
//   cQtSignalSlotSwitchDriver  - boolean and integer views ("QtSignalSlotSwitchDriver")
//   cQtBooleanSwitchDriver     - boolean view ("QtBooleanSwitchDriver")
//   cQtIntegerSwitchDriver     - integer view ("QtIntegerSwitchDriver")
// Threads: the drivers belong to the GUI thread; ReadSwitch and WriteSwitch
// run on the dispatch thread. The byte is atomic, shared by both.
// The byte changes only through the drivers' own setters, which wake the
// switch: it reads the driver only on the tick after a change, unless
// something listens to the read report (SwitchRead), which counts reads.
// A click's press and release often both land before the next tick: every
// local change is kept, oldest first, and each read hands out the next one
// (waking the switch again while more wait), so none is lost. A byte from
// the network drops what waits: the last value heard wins, as before.
#pragma once

#include "JTNet/Core/SwitchBaseDriver.h"

#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <mutex>

// What the three faces share; not a QObject, so each face keeps QObject first.
class cQmlSwitchDriverBase : public cSwitchBaseDriver
{
public:
    static constexpr UBYTE DEFAULT_READ_REPORT_PERIOD = 50;

    explicit cQmlSwitchDriverBase(UBYTE readReportPeriod);
    ~cQmlSwitchDriverBase() override;

    // Dropped without a registered net object.
    void Link(const char *name, UWORD parameter, bool remove, bool sync, bool bidirectional) override;
    void ReverseLink(const char *name, UWORD parameter, bool remove, bool sync, bool bidirectional) override;

    // Dispatch thread.
    UBYTE ReadSwitch() override;
    bool WakesAudioObjectOnChange() const override { return !ReadReportHeard(); }

    // GUI thread.
    QString netObjectName() const;
    bool GetValue() const;
    int GetIntegerValue() const { return mValue.load(std::memory_order_relaxed); }
    void DestroyDriver();

protected:
    // GUI thread: creates (or, traced, replaces) the net object; false for
    // an empty name.
    bool NameNetObject(const QString &name, bool tick);
    // A local change: true when the byte changed.
    bool StoreIfChanged(UBYTE value);
    // Every local store of the byte goes through here; it is kept for the
    // switch's reads.
    void StoreValue(UBYTE value);
    // Dispatch thread, from WriteSwitch: a byte from the network; drops the
    // local changes not read yet. True when the byte changed.
    bool StoreFromNetworkIfChanged(UBYTE value);
    void StoreFromNetwork(UBYTE value);
    virtual void OnSwitchRead(int value) = 0;
    // Any thread: whether anything listens to the read report. A face
    // wakes the switch when a listener connects, for the reads to count.
    virtual bool ReadReportHeard() const = 0;

    std::atomic<UBYTE> mValue{0};

private:
    // More waiting changes than a hand can make between two ticks: only the
    // latest is kept.
    static constexpr size_t MAX_WAITING_CHANGES = 32;

    const UBYTE mReadReportPeriod;
    UBYTE mReadCounter = 0; // dispatch thread
    // The local changes not read yet, oldest first: a ring held in the
    // driver, as a screen holds thousands of drivers whose switches mostly
    // never change.
    struct sWaitingChanges
    {
        bool empty() const { return mCount == 0; }
        size_t size() const { return mCount; }
        void clear() { mCount = 0; }
        void push_back(UBYTE value)
        {
            mValues[(mFirst + mCount) % MAX_WAITING_CHANGES] = value;
            ++mCount;
        }
        UBYTE front() const { return mValues[mFirst]; }
        void pop_front()
        {
            mFirst = (mFirst + 1) % MAX_WAITING_CHANGES;
            --mCount;
        }

        std::array<UBYTE, MAX_WAITING_CHANGES> mValues{};
        size_t mFirst = 0;
        size_t mCount = 0;
    };
    std::mutex mWaitingMutex;
    sWaitingChanges mWaiting;
    bool mTicked = false;       // a ticked switch object reads the driver
};

class cQtSignalSlotSwitchDriver : public QObject, public cQmlSwitchDriverBase
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(bool value READ GetValue WRITE setValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int integerValue READ GetIntegerValue WRITE SetValue NOTIFY IntegerValuePropertyChanged)
public:
    cQtSignalSlotSwitchDriver(const char *name = nullptr, UBYTE readReportPeriod = DEFAULT_READ_REPORT_PERIOD,
                              bool tick = true);
    ~cQtSignalSlotSwitchDriver() override;

    void setNetObjectName(const QString &name, bool tick = true);

    void WriteSwitch(UBYTE value) override;

signals:
    void SwitchRead(int Value);
    void ValueChanged(int Value);
    void ValueChanged(bool Value);
    void ValuePropertyChanged();
    void IntegerValuePropertyChanged();
    void netObjectNameChanged();

public slots:
    void SetValue(int Value);
    void setValue(bool Value);

private:
    void OnSwitchRead(int value) override { emit SwitchRead(value); }
    bool ReadReportHeard() const override;
    void connectNotify(const QMetaMethod &signal) override;
};

class cQtBooleanSwitchDriver : public QObject, public cQmlSwitchDriverBase
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(bool value READ GetValue WRITE setValue NOTIFY valueChanged)
public:
    explicit cQtBooleanSwitchDriver(QObject *parent = nullptr);
    cQtBooleanSwitchDriver(const char *name, UBYTE readReportPeriod, bool tick, QObject *parent = nullptr);
    cQtBooleanSwitchDriver(QObject *parent, const char *name, UBYTE readReportPeriod, bool tick);
    ~cQtBooleanSwitchDriver() override;

    void setNetObjectName(const QString &name, bool tick = true);

    void WriteSwitch(UBYTE value) override;

signals:
    void SwitchRead(int Value);
    void valueChanged(bool Value);
    void ValuePropertyChanged();
    void netObjectNameChanged();

public slots:
    void setValue(bool Value);

private:
    void OnSwitchRead(int value) override { emit SwitchRead(value); }
    bool ReadReportHeard() const override;
    void connectNotify(const QMetaMethod &signal) override;
};

class cQtIntegerSwitchDriver : public QObject, public cQmlSwitchDriverBase
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(int integerValue READ GetIntegerValue WRITE setValue NOTIFY ValueChanged)
    Q_PROPERTY(int value READ GetIntegerValue WRITE setValue NOTIFY ValueChanged)
public:
    explicit cQtIntegerSwitchDriver(QObject *parent = nullptr);
    cQtIntegerSwitchDriver(const char *name, UBYTE readReportPeriod, bool tick, QObject *parent = nullptr);
    cQtIntegerSwitchDriver(QObject *parent, const char *name, UBYTE readReportPeriod, bool tick);
    ~cQtIntegerSwitchDriver() override;

    void setNetObjectName(const QString &name, bool tick = true);

    void WriteSwitch(UBYTE value) override;

signals:
    void SwitchRead(int Value);
    void ValueChanged(int Value);
    void netObjectNameChanged();

public slots:
    void setValue(int Value);
    void SetValue(int Value) { setValue(Value); }

private:
    void OnSwitchRead(int value) override { emit SwitchRead(value); }
    bool ReadReportHeard() const override;
    void connectNotify(const QMetaMethod &signal) override;
};
