#include "TouchScreen/Forms/Routing/RoutingForm.h"

#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"

cRoutingForm::cRoutingForm(const cControlData &controlData, QWidget *parent) : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("RoutingForm"));
    mQuickWidget = MakeNetObject<cRoutingQuickWidget>(controlData, this);
}

// The back end leaves the router before the form's children go.
cRoutingForm::~cRoutingForm() = default;

void cRoutingForm::ShowDCAOptions()
{
    ++mDCAOptionsCount;
}

void cRoutingForm::resizeEvent(QResizeEvent *event)
{
    cPlainForm::resizeEvent(event);
    if (mQuickWidget != nullptr)
        mQuickWidget->setGeometry(rect());
}
