// The row of page pips under a paged area: one dot per page, the current
// page's lit. It draws a background and the pips from the program's artwork
// (or pips the caller supplies), moves the lit pip on next and previous,
// optionally wrapping round, and reports presses.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QPixmap>
#include <QSize>
#include <QWidget>

class QImage;
class QPoint;

class cPageControl : public QWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    explicit cPageControl(QWidget *parent = nullptr);

    void Init(unsigned char pages, unsigned char activePage, bool wrap);
    void GetBackgroundPixmapFromGraphicsFactory();
    void GetPipPixmapsFromGraphicsFactory();
    void SetPipSize(QSize size);
    void SetPipSpace(unsigned char space);
    // Both images non-null, or nothing changes.
    void SetPipImages(const QImage &off, const QImage &on, QSize pipSize);
    void SetPixmap(const QPixmap &off, const QPixmap &on, QSize pipSize);

    unsigned char GetActivePage() const
    {
        return mActivePage;
    }
    unsigned char GetNumberOfPages() const
    {
        return mNumberOfPages;
    }
    // Where pip `index` is drawn.
    QRect PipRect(int index) const;

signals:
    void Pressed(QPoint Pos);

public slots:
    void PreviousPage();
    void NextPage();
    void SetActivePage(UBYTE ActivePage);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPixmap mBackground;
    QPixmap mOnPip;
    QPixmap mOffPip;
    bool mCustomPips = false;
    QSize mPipSize{8, 8};
    unsigned char mPipSpace = 8;
    unsigned char mNumberOfPages = 1;
    unsigned char mActivePage = 0;
    bool mWrap = false;
};
