/*
 * Lets the user pick a strip type and a range of its channels, then set or reset their names and
 * colours through the name and colour manager. The type list loads both range drivers with that
 * type's data; the drivers' selections land in mFirstChannel and mLastChannel, which the edits and
 * resets read. Edits go to the manager as one list of tasks. While a single channel is selected
 * the page listens for changes to it, and the manager's notices are queued to the page's own
 * thread before they touch a widget. The range and type drivers are built, changed and deleted
 * under the syscall poll lock.
 */
#include "TouchScreen/Forms/Setup/Control/NameAndColourForm.h"

#include "Constants/PopupButtons.h"
#include "Constants/SetupScreenTables.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/NameAndColourScreenProtocol.h"
#include "QVTCommon/RepresentedData.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ListSelectionPopup.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/ChannelColourSelectWidget.h"
#include "TouchScreen/Core/NamePopup.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace NameAndColourFormDetail
{
namespace P = NameAndColourScreenProtocol;

// The position in this table is the index in the type list: CreateUI fills the list from it and
// TypeAt maps an index back, so index 7 is MAIN_CHANNEL in both. Reordering the table reorders the
// list with it.
constexpr eChannelStripType TYPES[cNameAndColourForm::NUMBER_OF_TYPES] = {
    INPUT_CHANNEL,       MONO_GROUP_CHANNEL,    STEREO_GROUP_CHANNEL,   MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL,
    MONO_FX_SEND_CHANNEL, STEREO_FX_SEND_CHANNEL, MAIN_CHANNEL,          MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL,
    FX_RETURN_CHANNEL,   DCA_CHANNEL,           MONO_WEDGE_CHANNEL,     STEREO_IEM_CHANNEL, MIDI_STRIP_CHANNEL};


// Looks the text up in the shared "cUICommonTr" context instead of the page's own. Text and
// disambiguation together select the translation, so "Reset" needs the same "Button label"
// wherever it is meant to be the same entry.
QString Common(const char *text, const char *disambiguation = nullptr)
{
    return QCoreApplication::translate("cUICommonTr", text, disambiguation);
}

// Whether input pair `pair` is stereo on the rack; mono without a rack.
bool PairIsStereo(int pair)
{
    // Pairs count from 0 and pair n holds inputs 2n and 2n + 1, so pair 3 is inputs 6 and 7. The
    // index is checked before the table is touched.
    if (pair < 0 || pair >= cStageBoxDiscoveryObjectBase::INPUT_CONFIGURATION_LENGTH)
        return false;
    // Held from the lookup of the rack object to the read of its table, so the pointer is not used
    // outside the lock.
    cSyscallPollLocker lock;
    const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr && rack->GetInputConfiguration()[size_t(pair)] != 0;
}

// Fetched anew at each use and null when there is no holder, so callers have to check the result.
cUINameColourManager *Manager()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUINameColourManager() : nullptr;
}
} // namespace NameAndColourFormDetail

cNameAndColourForm::cNameAndColourForm(const cControlData &controlData, cFormBase *parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("NameAndColourForm"));
    resize(800, 518);
    cQVTScreenScaling::ScaleWidget(this);
    SetHelpName(QStringLiteral("NameAndColour"));
    // Must come before CreateUI, which reaches StopListening through ChannelTypeChanged and would
    // otherwise read the flag unset.
    mListening = false;
    CreateUI();
    // CreateUI places the children in unscaled units, so they are scaled once they are there.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

cNameAndColourForm::~cNameAndColourForm()
{
    // Once this returns no notice runs on this page and none will start.
    StopListening();
    delete mColourResetPopup;
    mColourResetPopup = nullptr;
    delete mNameResetPopup;
    mNameResetPopup = nullptr;
    // The drivers are deleted while the controls they were built on still exist: those are child
    // widgets, which go in the base class destructor after this body. The lock is a local, so it
    // is released before that happens.
    cSyscallPollLocker lock;
    delete mStartDriver;
    mStartDriver = nullptr;
    delete mEndDriver;
    mEndDriver = nullptr;
    delete mTypeDriver;
    mTypeDriver = nullptr;
}

// An index outside the table, such as -1 for no selection or 15, falls back to INPUT_CHANNEL.
eChannelStripType cNameAndColourForm::TypeAt(int index)
{
    return index >= 0 && index < NUMBER_OF_TYPES ? NameAndColourFormDetail::TYPES[index] : INPUT_CHANNEL;
}

// Groups share the permission of inputs, and mains and matrices that of auxes. A type added to
// TYPES but not here would fall to the default without notice.
int cNameAndColourForm::PermissionOf(eChannelStripType type)
{
    switch (type)
    {
    case INPUT_CHANNEL:
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL: return PERMISSION_9_INPUT_NAME_AND_COLOUR;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: return PERMISSION_16_MIX_NAME_AND_COLOUR;
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case FX_RETURN_CHANNEL: return PERMISSION_25_FX_NAME_AND_COLOUR;
    case DCA_CHANNEL: return PERMISSION_23_DCA_NAME_AND_COLOUR;
    case MIDI_STRIP_CHANNEL: return PERMISSION_37_MIDI_STRIP_NAME_AND_COLOUR;
    default: return PERMISSION_0_AUDIO_SETTINGS; // wedge and IEM
    }
}

// The order matters: controls come before the drivers built on them, and everything that
// ChannelTypeChanged touches comes before the first type is selected. The font manager may be
// absent, in which case the fonts are left unset but the page is still built.
void cNameAndColourForm::CreateUI()
{
    using namespace NameAndColourFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const sFontStyle labelStyle = fonts != nullptr ? fonts->mLabelStyle : sFontStyle();
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    const int screen = GetTouchScreenType();

    const auto panel = [this, fonts](const char *name, QRect rect, const QString &title)
    {
        auto *made = new cStyledPanel(this);
        made->setGeometry(rect);
        made->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
        if (fonts != nullptr)
            made->SetFont(fonts->mPanelTitleStyle);
        // Unlike the geometry, the title height is passed already scaled: 32 becomes 48 at a
        // factor of 1.5. It travels as an unsigned char, so the scaled height has to stay below
        // 256.
        made->SetTitle(title, static_cast<unsigned char>(int(32 * cScreenScaling::GetScalingFactor())), Qt::Horizontal,
                       Qt::AlignHCenter);
        // A title names the panel after itself; its own name goes back on.
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    mChannelPanel = panel("mChannelPanel", QRect(22, 11, 756, 230), tr("Channel Selection"));
    mNamePanel = panel("mNamePanel", QRect(22, 255, 300, 250), tr("Name"));
    mColourPanel = panel("mColourPanel", QRect(328, 255, 450, 250), tr("Colour"));

    // A starting data set for both range drivers; ChannelTypeChanged replaces it whenever a type
    // is selected.
    const sRepresentedData *inputs = cProjectUIUtility::GetRepresentedData(INPUT_CHANNEL);
    const auto rangeControl = [&](const char *objectName)
    {
        auto *control = new cValueWidget(int(GetControlFlags()), mChannelPanel);
        control->setObjectName(QString::fromLatin1(objectName));
        control->setFixedSize(80, 40);
        if (fonts != nullptr)
            control->Init(fonts->mValueStyle, cValueWidget::VALUE_BOX);
        return control;
    };
    mStartControl = rangeControl("mRangeStart");
    mEndControl = rangeControl("mRangeEnd");
    {
        // The braces keep the lock to the construction of the two drivers; the widgets that follow
        // are built without it.
        cSyscallPollLocker lock;
        mStartDriver = new cUserControlDataRepresenter(mStartControl,
                                                       cControlData::ApplyPrefix(screen, P::RANGE_LOWER_DRIVER_NAME),
                                                       inputs, manager, cUserControl::DELTA, false, nullptr);
        mEndDriver = new cUserControlDataRepresenter(mEndControl,
                                                     cControlData::ApplyPrefix(screen, P::RANGE_UPPER_DRIVER_NAME),
                                                     inputs, manager, cUserControl::DELTA, false, nullptr);
    }
    mRangeStartEdit = new cLabeledComponent(Common("Start"), labelStyle, mStartControl, mChannelPanel);
    mRangeStartEdit->setObjectName(QStringLiteral("mRangeStartEdit"));
    mRangeStartEdit->setGeometry(300, 60, 100, 90);
    mRangeEndEdit = new cLabeledComponent(Common("End"), labelStyle, mEndControl, mChannelPanel);
    mRangeEndEdit->setObjectName(QStringLiteral("mRangeEndEdit"));
    mRangeEndEdit->setGeometry(420, 60, 100, 90);
    // The drivers name their controls after themselves; the page's own go back on.
    mStartControl->setObjectName(QStringLiteral("mRangeStart"));
    mEndControl->setObjectName(QStringLiteral("mRangeEnd"));

    mSelectAllButton = new cSwitchWidget(mChannelPanel);
    mSelectAllButton->setObjectName(QStringLiteral("mSelectAllButton"));
    mSelectAllButton->setGeometry(350, 165, 120, 30);
    mSelectAllButton->setMinimumSize(120, 30);
    SetSwitchStyleAndFonts(mSelectAllButton, MOMENTARY_DEFAULT);
    mSelectAllButton->SetLabelText(Common("Select All", "Button label"));
    connect(mSelectAllButton, &cSwitchWidget::Released, this, &cNameAndColourForm::SelectAllChannels);

    mTypeSelect = new cListSelectionWidget(*this, mChannelPanel);
    mTypeSelect->setFixedSize(170, 35);
    if (fonts != nullptr)
        mTypeSelect->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                          fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    mTypeSelectEdit = new cLabeledComponent(tr("Type"), labelStyle, mTypeSelect, mChannelPanel);
    mTypeSelectEdit->setObjectName(QStringLiteral("mTypeSelectEdit"));
    mTypeSelectEdit->setGeometry(40, 60, 190, 90);
    mTypeSelect->setObjectName(QStringLiteral("mTypeSelect"));
    connect(mTypeSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cNameAndColourForm::ChannelTypeChanged);
    // Walks the same table as TypeAt, which is what keeps list indices and types in step.
    for (eChannelStripType type : TYPES)
        mTypeSelect->AddItem(cProjectUIUtility::GetChannelTypeFullName(type, true), false);
    mTypeSelect->UpdateList();
    if (cListSelectionPopup *popup = mTypeSelect->GetPopup())
        popup->SetHelpName(QStringLiteral("ChannelTypeSelect"));
    {
        cSyscallPollLocker lock;
        mTypeDriver = new cListboxControlDriverWrapper(mTypeSelect->GetUserControl(),
                                                       cControlData::ApplyPrefix(screen, P::TYPE_SELECT_DRIVER_NAME).mName,
                                                       manager, cListboxControlDriverWrapper::SWITCH);
    }

    mColourSelect = new cChannelColourSelectWidget(mColourPanel);
    mColourSelect->setObjectName(QStringLiteral("mColourSelect"));
    mColourSelect->SetButtonSize(50);
    // The row is eight buttons of 50 wide, so 400 in all; centred in the 450 wide panel it starts
    // at x = 25. The panel is not scaled yet, so its width is in the same units.
    const int rowWidth = 8 * 50;
    mColourSelect->setGeometry((mColourPanel->width() - rowWidth) / 2, 70, rowWidth, 50);
    connect(mColourSelect, &cChannelColourSelectWidget::UserColourSelection, this, &cNameAndColourForm::ApplyColour);
    mColourResetButton = new cSwitchWidget(mColourPanel);
    mColourResetButton->setObjectName(QStringLiteral("mColourResetButton"));
    mColourResetButton->setGeometry(175, 160, 100, 30);
    mColourResetButton->setMinimumSize(100, 30);
    SetSwitchStyleAndFonts(mColourResetButton, MOMENTARY_DEFAULT);
    mColourResetButton->SetLabelText(Common("Reset", "Button label"));
    connect(mColourResetButton, &cSwitchWidget::Released, this, &cNameAndColourForm::ColourResetButtonPressed);

    mNameEditButton = new cSwitchWidget(mNamePanel);
    mNameEditButton->setObjectName(QStringLiteral("mNameEditButton"));
    mNameEditButton->setGeometry(27, 70, 246, 30);
    mNameEditButton->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"));
    mNameEditButton->SetNumberOfStates(1);
    if (const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance())
        mNameEditButton->SetFonts(fonts->mSwitchTextStyle, fonts->mSwitchTextStyle, fonts->mSwitchDisabledTextStyle);
    mNameEditButton->SetLabelText(tr("Channel Name"));
    connect(mNameEditButton, &cSwitchWidget::Released, this, &cNameAndColourForm::NameEditButtonPressed);
    mNameResetButton = new cSwitchWidget(mNamePanel);
    mNameResetButton->setObjectName(QStringLiteral("mNameResetButton"));
    mNameResetButton->setGeometry(100, 160, 100, 30);
    mNameResetButton->setMinimumSize(100, 30);
    SetSwitchStyleAndFonts(mNameResetButton, MOMENTARY_DEFAULT);
    mNameResetButton->SetLabelText(Common("Reset", "Button label"));
    connect(mNameResetButton, &cSwitchWidget::Released, this, &cNameAndColourForm::NameResetButtonPressed);

    // The permission given here is a placeholder for the input type; UpdatePermissions sets the
    // one that fits the selected type on all four blocks alike, so their order in mBlocks has no
    // meaning.
    const auto block = [this](QWidget *target)
    {
        return new cPermissionBlockingWidget(target, this, PERMISSION_9_INPUT_NAME_AND_COLOUR, true);
    };
    mBlocks[0] = block(mNameEditButton);
    mBlocks[1] = block(mNameResetButton);
    mBlocks[2] = block(mColourSelect);
    mBlocks[3] = block(mColourResetButton);

    mNamePopup = new cNamePopup(this, true);
    mNamePopup->hide();
    mNamePopup->SetFormBase(this);
    connect(mNamePopup, &cNamePopup::NameApplied, this, &cNameAndColourForm::ApplyName);

    // By now the drivers, buttons, colour row and blocks exist, all of which ChannelTypeChanged
    // uses. It is also called directly, so that the page is filled even if setting index 0 reports
    // no change; running it twice gives the same result.
    mTypeSelect->SetCurrentIndex(0);
    ChannelTypeChanged(0);

    // Connected after the first type is loaded, since ChannelTypeChanged reads both selections
    // itself and needs no notice for them.
    connect(mStartDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cNameAndColourForm::StartChannelChanged);
    connect(mEndDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cNameAndColourForm::EndChannelChanged);
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cNameAndColourForm::MixerConfigurationChanged);
    // Not one of mBlocks, so it keeps the control setup permission whatever type is selected.
    mPageBlock = new cPermissionBlockingWidget(this, PERMISSION_1_CONTROL_SETUP, true);
}

void cNameAndColourForm::ChannelTypeChanged(int ChannelType)
{
    // Set before the data sets change, so that a slot run by that change already builds its keys
    // with the new type.
    mChannelType = TypeAt(ChannelType);
    const sRepresentedData *data = cProjectUIUtility::GetRepresentedData(mChannelType);
    {
        cSyscallPollLocker lock;
        mEndDriver->SetDataSet(data);
        mStartDriver->SetDataSet(data);
    }
    // The drivers settle their own selection for the new data, so both ends are read back instead
    // of being assumed.
    mFirstChannel = mStartDriver->GetSelectedData();
    mLastChannel = mEndDriver->GetSelectedData();
    UpdateNameAndColourControls();
    // With no data or a single strip there is no range to choose, so both range edits and Select
    // All are hidden.
    const bool one = data == nullptr || data->mCount == 1;
    mRangeEndEdit->setVisible(!one);
    mRangeStartEdit->setVisible(!one);
    mSelectAllButton->setVisible(!one);
    UpdatePermissions();
}

void cNameAndColourForm::MixerConfigurationChanged()
{
    // The data set of a type can differ after a configuration change, so the current type is
    // loaded again as if it had just been selected.
    ChannelTypeChanged(mTypeSelect->CurrentIndex());
}

// A single channel shows its own name and colour and is listened to. A range has no one name, so
// the name button is blank and disabled, the colour row shows the type's default and listening
// stops.
void cNameAndColourForm::UpdateNameAndColourControls()
{
    cUINameColourManager *manager = NameAndColourFormDetail::Manager();
    if (mFirstChannel == mLastChannel)
    {
        const sChannelStripKey key{mChannelType, UBYTE(mFirstChannel)};
        mNameEditButton->SetLabelText(manager != nullptr ? manager->GetName(key) : QString());
        mNameEditButton->setEnabled(true);
        if (manager != nullptr)
            mColourSelect->SetSelectedColour(manager->GetLCDBacklightColour(key));
        ListenToNameAndColourChanges(mChannelType, UBYTE(mFirstChannel));
    }
    else
    {
        mNameEditButton->SetLabelText(QString());
        mNameEditButton->setEnabled(false);
        StopListening();
        mColourSelect->SetSelectedColour(cProjectUIUtility::GetChannelStripDefaultColour(mChannelType));
    }
    // Comes after the branches above because it overrides the name button they may just have
    // enabled. Wedge and IEM names cannot be edited or reset here, while the colour controls stay
    // as they are. The else branch turns the reset button back on when the type changes to another
    // one.
    if (mChannelType == MONO_WEDGE_CHANNEL || mChannelType == STEREO_IEM_CHANNEL)
    {
        mNameEditButton->setEnabled(false);
        mNameResetButton->setEnabled(false);
    }
    else
        mNameResetButton->setEnabled(true);
}

void cNameAndColourForm::ListenToNameAndColourChanges(eChannelStripType type, UBYTE number)
{
    cUINameColourManager *manager = NameAndColourFormDetail::Manager();
    if (manager == nullptr)
        return;
    // The old registration has to go before mListenedKey is overwritten, because StopListening
    // needs the old key to withdraw it. The page thus listens to one key at a time.
    StopListening();
    mListenedKey = sChannelStripKey{type, number};
    manager->ListenToColourChanged(this, mListenedKey);
    manager->ListenToNameChanges(this, mListenedKey);
    mListening = true;
}

void cNameAndColourForm::StopListening()
{
    // Without a registration this does nothing, so it can be called at any point, as the
    // destructor and the range branch do.
    if (!mListening)
        return;
    if (cUINameColourManager *manager = NameAndColourFormDetail::Manager())
    {
        manager->StopListeningToColourChanged(this, mListenedKey);
        manager->StopListeningToNameChanges(this, mListenedKey);
    }
    // Cleared even if the manager is gone, as there is then nothing left to withdraw from.
    mListening = false;
}

void cNameAndColourForm::UpdatePermissions()
{
    // Follows the selected type: choosing MAIN_CHANNEL, for instance, puts
    // PERMISSION_16_MIX_NAME_AND_COLOUR on the name and colour controls.
    const eUserPermissions permission = eUserPermissions(PermissionOf(mChannelType));
    for (cPermissionBlockingWidget *block : mBlocks)
    {
        block->SetPermission(permission);
        block->SetEnabled(true);
    }
}

void cNameAndColourForm::StartChannelChanged()
{
    mFirstChannel = mStartDriver->GetSelectedData();
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    // With external control the start counts as moved by the user when the controller manager
    // holds it, otherwise when it is being dragged. Changes made by code, such as Select All, fail
    // this test and leave the end driver alone.
    const bool byUser = (GetControlFlags() & cControlData::CONTROL_FLAG_EXTERNAL_CONNECT)
                            ? manager != nullptr && manager->GetCurrentWidget() == mStartControl
                            : mStartControl->IsDragging();
    if (byUser)
    {
        cSyscallPollLocker lock;
        // The new start becomes the end driver's minimum so that the range cannot run backwards:
        // after a move of the start to 12, the end is bounded by 12. mLastChannel is not touched
        // here; EndChannelChanged reads it when the end driver reports a change.
        mEndDriver->SetMinimumDataAndValue(mFirstChannel);
    }
    UpdateNameAndColourControls();
}

void cNameAndColourForm::EndChannelChanged()
{
    mLastChannel = mEndDriver->GetSelectedData();
    UpdateNameAndColourControls();
}

void cNameAndColourForm::SelectAllChannels()
{
    // A controller left on the start control would make StartChannelChanged take the change below
    // for a user's move and pass the start on to the end driver again.
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectThisWidget(mStartControl);
    cSyscallPollLocker lock;
    // An earlier move of the start may have left a higher minimum on the end driver, so that limit
    // goes back to 0 before the two ends are spread. mFirstChannel and mLastChannel follow through
    // the drivers' SelectedDataChanged slots.
    mEndDriver->SetMinimumDataAndValue(0);
    mEndDriver->SetSelectedDataToMax();
    mStartDriver->SetSelectedDataToMin();
}

// Called before a popup opens, so that a controller cannot go on moving the range behind it. The
// reset popups depend on this: their text is made when the button is pressed, but the reset reads
// the range when the answer comes.
void cNameAndColourForm::DetachExternalController()
{
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
    {
        manager->DisconnectThisWidget(mStartControl);
        manager->DisconnectThisWidget(mEndControl);
    }
}

void cNameAndColourForm::ApplyName(QString name)
{
    ApplyNameChanges(name);
    mNamePopup->Close();
}

void cNameAndColourForm::ApplyNameChanges(const QString &name)
{
    cUINameColourManager *manager = NameAndColourFormDetail::Manager();
    if (manager == nullptr)
        return;
    QList<cUINameColourManager::sUINCMNameTask> tasks;
    // Names are edited for a single channel, since the name button is disabled for a range, so the
    // first channel stands for the selection.
    const UBYTE first = UBYTE(mFirstChannel);
    // On a stereo input pair the name goes to both sides: with channel 6 selected and pair 3
    // stereo, the tasks are for 6 and 7.
    tasks.append(cUINameColourManager::sUINCMNameTask(sChannelStripKey{mChannelType, first}, name));
    if (mChannelType == INPUT_CHANNEL && first % 2 == 0 && NameAndColourFormDetail::PairIsStereo(first / 2))
        tasks.append(cUINameColourManager::sUINCMNameTask(sChannelStripKey{INPUT_CHANNEL, UBYTE(first + 1)}, name));
    manager->PerformNameTasks(tasks);
}

void cNameAndColourForm::ResetNames()
{
    cUINameColourManager *manager = NameAndColourFormDetail::Manager();
    if (manager == nullptr)
        return;
    QList<cUINameColourManager::sUINCMNameTask> tasks;
    // The counter is an int because a UBYTE could not pass 255 and the loop would not end for a
    // range reaching that far.
    for (int n = UBYTE(mFirstChannel); n <= int(UBYTE(mLastChannel)); ++n)
    {
        const sChannelStripKey key{mChannelType, UBYTE(n)};
        // For a stereo pair this name, made from the even channel, also goes to its partner, and
        // the extra step of n keeps the partner from getting its own. With range 4 to 7 and pair 2
        // alone stereo, 4 and 5 get the default name of 4, while 6 and 7 get their own.
        const QString name = cUINameColourManager::DefaultName(key);
        tasks.append(cUINameColourManager::sUINCMNameTask(key, name));
        if (mChannelType == INPUT_CHANNEL && n % 2 == 0 && NameAndColourFormDetail::PairIsStereo(n / 2))
        {
            tasks.append(cUINameColourManager::sUINCMNameTask(sChannelStripKey{INPUT_CHANNEL, UBYTE(n + 1)}, name));
            ++n;
        }
    }
    manager->PerformNameTasks(tasks);
}

void cNameAndColourForm::ApplyColour(eLCDBacklightColours colour)
{
    ApplyColourChanges(colour);
    // With a range selected the page listens to nothing, so no notice would update the colour row;
    // it is set here.
    mColourSelect->SetSelectedColour(colour);
}

void cNameAndColourForm::ApplyColourChanges(eLCDBacklightColours colour)
{
    cUINameColourManager *manager = NameAndColourFormDetail::Manager();
    if (manager == nullptr)
        return;
    QList<cUINameColourManager::sUINCMColourTask> tasks;
    // A range that ends on the even side of a stereo input pair takes the partner along: 2 to 6
    // with pair 3 stereo also colours 7. For 2 to 7 the loop covers both sides and nothing is
    // added. The partner must also lie below the maximum number of inputs.
    const int last = UBYTE(mLastChannel);
    for (int n = UBYTE(mFirstChannel); n <= last; ++n)
        tasks.append(cUINameColourManager::sUINCMColourTask(sChannelStripKey{mChannelType, UBYTE(n)}, colour));
    // Past the range's end only: a pair wholly inside it is already covered.
    if (mChannelType == INPUT_CHANNEL && last + 1 < cProjectUIUtility::GetMaximumNumberOfChannelStripType(INPUT_CHANNEL) &&
        last % 2 == 0 && NameAndColourFormDetail::PairIsStereo(last / 2))
        tasks.append(cUINameColourManager::sUINCMColourTask(sChannelStripKey{INPUT_CHANNEL, UBYTE(last + 1)}, colour));
    manager->PerformColourTasks(tasks);
}

// Gives the text for the reset questions. Where the data carry no texts, channels 0 to 3 read as
// "1 to 4" after the type name.
QString cNameAndColourForm::SelectedChannelsString() const
{
    // A type whose data carry no texts shows the 1-based number.
    const auto shown = [](const cUserControlDataRepresenter *driver, UWORD channel)
    {
        const QString text = driver->GetText();
        return text.isEmpty() ? QString::number(int(channel) + 1) : text;
    };
    const QString type = cProjectUIUtility::GetChannelTypeFullName(mChannelType, true);
    if (mFirstChannel == mLastChannel)
        return tr("%1 Channel %2", "%1:Channel type, %2:Channel number").arg(type, shown(mStartDriver, mFirstChannel));
    return tr("%1 Channels %2 to %3", "%1:Channel type, %2%3:Channel number")
        .arg(type, shown(mStartDriver, mFirstChannel), shown(mEndDriver, mLastChannel));
}

QString cNameAndColourForm::ColourResetMessage() const
{
    const UBYTE colour = UBYTE(cProjectUIUtility::GetChannelStripDefaultColour(mChannelType));
    // Kept in a named variable because tr takes a plain character pointer, which must stay valid
    // through the call below.
    const QByteArray colourName = ChannelColourName(colour).toLatin1();
    // Both values go into one arg call, so a percent sign in the channel description is not taken
    // for a place marker. An empty colour name is passed on as an empty string instead of being
    // looked up.
    return tr("Reset the colour of %1 to %2.\nContinue?", "%1:Channel description, %2:Colour")
        .arg(SelectedChannelsString(), colourName.isEmpty() ? QString() : tr(colourName.constData()));
}

QString cNameAndColourForm::NameResetMessage() const
{
    return tr("Reset the name of %1 to default.\nContinue?", "%1:Channel description").arg(SelectedChannelsString());
}

// Returns once the popup is shown; the answer arrives later in ActionPopupResult, which recognises
// the popup by its pointer. The caller stores that pointer and deletes the popup.
cPopupMessage *cNameAndColourForm::MakeResetPopup(const QString &title, const QString &text)
{
    DetachExternalController();
    auto *popup = new cPopupMessage(this, title, text, BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true, nullptr,
                                    false);
    popup->Display(UI_LAYER_POPUP);
    return popup;
}

void cNameAndColourForm::ColourResetButtonPressed()
{
    // A popup that has been answered stays until the next press or the destructor. The pointer is
    // cleared before the new popup is made, so it does not point at a deleted one in between; on
    // the first press the delete of null does nothing.
    delete mColourResetPopup;
    mColourResetPopup = nullptr;
    mColourResetPopup = MakeResetPopup(tr("Reset Colour?"), ColourResetMessage());
}

void cNameAndColourForm::NameResetButtonPressed()
{
    delete mNameResetPopup;
    mNameResetPopup = nullptr;
    mNameResetPopup = MakeResetPopup(tr("Reset Name?"), NameResetMessage());
}

void cNameAndColourForm::NameEditButtonPressed()
{
    DetachExternalController();
    cUINameColourManager *manager = NameAndColourFormDetail::Manager();
    // The text comes from the manager and not from the button's label; without a manager the popup
    // opens empty.
    mNamePopup->SetText(manager != nullptr ? manager->GetName(mChannelType, UBYTE(mFirstChannel)) : QString());
    mNamePopup->Display();
}

void cNameAndColourForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    // A result other than the positive one changes nothing, and so does a popup that is neither of
    // the two reset popups.
    if (source == nullptr || result != MESSAGE_RESULT_POSITIVE)
        return;
    if (source == mColourResetPopup)
    {
        // Worked out again from the current type, by the same call that supplied the colour named
        // in the question.
        const eLCDBacklightColours colour = cProjectUIUtility::GetChannelStripDefaultColour(mChannelType);
        ApplyColourChanges(colour);
        mColourSelect->SetSelectedColour(colour);
    }
    else if (source == mNameResetPopup)
    {
        ResetNames();
        // Reads the name back from the manager, so that a single channel's button shows what is
        // stored after the reset.
        UpdateNameAndColourControls();
    }
}

void cNameAndColourForm::NameChanged(const sChannelStripKey key, QString name)
{
    // Queued even if the notice arrives on the page's own thread, so the manager's call returns
    // before a widget changes. Key and name are captured by value because the caller's arguments
    // are gone by then. Since the page is the context object, Qt drops a call still waiting when
    // the page is destroyed.
    QMetaObject::invokeMethod(
        this, [this, key, name]() { ShowNotifiedName(key, name); }, Qt::QueuedConnection);
}

void cNameAndColourForm::ColourChanged(const sChannelStripKey key, eLCDBacklightColours colour)
{
    // Takes the same queued route as NameChanged, with the same need for captured copies.
    QMetaObject::invokeMethod(
        this, [this, key, colour]() { ShowNotifiedColour(key, colour); }, Qt::QueuedConnection);
}

// Runs from the page's event loop through the call queued in NameChanged, which is why it may
// touch the button directly.
void cNameAndColourForm::ShowNotifiedName(const sChannelStripKey &key, const QString &name)
{
    if (key != mListenedKey)
        ERR_TRACE("Listening to wrong channel strip key");
    mNameEditButton->SetLabelText(name);
}

void cNameAndColourForm::ShowNotifiedColour(const sChannelStripKey &key, eLCDBacklightColours colour)
{
    if (key != mListenedKey)
        ERR_TRACE("Listening to wrong channel strip key");
    mColourSelect->SetSelectedColour(colour);
}
