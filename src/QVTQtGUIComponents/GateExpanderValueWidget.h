// A gate panel's value box with a title tab ("ATTACK", "RELEASE") and a
// green bar that shows the value's place in its range. The rest (dragging,
// texts from a value interpreter) is the value widget's. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include <QString>

class cGateExpanderValueWidget : public cValueWidgetBase
{
    Q_OBJECT
public:
    enum eDrawState
    {
        DRAW_STATE_NORMAL = 0,
        DRAW_STATE_ACTIVE = 1,
        DRAW_STATE_GREYED = 2
    };

    cGateExpanderValueWidget(const QString &title, QFlags<cControlData::ControlFlags> flags, sFontStyle &style,
                             QWidget *parent);

    const QString &GetTitle() const { return mTitle; }
    // The base image of a look, of the widget's size.
    QImage DrawBasePixmap(eDrawState state) const;
    // The bar's box.
    QRect BarRect() const;

protected:
    void GetPixmapsFromGraphicsFactory() override;
    void LayoutTextDisplays() override;

private:
    void UpdateSliderPixmap() override;

    QString mTitle;
    sFontStyle mTitleStyle;
};
