/*
 * Builds the page on which channel strips are dragged from source tabs onto the strip positions of
 * an IP controller, arranged in layers. The source frames are filled from the channel manager, and
 * the drop positions take their channel and mix keys from the UI manager's settings. One drag and
 * drop framework joins both sides, so it has to exist before the first strip is made. User actions
 * go to the UI manager as requests, and its signals come back to slots that redraw strips, layers
 * and the mix label. Changes in the mixer or input configuration rebuild the affected sources and
 * then re-read each drop position.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripAssignForm.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IPCtlrQuickSetupProtocol.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QVTQtGUIComponents/ChannelStrips/IPCtlrChannelStripDropReceiver.h"
#include "QVTQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TabLinkedSquishableWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"
#include "TouchScreen/Forms/Setup/Control/OptionPanelSupport.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrQuickSetupOptionsForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrReceiverWidget.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <memory>

namespace IPCtlrStripAssignFormDetail
{
// Returns are numbered from here in the FX frame while sends count from 0, so return 2 has index
// 18. The two ranges stay apart as long as there are no more than 16 sends.
constexpr int FX_RETURN_FIRST_INDEX = 16;
constexpr int SOURCE_FRAME_TOP_MARGIN = 15;

// Truncates instead of rounding: 15 at a factor of 1.5 is 22.5 and gives 22.
int Scaled(int value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}

// Looked up afresh on each call and null while there is no UI manager holder, so callers test the
// result and treat null as an empty channel list.
cChannelManager *Channels()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

// Rounds up, so a last frame that is only partly filled still counts: one channel more than
// STRIPS_PER_FRAME gives two frames. Zero channels give zero frames, which lets the frame loops
// take the first and last channel of each part without testing for an empty one.
int FramesFor(int channels)
{
    return (channels + cIPCtlrStripAssignForm::STRIPS_PER_FRAME - 1) / cIPCtlrStripAssignForm::STRIPS_PER_FRAME;
}

QList<cChannel *> VisibleInputs()
{
    cChannelManager *channels = Channels();
    return channels != nullptr ? channels->GetVisibleInputChannels() : QList<cChannel *>();
}

// FX sends are left out because FillFxFrame offers them on their own tab.
QList<cChannel *> VisibleMixes()
{
    cChannelManager *channels = Channels();
    return channels != nullptr ? channels->GetVisibleMixOutputChannelsWithoutFXSends() : QList<cChannel *>();
}

// The text arrives in a variable, so callers wrap their literals in QT_TRANSLATE_NOOP with the
// same context. Without that the translation tools would not pick the strings up.
QString TabLabel(const char *text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Tab label");
}

// The pattern itself is translated, so a language can change the separator or the order of the
// numbers. 1 and 8 give 1-8 when there is no translation.
QString RangeLabel(int first, int last)
{
    return QCoreApplication::translate("cUICommonTr", "%1-%2", "Tab label").arg(first).arg(last);
}

// Installs a new layout on the container, so the container must not have one yet. The inputs and
// mixes widgets get theirs in CreateSourceTabs and do not come through here. Adding the content to
// the layout also makes it a child of the container.
void FillContainer(QWidget *container, QWidget *content)
{
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

// Only marked for translation here. The lookup happens in CreateLayerControls through tr, when
// each button is given its label.
constexpr const char *LAYER_LABELS[cIPCtlrStripAssignForm::NUMBER_OF_LAYERS] = {
    QT_TRANSLATE_NOOP("cIPCtlrStripAssignForm", "1"), QT_TRANSLATE_NOOP("cIPCtlrStripAssignForm", "2"),
    QT_TRANSLATE_NOOP("cIPCtlrStripAssignForm", "3"), QT_TRANSLATE_NOOP("cIPCtlrStripAssignForm", "4"),
    QT_TRANSLATE_NOOP("cIPCtlrStripAssignForm", "5"), QT_TRANSLATE_NOOP("cIPCtlrStripAssignForm", "6")};
} // namespace IPCtlrStripAssignFormDetail

cIPCtlrStripAssignForm::cIPCtlrStripAssignForm(bool vodazuv, const cControlData &controlData, QWidget *parent)
    : cIPCtlrStripAssignForm(vodazuv, controlData, parent, sIPCtlrSideManagers::FromHolder())
{
}

// The order matters. The manager type and mix key are read first, then the widgets are created and
// scaled, then signals are connected, and only then are the slots called by hand to load the
// present state. A null UI manager is accepted: the sources are still built and the manager's
// signals are simply not connected.
cIPCtlrStripAssignForm::cIPCtlrStripAssignForm(bool vodazuv, const cControlData &controlData, QWidget *parent,
                                               const sIPCtlrSideManagers &managers)
    : cFormBase(controlData, parent), mVodAzuv(vodazuv), mSides(managers), mUIManager(managers.UI(vodazuv)),
      mStatusManager(managers.Status(vodazuv))
{
    setObjectName(QStringLiteral("IPCtlrStripAssignForm"));
    SetHelpName(QStringLiteral("IPCtlrQuickSetup"));
    setFocusPolicy(Qt::ClickFocus);
    if (mUIManager == nullptr)
        ERR_TRACE("No IP controller UI manager: the quick set-up page shows its sources only");
    else
    {
        mManagerType = mUIManager->GetManagerType();
        mMixKey = mUIManager->GetMixChannelKey();
    }
    CreateUI();
    // This pass covers only the widgets that exist by now. Whatever is made later, such as the
    // receiver widget, the setup menu or rebuilt range tabs, has to take care of its own scaling.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    if (mUIManager != nullptr)
    {
        connect(mUIManager, &cIPCtlrUIManager::SelectedUnitChanged, this, &cIPCtlrStripAssignForm::SelectionChangedSlot);
        connect(mUIManager, &cIPCtlrUIManager::NumberOfLayersUpdated, this,
                &cIPCtlrStripAssignForm::NumberOfLayersUpdatedSlot);
        connect(mUIManager, &cIPCtlrUIManager::CCSettingChanged, this,
                &cIPCtlrStripAssignForm::StripSettingChangedSlot);
        connect(mUIManager, &cIPCtlrUIManager::UILayerChanged, this, &cIPCtlrStripAssignForm::UILayerChangedSlot);
        connect(mUIManager, &cIPCtlrUIManager::MixChannelChanged, this,
                &cIPCtlrStripAssignForm::MixChannelChangedSlot);
    }
    // Connected after CreateUI so that setting the initial list index there is not taken for a
    // choice by the user and sent to the manager.
    connect(mLayersSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cIPCtlrStripAssignForm::NumberOfLayersComboSelectionChanged);
    connect(mLayerRadio, &cRadioButtonContainer::SelectedIndexChanged, this,
            &cIPCtlrStripAssignForm::LayerButtonPressed);
    // The manager's signals only report changes, so the slots are run once by hand. The selection
    // goes first because it creates the receiver widget and sets the number of strips per layer.
    SelectionChangedSlot();
    MixChannelChangedSlot(mMixKey);
    if (mUIManager != nullptr)
        NumberOfLayersUpdatedSlot(mUIManager->GetNumberOfLayers());
    CreateSetupMenu();
    mPermissionBlocker = new cPermissionBlockingWidget(this, PERMISSION_42_IP_CONTROLLER_SETUP, true);
    mPermissionBlocker->SetEnabled(true);
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cIPCtlrStripAssignForm::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cIPCtlrStripAssignForm::InputConfigurationChanged);
    }
}

cIPCtlrStripAssignForm::~cIPCtlrStripAssignForm()
{
    // Cut before anything is torn down, so that a channel name change can no longer reach the
    // label.
    QObject::disconnect(mMixNameLink);
    cSyscallPollLocker lock;
    // Deleted by hand while the list it drives still exists, since child widgets go only later in
    // the base class destructor. The poll lock is held here just as it is when the driver is
    // created.
    delete mLayersDriver;
    mLayersDriver = nullptr;
}

// The framework belongs to this form but is handed to whichever holder the form is placed in. A
// null holder is passed to the base class and nothing is installed.
void cIPCtlrStripAssignForm::SetFormHolder(cFormHolder *holder)
{
    cFormBase::SetFormHolder(holder);
    if (holder != nullptr)
        holder->InstallDragAndDropFramework(mDragAndDropFramework);
}

// An unknown type gives 0, which makes the loops over strips do nothing and makes
// StripSettingChangedSlot reject each strip number.
int cIPCtlrStripAssignForm::StripsPerLayer(int type)
{
    switch (type)
    {
    case IPCTLR_MANAGER_TYPE_0: return 6;
    case IPCTLR_MANAGER_TYPE_1: return 8;
    case IPCTLR_MANAGER_TYPE_2: return 1;
    case IPCTLR_MANAGER_TYPE_GPIO: return 8;
    default: return 0;
    }
}

// Only types 0 and 1 have selectable layers; other types count as having a single one. The limit
// is applied both to counts reported by the manager and to counts picked in the list.
UBYTE cIPCtlrStripAssignForm::MaximumLayers() const
{
    return mManagerType == IPCTLR_MANAGER_TYPE_0 || mManagerType == IPCTLR_MANAGER_TYPE_1 ? NUMBER_OF_LAYERS : 1;
}

// Returns null for an index outside the range instead of failing, as the two frame getters below
// also do, so callers have to test the result.
cSwitchWidget *cIPCtlrStripAssignForm::GetLayerButton(int layer) const
{
    return layer >= 0 && layer < NUMBER_OF_LAYERS ? mLayerButtons[layer] : nullptr;
}

cStripDragSourcesFrame *cIPCtlrStripAssignForm::GetInputFrame(int index) const
{
    return index >= 0 && index < mInputFrames.size() ? mInputFrames.at(index) : nullptr;
}

cStripDragSourcesFrame *cIPCtlrStripAssignForm::GetMixFrame(int index) const
{
    return index >= 0 && index < mMixFrames.size() ? mMixFrames.at(index) : nullptr;
}

// ------------------------------------------------------------------ building

void cIPCtlrStripAssignForm::CreateUI()
{
    // Positions here are unscaled; the constructor scales the finished widgets afterwards. The
    // main frame has the same rectangle as the background frame and is created after it, so it
    // lies on top.
    resize(WIDTH, HEIGHT);
    mBackgroundFrame = new QWidget(this);
    mBackgroundFrame->setObjectName(QStringLiteral("mBackgroundFrame"));
    mBackgroundFrame->setGeometry(10, 12, cIPCtlrMainBackgroundForm::WIDTH, cIPCtlrMainBackgroundForm::HEIGHT);
    mBackground = new cIPCtlrMainBackgroundForm(mUIManager, mStatusManager, mBackgroundFrame);
    mMainFrame = new QWidget(this);
    mMainFrame->setObjectName(QStringLiteral("mMainFrame"));
    mMainFrame->setGeometry(10, 12, cIPCtlrMainBackgroundForm::WIDTH, cIPCtlrMainBackgroundForm::HEIGHT);

    // Has to come before CreateSourceTabs, because MakeFrame passes the framework to each frame
    // and MakeSource registers each strip with it. The Block Select switch is made early for the
    // same reason, as MakeFrame installs it.
    mDragAndDropFramework = new cDragAndDropFramework(this);
    mDragAndDropFramework->mPointerHitTest = false;

    mBlockSelectSwitch = new cSwitchWidget(mMainFrame);
    mBlockSelectSwitch->setObjectName(QStringLiteral("BlockSelectModeSwitch"));
    SetSwitchStyleAndFonts(mBlockSelectSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mBlockSelectSwitch->SetLabelText(tr("Block Select"));
    mBlockSelectSwitch->setGeometry(636, 45, 100, 30);

    CreateSourceTabs();
    // The switch at 636,45 lies inside the rectangle of the source tabs, which run from 12,45 to
    // 744,307. The tabs were created later and would cover it if it were not raised.
    mBlockSelectSwitch->raise();

    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mMixLabel = new cTextDisplay(QString(), fonts != nullptr ? fonts->mLabelStyle : sFontStyle(), mMainFrame);
    mMixLabel->setObjectName(QStringLiteral("mMixLabel"));
    mMixLabel->setGeometry(14, 312, 200, 20);
    mMixLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    mReceiverPanel = new cStyledPanel(mMainFrame);
    mReceiverPanel->setObjectName(QStringLiteral("mReceiverPanel"));
    mReceiverPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mReceiverPanel->setGeometry(12, 334, 732, 144);
    CreateLayerControls();
}

void cIPCtlrStripAssignForm::CreateSourceTabs()
{
    using namespace IPCtlrStripAssignFormDetail;
    // Created before any frame because MakeFrame connects each frame to this widget's TabChanged
    // signal.
    mSourceTabWidget = new cTabWidget(mMainFrame);
    mSourceTabWidget->setGeometry(12, 45, 732, 262);
    mSourceTabWidget->Init(32, 0, cTabWidgetStyles::GetLeftEdgeTabWidgetStyle());
    mSourceTabWidget->SetObjectName(QStringLiteral("Source"));
    QWidget *pages = mSourceTabWidget->PageParent();

    mInputsWidget = new cTabLinkedSquishableWidget(pages);
    mInputsWidget->setObjectName(QStringLiteral("Strip Assign Input Widget"));
    mMixesWidget = new cTabLinkedSquishableWidget(pages);
    mMixesWidget->setObjectName(QStringLiteral("Strip Assign Mix Widget"));
    // These two need their layout before any frames are made, since CreateInputFrames and
    // CreateMixFrames add a range tab widget to it and later swap that widget for a new one.
    for (QWidget *container : {static_cast<QWidget *>(mInputsWidget), static_cast<QWidget *>(mMixesWidget)})
    {
        auto *layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    auto *fx = new cTabLinkedWidget(pages);
    fx->setObjectName(QStringLiteral("Strip Assign FX Widget"));
    auto *monitors = new cTabLinkedWidget(pages);
    monitors->setObjectName(QStringLiteral("Strip Assign Monitor Widget"));
    auto *dcas = new cTabLinkedWidget(pages);
    dcas->setObjectName(QStringLiteral("Strip Assign DCA Widget"));

    CreateInputFrames();
    mFxFrame = MakeFrame(QStringLiteral("FX Frame"), SOURCE_FRAME_TOP_MARGIN, fx);
    FillFxFrame();
    CreateMixFrames();
    mMonitorFrame = MakeFrame(QStringLiteral("Monitor Frame"), SOURCE_FRAME_TOP_MARGIN, monitors);
    cChannelManager *channels = Channels();
    FillFrame(channels != nullptr ? channels->GetVisibleMonitorChannels() : QList<cChannel *>(), mMonitorFrame);
    mDCAFrame = MakeFrame(QStringLiteral("DCA Frame"), SOURCE_FRAME_TOP_MARGIN, dcas);
    FillFrame(channels != nullptr ? channels->GetDCAChannels() : QList<cChannel *>(), mDCAFrame);
    FillContainer(fx, mFxFrame);
    FillContainer(monitors, mMonitorFrame);
    FillContainer(dcas, mDCAFrame);

    auto *group = new cTabGroup;
    group->AddTab(TabLabel(QT_TRANSLATE_NOOP("cUICommonTr", "Ip")), mInputsWidget);
    group->AddTab(TabLabel(QT_TRANSLATE_NOOP("cUICommonTr", "FX")), fx);
    group->AddTab(TabLabel(QT_TRANSLATE_NOOP("cUICommonTr", "Mix")), mMixesWidget);
    group->AddTab(TabLabel(QT_TRANSLATE_NOOP("cUICommonTr", "Mon")), monitors);
    group->AddTab(TabLabel(QT_TRANSLATE_NOOP("cUICommonTr", "DCA")), dcas);
    mSourceTabWidget->AddTabGroup(group);
    mSourceTabWidget->ShowTabGroup(group);
}

// Connects the frame to the outer source tabs only. Frames that sit on a range tab are also
// connected to that inner tab widget by the caller, so they hear of a change at either level.
cStripDragSourcesFrame *cIPCtlrStripAssignForm::MakeFrame(const QString &name, int topMargin, QWidget *parent)
{
    auto *frame = new cStripDragSourcesFrame(mDragAndDropFramework, topMargin, 0, parent);
    frame->setObjectName(name);
    frame->InstallBlockSelectSwitch(mBlockSelectSwitch);
    connect(mSourceTabWidget, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
    return frame;
}

// The source carries the channel's key and not the channel pointer. The framework must already
// exist, and the channel must not be null.
cChannelStripDragSource *cIPCtlrStripAssignForm::MakeSource(cChannel *channel, const QString &name)
{
    auto *source = new cChannelStripDragSource(channel->GetChannelStripKey(),
                                               IPCtlrStripAssignFormDetail::Scaled(STRIP_SIZE), this);
    source->setObjectName(name);
    mDragAndDropFramework->RegisterSource(source);
    return source;
}

// Clears the frame first, so it can be used for a first fill or a refill. Strips run left to right
// and then down: index STRIPS_PER_ROW is the first one in the second row.
void cIPCtlrStripAssignForm::FillFrame(const QList<cChannel *> &channels, cStripDragSourcesFrame *frame)
{
    frame->Clear();
    for (int i = 0; i < channels.size(); ++i)
        frame->AddStrip(i, MakeSource(channels.at(i), QStringLiteral("Channel Strip Drag Source %1").arg(i)),
                        i / STRIPS_PER_ROW, i % STRIPS_PER_ROW);
    frame->FillRemainingSpace(2, STRIPS_PER_ROW);
}

// Sends go in row 0 and returns in row 1, with the list position as the column. It is called again
// on each mixer configuration change and keeps the same frame, so the FX tab itself does not have
// to be rebuilt.
void cIPCtlrStripAssignForm::FillFxFrame()
{
    using namespace IPCtlrStripAssignFormDetail;
    mFxFrame->Clear();
    cChannelManager *channels = Channels();
    const QList<cChannel *> sends = channels != nullptr ? channels->GetVisibleFXSendChannels() : QList<cChannel *>();
    for (int i = 0; i < sends.size(); ++i)
        mFxFrame->AddStrip(i, MakeSource(sends.at(i), QStringLiteral("FX Send Channel Strip Drag Source %1").arg(i)),
                           0, i);
    mFxFrame->FillRemainingSpace(1, STRIPS_PER_ROW);
    const QList<cChannel *> returns =
        channels != nullptr ? channels->GetVisibleFXReturnChannels() : QList<cChannel *>();
    for (int i = 0; i < returns.size(); ++i)
        mFxFrame->AddStrip(FX_RETURN_FIRST_INDEX + i,
                           MakeSource(returns.at(i), QStringLiteral("FX Return Channel Strip Drag Source %1").arg(i)),
                           1, i);
    mFxFrame->FillRemainingSpace(2, STRIPS_PER_ROW);
}

// Swaps the inner tab widget for an empty one and returns it; the caller adds the pages and puts
// it into the container's layout. The container must already have a layout if there is an old
// widget to take out.
cTabWidget *cIPCtlrStripAssignForm::RebuildRangeTabs(bool inputs)
{
    // A reference to the member, so the assignment further down also updates the form's own
    // pointer. The scaling after a configuration change relies on that.
    cTabWidget *&tabs = inputs ? mInputRangeTabWidget : mMixRangeTabWidget;
    cTabLinkedSquishableWidget *container = inputs ? mInputsWidget : mMixesWidget;
    if (tabs != nullptr)
    {
        // Later: the pointer may be dragging one of its strips, whose
        // release must still reach it. The framework holds its sources
        // weakly.
        container->layout()->removeWidget(tabs);
        // Hidden straight away because deleteLater only takes effect once control is back in the
        // event loop, and until then the old tabs would show together with the new ones.
        tabs->hide();
        tabs->deleteLater();
    }
    tabs = new cTabWidget(container);
    tabs->Init(40, 5, cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle());
    tabs->SetObjectName(inputs ? QStringLiteral("Input") : QStringLiteral("Mixes"));
    return tabs;
}

void cIPCtlrStripAssignForm::CreateInputFrames()
{
    using namespace IPCtlrStripAssignFormDetail;
    cTabWidget *tabs = RebuildRangeTabs(true);
    const QList<cChannel *> inputs = VisibleInputs();
    // Resizes the list and drops the pointers to the previous frames, which were made under the
    // old tab widget and must not be used after it goes.
    mInputFrames.fill(nullptr, FramesFor(inputs.size()));
    auto *group = new cTabGroup;
    for (int i = 0; i < mInputFrames.size(); ++i)
    {
        const QList<cChannel *> part = inputs.mid(STRIPS_PER_FRAME * i, STRIPS_PER_FRAME);
        cStripDragSourcesFrame *frame = MakeFrame(QStringLiteral("Inputs Frame %1").arg(i), 0, tabs->PageParent());
        connect(tabs, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
        FillFrame(part, frame);
        frame->adjustSize();
        mInputFrames[i] = frame;
        const cChannel *last = part.last();
        const int first = part.first()->GetChannelStripKey().mChannelStripNumber + 1;
        // Strip numbers count from 0, hence the added 1. A stereo channel at the end covers one
        // number more: a last strip number of 30 gives 31 for a mono channel and 32 for a stereo
        // one.
        const int end = last->GetChannelStripKey().mChannelStripNumber + 1 + (last->IsStereo() ? 1 : 0);
        group->AddTab(RangeLabel(first, end), frame)->setObjectName(QStringLiteral("Input Channel Range Tab %1").arg(i));
    }
    tabs->AddTabGroup(group);
    tabs->SetPaneMargins(0, 0, 0, 0);
    tabs->ShowTabGroup(group);
    mInputsWidget->layout()->addWidget(tabs);
}

void cIPCtlrStripAssignForm::CreateMixFrames()
{
    using namespace IPCtlrStripAssignFormDetail;
    cTabWidget *tabs = RebuildRangeTabs(false);
    const QList<cChannel *> mixes = VisibleMixes();
    mMixFrames.fill(nullptr, FramesFor(mixes.size()));
    auto *group = new cTabGroup;
    for (int i = 0; i < mMixFrames.size(); ++i)
    {
        const QList<cChannel *> part = mixes.mid(STRIPS_PER_FRAME * i, STRIPS_PER_FRAME);
        cStripDragSourcesFrame *frame = MakeFrame(QStringLiteral("Mixes Frame: %1").arg(i), 0, tabs->PageParent());
        connect(tabs, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
        FillFrame(part, frame);
        frame->adjustSize();
        mMixFrames[i] = frame;
        // Mix tabs are labelled by position in the visible list, not by strip number as the input
        // tabs are. The first tab with 5 mixes reads 1-5, and each further tab starts one above a
        // multiple of STRIPS_PER_FRAME.
        const int first = STRIPS_PER_FRAME * i + 1;
        group->AddTab(RangeLabel(first, first + part.size() - 1), frame)
            ->setObjectName(QStringLiteral("Mix Channel Range Tab %1").arg(i));
    }
    tabs->AddTabGroup(group);
    tabs->SetPaneMargins(0, 0, 0, 0);
    if (!mixes.isEmpty())
        tabs->ShowTabGroup(group);
    mMixesWidget->layout()->addWidget(tabs);
}

void cIPCtlrStripAssignForm::CreateLayerControls()
{
    using namespace IPCtlrStripAssignFormDetail;
    namespace Q = IPCtlrQuickSetupProtocol;
    static const char *const BUTTON_NAMES[NUMBER_OF_LAYERS] = {"mLayer1Button", "mLayer2Button", "mLayer3Button",
                                                               "mLayer4Button", "mLayer5Button", "mLayer6Button"};
    mLayerRadio = new cRadioButtonContainer(this);
    mLayerRadio->setObjectName(QStringLiteral("LayerRadio"));
    for (int layer = 0; layer < NUMBER_OF_LAYERS; ++layer)
    {
        auto *button = new cSwitchWidget(mReceiverPanel);
        button->setObjectName(QString::fromLatin1(BUTTON_NAMES[layer]));
        SetSwitchStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
        button->SetLabelText(tr(LAYER_LABELS[layer], "Layer label"));
        // Fills two columns of three from top to bottom. Layer index 4 gives column 1 and row 1,
        // so its button is placed at 486,54.
        button->setGeometry(420 + (layer / 3) * 66, 14 + (layer % 3) * 40, 60, 34);
        mLayerRadio->AddButton(button);
        mLayerButtons[layer] = button;
    }

    mLayersSelect = new cListSelectionWidget(*this, mReceiverPanel);
    OptionPanelSupport::InitDropDown(mLayersSelect, this);
    mLayersSelect->setObjectName(QStringLiteral("mLayersSelect"));
    mLayersSelect->setFixedSize(130, 35);
    for (int layer = 1; layer <= NUMBER_OF_LAYERS; ++layer)
        mLayersSelect->AddItem(QString::number(layer), false);
    mLayersSelect->UpdateList();
    const int layers = mUIManager != nullptr ? int(mUIManager->GetNumberOfLayers()) : 1;
    // List index 0 stands for one layer. The bounds keep the index valid if the manager reports 0
    // or more layers than the list has: 0 becomes index 0 and not -1.
    mLayersSelect->SetCurrentIndex(qBound(0, layers - 1, NUMBER_OF_LAYERS - 1));
    mLayersComponent = new cLabeledComponent(mReceiverPanel);
    mLayersComponent->Init(tr("Number of Layers"), OptionPanelSupport::LabelStyle(), mLayersSelect, 2,
                           LABEL_ALIGNMENT_ABOVE);
    mLayersComponent->setObjectName(QStringLiteral("mLayersLabeledComponent"));
    mLayersComponent->setGeometry(570, 40, 150, 70);
    // Held until the end of the method so that the driver is constructed under the poll lock,
    // matching its deletion in the destructor.
    cSyscallPollLocker lock;
    mLayersDriver = new cListboxControlDriverWrapper(mLayersSelect->GetUserControl(),
                                                     ApplyPrefix(GetTouchScreenType(), Q::NumLayersSelectName(mVodAzuv)),
                                                     GetExternalControllerManager(),
                                                     cListboxControlDriverWrapper::SWITCH);
}

void cIPCtlrStripAssignForm::CreateSetupMenu()
{
    // The menu is made after the constructor's scaling pass, so its size is scaled here. The menu
    // and the options form inside it share that size.
    const QSize size = cQVTScreenScaling::GetScaledGeometry(0, 0, cIPCtlrQuickSetupOptionsForm::WIDTH,
                                                            cIPCtlrQuickSetupOptionsForm::HEIGHT)
                           .size();
    const QString title = tr("Quick Setup Options");
    mSetupMenu = new cFormContextMenu(size, this, title, Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    SetContextMenu(mSetupMenu);
    mSetupMenu->SetMenuPanelTitle(title);
    mSetupMenu->SetHelpTag(QStringLiteral("QuickSetupOptions"));
    // The form is created inside the menu's panel, so the menu has to exist first.
    mOptionsForm = new cIPCtlrQuickSetupOptionsForm(mVodAzuv, *this, mSetupMenu->GetMenuPanel(), mUIManager);
    mOptionsForm->setFixedSize(size);
    AddChildForm(mOptionsForm);
    mSetupMenu->SetCloseInterface(mOptionsForm);
    // Closing works in both directions: the form can ask the menu to close, and the menu tells the
    // form once it has closed. The empty QOverload picks the version of the slot that takes no
    // arguments.
    connect(mOptionsForm, &cIPCtlrQuickSetupOptionsForm::RequestClose, mSetupMenu,
            QOverload<>::of(&cFormContextMenu::ExternalCloseRequest));
    connect(mSetupMenu, &cFormContextMenu::Closed, mOptionsForm, &cIPCtlrQuickSetupOptionsForm::HasBeenClosed);
}

// --------------------------------------------------------- selection, strips

void cIPCtlrStripAssignForm::SelectionChangedSlot()
{
    // Runs once from the constructor and then on each change of the selected unit. The type and
    // the strips per layer are updated first, because building the strips depends on both.
    if (mUIManager != nullptr)
        mManagerType = mUIManager->GetManagerType();
    mStripsPerLayer = StripsPerLayer(mManagerType);
    const bool layered = mManagerType == IPCTLR_MANAGER_TYPE_0 || mManagerType == IPCTLR_MANAGER_TYPE_1;
    for (cSwitchWidget *button : mLayerButtons)
        button->setVisible(layered);
    mBlockSelectSwitch->setVisible(layered);
    mLayersComponent->setVisible(layered);
    // The switch is hidden for these types, so the user could not turn a mode left on back off
    // again.
    if (!layered)
        mBlockSelectSwitch->SetState(0);
    // The receiver widget and its layers are made only once. On later calls just the strips are
    // taken out, and StripSettingChangedSlot makes a new receiver wherever it finds none.
    if (mReceiverWidget == nullptr)
        CreateReceiverWidget();
    else
        RemoveAllStrips();
}

void cIPCtlrStripAssignForm::RemoveAllStrips()
{
    // The framework keeps plain pointers to its receivers: each is taken
    // out before its layer deletes it.
    for (cLayerWidget *layer : mReceiverWidget->GetLayers())
    {
        for (cChannelStripDropReceiverBase *receiver : layer->GetReceivers())
        {
            // Each drop position is registered twice, since an assigned strip can also be dragged
            // away from it, so both entries have to go.
            mDragAndDropFramework->UnRegisterReceiver(receiver);
            mDragAndDropFramework->UnRegisterSource(receiver);
        }
        layer->RemoveStrips();
    }
}

void cIPCtlrStripAssignForm::CreateReceiverWidget()
{
    using IPCtlrStripAssignFormDetail::Scaled;
    // Made after the general scaling pass, which is why its offset is scaled by hand.
    mReceiverWidget = new cIPCtlrReceiverWidget(mReceiverPanel);
    mReceiverWidget->move(0, Scaled(12));
    cLayerWidget *next = nullptr;
    // Counts down because each layer widget is given the one above it on construction. The highest
    // layer gets null, and layer index 0 is made last with index 1 as its neighbour.
    for (int layer = NUMBER_OF_LAYERS - 1; layer >= 0; --layer)
    {
        auto *layerWidget = new cLayerWidget(next, mReceiverWidget);
        layerWidget->setObjectName(QStringLiteral("Layer%1").arg(layer + 1));
        // Added before its strips are made, because StripSettingChangedSlot finds the layer
        // through the receiver widget and would return without doing anything.
        mReceiverWidget->AddLayer(UBYTE(layer), layerWidget);
        for (int strip = 0; strip < mStripsPerLayer; ++strip)
            StripSettingChangedSlot(UBYTE(layer), UWORD(strip));
        next = layerWidget;
    }
    const UBYTE current = mUIManager != nullptr ? mUIManager->GetState().mScreenLayer : 0;
    ShowLayer(current < NUMBER_OF_LAYERS ? current : 0);
    mReceiverWidget->show();
}

// Serves both as the slot for a changed setting and as the builder of a single position. Signals
// that arrive before the receiver widget exists, or for a strip the present type does not have,
// are ignored.
void cIPCtlrStripAssignForm::StripSettingChangedSlot(UBYTE Layer, UWORD Strip)
{
    using IPCtlrStripAssignFormDetail::Scaled;
    if (mReceiverWidget == nullptr || int(Strip) >= mStripsPerLayer)
        return;
    cLayerWidget *layer = mReceiverWidget->GetLayerWidget(Layer);
    if (layer == nullptr)
        return;
    // Both keys stay unused when there is no manager, no setting for this position, or the type is
    // GPIO. The position is still created, but without an assignment.
    sChannelStripKey channel = UNUSED_CHANNEL_KEY;
    sChannelStripKey mix = UNUSED_CHANNEL_KEY;
    switch (mManagerType)
    {
    case IPCTLR_MANAGER_TYPE_0:
    case IPCTLR_MANAGER_TYPE_1:
    case IPCTLR_MANAGER_TYPE_2:
        if (mUIManager != nullptr)
        {
            // The manager returns a copy that is owned here, so the unique_ptr frees it once the
            // keys have been read.
            const std::unique_ptr<cIPCtlrContinuousControllerSetting> setting(
                mUIManager->GetSoftContinuousControllerSettingCopy(Layer, Strip));
            if (setting != nullptr)
            {
                channel = setting->GetFirstKey();
                mix = setting->GetSecondKey();
            }
        }
        break;
    case IPCTLR_MANAGER_TYPE_GPIO: break;
    default: ERR_TRACE("Unhandled Type: %d", int(mManagerType)); break;
    }
    // An existing receiver is updated in place, which keeps its registration with the framework
    // valid. The cast also gives null for an empty position, and then a new receiver is built
    // below.
    if (auto *existing = qobject_cast<cIPCtlrChannelStripDropReceiver *>(layer->GetReceiver(UBYTE(Strip))))
    {
        existing->UpdateChannelKeys(channel, mix);
        return;
    }
    auto *receiver =
        new cIPCtlrChannelStripDropReceiver(Layer, UBYTE(Strip), channel, mix, mUIManager, Scaled(STRIP_SIZE), layer);
    // Numbers run on from 1 across the layers: with 8 strips per layer, layer index 2 and strip
    // index 3 give 2 * 8 + 3 + 1 = 20.
    receiver->SetDynamicName(QStringLiteral("DropReceiver"), UBYTE(Layer * mStripsPerLayer + Strip + 1));
    layer->AddStrip(UBYTE(Strip), receiver);
    mDragAndDropFramework->RegisterSource(receiver);
    mDragAndDropFramework->RegisterReceiver(receiver);
}

void cIPCtlrStripAssignForm::RefreshAllStrips()
{
    for (int layer = NUMBER_OF_LAYERS - 1; layer >= 0; --layer)
        for (int strip = 0; strip < mStripsPerLayer; ++strip)
            StripSettingChangedSlot(UBYTE(layer), UWORD(strip));
}

// -------------------------------------------------------------------- layers

void cIPCtlrStripAssignForm::ShowLayer(UBYTE layer)
{
    // Blocked so that selecting the button from code does not emit SelectedIndexChanged and end up
    // in LayerButtonPressed, which would send a change back to the manager.
    const QSignalBlocker quiet(mLayerRadio);
    mLayerRadio->SetSelectedButtonIndex(layer);
    if (mReceiverWidget != nullptr)
        mReceiverWidget->LayerSelectionChanged(layer);
    // A different set of receivers is now in view, so the framework is asked to update the places
    // where it looks for drop targets.
    mDragAndDropFramework->RequestReceiverGeometryUpdate();
}

// Brings the page in line with the manager's layer count. With a count of 3, buttons 0 to 2 are
// enabled and the list shows index 2. If the manager's screen layer is then 3 or higher, it is
// asked to go back to layer 0.
void cIPCtlrStripAssignForm::NumberOfLayersUpdatedSlot(UBYTE NewNumberOfLayers)
{
    if (mManagerType == IPCTLR_MANAGER_TYPE_GPIO)
        return;
    if (NewNumberOfLayers > MaximumLayers())
    {
        ERR_TRACE("NumLayers %d out of range", int(NewNumberOfLayers));
        return;
    }
    {
        // Keeps this update from coming back as a choice by the user through
        // NumberOfLayersComboSelectionChanged.
        const QSignalBlocker quiet(mLayersSelect);
        mLayersSelect->SetCurrentIndex(qMax(0, int(NewNumberOfLayers) - 1));
    }
    for (int layer = 0; layer < NUMBER_OF_LAYERS; ++layer)
        mLayerButtons[layer]->setEnabled(layer < int(NewNumberOfLayers));
    if (mUIManager != nullptr && mUIManager->GetState().mScreenLayer >= NewNumberOfLayers)
        mUIManager->UILayerChange(0);
}

// An index of -1, meaning nothing selected, becomes 0 layers and is rejected. A count the manager
// already has is not sent again.
void cIPCtlrStripAssignForm::NumberOfLayersComboSelectionChanged(int Index)
{
    const int layers = Index + 1;
    if (layers < 1 || layers > int(MaximumLayers()))
    {
        ERR_TRACE("Selected Number of Layers %d is out of range", layers);
        return;
    }
    if (mUIManager != nullptr && layers != int(mUIManager->GetNumberOfLayers()))
        mUIManager->SetNumberOfLayers(UBYTE(layers));
}

// Shows the layer at once without waiting for the manager, then sends the change only if the
// manager is on another layer.
void cIPCtlrStripAssignForm::LayerButtonPressed(UBYTE Layer)
{
    if (Layer >= NUMBER_OF_LAYERS)
        return;
    ShowLayer(Layer);
    if (mUIManager != nullptr && Layer != mUIManager->GetState().mScreenLayer)
        mUIManager->UILayerChange(Layer);
}

// Only shows the layer and never calls the manager, so a change that started with
// LayerButtonPressed cannot go round in a loop.
void cIPCtlrStripAssignForm::UILayerChangedSlot(UBYTE LayerIndex)
{
    if (LayerIndex >= NUMBER_OF_LAYERS)
    {
        ERR_TRACE("Layer %d out of range", int(LayerIndex));
        return;
    }
    ShowLayer(LayerIndex);
}

// ------------------------------------------------------------------ mix label

void cIPCtlrStripAssignForm::MixChannelChangedSlot(sChannelStripKey MixKey)
{
    // The link to the previous channel is cut first; otherwise a later rename of that channel
    // would overwrite the label of the new mix.
    QObject::disconnect(mMixNameLink);
    mMixChannel = nullptr;
    const bool main = MixKey.mChannelStripType == NO_CHANNEL_STRIP && MixKey.mChannelStripNumber == 0;
    // The main mix arrives as NO_CHANNEL_STRIP with number 0, which is replaced by the main
    // channel's key for the lookup only.
    const sChannelStripKey lookedUp = main ? sChannelStripKey{MAIN_CHANNEL, 0} : MixKey;
    cChannelManager *channels = IPCtlrStripAssignFormDetail::Channels();
    cChannel *channel = channels != nullptr ? channels->GetChannel(lookedUp) : nullptr;
    // Stored as received and before the null test, so MixerConfigurationChanged can repeat the
    // same lookup later, even for a channel that was not found this time.
    mMixKey = MixKey;
    if (channel == nullptr)
    {
        MixChannelNameChangedSlot(QString(), nullptr);
        return;
    }
    mMixChannel = channel;
    mMixNameLink =
        connect(channel, &cChannel::ChannelNameChanged, this, &cIPCtlrStripAssignForm::MixChannelNameChangedSlot);
    MixChannelNameChangedSlot(channel->GetName(), channel);
}

void cIPCtlrStripAssignForm::MixChannelNameChangedSlot(QString NewName, cChannel *Channel)
{
    if (Channel == nullptr)
    {
        mMixLabel->SetText(QString());
        return;
    }
    // A name that is only a number would say little, so the channel type and the strip number
    // counted from 1 are shown instead. The name 7 on strip number 6 gives the type name followed
    // by 7, while a name such as 7a is shown as it is.
    bool number = false;
    NewName.toInt(&number);
    const QString prefix = tr("Mix:  ");
    if (number)
    {
        const sChannelStripKey &key = Channel->GetChannelStripKey();
        mMixLabel->SetText(prefix + cProjectUIUtility::GetChannelTypeFullName(key.mChannelStripType, true) +
                           QLatin1Char(' ') + QString::number(int(key.mChannelStripNumber) + 1));
    }
    else
        mMixLabel->SetText(prefix + NewName);
}

// ------------------------------------------------------ configuration changes

void cIPCtlrStripAssignForm::MixerConfigurationChanged()
{
    // Block selection is ended before the strips it may refer to are replaced.
    mBlockSelectSwitch->SetState(0);
    FillFxFrame();
    CreateMixFrames();
    // The new tab widget missed the constructor's scaling pass, so it is scaled here together with
    // its children.
    cQVTScreenScaling::ScaleWidget(mMixRangeTabWidget);
    cQVTScreenScaling::ScaleWidgetUIChildren(mMixRangeTabWidget);
    RefreshAllStrips();
    // Looks the channel up again from the stored key, so the label and the rename link follow
    // whatever channel that key now leads to.
    MixChannelChangedSlot(mMixKey);
}

// The counterpart for inputs: only the input range tabs are rebuilt, while the FX and mix sources
// and the mix label are left alone. The drop positions are refreshed as well, since they can hold
// input channels.
void cIPCtlrStripAssignForm::InputConfigurationChanged()
{
    mBlockSelectSwitch->SetState(0);
    CreateInputFrames();
    cQVTScreenScaling::ScaleWidget(mInputRangeTabWidget);
    cQVTScreenScaling::ScaleWidgetUIChildren(mInputRangeTabWidget);
    RefreshAllStrips();
}
