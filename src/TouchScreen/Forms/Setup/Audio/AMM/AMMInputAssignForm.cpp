/*
 * Runs the full-screen page where input strips are dragged from tabbed frames at the top to the
 * AMM areas below, with lists for three settings at the side. A setting makes a round trip: a
 * chosen row is compared with the manager and written if it differs, and the manager's queued
 * signal moves the list if it stands on another row. These two comparisons keep the loop from
 * feeding itself. A new number of AMMs may first raise a question, whose answer commits it or puts
 * the list back. The page itself goes on a global layer, while widgets given to its local layers
 * are placed by its own layout.
 */
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMInputAssignForm.h"

#include "Constants/MeterPoints.h"
#include "QVTCommon/Protocol/AMMInputAssignFormProtocol.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/AMMImages.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "QVTQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QVTQtGUIComponents/TabWidgetStyle.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripDragSource.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMDropWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMListSelectionWidget.h"

#include <QCoreApplication>
#include <QEvent>

namespace AMMInputAssignFormDetail
{
using F = cAMMInputAssignForm;
namespace P = AMMInputAssignFormProtocol;
// The rows of the number list, in order: row 2 means four AMMs. Filling the list, reading it and
// setting it all go through this table.
constexpr UBYTE NUMBERS_OF_AMMS[] = {1, 2, 4};
constexpr int GAP = 6;
// Taken off the form's width before the areas are centred, which moves them 75 pixels to the left,
// away from the lists. This and DROP_SPREAD are used as plain pixels; GAP goes through Scaled.
constexpr int DROP_COLUMN = 150;
constexpr int DROP_SPREAD = 20;
const char *const HELP_TAG = "AMMInputAssignForm";

int Scaled(double size)
{
    return int(size * cScreenScaling::GetScalingFactor());
}

// The reverse of the table: 4 gives 2, and a number that is not offered, such as 3, gives -1.
int IndexOfNumber(UBYTE number)
{
    for (int i = 0; i < int(std::size(NUMBERS_OF_AMMS)); ++i)
        if (NUMBERS_OF_AMMS[i] == number)
            return i;
    return -1;
}

// A blocker is made for one target, so CreateInputsFrames calls this again for each tab widget it
// builds.
void Protect(QWidget *target, cFormBase *form)
{
    new cPermissionBlockingWidget(target, form, PERMISSION_46_AMM_CONFIGURATION, false);
}

// Null when the dialog for this type is missing or of another class; the callers test for it.
cUserInterfaceDialog *Dialog(int type)
{
    return dynamic_cast<cUserInterfaceDialog *>(GetUserInterfaceDialogForType(type));
}
} // namespace AMMInputAssignFormDetail

// Maps a row of the PAFL list to its source point: rows 0 to 3 stand for points 0, 3, 4 and 7.
// CreateUI fills the list from the same array, so reordering it keeps names and values together,
// but the fallback rows in AMMInputPAFLSourceChanged are fixed numbers.
const UBYTE cAMMInputAssignForm::PAFL_SOURCE_POINTS[NUMBER_OF_INPUT_SOURCE_POINTS] = {0, 3, 4, 7};

cAMMInputAssignForm::cAMMInputAssignForm(cFormBase *parent)
    : cFormBase(parent), mParentForm(parent),
      mManager(cUIManagerHolder::Instance()->GetHeld<cUIAutoMicMixerManager>(
          cUIManagerHolder::HELD_UI_AUTO_MIC_MIXER_MANAGER))
{
    setObjectName(QStringLiteral("AMMInputAssignForm"));
    // Without this attribute Qt delivers no touch events to the widget, and event() could not
    // swallow them.
    setAttribute(Qt::WA_AcceptTouchEvents);
    if (mManager == nullptr)
        ERR_TRACE("No AMM manager: the AMM input assignment form changes nothing");
    // The order counts from here on. The basic widgets are scaled together, and the input frames
    // come afterwards because CreateInputsFrames scales its own tab widget. The drop panel then
    // takes the space left under the tabs, and the drop areas are placed by its final height.
    CreateUI();
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    cQVTScreenScaling::ScaleWidget(this);
    // In the top right corner at any scaling, whatever the rounding.
    const QSize overlay = cQVTScreenScaling::GetScaledGeometry(0, 0, 125, 55).size();
    mCloseOverlay->setGeometry(QRect(QPoint(width() - overlay.width(), 0), overlay));
    mLayout->setGeometry(rect());
    CreateInputsFrames();
    // QRect's bottom() is the last row inside the rectangle, hence the + 1 to start just below it.
    mDropPanel->setGeometry(QRect(QPoint(0, mTabWidget->geometry().bottom() + 1), rect().bottomRight()));
    CreateDropWidgets();
    CreatePopups();
    // The three settings are loaded before ConnectSignalSlots, so moving the lists to their first
    // rows cannot be taken for a choice by the user. Without a manager the form shows one AMM,
    // meter point 2 and PAFL point 0.
    NumberOfAMMsChanged(mManager != nullptr ? mManager->GetNumberOfAMMs() : 1);
    AMMMeterSourceChanged(mManager != nullptr ? mManager->GetAMMMeterSourcePoint() : 2);
    AMMInputPAFLSourceChanged(mManager != nullptr ? mManager->GetAMMInputPAFLSourcePoint() : 0);
    ConnectSignalSlots();
    hide();
}

cAMMInputAssignForm::~cAMMInputAssignForm()
{
    cPopupMessage::LayeredParentGone(this);
}

// ------------------------------------------------------------------ building

cTextDisplay *cAMMInputAssignForm::MakeLabel(const QString &text, const QRect &rect, QWidget *parent)
{
    // Falls back to a default font style when there is no font manager.
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *label = new cTextDisplay(text, fonts != nullptr ? fonts->mSmallListboxStyle2 : sFontStyle(), parent);
    label->setGeometry(rect);
    return label;
}

// Makes a list, fills it and ties its user control to a driver name prefixed for this screen type.
// The wrapper comes back through the last argument.
cAMMListSelectionWidget *cAMMInputAssignForm::MakeList(const QRect &rect, const QStringList &items,
                                                       const char *driverName, QWidget *parent,
                                                       cListboxControlDriverWrapper *&wrapper)
{
    auto *list = new cAMMListSelectionWidget(*this, parent);
    list->setGeometry(rect);
    if (const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance())
        list->Init(this, this, fonts->mSmallListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                   fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    for (const QString &item : items)
        list->AddItem(item, false);
    list->UpdateList();
    // A provisional row; the constructor sets the real one from the manager.
    list->SetCurrentIndex(0);
    wrapper = new cListboxControlDriverWrapper(list->GetUserControl(),
                                               ApplyPrefix(GetTouchScreenType(), driverName).mName,
                                               GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
    // Makes the form the owner, so the wrapper goes when the form goes.
    wrapper->setParent(this);
    return list;
}

void cAMMInputAssignForm::CreateUI()
{
    using namespace AMMInputAssignFormDetail;
    setFixedSize(FORM_WIDTH, FORM_HEIGHT);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->SetStyle(QStringLiteral("AMM_INPUT_ASSIGN_MAIN_PANEL"));
    mMainPanel->setObjectName(QStringLiteral("AMMMainPanel"));
    mMainPanel->setGeometry(0, 0, FORM_WIDTH, FORM_HEIGHT);
    mLayout = new cLayeredWidgetLayout(QRect(0, 0, FORM_WIDTH, FORM_HEIGHT), this);
    mLayout->SetBaseWidget(mMainPanel);
    mFramework = new cDragAndDropFramework(mMainPanel);
    mFramework->SetLayeredWidgetLayout(mLayout);
    mFramework->mPointerHitTest = false;

    cAMMImages *images = cAMMImages::Held();
    mBlockSelectSwitch = new cSwitchWidget(mMainPanel);
    mBlockSelectSwitch->setObjectName(QStringLiteral("BlockSelectModeSwitch"));
    if (images != nullptr)
        mBlockSelectSwitch->SetSwitchImages(images->GetBlockSelectSwitch());
    // This switch, the number list and the close controls lie within the area of the tab widget,
    // which is why CreateInputsFrames has to raise them again.
    mBlockSelectSwitch->setGeometry(840, 92, 100, 30);
    Protect(mBlockSelectSwitch, this);

    // Centred where its line belongs, (840, 166) to (939, 175), and three
    // pixels taller on each side: the label font's line is 14 high, and a
    // 10-high display would cut it.
    mNumberOfAMMsLabel = MakeLabel(tr("Number of AMMs"), QRect(QPoint(840, 166), QPoint(939, 175)).adjusted(0, -3, 0, 3),
                                   mMainPanel);
    QStringList numbers;
    for (UBYTE number : NUMBERS_OF_AMMS)
        numbers << QString::number(number);
    // The two corners are inclusive: this list is 100 wide and 22 high.
    mNumberOfAMMsList = MakeList(QRect(QPoint(840, 185), QPoint(939, 206)), numbers, P::NUMBER_OF_AMMS_DRIVER_NAME,
                                 mMainPanel, mNumberOfAMMsWrapper);
    mNumberOfAMMsList->setObjectName(QStringLiteral("NumberOfAMMsList"));
    Protect(mNumberOfAMMsList, this);

    // An invisible margin round the Close switch, 125 by 55 against 100 by 30, so that a near miss
    // closes the form too. The switch is made after it and lies on top; both lead to
    // CloseSwitchPressed.
    mCloseOverlay = new cColouredWidget(mMainPanel, QColor(0, 0, 0, 0));
    mCloseOverlay->setObjectName(QStringLiteral("CloseOverlay"));
    mCloseOverlay->SetMouseReportingEnabled(true);
    mCloseOverlay->setGeometry(FORM_WIDTH - 125, 0, 125, 55);
    mCloseSwitch = new cSwitchWidget(mMainPanel);
    mCloseSwitch->setObjectName(QStringLiteral("CloseSwitch"));
    if (images != nullptr)
        mCloseSwitch->SetSwitchImages(images->GetCloseSwitch());
    mCloseSwitch->SetMomentary(true);
    mCloseSwitch->setGeometry(FORM_WIDTH - 112, 6, 100, 30);

    mDropPanel = new cStyledPanel(mMainPanel);
    mDropPanel->SetStyle(QStringLiteral("AMM_INPUT_ASSIGN_DROP_WIDGET_PANEL"));
    mDropPanel->setObjectName(QStringLiteral("AMMDropPanel"));
    // A first placing; the constructor fits the panel under the tab widget once that exists.
    mDropPanel->setGeometry(0, 254, FORM_WIDTH, FORM_HEIGHT - 254);
    mMeterSourceLabel =
        MakeLabel(tr("AMM Input metering point select"), QRect(QPoint(790, 55), QPoint(989, 79)), mDropPanel);
    QStringList points;
    // Rows follow INPUT_SOURCE_POINTS, by whose index the list is read and set later.
    for (const sPickOffPointName &point : INPUT_SOURCE_POINTS)
    {
        QString name = QCoreApplication::translate(METERING_SOURCE_POINTS_CONTEXT, point.mName.toUtf8().constData());
        if (point.mId == 4)
            name += tr(" (Pre AMM)");
        else if (point.mId == 5)
            name += tr(" (Post AMM)");
        points << name;
    }
    mMeterSourceList = MakeList(QRect(QPoint(790, 80), QPoint(989, 104)), points, P::METER_SOURCE_DRIVER_NAME,
                                mDropPanel, mMeterSourceWrapper);
    mMeterSourceList->setObjectName(QStringLiteral("AMMMeterSourceList"));
    Protect(mMeterSourceList, this);
    mPAFLSourceLabel =
        MakeLabel(tr("AMM Input to PAFL source select"), QRect(QPoint(790, 135), QPoint(989, 159)), mDropPanel);
    // The PAFL source points are input pick-off points, named as the direct
    // output menu names them, with the AMM's place in the chain added.
    QStringList paflPoints;
    // A point without a match among the pick-off names still gets a row, so that row numbers stay
    // in line with PAFL_SOURCE_POINTS.
    for (const UBYTE point : PAFL_SOURCE_POINTS)
    {
        QString name;
        for (const sPickOffPointName &pickOff : INPUT_PICKOFF_NAMES)
            if (pickOff.mId == SLONG(point))
                name = QCoreApplication::translate(AUDIO_SOURCE_POINTS_CONTEXT, pickOff.mName.toUtf8().constData());
        // The numbering is not that of the metering list: after the AMM is point 7 here and point
        // 5 there.
        if (point == 4)
            name += tr(" (Pre AMM)");
        else if (point == 7)
            name += tr(" (Post AMM)");
        paflPoints << name;
    }
    mPAFLSourceList = MakeList(QRect(QPoint(790, 160), QPoint(989, 184)), paflPoints, P::PAFL_SOURCE_DRIVER_NAME,
                               mDropPanel, mPAFLSourceWrapper);
    mPAFLSourceList->setObjectName(QStringLiteral("AMMPAFLSourceList"));
    Protect(mPAFLSourceList, this);
}

const sTabWidgetStyle *cAMMInputAssignForm::AMMTabWidgetStyle()
{
    // A reference to the shared pointer, so the style built below is stored there and later calls
    // return the same one. It is filled once: fonts absent at that moment stay absent from the
    // style.
    sTabWidgetStyle *&style = cTabWidgetStyles::mAMMTabWidgetStyle;
    if (style == nullptr)
    {
        const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
        // Keeps a pointer into the font object and not a copy, so the font must outlive the style.
        const auto look = [](const sFontStyle &font) {
            return sTabTextLook{font.mFont != nullptr ? &font.mFont->mFont : nullptr, font.mColour};
        };
        style = new sTabWidgetStyle;
        style->mStyleName = QStringLiteral("AMM");
        style->mFirstTabPosition = QStringLiteral("NORMAL_TAB");
        style->mLastTabPosition = QStringLiteral("NORMAL_TAB");
        if (fonts != nullptr)
        {
            style->mInactiveText = look(fonts->mSwitchTextStyle);
            style->mActiveText = look(fonts->mWhite12TextStyle);
            style->mHighlightedText = look(fonts->mHighlightYellowStyle);
        }
        // Pixels whatever the scaling.
        style->mTabLength = 65;
        style->mTabSpacing = 8;
        style->mBarMargin = 0;
        style->mVariableLength = false;
        style->mOrientation = sTabWidgetStyle::HORIZONTAL;
        style->mPaneStyle = QStringLiteral("AMM_INPUT_ASSIGN_INPUTS_PANEL");
        style->mPaneMargin = 0;
    }
    return style;
}

// Empty when there is no channel manager, which leaves CreateInputsFrames with no tabs.
QList<cChannel *> cAMMInputAssignForm::VisibleInputs() const
{
    cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    return channels != nullptr ? channels->GetVisibleInputChannels() : QList<cChannel *>();
}

// Builds the tabs of input strips, first for the constructor and again whenever the input
// configuration changes. The old set is unregistered and dropped before the new one is made.
void cAMMInputAssignForm::CreateInputsFrames()
{
    using namespace AMMInputAssignFormDetail;
    if (mTabWidget != nullptr)
    {
        // The framework lets go of the old strips before they go; the tab
        // widget goes later, since a press on one of them may be under way.
        for (cStripDragSourcesFrame *frame : qAsConst(mInputFrames))
        {
            if (frame == nullptr)
                continue;
            for (cChannelStripDragSource *source : frame->GetSources())
                mFramework->UnRegisterSource(source);
            mFramework->UnRegisterSource(frame->GetBlockSource());
        }
        mTabWidget->hide();
        mTabWidget->deleteLater();
    }
    // The old frames are on their way out with the tab widget, so no pointer to them may stay in
    // the list.
    mInputFrames.clear();
    mTabWidget = new cTabWidget(mMainPanel);
    mTabWidget->setGeometry(0, 2, FORM_WIDTH, 252);
    mTabWidget->Init(40, 0, AMMTabWidgetStyle());
    mTabWidget->SetObjectName(QStringLiteral("Input"));
    mTabWidget->show();
    // The tab widget spans the full width of the form and would cover the switches and the number
    // list, so those are raised above it in turn.
    mTabWidget->raise();
    Protect(mTabWidget, this);
    for (QWidget *widget : {static_cast<QWidget *>(mBlockSelectSwitch), static_cast<QWidget *>(mNumberOfAMMsLabel),
                            static_cast<QWidget *>(mNumberOfAMMsList), static_cast<QWidget *>(mCloseOverlay),
                            static_cast<QWidget *>(mCloseSwitch)})
        widget->raise();

    const QList<cChannel *> inputs = VisibleInputs();
    // Rounds up: one input more than a full page needs a second frame, and no inputs need none.
    const int frames = (inputs.size() + NUMBER_OF_ELEMENTS_PER_PAGE - 1) / NUMBER_OF_ELEMENTS_PER_PAGE;
    auto *group = new cTabGroup;
    for (int f = 0; f < frames; ++f)
    {
        // The last part may be shorter but is not empty, since the number of frames is rounded up
        // from the inputs. That is what allows first() and last() below.
        const QList<cChannel *> part = inputs.mid(NUMBER_OF_ELEMENTS_PER_PAGE * f, NUMBER_OF_ELEMENTS_PER_PAGE);
        auto *frame = new cStripDragSourcesFrame(mFramework, 0, 0, mTabWidget->PageParent());
        frame->setObjectName(QStringLiteral("Inputs Frame %1").arg(f));
        frame->InstallBlockSelectSwitch(mBlockSelectSwitch);
        connect(mTabWidget, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
        RePopulateFrameWithStrips(part, frame);
        frame->adjustSize();
        mInputFrames.append(frame);
        const cChannel *last = part.last();
        const int first = part.first()->GetChannelStripKey().mChannelStripNumber + 1;
        // Strip numbers count from 0 and labels from 1, and a stereo strip takes two numbers. If
        // the first strip is 0 and the last is a stereo strip 14, the tab reads 1-16.
        const int end = last->GetChannelStripKey().mChannelStripNumber + 1 + (last->IsStereo() ? 1 : 0);
        cTab *tab = group->AddTab(
            QCoreApplication::translate("cUICommonTr", "%1-%2", "Tab label").arg(first).arg(end), frame);
        tab->setObjectName(QStringLiteral("Input Channel Range Tab %1").arg(f));
    }
    mTabWidget->AddTabGroup(group);
    // Done here and not in the constructor, because a rebuild makes new, unscaled widgets. It
    // follows the frames so that it reaches them too.
    cQVTScreenScaling::ScaleWidgetUIChildren(mTabWidget);
    cQVTScreenScaling::ScaleWidget(mTabWidget);
    // Set after the scaling, so the margins are scaled by hand.
    mTabWidget->SetPaneMargins(Scaled(96), Scaled(13), 0, 0);
    if (frames > 0)
        mTabWidget->ShowTabGroup(group);
}

// Fills a frame row by row from the left: the quotient of the index by the row length is the row
// and the remainder the column. Cells left over on a short page are filled up at the end.
void cAMMInputAssignForm::RePopulateFrameWithStrips(const QList<cChannel *> &channels, cStripDragSourcesFrame *frame)
{
    frame->Clear();
    for (int i = 0; i < channels.size(); ++i)
    {
        auto *source = new cAMMChannelStripDragSource(mManager, channels.at(i)->GetChannelStripKey(), mMainPanel);
        source->setObjectName(QStringLiteral("Channel Strip Drag Source %1").arg(i));
        // Registered with the framework as a source that can be dragged; CreateInputsFrames must
        // undo this before the strips are dropped.
        mFramework->RegisterSource(source);
        frame->AddStrip(i, source, i / NUMBER_OF_CELLS_PER_ROW, i % NUMBER_OF_CELLS_PER_ROW);
    }
    frame->FillRemainingSpace(NUMBER_OF_ROWS, NUMBER_OF_CELLS_PER_ROW);
}

void cAMMInputAssignForm::CreateDropWidgets()
{
    // All four areas are made whatever the number of AMMs; PlaceDropWidgets shows those in use.
    for (int amm = 0; amm < 4; ++amm)
    {
        mDropWidgets[amm] = new cAMMDropWidget(this, mFramework, mManager, eAMMNumber(amm), mDropPanel);
        AMMInputAssignFormDetail::Protect(mDropWidgets[amm], this);
    }
}

void cAMMInputAssignForm::CreatePopups()
{
    mNumberOfAMMsPopup = new cPopupMessage(this, tr("Change Number of AMMs?"),
                                           tr("Changing the number of AMMs will unassign any\ninputs that do not "
                                              "fit in the new configuration.\n\nContinue?"),
                                           BUTTONS_YES_NO, MESSAGE_ICON_NONE, true, true, this, false);
    // The form's scaled size, so the popup is measured against this page.
    mNumberOfAMMsPopup->SetScreenDimensions(width(), height());
    mNumberOfAMMsPopup->setObjectName(QStringLiteral("NumberOfAMMsPopup"));
    mNumberOfAMMsPopup->hide();
}

void cAMMInputAssignForm::ConnectSignalSlots()
{
    using F = cAMMInputAssignForm;
    using L = cAMMListSelectionWidget;
    // Unlike the other two lists this one is connected directly, so its handler runs while the
    // list is still reporting its change.
    connect(mNumberOfAMMsList, &L::DisplayStateChangedSignal, this, &F::NumberOfAMMsListboxDisplayStateChanged);
    connect(mCloseSwitch, &cSwitchWidget::Released, this, &F::CloseSwitchPressed);
    connect(mCloseOverlay, &cColouredWidget::Released, this, &F::CloseSwitchPressed);
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::InputConfigurationChanged, this,
            &F::InputConfigurationChanged);
    if (mManager != nullptr)
    {
        // Queued: the lists and areas are updated from the event loop, outside the manager's own
        // call.
        connect(mManager, &cUIAutoMicMixerManager::NumberOfAMMsChanged, this, &F::NumberOfAMMsChanged,
                Qt::QueuedConnection);
        connect(mManager, &cUIAutoMicMixerManager::AMMMeterSourceChanged, this, &F::AMMMeterSourceChanged,
                Qt::QueuedConnection);
        connect(mManager, &cUIAutoMicMixerManager::AMMInputPAFLSourceChanged, this, &F::AMMInputPAFLSourceChanged,
                Qt::QueuedConnection);
    }
    connect(mMeterSourceList, &L::DisplayStateChangedSignal, this, &F::AMMMeterSourceListboxDisplayStateChanged,
            Qt::QueuedConnection);
    connect(mPAFLSourceList, &L::DisplayStateChangedSignal, this, &F::AMMInputPAFLSourceListboxDisplayStateChanged,
            Qt::QueuedConnection);
    // These signals report a row set without opening the list, so they lead to the same code that
    // a closing list uses.
    connect(mNumberOfAMMsList, &L::SetCurrentIndexBySquishSignal, this, &F::NewNumberOfAMMsSelected,
            Qt::QueuedConnection);
    connect(mMeterSourceList, &L::SetCurrentIndexBySquishSignal, this, &F::NewAMMMeterSourceSelected,
            Qt::QueuedConnection);
    connect(mPAFLSourceList, &L::SetCurrentIndexBySquishSignal, this,
            &F::AMMInputPAFLSourceSetCurrentIndexBySquishSignal, Qt::QueuedConnection);
}

cAMMDropWidget *cAMMInputAssignForm::GetDropWidget(int amm) const
{
    return amm >= 0 && amm < 4 ? mDropWidgets[amm] : nullptr;
}

// -------------------------------------------------------- showing and closing

bool cAMMInputAssignForm::HasTransitionsAndHelpTags() const
{
    // Just these two screen types use help tags and transition locks. FullScreenPopupDisplayed is
    // not behind this test and goes to the dialog of any type.
    return GetTouchScreenType() == 1 || GetTouchScreenType() == 2;
}

void cAMMInputAssignForm::DisableScreenTransitions(bool disable) const
{
    if (!HasTransitionsAndHelpTags())
        return;
    if (cUserInterfaceDialog *dialog = AMMInputAssignFormDetail::Dialog(GetTouchScreenType()))
        dialog->DisableScreenTransition(disable, false);
}

// Pushes and pops have to pair up. Display and Close make one pair; AboutToShowForm and
// AboutToHideForm make another while the form counts as displayed.
void cAMMInputAssignForm::PushHelpTag() const
{
    if (!HasTransitionsAndHelpTags())
        return;
    if (cUserInterfaceDialog *dialog = AMMInputAssignFormDetail::Dialog(GetTouchScreenType()))
        dialog->PushOverrideHelpTag(QString::fromLatin1(AMMInputAssignFormDetail::HELP_TAG));
}

void cAMMInputAssignForm::PopHelpTag() const
{
    if (!HasTransitionsAndHelpTags())
        return;
    if (cUserInterfaceDialog *dialog = AMMInputAssignFormDetail::Dialog(GetTouchScreenType()))
        dialog->PopOverrideHelpTagGroup();
}

void cAMMInputAssignForm::Display()
{
    mDisplayed = true;
    PushHelpTag();
    const double factor = cScreenScaling::GetScalingFactor();
    // Centred on (512, 384), the middle of a 1024 by 768 screen, after scaling. The rectangle is
    // kept because ExternalCloseRequest tests points against it.
    mDisplayedRect = QRect(int(512 * factor - width() / 2.0), int(384 * factor - height() / 2.0), width(), height());
    AddToGlobalLayer(this, mDisplayedRect, UI_LAYER_SUB_FORM, false);
    if (cExternalControllerManagerBase *external = GetExternalControllerManager())
        external->DisconnectCurrentWidget();
    if (cUserInterfaceDialog *dialog = AMMInputAssignFormDetail::Dialog(GetTouchScreenType()))
        dialog->FullScreenPopupDisplayed(true);
}

// Takes the form down without emitting AboutToClose. The AMM page relies on this when it hides:
// its note that the form was open stays set, and the form returns with the page.
void cAMMInputAssignForm::Close()
{
    if (cExternalControllerManagerBase *external = GetExternalControllerManager())
        external->DisconnectCurrentWidget();
    // Cleared before the form leaves its layer: should that lead to AboutToHideForm, the help tag
    // is not popped a second time.
    mDisplayed = false;
    PopHelpTag();
    if (mParentForm != nullptr)
        mParentForm->RemoveFromGlobalLayer(this);
    if (cUserInterfaceDialog *dialog = AMMInputAssignFormDetail::Dialog(GetTouchScreenType()))
        dialog->FullScreenPopupDisplayed(false);
}

void cAMMInputAssignForm::CloseSwitchPressed()
{
    // Tells the parent that the form is really being closed, so that it will not be displayed
    // again when the page next appears.
    emit AboutToClose();
    Close();
}

void cAMMInputAssignForm::ExternalCloseRequest(QPoint point)
{
    // A press within the form is no request to close; one outside it counts as the Close switch.
    if (mDisplayedRect.contains(point))
        return;
    CloseSwitchPressed();
}

void cAMMInputAssignForm::AboutToShowForm()
{
    if (mDisplayed)
        PushHelpTag();
    cFormBase::AboutToShowForm();
}

void cAMMInputAssignForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    if (mDisplayed)
        PopHelpTag();
}

bool cAMMInputAssignForm::event(QEvent *event)
{
    // Nothing under the full-screen form hears a press or a touch.
    if (!cUIUtility::IsPointerEvent(event))
        return cFormBase::event(event);
    // Qt offers a pointer event to the child under the pointer first and passes it up if ignored.
    // What arrives here is what the children left, and accepting it stops it from going on to the
    // parent.
    event->accept();
    return true;
}

// ------------------------------------------------------------ local layers

int cAMMInputAssignForm::FindLocalRecord(const QWidget *widget) const
{
    for (int i = 0; i < mLocalLayeredWidgets.size(); ++i)
        if (mLocalLayeredWidgets[i].mWidget == widget)
            return i;
    return -1;
}

void cAMMInputAssignForm::AddToLocalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking)
{
    if (widget == nullptr)
        return;
    const int existing = FindLocalRecord(widget);
    // Adding a widget again replaces its rectangle, layer and blocking flag. The old entry leaves
    // both the layout and the list, so the two stay in step.
    if (existing >= 0)
    {
        mLayout->RemoveFromLayer(widget);
        mLocalLayeredWidgets.removeAt(existing);
    }
    const sLayeredWidgetDetail detail{widget, rect, layer, blocking};
    mLocalLayeredWidgets.append(detail);
    mLayout->AddToLayer(detail);
}

void cAMMInputAssignForm::RemoveFromLocalLayer(QWidget *widget)
{
    if (widget == nullptr)
        return;
    const int existing = FindLocalRecord(widget);
    if (existing >= 0)
        mLocalLayeredWidgets.removeAt(existing);
    // Run even for a widget without a record; the widget then ends up hidden and a child of this
    // form, whatever its parent was before.
    mLayout->RemoveFromLayer(widget);
    widget->hide();
    widget->setParent(this);
}

// ------------------------------------------------------------- the settings

void cAMMInputAssignForm::InputConfigurationChanged()
{
    // Switched off before the rebuild, because the new frames are attached to this same switch and
    // should not start in block selection.
    mBlockSelectSwitch->SetState(0);
    CreateInputsFrames();
}

void cAMMInputAssignForm::NumberOfAMMsChanged(UBYTE number)
{
    using namespace AMMInputAssignFormDetail;
    // The areas learn the number first, even one the list cannot show, because PlaceDropWidgets
    // goes by their sizes. For a number other than 1, 2 or 4 the list and the places stay as they
    // were.
    for (cAMMDropWidget *area : mDropWidgets)
        if (area != nullptr)
            area->NumberOfAMMsChanged(number);
    const int index = IndexOfNumber(number);
    if (index < 0)
        return;
    if (mNumberOfAMMsList->CurrentIndex() != index)
        mNumberOfAMMsList->SetCurrentIndex(index);
    PlaceDropWidgets(number);
}

// Lays out the areas round the centre point (c, m) of the space beside the lists. The caller lets
// only 1, 2 or 4 through, so the last branch means four.
void cAMMInputAssignForm::PlaceDropWidgets(UBYTE number)
{
    using namespace AMMInputAssignFormDetail;
    // A form 1000 wide gives c = (1000 - 150) / 2 = 425.
    const int c = (width() - DROP_COLUMN) / 2;
    const int m = mDropPanel->height() / 2;
    const int gap = Scaled(GAP);
    // Hidden first, so that going from four AMMs to one leaves no unused area on show.
    for (cAMMDropWidget *area : mDropWidgets)
        area->hide();
    const auto centredAt = [&](cAMMDropWidget *area, int y) {
        area->move(c - area->width() / 2, y);
        area->show();
    };
    if (number == 1)
        centredAt(mDropWidgets[0], m - mDropWidgets[0]->height() / 2);
    else if (number == 2)
    {
        // The pair keeps one gap on either side of the middle line, two gaps between them.
        centredAt(mDropWidgets[0], m - gap - mDropWidgets[0]->height());
        centredAt(mDropWidgets[1], m + gap);
    }
    else
    {
        for (int amm = 0; amm < 4; ++amm)
        {
            cAMMDropWidget *area = mDropWidgets[amm];
            // Even areas go left of c and odd ones right, 40 pixels apart; the first two go above
            // the middle and the others below: 0 and 1 on top, 2 and 3 beneath.
            const int x = amm % 2 == 0 ? c - area->width() - DROP_SPREAD : c + DROP_SPREAD;
            area->move(x, amm < 2 ? m - gap - area->height() : m + gap);
            area->show();
        }
    }
}

void cAMMInputAssignForm::NumberOfAMMsListboxDisplayStateChanged(bool shown)
{
    if (shown)
    {
        DisableScreenTransitions(true);
        return;
    }
    // An open list blocks screen transitions. If closing it raises the question, they stay blocked
    // until PopupResult lifts the block.
    if (!NewNumberOfAMMsSelected())
        DisableScreenTransitions(false);
}

// Returns true just when the question has been put and the answer is still to come. A number that
// is unchanged, invalid or set at once gives false.
bool cAMMInputAssignForm::NewNumberOfAMMsSelected()
{
    using namespace AMMInputAssignFormDetail;
    const int index = mNumberOfAMMsList->CurrentIndex();
    if (mManager == nullptr || index < 0 || index >= int(std::size(NUMBERS_OF_AMMS)))
        return false;
    const UBYTE number = NUMBERS_OF_AMMS[index];
    if (number == mManager->GetNumberOfAMMs())
        return false;
    if (mManager->NumberOfAMMsWillUnassignInputs(number))
    {
        // Nothing is stored for the answer: the list keeps the new row while the manager still has
        // the old number, and PopupResult reads both.
        mNumberOfAMMsPopup->Display(UI_LAYER_POPUP);
        return true;
    }
    mManager->SetNumberOfAMMs(number);
    return false;
}

void cAMMInputAssignForm::PopupResult(cPopupMessage *source, eMessageResult result)
{
    using namespace AMMInputAssignFormDetail;
    if (source != mNumberOfAMMsPopup || mManager == nullptr)
        return;
    const int index = mNumberOfAMMsList->CurrentIndex();
    if (result == MESSAGE_RESULT_POSITIVE && index >= 0 && index < int(std::size(NUMBERS_OF_AMMS)))
        mManager->SetNumberOfAMMs(NUMBERS_OF_AMMS[index]);
    else
        mNumberOfAMMsList->SetCurrentIndex(qMax(0, IndexOfNumber(mManager->GetNumberOfAMMs())));
    DisableScreenTransitions(false);
}

// A type that matches no entry of INPUT_SOURCE_POINTS leaves the list as it is.
void cAMMInputAssignForm::AMMMeterSourceChanged(UBYTE type)
{
    for (int i = 0; i < NUMBER_OF_INPUT_SOURCE_POINTS; ++i)
        if (INPUT_SOURCE_POINTS[i].mId == SLONG(type))
        {
            if (mMeterSourceList->CurrentIndex() != i)
                mMeterSourceList->SetCurrentIndex(i);
            return;
        }
}

void cAMMInputAssignForm::NewAMMMeterSourceSelected()
{
    const int index = mMeterSourceList->CurrentIndex();
    if (mManager == nullptr || index < 0 || index >= NUMBER_OF_INPUT_SOURCE_POINTS)
        return;
    const UBYTE type = UBYTE(INPUT_SOURCE_POINTS[index].mId);
    // Writes real changes only, so closing the list on the same row sends nothing to the manager.
    if (type != mManager->GetAMMMeterSourcePoint())
        mManager->SetAMMMeterSourcePoint(type);
}

void cAMMInputAssignForm::AMMMeterSourceListboxDisplayStateChanged(bool shown)
{
    if (!shown)
        NewAMMMeterSourceSelected();
    DisableScreenTransitions(shown);
}

void cAMMInputAssignForm::AMMInputPAFLSourceChanged(UBYTE point)
{
    int index = -1;
    for (int i = 0; i < NUMBER_OF_INPUT_SOURCE_POINTS; ++i)
        if (PAFL_SOURCE_POINTS[i] == point)
            index = i;
    if (index < 0)
    {
        // Points the list does not offer are shown as a nearby row: 1 and 2 as row 0, 5 and 6 as
        // row 1. This moves the list and leaves the manager's value alone. If point 6 is shown as
        // row 1 and the list is then closed unchanged, NewAMMInputPAFLSourceSelected finds 3
        // instead of 6 and writes 3.
        if (point == 1 || point == 2)
        {
            ERR_TRACE("Invalid PAFL Source Point - Source: %d. Setting to PostPreamp", int(point));
            index = 0;
        }
        else if (point == 5 || point == 6)
        {
            ERR_TRACE("Invalid PAFL Source Point - Source: %d. Setting to Insert A Return", int(point));
            index = 1;
        }
        else
        {
            ERR_TRACE("Unhandled PAFL Source - Source: %d", int(point));
            return;
        }
    }
    if (mPAFLSourceList->CurrentIndex() != index)
        mPAFLSourceList->SetCurrentIndex(index);
}

void cAMMInputAssignForm::NewAMMInputPAFLSourceSelected()
{
    const int index = mPAFLSourceList->CurrentIndex();
    // An index outside the list is traced and then treated as point 0, which is still written if
    // the manager holds another point.
    UBYTE point = 0;
    if (index >= 0 && index < NUMBER_OF_INPUT_SOURCE_POINTS)
        point = PAFL_SOURCE_POINTS[index];
    else
        ERR_TRACE("Unhandled PAFL Source Point Index - Source: %d", index);
    if (mManager != nullptr && point != mManager->GetAMMInputPAFLSourcePoint())
        mManager->SetAMMInputPAFLSourcePoint(point);
}

void cAMMInputAssignForm::AMMInputPAFLSourceListboxDisplayStateChanged(bool shown)
{
    // The choice is committed when the list closes, before transitions are allowed again.
    if (!shown)
        NewAMMInputPAFLSourceSelected();
    DisableScreenTransitions(shown);
}

// Does in one step what closing the list does: commits the row, then allows transitions.
void cAMMInputAssignForm::AMMInputPAFLSourceSetCurrentIndexBySquishSignal()
{
    NewAMMInputPAFLSourceSelected();
    DisableScreenTransitions(false);
}
