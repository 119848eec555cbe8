/*
 * Adds a value text and a units text to the rotary and reports its moves. Init creates the two
 * displays; their UpdateVisuals signals, a resize and a new alignment lead to LayoutTextDisplays,
 * which has cUIUtility place them. Positions pass through the UpdateToPos override, which compares
 * the stored value before and after the base class's work. Until Init has run, both display
 * pointers are null and the layout does nothing.
 */
#include "QtGUIComponents/Widgets/RotaryValueWidget.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

cRotaryValueWidget::cRotaryValueWidget(int controlFlags, QWidget *parent) : cRotaryWidget(controlFlags, parent) {}

cRotaryValueWidget::cRotaryValueWidget(const sFontStyle &style, int controlFlags, QWidget *parent)
    : cRotaryWidget(controlFlags, parent)
{
    Init(style, style);
}

cRotaryValueWidget::cRotaryValueWidget(const sFontStyle &valueStyle, const sFontStyle &unitsStyle,
                                       int controlFlags, QWidget *parent)
    : cRotaryWidget(controlFlags, parent)
{
    Init(valueStyle, unitsStyle);
}

cRotaryValueWidget::~cRotaryValueWidget()
{
    SignalDeletion();
}

void cRotaryValueWidget::Init(const sFontStyle &style)
{
    Init(style, style);
}

void cRotaryValueWidget::Init(const sFontStyle &valueStyle, const sFontStyle &unitsStyle)
{
    // Both displays are created in the same call, so this one pointer tells whether the pair
    // exists.
    if (mValueDisplay != nullptr)
    {
        ERR_TRACE("cRotaryValueWidget::Init called twice for \"%s\"", qPrintable(objectName()));
        return;
    }
    mValueStyle = valueStyle;
    mUnitsStyle = unitsStyle;
    mValueDisplay = new cTextDisplay(QString(), valueStyle, this);
    mUnitsDisplay = new cTextDisplay(QString(""), unitsStyle, this);
    // The two texts share one rectangle, so a change in either lays out both.
    connect(mValueDisplay, &cTextDisplay::UpdateVisuals, this, &cRotaryValueWidget::LayoutTextDisplays);
    connect(mUnitsDisplay, &cTextDisplay::UpdateVisuals, this, &cRotaryValueWidget::LayoutTextDisplays);
    updateGeometry();
    LayoutTextDisplays();
}

void cRotaryValueWidget::LayoutTextDisplays()
{
    if (mValueDisplay == nullptr)
        return;
    // A QRect made from two points includes both corners, hence the minus one. Width 100 with
    // margin 5 spans x from 5 to 94, which is 90 pixels.
    const QRect rect(QPoint(mTextMargin, 0), QPoint(width() - 1 - mTextMargin, height() - 1));
    cUIUtility::LayoutTwinTextDisplays(rect, mValueDisplay, mUnitsDisplay, mTwinTextAlignment);
}

void cRotaryValueWidget::SetTwinTextAlignment(cUIUtility::eAlignment alignment, unsigned char margin)
{
    mTwinTextAlignment = alignment;
    mTextMargin = margin;
    LayoutTextDisplays();
}

void cRotaryValueWidget::UpdateSizes()
{
    updateGeometry();
    LayoutTextDisplays();
}

void cRotaryValueWidget::ConnectToValueInterpreter(cValueInterpreterQObject *interpreter)
{
    cUIUtility::ConnectTwinTextToInterpreter(interpreter, mValueDisplay, mUnitsDisplay);
}

void cRotaryValueWidget::ConnectTextDisplayToExternalControlState()
{
    cUIUtility::ConnectTwinTextToControlState(this, mValueDisplay, mUnitsDisplay);
}

void cRotaryValueWidget::ExternalControlSlaved(bool ConnectionState)
{
    if (ConnectionState)
        ConnectedToExternalControl();
    else
        DisconnectedFromExternalControl();
}

void cRotaryValueWidget::UpdateToPosSlot(float FloatValue)
{
    UpdateToPos(FloatValue);
}

void cRotaryValueWidget::UpdateToPos(float position)
{
    const float old = GetPosition();
    cRotaryWidget::UpdateToPos(position);
    // Read back because the base class clamps: at 1.0, a request for 1.5 leaves 1.0 stored and
    // emits nothing.
    const float now = GetPosition();
    // Only a move is reported: two rotaries that follow each other's
    // reports settle after one each way.
    if (now != old)
        emit PositionUpdated(now);
}

cTextDisplay *cRotaryValueWidget::GetTextDisplay()
{
    return mValueDisplay;
}

void cRotaryValueWidget::resizeEvent(QResizeEvent *event)
{
    updateGeometry();
    LayoutTextDisplays();
    // The base class rebuilds the knob for the new size.
    cRotaryWidget::resizeEvent(event);
}
