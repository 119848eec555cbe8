/*
 * Paints a centred row of pips over a cached background, from a page count, an active page and a
 * wrap flag. The setters and the page steps change that state and request a repaint, and
 * paintEvent turns it into pictures. A mouse press is reported by its position and changes no page
 * here; a receiver can compare the position with PipRect and call SetActivePage.
 */
#include "QtGUIComponents/Widgets/PageControl.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

cPageControl::cPageControl(QWidget *parent) : QWidget(parent)
{
    GetBackgroundPixmapFromGraphicsFactory();
    GetPipPixmapsFromGraphicsFactory();
}

void cPageControl::Init(unsigned char pages, unsigned char activePage, bool wrap)
{
    mNumberOfPages = pages;
    mActivePage = activePage;
    mWrap = wrap;
    cDrawingUtility::Update(this);
}

void cPageControl::GetBackgroundPixmapFromGraphicsFactory()
{
    cDrawingUtility *drawing = gDrawingUtility;
    // Without a drawing utility the background becomes null and paintEvent leaves it out.
    mBackground = drawing != nullptr
                      ? QPixmap::fromImage(drawing->GetPageControlImage(size(), QStringLiteral("PAGE_CONTROL")))
                      : QPixmap();
}

void cPageControl::GetPipPixmapsFromGraphicsFactory()
{
    cDrawingUtility *drawing = gDrawingUtility;
    if (drawing == nullptr)
        return;
    mOnPip = QPixmap::fromImage(drawing->GetPageControlPipImage(mPipSize, QStringLiteral("PAGE_CONTROL_PIP_ON")));
    mOffPip = QPixmap::fromImage(drawing->GetPageControlPipImage(mPipSize, QStringLiteral("PAGE_CONTROL_PIP_OFF")));
}

void cPageControl::SetPipSize(QSize size)
{
    if (size == mPipSize)
        return;
    // Stored before the artwork is fetched, because the fetch asks for pictures of mPipSize.
    // Custom pips are kept and scaled into the new rectangle when painted.
    mPipSize = size;
    if (!mCustomPips)
        GetPipPixmapsFromGraphicsFactory();
    cDrawingUtility::Update(this);
}

void cPageControl::SetPipSpace(unsigned char space)
{
    if (space == mPipSpace)
        return;
    mPipSpace = space;
    cDrawingUtility::Update(this);
}

void cPageControl::SetActivePage(UBYTE ActivePage)
{
    if (ActivePage == mActivePage)
        return;
    mActivePage = ActivePage;
    cDrawingUtility::Update(this);
}

void cPageControl::SetPipImages(const QImage &off, const QImage &on, QSize pipSize)
{
    if (off.isNull() || on.isNull())
        return;
    SetPixmap(QPixmap::fromImage(off), QPixmap::fromImage(on), pipSize);
}

void cPageControl::SetPixmap(const QPixmap &off, const QPixmap &on, QSize pipSize)
{
    if (off.isNull() || on.isNull())
        return;
    // Keeps a later SetPipSize from replacing these pips with the program's artwork.
    mCustomPips = true;
    mOffPip = off;
    mOnPip = on;
    mPipSize = pipSize;
    cDrawingUtility::Update(this);
}

void cPageControl::PreviousPage()
{
    // With one page there is nowhere to go, and with none the last index would wrap to 255.
    if (mNumberOfPages < 2)
        return;
    if (mActivePage == 0)
    {
        if (!mWrap)
            return;
        mActivePage = mNumberOfPages - 1;
    }
    else
    {
        --mActivePage;
    }
    cDrawingUtility::Update(this);
}

void cPageControl::NextPage()
{
    if (mNumberOfPages < 2)
        return;
    // The sum is an int, so it does not wrap at 255. With 3 pages, page 2 gives 3 >= 3: back to
    // page 0 when wrapping, otherwise no change.
    if (mActivePage + 1 >= mNumberOfPages)
    {
        if (!mWrap)
            return;
        mActivePage = 0;
    }
    else
    {
        ++mActivePage;
    }
    cDrawingUtility::Update(this);
}

QRect cPageControl::PipRect(int index) const
{
    // Kept as int: a byte would wrap the origin in controls wider than 255.
    const int n = mNumberOfPages;
    const int w = mPipSize.width();
    const int h = mPipSize.height();
    const int top = (height() - h) / 2;
    // Centres the row, gaps included. Three pips of 8 with gaps of 8 take 40 pixels; in a width of
    // 100 they start at 30, 46 and 62.
    const int left = (width() - n * w - (n - 1) * mPipSpace) / 2;
    return QRect(left + index * (w + mPipSpace), top, w, h);
}

void cPageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!mBackground.isNull())
        painter.drawPixmap(QPoint(0, 0), mBackground);
    for (int i = 0; i < mNumberOfPages; ++i)
    {
        const QPixmap &pip = i == mActivePage ? mOnPip : mOffPip;
        if (!pip.isNull())
            painter.drawPixmap(PipRect(i), pip);
    }
}

void cPageControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit Pressed(event->localPos().toPoint());
}

void cPageControl::resizeEvent(QResizeEvent *)
{
    // The background is fetched at the widget's size, so a resize needs a new one; the pips are
    // placed afresh at each paint.
    GetBackgroundPixmapFromGraphicsFactory();
}
