/*
 * Builds the graphic EQ page for the selected channel and keeps it in step with the console. Its
 * widgets are tied by queued net object links to the channel selector, so fader, type, in/out and
 * plot values follow the selection without being relinked on a channel change. Two layouts share
 * the page: the graphic faders with their plot and controls panel, and the twelve-band page, with
 * one output meter moved between them. An EQ type report arrives through NewGEQType, crosses to
 * the GUI thread as a signal, and there switches the layout, closes library forms and refreshes
 * the help tags. Library requests from the twelve-band page carry the type they were made for and
 * are dropped if that is no longer the current one.
 */
#include "TouchScreen/Forms/Processing/GraphicEQForm.h"

#include "AES-Standards/ValueConversions.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/GraphicEQWidgetProtocol.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/LibraryKey.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/GraphicEQFreqResponseGraph.h"
#include "QVTQtGUIComponents/GraphicEQWidget.h"
#include "QVTQtGUIComponents/GraphicEQWidgetDriver.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/NEQ12Band.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <QCoreApplication>

#include <cmath>
#include <string>

namespace GraphicEQFormDetail
{
namespace S = ChannelSelectorProtocol;
namespace G = GraphicEQWidgetProtocol;
// The parameter of the faders, the switches and the type list that CreateStaticAssignments links
// to.
constexpr UWORD VALUE = PARAMETER_BASE;
// Both are cast to eUserPermissions. The blockers are constructed with PERMISSION_NEQ and move to
// PERMISSION_EQ when a mix processor channel is selected.
constexpr int PERMISSION_EQ = 12;
constexpr int PERMISSION_NEQ = 19;
constexpr int LABEL_SPACING = 2;
// The meter beside the faders, unscaled.
constexpr int METER_X = 750;
// The meter is placed in form coordinates, the faders in those of mMainPanel, which sits at 10,10.
// The faders' top of 114 is therefore 124 here, and METER_HEIGHT equals their height of 286, so
// the two line up. Moving the faders or the panel means changing these values as well.
constexpr int METER_Y = 124;
constexpr int METER_WIDTH = 20;
constexpr int METER_HEIGHT = 286;
constexpr const char *PANEL_STYLE_SHEET = "background-color: rgb(158, 165, 255);";
// The analyser libraries' target name; the index tells them apart.
constexpr const char *RTA_LIBRARY_TARGET = "NEQ ";

// By eGEQType, the help tag after "GEQ".
constexpr const char *TYPE_HELP_TAGS[] = {"GEQConstQ", "GEQProportionalQ", "GEQDigiGEQ", "GEQHybrid"};
// Counts the tags above, so a type below this value is a valid index into TYPE_HELP_TAGS.
// UpdateDynamicSubHelpTags relies on it as its bounds check.
constexpr int GRAPHIC_TYPES = int(sizeof(TYPE_HELP_TAGS) / sizeof(TYPE_HELP_TAGS[0]));

// Rounds halves away from zero where a plain int cast truncates: at a scaling factor of 1.5 a
// width of 55 gives 82.5 and becomes 83, not 82.
int Rounded(double value)
{
    return int(std::lround(value));
}

std::string Named(const char *format)
{
    // The format must take exactly one C string, which is filled with the form's base name.
    // Callers pass c_str() of the returned temporary, which is valid only until the end of the
    // statement that makes the call.
    return QString::asprintf(format, G::FORM_BASE_NAME).toStdString();
}

// The mix types whose graphic EQ this page edits.
bool IsGEQChannelType(eChannelStripType type)
{
    return IsMixProcessorStripType(type);
}

// Looks the text up in the shared "cUICommonTr" context instead of this class's own, so the
// comment has to match the one used there for the translation to be found.
QString CommonText(const char *text, const char *comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}
} // namespace GraphicEQFormDetail

// The order of the steps matters. CreateLayout makes the containers that CreateUI fills, the
// permission blocks need the finished fader widget, and ChangeChannel uses the meter driver, the
// plot and the blockers, so it can only run after all of these.
cGraphicEQForm::cGraphicEQForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent), cGraphicEQTypeDriver(GraphicEQWidgetProtocol::FORM_TYPE_DRIVER)
{
    ReleaseRegistrationLock();
    setObjectName(QStringLiteral("GraphicEQForm"));
    SetHelpName(QStringLiteral("NEQ"));
    CreateLayout();
    const double s = cScreenScaling::GetScalingFactor();
    setFixedSize(int(WIDTH * s), int(HEIGHT * s));
    CreateUI();
    mGEQLibrary = new cLibraryForm(this, LIBRARY_TYPE_NEQ, std::string(), cLibraryForm::NO_INDEX);
    mGEQLibrary->setObjectName(QStringLiteral("GEQ Library"));
    CreatePermissionsBlocks();

    // Without a UI manager holder the page is still built, but it has no channel: mChannel stays
    // null and the blockers stay disabled.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cGraphicEQForm::ChangeChannel);
        // The signal only reports later changes, so the channel already selected is fetched once
        // by hand. A null one is ignored by ChangeChannel.
        ChangeChannel(holder->GetSelectedChannel());
    }
    // The type comes on the dispatch thread; its consequences are the GUI's.
    qRegisterMetaType<eGEQType>("eGEQType");
    // Sender and receiver are the same object, but the default connection type compares the
    // emitting thread with the form's. An emission from the dispatch thread is therefore queued,
    // which is what needs eGEQType registered as a metatype.
    connect(this, &cGraphicEQForm::GEQTypeChanged, this, &cGraphicEQForm::HandleGEQTypeChanged);
    ConnectNEQ12Band();
    // Queued after the type signal is connected, because a type reported through these links
    // before that would be emitted with nobody listening.
    CreateStaticAssignments();
    UpdateDynamicSubHelpTags();
}

cGraphicEQForm::~cGraphicEQForm()
{
    // The form is its own net object and goes with its Qt parent, so no
    // tNetObjectPtr holds it: it leaves the router here, while it is whole
    // and before its widgets go.
    cSyscallPollLocker lock;
    cGraphicEQTypeDriver::Unregister();
}

// Returns null for an index outside 0 to NUMBER_OF_RTA_LIBRARIES - 1, so callers can pass an
// unchecked index but must test the result.
cLibraryForm *cGraphicEQForm::GetRTALibrary(int rta) const
{
    return rta >= 0 && rta < NUMBER_OF_RTA_LIBRARIES ? mRTALibraries[size_t(rta)] : nullptr;
}

// ------------------------------------------------------------ building

void cGraphicEQForm::CreateLayout()
{
    using namespace GraphicEQFormDetail;
    // Takes unscaled design units. The resulting rectangle is relative to the parent of the widget
    // it is given to, which is the form for some and a panel for others.
    const auto scaled = [](int x, int y, int w, int h) { return cQVTScreenScaling::GetScaledGeometry(x, y, w, h); };
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(scaled(10, 10, 770, 411));
    // The page starts in the graphic layout. HandleGEQTypeChanged shows this widget and hides the
    // two panels when the twelve-band type is reported.
    mNEQ12Band = new cNEQ12Band(this, *this);
    mNEQ12Band->hide();
    mResponseGraph = new cGraphicEQFreqResponseGraph(*this, mMainPanel);
    mResponseGraph->setObjectName(QStringLiteral("mGEQPlot"));
    mResponseGraph->setGeometry(scaled(10, 10, 724, 94));
    // A child of the form and not of mMainPanel, because it has to stay visible when the
    // twelve-band layout hides that panel. Being created after both the panel and mNEQ12Band, it
    // is stacked above them.
    mOutputMeter = new cStereoReadyMeterContainer(this);
    mOutputMeter->setObjectName(QStringLiteral("mGEQOutputMeter"));
    mOutputMeter->setGeometry(scaled(METER_X, METER_Y, METER_WIDTH, METER_HEIGHT));
    mControlsPanel = new cStyledPanel(this);
    mControlsPanel->setObjectName(QStringLiteral("mControlsPanel"));
    mControlsPanel->setGeometry(scaled(10, 427, 770, 122));
    // Makes an empty labelled holder on the controls panel. CreateSwitches and CreateTypeSelect
    // later give each one its label and control through Init.
    const auto component = [&](const char *name, const QRect &rect) {
        auto *made = new cLabeledComponent(mControlsPanel);
        made->setObjectName(QString::fromLatin1(name));
        made->setGeometry(rect);
        return made;
    };
    mTypeCombo = component("mGEQTypeCombo", scaled(510, 28, 200, 60));
    mFaderFlipComponent = component("mFaderFlipSwitchLabelledComponent", scaled(160, 35, 120, 60));
    mInOutComponent = component("mInOutLEDSwitch", scaled(50, 35, 71, 60));
    const QString sheet = QString::fromLatin1(PANEL_STYLE_SHEET);
    for (QWidget *widget : {static_cast<QWidget *>(mResponseGraph), static_cast<QWidget *>(mTypeCombo),
                            static_cast<QWidget *>(mFaderFlipComponent), static_cast<QWidget *>(mInOutComponent)})
        widget->setStyleSheet(sheet);
}

void cGraphicEQForm::CreateUI()
{
    using namespace GraphicEQFormDetail;
    namespace G = GraphicEQWidgetProtocol;
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mControlsPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mGEQWidget = new cGraphicEQWidget(*this, mMainPanel);
    mGEQWidget->setObjectName(QStringLiteral("mGEQWidget"));
    mGEQWidget->setGeometry(cQVTScreenScaling::GetScaledGeometry(10, 114, 724, 286));
    CreateSwitches();

    mOutputMeter->Init(-12288, 0);
    mOutputMeter->ShowScaleNumbers(true);
    mOutputMeterDriver = new cStereoReadyMeterDriverWrapper(mOutputMeter, Named(G::OUT_METER_NAME).c_str());

    // A starting style for the faders until a type is reported. HandleGEQTypeChanged then sets the
    // style that belongs to the reported type.
    const QString style = cGraphicEQTypeDriver::GetFaderStyleFromGEQType(GEQ_CONSTANT_Q);
    mGEQWidget->Init(Named(G::FADER_BANK_NAME).c_str(), UBYTE(NUMBER_OF_BANDS), style, true);
    mResponseGraph->Init(QString::fromLatin1(G::FORM_BASE_NAME));
    mGEQWidget->SetStyle(style);
    CreateTypeSelect();
    CreateHighlights();

    mLibraryButton = new cSwitchWidget(mControlsPanel);
    mLibraryButton->setObjectName(QStringLiteral("mLibraryButton"));
    SetSwitchStyleAndFonts(mLibraryButton, MOMENTARY_GREEN);
    const QString library = CommonText("Library", "Button label");
    mLibraryButton->SetLabelText(library, library);
    mLibraryButton->setGeometry(cQVTScreenScaling::GetScaledGeometry(330, 48, 110, 40));
    connect(mLibraryButton, &cSwitchWidget::Pressed, this, &cGraphicEQForm::LibraryButtonPressed);
    CreateLibraries();
}

// Each switch is created as a child of its labelled holder, placed in it by Init, and given a
// driver wrapper whose net object CreateStaticAssignments links.
void cGraphicEQForm::CreateSwitches()
{
    using namespace GraphicEQFormDetail;
    namespace G = GraphicEQWidgetProtocol;
    const double s = cScreenScaling::GetScalingFactor();
    const sFontStyle &label = cTouchScreenFontManager::Instance()->mLabelStyle;
    const QSize size(Rounded(55 * s), Rounded(30 * s));
    mInOutSwitch = new cSwitchWidget(mInOutComponent);
    mInOutSwitch->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
    mInOutSwitch->setFixedSize(size);
    // This switch is linked to PARAM_GEQ_IN, the same parameter that feeds P_BYPASS of the faders
    // and the plot. It is labelled "In", so it is inverted relative to them.
    mInOutSwitch->SetInverted(true);
    mInOutComponent->Init(CommonText("In", "Processing control"), label, mInOutSwitch, LABEL_SPACING,
                          LABEL_ALIGNMENT_ABOVE);
    mInOutComponent->setObjectName(QStringLiteral("mInOutLEDSwitch"));
    mInOutDriver = new cSwitchControlDriverWrapper(mInOutSwitch, G::IN_OUT_SWITCH);

    mFaderFlipSwitch = new cSwitchWidget(mFaderFlipComponent);
    mFaderFlipSwitch->SetStyle(MOMENTARY_DEFAULT);
    mFaderFlipSwitch->setFixedSize(size);
    mFaderFlipComponent->Init(tr("Fader Flip"), label, mFaderFlipSwitch, LABEL_SPACING, LABEL_ALIGNMENT_ABOVE);
    mFaderFlipComponent->setObjectName(QStringLiteral("mFaderFlipSwitchLabelledComponent"));
    mFaderFlipDriver = new cSwitchControlDriverWrapper(mFaderFlipSwitch, G::FADER_FLIP_SWITCH);
}

void cGraphicEQForm::CreateTypeSelect()
{
    using namespace GraphicEQFormDetail;
    namespace G = GraphicEQWidgetProtocol;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mTypeSelect = new cListSelectionWidget(*this, this);
    mTypeSelect->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                      fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    AddListSelectionWidget(mTypeSelect);
    mTypeSelect->setFixedHeight(int(35 * cScreenScaling::GetScalingFactor()));
    // The order is part of the interface: the list position is used as the eGEQType value, both in
    // SetCurrentIndex below and through the link to PARAM_GEQ_TYPE. An item inserted in the middle
    // would shift the types after it. QT_TR_NOOP only marks the literals for extraction; tr()
    // translates them when the list is filled.
    for (const char *type : {QT_TR_NOOP("Constant-Q"), QT_TR_NOOP("Proportional-Q"), QT_TR_NOOP("Ruvo-DEZ"),
                             QT_TR_NOOP("Hybrid"), QT_TR_NOOP("12 Band Mix PEQ")})
        mTypeSelect->AddItem(tr(type), false);
    mTypeSelect->UpdateList();
    mTypeSelect->setObjectName(QStringLiteral("GEQTypeSelect"));
    mTypeCombo->Init(tr("NEQ Type"), fonts->mLabelStyle, mTypeSelect, LABEL_SPACING, LABEL_ALIGNMENT_ABOVE);
    mTypeCombo->setObjectName(QStringLiteral("mGEQTypeCombo"));
    mTypeSelect->SetCurrentIndex(int(mCurrentType));
    mTypeDriver = new cListboxControlDriverWrapper(mTypeSelect->GetUserControl(), G::TYPE_SELECT_COMBO,
                                                   GetExternalControllerManager(),
                                                   cListboxControlDriverWrapper::SWITCH);
    // Makes the form the owner, so the driver is deleted along with the form's other children.
    mTypeDriver->setParent(this);
}

// Both highlights are siblings of the fader widget, created after it so that they lie on top, and
// copy its geometry once. They must therefore be made after mGEQWidget has been placed, and would
// not follow a later move. Each is connected only if its manager exists.
void cGraphicEQForm::CreateHighlights()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    mHighlight = new cCPRHighlightWidget(mMainPanel, CPR_TARGET_NEQ, QString(), QString(), QColor(0, 0, 0, 0));
    mHighlight->SetTarget(CPR_TARGET_NEQ);
    mHighlight->setGeometry(mGEQWidget->geometry());
    mHighlight->setObjectName(QStringLiteral("CPRHighlightWidget"));
    if (holder != nullptr && holder->GetCopyPasteResetManager() != nullptr)
        mHighlight->ConnectToCopyPasteResetManager();
    mListenHighlight = new cListenHighlightWidget(mMainPanel, MONITOR_GEQ, tr("Listen"));
    mListenHighlight->setGeometry(mGEQWidget->geometry());
    if (holder != nullptr && holder->GetUIListenManager() != nullptr)
        mListenHighlight->ConnectToListenManager();
}

void cGraphicEQForm::CreateLibraries()
{
    using namespace GraphicEQFormDetail;
    for (int rta = 0; rta < NUMBER_OF_RTA_LIBRARIES; ++rta)
    {
        auto *library = new cLibraryForm(this, LIBRARY_TYPE_RTA, RTA_LIBRARY_TARGET, UBYTE(rta));
        library->setObjectName(QStringLiteral("PEQ RTA Library %1").arg(rta));
        // The analyser libraries start out ignoring the library switch. The twelve-band page lifts
        // this for one of them through HandleRTALibraryFormIgnoreSwitch, and a change of type sets
        // it again for all.
        library->IgnoreLibrarySwitch(true);
        mRTALibraries[size_t(rta)] = library;
    }
}

void cGraphicEQForm::CreatePermissionsBlocks()
{
    using namespace GraphicEQFormDetail;
    mWidgetBlocker = new cPermissionBlockingWidget(mGEQWidget, this, eUserPermissions(PERMISSION_NEQ), true);
    mControlsBlocker = new cPermissionBlockingWidget(mControlsPanel, this, eUserPermissions(PERMISSION_NEQ), true);
    UpdatePermissionsBlocks();
}

// Enables both blockers on a mix processor channel and disables them on any other, or while no
// channel is set. The permission itself is only written for a mix channel and otherwise keeps its
// last value.
void cGraphicEQForm::UpdatePermissionsBlocks()
{
    using namespace GraphicEQFormDetail;
    const bool mix = mChannel != nullptr && IsGEQChannelType(mChannel->GetStripType());
    for (cPermissionBlockingWidget *blocker : {mWidgetBlocker, mControlsBlocker})
    {
        if (mix)
            blocker->SetPermission(eUserPermissions(PERMISSION_EQ));
        blocker->SetEnabled(mix);
    }
}

// Links are made to the channel selector's object and not to a channel, which is why ChangeChannel
// has none to remake. They use the names of the widgets' net objects, so every widget and driver
// must exist by now.
void cGraphicEQForm::CreateStaticAssignments()
{
    using namespace GraphicEQFormDetail;
    namespace G = GraphicEQWidgetProtocol;
    using ProcessingLinks::NameOf;
    using ProcessingLinks::Queue;
    const std::string selector = ProcessingLinks::SurfacePrefix() + S::LITE_OBJECT_NAME;
    // Band n takes the parameter n places after PARAM_GEQ_FIRST_GAIN, so band 0 uses the first
    // itself and band 5 the one five further on. A band whose fader has no net object name is left
    // unlinked.
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        if (const char *fader = mGEQWidget->GetBandFaderNetObjectName(UBYTE(band)))
            Queue(selector, UWORD(S::PARAM_GEQ_FIRST_GAIN + band), fader, VALUE, true);
    const std::string widget = NameOf(mGEQWidget->GetDriver());
    const std::string plot = NameOf(mResponseGraph->GetDriver());
    Queue(selector, S::PARAM_GEQ_IN, widget, G::P_BYPASS, false);
    Queue(selector, S::PARAM_GEQ_IN, plot, G::P_BYPASS, false);
    Queue(selector, S::PARAM_GEQ_GRAPH, plot, G::P_GRAPH_DATA, false);
    Queue(selector, S::PARAM_GEQ_REDRAW, plot, G::P_INVALIDATE, false);
    // The type goes to two places: the list, which displays and selects it, and the form's own net
    // object, which switches the layout.
    Queue(selector, S::PARAM_GEQ_TYPE, NameOf(mTypeDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_GEQ_TYPE, cGraphicEQTypeDriver::GetName(), G::P_GEQ_TYPE, true);
    Queue(selector, S::PARAM_GEQ_IN, NameOf(mInOutDriver->GetAudioObject()), VALUE, true);
    // Fader flip comes from an object of the surface and not from the channel selector, so it does
    // not depend on the selected channel.
    Queue(ProcessingLinks::SurfacePrefix() + SurfaceObjectNames::GEQ_FADER_FLIP_SWITCH, VALUE,
          NameOf(mFaderFlipDriver->GetAudioObject()), VALUE, true);
    // The second meter source is the parameter directly after the first. ChangeChannel tells the
    // driver whether the channel is stereo.
    mOutputMeterDriver->Link(MeteringRepeaterProtocol::OBJECT_NAME, MeteringProtocol::P_SELECTED_POST_GEQ,
                             UWORD(MeteringProtocol::P_SELECTED_POST_GEQ + 1), 0, true);
}

// The twelve-band page has its own buttons, but the type list and the library forms belong to this
// form, so it only asks for them by signal.
void cGraphicEQForm::ConnectNEQ12Band()
{
    connect(mNEQ12Band, &cNEQ12Band::RequestNEQTypeSelect, this, &cGraphicEQForm::NEQTypeButtonPressed);
    connect(mNEQ12Band, &cNEQ12Band::RequestNEQLibraryForm, this, &cGraphicEQForm::LibraryButtonPressed);
    connect(mNEQ12Band, &cNEQ12Band::RequestNEQFormRTASourceChange, this,
            &cGraphicEQForm::HandleRTASourceChangedForLibraryForm);
    connect(mNEQ12Band, &cNEQ12Band::RequestNEQLibrarySwitchDisable, this, &cGraphicEQForm::DisableLibrarySwitch);
    connect(mNEQ12Band, &cNEQ12Band::RequestRTALibraryFormShow, this, &cGraphicEQForm::HandleRTALibraryFormShow);
    connect(mNEQ12Band, &cNEQ12Band::RequestRTALibraryFormIgnoreSwitch, this,
            &cGraphicEQForm::HandleRTALibraryFormIgnoreSwitch);
    connect(mNEQ12Band, &cNEQ12Band::TabChanged, this, &cGraphicEQForm::NEQTabChanged);
}

// ------------------------------------------------------------ channel

void cGraphicEQForm::ChangeChannel(cChannel *Channel)
{
    // A null channel or one without a graphic EQ is ignored: the page, its permissions and
    // mChannel stay with the last channel that had one.
    if (Channel == nullptr || !Channel->HasGEQ())
        return;
    mChannel = Channel;
    mOutputMeterDriver->SetStereo(Channel->IsStereo());
    mResponseGraph->ChangeChannel(Channel->GetChannelStripKey());
    // Must come before the call below, which asks the blocker whether it is blocking and would
    // otherwise get the answer for the previous channel.
    UpdatePermissionsBlocks();
    UpdateTFTConnectedControls();
}

// Lets go of the external controller when the page has become blocked, since a control attached
// earlier could otherwise still be turned from outside the screen. Testing one blocker is enough
// because UpdatePermissionsBlocks gives both the same settings.
void cGraphicEQForm::UpdateTFTConnectedControls()
{
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    if (manager == nullptr || mWidgetBlocker == nullptr || !mWidgetBlocker->IsBlocking())
        return;
    auto *current = qobject_cast<QWidget *>(manager->GetCurrentWidget());
    // Only a widget inside this form is disconnected; one attached from another page is left
    // alone.
    if (current != nullptr && isAncestorOf(current))
        manager->DisconnectThisWidget(current);
}

// ------------------------------------------------------------ type

void cGraphicEQForm::NewGEQType(eGEQType type)
{
    // Called on the dispatch thread, so it must not touch widgets or mCurrentType; it only hands
    // the value on.
    emit GEQTypeChanged(type);
}

void cGraphicEQForm::HandleGEQTypeChanged(eGEQType Type)
{
    using namespace GraphicEQFormDetail;
    // Open libraries and switch flags belong to the old type, so they are reset only on a real
    // change. A repeated report skips this but still runs the layout code below, so a first report
    // equal to the initial type also sets up the page.
    if (Type != mCurrentType)
    {
        if (mGEQLibrary->IsOpen())
            mGEQLibrary->Close();
        for (cLibraryForm *library : mRTALibraries)
        {
            if (library->IsOpen())
                library->Close();
            library->IgnoreLibrarySwitch(true);
        }
        // Clears whatever the twelve-band page set through DisableLibrarySwitch. Left in place,
        // these flags would keep LibraryButtonPressed from opening the library under the new type.
        mGEQLibrary->IgnoreLibrarySwitch(false);
        mGEQLibrary->DisableLibrarySwitchAction(false);
    }
    mCurrentType = Type;
    if (Type == GEQ_TWELVE_BAND_PEQ)
    {
        mMainPanel->hide();
        mControlsPanel->hide();
        mNEQ12Band->show();
        // The twelve-band page gives the meter position it wants in unscaled units, so it is
        // scaled here like the fixed position used in the other branch.
        mOutputMeter->setGeometry(cQVTScreenScaling::GetScaledGeometry(mNEQ12Band->GetReqestedStereoMeterPosition()));
    }
    else
    {
        mMainPanel->show();
        mControlsPanel->show();
        mNEQ12Band->hide();
        mOutputMeter->setGeometry(cQVTScreenScaling::GetScaledGeometry(METER_X, METER_Y, METER_WIDTH, METER_HEIGHT));
        mGEQWidget->SetStyle(cGraphicEQTypeDriver::GetFaderStyleFromGEQType(Type));
    }
    UpdateDynamicSubHelpTags();
}

// Builds the help tags from the type and, for the twelve-band page, from its current tab. It has
// to run after either changes, and reads mCurrentType, so HandleGEQTypeChanged calls it last.
void cGraphicEQForm::UpdateDynamicSubHelpTags()
{
    using namespace GraphicEQFormDetail;
    QStringList tags;
    if (int(mCurrentType) < GRAPHIC_TYPES)
    {
        tags << QStringLiteral("GEQ") << QString::fromLatin1(TYPE_HELP_TAGS[mCurrentType]);
    }
    else if (mCurrentType == GEQ_TWELVE_BAND_PEQ)
    {
        // The band tabs come first and hold four bands each: tab 0 gives "NEQ12Bands1-4" and tab 1
        // gives "NEQ12Bands5-8". Tabs from NUMBER_OF_BAND_TABS on share the one analyser tag.
        const int tab = mNEQ12Band->GetCurrentTabIndex();
        tags << QStringLiteral("NEQ12Band");
        if (tab >= cNEQ12Band::NUMBER_OF_BAND_TABS)
            tags << QStringLiteral("NEQ12BandRTA");
        else
            tags << QStringLiteral("NEQ12Bands%1-%2").arg(4 * tab + 1).arg(4 * tab + 4);
    }
    else
    {
        tags << QStringLiteral("GEQ");
    }
    SetActiveHelpTags(tags);
    // The cast gives null if the form is not hosted by a cUserInterfaceDialog; the tags are then
    // set without a help path to refresh.
    if (auto *dialog = qobject_cast<cUserInterfaceDialog *>(GetUserInterfaceDialog()))
        dialog->UpdateHelpPath();
}

void cGraphicEQForm::NEQTabChanged()
{
    UpdateDynamicSubHelpTags();
}

void cGraphicEQForm::NEQTypeButtonPressed()
{
    // The same list serves both layouts, so the twelve-band page's type button opens it even
    // though the controls panel is hidden.
    if (mTypeSelect != nullptr)
        mTypeSelect->OpenListBox();
}

void cGraphicEQForm::FillCurvesSwitchStateChanged(UBYTE State)
{
    mResponseGraph->SetFillSeparateCurves(UBYTEToBool(State));
}

// ------------------------------------------------------------ libraries

void cGraphicEQForm::LibraryButtonPressed()
{
    // Either flag is enough to keep the library closed. Both the page's own button and the
    // twelve-band page's request come through here, so the check covers both.
    if (mGEQLibrary->IsLibrarySwitchActionDisabled() || mGEQLibrary->IsIgnoringLibrarySwitch())
        return;
    mGEQLibrary->Open();
}

void cGraphicEQForm::DisableLibrarySwitch(eGEQType Type, bool Ignore, bool Disable)
{
    // The request names the type it was made for, so one that arrives after the type has changed
    // cannot alter the flags HandleGEQTypeChanged has just reset.
    if (Type != mCurrentType)
        return;
    mGEQLibrary->IgnoreLibrarySwitch(Ignore);
    mGEQLibrary->DisableLibrarySwitchAction(Disable);
}

void cGraphicEQForm::HandleRTALibraryFormShow(eGEQType Type, UBYTE RTA)
{
    if (Type != mCurrentType)
        return;
    // Leaves at most the requested analyser library open. If it is already open nothing happens to
    // it; if it has to be opened, the main library is closed first. An index out of range matches
    // none, so the open ones are closed and none is opened.
    for (int rta = 0; rta < NUMBER_OF_RTA_LIBRARIES; ++rta)
    {
        cLibraryForm *library = mRTALibraries[size_t(rta)];
        if (RTA == rta && !library->IsOpen())
        {
            if (mGEQLibrary->IsOpen())
                mGEQLibrary->Close();
            library->Open();
        }
        else if (RTA != rta && library->IsOpen())
        {
            library->Close();
        }
    }
}

void cGraphicEQForm::HandleRTASourceChangedForLibraryForm(eGEQType Type, UBYTE RTA)
{
    if (Type != mCurrentType)
        return;
    // Acts only if an analyser library is open, and then replaces it with that of the new source.
    // With none open a source change opens nothing, and a source without a library just closes the
    // open one.
    for (cLibraryForm *library : mRTALibraries)
    {
        if (!library->IsOpen())
            continue;
        library->Close();
        if (RTA < NUMBER_OF_RTA_LIBRARIES)
            mRTALibraries[RTA]->Open();
    }
}

void cGraphicEQForm::HandleRTALibraryFormIgnoreSwitch(eGEQType Type, UBYTE RTA, bool Ignore)
{
    // RTA is unsigned, so the upper bound is the only one to test before it is used as an index.
    if (RTA >= NUMBER_OF_RTA_LIBRARIES || Type != mCurrentType)
        return;
    mRTALibraries[RTA]->IgnoreLibrarySwitch(Ignore);
}
