// The value control of the AMM setup page: a user-control meter showing a
// thin slider bar with the linked parameter's value written over it. A
// press and drag anywhere on it moves the value, 270 pixels right or up for
// the whole range (an eighth as fast with Control held); the cursor is
// hidden during the drag and put back where it started. With its mouse
// control suspended a press toggles the external-controller link instead.
// GUI thread, but for the position (see cUserControlMeter).
#pragma once

#include "QVTQtGUIComponents/UserControlMeter.h"

#include <QPoint>

class cTextDisplay;
class cTwinTextWidget;
class cValueInterpreterQObject;
struct sFontStyle;

class cAMMValueWidget : public cUserControlMeter
{
    Q_OBJECT
public:
    // Pixels of movement that sweep the whole range.
    static constexpr double FULL_SWEEP = 270.0;
    static constexpr double FINE_FACTOR = 0.125;
    // The share of the height the value text covers above a slider bar.
    static constexpr double TEXT_SHARE_WITH_SLIDER = 23.0 / 32.0;

    cAMMValueWidget(int controlFlags, QWidget *parent);
    ~cAMMValueWidget() override;

    void Init(const sFontStyle &font, const QString &style, int endMargin, int startMargin, bool vertical);
    void ConnectToValueInterpreter(cValueInterpreterQObject *interpreter);
    cTextDisplay *GetTextDisplay() override;
    cTwinTextWidget *GetTwinText() const { return mText; }

signals:
    void Pressed();
    void Released();

protected:
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    cTwinTextWidget *mText;
    QPoint mSavedCursor;
    QPoint mLastPoint;
    bool mShowingConnected = false;
};
