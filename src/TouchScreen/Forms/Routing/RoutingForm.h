// The routing screen of the routing area.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/PlainForm.h"

class cRoutingQuickWidget;

class cRoutingForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cRoutingForm(const cControlData &controlData, QWidget *parent);
    ~cRoutingForm() override;

    cRoutingQuickWidget *GetRoutingQuickWidget() const { return mQuickWidget.get(); }

    // Opens the DCA options of the routing view.
    void ShowDCAOptions();
    int GetDCAOptionsCount() const { return mDCAOptionsCount; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int mDCAOptionsCount = 0;
    tNetObjectPtr<cRoutingQuickWidget> mQuickWidget;
};
