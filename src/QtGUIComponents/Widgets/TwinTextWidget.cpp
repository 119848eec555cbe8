#include "QtGUIComponents/Widgets/TwinTextWidget.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

#include <QHBoxLayout>

cTwinTextWidget::cTwinTextWidget(QWidget *parent) : QWidget(parent)
{
}

cTwinTextWidget::cTwinTextWidget(const sFontStyle &valueStyle, const sFontStyle &unitsStyle, QWidget *parent)
    : QWidget(parent)
{
    Init(valueStyle, unitsStyle);
}

void cTwinTextWidget::Init(const sFontStyle &valueStyle, const sFontStyle &unitsStyle)
{
    if (mValue != nullptr)
    {
        ERR_TRACE("cTwinTextWidget::Init called twice");
        return;
    }
    mValue = new cTextDisplay(QString(), valueStyle, this);
    mUnits = new cTextDisplay(QString(), unitsStyle, this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(mValue, 0, Qt::AlignBottom);
    layout->addWidget(mUnits, 0, Qt::AlignBottom);
    layout->addStretch();
    cUIUtility::SetTransparent(this);
}

void cTwinTextWidget::ConnectToValueInterpreter(cValueInterpreterQObject *interpreter)
{
    if (interpreter == nullptr || mValue == nullptr)
        return;
    connect(interpreter, &cValueInterpreterQObject::ValueTextChanged, mValue, &cTextDisplay::SetText);
    connect(interpreter, &cValueInterpreterQObject::UnitsTextChanged, mUnits, &cTextDisplay::SetText);
}
