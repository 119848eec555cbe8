// The orbital value control of the AMM setup page: a rotary drawn from the
// AMM artwork's rotated track and ball under a masking layer, with the
// linked value written inside the orbit and a label over it. The rotary is
// the user control; the texts let presses through to it. GUI thread.
#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QPixmap>

class cRotaryWidgetWithMask;
class cTextDisplay;
class cTwinTextWidget;
class cValueInterpreterQObject;
struct sAffinePotImages;
struct sFontStyle;

class cOrbitalValueWidget : public cSquishableWidget
{
    Q_OBJECT
public:
    // Unscaled: the value text's and the label's rectangles over the rotary,
    // and the compound's height as a share of the rotary's.
    static const QRect VALUE_RECT;
    static const QRect LABEL_RECT;
    static constexpr int HEIGHT_NUMERATOR = 47;
    static constexpr int HEIGHT_DENOMINATOR = 54;

    cOrbitalValueWidget(int controlFlags, QWidget *parent);

    // The images are the caller's and outlive the widget.
    void Init(const sAffinePotImages *images, const sFontStyle &labelFont, const sFontStyle &valueFont,
              const sFontStyle &valueFont2);
    void SetMaskingPixmap(const QPixmap &mask);
    void SetText(const QString &label);
    void ConnectToValueInterpreter(cValueInterpreterQObject *interpreter);
    void PublicRequestDisconnection();

    cRotaryWidgetWithMask *GetRotary() const { return mRotary; }
    cTwinTextWidget *GetValueText() const { return mValue; }
    cTextDisplay *GetLabel() const { return mLabel; }

private:
    cRotaryWidgetWithMask *mRotary;
    cTwinTextWidget *mValue;
    cTextDisplay *mLabel;
};
