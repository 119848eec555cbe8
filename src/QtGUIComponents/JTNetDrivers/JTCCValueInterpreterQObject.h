// Holds a parameter's current word, exponent and value format, and turns
// them into value and units texts on its own (GUI) thread whenever one of
// them changes. Drivers report words from the dispatch thread; queued
// connections carry them over. It also relays a control's requests to be
// taken over by an external (surface) controller to the manager.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

#include <QByteArray>
#include <QPointer>

class cJTCCFormat;
class cUserControl;

class cJTCCValueInterpreterQObject : public cValueInterpreterQObject
{
    Q_OBJECT
public:
    // GUI thread. The format is not owned and must outlive the object.
    cJTCCValueInterpreterQObject(UWORD value, const cJTCCFormat *format, QObject *parent);
    ~cJTCCValueInterpreterQObject() override;

    // GUI thread.
    void Broadcast() override;
    virtual UWORD GetCurrentValue() const { return mCurrentValue; }
    // Dispatch thread (one caller thread only): requests texts for a word
    // unless it is the one requested last.
    virtual void EmitInterpretedValue(UWORD value);

    // Any thread.
    void SetExponent(double exponent);
    void SetFormat(const cJTCCFormat *format);

    double GetExponent() const { return mExponent; }
    const cJTCCFormat *GetFormat() const { return mFormat; }

    // GUI thread. A connectable control's mouse control is suspended, so a
    // touch asks for the external controller instead of moving it.
    void SetExternalControllerParams(cUserControl *control, const char *objectName,
                                     cExternalControllerManagerBase *manager, UWORD valueParameter,
                                     UWORD rangeParameter, cExternalControllerManagerBase::eControlType type);

signals:
    void RequestInterpretedValue(UWORD NewValue);
    void RequestExponentChange(double NewExponent);
    void RequestFormatChange(const cJTCCFormat *Format);

public slots:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();

private slots:
    void InterpretedValueRequested(UWORD NewValue);
    void ExponentChangeRequested(double NewExponent);
    void FormatChangeRequested(const cJTCCFormat *Format);

private:
    void Connect();

    UWORD mCurrentValue;
    UWORD mLastRequestedValue;
    const cJTCCFormat *mFormat;
    double mExponent = 1.0;
    QPointer<cUserControl> mControl;
    QByteArray mObjectName;
    QPointer<cExternalControllerManagerBase> mManager;
    UWORD mValueParameter = 0;
    UWORD mRangeParameter = 0;
    cExternalControllerManagerBase::eControlType mControlType = cExternalControllerManagerBase::ABSOLUTE_VALUE;
};
