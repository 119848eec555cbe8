/*
 * Places a list box in a styled panel, sizes both to the number of entries and puts them on the
 * owner's popup layer. A change to the list or its width lays it out again, while Display reads
 * the owner's size only on the first opening. A click on an entry, or a reported point outside the
 * display rectangle, ends in Close. Display and Close announce the new state last, after the list
 * box and the layer have been dealt with.
 */
#include "QVTQtGUIComponents/ListSelectionPopup.h"

#include "Constants/StyleKeys.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

cListSelectionPopup::cListSelectionPopup(cListSelectionWidgetParent *parent, QWidget *parentWidget,
                                         cListboxWidget *listbox)
    : QWidget(parentWidget), mParent(parent), mListbox(listbox),
      mListWidth(static_cast<int>(250 * cScreenScaling::GetScalingFactor()))
{
    setObjectName(QString("cListSelectionPopup - %1 - %2")
                      .arg(parentWidget != nullptr ? parentWidget->objectName() : QString("NULL"))
                      .arg(listbox != nullptr ? listbox->objectName() : QString("NULL")));
    // A child widget that is not hidden explicitly would appear together with its parent.
    hide();
    if (mListbox != nullptr)
        connect(mListbox, &cListboxWidget::ListModified, this, &cListSelectionPopup::ListModified);
    if (mParent != nullptr)
    {
        mParentWidth = mParent->ListSelectionWidgetParentWidth();
        mParentHeight = mParent->ListSelectionWidgetParentHeight();
    }
    // The product comes first because 5 / 6 alone is 0 in integers: a height of 600 gives 500.
    mMaximumHeight = mParentHeight * 5 / 6;
    mDisplayRect = QRect(QPoint(0, 0), sizeHint());
    mPanel = new cStyledPanel(this);
    if (mListbox != nullptr)
    {
        // The panel now owns the list box through Qt's parent chain, so it is deleted with the
        // popup and not with its former parent. setParent also hides it, which is why Display has
        // to show it.
        mListbox->setParent(mPanel);
        connect(mListbox, &cListboxWidget::ItemClicked, this, &cListSelectionPopup::SelectionMade);
    }
}

cListSelectionPopup::~cListSelectionPopup() = default;

QSize cListSelectionPopup::sizeHint() const
{
    return minimumSizeHint();
}

QSize cListSelectionPopup::minimumSizeHint() const
{
    const double s = cScreenScaling::GetScalingFactor();
    return QSize(static_cast<int>(mListWidth + 10 * s), static_cast<int>(50 * s));
}

// An empty list is laid out as one row. With scale 1, three rows of 30 and an owner of 800 by 600,
// w is 260, h is 4 + 10 + 90 = 104 and the rectangle starts at (270, 248). Twenty rows would need
// 614 and are cut to 500.
void cListSelectionPopup::Layout()
{
    if (mListbox == nullptr)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    const int m = static_cast<int>(10 * s);
    const int q = static_cast<int>(4 * s);
    const int rows = mListbox->Count() > 0 ? mListbox->Count() : 1;
    int w = mListWidth + m;
    if (w % 2 != 0)
        ++w;
    int h = q + m + rows * mListbox->GetItemHeight();
    if (h > mMaximumHeight)
        h = mMaximumHeight;
    if (h % 2 != 0)
        ++h;
    mDisplayRect = QRect((mParentWidth - w) / 2, (mParentHeight - h) / 2, w, h);
    mListbox->setFixedSize(w - m, h - m);
    mListbox->move(m / 2, m / 2);
    CreateDisplayPanel();
}

void cListSelectionPopup::CreateDisplayPanel()
{
    const double s = cScreenScaling::GetScalingFactor();
    mPanel->resize(mDisplayRect.size());
    mPanel->SetStyle(LIST_POPUP_PANEL, true);
    if (mListbox != nullptr)
        mListbox->setFixedSize(static_cast<int>(mPanel->width() - 10 * s), static_cast<int>(mPanel->height() - 10 * s));
}

void cListSelectionPopup::Display()
{
    if (mParent == nullptr)
        return;
    if (mLayoutPending)
    {
        mParentWidth = mParent->ListSelectionWidgetParentWidth();
        mParentHeight = mParent->ListSelectionWidgetParentHeight();
        mMaximumHeight = mParentHeight * 5 / 6;
        // Layout returns early without a list box, so the panel gets its size and style here for
        // that case.
        CreateDisplayPanel();
        Layout();
        mLayoutPending = false;
    }
    if (mListbox != nullptr)
        mListbox->show();
    mParent->AddToLocalLayer(this, mDisplayRect, UI_LAYER_POPUP, true);
    if (mListbox != nullptr)
        mListbox->PublicRequestConnection();
    mDisplayed = true;
    emit DisplayStateChanged(true);
}

void cListSelectionPopup::Close()
{
    if (mParent == nullptr)
        return;
    if (mListbox != nullptr)
    {
        mListbox->hide();
        mListbox->PublicRequestDisconnection();
    }
    mParent->RemoveFromLocalLayer(this);
    mDisplayed = false;
    emit DisplayStateChanged(false);
}

void cListSelectionPopup::SelectionMade()
{
    Close();
}

void cListSelectionPopup::ExternalCloseRequest(QPoint Point)
{
    // The point has to be in the same coordinates as mDisplayRect, those of the owner's area.
    if (!mDisplayRect.contains(Point))
        Close();
}

void cListSelectionPopup::ListModified()
{
    Layout();
}

void cListSelectionPopup::SetWidth(int width)
{
    mListWidth = width;
    Layout();
}

void cListSelectionPopup::SetListLimits(int width, int height, int maximumHeight)
{
    mParentWidth = width;
    mParentHeight = height;
    mMaximumHeight = maximumHeight;
}
