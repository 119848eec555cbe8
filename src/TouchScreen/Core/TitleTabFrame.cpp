/*
 * Builds the common frame of a tabbed form, with a title and tab bar in a header row above the tab
 * pages, and helps the form show pages and find bookmark targets. The widgets are children of the
 * form, which deletes them, and the frame keeps a reference to it, so the form must outlive the
 * frame's use. Pages are attached to their tabs on first showing.
 */
#include "TouchScreen/Core/TitleTabFrame.h"

#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TitleToolbar.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace TitleTabFrameDetail
{
// The cast drops the fraction: 115 at a factor of 1.5 is 172.5 and gives 172.
int Scaled(int length)
{
    return int(length * cScreenScaling::GetScalingFactor());
}
} // namespace TitleTabFrameDetail

cTitleTabFrame::cTitleTabFrame(cFormBase &form, const QString &title, const sTabWidgetStyle *style) : mForm(form)
{
    using TitleTabFrameDetail::Scaled;
    auto *column = new QVBoxLayout(&form);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto *header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("horizontalLayout"));
    header->setSpacing(Scaled(6));
    column->addLayout(header);

    // Made before the bar it shows: children go in the order they came,
    // and the tab widget lets go of its bar as it goes.
    mTabWidget = new cTabWidget(&form);
    mTabWidget->setObjectName(QStringLiteral("mTabWidget"));

    mTitleToolbar = new cTitleToolbar(&form);
    mTitleToolbar->setObjectName(QStringLiteral("mTitleToolbar"));
    mTitleToolbar->setMinimumSize(Scaled(115), Scaled(36));
    mTitleToolbar->setMaximumHeight(Scaled(36));
    mTitleToolbar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    header->addWidget(mTitleToolbar, 0, Qt::AlignTop);

    mTabBar = new cTabBar(&form);
    mTabBar->setObjectName(QStringLiteral("mTabBar"));
    mTabBar->setMinimumHeight(Scaled(36));
    mTabBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The bar stands one pixel below the title's top, over a spacer.
    auto *barColumn = new QVBoxLayout;
    barColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    barColumn->setSpacing(0);
    barColumn->setContentsMargins(0, Scaled(1), 0, 0);
    barColumn->addWidget(mTabBar);
    // Takes up the spare height below the bar, so the bar stays at the top of the header.
    barColumn->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    header->addLayout(barColumn, 1);
    header->addSpacerItem(new QSpacerItem(Scaled(40), Scaled(40), QSizePolicy::Expanding, QSizePolicy::Minimum));

    // The stretch of 1 gives the pages the height the header does not need.
    column->addWidget(mTabWidget, 1);
    mTitleToolbar->SetTitle(title);

    mTabBar->SetStyle(style);
    mTabWidget->Init(mTabBar, style);
    mTabBar->SetMousePressRedirect(true);
    // With the form as receiver, Qt drops this connection when the form is destroyed.
    QObject::connect(mTabBar, &cTabBar::UpdateBookmarkStateForTabChangeSignal, &form,
                     &cFormBase::SignalChangeForBookmark);
}

const cTab *cTitleTabFrame::ActiveTab() const
{
    return mTabWidget->GetActiveTab();
}

void cTitleTabFrame::ShowTabPage(cTab *tab, cFormBase *page) const
{
    // Only the first call for a tab links and loads its page. Later calls keep the page already
    // linked and just tell the form which child is active, so a caller should pass the same page
    // each time.
    if (tab->GetLinkedObject() == nullptr)
    {
        tab->SetLinkedObject(page);
        mTabWidget->LazyLoadTab(tab);
    }
    mForm.UpdateActiveChildAndInform(page);
}

BookmarkCandidateList cTitleTabFrame::TabCandidates(const QVector<QPair<QString, QString>> &pathsAndTabs) const
{
    BookmarkCandidateList candidates;
    for (const QPair<QString, QString> &entry : pathsAndTabs)
    {
        sBookmarkCandidate candidate;
        candidate.mPath = entry.first;
        // The target is looked for under the tab's name plus a suffix: "Meters" becomes "Meters
        // Styled".
        candidate.mObjectName = entry.second + QStringLiteral(" Styled");
        candidates.append(candidate);
    }
    // The form's area in global coordinates: a form of 800 by 600 whose corner is at (100, 50)
    // gives a rectangle from that point with that size.
    const QRect screen(mForm.mapToGlobal(QPoint(0, 0)), mForm.size());
    return sBookmarkCandidate::PositionVisibleCandidates(candidates, screen, &mForm, nullptr);
}
