/*
 * Links a tab controller to the pane that holds its pages. One of the Init overloads has to run
 * first: it sets or makes the bar, creates the pane and marks the widget as set up, after which a
 * further Init is refused. A tab's page is its linked object cast to a widget; it enters the stack
 * through HandleTabStorage and is raised by DisplayTabContents. Bar and pane work from the same
 * style pointer, which the pane keeps and reads again at every resize.
 */
#include "QVTQtGUIComponents/TabWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabWidgetStyle.h"

#include <QBoxLayout>
#include <QPainter>
#include <QStackedWidget>

// ---------------------------------------------------------------- pane

cTabPane::cTabPane(const sTabWidgetStyle *style, QWidget *parent)
    : QWidget(parent), mStack(new QStackedWidget(this)), mStyle(style)
{
    setObjectName(QStringLiteral("TabPane"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mStack);
    const int margin = style != nullptr ? style->mPaneMargin : 0;
    mStack->setContentsMargins(margin, margin, margin, margin);
}

QWidget *cTabPane::PageOf(const cTab *tab)
{
    // The cast gives null for a linked object that is no widget, so callers treat such a tab as
    // one without a page.
    return tab != nullptr ? dynamic_cast<QWidget *>(tab->GetLinkedObject()) : nullptr;
}

void cTabPane::ShowTabContents(QWidget *page)
{
    mStack->setCurrentWidget(page);
}

QWidget *cTabPane::GetCurrentTabContents() const
{
    return mStack->currentWidget();
}

void cTabPane::AddToStack(cTab *tab)
{
    QWidget *page = PageOf(tab);
    // indexOf is -1 for a page the stack does not hold yet. Adding makes the stack the page's
    // parent, so storing a tab twice changes nothing.
    if (page != nullptr && mStack->indexOf(page) < 0)
        mStack->addWidget(page);
}

void cTabPane::SetMargins(int left, int top, int right, int bottom)
{
    mStack->setContentsMargins(left, top, right, bottom);
}

void cTabPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    mStack->setGeometry(rect());
    // Leaving here keeps mBackground null, which is what makes paintEvent draw nothing.
    if (mStyle == nullptr || mStyle->mPaneStyle == QLatin1String("TRANSPARENT_PANE"))
        return;
    // The artwork name is the pane style plus the orientation: a style "X" with mOrientation 1
    // asks for "X Horizontal", with 2 for "X Vertical".
    const QString name =
        mStyle->mPaneStyle + (mStyle->mOrientation == sTabWidgetStyle::HORIZONTAL ? QStringLiteral(" Horizontal")
                                                                                   : QStringLiteral(" Vertical"));
    mBackground = cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::TabPane>(size(), name);
}

void cTabPane::paintEvent(QPaintEvent *)
{
    if (mBackground.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), mBackground);
}

// ---------------------------------------------------------------- widget

cTabWidget::cTabWidget(QWidget *parent) : cTabControllerAbstractQWidget(parent) {}

cTabWidget::~cTabWidget()
{
    cTabBar *bar = GetTabBar();
    // The controller drops its pointer before the bar may be deleted, so the base class destructor
    // does not meet a freed bar. Only a bar from MakeBar is deleted here; one handed in merely
    // loses its connections to this widget.
    SetTabBar(nullptr);
    if (!mOutsideBar)
        delete bar;
    else if (bar != nullptr)
        bar->disconnect(this);
    // Also deletes the stack and the pages stored in it, as they are its children.
    delete mPane;
    mPane = nullptr;
}

bool cTabWidget::RefuseSecondSetUp() const
{
    if (!IsSetUp())
        return false;
    ERR_TRACE("Setup() called on TabWidget more than once.");
    return true;
}

cTabBar *cTabWidget::MakeBar(const sTabWidgetStyle *style)
{
    auto *bar = new cTabBar(this);
    bar->SetStyle(style);
    bar->SetTabController(this);
    SetTabBar(bar);
    mOutsideBar = false;
    return bar;
}

void cTabWidget::Init(QRect barRect, QRect paneRect, const sTabWidgetStyle *style)
{
    if (RefuseSecondSetUp())
        return;
    // No layout is made in this overload, so both rectangles stay as given when the widget is
    // resized.
    MakeBar(style)->setGeometry(barRect);
    mPane = new cTabPane(style, this);
    mPane->setGeometry(paneRect);
    SetSetUp();
}

void cTabWidget::Init(unsigned short barLength, unsigned short spacing, const sTabWidgetStyle *style)
{
    if (RefuseSecondSetUp())
        return;
    cTabBar *bar = MakeBar(style);
    mPane = new cTabPane(style, this);
    // A null style counts as horizontal. With mOrientation 2 the box runs left to right and
    // barLength becomes the bar's width.
    const bool horizontal = style == nullptr || style->mOrientation == sTabWidgetStyle::HORIZONTAL;
    auto *layout = new QBoxLayout(horizontal ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    if (horizontal)
        bar->setFixedHeight(barLength);
    else
        bar->setFixedWidth(barLength);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->addWidget(bar);
    layout->addWidget(mPane);
    SetSetUp();
}

void cTabWidget::Init(cTabBar *bar, const sTabWidgetStyle *style)
{
    if (RefuseSecondSetUp())
        return;
    // Returns before SetSetUp, so a null bar does not use up the one permitted Init.
    if (bar == nullptr)
        return;
    mOutsideBar = true;
    SetTabBar(bar);
    bar->SetTabController(this);
    mPane = new cTabPane(style, this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mPane);
    SetSetUp();
}

void cTabWidget::SetMousePressRedirect(bool redirect)
{
    if (GetTabBar() != nullptr)
        GetTabBar()->SetMousePressRedirect(redirect);
}

void cTabWidget::SetPaneMargins(int left, int top, int right, int bottom)
{
    if (mPane != nullptr)
        mPane->SetMargins(left, top, right, bottom);
}

QWidget *cTabWidget::PageParent() const
{
    return mPane != nullptr ? mPane->GetStack() : nullptr;
}

void cTabWidget::HandleTabStorage(cTab *tab)
{
    if (mPane != nullptr)
        mPane->AddToStack(tab);
}

void cTabWidget::DisplayTabContents(cTab *tab)
{
    QWidget *page = cTabPane::PageOf(tab);
    // A page that is already current is left alone, and the signal below is not sent for it.
    if (mPane == nullptr || page == nullptr || mPane->GetCurrentTabContents() == page)
        return;
    emit DisconnectTFTRotarys();
    // Undoes the hide() of HideTabContents. The page must already be in the stack, since
    // setCurrentWidget accepts only widgets it holds.
    page->setVisible(true);
    mPane->ShowTabContents(page);
}

void cTabWidget::HideTabContents(cTab *tab)
{
    emit DisconnectTFTRotarys();
    if (QWidget *page = cTabPane::PageOf(tab))
        page->hide();
}
