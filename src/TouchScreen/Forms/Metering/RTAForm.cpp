// The RTA screen: construction, its pages and collapse, the help tags, the
// permission guards and the painted background.
#include "TouchScreen/Forms/Metering/RTAForm.h"

#include "Constants/UserPermissionTexts.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/RTAButtonRotary.h"
#include "QVTQtGUIComponents/RTAListSelectionWidget.h"
#include "QVTQtGUIComponents/RTAWidget.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Metering/RTAFormDrawing.h"
#include "TouchScreen/Forms/Processing/AnalyserTabParts.h"
#include "TouchScreen/Forms/Setup/Audio/SigGenSettingsForm.h"

#include <QPainter>
#include <QTimer>

namespace RTAFormDetail
{
// The form's size in design pixels. The constructor resizes to it before the scaling pass, so
// neither number carries the screen's factor.
constexpr int FORM_WIDTH = 790;
constexpr int FORM_HEIGHT = 600;
// Both numbers are cast to eUserPermissions in CreatePermissionGuards and must stay in step with
// that enum. The first guards the signal generator, the second the other guarded controls.
constexpr int PERMISSION_AUDIO_SETTINGS = 0;
constexpr int PERMISSION_RTA_SETUP = 52;

struct sPanelRects
{
    QRect mRTA;
    QRect mControls;
};
// Left edge and width of both panels. They repeat the 10 and 770 that CreateBasePanels uses, so
// change them together or the panels will jump on the first collapse.
constexpr int PANEL_X = 10;
constexpr int PANEL_WIDTH = 770;

// Design pixels to screen pixels, each value cut down to a whole number on its own. At a factor of
// 1.25, (10, 10, 770, 334) becomes (12, 12, 962, 417), so edges that meet in design pixels can end
// up a pixel apart.
QRect Scaled(int x, int y, int w, int h)
{
    const double s = cScreenScaling::GetScalingFactor();
    return QRect(int(x * s), int(y * s), int(w * s), int(h * s));
}

// Gives an empty string for a value outside the three modes. UpdateDynamicHelpTags relies on that
// to leave the tag out.
QString ModeTag(eRTAVisualisationMode mode)
{
    switch (mode)
    {
    case RTA_VISUALISATION_MODE_0: return QStringLiteral("RTALine");
    case RTA_VISUALISATION_MODE_1: return QStringLiteral("RTABar");
    case RTA_VISUALISATION_MODE_SONOGRAM: return QStringLiteral("RTASonogram");
    }
    return QString();
}
} // namespace RTAFormDetail

void cRTAForm::sLockedDelete::operator()(QObject *driver) const
{
    // Declared before the delete so that it is held until the driver's destructor has finished. A
    // unique_ptr does not call its deleter for null, so resetting an unset driver takes no lock.
    cSyscallPollLocker lock;
    delete driver;
}

cRTAForm::cRTAForm(const cControlData &controlData, UBYTE rtaNumber, bool external, QWidget *parent)
    : cFormBase(controlData, parent), mRTANumber(rtaNumber), mExternal(external)
{
    using namespace RTAFormDetail;
    // The name has to be complete before any control is built, because WrapperName and the signal
    // generator's Init both read objectName().
    QString name = QStringLiteral("RTAForm:%1").arg(int(rtaNumber));
    if (external)
        name += QStringLiteral(" External");
    setObjectName(name);
    SetHelpTag(QStringLiteral("RTA"));
    resize(FORM_WIDTH, FORM_HEIGHT);

    // Either the holder or its manager may be null. The form is still built then, with a default
    // source, and later uses of mManager here test it first.
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    mManager = holder != nullptr ? holder->GetUIRTAControlManager() : nullptr;
    if (mManager != nullptr)
        mCurrentSourceData = mManager->GetRTASourceData(mRTANumber);
    mUpdating = true;

    // Single shot, so a run of edits ends in one timeout: starting a running QTimer begins its
    // delay again.
    mSendTimer = new QTimer(this);
    mSendTimer->setSingleShot(true);
    mSendTimer->setInterval(SEND_DELAY_MS);
    connect(mSendTimer, &QTimer::timeout, this, &cRTAForm::ExitRTADataUpdate);

    // The edited values start as the fetched source, so this must follow GetRTASourceData.
    mEditedChannelType = mCurrentSourceData.mLockedChannel.mChannelStripType;
    mEditedChannelNumber = mCurrentSourceData.mLockedChannel.mChannelStripNumber;
    mEditedPAFLNumber = mCurrentSourceData.mPAFLNumber;
    {
        // The surface is read under the dispatch lock, and the block releases it before the
        // widgets are built. Without a surface the PAFL number is 0.
        cSyscallPollLocker lock;
        const cSurfaceDiscoveryObject *surface =
            cSurfaceDiscovery::Instance() != nullptr ? cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()
                                                     : nullptr;
        mSurfacePAFLNumber = surface != nullptr ? surface->GetPAFLNumber() : 0;
    }
    mDrawing = std::make_unique<cRTAFormDrawing>();

    // These two build in design pixels, so the scaling calls must come after them. The crop
    // images, options menu and library popup apply the factor themselves and would be scaled twice
    // if they were made earlier.
    CreateBasePanels();
    CreateControlWidgets();
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    CreateCropImages();
    CreateSetupMenuPopup();
    CreateLibraryPopup();
    CreateDrivers();
    ConnectSignals();
    CreateStaticAssignments();

    if (mManager != nullptr)
    {
        // Queued, so the slots run later from the event loop of the form's thread and not inside
        // the manager's emit. They see the manager as it is by then.
        connect(mManager, &cUIRTAControlManager::RTACurrentChannelSourceUpdated, this, &cRTAForm::RTASourceChanged,
                Qt::QueuedConnection);
        connect(mManager, &cUIRTAControlManager::RTASourceDataUpdated, this, &cRTAForm::RTADataChanged,
                Qt::QueuedConnection);
        connect(mManager, &cUIRTAControlManager::RTAControlsLinkedUpdated, this, &cRTAForm::RTAControlsLinkedUpdated,
                Qt::QueuedConnection);
    }
    connect(mDualView, &cSwitchWidget::Pressed, this, &cRTAForm::RTALinkedPressed);
    if (holder != nullptr)
    {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cRTAForm::ConfigurationChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cRTAForm::ConfigurationChanged);
    }

    // The signals report later changes only, so the slots are called once by hand to show the
    // present state. Without a manager the controls count as unlinked, with no master.
    RTASourceChanged(mRTANumber);
    RTADataChanged(mRTANumber);
    RTAControlsLinkedUpdated(mManager != nullptr && mManager->GetRTAControlsLinked(),
                             mManager != nullptr ? mManager->GetRTAControlsMaster()
                                                 : RTAControlProtocol::NO_CONTROLS_MASTER);
    UpdateDynamicHelpTags();
    CreatePermissionGuards();
}

cRTAForm::~cRTAForm()
{
    // The owned drivers go first, each under the dispatch lock, so that no
    // tick reaches a driver whose form is half gone.
    mSurfacePAFLDriver.reset();
    mFollowDriver.reset();
    mDecayDriver.reset();
    // mRange is a child widget and outlives the members: mRangeImages is freed after this body,
    // the children only in the base destructor. Clearing the pointer keeps the switch from holding
    // freed images in between.
    if (mRange != nullptr)
        mRange->SetSwitchImages(nullptr);
}

void cRTAForm::CreatePermissionGuards()
{
    using namespace RTAFormDetail;
    new cPermissionBlockingWidget(mSigGen, this, eUserPermissions(PERMISSION_AUDIO_SETTINGS), true);
    // Freeze and clear are listed in both their single and All forms, as separate switches that
    // share places on the top row.
    const QList<QWidget *> guarded = {mLibraryButton, mDualView, mClear,     mFreeze, mClearAll,
                                      mFreezeAll,     mSourcePage, mViewPanel, mRange};
    for (QWidget *widget : guarded)
        new cPermissionBlockingWidget(widget, this, eUserPermissions(PERMISSION_RTA_SETUP), true);
}

QByteArray cRTAForm::WrapperName(const char *pattern) const
{
    // The pattern is a printf format that takes the RTA number as an int and then the form's name,
    // in that order. Anything beyond 127 characters is cut off.
    char name[128];
    std::snprintf(name, sizeof name, pattern, int(mRTANumber), objectName().toLatin1().constData());
    return QByteArray(ApplyPrefix(GetTouchScreenType(), name));
}

// ------------------------------------------------------------ pages

void cRTAForm::ShowPage(QWidget *page)
{
    // The page must be one of these three, otherwise all of them end up hidden.
    for (QWidget *each : {mControlPage, mSourcePage, mSigGenPage})
        each->setVisible(each == page);
    TabDisconnectTFTRotarys();
    // Choosing a tab while collapsed also opens the panels. ClosePressed is a toggle, so without
    // this test it would collapse an open form.
    if (mCollapsed)
        ClosePressed();
    update();
    UpdateDynamicHelpTags();
}

void cRTAForm::ViewPressed()
{
    ShowPage(mControlPage);
}

void cRTAForm::SetupPressed()
{
    ShowPage(mSourcePage);
}

void cRTAForm::SigGenPressed()
{
    ShowPage(mSigGenPage);
}

void cRTAForm::TabDisconnectTFTRotarys()
{
    using AnalyserTabParts::Release;
    mSourceModeList->CloseListBox();
    mChannelTypeList->CloseListBox();
    Release(mPAFLNumber);
    Release(mChannelNumber);
    Release(mAvg->GetRotary());
    Release(mPk->GetRotary());
    mSigGen->PublicRequestDisconnection();
}

void cRTAForm::ClosePressed()
{
    mCollapsed = !mCollapsed;
    UpdateDynamicHelpTags();
    // Needed on closing only, when the page's controls go out of sight.
    if (mCollapsed)
        TabDisconnectTFTRotarys();
    ApplyPanelGeometry();
    mRTAWidget->SetDrawSize(mCollapsed ? cRTAWidget::DRAW_SIZE_LARGE : cRTAWidget::DRAW_SIZE_SMALL);
    update();
}

void cRTAForm::ApplyPanelGeometry()
{
    using namespace RTAFormDetail;
    // In both layouts the panels meet and end at 550: 10 + 460 = 470 and 470 + 80 = 550 when
    // collapsed, 10 + 334 = 344 and 344 + 206 = 550 when open. The pages start at 83 inside the
    // controls panel, so its collapsed height of 80 clips them without hiding them.
    if (mCollapsed)
    {
        mRTAPanel->setGeometry(Scaled(PANEL_X, 10, PANEL_WIDTH, 460));
        mControlsPanel->setGeometry(Scaled(PANEL_X, 470, PANEL_WIDTH, 80));
    }
    else
    {
        mRTAPanel->setGeometry(Scaled(PANEL_X, 10, PANEL_WIDTH, 334));
        mControlsPanel->setGeometry(Scaled(PANEL_X, 344, PANEL_WIDTH, 206));
    }
}

void cRTAForm::UpdateDynamicHelpTags()
{
    using namespace RTAFormDetail;
    const eRTAVisualisationMode mode =
        mManager != nullptr ? mManager->GetRTAVisualisationMode(mRTANumber) : RTA_VISUALISATION_MODE_0;
    const QString modeTag = ModeTag(mode);
    // From the general to the particular: the open control page in bar mode gives RTASetupOpen,
    // RTAControlsTabBar, RTABar; a collapsed form in sonogram mode gives RTASetupClosed,
    // RTASonogram.
    QStringList tags;
    const auto addMode = [&] {
        if (!modeTag.isEmpty())
            tags << modeTag;
    };
    if (mCollapsed)
    {
        tags << QStringLiteral("RTASetupClosed");
        addMode();
    }
    else
    {
        tags << QStringLiteral("RTASetupOpen");
        // isVisibleTo answers for the page even while the form itself is hidden, as it is when the
        // constructor calls this.
        if (mSourcePage->isVisibleTo(this))
        {
            tags << QStringLiteral("RTASourceTab");
            addMode();
        }
        else if (mSigGenPage->isVisibleTo(this))
        {
            tags << QStringLiteral("RTASigGenTab");
            addMode();
        }
        else if (!modeTag.isEmpty())
        {
            // Indexed by the mode, so the entries must keep the order of the enum's values. The
            // non-empty tag tested above limits the index to the known modes.
            const char *const controls[] = {"RTAControlsTabLine", "RTAControlsTabBar", "RTAControlsTabSonogram"};
            tags << QLatin1String(controls[int(mode)]);
            addMode();
        }
    }
    SetActiveHelpTags(tags);
    if (auto *dialog = qobject_cast<cUserInterfaceDialog *>(GetUserInterfaceDialog()))
        dialog->UpdateHelpPath();
}

// ------------------------------------------------------------ drawing

void cRTAForm::PlaceExternal()
{
    if (!mExternal || mPlaced)
        return;
    // Show events can come repeatedly, and the placement is worked out from the current geometry,
    // so a second run would start from a form already moved.
    mPlaced = true;
    setGeometry(cRTAFormDrawing::ExternalPlacement(geometry(), cScreenScaling::GetScalingFactor()));
}

void cRTAForm::showEvent(QShowEvent *event)
{
    // The external screen's form sits below its title line; placed once,
    // before it is first seen.
    PlaceExternal();
    cFormBase::showEvent(event);
}

void cRTAForm::resizeEvent(QResizeEvent *event)
{
    cFormBase::resizeEvent(event);
    // A resize can arrive while the constructor is still at work, before these exist.
    if (mDrawing == nullptr || mLine == nullptr || mSono == nullptr)
        return;
    mDrawing->Rebuild(size(), cScreenScaling::GetScalingFactor(), mLine->geometry(), mSono->geometry(),
                      SwitchOnStyle().mFont->mFont, SwitchOffStyle().mFont->mFont);
}

void cRTAForm::paintEvent(QPaintEvent *)
{
    if (mDrawing == nullptr)
        return;
    // Gathered afresh for each paint, so a change of page, mode or collapse needs no more than
    // update(). Without a manager the mode fields keep their defaults.
    sRTAFormDrawState state;
    state.mRTANumber = mRTANumber;
    state.mCollapsed = mCollapsed;
    state.mCurrentTab = mSourcePage->isVisibleTo(this)   ? sRTAFormDrawState::TAB_SOURCE
                        : mSigGenPage->isVisibleTo(this) ? sRTAFormDrawState::TAB_SIGGEN
                                                         : sRTAFormDrawState::TAB_CONTROL;
    if (mManager != nullptr)
    {
        state.mViewMode = UBYTE(mManager->GetRTAVisualisationMode(mRTANumber));
        state.mLinked = mManager->GetRTAControlsLinked();
        state.mSonogramDifference = mManager->GetRTASonogramMode(mRTANumber) == RTA_SONOGRAM_MODE_1;
    }
    state.mExternal = mExternal;
    QPainter painter(this);
    mDrawing->Paint(painter, state);
}
