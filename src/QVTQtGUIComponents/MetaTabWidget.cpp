/*
 * Fills its own area with a tab bar and turns the choice of a tab there into the choice of a tab
 * group in the pane. Init has to run first, since it stores the pane and makes the bar that the
 * other methods rely on.
 */
#include "QVTQtGUIComponents/MetaTabWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/TabBar.h"

#include <QHBoxLayout>

cMetaTabWidget::cMetaTabWidget(QWidget *parent) : cTabControllerAbstractQWidget(parent) {}

cMetaTabWidget::~cMetaTabWidget()
{
    // The bar's tabs point at this controller's tabs, which the base
    // deletes: the bar goes first.
    cTabBar *bar = GetTabBar();
    // The base forgets the bar before it is deleted, so no dangling pointer is left for its
    // destructor.
    SetTabBar(nullptr);
    delete bar;
}

void cMetaTabWidget::Init(cTabGroup *group, cTabControllerAbstractQWidget *pane, const sTabWidgetStyle *style)
{
    if (IsSetUp())
    {
        ERR_TRACE("Setup() called on SuperTabWidget more than once.");
        return;
    }
    // Stored before ShowTabGroup below, because DisplayTabContents ignores every tab while there
    // is no pane.
    mPane = pane;
    auto *bar = new cTabBar(this);
    if (height() > 0)
        bar->setFixedHeight(height());
    bar->SetStyle(style);
    bar->SetTabController(this);
    SetTabBar(bar);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    SetSetUp();
    AddTabGroup(group);
    ShowTabGroup(group);
    if (pane != nullptr)
        connect(this, &cTabControllerAbstractQWidget::TabChangeRequestBlocked, pane,
                &cTabControllerAbstractQWidget::TabChangeRequestBlocked);
}

void cMetaTabWidget::ResumeTabChange()
{
    if (IsTabChangePaused() || mPane == nullptr)
        cTabControllerAbstractQWidget::ResumeTabChange();
    else
        mPane->ResumeTabChange();
}

void cMetaTabWidget::DisplayTabContents(cTab *tab)
{
    if (mPane == nullptr || tab == nullptr)
        return;
    // A tab linked to nothing, or to an object that is not a group, leaves the pane as it is.
    if (auto *group = dynamic_cast<cTabGroup *>(tab->GetLinkedObject()))
        mPane->ShowTabGroup(group);
}
