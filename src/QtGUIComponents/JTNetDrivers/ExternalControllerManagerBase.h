// Attaches one on-screen control at a time to a physical control of the
// surface (the external control): makes and removes the parameter links
// between the control's net object and the external control's, and tells
// the control when it is attached and detached through its slots
// ConnectedToExternalControl() and DisconnectedFromExternalControl().
// A touch-screen manager derives from it and names the external control.
#pragma once

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/JTNetTypes.h"

#include <QByteArray>
#include <QObject>

class cExternalControllerManagerBase : public QObject
{
    Q_OBJECT
public:
    // How a control's net object is linked to the external control.
    enum eControlType : int
    {
        ABSOLUTE_VALUE = 0,
        DELTA_VALUE = 1
    };
    Q_ENUM(eControlType)

    // The external control is a continuous controller with deltas.
    static constexpr UWORD EXTERNAL_VALUE_PARAMETER = cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE;
    static constexpr UWORD EXTERNAL_RANGE_PARAMETER = cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE;
    static constexpr UWORD EXTERNAL_DELTA_PARAMETER = cContinuousControllerWithDelta::M_CONTINUOUS_CONTROLLER_DELTA;

    cExternalControllerManagerBase();
    ~cExternalControllerManagerBase() override;
    cExternalControllerManagerBase(const cExternalControllerManagerBase &) = delete;
    cExternalControllerManagerBase &operator=(const cExternalControllerManagerBase &) = delete;

    // The external control's net-object name; null while the screen has
    // none, and then no links are requested.
    virtual const char *GetExternalControlNetObjectName() const { return nullptr; }
    virtual void InitialEnquiryComplete() {}

    // GUI thread, all of it; link commands are queued to the system builder.
    // Calls a virtual DisconnectWidget only for the attached widget.
    void DisconnectThisWidget(QObject *widget);
    // Detaches the attached widget, if any.
    void DisconnectCurrentWidget();
    // A driver that goes: forgets its widget, when attached, with no link
    // command and no signal (its links go with its net object).
    void WidgetDriverDeleted(QObject *widget);
    // Forgets the attached widget with no link command and no signal.
    void SetNULL();

    QObject *GetCurrentWidget() const { return mCurrentWidget; }
    // The attached widget's net-object name (a copy); empty when none.
    const QByteArray &GetCurrentObjectName() const { return mObjectName; }
    UWORD GetValueParameter() const { return mValueParameter; }
    UWORD GetRangeParameter() const { return mRangeParameter; }
    UWORD GetDestinationParameter() const { return mDestinationParameter; }

signals:
    void ConnectedToExternalControlSignal();
    void DisconnectedFromExternalControlSignal();

public slots:
    // Attaching a widget first detaches the one attached before (the same
    // widget included). The name is copied.
    virtual void ConnectWidget(QObject *Object, const char *ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                               cExternalControllerManagerBase::eControlType ControlType);
    virtual void DisconnectWidget(QObject *Object);

private slots:
    void WidgetDeleted(QObject *Widget);

private:
    void QueueLink(UWORD sourceParameter, UWORD destinationParameter, bool remove, bool sync,
                   bool bidirectional) const;
    void Detach();
    void Forget();

    QObject *mCurrentWidget = nullptr;
    QByteArray mObjectName;
    UWORD mValueParameter = 0;
    UWORD mRangeParameter = 0;
    UWORD mDestinationParameter = 0;
};
