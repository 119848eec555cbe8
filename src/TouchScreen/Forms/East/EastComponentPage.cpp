/*
 * Fills one page of the column with two rotary blocks or, for the scenes type, a single scene
 * list. An update passes from PageUpdated through the queued NewPage signal to ResetPage and
 * CreatePage, which drops it if nothing differs and otherwise has Build run through the rebuild
 * wait. Build reads the page description afresh, replaces the contents, lays them out and adds the
 * highlight overlays. The form may set the active, visible and forced states before any blocks
 * exist, so the page keeps them as flags and Build applies them to what it creates.
 */
#include "TouchScreen/Forms/East/EastComponentPage.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/EastAreaProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TFTSoftRotaryManager.h"
#include "TouchScreen/Forms/East/EastComponentBlock.h"
#include "TouchScreen/Forms/East/EastWestSettingsSceneList.h"
#include "TouchScreen/Forms/East/SoftRotaryControlPageNetObject.h"

#include <QPainter>

#include <cmath>
#include <string>

namespace EastComponentPageDetail
{
namespace P = TFTSoftRotaryProtocol;
const QColor SEPARATOR(82, 87, 92);

// One processor over the whole page: its overlays cover both blocks.
bool OneProcessor(ULONG top, ULONG bottom)
{
    // The order counts: the first half must be on top and the second below. A swapped pair is
    // treated as two separate blocks.
    return (top == SOFT_ROTARY_BLOCK_GATE_1 && bottom == SOFT_ROTARY_BLOCK_GATE_2) ||
           (top == SOFT_ROTARY_BLOCK_COMP_1 && bottom == SOFT_ROTARY_BLOCK_COMP_2);
}
} // namespace EastComponentPageDetail

cEastComponentPage::cEastComponentPage(const cControlData &controlData, cFormBase *parentForm, UBYTE pageIndex,
                                       cTFTSoftRotaryManager *manager, QWidget *parent)
    : cSquishableWidget(parent), cControlData(controlData), mParentForm(parentForm), mPageIndex(pageIndex),
      mManager(manager)
{
    using namespace EastComponentPageDetail;
    setObjectName(QStringLiteral("EastComponentPage%1").arg(pageIndex));
    const int type = GetTouchScreenType();
    // Object names count pages from 1, while the source parameters below are formed from the
    // index, which starts at 0.
    const std::string name = EastAreaProtocol::PageObjectName(pageIndex + 1, GetTouchScreenTypeString(type));
    switch (type)
    {
    case TOUCHSCREEN_PROCESSING:
    // OR gives the same result as adding the index only while the low bits of the first-page
    // constant are clear; keep to that if the constant changes.
    case TOUCHSCREEN_UNIFIED: mSourceParameter = UWORD(P::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE | pageIndex); break;
    case TOUCHSCREEN_SETTINGS:
    case TOUCHSCREEN_EXTERNAL: mSourceParameter = UWORD(P::CONTROL_MANAGER_P_FIRST_SETTINGS_PAGE + pageIndex); break;
    default:
        ERR_TRACE("Unkown app mode: %d", type);
        // An unknown screen type still gets a source parameter, that of the processing pages,
        // since the assignment below needs one.
        mSourceParameter = UWORD(P::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE | pageIndex);
        break;
    }
    mRebuildWait = new cSystemBuilderIdleWait([this] { Build(); },
                                              objectName().toStdString() + ": the blocks rebuilt anyway", true, this);
    // Queued, so the rebuild starts from the page's own event loop and not from inside the net
    // object's callback, where deleting blocks would pull objects away under the caller.
    connect(
        this, &cEastComponentPage::NewPage, this, [this] { ResetPage(false); }, Qt::QueuedConnection);
    const std::string source = cSurfaceDiscovery::NamePrefix() + P::SOFT_ROTARIES_CONTROL_MANAGER_NAME;
    cSyscallPollLocker lock;
    mPageNetObject = MakeNetObject<cSoftRotaryControlPageNetObject>(this, name.c_str());
    mPageNetObject->CreateAssignments(source.c_str(), mSourceParameter, 0);
    // An explicit hide keeps Qt from showing this page along with its parent. Otherwise all three
    // pages would appear together when the form is shown.
    hide();
}

cEastComponentPage::~cEastComponentPage()
{
    cSyscallPollLocker lock;
    // The page object may be telling this page of a page right now: it goes
    // first, while the page is whole.
    mPageNetObject.reset();
    // Deleted here while the lock is still held. Left to Qt's clean-up of child widgets, the
    // blocks would go only after this body had ended and released it.
    delete mTopBlock;
    delete mBottomBlock;
    mTopBlock = nullptr;
    mBottomBlock = nullptr;
}

void cEastComponentPage::PageUpdated(UWORD)
{
    // Nothing of the update is passed on. ResetPage reads the current page when it runs, so of
    // several quick updates the later resets find the newest page already built and do nothing.
    emit NewPage();
}

void cEastComponentPage::ResetPage(bool force)
{
    if (mPageNetObject == nullptr)
        return;
    // A forced reset goes on to a rebuild even when the page has not changed; the form uses this
    // after a change of configuration or user.
    CreatePage(mPageNetObject->GetCurrentPage(), force);
}

void cEastComponentPage::CreatePage(const sSoftPage &page, bool force)
{
    if (!force)
    {
        // The scene list fills the whole page, so the lower block is not compared: one list stays
        // in place for any scenes page.
        if (page.mUpper.Type() == SOFT_ROTARY_BLOCK_SCENES && mSceneList != nullptr)
            return;
        // Both halves must match to skip the rebuild. If only the lower block changes, the upper
        // one is rebuilt with it.
        if (mHasBlocks && mTopBlock != nullptr && mBottomBlock != nullptr &&
            mTopBlock->GetControlBlock() == page.mUpper && mBottomBlock->GetControlBlock() == page.mLower)
            return;
    }
    // A link command that names the old blocks' objects may still be queued
    // or in the making: wait for the builder without holding up the screen.
    if (mHasBlocks)
        mRebuildWait->Request();
    else
        mRebuildWait->RunNow();
}

void cEastComponentPage::DeleteBlocks()
{
    cSyscallPollLocker lock;
    delete mTopBlock;
    delete mBottomBlock;
    // Cleared because linking, showing and forcing test these pointers, and may be called before
    // Build has made new blocks.
    mTopBlock = nullptr;
    mBottomBlock = nullptr;
}

void cEastComponentPage::Build()
{
    // Read again here, as the page may have changed while the rebuild waited for the builder.
    const sSoftPage page = mPageNetObject->GetCurrentPage();
    if (mHasBlocks || mTopBlock != nullptr)
        DeleteBlocks();
    for (QWidget *overlay :
         {static_cast<QWidget *>(mTopCPRHighlight), static_cast<QWidget *>(mBottomCPRHighlight),
          static_cast<QWidget *>(mTopListenHighlight), static_cast<QWidget *>(mBottomListenHighlight)})
        delete overlay;
    // The bottom pair must be null before SetupHighlightWidgets, which returns early for a
    // one-processor page without assigning them.
    mTopCPRHighlight = mBottomCPRHighlight = nullptr;
    mTopListenHighlight = mBottomListenHighlight = nullptr;
    const bool scenes = page.mUpper.Type() == SOFT_ROTARY_BLOCK_SCENES;
    // A list already present survives a rebuild from scenes to scenes. It is removed only when
    // blocks take its place, and leaves the parent form's child list before it is deleted.
    if (mSceneList != nullptr && !scenes)
    {
        if (mParentForm != nullptr)
            mParentForm->RemoveChildForm(mSceneList);
        delete mSceneList;
        mSceneList = nullptr;
    }
    ++mBuildCount;
    if (!scenes)
    {
        mTopBlock = new cEastComponentBlock(mPageIndex, true, page.mUpper, *this, mManager, this);
        mBottomBlock = new cEastComponentBlock(mPageIndex, false, page.mLower, *this, mManager, this);
        for (cEastComponentBlock *block : {mTopBlock, mBottomBlock})
        {
            connect(block, &cEastComponentBlock::PageLeft, this, &cEastComponentPage::PageLeft);
            connect(block, &cEastComponentBlock::PageRight, this, &cEastComponentPage::PageRight);
        }
        // Has to come before the overlays are set up, since they take their geometry from the
        // blocks.
        Layout();
        // If the form activated the page earlier, SetActive will not link again for the same
        // state, so new blocks are linked here.
        if (mActive)
        {
            mTopBlock->Link();
            mBottomBlock->Link();
        }
        if (mVisible)
        {
            mTopBlock->show();
            mBottomBlock->show();
        }
        mTopBlock->ForceControls(mForceControls);
        mBottomBlock->ForceControls(mForceControls);
        // Fetched once and kept across rebuilds; resizeEvent replaces it when the size changes.
        if (mBackground.isNull())
            mBackground = cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Panel>(
                size(), QStringLiteral("EAST_MAIN"));
        mHasBlocks = true;
        // Made after the blocks, so Qt stacks the overlays above them.
        SetupHighlightWidgets();
        update();
        return;
    }
    if (mSceneList == nullptr)
    {
        char name[64];
        std::snprintf(name, sizeof name, EastAreaProtocol::SCENES_LIST_NAME, mPageIndex + 1,
                      GetTouchScreenTypeString(GetTouchScreenType()));
        mSceneList =
            new cEastWestSettingsSceneList(true, true, cQVTScreenScaling::GetScaledGeometry(0, 0, 112, 541),
                                           QStringLiteral("EAST_MAIN"), QString::fromLatin1(name), *this, this);
        if (mParentForm != nullptr)
            mParentForm->AddChildForm(mSceneList);
        // The directions cross over: a finger moving left draws in the page on the right, matching
        // the slide in the form.
        connect(mSceneList, &cEastWestSettingsSceneList::SwipeLeft, this, &cEastComponentPage::PageRight);
        connect(mSceneList, &cEastWestSettingsSceneList::SwipeRight, this, &cEastComponentPage::PageLeft);
    }
    Layout();
    if (mVisible)
    {
        mSceneList->show();
        // A scenes page has no blocks to drive the rotary lights, so they are put out from here.
        TurnOffSurfaceLights();
    }
    mHasBlocks = false;
    update();
}

void cEastComponentPage::TurnOffSurfaceLights()
{
    if (mManager == nullptr)
        return;
    for (UBYTE rotary = 0; rotary < cEastComponentBlock::CONTROLS; ++rotary)
        for (bool top : {true, false})
            if (mManager->GetRotaryLEDColour(top, rotary) != 0)
                mManager->SetRotaryLEDColour(top, rotary, 0);
    mManager->TurnOffInSwitchLED(true);
    mManager->TurnOffPeakLED(true);
    mManager->TurnOffInSwitchLED(false);
    mManager->TurnOffPeakLED(false);
}

void cEastComponentPage::Layout()
{
    const double s = cScreenScaling::GetScalingFactor();
    const int m = int(s);
    const int H = height() - 2 * m;
    // The gap takes up the odd pixel so that both blocks are equally high. At scale 1 and height
    // 541, H is 539, g is 1 and h is 269: the top block starts at 1, the separator at 270 and the
    // bottom block at 271, leaving one pixel below.
    const int g = (H % 2 != 0) ? int(s) : int(2 * s);
    const int h = (H - g) / 2;
    if (mTopBlock != nullptr)
        mTopBlock->setGeometry(m, m, width() - m, h);
    if (mBottomBlock != nullptr)
        mBottomBlock->setGeometry(m, m + h + g, width() - m, h);
    mSeparatorRect = QRect(m, m + h, width() - m, g);
    if (mSceneList != nullptr)
        mSceneList->setGeometry(rect());
}

void cEastComponentPage::paintEvent(QPaintEvent *)
{
    // A scenes page paints nothing itself, as the list covers the full area with its own panel
    // style.
    if (!mHasBlocks)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, mBackground);
    painter.fillRect(mSeparatorRect, EastComponentPageDetail::SEPARATOR);
}

void cEastComponentPage::resizeEvent(QResizeEvent *event)
{
    cSquishableWidget::resizeEvent(event);
    Layout();
    // The image is made for one exact size, so it is fetched again. A null one means no blocks
    // have been built yet, and Build will fetch it.
    if (!mBackground.isNull())
        mBackground =
            cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Panel>(size(), QStringLiteral("EAST_MAIN"));
}

cCPRHighlightWidget *cEastComponentPage::GetCPRHighlightWidgetForBlockType(ULONG type, bool top)
{
    eCopyPasteResetTarget target;
    // Only the first half of a processor gets an overlay. The second-half types return null, so
    // gate 1 above gate 2 yields one overlay, not two.
    if (type == SOFT_ROTARY_BLOCK_GATE_1)
        target = CPR_TARGET_GATE;
    else if (type == SOFT_ROTARY_BLOCK_COMP_1)
        target = CPR_TARGET_COMPRESSOR;
    else
        return nullptr;
    auto *overlay = new cCPRHighlightWidget(this, eCopyPasteResetTarget(0), QString(), QString(), QColor(0, 0, 0, 0));
    overlay->SetTarget(target);
    cEastComponentBlock *block = top ? mTopBlock : mBottomBlock;
    // A locked block hands on its strip type and number, so the overlay refers to the same strip
    // as the block.
    if (block != nullptr && block->GetControlBlock().Behaviour() == SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED)
        overlay->SetChannelLocked({eChannelStripType(block->GetControlBlock().LockedStripType()),
                                   block->GetControlBlock().LockedStripNumber()});
    overlay->SetRoundedCornerFlags(top ? 1 : 4);
    const double s = cScreenScaling::GetScalingFactor();
    overlay->SetIndicatorIconSize(QSize(int(std::lround(240 * s)), int(std::lround(40 * s))));
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // Without a holder or manager the overlay is still returned, just unconnected.
    if (holder != nullptr && holder->GetCopyPasteResetManager() != nullptr)
        overlay->ConnectToCopyPasteResetManager();
    return overlay;
}

cListenHighlightWidget *cEastComponentPage::GetListenHighlightWidgetForBlockType(ULONG type, bool top)
{
    eMonitorSourcePoint point;
    // The same choice as for the copy, paste and reset overlay, with the monitor point in place of
    // the target, so both kinds appear on the same blocks.
    if (type == SOFT_ROTARY_BLOCK_GATE_1)
        point = MONITOR_GATE;
    else if (type == SOFT_ROTARY_BLOCK_COMP_1)
        point = MONITOR_COMP;
    else
        return nullptr;
    auto *overlay = new cListenHighlightWidget(this, eMonitorSourcePoint(0), tr("Listen"));
    overlay->SetMonitorSourcePoint(point);
    cEastComponentBlock *block = top ? mTopBlock : mBottomBlock;
    if (block != nullptr && block->GetControlBlock().Behaviour() == SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED)
        overlay->SetChannelLocked({eChannelStripType(block->GetControlBlock().LockedStripType()),
                                   block->GetControlBlock().LockedStripNumber()});
    overlay->SetRoundedCornerFlags(top ? 1 : 4);
    const double s = cScreenScaling::GetScalingFactor();
    overlay->SetIndicatorIconSize(QSize(int(std::lround(240 * s)), int(std::lround(40 * s))));
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder != nullptr && holder->GetUIListenManager() != nullptr)
        overlay->ConnectToListenManager();
    return overlay;
}

void cEastComponentPage::SetupHighlightWidgets()
{
    using namespace EastComponentPageDetail;
    const double s = cScreenScaling::GetScalingFactor();
    // Both blocks are used unchecked, so this may run only after Build has created them.
    const ULONG top = mTopBlock->GetControlBlock().Type();
    const ULONG bottom = mBottomBlock->GetControlBlock().Type();
    mTopCPRHighlight = GetCPRHighlightWidgetForBlockType(top, true);
    if (mTopCPRHighlight != nullptr)
        mTopCPRHighlight->setObjectName(QStringLiteral("TopCPRHighlight"));
    mTopListenHighlight = GetListenHighlightWidgetForBlockType(top, true);
    if (OneProcessor(top, bottom))
    {
        const QRect whole(0, 0, int(width() + 3 * s), height());
        for (cHighlightWidget *overlay :
             {static_cast<cHighlightWidget *>(mTopCPRHighlight), static_cast<cHighlightWidget *>(mTopListenHighlight)})
            if (overlay != nullptr)
            {
                overlay->setGeometry(whole);
                // 5 joins the 1 used for a top overlay and the 4 used for a bottom one, as this
                // overlay spans both blocks.
                overlay->SetRoundedCornerFlags(5);
            }
        return;
    }
    mBottomCPRHighlight = GetCPRHighlightWidgetForBlockType(bottom, false);
    if (mBottomCPRHighlight != nullptr)
        mBottomCPRHighlight->setObjectName(QStringLiteral("BottomCPRHighlight"));
    mBottomListenHighlight = GetListenHighlightWidgetForBlockType(bottom, false);
    const auto cover = [s](QWidget *overlay, const QWidget *block) {
        // Reaches one scaled pixel above and below the block. At scale 1 and height 541 the top
        // block (y 1, height 269) gives y 0, height 271, and the bottom one (y 271) gives y 270,
        // so both overlays include the separator row.
        overlay->setGeometry(block->x(), int(block->y() - s), int(block->width() + 3 * s),
                             int(block->height() + 2 * s));
    };
    if (mTopCPRHighlight != nullptr && mBottomCPRHighlight != nullptr)
    {
        cover(mTopCPRHighlight, mTopBlock);
        cover(mBottomCPRHighlight, mBottomBlock);
    }
    if (mTopListenHighlight != nullptr && mBottomListenHighlight != nullptr)
    {
        cover(mTopListenHighlight, mTopBlock);
        cover(mBottomListenHighlight, mBottomBlock);
    }
}

void cEastComponentPage::SetActive(bool active)
{
    // Ignoring an unchanged state keeps the calls to Link and Unlink paired.
    if (mActive == active)
        return;
    mActive = active;
    if (active)
        Link();
    else
        Unlink();
}

void cEastComponentPage::Link()
{
    for (cEastComponentBlock *block : {mTopBlock, mBottomBlock})
        if (block != nullptr)
            block->Link();
}

void cEastComponentPage::Unlink()
{
    for (cEastComponentBlock *block : {mTopBlock, mBottomBlock})
        if (block != nullptr)
            block->Unlink();
    // A page no longer shown lets go of the surface's control of its list.
    if (mSceneList != nullptr)
        mSceneList->RequestDisconnection();
}

void cEastComponentPage::SetVisible(bool visible)
{
    // Compares the page's own flag, not Qt's isVisible(), which is false whenever a parent is
    // hidden.
    if (mVisible == visible)
        return;
    mVisible = visible;
    setVisible(visible);
    if (visible)
        for (cEastComponentBlock *block : {mTopBlock, mBottomBlock})
            if (block != nullptr)
                block->show();
}

void cEastComponentPage::ForceControls(bool force)
{
    if (mForceControls == force)
        return;
    // Remembered so that blocks built during a slide start out forced; the form lifts it when the
    // slide ends.
    mForceControls = force;
    for (cEastComponentBlock *block : {mTopBlock, mBottomBlock})
        if (block != nullptr)
            block->ForceControls(force);
}
