// A real-time analyser display option that is also a value: a latching
// button (the option on or off, its caption in the option's colour) over a
// value box, the rotary part, that the touch screen's external rotary can
// take over. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QColor>
#include <QString>
#include <QWidget>

class cSwitchWidget;
class cValueWidget;

class cRTAButtonRotary : public QWidget
{
    Q_OBJECT
public:
    static constexpr int BUTTON_HEIGHT = 30;

    // `controlFlags` are the control data's external-control flags.
    cRTAButtonRotary(const QString &text, const QColor &colour, int controlFlags, QWidget *parent);

    cSwitchWidget *GetButton() const { return mButton; }
    cValueWidget *GetRotary() const { return mRotary; }
    QString GetText() const { return mText; }
    QColor GetColour() const { return mColour; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString mText;
    QColor mColour;
    cSwitchWidget *mButton;
    cValueWidget *mRotary;
};
