// The value box of the FX panels that shows its value text as four
// separate figures side by side, each in a cell of its own, like the digits
// of a four-digit readout (the bucket brigade's tap buttons show their
// delay in it). The text must come already padded to its final four
// characters: every character is one figure, a blank or a point as much as
// a digit. The two own displays take the first and second figures, the
// value text display the third and the units text display the fourth; the
// interpreter's units text is not shown. It takes gestures and shows its
// artwork as any value box. GUI thread, except the position (any thread).
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

class cFX4FigureValueWidget : public cValueWidgetBase
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_FIGURES = 4;

    // One font for all four figures; the images are not owned.
    cFX4FigureValueWidget(const sFontStyle &style, const sValueWidgetImages *images,
                          cControlData::ExternalControlFlags flags, QWidget *parent);
    // The displays go with the widget.
    ~cFX4FigureValueWidget() override;
    cFX4FigureValueWidget(const cFX4FigureValueWidget &) = delete;
    cFX4FigureValueWidget &operator=(const cFX4FigureValueWidget &) = delete;

    // The value text splits into the figures, and the interpreter's current
    // text arrives at once. The connections are automatic: a text emitted on
    // the dispatch thread is split on the GUI thread.
    void ConnectToValueInterpreter(cValueInterpreterQObject *interpreter) override;
    // Figure 0 to 3 from the left; null for another number.
    cTextDisplay *GetFigureDisplay(int figure);
    // The four figures as they read together.
    QString GetText() const override;

signals:
    void FirstValueTextChanged(QString Text);
    void SecondValueTextChanged(QString Text);
    void ThirdValueTextChanged(QString Text);
    void FourthValueTextChanged(QString Text);

public slots:
    // Four figures from the first four characters; a shorter text is traced
    // and every figure keeps what it showed.
    void TextChanged(QString Text);
    // Four equal cells between the margins, all in the twin text alignment.
    void LayoutTextDisplays() override;

private:
    cTextDisplay *mFirstFigure = nullptr;
    cTextDisplay *mSecondFigure = nullptr;
};
