/*
 * Edits one custom meter layout: strips from tabbed source pages are dragged or tapped into a
 * grid, and the result is stored or discarded. The grid holds the working copy and the manager
 * client the stored one; whether there are unsaved changes is found by comparing the two, not by a
 * flag. Apply sends the grid to the client through a queued signal, and changes in the client come
 * back through CustomMeteringChanged, which refills the grid. Closing goes through CheckClose,
 * which asks about unsaved changes unless mCloseAccepted says the answer has been given. CreateUI
 * works in design units up to its one scaling and in scaled sizes after it, and later page
 * rebuilds depend on that order.
 */
#include "TouchScreen/Forms/Metering/CustomMeteringEditMenu.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/CustomMeteringManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QVTQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"
#include "QVTQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Metering/StripLayoutWidget.h"

#include <QCoreApplication>

namespace CustomMeteringEditMenuDetail
{
using tRows = QList<QList<sChannelStripKey>>;
using E = cCustomMeteringEditMenu;

// Index of the first FX return, counted on from the sends so that object names and strip indices
// of the two rows stay apart for up to 16 sends.
constexpr int FX_RETURN_FIRST_INDEX = 16;
constexpr int HINT_WIDTH = 100;
constexpr int HINT_HEIGHT = 78;
constexpr int HINT_ICON = 50;
// In design units. The grid fills this panel, and the drag hint is centred over it from the same
// numbers.
const QRect DESTINATION_PANEL(7, 321, 906, 230);
// The inner page tab widgets of "Ip" and "Mix", and the one frame of "FX"
// and "Mon", within their source pages.
const QRect PAGE_TABS(8, 8, 632, 257);
const QRect SINGLE_FRAME(8, 48, 630, 217);
const QRect SOURCE_PAGE(0, 0, 640, 265);
// In the extras panel (41 wide): one strip frame, centred across.
const QRect EXTRAS_FRAME(4, 87, 33, 98);

double Factor()
{
    return cScreenScaling::GetScalingFactor();
}

// Looked up on each use and may be null; the callers then work with empty channel lists.
cChannelManager *Channels()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

cCustomMeteringManagerClient *Client()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetCustomMeteringManagerClient() : nullptr;
}

QList<cChannel *> VisibleInputs()
{
    cChannelManager *channels = Channels();
    return channels != nullptr ? channels->GetVisibleInputChannels() : QList<cChannel *>();
}

// The mix outputs without the FX sends, which the FX page offers.
QList<cChannel *> VisibleMixes()
{
    cChannelManager *channels = Channels();
    return channels != nullptr ? channels->GetVisibleMixOutputChannelsWithoutFXSends() : QList<cChannel *>();
}

// An empty grid and a layout of one row without strips are both the blank
// layout.
bool SameLayout(const tRows &grid, const tRows &stored)
{
    // Only these two forms count as the same blank: a grid of two empty rows still differs from an
    // empty stored layout, and so counts as a change.
    const tRows oneEmptyRow{QList<sChannelStripKey>()};
    return grid == stored || (grid.isEmpty() && stored == oneEmptyRow) || (stored.isEmpty() && grid == oneEmptyRow);
}

// An input page's label names its first and last channel.
QString InputPageLabel(const QList<cChannel *> &page)
{
    // Uses the channels' own zero-based numbers, not their positions, so visible channels 0, 4 and
    // 9 give "1-10". The page must not be empty, as first() and last() need an element.
    const int first = page.first()->GetChannelStripKey().mChannelStripNumber + 1;
    const int last = page.last()->GetChannelStripKey().mChannelStripNumber + 1;
    return QCoreApplication::translate("cCustomMeteringEditMenu", "%1-%2", "Tab label").arg(first).arg(last);
}

QString MixPageLabel(int page, int mixes)
{
    // Counts positions in the list of mixes, unlike the input label. If a page held 32 strips,
    // page 1 of 40 mixes would read "33-40": the qMin keeps the last page from naming mixes that
    // do not exist.
    const int first = E::STRIPS_PER_PAGE * page + 1;
    const int last = qMin(mixes, E::STRIPS_PER_PAGE * page + E::STRIPS_PER_PAGE);
    return QCoreApplication::translate("cCustomMeteringEditMenu", "%1-%2", "Tab label").arg(first).arg(last);
}

// The rectangle is in design units, so buttons have to be made before CreateUI scales the form.
cSwitchWidget *MakeButton(QWidget *parent, const char *name, const QString &style, const QString &label,
                          const QRect &rect)
{
    auto *button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->SetMomentary(true);
    SetSwitchStyleAndFonts(button, style);
    button->SetLabelText(label);
    button->setGeometry(rect);
    return button;
}

cStyledPanel *MakeInsetPanel(QWidget *parent, const char *name, const QRect &rect)
{
    auto *panel = new cStyledPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->SetStyle(QStringLiteral("INSET"));
    panel->setGeometry(rect);
    return panel;
}
} // namespace CustomMeteringEditMenuDetail

cCustomMeteringEditMenu::cCustomMeteringEditMenu(UBYTE layoutIndex, const cControlData &controlData,
                                                 QWidget *parent)
    : cFormBase(controlData, parent), mLayoutIndex(layoutIndex)
{
    using namespace CustomMeteringEditMenuDetail;
    // The queued connections below copy the layout into an event, and Qt cannot queue an argument
    // whose type is not registered.
    qRegisterMetaType<tCustomMeters>();
    setObjectName(QStringLiteral("CustomMeteringEditMenu"));
    SetHelpTag(QStringLiteral("CustomMetersSetup"));
    // Makes the grid, the buttons and the drag framework that all the connections below refer to.
    CreateUI();

    // Queued, so the state is checked after the grid has finished the change it reports.
    connect(mLayoutGrid, &cStripLayoutWidget::StateChanged, this, &cCustomMeteringEditMenu::ValidateState,
            Qt::QueuedConnection);
    connect(mLayoutGrid, &cStripLayoutWidget::AtMaxNumberOfRows, mAddRowButton,
            [this](bool atMax) { mAddRowButton->setEnabled(!atMax); });
    connect(mLayoutGrid, &cStripLayoutWidget::CanRemoveRowChanged, mRemoveRowButton, &QWidget::setEnabled);

    // The first load takes the same path as a later change from the client. The row buttons are
    // connected before it, so what the grid reports while loading already reaches them.
    CustomMeteringChanged(GetStoredLayout(), mLayoutIndex);

    // Without a client the menu still opens with a blank layout, but what Apply sends reaches
    // nobody; hence the trace.
    if (cCustomMeteringManagerClient *client = Client())
    {
        // The queued save runs after Apply has returned, so the stored layout is still the old one
        // while the form asks to close. mCloseAccepted bridges that gap.
        connect(this, &cCustomMeteringEditMenu::RequestSaveChanges, client,
                &cCustomMeteringManagerClient::SetCustomMetering, Qt::QueuedConnection);
        connect(client, &cCustomMeteringManagerClient::CustomMeteringChanged, this,
                &cCustomMeteringEditMenu::CustomMeteringChanged, Qt::QueuedConnection);
    }
    else
        ERR_TRACE("No custom metering manager client: custom meter layout %d cannot be stored", int(mLayoutIndex));
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cCustomMeteringEditMenu::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cCustomMeteringEditMenu::InputConfigurationChanged);
    }
    // The three slots serve the strips of the source pages; each one first turns away the grid's
    // own slots with IsSourceStrip.
    connect(mDragAndDropFramework, &cDragAndDropFramework::DragSourceMousePressed, this,
            &cCustomMeteringEditMenu::SourceStripPressed);
    connect(mDragAndDropFramework, &cDragAndDropFramework::DragSourceMouseDragging, this,
            &cCustomMeteringEditMenu::SourceStripDragging);
    connect(mDragAndDropFramework, &cDragAndDropFramework::DragSourceMouseReleased, this,
            &cCustomMeteringEditMenu::SourceStripReleased);
    ValidateState();
}

cCustomMeteringEditMenu::~cCustomMeteringEditMenu()
{
    // The popup goes with the form's children, after the form: it may not
    // reach back into it on the way.
    cPopupMessage::LayeredParentGone(this);
    // The widgets on the layers die with the form's children, when the form
    // is no longer one to be told.
    for (const sLayeredWidgetDetail &entry : qAsConst(mLocalLayerWidgets))
        disconnect(entry.mWidget, &QObject::destroyed, this, &cCustomMeteringEditMenu::DropDestroyedWidget);
    // The grid's slots leave the framework when the grid goes, so the grid
    // goes first.
    delete mLayoutGrid;
    mLayoutGrid = nullptr;
}

// ------------------------------------------------------------------ building

void cCustomMeteringEditMenu::CreateUI()
{
    using namespace CustomMeteringEditMenuDetail;
    // Everything of the layout table in design units, scaled once below;
    // the strip frames lay themselves out and are placed scaled.
    resize(DESIGN_WIDTH, DESIGN_HEIGHT);
    mBasePanel = new QWidget(this);
    mBasePanel->setObjectName(QStringLiteral("mBasePanel"));
    mBasePanel->setGeometry(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT);

    // Made before any source page, because MakeSource registers every strip with it.
    mDragAndDropFramework = new cDragAndDropFramework(this);
    mDragAndDropFramework->mEmitSourceSignals = true;

    mCloseButton = MakeButton(mBasePanel, "mCloseButton", MOMENTARY_RED, tr("Close", "Button label"),
                              QRect(860, 3, 55, 30));
    connect(mCloseButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::Close);

    mSourceTabWidget = new cTabWidget(mBasePanel);
    mSourceTabWidget->setGeometry(95, 42, 684, 273);
    mSourceTabWidget->Init(35, 0, cTabWidgetStyles::GetLeftEdgeTabWidgetStyle());
    mSourceTabWidget->SetObjectName(QStringLiteral("Source"));
    QWidget *pages = mSourceTabWidget->PageParent();
    auto *inputPage = new cTabLinkedWidget(pages);
    auto *fxPage = new cTabLinkedWidget(pages);
    auto *mixPage = new cTabLinkedWidget(pages);
    auto *monitorPage = new cTabLinkedWidget(pages);
    inputPage->setObjectName(QStringLiteral("InputPage"));
    fxPage->setObjectName(QStringLiteral("FXPage"));
    mixPage->setObjectName(QStringLiteral("MixPage"));
    monitorPage->setObjectName(QStringLiteral("MonitorPage"));
    for (QWidget *page : {static_cast<QWidget *>(inputPage), static_cast<QWidget *>(fxPage),
                          static_cast<QWidget *>(mixPage), static_cast<QWidget *>(monitorPage)})
        page->setGeometry(SOURCE_PAGE);
    // Kept as parents for the inner tab widgets, which are replaced on a configuration change
    // while these pages stay.
    mInputPage = inputPage;
    mMixPage = mixPage;

    mFXFrame = new cStripDragSourcesFrame(mDragAndDropFramework, 0, 0, fxPage);
    mFXFrame->setObjectName(QStringLiteral("FX Frame"));
    mFXFrame->setGeometry(cQVTScreenScaling::GetScaledGeometry(SINGLE_FRAME));
    mMonitorFrame = new cStripDragSourcesFrame(mDragAndDropFramework, 0, 0, monitorPage);
    mMonitorFrame->setObjectName(QStringLiteral("Monitor Frame"));
    mMonitorFrame->setGeometry(cQVTScreenScaling::GetScaledGeometry(SINGLE_FRAME));
    // mLayeredLayout is still null here, so RebuildPages leaves these first pages unscaled for the
    // scaling of the whole form further down.
    CreateInputPages();
    FillFXFrame();
    CreateMixPages();
    cChannelManager *channels = Channels();
    FillFrame(mMonitorFrame, channels != nullptr ? channels->GetVisibleMonitorChannels() : QList<cChannel *>());

    auto *sources = new cTabGroup;
    sources->AddTab(tr("Ip", "Tab label"), inputPage);
    sources->AddTab(tr("FX", "Tab label"), fxPage);
    sources->AddTab(tr("Mix", "Tab label"), mixPage);
    sources->AddTab(tr("Mon", "Tab label"), monitorPage);
    mSourceTabWidget->AddTabGroup(sources);
    mSourceTabWidget->ShowTabGroup(sources);

    mExtrasPanel = MakeInsetPanel(mBasePanel, "mExtrasPanel", QRect(784, 42, 41, 273));
    mExtrasWidget = new cStripDragSourcesFrame(mDragAndDropFramework, 0, 0, mExtrasPanel);
    mExtrasWidget->setObjectName(QStringLiteral("mExtrasWidget"));
    mExtrasWidget->setGeometry(cQVTScreenScaling::GetScaledGeometry(EXTRAS_FRAME));
    // The blank strip is a drag source like any channel strip, with UNUSED_CHANNEL_KEY as its key,
    // so pressing, dragging and releasing it run through the same slots.
    auto *blank = new cChannelStripDragSource(UNUSED_CHANNEL_KEY, int(STRIP_WIDTH * Factor()), this);
    blank->setObjectName(QStringLiteral("Blank Strip Drag Source"));
    mDragAndDropFramework->RegisterSource(blank);
    mExtrasWidget->AddStrip(0, blank, 0, 0);

    mDestinationPanel = MakeInsetPanel(mBasePanel, "mDestinationPanel", DESTINATION_PANEL);

    mApplyButton = MakeButton(mBasePanel, "mApplyButton", MOMENTARY_GREEN,
                              tr("Apply", "Button label"), QRect(345, 558, 100, 30));
    connect(mApplyButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::Apply);
    mResetButton = MakeButton(mBasePanel, "mResetButton", MOMENTARY_RED,
                              tr("Discard", "Button label"), QRect(475, 558, 100, 30));
    connect(mResetButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::Reset);
    mAddRowButton = MakeButton(mBasePanel, "mAddRowButton", MOMENTARY_DEFAULT, tr("Add Row"),
                               QRect(660, 558, 100, 30));
    // Checks the state at once, without waiting for the queued StateChanged. A second check
    // afterwards does no harm, as ValidateState merely works everything out again.
    connect(mAddRowButton, &cSwitchWidget::Released, this,
            [this]
            {
                mLayoutGrid->AddRow();
                ValidateState();
            });
    mRemoveRowButton = MakeButton(mBasePanel, "mRemoveRowButton", MOMENTARY_RED, tr("Delete Row"),
                                  QRect(790, 558, 100, 30));
    // Stays off until the grid signals through CanRemoveRowChanged that a row can go.
    mRemoveRowButton->setEnabled(false);
    connect(mRemoveRowButton, &cSwitchWidget::Released, this,
            [this]
            {
                mLayoutGrid->DeleteLastRow(true);
                ValidateState();
            });

    // Must run once, after everything given in design units and before everything below that is
    // sized from scaled widgets. A second run would scale the form twice.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    // What follows is made at its scaled size.
    mLayeredLayout = new cLayeredWidgetLayout(QRect(QPoint(0, 0), size()), this);
    // From now on a non-null mLayeredLayout tells RebuildPages that the form has been scaled and
    // that new pages must be scaled on their own.
    mLayeredLayout->SetBaseWidget(mBasePanel);
    mDragAndDropFramework->SetLayeredWidgetLayout(mLayeredLayout);

    // Made after the scaling, since its geometry is read from the size of the scaled panel.
    mLayoutGrid = new cStripLayoutWidget(mDragAndDropFramework, mDestinationPanel);
    mLayoutGrid->setObjectName(QStringLiteral("StripLayoutWidget"));
    mLayoutGrid->setGeometry(QRect(QPoint(0, 0), mDestinationPanel->size()));

    const double s = Factor();
    auto *icon = new cImageWidget;
    icon->setObjectName(QStringLiteral("DragHintIcon"));
    icon->SetImage(cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(
                       QSize(int(HINT_ICON * s), int(HINT_ICON * s)), QStringLiteral("DROP_HERE")),
                   cImageWidget::FIXED_TO_IMAGE);
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mDragHint = new cLabeledComponent(mBasePanel);
    mDragHint->Init(tr("Drag here"), fonts != nullptr ? fonts->mLabelStyle : sFontStyle(), icon, 4,
                    LABEL_ALIGNMENT_BELOW);
    mDragHint->setObjectName(QStringLiteral("mDragHint"));
    // Drops and presses go through to the grid under it.
    mDragHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Centres the hint over the destination panel: (906 - 100) / 2 + 7 = 410 across and (230 - 78)
    // / 2 + 321 = 397 down, in design units, scaled in the next step.
    const QRect hint((DESTINATION_PANEL.width() - HINT_WIDTH) / 2 + DESTINATION_PANEL.x(),
                     (DESTINATION_PANEL.height() - HINT_HEIGHT) / 2 + DESTINATION_PANEL.y(), HINT_WIDTH,
                     HINT_HEIGHT);
    mDragHint->setGeometry(cQVTScreenScaling::GetScaledGeometry(hint));
    // The hint and the destination panel share a parent, so the hint has to be on top to be seen
    // over the grid.
    mDragHint->raise();

    CreatePopup();
}

void cCustomMeteringEditMenu::CreatePopup()
{
    // One popup serves Close and CheckClose for the life of the form; its answers come to
    // ActionPopupResult. It takes the form's size, so it is made after the scaling.
    mUnsavedChangesPopup =
        new cPopupMessage(this, tr("Unsaved Changes"), tr("Apply/Discard alterations or press Cancel to return."),
                          BUTTONS_APPLY_DISCARD_CANCEL, MESSAGE_ICON_WARNING, true, true, this, false);
    mUnsavedChangesPopup->SetScreenDimensions(width(), height());
    mUnsavedChangesPopup->hide();
}

void cCustomMeteringEditMenu::CreateInputPages()
{
    // Serves the first build and every rebuild: mInputTabWidget is null the first time, later it
    // is the widget to be replaced.
    mInputTabWidget = RebuildPages(mInputTabWidget, mInputFrames, QStringLiteral("Input"),
                                   QStringLiteral("Inputs Frame %1"), CustomMeteringEditMenuDetail::VisibleInputs(),
                                   true, mInputPage);
}

void cCustomMeteringEditMenu::CreateMixPages()
{
    mMixTabWidget = RebuildPages(mMixTabWidget, mMixFrames, QStringLiteral("Mix"), QStringLiteral("Mixes Frame %1"),
                                 CustomMeteringEditMenuDetail::VisibleMixes(), false, mMixPage);
}

cTabWidget *cCustomMeteringEditMenu::RebuildPages(cTabWidget *previous, QList<cStripDragSourcesFrame *> &frames,
                                                  const QString &name, const QString &frameName,
                                                  const QList<cChannel *> &channels, bool inputs, QWidget *parent)
{
    using namespace CustomMeteringEditMenuDetail;
    if (previous != nullptr)
    {
        // Later, with its frames: the pointer may still hold one of its
        // strips, whose release must reach it.
        previous->hide();
        previous->deleteLater();
    }
    // The frames are not deleted here: they are children of the old tab widget and go with it.
    frames.clear();
    auto *tabs = new cTabWidget(parent);
    tabs->setGeometry(PAGE_TABS);
    tabs->Init(35, 5, cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle());
    tabs->SetObjectName(name);
    auto *group = new cTabGroup;
    // Rounds up, so a last page that is not full still gets a tab. If a page held 32 strips, 33
    // channels would make 2 pages; no channels make none.
    const int pageCount = (channels.size() + STRIPS_PER_PAGE - 1) / STRIPS_PER_PAGE;
    for (int i = 0; i < pageCount; ++i)
    {
        // mid() cuts the last page short where the channels end. Thanks to the page count no page
        // is empty, which InputPageLabel relies on.
        const QList<cChannel *> page = channels.mid(STRIPS_PER_PAGE * i, STRIPS_PER_PAGE);
        auto *frame = new cStripDragSourcesFrame(mDragAndDropFramework, 0, 0, tabs->PageParent());
        frame->setObjectName(frameName.arg(i));
        FillFrame(frame, page);
        frames.append(frame);
        group->AddTab(inputs ? InputPageLabel(page) : MixPageLabel(i, channels.size()), frame);
    }
    tabs->AddTabGroup(group);
    tabs->SetPaneMargins(0, 0, 0, 0);
    // Without channels the group has no tab that could be shown.
    if (pageCount > 0)
        tabs->ShowTabGroup(group);
    // Pages rebuilt after construction miss the form's one scaling.
    if (mLayeredLayout != nullptr)
    {
        cQVTScreenScaling::ScaleWidget(tabs);
        cQVTScreenScaling::ScaleWidgetUIChildren(tabs);
        // Qt does not show a child added to a parent that is already visible until it is told to;
        // the first pages appear together with the form.
        tabs->show();
    }
    return tabs;
}

void cCustomMeteringEditMenu::FillFrame(cStripDragSourcesFrame *frame, const QList<cChannel *> &channels)
{
    // The frame may hold strips from an earlier fill, so it is emptied first.
    frame->Clear();
    // The position follows from the index: with rows of 16, strip 17 would go to row 1, column 1.
    for (int i = 0; i < channels.size(); ++i)
        frame->AddStrip(i, MakeSource(channels.at(i)->GetChannelStripKey(), i), i / STRIPS_PER_ROW,
                        i % STRIPS_PER_ROW);
    // A frame is filled up to two rows, so a short page keeps the same grid as a full one.
    frame->FillRemainingSpace(2, STRIPS_PER_ROW);
}

void cCustomMeteringEditMenu::FillFXFrame()
{
    using namespace CustomMeteringEditMenuDetail;
    mFXFrame->Clear();
    cChannelManager *channels = Channels();
    const QList<cChannel *> sends = channels != nullptr ? channels->GetVisibleFXSendChannels() : QList<cChannel *>();
    const QList<cChannel *> returns =
        channels != nullptr ? channels->GetVisibleFXReturnChannels() : QList<cChannel *>();
    // Sends go in the upper row, returns in the lower, however many sends there are. The third
    // return, i = 2, gets index 18 and sits in row 1, column 2.
    for (int i = 0; i < sends.size(); ++i)
        mFXFrame->AddStrip(i, MakeSource(sends.at(i)->GetChannelStripKey(), i), 0, i);
    for (int i = 0; i < returns.size(); ++i)
        mFXFrame->AddStrip(FX_RETURN_FIRST_INDEX + i,
                           MakeSource(returns.at(i)->GetChannelStripKey(), FX_RETURN_FIRST_INDEX + i), 1, i);
    mFXFrame->FillRemainingSpace(2, STRIPS_PER_ROW);
}

// Each strip is made at its scaled width, so it needs no later scaling, and is registered with the
// framework, on which its drags depend.
cChannelStripDragSource *cCustomMeteringEditMenu::MakeSource(const sChannelStripKey &key, int index)
{
    auto *source = new cChannelStripDragSource(key, int(STRIP_WIDTH * CustomMeteringEditMenuDetail::Factor()), this);
    source->setObjectName(QStringLiteral("Channel Strip Drag Source %1").arg(index));
    mDragAndDropFramework->RegisterSource(source);
    return source;
}

// ------------------------------------------------------------ local layers

int cCustomMeteringEditMenu::FindLocalRecord(const QWidget *widget) const
{
    // AddToLocalLayer keeps one record per widget, so the first match is the one wanted; -1 means
    // the widget has none.
    for (int i = 0; i < mLocalLayerWidgets.size(); ++i)
        if (mLocalLayerWidgets[i].mWidget == widget)
            return i;
    return -1;
}

void cCustomMeteringEditMenu::DropDestroyedWidget(QObject *widget)
{
    // Runs while the widget is being destroyed, so the pointer is compared and not used otherwise.
    // Going backwards, a removal does not shift the entries still to be looked at.
    for (int i = mLocalLayerWidgets.size() - 1; i >= 0; --i)
        if (mLocalLayerWidgets[i].mWidget == widget)
            mLocalLayerWidgets.removeAt(i);
}

void cCustomMeteringEditMenu::AddToLocalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking)
{
    if (widget == nullptr)
        return;
    // A widget added again is moved: its old record and layer go first, so it never has two
    // records.
    const int existing = FindLocalRecord(widget);
    if (existing >= 0)
    {
        mLocalLayerWidgets.removeAt(existing);
        mLayeredLayout->RemoveFromLayer(widget);
    }
    const sLayeredWidgetDetail detail{widget, rect, layer, blocking};
    mLocalLayerWidgets.append(detail);
    // Moving a widget does not undo this connection, so Qt::UniqueConnection keeps the slot from
    // being connected twice.
    connect(widget, &QObject::destroyed, this, &cCustomMeteringEditMenu::DropDestroyedWidget, Qt::UniqueConnection);
    mLayeredLayout->AddToLayer(detail);
}

void cCustomMeteringEditMenu::RemoveFromLocalLayer(QWidget *widget)
{
    if (widget == nullptr)
        return;
    const int existing = FindLocalRecord(widget);
    if (existing >= 0)
    {
        mLocalLayerWidgets.removeAt(existing);
        // With the record gone there is nothing left to drop when the widget dies. AddToLocalLayer
        // connects again if it comes back.
        disconnect(widget, &QObject::destroyed, this, &cCustomMeteringEditMenu::DropDestroyedWidget);
    }
    // Done for a widget without a record as well. It ends up hidden and a child of the form, so
    // the form deletes it unless someone else does so earlier.
    mLayeredLayout->RemoveFromLayer(widget);
    widget->hide();
    widget->setParent(this);
}

// ------------------------------------------------------------------- state

QList<QList<sChannelStripKey>> cCustomMeteringEditMenu::GetStoredLayout() const
{
    cCustomMeteringManagerClient *client = CustomMeteringEditMenuDetail::Client();
    // Without a client the stored layout is empty, which SameLayout treats as blank, so an
    // untouched grid counts as unchanged.
    return client != nullptr ? client->GetCustomMetering(mLayoutIndex) : QList<QList<sChannelStripKey>>();
}

bool cCustomMeteringEditMenu::TabCanClose()
{
    using namespace CustomMeteringEditMenuDetail;
    // Compares contents, so a change undone by hand counts as no change and needs no question.
    return SameLayout(mLayoutGrid->GetAllRepresentedChannels(), GetStoredLayout());
}

bool cCustomMeteringEditMenu::CheckClose()
{
    // After Apply the queued save has not yet reached the client and the comparison would still
    // find a difference. The flag lets that one close through and is used up by it.
    if (mCloseAccepted || TabCanClose())
    {
        mCloseAccepted = false;
        return true;
    }
    // The close is refused for now; the answer to the popup asks for it again.
    mUnsavedChangesPopup->Display(UI_LAYER_POPUP);
    return false;
}

void cCustomMeteringEditMenu::HasBeenClosed()
{
    // Also cleared here, so that an accepted close cannot carry over and skip the question the
    // next time.
    mCloseAccepted = false;
}

void cCustomMeteringEditMenu::ValidateState()
{
    // Apply and Discard follow the comparison with the store, while the hint depends on the grid
    // alone: a stored layout emptied by hand shows the hint and leaves both buttons on.
    const bool dirty = !TabCanClose();
    mApplyButton->setEnabled(dirty);
    mResetButton->setEnabled(dirty);
    mDragHint->setVisible(mLayoutGrid->IsEmpty());
}

void cCustomMeteringEditMenu::LoadStoredLayout()
{
    // SetStrips refills the grid, so the highlighted slot is let go first; mDropTarget must not
    // outlast the slot it points to.
    ClearDropTarget();
    mLayoutGrid->SetStrips(GetStoredLayout());
    ValidateState();
}

void cCustomMeteringEditMenu::CustomMeteringChanged(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex)
{
    // The client reports changes of every custom layout; those with another index do not concern
    // this form.
    if (CustomViewIndex != mLayoutIndex)
        return;
    ClearDropTarget();
    // Takes the strips from the signal, not from the store. They replace whatever is in the grid,
    // edits not yet applied included.
    mLayoutGrid->SetStrips(Strips);
    ValidateState();
}

void cCustomMeteringEditMenu::MixerConfigurationChanged()
{
    // A mixer change concerns the FX and mix sources, so the input pages are left as they are. The
    // grid is then loaded again from the store, which drops unapplied edits.
    FillFXFrame();
    CreateMixPages();
    LoadStoredLayout();
}

void cCustomMeteringEditMenu::InputConfigurationChanged()
{
    CreateInputPages();
    LoadStoredLayout();
}

// ----------------------------------------------------------------- actions

void cCustomMeteringEditMenu::Apply()
{
    // The order counts: the grid is read and sent first, and the flag is set before RequestClose,
    // because CheckClose may run inside that signal.
    emit RequestSaveChanges(mLayoutGrid->GetAllRepresentedChannels(), mLayoutIndex);
    mCloseAccepted = true;
    emit RequestClose();
}

void cCustomMeteringEditMenu::Reset()
{
    // A grid that matches the store is not filled again; the buttons and the hint are brought up
    // to date either way.
    if (!TabCanClose())
    {
        ClearDropTarget();
        mLayoutGrid->SetStrips(GetStoredLayout());
    }
    ValidateState();
}

void cCustomMeteringEditMenu::Close()
{
    // Asks before requesting the close, so a form with changes shows its popup without starting to
    // close.
    if (TabCanClose())
        emit RequestClose();
    else
        mUnsavedChangesPopup->Display(UI_LAYER_POPUP);
}

void cCustomMeteringEditMenu::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if (source != mUnsavedChangesPopup)
    {
        ERR_TRACE("Unknown popup");
        return;
    }
    // Apply closes the form itself. Cancel matches neither branch, so the form stays open with its
    // edits.
    if (result == MESSAGE_RESULT_POSITIVE)
        Apply();
    else if (result == MESSAGE_RESULT_NEGATIVE)
    {
        // Puts the stored layout back before closing, so the discarded edits are gone from the
        // grid if the form is shown again.
        Reset();
        mCloseAccepted = true;
        emit RequestClose();
    }
}

// -------------------------------------------------------- source gestures

bool cCustomMeteringEditMenu::IsSourceStrip(const cDragSource *source) const
{
    // Slots of the grid are drag sources of the same framework; the grid
    // handles their drags.
    return qobject_cast<const cChannelStripDragSource *>(source) != nullptr &&
           qobject_cast<const cMeterStripDropReceiver *>(source) == nullptr;
}

void cCustomMeteringEditMenu::ClearDropTarget()
{
    // Has no effect without a target, so every path may call it first without asking.
    if (mDropTarget != nullptr)
        mDropTarget->SetDisplayAsDropTarget(nullptr, false);
    mDropTarget = nullptr;
}

void cCustomMeteringEditMenu::SourceStripPressed(cDragSource *Source)
{
    if (!IsSourceStrip(Source))
        return;
    ClearDropTarget();
    // Marks the slot where a tap, a press and release without dragging, will put the strip.
    cMeterStripDropReceiver *target = mLayoutGrid->GetLastEmptyReceiver();
    // A single full row is given an empty one below it to receive the strip. With several rows and
    // none empty there is no target, and the press does nothing.
    if (target == nullptr && mLayoutGrid->GetNumberOfRows() == 1)
    {
        mLayoutGrid->AddEmptyRow();
        target = mLayoutGrid->GetLastEmptyReceiver();
    }
    if (target == nullptr)
        return;
    target->SetDisplayAsDropTarget(Source, true);
    mDropTarget = target;
}

void cCustomMeteringEditMenu::SourceStripDragging(cDragSource *Source)
{
    // Once the strip moves, the place for a tap no longer applies, so its highlight goes.
    if (IsSourceStrip(Source))
        ClearDropTarget();
}

void cCustomMeteringEditMenu::SourceStripReleased(cDragSource *Source)
{
    if (!IsSourceStrip(Source))
        return;
    ClearDropTarget();
    // Looked up anew, because ClearDropTarget has just set mDropTarget to null. The row added by
    // the press is found here too.
    cMeterStripDropReceiver *target = mLayoutGrid->GetLastEmptyReceiver();
    if (target == nullptr)
        return;
    // Carries out the drop without a drag: the receiver is given the source first, then the source
    // is told which receiver took it.
    target->DropAction(Source);
    Source->DropEvent(target);
}
