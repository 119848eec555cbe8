// A real-time analyser display option that is also a speed: a latching
// panel button (the option on or off, its caption in the option's colour)
// carrying a rotary knob between the legends "Slow" and "Fast", which the
// touch screen's external rotary can take over. Taking the knob over turns
// the option on; turning the option off lets the knob go. GUI thread.
#pragma once

#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QColor>
#include <QString>

class cImageWidget;

class cRTAButtonRotary : public cSwitchWidget
{
    Q_OBJECT
public:
    // Unscaled sizes of the knob and of the legend strip under it.
    static constexpr int KNOB_SIZE = 40;
    static constexpr int LEGEND_WIDTH = 98;
    static constexpr int LEGEND_HEIGHT = 15;

    // `controlFlags` are the control data's external-control flags.
    cRTAButtonRotary(const QString &text, const QColor &colour, int controlFlags, QWidget *parent);
    ~cRTAButtonRotary() override;

    // The style name the graphics factory draws the button from.
    static QString StyleName(const QString &text, const QColor &colour);

    // The button is the widget itself.
    cSwitchWidget *GetButton() { return this; }
    cRotaryWidget *GetRotary() const { return mKnob; }
    cImageWidget *GetLegend() const { return mLegend; }
    QString GetText() const { return mText; }
    QColor GetColour() const { return mColour; }

public slots:
    void DisplayAsConnected(bool Connected);
    void SwitchStateChanged(UBYTE State);
    void RotaryPressed();
    void UpdateRotaryBackgroundPixmap();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString mText;
    QColor mColour;
    cImageWidget *mLegend;
    cRotaryWidget *mKnob;
};
