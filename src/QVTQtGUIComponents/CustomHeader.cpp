/*
 * Keeps every section of a table header at one cell size and paints each as a button face with
 * centred text and an optional icon. The size set by SetFixedCellSize is reapplied by
 * SectionCountChanged whenever the model gains or loses sections. Presses bypass QHeaderView's own
 * handling and come out as HeaderClicked.
 */
#include "QVTQtGUIComponents/CustomHeader.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QMouseEvent>
#include <QPainter>

cCustomHeader::cCustomHeader(const QPixmap &icon, const sFontStyle &style, Qt::Orientation orientation,
                             QWidget *parent)
    : QHeaderView(orientation, parent), mIcon(icon), mStyle(style)
{
    setSectionsClickable(true);
    connect(this, &QHeaderView::sectionCountChanged, this, &cCustomHeader::SectionCountChanged);
}

void cCustomHeader::Update()
{
    cDrawingUtility::Update(viewport());
}

void cCustomHeader::SectionCountChanged(int, int)
{
    // The counts passed in are ignored; every section is resized, since new ones arrive with Qt's
    // default size.
    const int extent = orientation() == Qt::Horizontal ? mCellSize.width() : mCellSize.height();
    for (int section = 0; section < count(); ++section)
        resizeSection(section, extent);
}

void cCustomHeader::SetFixedCellSize(const QSize &size)
{
    // Stored first because SectionCountChanged, called at the end, reads it. Equal minimum and
    // maximum pin the sections: a vertical header with 110 x 40 cells is 110 wide with sections 40
    // high.
    mCellSize = size;
    if (orientation() == Qt::Vertical)
    {
        setFixedWidth(size.width());
        setMinimumSectionSize(size.height());
        setMaximumSectionSize(size.height());
    }
    else
    {
        setFixedHeight(size.height());
        setMinimumSectionSize(size.width());
        setMaximumSectionSize(size.width());
    }
    // Changing only the size emits no count signal, so existing sections are resized by hand.
    SectionCountChanged(count(), count());
}

void cCustomHeader::mousePressEvent(QMouseEvent *event)
{
    // The base handler is not called, so its section pressing and drag resizing never start; the
    // signal goes out on the press, not the release.
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->localPos().toPoint();
    const int index = logicalIndexAt(orientation() == Qt::Horizontal ? at.x() : at.y());
    // logicalIndexAt gives -1 for a point beyond the last section.
    if (index >= 0)
        emit HeaderClicked(index);
}

void cCustomHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    cDrawingUtility::SetHighQuality(*painter);
    // Leaves a gap between neighbouring faces: a 110 x 40 section gets a 106 x 38 button in a
    // horizontal header and a 108 x 36 one in a vertical header.
    QRect button = rect.adjusted(0, 0, -2, -2);
    if (orientation() == Qt::Vertical)
        button.setTop(button.top() + 2);
    else
        button.setLeft(button.left() + 2);
    const QImage face = cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::ButtonPixmap>(
        button.size(), "TABLE_HEADER_BUTTON");
    if (!face.isNull())
        painter->drawImage(button, face);

    QString text;
    bool withIcon = false;
    if (model() != nullptr)
    {
        const QStringList data = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toStringList();
        // Data without the icon flag shows its text, if any, and no icon.
        if (!data.isEmpty())
            text = data.at(0);
        // Text that is not a number converts to 0, which means no icon.
        if (data.size() >= 2)
            withIcon = data.at(1).toInt(nullptr, 10) != 0;
    }
    if (mStyle.mFont != nullptr)
        painter->setFont(mStyle.mFont->mFont);
    if (mStyle.mColour != nullptr)
        painter->setPen(*mStyle.mColour);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->drawText(button, Qt::AlignCenter, text);
    if (withIcon && !mIcon.isNull())
    {
        const double s = cScreenScaling::GetScalingFactor();
        const QSize size(static_cast<int>(s * mIcon.width()), static_cast<int>(s * mIcon.height()));
        // Placed from the section's rectangle, not the button's. At scale 1, a 16-pixel-high icon
        // in rows 0 to 39 starts at 39 / 2 - 8 = row 11.
        const int x = static_cast<int>(4 * s + rect.left());
        const int y = static_cast<int>((rect.top() + rect.bottom()) / 2 - 0.5 * s * mIcon.height());
        painter->drawPixmap(QRect(QPoint(x, y), size), mIcon);
    }
    painter->restore();
}
