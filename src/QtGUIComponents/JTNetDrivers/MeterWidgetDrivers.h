// Meter widgets fed by meter net objects. The display driver owns a
// cMeterNet that does the ballistics and hands each value and peak to a
// receiver (a meter widget or a histogram driver). The wrapper is what a
// form makes for one meter widget: it owns the display driver, links it to
// a metering source and keeps that link to replace or remove it. The
// histogram driver keeps a history of recent values for a level histogram.
//
// Threads: NewMeterValueLog and SetDisplayStateToggle run on the dispatch
// thread; everything else on the GUI thread. Drivers are created and
// deleted, and steps and reset flags changed, under the dispatch lock.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/MeterDisplayDriverBase.h"
#include "QtGUIComponents/Common/CircularBuffer.h"
#include "QtGUIComponents/Widgets/MeterDriverBase.h"

#include <QByteArray>
#include <QObject>

#include <atomic>

class cMeterWidgetBase;

class cMeterWidgetDisplayDriver : public cMeterDisplayDriverBase
{
public:
    // Under the dispatch lock. The receiver is not owned; it is named Name.
    cMeterWidgetDisplayDriver(cMeterDriverBase *receiver, const char *name, SWORD attackStep, SWORD decayStep,
                              bool peakHold, UBYTE peakHoldCount);

    // Dispatch thread: the receiver gets the value and the larger of value
    // and peak.
    void NewMeterValueLog(SWORD value, SWORD peak) override;
    void SetDisplayStateToggle(bool on) override;

    const char *GetObjectName() const;

private:
    cMeterDriverBase *mReceiver;
};

// The stored source of a meter link: its name (at most the link command's
// 127 characters) and parameter.
struct sMeterLink
{
    QByteArray mName;
    UWORD mParameter = 0;
    bool mLinked = false;
};

// Queues one meter link for a widget and its display driver: refused with
// a trace before the widget is set up; a removal clears the stored link
// and resets the ballistics; the widget shows whether it is linked. Returns
// false when refused.
bool LinkMeterWidget(cMeterWidgetBase *widget, cMeterWidgetDisplayDriver *driver, sMeterLink &link,
                     const char *sourceName, UWORD sourceParameter, UBYTE remove);

class cMeterWidgetDriverWrapper : public QObject
{
    Q_OBJECT
public:
    cMeterWidgetDriverWrapper(cMeterWidgetBase *widget, const char *name, SWORD attackStep, SWORD decayStep,
                              bool peakHold, UBYTE peakHoldCount);
    ~cMeterWidgetDriverWrapper() override;

    // Remove 0 links (replacing the stored link), anything else removes.
    void Link(const char *sourceName, UWORD sourceParameter, UBYTE remove);
    void Unlink();
    QString GetObjectName() const;
    bool IsLinked() const { return mLink.mLinked; }

    void SetAttackStep(SWORD step);
    void SetDecayStep(SWORD step);
    void SetAttackAndDecayStep(SWORD attack, SWORD decay);
    void ResetMeterBallistics();
    SWORD GetAttackStep() const;
    SWORD GetDecayStep() const;
    cMeterWidgetDisplayDriver *GetDriver() const { return mDriver; }

private slots:
    void MeterWidgetAboutToBeDeleted();

private:
    void DeleteDriver();

    cMeterWidgetDisplayDriver *mDriver = nullptr;
    cMeterWidgetBase *mWidget;
    sMeterLink mLink;
};

class cHistogramDriverQObject : public QObject, public cMeterDriverBase
{
    Q_OBJECT
public:
    cHistogramDriverQObject(QObject *parent, const char *name, UWORD historyLength);
    ~cHistogramDriverQObject() override;

    // Dispatch thread.
    void NewMeterValueLog(short value, short peak) override;
    void SetDisplayStateToggle(bool on) override;
    // GUI thread.
    void SetName(const char *name) override;
    bool UseDisplayValueNoBallistics() override { return false; }

    void Reset();
    bool IsEnabled() const { return mEnabled; }
    const circular_buffer<short> *GetHistory() const { return &mHistory; }
    QString GetObjectName() const;
    // The source drives the meter (0x1000), or the display toggle (0x1006,
    // synced) so that a bypass switch enables the histogram at once.
    void LinkMeteringParameter(const char *sourceName, UWORD sourceParameter, UBYTE remove);
    void LinkBypassParameter(const char *sourceName, UWORD sourceParameter, UBYTE remove);

signals:
    void CacheUpdated(short MeterValue);
    void EnabledChanged(bool Enabled);
    void NewNetworkValue(short MeterValue);

private slots:
    void NetworkValueRecieved(short MeterValue);

private:
    cMeterWidgetDisplayDriver *mDriver = nullptr;
    circular_buffer<short> mHistory;
    UWORD mCapacity;
    std::atomic<bool> mEnabled{false};
};
