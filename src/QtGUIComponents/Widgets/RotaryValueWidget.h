// A rotary knob that also shows its value as a value text and a units text
// laid over it on one baseline, fed by a value interpreter; it reports
// every change of its position with PositionUpdated.
#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

class cTextDisplay;
class cValueInterpreterQObject;

class cRotaryValueWidget : public cRotaryWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it, except the position (any thread).
    // Without styles there are no texts until Init.
    cRotaryValueWidget(int controlFlags, QWidget *parent);
    cRotaryValueWidget(const sFontStyle &style, int controlFlags, QWidget *parent);
    cRotaryValueWidget(const sFontStyle &valueStyle, const sFontStyle &unitsStyle, int controlFlags,
                       QWidget *parent);
    ~cRotaryValueWidget() override;

    void Init(const sFontStyle &style);
    // Refused with a trace when the texts exist already.
    void Init(const sFontStyle &valueStyle, const sFontStyle &unitsStyle);
    // The texts keep the margin free at the left and right.
    void SetTwinTextAlignment(cUIUtility::eAlignment alignment, unsigned char margin);
    void UpdateSizes();
    void ConnectToValueInterpreter(cValueInterpreterQObject *interpreter);
    void ConnectTextDisplayToExternalControlState();

    // Any thread; emits PositionUpdated when the position changed.
    void UpdateToPos(float position) override;
    cTextDisplay *GetTextDisplay() override;
    cTextDisplay *GetUnitsTextDisplay() const { return mUnitsDisplay; }

signals:
    void PositionUpdated(float Position);

public slots:
    void UpdateToPosSlot(float FloatValue);
    void ExternalControlSlaved(bool ConnectionState);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void LayoutTextDisplays();

private:
    sFontStyle mValueStyle;
    sFontStyle mUnitsStyle;
    cUIUtility::eAlignment mTwinTextAlignment = cUIUtility::ALIGN_CENTRE;
    unsigned char mTextMargin = 0;
    cTextDisplay *mValueDisplay = nullptr;
    cTextDisplay *mUnitsDisplay = nullptr;
};
