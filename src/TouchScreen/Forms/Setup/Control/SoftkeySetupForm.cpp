/*
 * Implements the page that assigns functions to soft keys: a list of keys on the right, a function
 * selector on the left and, below it, the option panels of the chosen function. All panels are
 * created once, each in a hidden frame, and FunctionSelectionChanged shows the frames that belong
 * to the selected row and rebuilds the list of selectors whose validity counts. The destination
 * selectors drive the source selectors, so a change of destination type replaces the source types
 * on offer. Construction runs in a fixed order: widgets, connections, the first function and then
 * the first key. Changes from the managers arrive through queued connections.
 */
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SoftkeySetupScreenProtocol.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/Surface/RemoteSurfaceHardwareDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/CustomMIDISoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/FXUnitSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/MinMaxGainForm.h"
#include "TouchScreen/Forms/Setup/Control/PAFLChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SceneControlForm.h"
#include "TouchScreen/Forms/Setup/Control/SelMixPAFLComboForm.h"
#include "TouchScreen/Forms/Setup/Control/SingleSwitchForms.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ABCDSetRangeSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/BookmarkSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelProcessingSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelSelectRangeForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/TalkbackSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/USBMediaTransportSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/VirtualSoundCheckSoftkeyForm.h"
#include "TouchScreen/Forms/SoftkeyChoiceForms.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace SoftkeySetupFormDetail
{
// Edge of the dot beside an assigned key, before scaling; at a factor of 1.5 the image is made 12
// pixels wide.
constexpr int DOT_SIZE = 8;

// The selector's rows, in the order shown.
const eSoftFunction FUNCTION_ROWS[cSoftkeySetupForm::NUMBER_OF_FUNCTION_ROWS] = {
    SOFT_FUNCTION_UNUSED,
    SOFT_FUNCTION_ABCD_SET_ALL,
    SOFT_FUNCTION_ABCD_SET_CHANNEL,
    SOFT_FUNCTION_ABCD_SET_RANGE,
    SOFT_FUNCTION_ABCD_SET_FOR_DCA,
    SOFT_FUNCTION_AMM,
    SOFT_FUNCTION_SEND_ASSIGN_ON_OFF,
    SOFT_FUNCTION_BOOKMARK,
    SOFT_FUNCTION_CHANNEL_PROCESSING,
    SOFT_FUNCTION_CUSTOM_MIDI,
    SOFT_FUNCTION_SPILLS,
    SOFT_FUNCTION_FADER_ON_OFF,
    SOFT_FUNCTION_FADER_START,
    SOFT_FUNCTION_LEVEL_DOWN,
    SOFT_FUNCTION_LEVEL_UP,
    SOFT_FUNCTION_MCA_FORCE_ON_MIX,
    SOFT_FUNCTION_MCA_GLOBAL_ALLOW,
    SOFT_FUNCTION_MCA_CHANNEL_ON,
    SOFT_FUNCTION_MIX,
    SOFT_FUNCTION_MUTE,
    SOFT_FUNCTION_MUTE_GROUP,
    SOFT_FUNCTION_PAFL,
    SOFT_FUNCTION_PAFL_CLEAR,
    SOFT_FUNCTION_PAFL_SURFACE_NUMBER,
    SOFT_FUNCTION_PEAK_HOLD_RESET,
    SOFT_FUNCTION_SCENE_GO,
    SOFT_FUNCTION_SEL,
    SOFT_FUNCTION_PAFL_COMBO,
    SOFT_FUNCTION_SEND_LEVEL_DOWN,
    SOFT_FUNCTION_SEND_LEVEL_UP,
    SOFT_FUNCTION_SOLO_IN_PLACE,
    SOFT_FUNCTION_TALKBACK_ADDITIVE_GROUPS,
    SOFT_FUNCTION_TALKBACK_ASSIGN,
    SOFT_FUNCTION_TALKBACK_GROUP,
    SOFT_FUNCTION_TAP_TEMPO,
    SOFT_FUNCTION_USB_MEDIA_TRANSPORT,
    SOFT_FUNCTION_VIRTUAL_SOUND_CHECK,
};

// The channel type sets.
const eChannelStripType SET_A[] = {DCA_CHANNEL,           INPUT_CHANNEL,       MONO_GROUP_CHANNEL,
                                   STEREO_GROUP_CHANNEL,  MONO_AUX_CHANNEL,    STEREO_AUX_CHANNEL,
                                   MAIN_CHANNEL,          MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL,
                                   MONO_FX_SEND_CHANNEL,  STEREO_FX_SEND_CHANNEL, FX_RETURN_CHANNEL};
// Offered for talkback assign: groups, auxes, main and matrices. Inputs, DCAs, FX sends and FX
// returns are left out.
const eChannelStripType SET_B[] = {MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL,  MONO_AUX_CHANNEL,     STEREO_AUX_CHANNEL,
                                   MAIN_CHANNEL,       MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL};
// Offered for SOFT_FUNCTION_MCA_CHANNEL_ON, which takes a DCA strip and nothing else.
const eChannelStripType SET_C[] = {DCA_CHANNEL};
// Destinations of the send level keys. Each type here needs a branch in ReceiveChannelTypeChanged,
// or choosing it would leave the source list of the previous destination in place.
const eChannelStripType SET_R[] = {MONO_AUX_CHANNEL,       STEREO_AUX_CHANNEL,  MONO_FX_SEND_CHANNEL,
                                   STEREO_FX_SEND_CHANNEL, MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL};
// Destinations of a send assign key. AssignReceiveChannelTypeChanged has to know a source set for
// each of them, so a type added here needs a look there too.
const eChannelStripType SET_D[] = {MONO_GROUP_CHANNEL,    STEREO_GROUP_CHANNEL,   MONO_AUX_CHANNEL,
                                   STEREO_AUX_CHANNEL,    MONO_FX_SEND_CHANNEL,   STEREO_FX_SEND_CHANNEL,
                                   MAIN_CHANNEL,          MONO_MATRIX_CHANNEL,    STEREO_MATRIX_CHANNEL,
                                   DCA_CHANNEL,           MONO_WEDGE_CHANNEL,     STEREO_IEM_CHANNEL};
// Strips offered for channel processing: SET_A without the DCAs and the two FX send types, which
// leaves nine of its twelve.
const eChannelStripType SET_P[] = {INPUT_CHANNEL,       MONO_GROUP_CHANNEL,    STEREO_GROUP_CHANNEL,
                                   MONO_AUX_CHANNEL,    STEREO_AUX_CHANNEL,    MAIN_CHANNEL,
                                   MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL, FX_RETURN_CHANNEL};
// Sources for aux and FX send destinations, used by both the send level and the send assign keys.
const eChannelStripType SET_S1[] = {INPUT_CHANNEL, MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, FX_RETURN_CHANNEL};
// Sources for matrix destinations. Compared with SET_S1 it adds the auxes and the main channel.
const eChannelStripType SET_S2[] = {MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL,
                                    MAIN_CHANNEL,       INPUT_CHANNEL,        FX_RETURN_CHANNEL};
// Sources for group destinations. Groups are left out, so a group cannot be chosen as the source
// of a group.
const eChannelStripType SET_S3[] = {INPUT_CHANNEL, FX_RETURN_CHANNEL};
// Sources for the main channel in a send assign. It has the same content as SET_S1 but is a set of
// its own, so either can change without the other.
const eChannelStripType SET_S4[] = {INPUT_CHANNEL, MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, FX_RETURN_CHANNEL};
// Sources for the DCA to IEM range of destinations, the widest of the source sets: the types of
// SET_A except DCA_CHANNEL.
const eChannelStripType SET_S5[] = {INPUT_CHANNEL,       FX_RETURN_CHANNEL,     MONO_GROUP_CHANNEL,
                                    STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,     STEREO_AUX_CHANNEL,
                                    MONO_FX_SEND_CHANNEL, STEREO_FX_SEND_CHANNEL, MAIN_CHANNEL,
                                    MONO_MATRIX_CHANNEL,  STEREO_MATRIX_CHANNEL};

// Takes the array by reference so that N comes from its type; SET_C gives a count of 1 and SET_S3
// a count of 2. A pointer parameter would lose the size. The sets have static storage, so the
// pointer in the result stays valid.
template <size_t N> sChannelTypes Types(const eChannelStripType (&set)[N])
{
    return sChannelTypes{set, int(N)};
}

// Indexed by the numeric value of eSoftFunction, so the order has to follow that enumeration and
// not the order of the selector's rows. Inserting a tag in the middle would shift the help of each
// function after it. There are 46 entries, with indexes 0 to 45.
const char *const HELP_TAGS[] = {"",
                                 "Softkeys-On",
                                 "Softkeys-Mute",
                                 "Softkeys-Sel",
                                 "Softkeys-Mix",
                                 "Softkeys-PAFL",
                                 "Softkeys-PAFL-Combo",
                                 "Softkeys-LevelUp",
                                 "Softkeys-LevelDown",
                                 "Softkeys-SendLevelUp",
                                 "Softkeys-SendLevelDown",
                                 "Softkeys-TalkbackAssign",
                                 "Softkeys-TapTempo",
                                 "Softkeys-SceneRecall",
                                 "Softkeys-CustomMIDI",
                                 "Softkeys-PAFLClear",
                                 "Softkeys-SceneGo",
                                 "Softkeys-SceneControl",
                                 "Softkeys-SceneCombo",
                                 "Softkeys-LayerChange",
                                 "Softkeys-ViewChange",
                                 "Softkeys-MuteGroup",
                                 "Softkeys-GroupOn",
                                 "Softkeys-SpillActive",
                                 "Softkeys-AMM",
                                 "Softkeys-FaderOnOff",
                                 "Softkeys-FaderStart",
                                 "Softkeys-StaticLED",
                                 "Softkeys-GlobalMeterPeakHold",
                                 "Softkeys-SendAssign",
                                 "Softkeys-SoloInPlace",
                                 "Softkeys-TalkbackGroup",
                                 "Softkeys-MCAGlobalAllow",
                                 "Softkeys-MCAForceOnMix",
                                 "Softkeys-MCAChannelOn",
                                 "Softkeys-SendAssignInvert",
                                 "Softkeys-ABCDSetAllActive",
                                 "Softkeys-ABCDSetChannel",
                                 "Softkeys-SurfacePAFLNumber",
                                 "Softkeys-Bookmark",
                                 "Softkeys-ABCDSetRange",
                                 "Softkeys-ABCDSetForDCA",
                                 "Softkeys-ChannelProcessing",
                                 "Softkeys-VirtualSoundCheck",
                                 "Softkeys-USBMediaTransport",
                                 "Softkeys-TalkbackAdditive"};
constexpr int NUMBER_OF_HELP_TAGS = int(sizeof(HELP_TAGS) / sizeof(HELP_TAGS[0]));

// A free function has no tr() of its own, so the class name is given as the context; it has to
// match the context in the translation files or the English text is shown.
QString ChannelTypeCaption()
{
    return QCoreApplication::translate("cSoftkeySetupForm", "Channel Type");
}

// Looks the text up in a shared context, with "Button label" as the disambiguation. Both are part
// of the key, so changing either one loses the translation.
QString ButtonLabel(const char *text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

// Returns nullptr while there is no manager holder, so callers have to test the result.
cUISoftControlManager *Manager()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUISoftControlManager() : nullptr;
}
} // namespace SoftkeySetupFormDetail

cSoftkeySetupForm::cSoftkeySetupForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("SoftkeySetupForm"));
    SetHelpName(QStringLiteral("Softkeys"));
    // CreateUI has to come first, since the connections and the first selection use the widgets it
    // makes. Its own row selections happen before any slot of this page is connected to them,
    // which is why the first function and the first key are handled by explicit calls here.
    CreateUI();
    MakeConnections();
    FunctionSelectionChanged(0);
    // Whatever the steps above have marked, a new page starts with nothing to apply. The flags are
    // cleared before the first key is handled, so that this does not look like leaving an edited
    // key.
    mChanged = false;
    mUnsaved = false;
    SoftKeySelectionChanged();
    CreatePopups();
}

cSoftkeySetupForm::~cSoftkeySetupForm() = default;

eSoftFunction cSoftkeySetupForm::FunctionOfRow(int row)
{
    // The selector's row is an index into the table. A row outside it, such as -1 for no
    // selection, is read as an unused key.
    return row >= 0 && row < NUMBER_OF_FUNCTION_ROWS ? SoftkeySetupFormDetail::FUNCTION_ROWS[row]
                                                     : SOFT_FUNCTION_UNUSED;
}

eSoftFunction cSoftkeySetupForm::GetSelectedFunction() const
{
    return FunctionOfRow(mFunctionSelect->CurrentIndex());
}

void cSoftkeySetupForm::CreateUI()
{
    using namespace SoftkeySetupFormDetail;
    namespace P = SoftkeySetupScreenProtocol;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    // The screen type goes into the driver names below through ApplyPrefix, so the names depend on
    // the screen the page is on.
    const int screen = GetTouchScreenType();
    resize(PAGE_WIDTH, PAGE_HEIGHT);

    mSetupPanel = new cStyledPanel(this);
    mSetupPanel->setObjectName(QStringLiteral("mSetupPanel"));
    // The height comes to 454, the same as the key panel on the right, so both end at 461.
    mSetupPanel->setGeometry(7, 7, 640, 488 - 34);
    mSetupPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));

    mFunctionSelect = new cListSelectionWidget(*this, this);
    mFunctionSelect->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                          fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    mFunctionSelect->setFixedSize(260, 35);
    mFunctionSelect->setObjectName(QStringLiteral("mFunctionSelect"));
    mFunctionComponent = new cLabeledComponent(mSetupPanel);
    mFunctionComponent->setObjectName(QStringLiteral("mFunctionComponent"));
    mFunctionComponent->Init(QCoreApplication::translate("cSoftkeySetupForm", "Function"), fonts->mLabelStyle,
                             mFunctionSelect, 2, LABEL_ALIGNMENT_ABOVE);
    mFunctionComponent->setGeometry(20, 8, 260, 60);
    // Rows are added in table order, which is what lets FunctionOfRow turn a row straight back
    // into a function. Adding, sorting or leaving out a row here would break that mapping.
    for (eSoftFunction function : FUNCTION_ROWS)
        mFunctionSelect->AddItem(cProjectUIUtility::GetSoftkeyFunctionName(function), true);
    mFunctionSelect->SetCurrentIndex(0);
    mFunctionDriver = new cListboxControlDriverWrapper(mFunctionSelect->GetUserControl(),
                                                       ApplyPrefix(screen, P::FUNCTION_SELECT_DRIVER),
                                                       GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);

    mSoftKeyPanel = new cStyledPanel(this);
    mSoftKeyPanel->setObjectName(QStringLiteral("mSoftKeyPanel"));
    mSoftKeyPanel->setGeometry(657, 7, 124, 454);
    mSoftKeyPanel->setMinimumWidth(110);
    mSoftKeyPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    auto *layout = new QVBoxLayout(mSoftKeyPanel);
    layout->setObjectName(QStringLiteral("mSoftKeyLayout"));
    layout->setSpacing(5);
    layout->setContentsMargins(5, 5, 5, 5);
    mSoftkeyListbox = new cQVTListboxWidget(int(GetControlFlags()), mSoftKeyPanel);
    mSoftkeyListbox->setObjectName(QStringLiteral("mSoftkeyListbox"));
    mSoftkeyListbox->SetFontStyles(fonts->mListboxStyle2, fonts->mListboxStyle1, fonts->mListboxStyle3,
                                   fonts->mListboxInactiveStyle);
    layout->addWidget(mSoftkeyListbox);
    // The list is filled before its driver is created below, and before MakeConnections, so
    // selecting the first key does not yet call SoftKeySelectionChanged.
    CreateKeyList();
    mKeyListDriver = new cListboxControlDriverWrapper(mSoftkeyListbox, ApplyPrefix(screen, P::KEY_LIST_DRIVER),
                                                      GetExternalControllerManager(),
                                                      cListboxControlDriverWrapper::eListboxType(1));

    mSoftkeyInactiveLabel =
        new cTextDisplay(QCoreApplication::translate("cSoftkeySetupForm", "Softkey unavailable for current surface."),
                         fonts->mLabelStyle, mSetupPanel);
    mSoftkeyInactiveLabel->setObjectName(QStringLiteral("mSoftkeyInactiveLabel"));
    mSoftkeyInactiveLabel->setGeometry(380, 12, 250, 40);
    mSoftkeyInactiveLabel->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Hidden from the start; it occupies the space to the right of the function selector, above
    // the option panels.
    mSoftkeyInactiveLabel->hide();

    mApplyButton = new cSwitchWidget(this);
    mApplyButton->setObjectName(QStringLiteral("mApplyButton"));
    // The two buttons are children of the page and lie over the bottom of the setup panel. Cancel
    // spans 547 to 647, ending at the panel's right edge (7 + 640), and Apply ends at 537, leaving
    // a gap of 10.
    mApplyButton->setGeometry(437, 428 - 0, 100, 30);
    SetSwitchStyleAndFonts(mApplyButton, MOMENTARY_GREEN);
    mApplyButton->SetLabelText(ButtonLabel("Apply"), ButtonLabel("Apply"));
    mResetButton = new cSwitchWidget(this);
    mResetButton->setObjectName(QStringLiteral("mResetButton"));
    mResetButton->setGeometry(547, 428, 100, 30);
    SetSwitchStyleAndFonts(mResetButton, MOMENTARY_RED);
    mResetButton->SetLabelText(ButtonLabel("Cancel"), ButtonLabel("Cancel"));
    // Both buttons start disabled, as there is nothing to apply or cancel yet.
    mApplyButton->setEnabled(false);
    mResetButton->setEnabled(false);

    // The page's own widgets take the factor here; the sub-forms scale
    // themselves and their frames are placed at scaled positions.
    cQVTScreenScaling::ScaleWidget(this);
    // Has to run before the frames are created. The option forms are already scaled when AddFrame
    // places them, so a later pass over the children would scale them a second time.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // The image is requested at its final pixel size, so it is drawn for that size instead of
    // being stretched.
    const int dot = int(DOT_SIZE * cScreenScaling::GetScalingFactor());
    mSoftkeyListbox->mDotPixmap = QPixmap::fromImage(
        cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(QSize(dot, dot),
                                                                               QStringLiteral("DIRTY_DOT_LIGHT_BLUE")));
    // Created for the setup panel and tied to the control setup permission. It shares its parent
    // with the option frames, which are added later and would lie above it without the raise at
    // the end.
    mBlocker = new cPermissionBlockingWidget(mSetupPanel, this, PERMISSION_1_CONTROL_SETUP, true);

    CreateChannelSelectFrame();
    CreateChannelSelectWithMuteGroupsFrame();
    CreateInvertLEDFrame();
    CreatePAFLChannelSelectFrame();
    CreateSelMixPAFLComboSelectFrame();
    CreateGainFrame();
    CreateReceiveChannelSelectFrame();
    CreateAssignReceiveChannelSelectFrame();
    CreateFXUnitSelectFrame();
    CreateCustomMIDIFrame();
    CreateSceneControlFrame();
    CreateMuteGroupSelectFrame();
    CreateAMMSoftKeyFrame();
    CreateSoloInPlaceFrame();
    CreateTalkbackGroupFrame();
    CreateABCDInputChannelSelectFrame();
    CreateABCDSetAllFrame();
    CreateABCDSetRangeFrame();
    CreateBookmarkFrame();
    CreateChannelProcessingFrame();
    CreateVirtualSoundCheckFrame();
    CreateUSBMediaTransportFrame();
    // New children are stacked above older ones, so the label and the blocker have to be raised
    // once all frames exist. The blocker goes last to lie on top of everything in the panel, the
    // label included.
    mSoftkeyInactiveLabel->raise();
    mBlocker->raise();
}

// The rows have to exist before their activity and dots can be set, hence the separate loops. Keys
// count from 0 and captions from 1, so row 0 reads "Soft 1".
void cSoftkeySetupForm::CreateKeyList()
{
    for (UWORD key = 0; key < NUMBER_OF_SOFT_KEYS; ++key)
        mSoftkeyListbox->AddItem(
            QCoreApplication::translate("cSoftkeySetupForm", "Soft %1", "%1:Softkey number").arg(key + 1));
    mSoftkeyListbox->SetSelectedIndex(0, true);
    UpdateKeyActivity();
    for (UWORD key = 0; key < NUMBER_OF_SOFT_KEYS; ++key)
        UpdateKeyDot(key);
}

// Asks the discovered surface how many soft keys it has. Without a discovery object or hardware
// information it returns NUMBER_OF_SOFT_KEYS, so that all keys are treated as present.
int cSoftkeySetupForm::SurfaceSoftKeyCount()
{
    // Held until the function returns, because the pointers fetched below are used right up to the
    // last line.
    cSyscallPollLocker lock; // the discovery object is replaced under it
    cSurfaceDiscovery *discovery = cSurfaceDiscovery::Instance();
    const cSurfaceDiscoveryObject *surface = discovery != nullptr ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    if (surface == nullptr || surface->GetSurfaceHardwareDiscovery() == nullptr)
        return NUMBER_OF_SOFT_KEYS;
    return surface->GetSurfaceHardwareDiscovery()->GetNumberOfSoftKeys();
}

void cSoftkeySetupForm::UpdateKeyActivity()
{
    // Read once for the whole loop, so that all rows are judged by the same surface. With 8 keys,
    // rows 0 to 7 appear active and the rows from 8 on appear inactive; they stay in the list
    // either way.
    const int count = SurfaceSoftKeyCount();
    for (int key = 0; key < NUMBER_OF_SOFT_KEYS; ++key)
        mSoftkeyListbox->SetItemAppearsActive(key, key < count);
}

void cSoftkeySetupForm::UpdateKeyDot(UWORD index)
{
    cUISoftControlManager *manager = SoftkeySetupFormDetail::Manager();
    // The index is unsigned, so the upper bound is the only one to test. Without a manager the
    // dots stay as they are.
    if (manager == nullptr || index >= NUMBER_OF_SOFT_KEYS)
        return;
    // The unique_ptr owns the fetched setting and frees it after the test. A dot means that the
    // stored function is something other than unused; if no setting comes back, the dot is left
    // unchanged.
    if (std::unique_ptr<cSoftSetting> stored = manager->GetSoftSwitchSetting(index))
        mSoftkeyListbox->SetItemIsDotted(index, stored->GetFunction() != SOFT_FUNCTION_UNUSED);
}

// Wraps an option form in a frame of the setup panel and registers it. The coordinates are
// unscaled, while the form's size has to be final already, as it becomes the size of the frame.
// The returned frame belongs to the setup panel through Qt's parent relation.
cSquishableWidget *cSoftkeySetupForm::AddFrame(const char *name, QWidget *form, int x, int y)
{
    auto *frame = new cSquishableWidget(mSetupPanel);
    frame->setObjectName(QString::fromLatin1(name));
    // Only the position is scaled here, hence the zero width and height; the size is taken from
    // the form, which has scaled itself.
    const QRect place = cQVTScreenScaling::GetScaledGeometry(x, y, 0, 0);
    frame->setGeometry(place.x(), place.y(), form->width(), form->height());
    form->setParent(frame);
    form->move(0, 0);
    // Changing the parent hides a widget in Qt, so the form is shown explicitly. It becomes
    // visible once its frame does, and from then on only the frame is switched.
    form->show();
    frame->hide();
    // ShowHideFrames works through this list, so a frame that is not in it would never be shown or
    // hidden.
    mFrames.append(frame);
    return frame;
}

// This selector is shared by the functions that need one plain channel. Its types are not set
// here, because FunctionSelectionChanged sets them afresh for each function.
void cSoftkeySetupForm::CreateChannelSelectFrame()
{
    namespace P = SoftkeySetupScreenProtocol;
    mChannelSelect = new cChannelSelectForm(this, QLatin1String(P::CHANNEL_PREFIX), this);
    mChannelSelectFrame = AddFrame("mChannelSelectFrame", mChannelSelect, 20, 70);
    mStateForms << mChannelSelect;
}

void cSoftkeySetupForm::CreateChannelSelectWithMuteGroupsFrame()
{
    namespace P = SoftkeySetupScreenProtocol;
    mChannelSelectWithMutes =
        new cChannelSelectWithMuteGroupsForm(this, QLatin1String(P::CHANNEL_WITH_MUTE_GROUPS_PREFIX), this);
    mChannelSelectWithMutesFrame = AddFrame("mChannelSelectWithMutesFrame", mChannelSelectWithMutes, 20, 70);
    mStateForms << mChannelSelectWithMutes;
}

void cSoftkeySetupForm::CreateInvertLEDFrame()
{
    mInvertLED = new cInvertLEDForm(this);
    mInvertLEDFrame = AddFrame("mInvertLEDFrame", mInvertLED, 267, 210);
    // Replaces the size AddFrame took from the form with the fixed 107 by 40 that this frame keeps
    // at each of its positions.
    PlaceInvertLEDFrame(267, 210);
    mStateForms << mInvertLED;
}

// One invert switch serves several functions, so its frame is moved to suit the panels beside it:
// y 210 for the mute functions and y 300 for send assign, which has two selectors above each
// other.
void cSoftkeySetupForm::PlaceInvertLEDFrame(int x, int y)
{
    const double factor = cScreenScaling::GetScalingFactor();
    // Each value is truncated on its own. At a factor of 1.5 the position 267, 210 becomes 400,
    // 315 and the size 160 by 60, the exact width being 160.5.
    mInvertLEDFrame->setGeometry(int(x * factor), int(y * factor), int(107 * factor), int(40 * factor));
    // The switch rounds its scaled width up; the frame's is truncated.
    if (mInvertLED->width() > mInvertLEDFrame->width())
    {
        // Continuing the example, a switch form rounded up to 161 is cut to 160, so that its right
        // edge is not clipped by the frame. The fixed width has to change as well, or the resize
        // would have no effect.
        mInvertLED->setFixedWidth(mInvertLEDFrame->width());
        mInvertLED->resize(mInvertLEDFrame->width(), mInvertLED->height());
    }
}

void cSoftkeySetupForm::CreatePAFLChannelSelectFrame()
{
    namespace P = SoftkeySetupScreenProtocol;
    mPAFLChannel = new cPAFLChannelSelectForm(QLatin1String(P::PAFL_CHANNEL_PREFIX), *this, this);
    mPAFLChannelSelectFrame = AddFrame("mPAFLChannelSelectFrame", mPAFLChannel, 20, 170);
    mStateForms << mPAFLChannel;
}

void cSoftkeySetupForm::CreateSelMixPAFLComboSelectFrame()
{
    namespace P = SoftkeySetupScreenProtocol;
    mSelMixPAFL = new cSelMixPAFLComboForm(this, QLatin1String(P::SEL_MIX_PAFL_PREFIX), this);
    // Placed to the right of the PAFL selector at the same height, because the combo function
    // shows both at once.
    mSelMixPAFLComboFrame = AddFrame("mSelMixPAFLComboFrame", mSelMixPAFL, 300, 170);
    mStateForms << mSelMixPAFL;
}

void cSoftkeySetupForm::CreateGainFrame()
{
    namespace P = SoftkeySetupScreenProtocol;
    mGain = new cMinMaxGainForm(QLatin1String(P::GAIN_PREFIX), *this, this);
    mMinMaxGainFrame = AddFrame("mMinMaxGainFrame", mGain, 450, 70);
    mStateForms << mGain;
}

void cSoftkeySetupForm::CreateReceiveChannelSelectFrame()
{
    namespace P = SoftkeySetupScreenProtocol;
    // The destination is shown above the source, at y 70 against 170. The source selector gets no
    // types here, since they depend on the destination and are supplied by
    // ReceiveChannelTypeChanged.
    mSendChannel = new cChannelSelectForm(this, QLatin1String(P::SEND_PREFIX), this);
    mSendChannelSelectFrame = AddFrame("mSendChannelSelectFrame", mSendChannel, 20, 170);
    mReceiveChannel = new cChannelSelectForm(this, QLatin1String(P::RECEIVE_PREFIX), this);
    mReceiveChannelSelectFrame = AddFrame("mReceiveChannelSelectFrame", mReceiveChannel, 20, 70);
    mReceiveChannel->SetChannelTypes(SoftkeySetupFormDetail::Types(SoftkeySetupFormDetail::SET_R),
                                     QCoreApplication::translate("cSoftkeySetupForm", "Receive Channel Type"));
    mStateForms << mSendChannel << mReceiveChannel;
}

void cSoftkeySetupForm::CreateAssignReceiveChannelSelectFrame()
{
    namespace P = SoftkeySetupScreenProtocol;
    mAssignSendChannel = new cChannelSelectForm(this, QLatin1String(P::ASSIGN_SEND_PREFIX), this);
    mAssignSendChannelSelectFrame = AddFrame("mAssignSendChannelSelectFrame", mAssignSendChannel, 20, 170);
    // Same layout as the send level selectors, but with its own pair of forms, so the choices made
    // for send assign and for send level do not disturb each other.
    mAssignReceiveChannel = new cChannelSelectWithMuteGroupsForm(this, QLatin1String(P::ASSIGN_RECEIVE_PREFIX), this);
    mAssignReceiveChannelSelectFrame = AddFrame("mAssignReceiveChannelSelectFrame", mAssignReceiveChannel, 20, 70);
    mAssignReceiveChannel->SetChannelTypes(SoftkeySetupFormDetail::Types(SoftkeySetupFormDetail::SET_D),
                                           QCoreApplication::translate("cSoftkeySetupForm", "Destination Channel Type"));
    mStateForms << mAssignSendChannel << mAssignReceiveChannel;
}

void cSoftkeySetupForm::CreateFXUnitSelectFrame()
{
    namespace P = SoftkeySetupScreenProtocol;
    mFXUnit = new cFXUnitSelectForm(QLatin1String(P::FX_UNIT_PREFIX), *this, this);
    mFXUnitSelectFrame = AddFrame("mFXUnitSelectFrame", mFXUnit, 20, 70);
    mStateForms << mFXUnit;
}

void cSoftkeySetupForm::CreateCustomMIDIFrame()
{
    mCustomMIDI = new cCustomMIDISoftkeyForm(this, this);
    mCustomMIDIFrame = AddFrame("mCustomMIDIFrame", mCustomMIDI, 20, 70);
    mStateForms << mCustomMIDI;
}

void cSoftkeySetupForm::CreateSceneControlFrame()
{
    namespace P = SoftkeySetupScreenProtocol;
    mSceneControl = new cSceneControlForm(this, QLatin1String(P::SCENE_CONTROL_PREFIX), SOFTKEY_SCENE_CONTROL_MODES,
                                          this, true);
    mSceneControlFrame = AddFrame("mSceneControlFrame", mSceneControl, 20, 70);
    mStateForms << mSceneControl;
}

void cSoftkeySetupForm::CreateMuteGroupSelectFrame()
{
    namespace P = SoftkeySetupScreenProtocol;
    mMuteGroup = new cMuteGroupSelectForm(QLatin1String(P::MUTE_GROUP_PREFIX), *this, this);
    mMuteGroupSelectFrame = AddFrame("mMuteGroupSelectFrame", mMuteGroup, 20, 70);
    mStateForms << mMuteGroup;
}

void cSoftkeySetupForm::CreateAMMSoftKeyFrame()
{
    namespace P = SoftkeySetupScreenProtocol;
    mAMM = new cAMMSoftkeyForm(this, QLatin1String(P::AMM_PREFIX), *this, this);
    mAMMSoftkeyFrame = AddFrame("mAMMSoftkeyFrame", mAMM, 20, 70);
    mStateForms << mAMM;
}

// This form is the one option form that does not join mStateForms. Its function has no value to
// store: sSoftkeySettingPanels::Build creates the setting from an LED colour alone.
void cSoftkeySetupForm::CreateSoloInPlaceFrame()
{
    mSoloInPlace = new cSoloInPlaceForm(this);
    mSoloInPlaceSelectForm = AddFrame("mSoloInPlaceSelectForm", mSoloInPlace, 20, 70);
}

void cSoftkeySetupForm::CreateTalkbackGroupFrame()
{
    mTalkback = new cTalkbackSoftkeyForm(TALKBACK_FORM_NAME, *this, this);
    mTalkbackSoftkeyForm = AddFrame("mTalkbackSoftkeyForm", mTalkback, 20, 70);
    mStateForms << mTalkback;
}

void cSoftkeySetupForm::CreateABCDInputChannelSelectFrame()
{
    namespace P = SoftkeySetupScreenProtocol;
    mABCDChannel = new cChannelSelectForm(this, QLatin1String(P::ABCD_CHANNEL_PREFIX), this);
    mABCDInputChannelSelectFrame = AddFrame("mABCDInputChannelSelectFrame", mABCDChannel, 20, 70);
    // A starting type only. The same selector serves the input and the DCA variant of the
    // function, and FunctionSelectionChanged switches it between the two.
    mABCDChannel->SetChannelType(INPUT_CHANNEL, SoftkeySetupFormDetail::ChannelTypeCaption(), true);
    mABCDChannelSource = new cABCDChannelSoftkeyForm(this, QLatin1String(P::ABCD_SOURCE_PREFIX), *this, this);
    mABCDInputChannelSourceSelectFrame = AddFrame("mABCDInputChannelSourceSelectFrame", mABCDChannelSource, 20, 170);
    mStateForms << mABCDChannel << mABCDChannelSource;
}

void cSoftkeySetupForm::CreateABCDSetAllFrame()
{
    namespace P = SoftkeySetupScreenProtocol;
    mABCDSetAll = new cABCDSetAllSoftkeyForm(this, QLatin1String(P::ABCD_SOURCE_PREFIX), *this, this);
    mABCDSetAllSelectFrame = AddFrame("mABCDSetAllSelectFrame", mABCDSetAll, 20, 70);
    mStateForms << mABCDSetAll;
}

void cSoftkeySetupForm::CreateABCDSetRangeFrame()
{
    mChannelRange = new cChannelSelectRangeForm(this, CHANNEL_RANGE_FORM_NAME, this);
    mABCDRangeFrame = AddFrame("", mChannelRange, 20, 70);
    // The range is fixed to inputs, matching Fill, which also selects INPUT_CHANNEL before it sets
    // the two channel numbers.
    mChannelRange->SetChannelType(INPUT_CHANNEL, SoftkeySetupFormDetail::ChannelTypeCaption(), true);
    mRangeSource = new cABCDSetRangeSoftkeyForm(this, ABCD_SOURCE_FORM_NAME, *this, this);
    mABCDSetRangeFrame = AddFrame("mABCDSetRangeFrame", mRangeSource, 20, 190);
    mStateForms << mChannelRange << mRangeSource;
}

void cSoftkeySetupForm::CreateBookmarkFrame()
{
    mBookmark = new cBookmarkSoftkeyForm(*this, this);
    mBookmarkSoftkeyForm = AddFrame("mBookmarkSoftkeyForm", mBookmark, 20, 70);
    mStateForms << mBookmark;
}

void cSoftkeySetupForm::CreateChannelProcessingFrame()
{
    namespace P = SoftkeySetupScreenProtocol;
    mProcessingChannel = new cChannelSelectForm(this, QLatin1String(P::PROCESSING_CHANNEL_PREFIX), this);
    mChannelProcessingChannelSelectFrame =
        AddFrame("mChannelProcessingChannelSelectFrame", mProcessingChannel, 20, 70);
    // The processing panel beside this selector depends on the chosen type and follows it through
    // ChannelProcessingChannelTypeChanged.
    mProcessingChannel->SetChannelTypes(SoftkeySetupFormDetail::Types(SoftkeySetupFormDetail::SET_P),
                                        SoftkeySetupFormDetail::ChannelTypeCaption());
    mChannelProcessing = new cChannelProcessingSoftkeyForm(this, CHANNEL_PROCESSING_FORM_NAME, *this, this);
    mSubFunctionSelectFrame = AddFrame("mSubFunctionSelectFrame", mChannelProcessing, 20, 170);
    mStateForms << mProcessingChannel << mChannelProcessing;
}

void cSoftkeySetupForm::CreateVirtualSoundCheckFrame()
{
    mVirtualSoundCheck = new cVirtualSoundCheckSoftkeyForm(this, VIRTUAL_SOUND_CHECK_FORM_NAME, *this, this);
    mVirtualSoundCheckFrame = AddFrame("mVirtualSoundCheckFrame", mVirtualSoundCheck, 20, 70);
    mStateForms << mVirtualSoundCheck;
}

void cSoftkeySetupForm::CreateUSBMediaTransportFrame()
{
    mUSBMediaTransport = new cUSBMediaTransportSoftkeyForm(this, USB_MEDIA_TRANSPORT_FORM_NAME, *this, this);
    mUSBMediaTransportFrame = AddFrame("mUSBMediaTransportFrame", mUSBMediaTransport, 20, 70);
    mStateForms << mUSBMediaTransport;
}

// Connects everything after all widgets exist, then brings the source lists into line with the
// destinations. The selections made while the widgets were created went unnoticed by this page, so
// whatever depends on them has to be called by hand.
void cSoftkeySetupForm::MakeConnections()
{
    connect(mFunctionSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSoftkeySetupForm::FunctionSelectionChanged);
    connect(mSoftkeyListbox, &cListboxWidget::SelectedItemChanged, this, &cSoftkeySetupForm::SoftKeySelectionChanged);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cSoftkeySetupForm::ApplyButtonPressed);
    connect(mResetButton, &cSwitchWidget::Released, this, &cSoftkeySetupForm::ResetButtonPressed);
    // A braced list needs one common element type, so the two pointers to the mute group variant
    // are cast to their base class.
    for (cChannelSelectForm *form : {mChannelSelect, static_cast<cChannelSelectForm *>(mChannelSelectWithMutes),
                                     mSendChannel, mReceiveChannel, mAssignSendChannel,
                                     static_cast<cChannelSelectForm *>(mAssignReceiveChannel), mABCDChannel,
                                     mProcessingChannel})
        connect(form, &cChannelSelectForm::SelectionValidityChanged, this, &cSoftkeySetupForm::SelectionValidityChanged);
    connect(mPAFLChannel, &cPAFLChannelSelectForm::SelectionValidityChanged, this,
            &cSoftkeySetupForm::SelectionValidityChanged);
    connect(mSoloInPlace, &cSoloInPlaceForm::SelectionValidityChanged, this,
            &cSoftkeySetupForm::SelectionValidityChanged);
    connect(mTalkback, &cTalkbackSoftkeyForm::SelectionValidityChanged, this,
            &cSoftkeySetupForm::SelectionValidityChanged);
    connect(mChannelRange, &cChannelSelectRangeForm::SelectionValidityChanged, this,
            &cSoftkeySetupForm::SelectionValidityChanged);
    connect(mBookmark, &cBookmarkSoftkeyForm::SelectionValidityChanged, this,
            &cSoftkeySetupForm::SelectionValidityChanged);
    // The next three connections link one selector to a dependent panel: receive type to send
    // sources, destination type to assign sources, and channel type to processing options.
    connect(mReceiveChannel, &cChannelSelectForm::SelectedTypeChanged, this,
            &cSoftkeySetupForm::ReceiveChannelTypeChanged);
    connect(mAssignReceiveChannel, &cChannelSelectForm::SelectedTypeChanged, this,
            &cSoftkeySetupForm::AssignReceiveChannelTypeChanged);
    connect(mProcessingChannel, &cChannelSelectForm::SelectedTypeChanged, this,
            &cSoftkeySetupForm::ChannelProcessingChannelTypeChanged);
    ConnectAllFormStateChanges();
    // Queued, so the slot runs later from this object's event loop and not inside the manager's
    // call. The page can also be built without a manager; it then gets no notice of changed
    // settings.
    if (cUISoftControlManager *manager = SoftkeySetupFormDetail::Manager())
        connect(manager, &cUISoftControlManager::SwitchSettingChanged, this, &cSoftkeySetupForm::SwitchSettingChanged,
                Qt::QueuedConnection);
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cSoftkeySetupForm::ConfigChanged,
                Qt::QueuedConnection);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cSoftkeySetupForm::ConfigChanged,
                Qt::QueuedConnection);
    }
    // The source lists start from the first receive mix and destination.
    ReceiveChannelTypeChanged(mReceiveChannel->GetSelectedChannelStripKey().mChannelStripType);
    AssignReceiveChannelTypeChanged(mAssignReceiveChannel->GetSelectedChannelStripKey().mChannelStripType);
}

// Two questions for leaving a key with unapplied edits. The first can apply them; the second is
// for edits that are not valid and so offers no way to apply, just to discard or to go on editing.
void cSoftkeySetupForm::CreatePopups()
{
    mApplyPopup = new cPopupMessage(
        this, tr("Unsaved Changes"), tr("Settings for this softkey have not been applied.\nApply now?"),
        BUTTONS_APPLY_DISCARD_CANCEL, MESSAGE_ICON_WARNING, true, true, nullptr, false);
    mApplyPopup->setObjectName(QStringLiteral("SoftkeyUnsavedChangesPopup"));
    mInvalidPopup = new cPopupMessage(this, tr("Invalid Unsaved Changes"),
                                      tr("Discard changes or Return and continue editing."), BUTTONS_DISCARD_RETURN,
                                      MESSAGE_ICON_WARNING, true, true, nullptr, false);
    mInvalidPopup->setObjectName(QStringLiteral("SoftkeyInvalidUnsavedChangesPopup"));
}

void cSoftkeySetupForm::ShowHideFrames(const QList<cSquishableWidget *> &frames)
{
    // Goes through all frames and not just the wanted ones, so those of the previous function
    // disappear without anyone having to remember them. An empty list hides everything.
    for (cSquishableWidget *frame : mFrames)
        frame->setVisible(frames.contains(frame));
}

// Rebuilds the option area for a selector row. Selectors that have to hold a valid choice go into
// mValidityList and frames into the local list; the visibility, validity, dirty state and help are
// then updated from the result. A new function needs a case here as well as a row in the table.
void cSoftkeySetupForm::FunctionSelectionChanged(int row)
{
    using namespace SoftkeySetupFormDetail;
    mFunctionRow = row;
    // Emptied first, so that a selector of the previous function no longer has a say in whether
    // this one is valid.
    mValidityList.clear();
    eSoftFunction function = FunctionOfRow(row);
    switch (function)
    {
    case SOFT_FUNCTION_SCENE_RECALL:
    case SOFT_FUNCTION_SCENE_CONTROL: function = SOFT_FUNCTION_SCENE_GO; break;
    case SOFT_FUNCTION_PAFL_COMBO_SCENE: function = SOFT_FUNCTION_PAFL_COMBO; break;
    case SOFT_FUNCTION_MUTE_GROUP_ON: function = SOFT_FUNCTION_MUTE_GROUP; break;
    default: break;
    }
    QList<cSquishableWidget *> shown;
    const QString caption = ChannelTypeCaption();
    // Covers the common case of one plain channel selector: sets its types, makes its validity
    // count and shows its frame. The callers differ in the type set and in the frames they add
    // afterwards.
    auto channel = [&](const sChannelTypes &types)
    {
        mChannelSelect->SetChannelTypes(types, caption);
        mValidityList << mChannelSelect;
        shown << mChannelSelectFrame;
    };
    switch (function)
    {
    case SOFT_FUNCTION_UNUSED:
    case SOFT_FUNCTION_SPILLS:
    case SOFT_FUNCTION_MCA_FORCE_ON_MIX:
    case SOFT_FUNCTION_MCA_GLOBAL_ALLOW:
    case SOFT_FUNCTION_PEAK_HOLD_RESET:
    case SOFT_FUNCTION_TALKBACK_ADDITIVE_GROUPS: break;
    case SOFT_FUNCTION_ABCD_SET_ALL: shown << mABCDSetAllSelectFrame; break;
    case SOFT_FUNCTION_ABCD_SET_CHANNEL:
    case SOFT_FUNCTION_ABCD_SET_FOR_DCA:
        // The two functions differ in the strip type alone: inputs for the channel variant, DCAs
        // for the other. The type has to be switched on each selection, as the selector keeps the
        // one from last time.
        mABCDChannel->SetChannelType(function == SOFT_FUNCTION_ABCD_SET_CHANNEL ? INPUT_CHANNEL : DCA_CHANNEL, caption,
                                     false);
        mValidityList << mABCDChannel;
        shown << mABCDInputChannelSelectFrame << mABCDInputChannelSourceSelectFrame;
        break;
    case SOFT_FUNCTION_ABCD_SET_RANGE:
        mValidityList << mChannelRange;
        shown << mABCDRangeFrame << mABCDSetRangeFrame;
        break;
    case SOFT_FUNCTION_AMM: shown << mAMMSoftkeyFrame; break;
    case SOFT_FUNCTION_SEND_ASSIGN_ON_OFF:
        mValidityList << mAssignSendChannel << mAssignReceiveChannel;
        shown << mAssignSendChannelSelectFrame << mAssignReceiveChannelSelectFrame << mInvertLEDFrame;
        // Moved below the two stacked selectors; the mute cases move it back up to 210. Each case
        // that shows this frame has to place it, because it stays where the last one put it.
        PlaceInvertLEDFrame(267, 300);
        break;
    case SOFT_FUNCTION_BOOKMARK: shown << mBookmarkSoftkeyForm; break;
    case SOFT_FUNCTION_CHANNEL_PROCESSING:
        mProcessingChannel->SetChannelTypes(Types(SET_P), caption);
        mValidityList << mProcessingChannel;
        shown << mChannelProcessingChannelSelectFrame << mSubFunctionSelectFrame;
        break;
    case SOFT_FUNCTION_CUSTOM_MIDI: shown << mCustomMIDIFrame; break;
    case SOFT_FUNCTION_FADER_ON_OFF:
    case SOFT_FUNCTION_FADER_START:
    case SOFT_FUNCTION_MIX:
    case SOFT_FUNCTION_SEL: channel(Types(SET_A)); break;
    case SOFT_FUNCTION_LEVEL_DOWN:
    case SOFT_FUNCTION_LEVEL_UP:
        channel(Types(SET_A));
        shown << mMinMaxGainFrame;
        break;
    case SOFT_FUNCTION_MCA_CHANNEL_ON: channel(Types(SET_C)); break;
    case SOFT_FUNCTION_MUTE:
        channel(Types(SET_A));
        shown << mInvertLEDFrame;
        PlaceInvertLEDFrame(267, 210);
        break;
    case SOFT_FUNCTION_MUTE_GROUP:
        shown << mMuteGroupSelectFrame << mInvertLEDFrame;
        PlaceInvertLEDFrame(267, 210);
        break;
    case SOFT_FUNCTION_PAFL:
        mChannelSelectWithMutes->SetChannelTypes(Types(SET_A), caption);
        // Both panels have to be valid here, whereas clearing PAFL below needs no channel and
        // checks the PAFL panel alone.
        mValidityList << mChannelSelectWithMutes << mPAFLChannel;
        shown << mChannelSelectWithMutesFrame << mPAFLChannelSelectFrame;
        break;
    case SOFT_FUNCTION_PAFL_CLEAR:
    case SOFT_FUNCTION_PAFL_SURFACE_NUMBER:
        mValidityList << mPAFLChannel;
        shown << mPAFLChannelSelectFrame;
        break;
    case SOFT_FUNCTION_SCENE_GO: shown << mSceneControlFrame; break;
    case SOFT_FUNCTION_PAFL_COMBO:
        // Shows three panels: the channel on top, the PAFL number beneath it and the combination
        // with its optional scene beside that.
        channel(Types(SET_A));
        mValidityList << mPAFLChannel;
        shown << mPAFLChannelSelectFrame << mSelMixPAFLComboFrame;
        break;
    case SOFT_FUNCTION_SEND_LEVEL_DOWN:
    case SOFT_FUNCTION_SEND_LEVEL_UP:
        mValidityList << mSendChannel << mReceiveChannel;
        shown << mSendChannelSelectFrame << mReceiveChannelSelectFrame << mMinMaxGainFrame;
        break;
    case SOFT_FUNCTION_SOLO_IN_PLACE: shown << mSoloInPlaceSelectForm; break;
    case SOFT_FUNCTION_TALKBACK_ASSIGN: channel(Types(SET_B)); break;
    case SOFT_FUNCTION_TALKBACK_GROUP: shown << mTalkbackSoftkeyForm; break;
    case SOFT_FUNCTION_TAP_TEMPO: shown << mFXUnitSelectFrame; break;
    case SOFT_FUNCTION_USB_MEDIA_TRANSPORT: shown << mUSBMediaTransportFrame; break;
    case SOFT_FUNCTION_VIRTUAL_SOUND_CHECK: shown << mVirtualSoundCheckFrame; break;
    default: ERR_TRACE("Unknown function type"); break;
    }
    ShowHideFrames(shown);
    // Runs after the validity list is complete, so that the result is based on the selectors of
    // the new function.
    SelectionValidityChanged();
    UpdateIsDirtyState();
    UpdateHelpTags(function);
}

// Turns a function into its help tag by using its numeric value as the index. Values of 0 or less
// and values past the table give an empty list.
QStringList cSoftkeySetupForm::HelpTagsFor(eSoftFunction function)
{
    using namespace SoftkeySetupFormDetail;
    // With 46 entries the last index is 45, so the value 46 is caught and traced here before it
    // could be used as an index.
    if (int(function) == NUMBER_OF_HELP_TAGS)
    {
        ERR_TRACE("Invalid function");
        return {};
    }
    if (int(function) <= 0 || int(function) > NUMBER_OF_HELP_TAGS)
        return {};
    return {QString::fromLatin1(HELP_TAGS[int(function)])};
}

void cSoftkeySetupForm::UpdateHelpTags(eSoftFunction function)
{
    SetActiveHelpTags(HelpTagsFor(function));
    // The cast gives nullptr if the dialog is absent or of another class. The tags are still set
    // in that case, and just the help path is not refreshed.
    if (auto *dialog = qobject_cast<cUserInterfaceDialog *>(GetUserInterfaceDialog()))
        dialog->UpdateHelpPath();
}

// Selects the row that stands for a stored function. Several stored functions have no row of their
// own and are mapped to the one they are edited under: "On" becomes mute, and a scene recall
// becomes scene go. The details, such as inversion or scene mode, are carried by the option
// panels.
void cSoftkeySetupForm::SelectFunctionInList(eSoftFunction function)
{
    switch (function)
    {
    case SOFT_FUNCTION_ON: function = SOFT_FUNCTION_MUTE; break;
    case SOFT_FUNCTION_SCENE_RECALL:
    case SOFT_FUNCTION_SCENE_CONTROL: function = SOFT_FUNCTION_SCENE_GO; break;
    case SOFT_FUNCTION_PAFL_COMBO_SCENE: function = SOFT_FUNCTION_PAFL_COMBO; break;
    case SOFT_FUNCTION_MUTE_GROUP_ON: function = SOFT_FUNCTION_MUTE_GROUP; break;
    case SOFT_FUNCTION_SEND_ASSIGN_OFF: function = SOFT_FUNCTION_SEND_ASSIGN_ON_OFF; break;
    default: break;
    }
    if (function == SOFT_FUNCTION_UNUSED)
    {
        mFunctionSelect->SetCurrentIndex(0);
        return;
    }
    // Starts at 1 because row 0 is the unused entry handled above. A function without a row leaves
    // the current selection as it is.
    for (int row = 1; row < NUMBER_OF_FUNCTION_ROWS; ++row)
        if (SoftkeySetupFormDetail::FUNCTION_ROWS[row] == function)
        {
            mFunctionSelect->SetCurrentIndex(row);
            return;
        }
}

void cSoftkeySetupForm::OfferSources(cChannelSelectForm *form, const sChannelTypes *types, const QString &caption)
{
    // Read before the types are replaced, since the new list may bring a new selection with it.
    const sChannelStripKey previous = form->GetSelectedChannelStripKey();
    form->SetChannelTypes(*types, caption);
    // Keeps the user's source where it is still allowed. With a group as source, a change of
    // destination from an aux to a group offers SET_S3, which has no groups, so the old source is
    // not restored; an input would be.
    if (previous.mChannelStripType != NO_CHANNEL_STRIP && form->HasChannelStripType(previous.mChannelStripType))
        form->SetSelectedChannelStripKey(previous);
}

// Chooses the source types that can feed the new receive mix and passes them to the send selector.
// It runs on each type change and once at the end of MakeConnections.
void cSoftkeySetupForm::ReceiveChannelTypeChanged(eChannelStripType type)
{
    using namespace SoftkeySetupFormDetail;
    sChannelTypes types{nullptr, 0};
    // A range test on the enumeration, which relies on the aux and FX send types lying next to
    // each other in it.
    if (type >= MONO_AUX_CHANNEL && type <= STEREO_FX_SEND_CHANNEL)
        types = Types(SET_S1);
    else if (type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL)
        types = Types(SET_S2);
    else
    {
        ERR_TRACE("Invalid receive channel type %d", int(type));
        // Leaves the source list untouched, so the selector keeps the types of the last valid
        // destination.
        return;
    }
    OfferSources(mSendChannel, &types, tr("Send Channel Type"));
}

// The counterpart for send assign, with more destinations and so more source sets. The group, main
// and DCA branches have no equivalent in the send level version.
void cSoftkeySetupForm::AssignReceiveChannelTypeChanged(eChannelStripType type)
{
    using namespace SoftkeySetupFormDetail;
    sChannelTypes types{nullptr, 0};
    if (type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL)
        types = Types(SET_S3);
    else if (type >= MONO_AUX_CHANNEL && type <= STEREO_FX_SEND_CHANNEL)
        types = Types(SET_S1);
    else if (type == MAIN_CHANNEL)
        types = Types(SET_S4);
    else if (type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL)
        types = Types(SET_S2);
    else if (type >= DCA_CHANNEL && type <= STEREO_IEM_CHANNEL)
        types = Types(SET_S5);
    else
    {
        ERR_TRACE("Invalid receive channel type %d", int(type));
        return;
    }
    OfferSources(mAssignSendChannel, &types, tr("Source Channel Type"));
}

void cSoftkeySetupForm::ChannelProcessingChannelTypeChanged(eChannelStripType type)
{
    mChannelProcessing->UpdateForChannelTypeChanged(UBYTE(type));
}

// Puts the option forms back to their defaults without the page taking it for an edit by the user.
void cSoftkeySetupForm::ResetAllForms()
{
    // Remembered so that a caller who has already disconnected the forms stays disconnected;
    // reconnecting regardless would let the caller's next changes count as edits.
    const bool connected = mFormStateConnected;
    DisconnectAllFormStateChanges();
    // The two receive selectors come before the send selectors, because a change of destination
    // type replaces the source list. Reset the other way round, a source selector could be changed
    // again after its own reset.
    for (cChannelSelectForm *form : {mChannelSelect, static_cast<cChannelSelectForm *>(mChannelSelectWithMutes),
                                     mReceiveChannel, static_cast<cChannelSelectForm *>(mAssignReceiveChannel),
                                     mSendChannel, mAssignSendChannel, mABCDChannel, mProcessingChannel})
        form->Reset();
    mChannelRange->Reset();
    // The A-D range stays a range of inputs.
    mChannelRange->SetChannelType(INPUT_CHANNEL, SoftkeySetupFormDetail::ChannelTypeCaption(), true);
    mInvertLED->Reset();
    mPAFLChannel->Reset();
    mGain->Reset();
    mFXUnit->Reset();
    mCustomMIDI->Reset();
    mMuteGroup->Reset();
    mAMM->Reset();
    mTalkback->Reset();
    mABCDChannelSource->Reset();
    mABCDSetAll->Reset();
    mRangeSource->Reset();
    mBookmark->Reset();
    mChannelProcessing->Reset();
    mVirtualSoundCheck->Reset();
    mUSBMediaTransport->Reset();
    mSelMixPAFL->Reset();
    mSceneControl->Reset();
    // Connected again only after the last form has been reset, since a form reset after this point
    // would report a change.
    if (connected)
        ConnectAllFormStateChanges();
}

void cSoftkeySetupForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    // The surface can have changed while the page was hidden, so the active keys are worked out
    // again each time it is about to be shown.
    UpdateKeyActivity();
    mSoftkeyListbox->PublicRequestConnection();
}
