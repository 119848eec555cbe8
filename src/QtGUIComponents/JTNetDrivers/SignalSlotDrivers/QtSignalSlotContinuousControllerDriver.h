// A continuous parameter (a fader, a rotary, a graph handle) bound to QML.
// Naming the driver creates its cContinuousControllerWithDelta: a value
// QML sets goes to the listeners of 0x1000 on the next action tick, and
// values, ranges and deltas from linked objects come back as signals,
// queued to the GUI thread.
// Threads: the object belongs to the GUI thread; the Read/Write operations
// run on the dispatch thread. The value is an atomic word shared by both.
// What the controller reads changes only with the value and the range, and
// both wake it: it reads only on the tick after a change, unless something
// listens to the read report (ControllerValueRead), which counts reads.
#pragma once

#include "JTNet/Core/ContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/ContinuousControllerDeltaSteps.h"

#include <QObject>
#include <QString>

#include <atomic>

class cQtSignalSlotContinuousControllerDriver : public QObject, public cContinuousControllerWithDeltaDriver
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY NetObjectNameChanged)
    Q_PROPERTY(float value READ GetFloatValue WRITE SetValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int network_value READ GetNetworkValue WRITE SetNetworkValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int networkValue READ GetNetworkValue WRITE SetNetworkValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int range READ GetRange NOTIFY rangeChanged)
    Q_PROPERTY(int min READ GetMin NOTIFY rangeChanged)
    Q_PROPERTY(int max READ GetMax NOTIFY rangeChanged)
public:
    static constexpr UBYTE DEFAULT_READ_REPORT_PERIOD = 50;

    // The QML form: unnamed, 0..0xFFFF, not a level.
    explicit cQtSignalSlotContinuousControllerDriver(QObject *parent = nullptr);
    cQtSignalSlotContinuousControllerDriver(const char *name, UWORD minimum, UWORD maximum, bool levelType,
                                            UBYTE readReportPeriod, QObject *parent = nullptr);
    cQtSignalSlotContinuousControllerDriver(QObject *parent, const char *name, UWORD minimum, UWORD maximum,
                                            bool levelType, UBYTE readReportPeriod);
    ~cQtSignalSlotContinuousControllerDriver() override;

    // GUI thread. An empty name does nothing; a second name replaces the
    // first object (traced), so no object outlives its use of the driver.
    void setNetObjectName(const QString &name);
    QString netObjectName() const;
    // The registered name, or null.
    const char *GetObjectName() const;

    float GetFloatValue() const { return GetFloatForUWORD(mValue); }
    int GetNetworkValue() const { return mValue; }
    UWORD GetValue() const { return mValue; }
    int GetRange() const { return GetSpan(); }
    int GetMin() const { return GetMinimum(); }
    int GetMax() const { return GetMaximum(); }

    Q_INVOKABLE void setRange(UWORD minimum, UWORD maximum, bool levelType);
    Q_INVOKABLE void setValue(float value) { SetValue(value); }
    Q_INVOKABLE float valueFromNetworkValue(int networkValue) const;

    // Dropped without a registered net object.
    void LinkRange(const char *name, UWORD parameter, bool remove) override;
    void Link(const char *name, UWORD parameter, bool remove, bool bidirectional) override;
    void ReverseLinkRange(const char *name, UWORD parameter, bool remove) override;
    void ReverseLink(const char *name, UWORD parameter, bool remove, bool bidirectional) override;

    // Dispatch thread.
    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    void WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType) override;
    SWORD ReadControllerDelta() override { return 0; }
    void WriteControllerDelta(SWORD delta) override;
    bool WakesAudioObjectOnChange() const override;

    // GUI thread: the net object goes, under the dispatch lock.
    void DestroyDriver();

signals:
    void ControllerValueRead(int Value);
    void ValueChanged(int Value);
    void ValueChanged(float Value);
    void ValuePropertyChanged();
    void NetObjectNameChanged();
    void rangeChanged();

public slots:
    void SetNetworkValue(int Value);
    void setNetworkValue(int Value) { SetNetworkValue(Value); }
    void SetValue(float Value);
    // Kept for the QML rotary, which calls them on press and release.
    void requstDisplayAsConnectedToExternalControl() {}
    void requstDisplayAsDisconnectedFromExternalControl() {}

private:
    // A new listener of the read report wakes the controller, for the reads to count.
    void connectNotify(const QMetaMethod &signal) override;
    void StoreIfChanged(UWORD value);
    void StoreAndAnnounce(UWORD value);

    std::atomic<UWORD> mValue{0};
    const UBYTE mReadReportPeriod;
    UBYTE mReadCounter = 0;    // dispatch thread
    cContinuousControllerDeltaSteps mDeltaSteps; // dispatch thread
};
