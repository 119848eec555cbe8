/*
 * Builds two widgets: a read-out that pairs a value text with its units text, and a control that
 * carries such a read-out as its label. The read-out creates two displays, hands them to a twin
 * layout and lets cUIUtility wire them to an interpreter or a control's linked state. The control
 * widget creates the read-out first, then the layout that holds it, and connects the interpreter
 * last. Each Init works once per object; the displays are null until then.
 */
#include "QtGUIComponents/Widgets/TwinTextWidget.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextLayout.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/UserControl.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

#include <QMouseEvent>

cTwinTextWidget::cTwinTextWidget(QWidget *parent) : QWidget(parent) {}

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
    // Both displays are children of this widget, which deletes them; the layout below owns just
    // its items for them.
    mValue = new cTextDisplay(QString(), valueStyle, this);
    mUnits = new cTextDisplay(QString(), unitsStyle, this);
    auto *twin = new cTwinTextLayout(this);
    twin->SetTextDisplays(mValue, mUnits, cUIUtility::ALIGN_CENTRE);
    cUIUtility::SetTransparent(this);
}

void cTwinTextWidget::ConnectToValueInterpreter(cValueInterpreterQObject *interpreter)
{
    // Before Init both displays are null and the helper returns without connecting, so Init has to
    // come first.
    cUIUtility::ConnectTwinTextToInterpreter(interpreter, mValue, mUnits);
}

void cTwinTextWidget::ConnectToExternalControlState(cUserControl *control)
{
    cUIUtility::ConnectTwinTextToControlState(control, mValue, mUnits);
}

void cTwinTextWidget::SetBackground(const QColor &colour)
{
    if (mValue == nullptr)
        return;
    mValue->SetBackground(colour);
    mUnits->SetBackground(colour);
}

void cTwinTextWidget::mousePressEvent(QMouseEvent *event)
{
    // The base handler is not called, so the event stays accepted and a press, with whatever
    // button, does not travel on to the parent widget.
    if (event->button() == Qt::LeftButton)
        emit MousePressed();
}

cWidgetWithValue::cWidgetWithValue(QWidget *parent) : QWidget(parent) {}

cWidgetWithValue::cWidgetWithValue(QWidget *component, cValueInterpreterQObject *interpreter,
                                   const sFontStyle &style, int spacing, eLabelAlignment alignment, QWidget *parent)
    : QWidget(parent)
{
    Init(component, interpreter, style, style, spacing, alignment);
}

cWidgetWithValue::cWidgetWithValue(QWidget *component, cValueInterpreterQObject *interpreter,
                                   const sFontStyle &valueStyle, const sFontStyle &unitsStyle, int spacing,
                                   eLabelAlignment alignment, QWidget *parent)
    : QWidget(parent)
{
    Init(component, interpreter, valueStyle, unitsStyle, spacing, alignment);
}

void cWidgetWithValue::Init(QWidget *component, cValueInterpreterQObject *interpreter, const sFontStyle &style,
                            int spacing, eLabelAlignment alignment)
{
    Init(component, interpreter, style, style, spacing, alignment);
}

void cWidgetWithValue::Init(QWidget *component, cValueInterpreterQObject *interpreter,
                            const sFontStyle &valueStyle, const sFontStyle &unitsStyle, int spacing,
                            eLabelAlignment alignment)
{
    if (mTwinText != nullptr)
    {
        ERR_TRACE("cWidgetWithValue::Init called twice");
        return;
    }
    mTwinText = new cTwinTextWidget(valueStyle, unitsStyle, this);
    // A QWidget keeps the layout it has and refuses a second, so an earlier one must go before the
    // pair is created. Deleting a layout leaves its widgets alive.
    delete layout();
    auto *pair = new cLabeledComponentLayout(spacing, alignment, this);
    pair->SetLabel(mTwinText);
    if (component != nullptr)
        pair->SetComponent(component);
    // Last, because this fills the texts at once and needs the displays made above. A null
    // interpreter leaves them empty.
    mTwinText->ConnectToValueInterpreter(interpreter);
}

void cWidgetWithValue::SetTwinTextBackground(const QColor &colour)
{
    if (mTwinText != nullptr)
        mTwinText->SetBackground(colour);
}
