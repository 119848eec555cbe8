// The value box the forms place (cValueWidget), and its slider variant
// whose artwork shows a width (cWidthValueWidget).
#pragma once

#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

class cValueWidget : public cValueWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ GetText)
public:
    // GUI thread, all of it. As the base's constructors; those that make the
    // texts also fetch the artwork for the size.
    cValueWidget(int controlFlags, QWidget *parent);
    cValueWidget(const sFontStyle &style, const QSize &fixedSize, int controlFlags, eDisplayStyle displayStyle,
                 QWidget *parent);
    cValueWidget(const sFontStyle &valueStyle, const sFontStyle &unitsStyle, int controlFlags,
                 eDisplayStyle displayStyle, QWidget *parent);
    cValueWidget(const sFontStyle &valueStyle, const sFontStyle &unitsStyle, const sValueWidgetImages *images,
                 int controlFlags, QWidget *parent);
    ~cValueWidget() override;

    void Init(const sFontStyle &style, eDisplayStyle displayStyle);
    void Init(const sFontStyle &valueStyle, const sFontStyle &unitsStyle, eDisplayStyle displayStyle,
              const sValueWidgetImages *images);
};

class cWidthValueWidget : public cValueWidget
{
    Q_OBJECT
public:
    // GUI thread. Custom style "WIDTH"; Init follows.
    cWidthValueWidget(int controlFlags, QWidget *parent);

private slots:
    // The slider shows the exact position with the "WIDTH" artwork.
    void UpdateSliderPixmap() override;
};
