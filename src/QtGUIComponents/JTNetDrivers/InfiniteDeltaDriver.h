// Turns an endless rotary from signed deltas that a net object receives:
// cInfiniteDeltaNetObject takes a delta on its one parameter (0x1000) and
// hands it to its driver, cInfiniteDeltaDriver; cInfiniteDeltaDriverQObject
// applies it to the widget. Nothing is stored or passed on.
//
// Threads: deltas arrive on the dispatch thread and go to the widget's
// any-thread ApplyDelta. The net object is made and destroyed under the
// dispatch lock.
#pragma once

#include "JTNet/Core/AudioDriver.h"
#include "JTNet/Core/NetObject.h"

#include <QObject>
#include <QPointer>

class cExternalControllerManagerBase;
class cInfiniteDeltaDriver;
class cInfiniteRotaryWidget;

class cInfiniteDeltaNetObject : public cNetObject
{
public:
    static constexpr UWORD M_DELTA = PARAMETER_BASE + 0;

    cInfiniteDeltaNetObject(const char *name, cInfiniteDeltaDriver *driver);

    // Dispatch thread. A delta (big-endian SWORD) on 0x1000 goes to the
    // driver; a short message is refused with a trace.
    void EntrypointMessage(cJTNetMessage &message) override;

private:
    cInfiniteDeltaDriver *mDriver;
};

class cInfiniteDeltaDriver : public cAudioDriver
{
public:
    // With a name, makes the net object under the dispatch lock.
    explicit cInfiniteDeltaDriver(const char *name);
    ~cInfiniteDeltaDriver() override;

    // Dispatch thread.
    virtual void WriteDelta(SWORD delta) = 0;
};

class cInfiniteDeltaDriverQObject : public QObject, public cInfiniteDeltaDriver
{
    Q_OBJECT
public:
    // Bit 0 of the control flags: the rotary starts with its touch control
    // suspended (a surface encoder turns it). No manager: the connection
    // slots do nothing until SetExternalControllerManager.
    cInfiniteDeltaDriverQObject(cInfiniteRotaryWidget *widget, const char *name, int controlFlags);
    ~cInfiniteDeltaDriverQObject() override;

    void WriteDelta(SWORD delta) override;
    // GUI thread. Null leaves the connection slots without effect.
    void SetExternalControllerManager(cExternalControllerManagerBase *manager) { mManager = manager; }
    int GetControlFlags() const { return mControlFlags; }

public slots:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();

private:
    QPointer<cInfiniteRotaryWidget> mWidget;
    // The raw pointer for the dispatch thread, which may not touch the
    // QPointer; cleared under the dispatch lock when the widget goes.
    cInfiniteRotaryWidget *mDeltaTarget;
    cExternalControllerManagerBase *mManager = nullptr;
    int mControlFlags;
};
