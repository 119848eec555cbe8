// A coloured triangle that slides up and down a strip beside the gate
// panels' meters to show where a threshold or the depth sits on the level
// scale: value 1 puts it at the top, 0 at the bottom. GUI thread.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class cLevelIndicator : public QWidget
{
    Q_OBJECT
public:
    enum eDirection
    {
        // The triangle points left.
        POINTS_LEFT = 0,
        // The triangle points right.
        POINTS_RIGHT = 1
    };
    static constexpr int MARKER_HEIGHT = 14;

    cLevelIndicator(eDirection direction, const QColor &colour, QWidget *parent);

    // Held to 0..1; repaints only when the value changes.
    void SetCurrentValue(float value);
    float GetCurrentValue() const { return mValue; }
    // Places the widget so that the marker's tip reaches both ends of a
    // strip that starts at y and is height pixels long (design pixels,
    // scaled to the screen here).
    void AlignGeometryPreScaling(int x, int y, int width, int height);
    // The marker's scaled height, and the top of the marker in the widget.
    int MarkerPixels() const;
    int MarkerTop() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void RebuildMarker();

    eDirection mDirection;
    float mValue = 0.0f;
    QColor mColour;
    QPixmap mMarker;
    bool mRebuild = true;
};
