/*
 * Builds the column's three pages, its setup overlay and setup form, and moves between the pages
 * as the soft rotary manager directs. A swipe ends in PageLeft or PageRight, which only put a
 * request to the manager; the slide begins when the manager's SoftRotaryPage signal reaches
 * SetCurrentPage. That deactivates the old page, records both page indices and starts one of two
 * animations, and AnimationFinished then hides the old page and activates the new one. These steps
 * share the two indices, so a running slide has to be settled before they change.
 */
#include "TouchScreen/Forms/East/EastComponentForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/PageControl.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TFTSoftRotaryManager.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/East/EastComponentPage.h"
#include "TouchScreen/Forms/East/EastSetupForm.h"
#include "TouchScreen/Forms/SetupOverlay.h"

#include <QEasingCurve>
#include <QPropertyAnimation>

cEastComponentForm::cEastComponentForm(const cControlData &controlData, QWidget *parent, cTFTSoftRotaryManager *manager)
    : cFormBase(controlData, parent), mManager(manager)
{
    const double s = cScreenScaling::GetScalingFactor();
    setObjectName(QStringLiteral("EastComponentForm"));
    mArea = QRect(0, 0, int(112 * s), int(541 * s));
    resize(mArea.size());

    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QStringLiteral("EAST_MAIN"));
    mPanel->SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignHCenter);
    mPanel->setGeometry(mArea);

    mPageControl = new cPageControl(this);
    mPageControl->Init(PAGES, 0, false);
    mPageControl->SetPipSize(QSize(qRound(11 * s), qRound(11 * s)));
    mPageControl->SetPipSpace(UBYTE(int(5 * s)));
    // Lets presses on the pips fall through to the page beneath, so a swipe may start there too.
    mPageControl->setAttribute(Qt::WA_TransparentForMouseEvents);
    mPageControl->setGeometry(int(112 * s - 48 * s), int(10 * s), int(48 * s), int(12 * s));

    mSetupOverlay = CreateSetupOverlay(this, tr("Setup"), QColor(255, 50, 50, 190).darker(200), mArea,
                                       QSize(int(200 * s), int(30 * s)), int(5 * s));
    mSetupOverlay->setObjectName(QStringLiteral("EastSetupOverlay"));
    mSetupOverlay->SetRoundedCornerFlags(5);
    mSetupOverlay->SetCornerRadius(int(10 * s - 1), int(10 * s - 1));

    mSetupForm = new cEastSetupForm(controlData, this, mManager);
    mSetupForm->hide();

    for (int index = 0; index < PAGES; ++index)
    {
        // The pages are children of the panel, not of the form. Their raise() calls during a slide
        // therefore reorder them only among themselves and cannot put a page above the pips or the
        // setup overlay.
        mPages[index] = new cEastComponentPage(controlData, this, UBYTE(index), mManager, mPanel);
        mPages[index]->setGeometry(mArea);
        connect(mPages[index], &cEastComponentPage::PageLeft, this, &cEastComponentForm::PageLeft);
        connect(mPages[index], &cEastComponentPage::PageRight, this, &cEastComponentForm::PageRight);
    }
    // Two animations serve three pages because the higher page of a pair is the one that moves,
    // and page 0 is never the higher. Both need their target page to exist, so they come after the
    // loop.
    mMiddleAnimation = new QPropertyAnimation(mPages[1], "pos", this);
    mRightAnimation = new QPropertyAnimation(mPages[2], "pos", this);
    for (QPropertyAnimation *animation : {mMiddleAnimation, mRightAnimation})
    {
        animation->setDuration(SLIDE_MS);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        connect(animation, &QPropertyAnimation::finished, this, &cEastComponentForm::AnimationFinished);
    }

    connect(mSetupOverlay, &cColouredWidget::Pressed, this, &cEastComponentForm::SetupRequested);
    if (mManager != nullptr)
        connect(mManager, &cTFTSoftRotaryManager::SoftRotaryPage, this, &cEastComponentForm::SetCurrentPage,
                Qt::QueuedConnection);
    else
        ManagerWired();
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cEastComponentForm::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cEastComponentForm::InputConfigurationChanged);
        if (cUIUserProfileManager *profiles = holder->GetUserProfileManager())
            connect(profiles, &cUIUserProfileManager::CurrentUserChanged, this,
                    &cEastComponentForm::CurrentUserChanged);
    }
    if (cUISetupSwitchManager *setup = GetSetupSwitchManager())
        connect(setup, &cUISetupSwitchManager::SetupSwitchState, this, &cEastComponentForm::SetupSwitchState,
                Qt::QueuedConnection);

    const UBYTE current = mManager != nullptr ? mManager->GetCurrentPage() : 0;
    // A page number outside the column falls back to 0. Setting both indices alike marks that no
    // page is being left, so the first page appears without a slide.
    mCurrentPageIndex = mPreviousPageIndex = current < PAGES ? current : 0;
    mPages[mCurrentPageIndex]->SetActive(true);
    mPages[mCurrentPageIndex]->SetVisible(true);
    mPageControl->SetActivePage(mCurrentPageIndex);
}

cEastComponentForm::~cEastComponentForm()
{
    mSetupForm->ForceCloseAndDestroy();
    // The animations move pages 1 and 2, so they are halted before those pages are deleted.
    mMiddleAnimation->stop();
    mRightAnimation->stop();
    for (cEastComponentPage *&page : mPages)
    {
        delete page;
        page = nullptr;
    }
}

bool cEastComponentForm::ManagerWired() const
{
    if (mManager != nullptr)
        return true;
    // Static, so the trace comes once for the whole process, however many columns are made without
    // a manager.
    static bool traced = false;
    if (!traced)
        ERR_TRACE("not wired: east column soft rotary manager");
    traced = true;
    return false;
}

void cEastComponentForm::FinishRunningSlides()
{
    for (QPropertyAnimation *animation : {mMiddleAnimation, mRightAnimation})
        if (animation->state() == QAbstractAnimation::Running)
        {
            // Qt does not emit finished() for an animation stopped part way, so the closing step
            // is called by hand. Without it the old page would stay visible and the new one
            // inactive.
            animation->stop();
            AnimationFinished();
        }
}

void cEastComponentForm::SetCurrentPage(UBYTE page)
{
    if (page >= PAGES)
    {
        ERR_TRACE("East column: page %d from the surface ignored", int(page));
        return;
    }
    // The index changes as a slide starts, so a repeated report of the page now sliding in also
    // ends here and does not restart it.
    if (page == mCurrentPageIndex)
        return;
    // Must precede any change to the indices: AnimationFinished reads them to settle the earlier
    // slide, and would otherwise hide and activate the wrong pages.
    FinishRunningSlides();
    cEastComponentPage *current = mPages[mCurrentPageIndex];
    if (current->IsActive())
        current->SetActive(false);
    mPreviousPageIndex = mCurrentPageIndex;
    mCurrentPageIndex = page;
    mPageControl->SetActivePage(page);
    cEastComponentPage *previous = mPages[mPreviousPageIndex];
    cEastComponentPage *next = mPages[mCurrentPageIndex];
    for (cEastComponentPage *shown : {previous, next})
    {
        shown->SetVisible(true);
        shown->ForceControls(true);
    }
    const int w = mArea.width();
    const QPoint left(0, 0);
    const QPoint right(w, 0);
    QPropertyAnimation *animation = nullptr;
    if (mCurrentPageIndex > mPreviousPageIndex)
    {
        // The higher page slides in from the right over the lower one.
        previous->move(left);
        next->move(right);
        // Going from 0 to 2, page 2 is the one that moves, so the right animation runs from x =
        // width to 0; page 1 takes no part.
        animation = mCurrentPageIndex == 1 ? mMiddleAnimation : mRightAnimation;
        animation->setStartValue(right);
        animation->setEndValue(left);
    }
    else
    {
        // The higher page slides out to the right and uncovers the lower.
        previous->move(left);
        next->move(left);
        animation = mPreviousPageIndex == 1 ? mMiddleAnimation : mRightAnimation;
        animation->setStartValue(left);
        animation->setEndValue(right);
    }
    // The sliding page has to lie on top. From 2 to 1, page 1 is first raised over page 0, then
    // page 2 over page 1, which it uncovers as it leaves.
    next->raise();
    if (mCurrentPageIndex < mPreviousPageIndex)
        previous->raise();
    animation->start();
}

void cEastComponentForm::AnimationFinished()
{
    const int w = mArea.width();
    for (int index = 0; index < PAGES; ++index)
        mPages[index]->move(index == mCurrentPageIndex ? QPoint(0, 0) : QPoint(w, 0));
    // With equal indices the "previous" page is the one on show, and hiding it would blank the
    // column.
    if (mPreviousPageIndex != mCurrentPageIndex)
    {
        mPages[mPreviousPageIndex]->SetVisible(false);
        mPages[mPreviousPageIndex]->ForceControls(false);
    }
    // The new page is activated only now, so its blocks are linked once it rests in place.
    mPages[mCurrentPageIndex]->SetActive(true);
    mPages[mCurrentPageIndex]->ForceControls(false);
}

void cEastComponentForm::PageLeft()
{
    if (mCurrentPageIndex == 0 || !ManagerWired())
        return;
    // The indices stay as they are until the manager's signal comes back through SetCurrentPage.
    mManager->SetCurrentPage(UBYTE(mCurrentPageIndex - 1));
}

void cEastComponentForm::PageRight()
{
    if (mCurrentPageIndex + 1 >= PAGES || !ManagerWired())
        return;
    mManager->SetCurrentPage(UBYTE(mCurrentPageIndex + 1));
}

void cEastComponentForm::ResetAllPages()
{
    // Forced, so pages are rebuilt even if their control blocks are unchanged, the hidden ones
    // included.
    for (cEastComponentPage *page : mPages)
        page->ResetPage(true);
}

void cEastComponentForm::MixerConfigurationChanged(bool changed)
{
    if (changed)
        return;
    mSetupForm->ForceCloseAndDestroy();
    ResetAllPages();
}

void cEastComponentForm::InputConfigurationChanged()
{
    mSetupForm->ForceCloseAndDestroy();
    ResetAllPages();
}

void cEastComponentForm::CurrentUserChanged(UWORD)
{
    ResetAllPages();
}

void cEastComponentForm::SetupSwitchState(bool on)
{
    mSetupOverlay->setVisible(on);
    if (on)
        mSetupOverlay->raise();
}

void cEastComponentForm::SetupRequested()
{
    mSetupForm->Display();
}

void cEastComponentForm::AboutToHideForm()
{
    // Settles a slide in progress first, so the form is not hidden with a page half way across and
    // not yet activated.
    FinishRunningSlides();
    cFormBase::AboutToHideForm();
}
