// A parameter's value read-out: a value text and its units text side by
// side, each in its own font, fed by a value interpreter. GUI thread.
#pragma once

#include <QWidget>

class cTextDisplay;
class cValueInterpreterQObject;
struct sFontStyle;

class cTwinTextWidget : public QWidget
{
    Q_OBJECT
public:
    // Without styles there are no displays until Init.
    explicit cTwinTextWidget(QWidget *parent = nullptr);
    cTwinTextWidget(const sFontStyle &valueStyle, const sFontStyle &unitsStyle, QWidget *parent = nullptr);

    // Creates both displays (empty texts), centred, over a transparent
    // background. Refused when already made.
    void Init(const sFontStyle &valueStyle, const sFontStyle &unitsStyle);
    // The texts follow the interpreter.
    void ConnectToValueInterpreter(cValueInterpreterQObject *interpreter);

    cTextDisplay *GetValueTextDisplay() const { return mValue; }
    cTextDisplay *GetUnitsTextDisplay() const { return mUnits; }

private:
    cTextDisplay *mValue = nullptr;
    cTextDisplay *mUnits = nullptr;
};
