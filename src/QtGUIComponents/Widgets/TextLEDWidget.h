// An LED that shows a text instead of a lamp: the text is visible while the
// LED is on and hidden while it is off.
#pragma once

#include "QtGUIComponents/Widgets/LEDWidget.h"

class cTextDisplay;
struct sFontStyle;

class cTextLEDWidget : public cLEDWidgetBase
{
    Q_OBJECT
public:
    // GUI thread, all of it, except SetLED.
    explicit cTextLEDWidget(QWidget *parent = nullptr);
    ~cTextLEDWidget() override;

    // Makes the text display on first use, the LED's size.
    void SetFontStyle(const sFontStyle &style);
    // Both need the display: traced and ignored before SetFontStyle.
    void SetText(const QString &text);
    void SetBackground(const QColor &colour);
    // Non-zero: on only when every bit of the mask is set in the state.
    void SetBitMask(UBYTE mask) { mBitMask = mask; }
    void SetTextSize();
    bool GetState() const { return mState; }
    cTextDisplay *GetTextDisplay() const { return mTextDisplay; }

signals:
    // When the on state changes.
    void StateChanged();

public slots:
    // Any thread: the text is shown or hidden on the GUI thread.
    void SetLED(UBYTE NewState) override;
    void SetLED(bool NewState);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    cTextDisplay *mTextDisplay = nullptr; // a child
    bool mState = false;
    UBYTE mBitMask = 0;
};
