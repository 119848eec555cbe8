// A panel of any polygonal outline: the widget is shaped to the polygon and
// painted with a dark vertical gradient and a black outline. The outline is
// drawn through the points as given, so a caller that wants it closed
// repeats the first point at the end.
#pragma once

#include <QPixmap>
#include <QPolygon>
#include <QWidget>

class cPolygonPanel : public QWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    explicit cPolygonPanel(QWidget *parent = nullptr);

    // In widget coordinates: the bounding rectangle is expected to start at
    // (0, 0). Masks the widget to the polygon and fixes its size to the
    // bounding rectangle's.
    void SetPolygon(const QPolygon &polygon);
    // Stored; the drawing does not round corners.
    void SetBorderRadius(unsigned int radius);
    unsigned int GetBorderRadius() const
    {
        return mBorderRadius;
    }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreatePixmap();

    QPolygon mPolygon;
    unsigned int mBorderRadius = 0;
    bool mPixmapDirty = true;
    QPixmap mPixmap;
};
