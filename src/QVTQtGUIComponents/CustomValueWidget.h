// A value control with its own artwork and an eyebrow slider: a 60-degree
// arc across the top on which the value shows either as a tick that
// travels from the arc's left end (0) to its right end (1), or as a wedge
// centred on the top that covers the whole arc at 0 and narrows to a thin
// wedge at 1. The custom style string picks the artwork and the slider's
// colour ("YELLOW", else "GREEN", else red); while a surface control has
// it, the slider is orange.
#pragma once

#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include <QColor>
#include <QRegion>

#include <memory>

class QPainterPath;

class cCustomValueWidget : public cValueWidgetBase
{
    Q_OBJECT
public:
    // GUI thread, all of it (the position from any thread). A tick slider.
    cCustomValueWidget(int controlFlags, QWidget *parent);
    cCustomValueWidget(const sFontStyle &style, const QSize &fixedSize, int controlFlags, eDisplayStyle displayStyle,
                       bool fill, QWidget *parent);
    ~cCustomValueWidget() override;

    // What the widget draws (for its owner's checks).
    const QPainterPath *GetSliderPath() const { return mSliderPath.get(); }
    const QRegion &GetSliderClipRegion() const { return mClipRegion; }
    const QColor &GetSliderColour() const { return mSliderColour; }
    bool IsFilled() const { return mFill; }

protected:
    void GetPixmapsFromGraphicsFactory() override;
    void CreateSliderClipPath() override;
    void paintEvent(QPaintEvent *event) override;

protected slots:
    void LayoutTextDisplays() override;

private slots:
    void UpdateSliderPixmap() override;

private:
    std::unique_ptr<QPainterPath> mSliderPath;
    QRegion mClipRegion;
    QColor mSliderColour;
    bool mFill = false;
};
