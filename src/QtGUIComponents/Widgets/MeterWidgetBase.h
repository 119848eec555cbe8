// The base of every meter widget: a squishable widget that a meter display
// driver feeds through cMeterDriverBase. It tells the driver when it goes,
// so that the driver drops its pointer first.
#pragma once

#include "QtGUIComponents/Widgets/MeterDriverBase.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <atomic>

class cMeterWidgetBase : public cSquishableWidget, public cMeterDriverBase
{
    Q_OBJECT
public:
    explicit cMeterWidgetBase(QWidget *parent = nullptr);
    ~cMeterWidgetBase() override;

    // GUI thread. Sets the object name from the text.
    void SetName(const char *name) override;
    virtual void SetConnected(bool connected) = 0;
    virtual void IgnoreMeterSuppression(bool ignore) = 0;

    bool IsSetUp() const { return mSetUp.load(); }
    void SignalDeletion();

signals:
    void AboutToBeDeleted();

protected:
    // Set once by the concrete meter's Init; read by the driver wrapper.
    std::atomic<bool> mSetUp{false};
};
