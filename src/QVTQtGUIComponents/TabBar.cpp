/*
 * Shows tabs in a row or column, each through a styled widget that draws an image with an icon or
 * label. A styled widget is made once per tab and kept in a store for reuse, while a second list
 * holds those now in the layout and gives tabs their index. A press travels from the styled widget
 * to the bar, which sends the index to its listeners but does not itself change the active tab;
 * that waits for a call to set it. SetStyle has to come before tabs are shown or inserted.
 */
#include "QVTQtGUIComponents/TabBar.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidgetStyle.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace TabBarDetail
{
int Rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

double Scale()
{
    return cScreenScaling::GetScalingFactor();
}

QPixmap TabImage(const QSize &size, const QString &name)
{
    return cGraphicsFactory::Instance()->GetSharedPixmap<cProjectGraphicsFactory::TabBackground>(size, name);
}
} // namespace TabBarDetail

// ---------------------------------------------------------------- styled tab

cStyledTab::cStyledTab(cTab *tab, const sTabWidgetStyle *style, QWidget *bar)
    : cSingleTouchWidget(bar), mTab(tab), mStyle(style)
{
    setObjectName(tab->objectName() + QStringLiteral(" Styled"));
    // With a set length, the size hint is the upper limit along the bar, so a tab may shrink but
    // not grow. A length of 0 lets the tabs share out the space the bar has.
    if (style->mTabLength != 0)
    {
        if (style->mOrientation == sTabWidgetStyle::HORIZONTAL)
            setSizePolicy(QSizePolicy::Maximum, QSizePolicy::MinimumExpanding);
        else
            setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    }
    else
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    connect(tab, &cTab::LabelChanged, this, [this] { update(); });
    connect(tab, &cTab::IconChanged, this, [this] { update(); });
    connect(tab, &cTab::TabDotChanged, this, [this] { update(); });
    // A tab kept in its bar's store for a list not shown now would
    // otherwise appear over the shown tabs at its old place.
    connect(tab, &cTab::IsVisibleChanged, this, [this](bool visible) {
        if (mShownInBar || !visible)
            setVisible(visible);
    });
}

// Qt drops the connections of a destroyed widget by itself.
cStyledTab::~cStyledTab() = default;

void cStyledTab::SetActive(bool active)
{
    // Images for both states are held, so this needs a repaint but no new image.
    mActive = active;
    update();
}

void cStyledTab::Highlight(bool highlight)
{
    mHighlighted = highlight;
    update();
}

void cStyledTab::SetIsFirst(bool first)
{
    mFirst = first;
    // The position is part of the image's name, so the images no longer match. They are fetched at
    // the next paint, and several changes before it cost one fetch.
    mImagesStale = true;
    update();
}

void cStyledTab::SetIsLast(bool last)
{
    mLast = last;
    mImagesStale = true;
    update();
}

void cStyledTab::SetUnderlineLabel(bool underline)
{
    mTab->SetUnderlineLabel(underline);
}

// Builds the words that the tab background looks for. A middle tab of style NEQ_TAB with the
// individual type NEQ_TAB_CIRCLE gives, when inactive, "NEQ_TAB NORMAL_TAB NEQ_TAB_CIRCLE
// INACTIVE".
QString cStyledTab::GetImageName(bool active) const
{
    QString position;
    if (mFirst && mLast)
        position = QStringLiteral("SINGLE_TAB");
    else if (mFirst)
        position = mStyle->mFirstTabPosition;
    else if (mLast)
        position = mStyle->mLastTabPosition;
    else
        position = QStringLiteral("NORMAL_TAB");
    if (!mTab->GetIndividualTabType().isEmpty())
        position += QLatin1Char(' ') + mTab->GetIndividualTabType();
    return mStyle->mStyleName + QLatin1Char(' ') + position +
           (active ? QStringLiteral(" ACTIVE") : QStringLiteral(" INACTIVE"));
}

// The image is made as if the tab lay flat: a turned tab of 30 by 120 asks for 120 by 30, and
// paintEvent turns it when drawing.
QSize cStyledTab::ImageSize() const
{
    return mStyle->mOrientation == sTabWidgetStyle::VERTICAL_TURNED ? QSize(height(), width()) : size();
}

void cStyledTab::UpdatePixmaps()
{
    mImagesStale = false;
    mInactiveImage = TabBarDetail::TabImage(ImageSize(), GetImageName(false));
    mActiveImage = TabBarDetail::TabImage(ImageSize(), GetImageName(true));
}

QString cStyledTab::GetDrawnText() const
{
    // An icon replaces the label altogether, so such a tab reports no text.
    return mTab->GetIcon().isNull() ? mTab->GetLabel() : QString();
}

const sTabTextLook &cStyledTab::CurrentLook() const
{
    // Highlighting outranks the active state, so a tab that is both takes the highlighted look.
    return mHighlighted ? mStyle->mHighlightedText : (mActive ? mStyle->mActiveText : mStyle->mInactiveText);
}

QFont cStyledTab::GetDrawnFont() const
{
    const sTabTextLook &look = CurrentLook();
    // A copy is taken, so the underline set next does not change the style's font, which other
    // tabs use as well.
    QFont font = look.mFont != nullptr ? *look.mFont : this->font();
    font.setUnderline(mTab->GetUnderlineLabel());
    return font;
}

bool cStyledTab::IsDrawnTurned() const
{
    return mStyle->mOrientation == sTabWidgetStyle::VERTICAL_TURNED;
}

void cStyledTab::paintEvent(QPaintEvent *)
{
    if (mImagesStale)
        UpdatePixmaps();
    QPainter painter(this);
    QRect rect(0, 0, width(), height());
    if (IsDrawnTurned())
    {
        // Starting from the bottom left corner, a quarter turn anticlockwise sends (x, y) to (y,
        // height - x), so text reads upwards. The rectangle is given with its sides swapped to
        // match.
        painter.translate(0, height());
        painter.rotate(-90);
        rect = QRect(0, 0, height(), width());
    }
    const QPixmap &image = mActive ? mActiveImage : mInactiveImage;
    // Without an image the icon or label is still drawn, on no background.
    if (!image.isNull())
        painter.drawPixmap(rect, image);
    if (!mTab->GetIcon().isNull())
    {
        QRect iconRect(QPoint(0, 0), mTab->GetIcon().size());
        iconRect.moveCenter(rect.center());
        painter.drawPixmap(iconRect, mTab->GetIcon());
        // A tab with an icon shows neither dot nor text.
        return;
    }
    const int inset = static_cast<int>(3 * TabBarDetail::Scale());
    if (const QPixmap *dot = mTab->GetActiveTabDot())
        painter.drawPixmap(rect.width() - dot->width() - inset, inset, *dot);
    const sTabTextLook &look = CurrentLook();
    painter.setFont(GetDrawnFont());
    if (look.mColour != nullptr)
        painter.setPen(*look.mColour);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, GetDrawnText());
}

void cStyledTab::resizeEvent(QResizeEvent *event)
{
    cSingleTouchWidget::resizeEvent(event);
    // The images were made for the old size.
    mImagesStale = true;
    update();
}

void cStyledTab::mousePressEvent(QMouseEvent *event)
{
    // The tab only reports the press and stays inactive until the bar marks it. An active tab
    // stays silent, so pressing it again causes no second change.
    if (event->button() == Qt::LeftButton && !mActive)
        emit TabSelected(this);
}

void cStyledTab::BeginGesture(QPoint)
{
    // The same rule as for a mouse press, reached by way of a gesture.
    if (!mActive)
        emit TabSelected(this);
}

void cStyledTab::FontSizeAdjusterChanged()
{
    // An icon's size does not depend on the font, so neither layout nor picture changes.
    if (!mTab->GetIcon().isNull())
        return;
    updateGeometry();
    update();
}

QSize cStyledTab::minimumSizeHint() const
{
    if (!mTab->GetIcon().isNull())
        return mTab->GetIcon().size();
    const double s = TabBarDetail::Scale();
    // Measured in the inactive font whatever the state, so the minimum does not move when a tab
    // becomes active or highlighted.
    const QFontMetrics metrics(mStyle->mInactiveText.mFont != nullptr ? *mStyle->mInactiveText.mFont : font());
    // At scale 1 a label 60 pixels long in a font 20 high needs 86 along and 30 across. Only the
    // horizontal orientation puts the long measure into the width.
    const int along = metrics.horizontalAdvance(mTab->GetLabel()) + TabBarDetail::Rounded(26 * s);
    const int across = metrics.height() + TabBarDetail::Rounded(10 * s);
    return mStyle->mOrientation == sTabWidgetStyle::HORIZONTAL ? QSize(along, across) : QSize(across, along);
}

QSize cStyledTab::sizeHint() const
{
    const QSize minimum = minimumSizeHint();
    // The length comes from the style, not the label; only the measure across the bar follows the
    // font or icon.
    if (mStyle->mOrientation == sTabWidgetStyle::HORIZONTAL)
        return QSize(mStyle->mTabLength, minimum.height());
    return QSize(minimum.width(), mStyle->mTabLength);
}

// ---------------------------------------------------------------- bar

cTabBar::cTabBar(QWidget *parent) : cSquishableWidget(parent)
{
    setObjectName(QStringLiteral("TabBar"));
    connect(this, &cTabBar::TabSelected, this, &cTabBar::UpdateForBookmarkStatus);
}

cTabBar::~cTabBar()
{
    // The members are emptied before anything is deleted, so code that runs during the deletion
    // finds no dead pointers in the lists.
    const QList<cStyledTab *> store = mStyledTabStore;
    mStyledTabStore.clear();
    mShownTabs.clear();
    qDeleteAll(store);
    delete mBackground;
}

void cTabBar::SetStyle(const sTabWidgetStyle *style)
{
    if (style == nullptr)
        return;
    // The pointer is kept here and handed to every styled tab made later, so the style must
    // outlive the bar.
    mStyle = style;
    // Qt refuses a second layout on a widget that still has one, so the old one goes first.
    delete mLayout;
    const double s = TabBarDetail::Scale();
    if (style->mOrientation == sTabWidgetStyle::HORIZONTAL)
    {
        mLayout = new QBoxLayout(QBoxLayout::LeftToRight, this);
        mLayout->setContentsMargins(TabBarDetail::Rounded(10 * s), style->mBarMargin, TabBarDetail::Rounded(10 * s),
                                    style->mBarMargin);
    }
    else
    {
        mLayout = new QBoxLayout(QBoxLayout::TopToBottom, this);
        mLayout->setContentsMargins(style->mBarMargin, TabBarDetail::Rounded(10 * s), style->mBarMargin,
                                    TabBarDetail::Rounded(3 * s));
    }
    mLayout->setSpacing(style->mTabSpacing);
}

void cTabBar::SetTabController(cTabControllerAbstractQWidget *controller)
{
    mController = controller;
    // The cast picks the overload that takes a UBYTE, the type the bar's signal carries.
    if (controller != nullptr)
        connect(this, &cTabBar::TabSelected, controller,
                static_cast<void (cTabControllerAbstractQWidget::*)(UBYTE)>(
                    &cTabControllerAbstractQWidget::RequestTabChangeSlot));
}

void cTabBar::ShowTabGroup(cTabGroup *group)
{
    if (mLayout == nullptr)
    {
        ERR_TRACE("Cannot ShowTabGroup() before SetStyle()");
        return;
    }
    ClearTabs();
    // A null group leaves the bar cleared.
    if (group != nullptr)
        ShowList(group->GetTabs());
}

void cTabBar::ShowTabList(const QList<cTab *> &tabs)
{
    if (mLayout == nullptr)
    {
        ERR_TRACE("Cannot ShowTabList() before SetStyle()");
        return;
    }
    if (mController != nullptr)
    {
        ERR_TRACE("Cannot ShowTabList() where a TabController has been defined - use ShowTabGroup() instead.");
        return;
    }
    ClearTabs();
    ShowList(tabs);
}

void cTabBar::ShowList(const QList<cTab *> &tabs)
{
    mShownTabs.reserve(tabs.size());
    for (int i = 0; i < tabs.size(); ++i)
        InsertStyledTab(i, tabs.at(i));
    // Done once after the whole list is in, since both results depend on all the tabs.
    UpdateTabPositions();
    UpdateFixedDimension();
}

void cTabBar::InsertStyledTab(int index, cTab *tab)
{
    cStyledTab *styled = nullptr;
    for (cStyledTab *stored : qAsConst(mStyledTabStore))
        if (stored->GetTab() == tab)
            styled = stored;
    // A tab shown before gets its old styled widget back, so switching between groups does not
    // pile up widgets.
    if (styled == nullptr)
    {
        styled = new cStyledTab(tab, mStyle, this);
        mStyledTabStore.append(styled);
    }
    // The same bounded index goes to the layout and the list, which keeps the order on screen and
    // the reported index in step.
    index = qBound(0, index, mShownTabs.size());
    mLayout->insertWidget(index, styled);
    styled->SetShownInBar(true);
    styled->setVisible(tab->IsVisible());
    styled->SetMousePressRedirect(mMousePressRedirect);
    mShownTabs.insert(index, styled);
    // A reused tab passes here at every showing. Without UniqueConnection each one would add a
    // further connection, and a single press would be reported several times.
    connect(tab, &cTab::IsVisibleChanged, this, &cTabBar::UpdateFixedDimension, Qt::UniqueConnection);
    connect(tab, &cTab::IsVisibleChanged, this, &cTabBar::UpdateTabPositions, Qt::UniqueConnection);
    connect(styled, &cStyledTab::TabSelected, this, &cTabBar::PrivateTabSelected,
            static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection));
}

void cTabBar::AddTab(cTab *tab)
{
    // Capped to fit a UBYTE: with up to 254 tabs shown the new one goes last, beyond that it goes
    // in at place 254.
    InsertTab(static_cast<UBYTE>(qMin(mShownTabs.size(), 254)), tab);
}

void cTabBar::InsertTab(UBYTE index, cTab *tab)
{
    if (tab == nullptr)
        return;
    if (mLayout == nullptr)
    {
        ERR_TRACE("Cannot InsertTab() before SetStyle()");
        return;
    }
    InsertStyledTab(index, tab);
    // The bar becomes the tab's parent and so deletes it in the end. Tabs shown through a group or
    // list are not taken over like this.
    tab->setParent(this);
    // A hidden tab affects neither the ends nor the length. When it becomes visible, the
    // connections just made do both updates.
    if (tab->IsVisible())
    {
        UpdateTabPositions();
        UpdateFixedDimension();
    }
}

// Takes the styled tabs out of the layout but leaves them hidden in the store, ready to be shown
// again.
void cTabBar::ClearTabs()
{
    const QList<cStyledTab *> shown = mShownTabs;
    mShownTabs.clear();
    for (cStyledTab *styled : shown)
    {
        styled->SetShownInBar(false);
        styled->hide();
        if (mLayout != nullptr)
            mLayout->removeWidget(styled);
    }
    // The styled tab may be reused, so it must not come back drawn as active.
    if (mActiveTab != nullptr)
        mActiveTab->SetActive(false);
    mActiveTab = nullptr;
    mFirstTab = nullptr;
    mLastTab = nullptr;
}

void cTabBar::SetActiveTabIndex(UBYTE index)
{
    if (mActiveTab != nullptr)
        mActiveTab->SetActive(false);
    mActiveTab = nullptr;
    // An index past the end leaves no tab active.
    if (index < mShownTabs.size())
    {
        mActiveTab = mShownTabs.at(index);
        mActiveTab->SetActive(true);
    }
}

void cTabBar::SetActiveTab(const cTab *tab)
{
    if (mActiveTab != nullptr)
        mActiveTab->SetActive(false);
    // Cleared before the search, so a tab that this bar does not show, or null, leaves none
    // active.
    mActiveTab = nullptr;
    for (cStyledTab *styled : qAsConst(mShownTabs))
    {
        if (styled->GetTab() == tab)
        {
            mActiveTab = styled;
            styled->SetActive(true);
        }
    }
}

cTab *cTabBar::GetActiveTab() const
{
    return mActiveTab != nullptr ? mActiveTab->GetTab() : nullptr;
}

int cTabBar::GetActiveTabIndex() const
{
    return mActiveTab != nullptr ? mShownTabs.indexOf(mActiveTab) : -1;
}

void cTabBar::HighlightTab(UBYTE index, bool highlight)
{
    if (index < mShownTabs.size())
        mShownTabs.at(index)->Highlight(highlight);
}

void cTabBar::Underline(UBYTE index, bool underline)
{
    if (index < mShownTabs.size())
        mShownTabs.at(index)->SetUnderlineLabel(underline);
}

UBYTE cTabBar::GetNumberOfVisibleTabs() const
{
    UBYTE count = 0;
    for (cStyledTab *styled : mShownTabs)
        if (styled->GetTab()->IsVisible())
            ++count;
    return count;
}

void cTabBar::SetMousePressRedirect(bool redirect)
{
    // Remembered as well as passed on, because InsertStyledTab gives it to tabs that come later.
    mMousePressRedirect = redirect;
    for (cStyledTab *styled : qAsConst(mShownTabs))
        styled->SetMousePressRedirect(redirect);
}

void cTabBar::PrivateTabSelected(cStyledTab *tab)
{
    // Hidden tabs keep their place in the count: with the second of three tabs hidden, a press on
    // the last reports 2. A styled tab that is no longer shown has no index and is ignored.
    const int index = mShownTabs.indexOf(tab);
    if (index >= 0)
        emit TabSelected(static_cast<UBYTE>(index));
}

// Finds the first and last visible tabs, whose images differ from those between them. If the first
// of three is hidden, the second takes over its mark; with one visible tab both marks fall on it.
void cTabBar::UpdateTabPositions()
{
    cStyledTab *first = nullptr;
    cStyledTab *last = nullptr;
    for (cStyledTab *styled : qAsConst(mShownTabs))
    {
        if (!styled->GetTab()->IsVisible())
            continue;
        if (first == nullptr)
            first = styled;
        last = styled;
    }
    if (first == nullptr)
    {
        ERR_TRACE("No visible tabs to show!");
        return;
    }
    // Marks move only when the end really changes, as each move makes the images of the tabs
    // concerned stale.
    if (first != mFirstTab)
    {
        if (mFirstTab != nullptr)
            mFirstTab->SetIsFirst(false);
        first->SetIsFirst(true);
        mFirstTab = first;
    }
    if (last != mLastTab)
    {
        if (mLastTab != nullptr)
            mLastTab->SetIsLast(false);
        last->SetIsLast(true);
        mLastTab = last;
    }
}

void cTabBar::UpdateFixedDimension()
{
    // A style with variable length, or with no tab length, leaves the bar's size to the layout.
    if (mStyle == nullptr || mStyle->mVariableLength || mStyle->mTabLength == 0)
        return;
    const int n = GetNumberOfVisibleTabs();
    // Without a visible tab there is nothing to size.
    if (n == 0)
        return;
    const double s = TabBarDetail::Scale();
    // Four tabs of 100 with a spacing of 2 make 406; at scale 1 the 13 added below brings the bar
    // to 419.
    const auto tabsLength =
        static_cast<unsigned short>(n * mStyle->mTabLength + (n - 1) * mStyle->mTabSpacing);
    const int needed = tabsLength + TabBarDetail::Rounded(3 * s) + TabBarDetail::Rounded(10 * s);
    const bool horizontal = mStyle->mOrientation == sTabWidgetStyle::HORIZONTAL;
    int length = needed;
    // Tabs are shared between the groups a bar shows: each showing sets
    // their length again, narrowed or not.
    unsigned short each = mStyle->mTabLength;
    if (mMaximumLength != 0 && mMaximumLength < needed)
    {
        // The spacing comes off before the division, and the remainder is dropped. With a maximum
        // of 300, four tabs and a spacing of 2, that is 294 / 4 = 73 for each tab.
        each = static_cast<unsigned short>(static_cast<unsigned short>(mMaximumLength - (n - 1) * mStyle->mTabSpacing) /
                                           static_cast<unsigned short>(n));
        length = mMaximumLength;
    }
    // With no maximum the tabs are not fixed and follow their size hints.
    if (mMaximumLength != 0)
        for (cStyledTab *styled : qAsConst(mShownTabs))
        {
            if (horizontal)
                styled->setFixedWidth(each);
            else
                styled->setFixedHeight(each);
        }
    if (horizontal)
        setFixedWidth(length);
    else
        setFixedHeight(length);
}

void cTabBar::UpdateForBookmarkStatus()
{
    // This is the widget's own isVisible, false also while a parent is hidden, so a bar on a
    // screen not shown emits nothing.
    if (mActiveTab != nullptr && mActiveTab->isVisible())
        emit UpdateBookmarkStateForTabChangeSignal();
}

void cTabBar::resizeEvent(QResizeEvent *event)
{
    cSquishableWidget::resizeEvent(event);
    if (!mDrawBackground)
        return;
    // The background belongs to the bar and fits one size, so it is replaced at each resize. If no
    // image comes back the pointer stays null, and paintEvent draws nothing.
    delete mBackground;
    mBackground = nullptr;
    const QPixmap pixmap =
        cGraphicsFactory::Instance()->GetSharedPixmap<cProjectGraphicsFactory::TabBar>(size(), "TOP_RIGHT");
    if (!pixmap.isNull())
        mBackground = new QPixmap(pixmap);
}

void cTabBar::paintEvent(QPaintEvent *)
{
    if (!mDrawBackground || mBackground == nullptr)
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), *mBackground);
}
