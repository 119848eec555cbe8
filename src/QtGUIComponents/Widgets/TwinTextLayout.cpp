/*
 * Places a value text and its units text through one shared helper, which gets the rectangle, both
 * displays and the alignment. SetTextDisplays replaces the pair and wraps each display in a layout
 * item that this class owns. A new rectangle or a changed font size runs the helper again.
 */
#include "QtGUIComponents/Widgets/TwinTextLayout.h"

#include "QtGUIComponents/Widgets/DynamicFontSizeAdjuster.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QWidgetItem>

#include <algorithm>

cTwinTextLayout::cTwinTextLayout(QWidget *parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

cTwinTextLayout::~cTwinTextLayout()
{
    DeleteItems();
}

void cTwinTextLayout::DeleteItems()
{
    // Deleting a QWidgetItem leaves its widget alive, so the displays survive.
    delete mValueItem;
    mValueItem = nullptr;
    delete mUnitsItem;
    mUnitsItem = nullptr;
}

void cTwinTextLayout::SetTextDisplays(cTextDisplay *value, cTextDisplay *units, cUIUtility::eAlignment alignment)
{
    DeleteItems();
    mValue = value;
    mUnits = units;
    mAlignment = alignment;
    if (value != nullptr)
        mValueItem = new QWidgetItem(value);
    if (units != nullptr)
        mUnitsItem = new QWidgetItem(units);
    invalidate();
}

void cTwinTextLayout::FontSizeAdjusterChanged()
{
    cUIUtility::LayoutTwinTextDisplays(geometry(), mValue, mUnits, mAlignment);
}

void cTwinTextLayout::addItem(QLayoutItem *item)
{
    // The layout takes ownership of an added item but has room only for its own pair, so it frees
    // the item at once.
    delete item;
}

int cTwinTextLayout::count() const
{
    return (mValueItem != nullptr ? 1 : 0) + (mUnitsItem != nullptr ? 1 : 0);
}

QLayoutItem *cTwinTextLayout::itemAt(int index) const
{
    if (index == 0)
        return mValueItem;
    if (index == 1)
        return mUnitsItem;
    return nullptr;
}

QLayoutItem *cTwinTextLayout::takeAt(int index)
{
    QLayoutItem *taken = nullptr;
    if (index == 0)
    {
        taken = mValueItem;
        mValueItem = nullptr;
        // The caller now owns the item; clearing the display too stops later placement from moving
        // it.
        mValue = nullptr;
    }
    else if (index == 1)
    {
        taken = mUnitsItem;
        mUnitsItem = nullptr;
        mUnits = nullptr;
    }
    return taken;
}

Qt::Orientations cTwinTextLayout::expandingDirections() const
{
    return {};
}

QSize cTwinTextLayout::sizeHint() const
{
    return minimumSize();
}

QSize cTwinTextLayout::minimumSize() const
{
    QSize value(-1, -1);
    if (mValueItem != nullptr)
    {
        const QSize minimum = mValueItem->minimumSize();
        value = QSize(std::max(minimum.width(), -1), std::max(minimum.height(), -1));
    }
    const QSize units = mUnitsItem != nullptr ? mUnitsItem->minimumSize() : QSize(0, 0);
    const QMargins margins = contentsMargins();
    // Widths add up and the taller height wins: 40x20 beside 15x12 without margins gives 55x20.
    return QSize(value.width() + units.width() + margins.left() + margins.right(),
                 std::max(value.height(), units.height()) + margins.top() + margins.bottom());
}

void cTwinTextLayout::setGeometry(const QRect &rect)
{
    // The base class stores the rectangle that FontSizeAdjusterChanged later reads through
    // geometry().
    QLayout::setGeometry(rect);
    cUIUtility::LayoutTwinTextDisplays(rect, mValue, mUnits, mAlignment);
}
