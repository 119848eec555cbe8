/*
 * Builds the source selector page and keeps its parts on one current selector. The constructor
 * counts the frames, CreateUI places the widgets at unscaled coordinates, the form is scaled, and
 * then the Off strip and the name popup are added. A choice in the list enters at
 * SourceSelectorChanged, which stores the number and hands it to the fade relay, the popups, the
 * slots and the strips. Configuration signals recount and rebuild the input or mix frames, after
 * the old strips have left the drag framework. Without a selector manager the page still comes up,
 * with blank list items and unlinked fades.
 */
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SourceSelectPageProtocol.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TabLinkedSquishableWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectChannelStripDragSource.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectDropReceiver.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectDropWidget.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectFadeRelay.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectNameLevelPopup.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectPopup.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace SourceSelectFormDetail
{
// Unscaled form coordinates. The point lies inside the source tabs' rectangle (x 7 to 763, y 7 to
// 287), so the strip sits on top of the tabs and has to be raised above them.
constexpr int OFF_STRIP_X = 708;
constexpr int OFF_STRIP_Y = 120;

double Factor()
{
    return cScreenScaling::GetScalingFactor();
}

// Cuts the fraction off rather than rounding: at a factor of 1.25, 34 * 1.25 = 42.5 gives 42.
int StripWidth()
{
    return int(cSourceSelectForm::MINIMUM_STRIP_ASSIGN_WIDTH * Factor());
}

// Division rounded up, so a part-filled last frame counts: 0 channels give 0 frames, 32 give 63 /
// 32 = 1, and 33 give 64 / 32 = 2.
int FramesFor(int channels)
{
    return (channels + cSourceSelectForm::NUMBER_OF_ELEMENTS_PER_PAGE - 1) /
           cSourceSelectForm::NUMBER_OF_ELEMENTS_PER_PAGE;
}

// Null when there is no UI manager holder, and callers test for it: they then work with an empty
// channel list and make no frames.
cChannelManager *Channels()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

// Both ends are inclusive and counted from 1, so the first full page reads "1-32". The pattern
// goes through translate, so a translation must keep both place markers.
QString TabLabel(int first, int last)
{
    return QCoreApplication::translate("cSourceSelectForm", "%1-%2", "Tab label").arg(first).arg(last);
}

// Puts a caption above a control. The callers size and place the returned component, not the
// control, within the output panel.
cLabeledComponent *Labelled(const QString &text, QWidget *control, QWidget *parent)
{
    auto *component = new cLabeledComponent(parent);
    component->Init(text, cTouchScreenFontManager::Instance()->mLabelStyle, control, 2, LABEL_ALIGNMENT_ABOVE);
    return component;
}
} // namespace SourceSelectFormDetail

// ---- selector list item

cSourceSelectListWidgetPainter::cSourceSelectListWidgetPainter(cSourceSelectorClient *client) : mClient(client)
{
    // Listens to its own client, so that an item's text follows its output even while another
    // selector is the current one.
    if (mClient != nullptr)
        connect(mClient, &cSourceSelectorClient::OutputDescriptionChanged, this,
                &cSourceSelectListWidgetPainter::SetDescription);
    // Signals emitted from here reach nobody, as no one can have connected yet; the call is for
    // filling mText before the list first asks for it.
    SetDescription();
}

void cSourceSelectListWidgetPainter::SetDescription()
{
    // An item without a client keeps its empty text and emits nothing.
    if (mClient == nullptr)
        return;
    // Selector numbers start at 0 and are shown from 1, so selector 4 reads "5) ...". The
    // description is put in last, so a percent sign with a digit inside it is not taken for a
    // place marker.
    mText = QStringLiteral("%1) %2").arg(int(mClient->GetSelectorNumber()) + 1).arg(mClient->GetOutputDescription());
    emit DescriptionChanged();
    emit NeedsRepaint();
}

// ---- page

cSourceSelectForm::cSourceSelectForm(const cControlData &controlData, cFormBase *parent)
    : cFormBase(controlData, parent),
      mManager(cUIManagerHolder::Instance() != nullptr ? cUIManagerHolder::Instance()->GetSourceSelectorManager()
                                                       : nullptr)
{
    using namespace SourceSelectFormDetail;
    resize(SOURCE_SELECT_FORM_WIDTH, SOURCE_SELECT_FORM_HEIGHT);
    setObjectName(QStringLiteral("SourceSelectForm"));
    SetHelpName(QStringLiteral("SourceSelect"));
    SetHelpTag(QStringLiteral("SourceSelect"));
    if (mManager == nullptr)
        ERR_TRACE("No source selector manager: the source selector page shows nothing of the rack");
    cChannelManager *channels = Channels();
    // Both counts must be set before CreateUI, whose frame builders loop up to them; left at 0
    // they would give a page with no strips.
    mNumberOfInputFrames = channels != nullptr ? FramesFor(channels->GetVisibleInputChannels().size()) : 0;
    mNumberOfMixFrames = FramesFor(GetMixOutputChannels().size());
    CreateUI();
    // Both slots use mNamePopup, which is created further down, so nothing between here and there
    // may let these signals be delivered.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cSourceSelectForm::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cSourceSelectForm::InputConfigurationChanged);
    }
    // Scales what CreateUI has placed. CreateOffStrip multiplies its own position and width by the
    // factor, so it runs after this pass and is not among the children scaled here. It also needs
    // the framework that CreateUI makes.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    CreateOffStrip();

    mNamePopup = new cSourceSelectNameLevelPopup(mManager, mCurrentSelector, *this, this);
    mNamePopup->hide();
    mNamePopup->SetFormBase(this);

    // The selector list is not among the targets: choosing a selector to look at changes nothing
    // in it, whereas these five are where sources, output and fade times are altered.
    for (QWidget *target : {static_cast<QWidget *>(mSourceTabs), static_cast<QWidget *>(mSourcesPanel),
                            static_cast<QWidget *>(mOutputComponent), static_cast<QWidget *>(mFadeInComponent),
                            static_cast<QWidget *>(mFadeOutComponent)})
    {
        auto *blocker = new cPermissionBlockingWidget(target, this, PERMISSION_44_SOURCE_SELECT, true);
        blocker->SetEnabled(true);
        mBlockers.append(blocker);
    }
    // Shows the first selector in the list. The index equals mCurrentSelector, so if the list
    // reports it, SourceSelectorChanged returns early and nothing is switched.
    mSelectorList->SetCurrentIndex(mCurrentSelector);
}

// The items are the form's to delete, but the list still points at them and, as a child widget,
// outlives this body. It is therefore emptied first. Its signal is still connected at that point,
// and the range check in SourceSelectorChanged turns away the -1 it may send.
cSourceSelectForm::~cSourceSelectForm()
{
    if (mSelectorList != nullptr)
        mSelectorList->RemoveAllItems();
    qDeleteAll(mSelectorItems);
    mSelectorItems.clear();
}

void cSourceSelectForm::SetFormHolder(cFormHolder *holder)
{
    // The base class is told first, null included; the framework is installed just when there is a
    // holder to take it.
    cFormBase::SetFormHolder(holder);
    if (holder != nullptr)
        holder->InstallDragAndDropFramework(mFramework);
}

// The order matters: the framework comes before the frames and slots that register with it, the
// tab containers and their layouts before the frame builders that add to them, and both fade
// drivers before LinkFades.
void cSourceSelectForm::CreateUI()
{
    using namespace SourceSelectFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mSourceTabs = new cTabWidget(this);
    mSourceTabs->setGeometry(SOURCES_TAB_X, SOURCES_TAB_Y, SOURCES_TAB_WIDTH, SOURCES_TAB_HEIGHT);
    mSourceTabs->Init(32, 0, cTabWidgetStyles::GetLeftEdgeTabWidgetStyle());
    mSourcesPanel = new cStyledPanel(this);
    mSourcesPanel->setObjectName(QStringLiteral("SourcesPanel"));
    mSourcesPanel->SetStyle(QStringLiteral("TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER"));
    mSourcesPanel->setGeometry(SOURCES_PANEL_X, SOURCES_PANEL_Y, SOURCES_PANEL_WIDTH, SOURCES_PANEL_HEIGHT);
    mOutputPanel = new cStyledPanel(this);
    mOutputPanel->setObjectName(QStringLiteral("OutputPanel"));
    mOutputPanel->SetStyle(QStringLiteral("TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER"));
    mOutputPanel->setGeometry(OUTPUT_PANEL_X, OUTPUT_PANEL_Y, OUTPUT_PANEL_WIDTH, OUTPUT_PANEL_HEIGHT);

    // One framework serves the strips, the Off strip and the slots, which is what lets a strip
    // from the upper half be dropped on a slot in the lower.
    mFramework = new cDragAndDropFramework(this);
    mFramework->mPointerHitTest = false;
    mFramework->mEmitSourceSignals = true;
    // This is the way a tap on a slot reaches the form. The signal covers strips as well, so the
    // receiving method has to sort them out.
    connect(mFramework, &cDragAndDropFramework::DragSourceMouseReleased, this,
            &cSourceSelectForm::DragSourceMouseReleased);

    QWidget *pages = mSourceTabs->PageParent();
    mInputsWidget = new cTabLinkedSquishableWidget(pages);
    mInputsWidget->setObjectName(QStringLiteral("InputsWidget"));
    // A layout constructed on a widget installs itself there and belongs to it, so the pointer
    // needs no keeping; later code gets it back through layout().
    new QHBoxLayout(mInputsWidget);
    mMixesWidget = new cTabLinkedSquishableWidget(pages);
    mMixesWidget->setObjectName(QStringLiteral("MixesWidget"));
    new QVBoxLayout(mMixesWidget);
    for (QWidget *container : {static_cast<QWidget *>(mInputsWidget), static_cast<QWidget *>(mMixesWidget)})
        container->layout()->setContentsMargins(0, 0, 0, 0);
    CreateInputsFrames();
    CreateMixFrames();
    auto *sources = new cTabGroup;
    sources->AddTab(QCoreApplication::translate("cSourceSelectForm", "Ip", "Tab label"), mInputsWidget);
    sources->AddTab(QCoreApplication::translate("cSourceSelectForm", "Mix", "Tab label"), mMixesWidget);
    mSourceTabs->AddTabGroup(sources);
    mSourceTabs->ShowTabGroup(sources);
    mSourceTabs->SetObjectName(QStringLiteral("SourceTabs"));

    // The selector list.
    mSelectorList = new cListSelectionWidget(*this, mOutputPanel);
    mSelectorList->setFixedSize(180, 31);
    mSelectorList->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                        fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    // Items are added in selector order, so a row in the list is also the selector number, and
    // CurrentIndexChanged can be used as one without any mapping. Sorting or filtering the list
    // would break that.
    for (int selector = 0; selector < cSourceSelectorManager::NUMBER_OF_SOURCE_SELECTORS; ++selector)
    {
        auto *item = new cSourceSelectListWidgetPainter(mManager != nullptr ? mManager->GetSourceSelectorClient(selector)
                                                                            : nullptr);
        mSelectorItems.append(item);
        mSelectorList->AddItem(item, true);
    }
    mSelectorList->UpdateList();
    mSelectorComponent = Labelled(QStringLiteral("Choose Source Selector"), mSelectorList, mOutputPanel);
    mSelectorComponent->setObjectName(QStringLiteral("SourceSelectorLabeledComponent"));
    mSelectorComponent->setGeometry(10, 5, 180, 55);
    mSelectorDriver = new cListboxControlDriverWrapper(mSelectorList->GetUserControl(),
                                                       ApplyPrefix(GetTouchScreenType(),
                                                                   SourceSelectPageProtocol::SELECTOR_LIST),
                                                       GetExternalControllerManager(),
                                                       cListboxControlDriverWrapper::SWITCH);
    // The driver is constructed without a parent, so this is what ties its lifetime to the form.
    // The two fade drivers are treated alike.
    mSelectorDriver->setParent(this);
    connect(mSelectorList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSourceSelectForm::SourceSelectorChanged);
    if (mManager != nullptr)
        connect(mManager, &cSourceSelectorManager::OutputChanged, this, &cSourceSelectForm::OutputChanged);

    // The output.
    mOutputSwitch = new cSwitchWidget(mOutputPanel);
    mOutputSwitch->setObjectName(QStringLiteral("OutputSwitch"));
    mOutputSwitch->setFixedSize(180, 30);
    SetSwitchStyleAndFonts(mOutputSwitch, MOMENTARY_DEFAULT);
    mOutputComponent = Labelled(tr("Set Output"), mOutputSwitch, mOutputPanel);
    mOutputComponent->setObjectName(QStringLiteral("OutputLabeledComponent"));
    mOutputComponent->setGeometry(10, 65, 180, 55);
    mOutputPopup = new cSourceSelectPopup(mCurrentSelector, this, *this);
    mOutputPopup->setObjectName(QStringLiteral("Source Select Popup"));
    connect(mOutputPopup, &cSourceSelectPopup::SelectedSourceText, mOutputSwitch,
            QOverload<QString>::of(&cSwitchWidget::SetLabelText));
    // The popup was built before its signal was connected, so the label's first text is fetched
    // from the manager here; later texts come through SelectedSourceText.
    if (mManager != nullptr)
        mOutputSwitch->SetLabelText(mManager->GetOutputDescription(mCurrentSelector));
    connect(mOutputSwitch, &cSwitchWidget::Released, mOutputPopup, &cSourceSelectPopup::Display);

    // The fades.
    mFadeIn = new cValueWidget(GetControlFlags(), mOutputPanel);
    mFadeIn->Init(fonts->mValueStyle, cValueWidget::eDisplayStyle(2));
    mFadeIn->setFixedSize(80, 40);
    mFadeInComponent = Labelled(tr("Fade In"), mFadeIn, mOutputPanel);
    mFadeInComponent->setObjectName(QStringLiteral("FadeInLabeledComponent"));
    mFadeInComponent->setGeometry(10, 130, 85, 65);
    mFadeOut = new cValueWidget(GetControlFlags(), mOutputPanel);
    mFadeOut->Init(fonts->mValueStyle, cValueWidget::eDisplayStyle(2));
    mFadeOut->setFixedSize(80, 40);
    mFadeOutComponent = Labelled(tr("Fade Out"), mFadeOut, mOutputPanel);
    mFadeOutComponent->setObjectName(QStringLiteral("FadeOutLabeledComponent"));
    mFadeOutComponent->setGeometry(105, 130, 85, 65);
    // The driver starts out with no target. LinkFades joins it to the relay, and without a manager
    // it stays unjoined.
    mFadeInDriver = new cUserControlDriverWrapper(&CC_FORMAT_TIME_8_DOT_8_1DP, mFadeIn,
                                                  ApplyPrefix(GetTouchScreenType(), SourceSelectPageProtocol::FADE_IN),
                                                  0, FADE_MAX, false, GetExternalControllerManager());
    mFadeInDriver->setParent(this);
    mFadeIn->ConnectToValueInterpreter(mFadeInDriver->GetValueInterpreter());
    mFadeOutDriver = new cUserControlDriverWrapper(&CC_FORMAT_TIME_8_DOT_8_1DP, mFadeOut,
                                                   ApplyPrefix(GetTouchScreenType(), SourceSelectPageProtocol::FADE_OUT),
                                                   0, FADE_MAX, false, GetExternalControllerManager());
    mFadeOutDriver->setParent(this);
    mFadeOut->ConnectToValueInterpreter(mFadeOutDriver->GetValueInterpreter());
    LinkFades();

    // The slots.
    mDropWidget = new cSourceSelectDropWidget(mFramework, mManager, mCurrentSelector, *this, mSourcesPanel);
    mDropWidget->setGeometry(0, 0, SOURCES_PANEL_WIDTH, SOURCES_PANEL_HEIGHT);
}

// Runs once, from CreateUI. The drivers are linked to the relay's name and stay so for the life of
// the page; a change of selector goes to the relay alone.
void cSourceSelectForm::LinkFades()
{
    // Leaves mFadeRelay empty, which SourceSelectorChanged tests for.
    if (mManager == nullptr)
        return;
    const std::string relay(ApplyPrefix(GetTouchScreenType(), SourceSelectPageProtocol::FADE_RELAY));
    {
        // The relay must be created under the dispatch lock. Choosing the selector within the same
        // block means no message can be handled between the two steps, so the relay never serves a
        // selector the page is not showing. The links are requested after the lock is released.
        cSyscallPollLocker lock;
        mFadeRelay = MakeNetObject<cSourceSelectFadeRelay>(relay, mManager);
        mFadeRelay->SetSelector(mCurrentSelector);
    }
    mFadeInDriver->Link(relay.c_str(), SourceSelectPageProtocol::P_RELAY_FADE_IN, 0, true);
    mFadeOutDriver->Link(relay.c_str(), SourceSelectPageProtocol::P_RELAY_FADE_OUT, 0, true);
}

cTabWidget *cSourceSelectForm::MakeRangeTabs(bool inputs)
{
    // A reference to the member, so that the assignment further down replaces the form's own
    // pointer and the getters return the new widget.
    cTabWidget *&tabs = inputs ? mInputRangeTabs : mMixRangeTabs;
    cTabLinkedSquishableWidget *container = inputs ? mInputsWidget : mMixesWidget;
    if (tabs != nullptr)
    {
        // Later: a strip of it may be under the pointer. Its frames leave
        // the framework now, and lose their names, so that no drag starts
        // from them and no new frame is mistaken for them.
        container->layout()->removeWidget(tabs);
        // The search goes through all levels below the tab widget, so frames on hidden pages are
        // found too.
        for (QObject *child : tabs->findChildren<cSourceSelectStripDragSourcesFrame *>())
            child->setObjectName(QString());
        for (QObject *child : tabs->findChildren<cSourceSelectChannelStripDragSource *>())
        {
            auto *strip = static_cast<cSourceSelectChannelStripDragSource *>(child);
            // The framework must drop each strip before deleteLater takes effect, or it would be
            // left with pointers to deleted strips.
            mFramework->UnRegisterSource(strip);
            strip->setObjectName(QString());
        }
        tabs->hide();
        tabs->deleteLater();
    }
    // The new widget is not in the container's layout yet. The frame builders add it once its tabs
    // are complete.
    tabs = new cTabWidget(container);
    tabs->Init(40, 5, cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle());
    tabs->SetObjectName(inputs ? QStringLiteral("Input") : QStringLiteral("Mix"));
    return tabs;
}

// Visible mix outputs without the FX sends and matrices. Frame count and frame contents must both
// come from this list: counting the unfiltered one would give too many frames, with empty ones at
// the end.
QList<cChannel *> cSourceSelectForm::GetMixOutputChannels() const
{
    QList<cChannel *> mixes;
    cChannelManager *channels = SourceSelectFormDetail::Channels();
    if (channels == nullptr)
        return mixes;
    for (cChannel *channel : channels->GetVisibleMixOutputChannels())
    {
        const eChannelStripType type = channel->GetStripType();
        if (type != MONO_FX_SEND_CHANNEL && type != STEREO_FX_SEND_CHANNEL && type != MONO_MATRIX_CHANNEL &&
            type != STEREO_MATRIX_CHANNEL)
            mixes.append(channel);
    }
    return mixes;
}

// Expects mNumberOfInputFrames to be up to date and reads the channels afresh. With 40 mono inputs
// numbered from 0 there are two frames, labelled 1-32 and 33-40.
void cSourceSelectForm::CreateInputsFrames()
{
    using namespace SourceSelectFormDetail;
    cTabWidget *tabs = MakeRangeTabs(true);
    cChannelManager *channels = Channels();
    const QList<cChannel *> inputs = channels != nullptr ? channels->GetVisibleInputChannels() : QList<cChannel *>();
    // The old frames are going away with their tab widget, so the pointers are dropped before
    // anything can walk over them.
    mInputFrames.clear();
    auto *group = new cTabGroup;
    for (int i = 0; i < mNumberOfInputFrames; ++i)
    {
        // mid() returns what is left when fewer than a page remain: of 40 channels, the second
        // call starts at 32 and gives 8.
        const QList<cChannel *> part = inputs.mid(NUMBER_OF_ELEMENTS_PER_PAGE * i, NUMBER_OF_ELEMENTS_PER_PAGE);
        auto *frame = new cSourceSelectStripDragSourcesFrame(mFramework, 0, 0, tabs->PageParent());
        frame->setObjectName(QStringLiteral("Inputs Frame %1").arg(i));
        // Connected to both levels of tabs, since a frame can come into or out of view through the
        // Ip/Mix choice as well as through its own range tab.
        connect(mSourceTabs, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
        connect(tabs, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
        RePopulateFrameWithStrips(part, frame);
        frame->adjustSize();
        mInputFrames.append(frame);
        // first() and last() must not be called on an empty list. Such a frame stays in
        // mInputFrames but gets no tab.
        if (part.isEmpty())
            continue;
        // Input labels use strip numbers, not positions, because a stereo strip covers two
        // numbers. If the last strip has number 46 and is stereo, the label ends at 46 + 1 + 1 =
        // 48.
        const cChannel *last = part.last();
        const int first = part.first()->GetChannelStripKey().mChannelStripNumber + 1;
        const int end = last->GetChannelStripKey().mChannelStripNumber + 1 + (last->IsStereo() ? 1 : 0);
        cTab *tab = group->AddTab(TabLabel(first, end), frame);
        tab->setObjectName(QStringLiteral("Input Channel Range Tab %1").arg(i));
    }
    tabs->AddTabGroup(group);
    tabs->SetPaneMargins(0, 0, 0, 0);
    tabs->ShowTabGroup(group);
    mInputsWidget->layout()->addWidget(tabs);
}

void cSourceSelectForm::CreateMixFrames()
{
    using namespace SourceSelectFormDetail;
    cTabWidget *tabs = MakeRangeTabs(false);
    const QList<cChannel *> mixes = GetMixOutputChannels();
    mMixFrames.clear();
    auto *group = new cTabGroup;
    for (int i = 0; i < mNumberOfMixFrames; ++i)
    {
        const QList<cChannel *> part = mixes.mid(NUMBER_OF_ELEMENTS_PER_PAGE * i, NUMBER_OF_ELEMENTS_PER_PAGE);
        auto *frame = new cSourceSelectStripDragSourcesFrame(mFramework, 0, 0, tabs->PageParent());
        frame->setObjectName(QStringLiteral("Mixes Frame: %1").arg(i));
        connect(mSourceTabs, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
        connect(tabs, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
        RePopulateFrameWithStrips(part, frame);
        frame->adjustSize();
        mMixFrames.append(frame);
        // Mix labels count positions in the filtered list, unlike the inputs, and a stereo mix
        // counts once. For i = 1 with 8 mixes left, first is 33 and the label reads "33-40".
        const int first = NUMBER_OF_ELEMENTS_PER_PAGE * i + 1;
        cTab *tab = group->AddTab(TabLabel(first, first + part.size() - 1), frame);
        tab->setObjectName(QStringLiteral("Mix Channel Range Tab %1").arg(i));
    }
    tabs->AddTabGroup(group);
    tabs->SetPaneMargins(0, 0, 0, 0);
    // With no mixes the group has no tabs; it is added but not shown.
    if (!mixes.isEmpty())
        tabs->ShowTabGroup(group);
    mMixesWidget->layout()->addWidget(tabs);
}

// Takes at most one page of channels. Each strip gets the current selector when it is made, so
// rebuilt frames need no UpdateFramesToSourceSelector afterwards.
void cSourceSelectForm::RePopulateFrameWithStrips(const QList<cChannel *> &channels,
                                                  cSourceSelectStripDragSourcesFrame *frame)
{
    frame->Clear();
    for (int i = 0; i < channels.size(); ++i)
    {
        auto *strip = new cSourceSelectChannelStripDragSource(mManager, mCurrentSelector,
                                                              channels.at(i)->GetChannelStripKey(),
                                                              SourceSelectFormDetail::StripWidth(), frame);
        strip->setObjectName(QStringLiteral("Channel Strip Drag Source %1").arg(i));
        mFramework->RegisterSource(strip);
        // Fills row by row: i = 20 goes to row 20 / 16 = 1, column 20 % 16 = 4. An index of 32 or
        // more would fall below the two rows that are padded next.
        frame->AddStrip(i, strip, i / NUMBER_OF_CELLS_PER_ROW, i % NUMBER_OF_CELLS_PER_ROW);
    }
    frame->FillRemainingSpace(NUMBER_OF_ROWS, NUMBER_OF_CELLS_PER_ROW);
}

// A child of the form rather than of a frame, so it is there whichever tab is showing and is left
// alone when the frames are rebuilt.
void cSourceSelectForm::CreateOffStrip()
{
    using namespace SourceSelectFormDetail;
    mOffStrip = new cSourceSelectChannelStripDragSource(mManager, mCurrentSelector, cSourceSelectorClient::OFF_KEY,
                                                        StripWidth(), this);
    mOffStrip->setObjectName(QStringLiteral("Channel Strip Drag Source Off"));
    mFramework->RegisterSource(mOffStrip);
    // Scaled by hand, as the form's scaling pass is over by now: a factor of 1.5 puts it at 1062,
    // 180.
    mOffStrip->move(int(OFF_STRIP_X * Factor()), int(OFF_STRIP_Y * Factor()));
    mOffStrip->raise();
}

void cSourceSelectForm::SourceSelectorChanged(int SourceSelector)
{
    // A cleared list reports -1.
    if (SourceSelector < 0 || SourceSelector >= cSourceSelectorManager::NUMBER_OF_SOURCE_SELECTORS ||
        SourceSelector == mCurrentSelector)
        return;
    // The range check above makes the narrowing harmless. The member must be set first, as the
    // calls below read it.
    mCurrentSelector = UBYTE(SourceSelector);
    // The relay goes ahead of the widgets, so a fade time set once they show the new selector
    // already has the right client to go to.
    if (mFadeRelay)
        mFadeRelay->SetSelector(mCurrentSelector);
    mOutputPopup->SetCurrentSourceSelector(mCurrentSelector);
    mDropWidget->SetCurrentSourceSelector(mCurrentSelector);
    mNamePopup->SetCurrentSourceSelector(mCurrentSelector);
    UpdateFramesToSourceSelector();
}

// Also called from OutputChanged, where the strips are given the number they already have. A strip
// that ignored a repeated number would miss the change of output.
void cSourceSelectForm::UpdateFramesToSourceSelector()
{
    for (const QList<cSourceSelectStripDragSourcesFrame *> *frames : {&mInputFrames, &mMixFrames})
        for (cSourceSelectStripDragSourcesFrame *frame : *frames)
            for (cChannelStripDragSource *source : frame->GetSources())
                if (auto *strip = qobject_cast<cSourceSelectChannelStripDragSource *>(source))
                    strip->SetCurrentSourceSelector(mCurrentSelector);
    // The Off strip is in neither frame list. It is still null while CreateUI runs, when the
    // manager's and the list's signals are already connected.
    if (mOffStrip != nullptr)
        mOffStrip->SetCurrentSourceSelector(mCurrentSelector);
}

void cSourceSelectForm::OutputChanged(UBYTE SourceSelectorNumber, sChannelStripKey)
{
    // Changes to other selectors need nothing here, as their list items listen to their own
    // clients.
    if (SourceSelectorNumber == mCurrentSelector)
        UpdateFramesToSourceSelector();
}

// The count is renewed before the frames are rebuilt, since CreateMixFrames loops up to it. Slots
// and popup are reloaded too, as they also show channels; the input frames are left as they are.
void cSourceSelectForm::MixerConfigurationChanged()
{
    mNumberOfMixFrames = SourceSelectFormDetail::FramesFor(GetMixOutputChannels().size());
    CreateMixFrames();
    mDropWidget->Reload(true);
    mNamePopup->ReloadEntries(true);
}

// The counterpart for inputs: recount, rebuild, then reload slots and popup, with the mix frames
// untouched.
void cSourceSelectForm::InputConfigurationChanged()
{
    cChannelManager *channels = SourceSelectFormDetail::Channels();
    mNumberOfInputFrames = channels != nullptr ? SourceSelectFormDetail::FramesFor(channels->GetVisibleInputChannels().size()) : 0;
    CreateInputsFrames();
    mDropWidget->Reload(true);
    mNamePopup->ReloadEntries(true);
}

void cSourceSelectForm::DragSourceMouseReleased(cDragSource *DragSource)
{
    auto *slot = qobject_cast<cSourceSelectDropReceiver *>(DragSource);
    // The cast gives null for channel strips, which share the framework, and for a null source. A
    // slot whose key has no strip type is empty and has no entry to name.
    if (slot == nullptr || slot->GetKey().mChannelStripType == NO_CHANNEL_STRIP)
        return;
    // Both fade controls are asked to disconnect before the popup opens, and the entry is set
    // before Display, so that the popup comes up on the slot that was tapped.
    mFadeIn->PublicRequestDisconnection();
    mFadeOut->PublicRequestDisconnection();
    mNamePopup->SetSourceToName(slot->GetEntry());
    mNamePopup->Display();
}
