// A parameter's value read-out: a value text and its units text, each in
// its own font, on one baseline (cTwinTextWidget), and a control with such
// a read-out captioned beside it (cWidgetWithValue). A value interpreter
// feeds the two texts.
#pragma once

#include "QtGUIComponents/Widgets/LabeledComponent.h"

#include <QColor>
#include <QWidget>

class cTextDisplay;
class cUserControl;
class cValueInterpreterQObject;
struct sFontStyle;

class cTwinTextWidget : public QWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it. Without styles there are no displays until Init.
    explicit cTwinTextWidget(QWidget *parent = nullptr);
    cTwinTextWidget(const sFontStyle &valueStyle, const sFontStyle &unitsStyle, QWidget *parent = nullptr);

    // Creates both displays (empty texts), centred on one baseline, over a
    // transparent background. Refused with a trace when already made.
    void Init(const sFontStyle &valueStyle, const sFontStyle &unitsStyle);
    // The texts follow the interpreter, filled at once.
    void ConnectToValueInterpreter(cValueInterpreterQObject *interpreter);
    // The texts take their active colour while the control is linked to an
    // external controller.
    void ConnectToExternalControlState(cUserControl *control);
    void SetBackground(const QColor &colour);

    cTextDisplay *GetValueTextDisplay() const { return mValue; }
    cTextDisplay *GetUnitsTextDisplay() const { return mUnits; }

signals:
    void MousePressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    cTextDisplay *mValue = nullptr;
    cTextDisplay *mUnits = nullptr;
};

class cWidgetWithValue : public QWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it. Without a component nothing is shown until Init.
    explicit cWidgetWithValue(QWidget *parent = nullptr);
    cWidgetWithValue(QWidget *component, cValueInterpreterQObject *interpreter, const sFontStyle &style, int spacing,
                     eLabelAlignment alignment, QWidget *parent = nullptr);
    cWidgetWithValue(QWidget *component, cValueInterpreterQObject *interpreter, const sFontStyle &valueStyle,
                     const sFontStyle &unitsStyle, int spacing, eLabelAlignment alignment, QWidget *parent = nullptr);

    void Init(QWidget *component, cValueInterpreterQObject *interpreter, const sFontStyle &style, int spacing,
              eLabelAlignment alignment);
    // Refused with a trace when already made.
    void Init(QWidget *component, cValueInterpreterQObject *interpreter, const sFontStyle &valueStyle,
              const sFontStyle &unitsStyle, int spacing, eLabelAlignment alignment);
    void SetTwinTextBackground(const QColor &colour);

    cTwinTextWidget *GetTwinTextWidget() const { return mTwinText; }

private:
    cTwinTextWidget *mTwinText = nullptr;
};
