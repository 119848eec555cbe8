// A value label that sizes itself to its text: the value and its units side
// by side on one baseline, inside an optional margin over a translucent
// rounded background. The EQ graphs show a band's frequency and gain with
// it.
#pragma once

#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

class cCompactValueWidget : public cValueWidgetBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cCompactValueWidget(int controlFlags, QWidget *parent, int margin);

    // One font for value and units, no images, then laid out.
    void Init(const sFontStyle &style, eDisplayStyle displayStyle);
    // Two fonts and optional images (not owned).
    void Init(const sFontStyle &valueStyle, const sFontStyle &unitsStyle, eDisplayStyle displayStyle,
              const sValueWidgetImages *images);

    // The size of the union of the two texts' rectangles.
    virtual QSize minimumSize() const;
    int GetMargin() const { return mMargin; }

signals:
    // The text changed the label's size.
    void ContentChanged();

protected slots:
    void LayoutTextDisplays() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void AlignTexts();

    int mMargin;
};
