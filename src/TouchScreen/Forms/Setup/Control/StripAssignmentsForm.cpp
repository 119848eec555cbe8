/*
 * Builds a page of draggable channel strips above a row of banks whose strips accept them, and
 * keeps the page's chosen bank and layer in step with the surface when an option asks for it.
 * Source frames are filled from the channel manager and rebuilt when the input or mixer
 * configuration changes; bank rows are built once and then updated by events. A bank change is
 * split in two: BankChanged records the bank and requests a wait, and FinishBankChange selects
 * that bank's remembered layer. Layer changes pass through LayerSelectionChanged, where
 * mIgnoreLayerSelection decides whether they are also signalled onwards. CreateDynamicAssignments
 * makes or cuts the connections that carry layers between page and surface.
 */
#include "TouchScreen/Forms/Setup/Control/StripAssignmentsForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/RemoteSurfaceHardwareDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "QVTQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TabLinkedSquishableWidget.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Control/BankWidget.h"
#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>

#include <iterator>
#include <QVBoxLayout>

namespace StripAssignmentsFormDetail
{
using tEvent = cUIBankSwitcherManager::sUIStripAssignmentEvent;
// Held by mCurrentBank from the end of CreateUI until a first BankChanged.
// CreateDynamicAssignments does nothing while it is set.
constexpr eBank NO_BANK = eBank(3);
// The receivers of a layer are numbered as if every bank had twelve.
constexpr int RECEIVER_NUMBERS_PER_LAYER = 12;
// Offset for the strip indexes of FX returns, so that they do not collide with the sends, which
// count from 0 in the same frame. This holds for up to 16 sends.
constexpr int FX_RETURN_FIRST_INDEX = 16;

// The position in the array is the layer number, from 0 for A to 5 for F. The macro only marks the
// texts for translation; the lookup happens when the buttons are labelled.
constexpr const char *LAYER_LABELS[cStripAssignmentsForm::NUMBER_OF_LAYERS] = {
    QT_TRANSLATE_NOOP("cStripAssignmentsForm", "A"),
    QT_TRANSLATE_NOOP("cStripAssignmentsForm", "B"),
    QT_TRANSLATE_NOOP("cStripAssignmentsForm", "C"),
    QT_TRANSLATE_NOOP("cStripAssignmentsForm", "D"),
    QT_TRANSLATE_NOOP("cStripAssignmentsForm", "E"),
    QT_TRANSLATE_NOOP("cStripAssignmentsForm", "F"),
};

// The text arrives as a variable, which translation tools cannot collect from here. Callers
// therefore wrap their literals in QT_TRANSLATE_NOOP with the same context.
QString CommonTabLabel(const char *text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Tab label");
}

double Factor()
{
    return cScreenScaling::GetScalingFactor();
}

// Already scaled, with the fraction cut off. Sources and receivers both use it, so a strip has the
// same size above and in a bank.
int StripSize()
{
    return int(cStripAssignmentsForm::STRIP_SIZE * Factor());
}

// Rounds up: 0 channels need 0 frames, exactly STRIPS_PER_FRAME channels need 1, and one more
// needs 2.
int FramesFor(int channels)
{
    return (channels + cStripAssignmentsForm::STRIPS_PER_FRAME - 1) / cStripAssignmentsForm::STRIPS_PER_FRAME;
}

// The holder is dereferenced unchecked, so it must exist whenever this is called, the page's
// destructor included. The manager itself may be null, and callers test for that.
cUIBankSwitcherManager *Banks()
{
    return cUIManagerHolder::Instance()->GetBankSwitcherManager();
}

cChannelManager *Channels()
{
    return cUIManagerHolder::Instance()->GetChannelManager();
}

// Null means that no surface has been discovered; the page is then built without banks.
const cSurfaceHardwareDiscoveryBase *SurfaceHardware()
{
    cSurfaceDiscoveryObject *discovery = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return discovery != nullptr ? discovery->GetSurfaceHardwareDiscovery() : nullptr;
}

// Adding the content to the layout also makes the container its parent, so the two are shown,
// sized and deleted together.
QWidget *ContainerOf(cTabLinkedWidget *container, QWidget *content)
{
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return container;
}
} // namespace StripAssignmentsFormDetail

// The order matters throughout: frame counts and the wait object come before the widgets, the
// first bank is chosen before the outside connections are made, and the options menu comes last
// because it may switch on the link to the surface, which needs a current bank.
cStripAssignmentsForm::cStripAssignmentsForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent), mSurfaceHardware(StripAssignmentsFormDetail::SurfaceHardware())
{
    using namespace StripAssignmentsFormDetail;
    // Queued connections copy their arguments by registered type name. Without this, Qt could not
    // deliver BankConfigurationChangedSignal.
    qRegisterMetaType<QList<tEvent>>("QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>");
    qRegisterMetaType<eBank>("eBank");
    setObjectName(QStringLiteral("StripAssignmentsForm"));
    SetHelpName(QStringLiteral("StripAssign"));
    SetHelpTag(QStringLiteral("StripAssignment"));
    setFocusPolicy(Qt::ClickFocus);
    if (mSurfaceHardware == nullptr || mSurfaceHardware->GetNumberOfBanks() == 0)
        ERR_TRACE("No surface banks: the strip assignment page shows its sources only");

    cChannelManager *channels = Channels();
    // The count is fixed before CreateUI, because CreateInputsFrames loops up to it and writes
    // into the array sized from it.
    mNumberOfInputFrames = channels != nullptr ? FramesFor(channels->GetVisibleInputChannels().size()) : 0;
    // Holds at least one entry even with no inputs, and the trailing parentheses set all entries
    // to null. GetInputFrame goes by the count, so that spare entry is never handed out.
    mInputFrames = new cStripDragSourcesFrame *[size_t(qMax(1, mNumberOfInputFrames))]();
    mNumberOfMixFrames = FramesFor(VisibleMixes().size());
    mMixFrames = new cStripDragSourcesFrame *[size_t(qMax(1, mNumberOfMixFrames))]();

    // Has to exist before any BankChanged, which calls Request on it without a check.
    mBankChangeWait = new cSystemBuilderIdleWait([this] { FinishBankChange(); }, "The bank change goes on anyway",
                                                 false, this);

    CreateUI();

    // Every bank starts on layer A; the first bank of the surface is shown.
    mCurrentBank = NO_BANK;
    // The bank switcher is not connected to LayerSelectionChangedSignal yet, so putting the page's
    // banks on layer A here does not turn the layers of the surface.
    for (int position = 0; position < mBankTabIndexes.size(); ++position)
    {
        const eBank bank = BankAtPosition(position);
        if (cBankWidget *widget = mBankWidgets.value(bank, nullptr))
            widget->LayerSelectionChanged(0);
        if (!mIgnoreLayerSelection)
            emit LayerSelectionChangedSignal(bank, 0);
    }
    // Off until CreateSetupMenuPopup has read the preference, so the BankChanged below does not
    // touch connections that were never made.
    mSyncLayersWithSurface = false;
    if (mSurfaceHardware != nullptr && !mSurfaceHardware->GetBankList().isEmpty())
        BankChanged(mSurfaceHardware->GetBankList().first());
    // Applies the layer of the radio buttons to the first bank straight away, without waiting for
    // FinishBankChange.
    LayerSelectionChanged(SelectedLayer());

    // The queued connection makes the slot run from the event loop of the page's own thread,
    // whichever thread reports the change.
    connect(this, &cStripAssignmentsForm::BankConfigurationChangedSignal, this,
            &cStripAssignmentsForm::BankConfigurationChangedSlot, Qt::QueuedConnection);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cStripAssignmentsForm::MixerConfigurationChanged);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cStripAssignmentsForm::InputConfigurationChanged);
    cUIBankSwitcherManager *banks = Banks();
    // Listening starts once the bank widgets and the queued connection are in place, so no
    // reported change finds them missing.
    if (banks != nullptr)
        banks->ListenToBankConfigurationChanges(this);

    mPermissionBlocker = new cPermissionBlockingWidget(this, PERMISSION_1_CONTROL_SETUP, true);
    mPermissionBlocker->SetEnabled(true);
    // Connected whatever the sync option says; CreateDynamicAssignments does not cut it.
    if (banks != nullptr)
        connect(banks, &cUIBankSwitcherManager::HomePressed, this, &cStripAssignmentsForm::HomePressed);

    // Sizes set in CreateUI are unscaled and are converted here once. Whatever is made later, such
    // as the options menu or new range tabs, has to take care of its own scaling.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    CreateSetupMenuPopup();
    // The bar's fixed dimension is worked out again now that scaling has changed the sizes it was
    // based on.
    if (cTabBar *bar = mDestinationTabWidget->GetTabBar())
        bar->UpdateFixedDimension();
}

cStripAssignmentsForm::~cStripAssignmentsForm()
{
    // No call for the page may be under way once its widgets go.
    if (cUIBankSwitcherManager *banks = StripAssignmentsFormDetail::Banks())
        banks->StopListeningToBankConfigurationChanges(this);
    // Only the arrays of pointers are freed. The frames are child widgets, and Qt deletes them
    // with their parents.
    delete[] mInputFrames;
    delete[] mMixFrames;
}

// The framework is created in CreateUI, so it exists by the time a holder can be set. A null
// holder is passed to the base class and gets no framework.
void cStripAssignmentsForm::SetFormHolder(cFormHolder *holder)
{
    cFormBase::SetFormHolder(holder);
    if (holder != nullptr)
        holder->InstallDragAndDropFramework(mDragAndDropFramework);
}

// Touches no widget and only emits; the queued connection carries the events over to
// BankConfigurationChangedSlot.
void cStripAssignmentsForm::BankConfigurationChanged(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> events)
{
    emit BankConfigurationChangedSignal(events);
}

cSwitchWidget *cStripAssignmentsForm::GetLayerButton(int layer) const
{
    return layer >= 0 && layer < NUMBER_OF_LAYERS ? mLayerButtons[layer] : nullptr;
}

// The result is good only until the next input configuration change, which replaces all the input
// frames. Callers should ask again and not keep the pointer.
cStripDragSourcesFrame *cStripAssignmentsForm::GetInputFrame(int index) const
{
    return index >= 0 && index < mNumberOfInputFrames ? mInputFrames[index] : nullptr;
}

cStripDragSourcesFrame *cStripAssignmentsForm::GetMixFrame(int index) const
{
    return index >= 0 && index < mNumberOfMixFrames ? mMixFrames[index] : nullptr;
}

// ------------------------------------------------------------------ building

void cStripAssignmentsForm::CreateUI()
{
    using namespace StripAssignmentsFormDetail;
    // These are unscaled sizes, which the constructor converts after the whole page is built.
    resize(785, 543);
    setMaximumWidth(785);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(7, 7, 7, 7);
    page->setSpacing(6);
    mSourceTabWidget = new cTabWidget(this);
    mSourceTabWidget->setMinimumSize(550, 275);
    mSourceTabWidget->setMaximumWidth(768);
    mSourceTabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    page->addWidget(mSourceTabWidget, 1);
    // Both tab widgets are set up before their pages are made, so that each
    // page is made in its pane: one moved there restyles all it holds.
    mSourceTabWidget->Init(32, 0, cTabWidgetStyles::GetLeftEdgeTabWidgetStyle());
    QWidget *sourcePages = mSourceTabWidget->PageParent();

    auto *destination = new QHBoxLayout;
    destination->setContentsMargins(0, 0, 0, 0);
    page->addLayout(destination);
    mStripPanel = new cStyledPanel(this);
    destination->addWidget(mStripPanel);
    auto *panel = new QGridLayout(mStripPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    mDestinationTabWidget = new cTabWidget(mStripPanel);
    mDestinationTabWidget->setMinimumSize(756, 102);
    panel->addWidget(mDestinationTabWidget, 0, 0);
    mDestinationTabWidget->Init(32, 0, cTabWidgetStyles::GetTopEdgeShortTabWidgetStyle());
    // The layer buttons lie over the right of the bank rows, which keep the
    // room for them.
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 35, 40, 0);
    buttons->setSpacing(12);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    for (QVBoxLayout *column : {left, right})
    {
        column->setSpacing(1);
        column->setContentsMargins(0, 0, 0, 0);
        buttons->addLayout(column);
    }
    static const char *const BUTTON_NAMES[NUMBER_OF_LAYERS] = {"mLayerAButton", "mLayerBButton", "mLayerCButton",
                                                               "mLayerDButton", "mLayerEButton", "mLayerFButton"};
    // The buttons are made here to take their place in the layout, and get their style, label and
    // radio group at the end of CreateUI. Layers 0 to 2 (A to C) form the left column, 3 to 5 (D
    // to F) the right.
    for (int layer = 0; layer < NUMBER_OF_LAYERS; ++layer)
    {
        auto *button = new cSwitchWidget(mStripPanel);
        button->setObjectName(QString::fromLatin1(BUTTON_NAMES[layer]));
        button->setFixedSize(60, 30);
        (layer < 3 ? left : right)->addWidget(button);
        mLayerButtons[layer] = button;
    }
    // Goes into the same grid cell as the tab widget, which is what puts the buttons on top of the
    // bank rows instead of beside them.
    panel->addLayout(buttons, 0, 0, Qt::AlignRight | Qt::AlignTop);

    // Made ahead of the frames, strips and receivers, since each of them is given to it or
    // registers with it during building.
    mDragAndDropFramework = new cDragAndDropFramework(this);
    mDragAndDropFramework->mPointerHitTest = false;
    mStripPanel->SetStyle(QStringLiteral("TRANSPARENT"));
    mStripPanel->setObjectName(QStringLiteral("StripPanel"));

    // Created before the source frames because MakeFrame hands it to each of them; its look and
    // position can wait until the pages are done.
    mBlockSelectSwitch = new cSwitchWidget(this);
    mBlockSelectSwitch->setObjectName(QStringLiteral("BlockSelectModeSwitch"));
    mInputsWidget = new cTabLinkedSquishableWidget(sourcePages);
    mInputsWidget->setObjectName(QStringLiteral("InputsWidget"));
    // Passing the container as parent installs the layout on it. The range tabs later reach it
    // through layout(), so it must be there before they are made.
    new QHBoxLayout(mInputsWidget);
    mMixesWidget = new cTabLinkedSquishableWidget(sourcePages);
    mMixesWidget->setObjectName(QStringLiteral("MixesWidget"));
    new QVBoxLayout(mMixesWidget);
    for (QWidget *container : {static_cast<QWidget *>(mInputsWidget), static_cast<QWidget *>(mMixesWidget)})
        container->layout()->setContentsMargins(0, 0, 0, 0);

    static const char *const CONTAINER_NAMES[] = {"Strip Assign Fx Widget", "Strip Assign Monitor Widget",
                                                   "Strip Assign DCA Widget", "Strip Assign MIDI Widget"};
    // Runs parallel to CONTAINER_NAMES and to the frames array below: 0 is FX, 1 monitor, 2 DCA
    // and 3 MIDI. A change of order in one has to be made in the others.
    cTabLinkedWidget *containers[std::size(CONTAINER_NAMES)];
    for (size_t i = 0; i < std::size(CONTAINER_NAMES); ++i)
    {
        containers[i] = new cTabLinkedWidget(sourcePages);
        containers[i]->setObjectName(QString::fromLatin1(CONTAINER_NAMES[i]));
    }
    CreateInputsFrames();
    CreateFxFrame(containers[0]);
    CreateMixFrames();
    CreateMonitorFrame(containers[1]);
    CreateDCAFrame(containers[2]);
    CreateMIDIFrame(containers[3]);
    cStripDragSourcesFrame *const frames[] = {mFxFrame, mMonitorFrame, mDCAFrame, mMIDIFrame};
    for (size_t i = 0; i < std::size(frames); ++i)
        ContainerOf(containers[i], frames[i]);

    auto *sources = new cTabGroup;
    sources->AddTab(CommonTabLabel(QT_TRANSLATE_NOOP("cUICommonTr", "Ip")), mInputsWidget);
    sources->AddTab(CommonTabLabel(QT_TRANSLATE_NOOP("cUICommonTr", "FX")), containers[0]);
    sources->AddTab(CommonTabLabel(QT_TRANSLATE_NOOP("cUICommonTr", "Mix")), mMixesWidget);
    sources->AddTab(CommonTabLabel(QT_TRANSLATE_NOOP("cUICommonTr", "Mon")), containers[1]);
    sources->AddTab(CommonTabLabel(QT_TRANSLATE_NOOP("cUICommonTr", "DCA")), containers[2]);
    sources->AddTab(CommonTabLabel(QT_TRANSLATE_NOOP("cUICommonTr", "MIDI")), containers[3]);
    mSourceTabWidget->AddTabGroup(sources);
    mSourceTabWidget->ShowTabGroup(sources);
    mSourceTabWidget->SetObjectName(QStringLiteral("Source"));

    SetSwitchStyleAndFonts(mBlockSelectSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mBlockSelectSwitch->SetLabelText(tr("Block Select"));
    mBlockSelectSwitch->setFixedSize(100, 30);
    mBlockSelectSwitch->move(624, 20);
    // The switch is a sibling of the source tab widget and overlaps it, so it must be raised to be
    // seen and pressed.
    mBlockSelectSwitch->raise();

    if (mSurfaceHardware != nullptr)
    {
        const QList<eBank> &bankList = mSurfaceHardware->GetBankList();
        for (int position = 0; position < bankList.size(); ++position)
        {
            if (mBankWidgets.contains(bankList.at(position)))
                continue;
            CreateBankFrame(bankList.at(position));
            // Maps each bank to its position in the hardware's list, which is also its tab index.
            // With a list of BANK_RIGHT then BANK_LEFT, the right bank gets tab 0.
            mBankTabIndexes.insert(bankList.at(position), position);
        }
    }
    auto *bankTabs = new cTabGroup;
    // The caption counts positions and does not show the bank's own value: the bank at position 0
    // is called "Bank 1", whichever one it is.
    for (int position = 0; position < mBankWidgets.size(); ++position)
    {
        bool found = false;
        const eBank bank = BankAtPosition(position, &found);
        if (!found)
            continue;
        bankTabs->AddTab(QCoreApplication::translate("cUICommonTr", "Bank %1", "%1:Bank number").arg(position + 1),
                         mBankWidgets.value(bank));
    }
    mDestinationTabWidget->AddTabGroup(bankTabs);
    mDestinationTabWidget->ShowTabGroup(bankTabs);
    mDestinationTabWidget->SetObjectName(QStringLiteral("Destination"));
    // Connected after the group is shown, so the first display does not start a bank change. The
    // constructor picks the first bank itself.
    connect(mDestinationTabWidget, &cTabWidget::TabChanged, this, &cStripAssignmentsForm::TabChanged);

    mLayerRadio = new cRadioButtonContainer(this);
    mLayerRadio->setObjectName(QStringLiteral("LayerRadio"));
    // Buttons join the radio group in layer order, so the group's index can be used directly as
    // the layer number.
    for (int layer = 0; layer < NUMBER_OF_LAYERS; ++layer)
    {
        cSwitchWidget *button = mLayerButtons[layer];
        SetSwitchStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
        button->SetLabelText(tr(LAYER_LABELS[layer], "Layer label"));
        mLayerRadio->AddButton(button);
        button->raise();
    }
    connect(mLayerRadio, &cRadioButtonContainer::SelectedIndexChanged, this,
            &cStripAssignmentsForm::LayerSelectionChanged);
}

// Every source frame shares one drag framework and one block select switch, which must both exist
// by now. Frames made for range tabs are connected to those inner tabs as well by their creators.
cStripDragSourcesFrame *cStripAssignmentsForm::MakeFrame(const QString &name, int topMargin, QWidget *parent)
{
    auto *frame = new cStripDragSourcesFrame(mDragAndDropFramework, topMargin, 0, parent);
    frame->setObjectName(name);
    frame->InstallBlockSelectSwitch(mBlockSelectSwitch);
    connect(mSourceTabWidget, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
    return frame;
}

// The channel is dereferenced without a check and must not be null. The page is the first parent;
// the source then goes to a frame through AddStrip. Names repeat between frames, as callers number
// them from 0 in each.
cChannelStripDragSource *cStripAssignmentsForm::MakeSource(cChannel *channel, const QString &name)
{
    auto *source = new cChannelStripDragSource(channel->GetChannelStripKey(), StripAssignmentsFormDetail::StripSize(),
                                               this);
    source->setObjectName(name);
    mDragAndDropFramework->RegisterSource(source);
    return source;
}

// Replaces the range tabs of one kind and leaves it to the caller to fill them and add them to the
// container's layout.
cTabWidget *cStripAssignmentsForm::MakeRangeTabs(bool inputs)
{
    // A reference to the member pointer, so the assignment further down changes the member itself.
    // As a plain copy, the page would keep pointing at the widget that is about to be deleted.
    cTabWidget *&tabs = inputs ? mInputRangeTabWidget : mMixRangeTabWidget;
    cTabLinkedSquishableWidget *container = inputs ? mInputsWidget : mMixesWidget;
    if (tabs != nullptr)
    {
        // Later, and shown till then: the pointer may be dragging one of
        // its strips, whose release must still reach it.
        container->layout()->removeWidget(tabs);
        tabs->deleteLater();
    }
    tabs = new cTabWidget(container);
    tabs->Init(40, 5, cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle());
    tabs->SetObjectName(inputs ? QStringLiteral("Input") : QStringLiteral("Mixes"));
    return tabs;
}

// FX sends are left out because they have their own row in the FX frame. Both the frame count and
// the frame contents come from here, so they agree.
QList<cChannel *> cStripAssignmentsForm::VisibleMixes() const
{
    cChannelManager *channels = StripAssignmentsFormDetail::Channels();
    return channels != nullptr ? channels->GetVisibleMixOutputChannelsWithoutFXSends() : QList<cChannel *>();
}

// Expects mNumberOfInputFrames and mInputFrames to be up to date. Each frame takes the next
// STRIPS_PER_FRAME inputs and becomes one tab.
void cStripAssignmentsForm::CreateInputsFrames()
{
    cTabWidget *tabs = MakeRangeTabs(true);
    cChannelManager *channels = StripAssignmentsFormDetail::Channels();
    const QList<cChannel *> inputs = channels != nullptr ? channels->GetVisibleInputChannels() : QList<cChannel *>();
    auto *group = new cTabGroup;
    for (int i = 0; i < mNumberOfInputFrames; ++i)
    {
        // The last frame may get fewer strips, as mid() stops at the end of the list. Past the end
        // it returns an empty list.
        const QList<cChannel *> part = inputs.mid(STRIPS_PER_FRAME * i, STRIPS_PER_FRAME);
        cStripDragSourcesFrame *frame = MakeFrame(QStringLiteral("Inputs Frame %1").arg(i), 0, tabs->PageParent());
        connect(tabs, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
        RePopulateFrameWithStrips(part, frame);
        frame->adjustSize();
        mInputFrames[i] = frame;
        // An empty part has no first or last channel to name a range from, so its frame gets no
        // tab.
        if (part.isEmpty())
            continue;
        const cChannel *last = part.last();
        const int first = part.first()->GetChannelStripKey().mChannelStripNumber + 1;
        // Strip numbers count from 0 and labels from 1, and a stereo channel covers two numbers. A
        // last strip numbered 30 ends the range at 31 if mono and at 32 if stereo.
        const int end = last->GetChannelStripKey().mChannelStripNumber + 1 + (last->IsStereo() ? 1 : 0);
        cTab *tab = group->AddTab(
            QCoreApplication::translate("cUICommonTr", "%1-%2", "Tab label").arg(first).arg(end), frame);
        tab->setObjectName(QStringLiteral("Input Channel Range Tab %1").arg(i));
    }
    tabs->AddTabGroup(group);
    tabs->SetPaneMargins(0, 0, 0, 0);
    tabs->ShowTabGroup(group);
    mInputsWidget->layout()->addWidget(tabs);
}

// Works like the input side, with the count and the array prepared by the caller.
void cStripAssignmentsForm::CreateMixFrames()
{
    cTabWidget *tabs = MakeRangeTabs(false);
    const QList<cChannel *> mixes = VisibleMixes();
    auto *group = new cTabGroup;
    for (int i = 0; i < mNumberOfMixFrames; ++i)
    {
        const QList<cChannel *> part = mixes.mid(STRIPS_PER_FRAME * i, STRIPS_PER_FRAME);
        cStripDragSourcesFrame *frame = MakeFrame(QStringLiteral("Mixes Frame: %1").arg(i), 0, tabs->PageParent());
        connect(tabs, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
        RePopulateFrameWithStrips(part, frame);
        frame->adjustSize();
        mMixFrames[i] = frame;
        // Mix ranges count positions in the list, not strip numbers as the inputs do. Five mixes
        // in the first frame give "1-5", and a stereo mix counts once.
        const int first = STRIPS_PER_FRAME * i + 1;
        cTab *tab = group->AddTab(QCoreApplication::translate("cUICommonTr", "%1-%2", "Tab label")
                                      .arg(first)
                                      .arg(first + part.size() - 1),
                                  frame);
        tab->setObjectName(QStringLiteral("Mix Channel Range Tab %1").arg(i));
    }
    tabs->AddTabGroup(group);
    tabs->SetPaneMargins(0, 0, 0, 0);
    // Without mixes the group has no tabs, so there is nothing to show.
    if (!mixes.isEmpty())
        tabs->ShowTabGroup(group);
    mMixesWidget->layout()->addWidget(tabs);
}

// The frame is made once and filled by a separate update method, so a mixer change can refill it
// in place. The monitor, DCA and MIDI frames are split in the same way.
void cStripAssignmentsForm::CreateFxFrame(QWidget *parent)
{
    mFxFrame = MakeFrame(QStringLiteral("FX Frame"), 15, parent);
    UpdateFxFrame();
}

void cStripAssignmentsForm::CreateMonitorFrame(QWidget *parent)
{
    mMonitorFrame = MakeFrame(QStringLiteral("Monitor Frame"), 15, parent);
    UpdateMonitorFrame();
}

void cStripAssignmentsForm::CreateDCAFrame(QWidget *parent)
{
    mDCAFrame = MakeFrame(QStringLiteral("DCA Frame"), 15, parent);
    UpdateDCAFrame();
}

void cStripAssignmentsForm::CreateMIDIFrame(QWidget *parent)
{
    mMIDIFrame = MakeFrame(QStringLiteral("MIDI Frame"), 15, parent);
    UpdateMIDIFrame();
}

// Empties the frame and then lays the channels out row by row: index STRIPS_PER_ROW - 1 ends row
// 0, and index STRIPS_PER_ROW starts row 1 at column 0. An empty list therefore just clears the
// frame.
void cStripAssignmentsForm::RePopulateFrameWithStrips(const QList<cChannel *> &channels,
                                                      cStripDragSourcesFrame *frame)
{
    frame->Clear();
    for (int i = 0; i < channels.size(); ++i)
        frame->AddStrip(i, MakeSource(channels.at(i), QStringLiteral("Channel Strip Drag Source %1").arg(i)),
                        i / STRIPS_PER_ROW, i % STRIPS_PER_ROW);
    frame->FillRemainingSpace(2, STRIPS_PER_ROW);
}

// Sends go into row 0 and returns into row 1, which is why this frame does not use
// RePopulateFrameWithStrips. There is no wrapping: column i is simply the position in the list.
void cStripAssignmentsForm::UpdateFxFrame()
{
    using namespace StripAssignmentsFormDetail;
    // Cleared before the manager is checked, so without a manager the frame ends up empty and does
    // not keep old strips.
    mFxFrame->Clear();
    cChannelManager *channels = Channels();
    if (channels == nullptr)
        return;
    const QList<cChannel *> sends = channels->GetVisibleFXSendChannels();
    for (int i = 0; i < sends.size(); ++i)
        mFxFrame->AddStrip(i, MakeSource(sends.at(i), QStringLiteral("FX Send Channel Strip Drag Source %1").arg(i)),
                           0, i);
    // Called for one row while only the sends are in place, and again for both rows once the
    // returns have been added.
    mFxFrame->FillRemainingSpace(1, STRIPS_PER_ROW);
    const QList<cChannel *> returns = channels->GetVisibleFXReturnChannels();
    for (int i = 0; i < returns.size(); ++i)
        mFxFrame->AddStrip(FX_RETURN_FIRST_INDEX + i,
                           MakeSource(returns.at(i), QStringLiteral("FX Return Channel Strip Drag Source %1").arg(i)),
                           1, i);
    mFxFrame->FillRemainingSpace(2, STRIPS_PER_ROW);
}

// Without a channel manager an empty list is passed on, which clears the frame. The DCA and MIDI
// updates do the same.
void cStripAssignmentsForm::UpdateMonitorFrame()
{
    cChannelManager *channels = StripAssignmentsFormDetail::Channels();
    RePopulateFrameWithStrips(channels != nullptr ? channels->GetVisibleMonitorChannels() : QList<cChannel *>(),
                              mMonitorFrame);
}

void cStripAssignmentsForm::UpdateDCAFrame()
{
    cChannelManager *channels = StripAssignmentsFormDetail::Channels();
    RePopulateFrameWithStrips(channels != nullptr ? channels->GetDCAChannels() : QList<cChannel *>(), mDCAFrame);
}

void cStripAssignmentsForm::UpdateMIDIFrame()
{
    cChannelManager *channels = StripAssignmentsFormDetail::Channels();
    RePopulateFrameWithStrips(channels != nullptr ? channels->GetMIDIStripChannels() : QList<cChannel *>(),
                              mMIDIFrame);
}

// Builds one layer widget for each of the six layers, with a drop receiver for each strip of the
// bank. Without hardware the strip count is 0 and the layers stay empty.
void cStripAssignmentsForm::CreateBankFrame(eBank bank)
{
    using namespace StripAssignmentsFormDetail;
    auto *widget = new cBankWidget(bank, mDestinationTabWidget->PageParent());
    widget->setObjectName(QStringLiteral("BankWidget%1").arg(int(bank) + 1));
    mBankWidgets.insert(bank, widget);
    cUIBankSwitcherManager *banks = Banks();
    const int strips = mSurfaceHardware != nullptr ? mSurfaceHardware->GetNumberOfStripsForBank(bank) : 0;
    cLayerWidget *next = nullptr;
    // Runs from F down to A because each layer widget takes the following one in its constructor:
    // F gets null, E gets F, and finally A gets B.
    for (int layer = NUMBER_OF_LAYERS - 1; layer >= 0; --layer)
    {
        auto *layerWidget = new cLayerWidget(next, nullptr);
        layerWidget->setObjectName(QStringLiteral("StripAssignLayerWidget%1").arg(layer));
        widget->AddLayer(UBYTE(layer), layerWidget);
        for (int strip = 0; strip < strips; ++strip)
        {
            // Without a bank manager the receiver is still made, holding the unused key, so the
            // row keeps its full number of places.
            const sChannelStripKey key = banks != nullptr
                                             ? banks->GetAssignedChannelStripKey(bank, UBYTE(layer), UBYTE(strip))
                                             : UNUSED_CHANNEL_KEY;
            auto *receiver =
                new cChannelStripDropReceiver(bank, UBYTE(layer), UBYTE(strip), key, StripSize(), layerWidget);
            // Gives each receiver of a bank its own number, counted from 1: strip 0 of layer B
            // gets 12 * 1 + 0 + 1 = 13, and strip 11 of layer F gets 72. Numbers stay distinct as
            // long as a bank has at most twelve strips.
            receiver->SetDynamicName(QStringLiteral("ChannelStripDropReceiver"),
                                     UBYTE(RECEIVER_NUMBERS_PER_LAYER * layer + strip + 1));
            layerWidget->AddStrip(UBYTE(strip), receiver);
            // Registered in both roles: a strip can be dropped here, and one already assigned can
            // be dragged away again.
            mDragAndDropFramework->RegisterSource(receiver);
            mDragAndDropFramework->RegisterReceiver(receiver);
        }
        next = layerWidget;
    }
}

// ------------------------------------------------- configuration and events

void cStripAssignmentsForm::UpdateAllLayers()
{
    // qAsConst keeps the loop from detaching, and so copying, the shared container.
    for (cBankWidget *widget : qAsConst(mBankWidgets))
        widget->UpdateLayers();
}

// Builds the input tabs anew, as the number of frames may differ. Count, array and frames have to
// be renewed in that order, because each step relies on the one before.
void cStripAssignmentsForm::InputConfigurationChanged()
{
    // Block selection is switched off first, before the frames it was installed on are replaced.
    mBlockSelectSwitch->SetState(0);
    cChannelManager *channels = StripAssignmentsFormDetail::Channels();
    mNumberOfInputFrames =
        channels != nullptr ? StripAssignmentsFormDetail::FramesFor(channels->GetVisibleInputChannels().size()) : 0;
    // Frees the pointers only. The old frames live under the old tab widget, which MakeRangeTabs
    // removes with deleteLater.
    delete[] mInputFrames;
    mInputFrames = new cStripDragSourcesFrame *[size_t(qMax(1, mNumberOfInputFrames))]();
    CreateInputsFrames();
    // Only the new tabs are scaled. Scaling the whole page again would enlarge what the
    // constructor has already scaled.
    cQVTScreenScaling::ScaleWidget(mInputRangeTabWidget);
    cQVTScreenScaling::ScaleWidgetUIChildren(mInputRangeTabWidget);
    UpdateAllLayers();
}

// The FX frame is refilled in place, while the mix tabs are replaced in full, with the same order
// of count, array and frames as for the inputs. The monitor, DCA and MIDI frames are not refreshed
// here.
void cStripAssignmentsForm::MixerConfigurationChanged()
{
    mBlockSelectSwitch->SetState(0);
    UpdateFxFrame();
    mNumberOfMixFrames = StripAssignmentsFormDetail::FramesFor(VisibleMixes().size());
    delete[] mMixFrames;
    mMixFrames = new cStripDragSourcesFrame *[size_t(qMax(1, mNumberOfMixFrames))]();
    CreateMixFrames();
    cQVTScreenScaling::ScaleWidget(mMixRangeTabWidget);
    cQVTScreenScaling::ScaleWidgetUIChildren(mMixRangeTabWidget);
    UpdateAllLayers();
}

// Events are applied in the order they arrived. One for a bank that has no widget on this page is
// skipped.
void cStripAssignmentsForm::BankConfigurationChangedSlot(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> events)
{
    for (const cUIBankSwitcherManager::sUIStripAssignmentEvent &event : qAsConst(events))
        if (cBankWidget *widget = mBankWidgets.value(event.mBank, nullptr))
            widget->BankConfigChanged(event);
}

// ----------------------------------------------------- layers and surface sync

eBank cStripAssignmentsForm::BankAtPosition(int position, bool *found) const
{
    // Searches the map from bank to position backwards. Where no bank has the position, the result
    // is BANK_LEFT, which is also a real answer, so callers that must tell the two apart pass
    // found.
    for (auto it = mBankTabIndexes.cbegin(); it != mBankTabIndexes.cend(); ++it)
        if (it.value() == position)
        {
            if (found != nullptr)
                *found = true;
            return it.key();
        }
    if (found != nullptr)
        *found = false;
    return BANK_LEFT;
}

// The radio group is where the page's shown layer is kept; each bank widget also remembers its own
// layer for when its tab comes back.
UBYTE cStripAssignmentsForm::SelectedLayer() const
{
    return UBYTE(mLayerRadio->mCurrentState);
}

// Moves the page to a layer without emitting LayerSelectionChangedSignal, so a layer that came
// from the surface is not sent back to it. This relies on the radio group's signal reaching
// LayerSelectionChanged directly: with a queued connection the flag would be down again before the
// slot ran.
void cStripAssignmentsForm::SelectLayerQuietly(UBYTE layer)
{
    mIgnoreLayerSelection = true;
    // An unchanged index is no signal, but the shown bank may have come to
    // this layer from another.
    if (layer == SelectedLayer())
        LayerSelectionChanged(layer);
    else
        mLayerRadio->SetSelectedButtonIndex(layer);
    mIgnoreLayerSelection = false;
}

// The index is a tab position, which need not equal the bank's value, hence the lookup.
void cStripAssignmentsForm::TabChanged(UBYTE index)
{
    bool found = false;
    const eBank bank = BankAtPosition(index, &found);
    BankChanged(found ? bank : BANK_LEFT);
}

// First half of a bank change. With syncing on, the surface connections are cut here and restored
// by FinishBankChange, so no layer passes between surface and page while the radio buttons still
// show the previous bank's layer.
void cStripAssignmentsForm::BankChanged(eBank bank)
{
    if (mSyncLayersWithSurface)
        CreateDynamicAssignments(1);
    // If another change arrives during the wait, it overwrites this, and FinishBankChange then
    // works with the latest bank.
    mCurrentBank = bank;
    // Links still being made may keep the builder busy for long: the
    // change finishes once it is idle, without holding up the screen.
    mBankChangeWait->Request();
}

bool cStripAssignmentsForm::IsBankChangePending() const
{
    return mBankChangeWait->IsWaiting();
}

// Second half of a bank change. If one bank was left on C and the newly shown one on A, the radio
// buttons go to A here, and nothing is signalled, since the bank was already on that layer.
void cStripAssignmentsForm::FinishBankChange()
{
    if (cBankWidget *widget = mBankWidgets.value(mCurrentBank, nullptr))
        SelectLayerQuietly(widget->GetSelectedLayer());
    // Reconnected only after the layer has been selected, so the surface link comes back once page
    // and bank agree.
    if (mSyncLayersWithSurface)
        CreateDynamicAssignments(0);
}

// Moves the current bank and, if it is linked, the other linked banks too. With three banks of
// which the first and third are linked, choosing layer C on the first also moves the third, while
// the second keeps its layer.
void cStripAssignmentsForm::LayerSelectionChanged(UBYTE layer)
{
    cUIBankSwitcherManager *banks = StripAssignmentsFormDetail::Banks();
    // The range check comes before the question to the manager, so a value such as NO_BANK outside
    // the left-to-right range is not passed to it.
    const bool currentLinked = banks != nullptr && mCurrentBank >= BANK_LEFT && mCurrentBank <= BANK_RIGHT &&
                               banks->GetBankLayerLinked(UBYTE(mCurrentBank));
    for (int position = 0; position < mBankTabIndexes.size(); ++position)
    {
        const eBank bank = BankAtPosition(position);
        // currentLinked is true only if banks is not null, so the call on the right is reached
        // only with a valid manager.
        const bool linked = currentLinked && banks->GetBankLayerLinked(UBYTE(bank));
        if (bank != mCurrentBank && !linked)
            continue;
        if (cBankWidget *widget = mBankWidgets.value(bank, nullptr))
            widget->LayerSelectionChanged(layer);
        // Sent once for each bank that moved. It gets to the surface only while
        // CreateDynamicAssignments has the signal connected.
        if (!mIgnoreLayerSelection)
            emit LayerSelectionChangedSignal(bank, layer);
    }
}

// Follows a layer press on the surface, and is connected only while syncing is on. Presses on a
// spilt bank are ignored, and layers above 5 are logged and dropped, since the page has no button
// for them.
void cStripAssignmentsForm::BankSwitcherLayerPressed(eBank bank, UBYTE layer, bool bankIsSpilt)
{
    if (bankIsSpilt)
        return;
    if (layer >= NUMBER_OF_LAYERS)
    {
        ERR_TRACE("Layer %d of bank %d is no layer of the page", int(layer), int(bank));
        return;
    }
    // The tab is requested before the layer because SelectLayerQuietly acts on mCurrentBank. Once
    // TabChanged has set the pressed bank, its widget remembers the new layer, and the later
    // FinishBankChange selects the same one. A bank without a tab falls back to position 0.
    mDestinationTabWidget->RequestTabChange(UBYTE(mBankTabIndexes.value(bank, 0)));
    SelectLayerQuietly(layer);
}

// Goes to the left bank and its layer A, as long as the value is not 0. The selection is quiet, so
// it does not send a layer to the surface.
void cStripAssignmentsForm::HomePressed(UBYTE value)
{
    if (value == 0)
        return;
    mDestinationTabWidget->RequestTabChange(UBYTE(mBankTabIndexes.value(BANK_LEFT, 0)));
    SelectLayerQuietly(0);
}

// When a spill ends, the bank returns to the layer the page remembers for it, first in its widget
// and then through the signal to the surface. Only this bank is treated; linked banks are not
// followed from here.
void cStripAssignmentsForm::BankSpiltChanged(eBank bank, bool spilt)
{
    cUIBankSwitcherManager *banks = StripAssignmentsFormDetail::Banks();
    if (banks == nullptr)
    {
        ERR_TRACE("Null BankSwitcherManager");
        return;
    }
    // The news comes queued: a spill's start heard only once the spill has
    // ended is still a start. Taken as an end, it would send the layer a
    // second time, after any layer the surface was turned to meanwhile.
    if (spilt || banks->GetBankSpilt(bank))
        return;
    cBankWidget *widget = mBankWidgets.value(bank, nullptr);
    if (widget == nullptr)
        return;
    const UBYTE layer = widget->GetSelectedLayer();
    widget->LayerSelectionChanged(layer);
    if (!mIgnoreLayerSelection)
        emit LayerSelectionChangedSignal(bank, layer);
}

// Runs after the page has been scaled, so the sizes in here are converted one by one. It also sets
// the starting state of syncing from the user's preference.
void cStripAssignmentsForm::CreateSetupMenuPopup()
{
    const QString title = tr("Strip Assignment Options");
    auto *menu = new cFormContextMenu(cQVTScreenScaling::GetScaledGeometry(0, 0, 240, 160).size(), this, title,
                                      Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    SetContextMenu(menu);
    menu->SetMenuPanelTitle(title);
    menu->SetHelpTag(QStringLiteral("StripAssignmentOptions"));

    mSyncLayersSwitch = new cSwitchWidget(menu->GetMenuPanel());
    mSyncLayersSwitch->setObjectName(QStringLiteral("SyncLayersSwitch"));
    mSyncLayersSwitch->setFixedSize(cQVTScreenScaling::GetScaledGeometry(0, 0, 55, 30).size());
    SetSwitchStyleAndFonts(mSyncLayersSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mSyncLayersSwitch->SetLabelText(QString());

    cPreferencesManagerClient *preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient();
    // Without a preferences client the option starts switched off.
    mSyncLayersWithSurface =
        preferences != nullptr && preferences->GetBoolPreference(PREF_SYNC_STRIP_ASSIGNS_LAYERS_WITH_SURFACE);
    // Set before StateChangedSignal is connected, so showing the stored value does not write it
    // back as if the user had changed it.
    mSyncLayersSwitch->SetState(mSyncLayersWithSurface ? 1 : 0);
    // The argument means remove, so it is the opposite of the option: 0 connects and 1
    // disconnects.
    CreateDynamicAssignments(mSyncLayersWithSurface ? 0 : 1);
    if (preferences != nullptr)
        connect(preferences, &cPreferencesManagerClient::SyncStripAssignsLayersWithSurfacePrefChange, this,
                &cStripAssignmentsForm::SetSyncLayersWithSurfacePref);
    connect(mSyncLayersSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cStripAssignmentsForm::SyncLayersSwitchChanged);

    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *label = new cLabeledComponent(tr("Sync Selected\nLayer With Surface"), fonts->mLabelStyle,
                                        mSyncLayersSwitch, menu->GetMenuPanel());
    label->setGeometry(cQVTScreenScaling::GetScaledGeometry(50, 50, 140, 100));
}

// Handles the user's own change: remember it, store it, then connect or disconnect. The comparison
// ends the echo when SetSyncLayersWithSurfacePref sets the switch, as the member already holds the
// new value by then.
void cStripAssignmentsForm::SyncLayersSwitchChanged(UBYTE state)
{
    const bool on = state != 0;
    if (on == mSyncLayersWithSurface)
        return;
    mSyncLayersWithSurface = on;
    // With no client the option still takes effect on this page, but it is not stored.
    if (cPreferencesManagerClient *preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient())
        preferences->SetSyncStripAssignsLayersWithSurface(on ? 1 : 0);
    CreateDynamicAssignments(on ? 0 : 1);
}

// Takes over a change of the stored preference. The member is set before the switch, so the signal
// the switch sends finds nothing new and does not store the preference again.
void cStripAssignmentsForm::SetSyncLayersWithSurfacePref(bool on)
{
    mSyncLayersWithSurface = on;
    if (mSyncLayersSwitch != nullptr && mSyncLayersSwitch->GetState() != (on ? 1 : 0))
        mSyncLayersSwitch->SetState(on ? 1 : 0);
    // May repeat a state that is already in force. That changes nothing, because connections are
    // unique and cutting an absent one has no effect.
    CreateDynamicAssignments(on ? 0 : 1);
}

// Handles three connections together: layer presses and spill changes coming from the surface, and
// layer changes going to it. A nonzero argument cuts them and 0 makes them.
void cStripAssignmentsForm::CreateDynamicAssignments(UBYTE remove)
{
    // Before a first bank is chosen there is no layer to keep in step, so the call is dropped and
    // not remembered. The constructor therefore chooses the bank before it creates the options
    // menu.
    if (mCurrentBank == StripAssignmentsFormDetail::NO_BANK)
        return;
    cUIBankSwitcherManager *banks = StripAssignmentsFormDetail::Banks();
    if (banks == nullptr)
    {
        ERR_TRACE("Null BankSwitcherManager");
        return;
    }
    if (remove != 0)
    {
        // Names each signal and slot in full, so the other connections between the page and the
        // manager, such as HomePressed, stay in place.
        disconnect(banks, &cUIBankSwitcherManager::BankSwitcherLayerPressed, this,
                   &cStripAssignmentsForm::BankSwitcherLayerPressed);
        disconnect(banks, &cUIBankSwitcherManager::BankSpiltChanged, this, &cStripAssignmentsForm::BankSpiltChanged);
        disconnect(this, &cStripAssignmentsForm::LayerSelectionChangedSignal, banks,
                   &cUIBankSwitcherManager::ChangeBankSwitcherLayerIfNotSpilt);
        return;
    }
    // Each once, however the option came to be on.
    connect(banks, &cUIBankSwitcherManager::BankSwitcherLayerPressed, this,
            &cStripAssignmentsForm::BankSwitcherLayerPressed, Qt::UniqueConnection);
    connect(banks, &cUIBankSwitcherManager::BankSpiltChanged, this, &cStripAssignmentsForm::BankSpiltChanged,
            Qt::UniqueConnection);
    connect(this, &cStripAssignmentsForm::LayerSelectionChangedSignal, banks,
            &cUIBankSwitcherManager::ChangeBankSwitcherLayerIfNotSpilt, Qt::UniqueConnection);
}
