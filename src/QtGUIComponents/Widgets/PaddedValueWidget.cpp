/*
 * Puts a padding step between a value interpreter and the value display: the value text arrives at
 * this widget's own slot, is padded there and passed on, while the units text goes straight to the
 * units display, if there is one.
 */
#include "QtGUIComponents/Widgets/PaddedValueWidget.h"

#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

cPaddedValueWidget::cPaddedValueWidget(int controlFlags, QWidget *parent) : cValueWidgetBase(controlFlags, parent)
{
    UpdateSizes();
}

cPaddedValueWidget::cPaddedValueWidget(const sFontStyle &style, const QSize &size, int controlFlags,
                                       eDisplayStyle displayStyle, QWidget *parent)
    : cValueWidgetBase(style, size, controlFlags, displayStyle, parent)
{
    UpdateSizes();
}

void cPaddedValueWidget::SetPadding(int width, bool truncate)
{
    if (width < 0)
        return;
    mPaddingWidth = width;
    mTruncate = truncate;
}

void cPaddedValueWidget::ConnectToValueInterpreter(cValueInterpreterQObject *interpreter)
{
    if (interpreter == nullptr)
        return;
    connect(interpreter, &cValueInterpreterQObject::ValueTextChanged, this, &cPaddedValueWidget::TextChanged);
    if (cTextDisplay *units = GetUnitsTextDisplay())
        connect(interpreter, &cValueInterpreterQObject::UnitsTextChanged, units, &cTextDisplay::TextChanged);
    // Called after the connections are made, since a text emitted before them would not reach the
    // displays.
    interpreter->Broadcast();
}

void cPaddedValueWidget::TextChanged(QString Text)
{
    if (cTextDisplay *value = GetTextDisplay())
        value->TextChanged(cUIUtility::PadNumberString(Text, mPaddingWidth, mTruncate));
}
