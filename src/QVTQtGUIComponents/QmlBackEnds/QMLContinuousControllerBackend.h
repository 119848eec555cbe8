// A continuous QML control (a rotary, a fader, a value box) with its own
// QML continuous driver, created under the given object name, and the
// external-controller take-over of its user control base. GUI thread.
#pragma once

#include "QVTQtGUIComponents/QmlBackEnds/QMLUserControl.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"

#include <QPointer>

class cQMLContinuousControllerBackend : public cQMLUserControl
{
    Q_OBJECT
    Q_PROPERTY(double value READ GetValue WRITE setValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int network_value READ GetNetworkValue WRITE SetNetworkValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(double zeroValue READ GetZeroValue NOTIFY zeroValueChanged)
    Q_PROPERTY(int range READ GetRange NOTIFY rangeChanged)
public:
    static constexpr UBYTE READ_REPORT_PERIOD = 50;

    cQMLContinuousControllerBackend(const char *ObjectName, const cControlData &controlData, UWORD Min, UWORD Max,
                                    bool LevelType, QObject *parent = nullptr);
    ~cQMLContinuousControllerBackend() override;

    // 0 without a driver.
    double GetValue() const;
    int GetNetworkValue() const;
    // The position of the word 0x8000 (0 dB for gains).
    double GetZeroValue() const;
    int GetRange() const;
    cQtSignalSlotContinuousControllerDriver *GetDriver() const { return mDriver; }

    // Forwarded to the driver; dropped without one.
    void Link(const char *name, UWORD parameter, bool remove, bool bidirectional);
    void LinkRange(const char *name, UWORD parameter, bool remove);
    void ReverseLink(const char *name, UWORD parameter, bool remove, bool bidirectional);
    void ReverseLinkRange(const char *name, UWORD parameter, bool remove);
    // Deletes the driver (and its net object) and forgets it.
    void DestroyDriver();

signals:
    void ValueChanged(float Value);
    void ValuePropertyChanged();
    void rangeChanged();
    void zeroValueChanged(double zeroValue);

public slots:
    void setValue(double Value) { SetValue(Value); }
    void SetValue(double Value);
    void SetNetworkValue(int Value);
    void setRange(UWORD Min, UWORD Max, bool LevelType);
    // Attaches the driver's object to the external control (value 0x1000,
    // range 0x1002, absolute), or detaches a connected control.
    void requestToggleExternalControl();
    // For controls that cannot be taken over: show the touch as connected.
    void requstDisplayAsConnectedToExternalControl();
    void requstDisplayAsDisconnectedFromExternalControl();

private:
    void OnRangeChanged();

    QPointer<cQtSignalSlotContinuousControllerDriver> mDriver;
};
