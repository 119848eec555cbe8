/*
 * Lets the user edit the mixer's bus counts and main mix mode, checks them against the mix and FX
 * limits and sends them to the rack. Control changes end in ValidateConfiguration(), which
 * rebuilds mEdited from the controls, compares it with the rack and enables the buttons. A
 * confirmed Apply runs DoMixerConfigTask(), a state machine on mTaskState: store the current
 * settings, send the configuration, wait for the rack's change, recall the settings, rename the
 * main strips. Slots move it on from each waiting state, and mTaskTimer bounds every wait. While
 * it is idle, a configuration change from the rack reloads the page.
 */
#include "TouchScreen/Forms/Setup/Config/MixerConfigForm.h"

#include "Constants/PartLabels.h"
#include "Constants/PopupButtons.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MixerConfigScreenProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SystemBusyStatusClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/ListSelectionPopup.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Config/ConfigPageConditions.h"

#include <QBoxLayout>
#include <QCoreApplication>

#include <algorithm>

#include <cstdio>
#include <initializer_list>

namespace MixerConfigFormDetail
{
namespace P = MixerConfigScreenProtocol;
// Checks the number of names only. Their order matters too, since P::FIELD_TEXTS, FIELDS and
// mDrivers are all indexed by the same field number.
static_assert(P::NUMBER_OF_FIELDS == cMixerConfigForm::NUMBER_OF_FIELDS, "one driver name per field");

// The limits are those of the control value, before any doubling.
struct sField
{
    const char *mWidget; // the value widget stores it without the "m"
    UWORD mMinimum;
    UWORD mMaximum;
    bool mMono; // shown and stored as twice the control value
};
// The order is that of the rows on the page, mono before stereo, and must stay that of the values
// array in InitialiseComponents(). A mono maximum of 32 means 64 buses on the display and in the
// configuration, and the FX mono maximum of 8 means 16 sends.
constexpr sField FIELDS[cMixerConfigForm::NUMBER_OF_FIELDS] = {
    {"mGroupMonoValue", 0, 32, true},    {"mGroupStereoValue", 0, 32, false}, {"mFXMonoValue", 0, 8, true},
    {"mFXStereoValue", 0, 16, false},    {"mAuxMonoValue", 0, 32, true},      {"mAuxStereoValue", 0, 32, false},
    {"mMatrixMonoValue", 0, 32, true},   {"mMatrixStereoValue", 0, 32, false}, {"mPAFLStereoValue", 1, 10, false}};

// The index in MODES is the index of the list item, so the two conversions between item and mode
// go through this table and never cast one to the other.
struct sMode
{
    const char *mText;
    eMainMixMode mMode;
};
// Items 5 and 6 carry modes 6 and 5.
constexpr sMode MODES[] = {{"None", MAIN_MIX_MODE_NONE},
                           {"LR", MAIN_MIX_MODE_LR},
                           {"LR+Msum", MAIN_MIX_MODE_LR_MSUM},
                           {"LR+M", MAIN_MIX_MODE_LR_M},
                           {"L C R", MAIN_MIX_MODE_LCR},
                           {"L C R +", MAIN_MIX_MODE_LCR_PLUS},
                           {"5.1 Surround", MAIN_MIX_MODE_5P1_SURROUND}};

// A main channel strip and the default label it gets. The pointer refers to one of the PART_LABEL
// constants and owns nothing.
struct sStripName
{
    UBYTE mStrip;
    const QString *mName;
};

// Copies the rack's present configuration out under the poll lock, so callers compare and edit
// their copy without holding it. When no rack is there it returns false and leaves the argument as
// it was.
bool RackConfiguration(sMixerConfigurationSettings &configuration)
{
    cSyscallPollLocker lock;
    const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (rack == nullptr)
        return false;
    configuration = rack->GetMixerConfiguration();
    return true;
}

// Looks the text up in the shared "cUICommonTr" context instead of this form's own, which tr()
// would use. Without a translation Qt returns the source text.
QString Common(const char *text, const char *disambiguation = nullptr)
{
    return QCoreApplication::translate("cUICommonTr", text, disambiguation);
}
} // namespace MixerConfigFormDetail

// The scene flags are read before anything can call UpdateApply(), which depends on them. The
// controls have to exist before MixerConfigurationChanged is connected, because its slot writes to
// them while no task runs. The first load from the rack comes last.
cMixerConfigForm::cMixerConfigForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("MixerConfigForm"));
    SetHelpName(QStringLiteral("MixerConfig"));
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cConfigPageConditions::ReadSceneFlags(mSceneAutoUpdate, mScenePreview);
    resize(788, 510);
    setStyleSheet(QStringLiteral("color: white; font: 13px \"Swis721 BlkCn BT\"; font-weight: bold;"));
    mTaskTimer.setSingleShot(true);
    mTaskTimer.setInterval(TASK_WAIT_MS);
    connect(&mTaskTimer, &QTimer::timeout, this, &cMixerConfigForm::TaskWaitExpired);
    CreateUI();
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cMixerConfigForm::MixerConfigurationChanged);
    cConfigPageConditions::Follow(this);
    InitialiseComponents();
}

// The drivers go first, under the poll lock, while the widgets they were made for still exist: Qt
// deletes child widgets only in the base class destructor, which runs after this body.
cMixerConfigForm::~cMixerConfigForm()
{
    cSyscallPollLocker lock;
    for (cUserControlDriverWrapper *&driver : mDrivers)
    {
        delete driver;
        driver = nullptr;
    }
    delete mMainsDriver;
    mMainsDriver = nullptr;
}

// Everything is placed in unscaled units and scaled in one pass near the end. The popups and the
// blocking widget are created after that pass, so it does not touch them.
void cMixerConfigForm::CreateUI()
{
    using namespace MixerConfigFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mSetConfigPanel = new cStyledPanel(this);
    mSetConfigPanel->setObjectName(QStringLiteral("mSetConfigPanel"));
    // Both panels inside the 768 units the set-up container gives the page.
    mSetConfigPanel->setGeometry(6, 11, 561, 488);
    mDisplayConfigPanel = new cStyledPanel(this);
    mDisplayConfigPanel->setObjectName(QStringLiteral("mDisplayConfigPanel"));
    // The right edge is at 573 + 189 = 762, just inside the 768 units.
    mDisplayConfigPanel->setGeometry(573, 11, 189, 488);
    // Without a font manager the label falls back to a default font style. Labels that a layout
    // will place are given an empty rectangle.
    const auto label = [&](const char *name, const QString &text, QWidget *parent, QRect rect)
    {
        auto *display = new cTextDisplay(text, fonts != nullptr ? fonts->mLabelStyle : sFontStyle(), parent);
        display->setObjectName(QString::fromLatin1(name));
        display->setGeometry(rect);
        return display;
    };
    label("mMonoLabel", cProjectUIUtility::GetChannelTypeFullMonoPrefix(), mSetConfigPanel, QRect(110, 10, 70, 30));
    label("mStereoLabel", cProjectUIUtility::GetChannelTypeFullStereoPrefix(), mSetConfigPanel,
          QRect(190, 10, 70, 30));
    const char *rows[] = {"mGroupLabel", "mFXLabel", "mAuxLabel", "mMatrixLabel", "mPAFLLabel", "mMainLabel"};
    const QString rowTexts[] = {cProjectUIUtility::GetChannelTypeFullName(MONO_GROUP_CHANNEL, false),
                                Common("FX"),
                                cProjectUIUtility::GetChannelTypeFullName(MONO_AUX_CHANNEL, false),
                                cProjectUIUtility::GetChannelTypeFullName(MONO_MATRIX_CHANNEL, false),
                                tr("PAFL"),
                                cProjectUIUtility::GetChannelTypeFullName(MAIN_CHANNEL, false)};
    // The rows follow the field order, two fields to a row, so a label lines up with its values
    // only while rows and FIELDS agree. The main mix row, number 5, has no value fields; its list
    // stands there at y = 45 + 55 * 5 = 320.
    for (int row = 0; row < 6; ++row)
        label(rows[row], rowTexts[row], mSetConfigPanel, QRect(10, 45 + 55 * row, 90, 40))
            ->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    for (int field = 0; field < NUMBER_OF_FIELDS; ++field)
    {
        auto *widget = new cValueWidget(int(GetControlFlags()), mSetConfigPanel);
        const int row = field / 2;
        // Even fields go to the mono column and odd ones to the stereo column. PAFL is the
        // exception: as field 8 it would land under mono, but it is a stereo count, so it is
        // forced to column 1 and stands at x = 190, y = 265.
        const int column = field == FIELD_PAFL ? 1 : field % 2;
        widget->setGeometry(110 + 80 * column, 45 + 55 * row, 70, 40);
        widget->setMaximumWidth(70);
        if (fonts != nullptr)
            widget->Init(fonts->mValueStyle, cValueWidget::VALUE_BOX);
        char name[64];
        std::snprintf(name, sizeof name, P::FIELD_NAME_FORMAT, P::FIELD_TEXTS[field]);
        // For a mono field the format does the doubling on the display only: the driver holds 12
        // while the page shows 24. ValidateConfiguration() has to double the value again when it
        // reads it.
        const cJTCCFormat *format = FIELDS[field].mMono ? &CC_FORMAT_DOUBLED_VALUE : &CC_FORMAT_NO_UNITS;
        {
            cSyscallPollLocker lock;
            mDrivers[size_t(field)] =
                new cUserControlDriverWrapper(format, widget, ApplyPrefix(GetTouchScreenType(), name),
                                              FIELDS[field].mMinimum, FIELDS[field].mMaximum, false, manager);
        }
        // The wrapper names the widget after itself; the page's name stays.
        widget->setObjectName(QString::fromLatin1(FIELDS[field].mWidget));
        mFields[size_t(field)] = widget;
        widget->ConnectToValueInterpreter(mDrivers[size_t(field)]->GetValueInterpreter());
        // The slot takes no arguments, so it serves the value fields, the mode list and the radio
        // pair alike.
        connect(mDrivers[size_t(field)]->GetValueInterpreter(), &cJTCCValueInterpreterQObject::ValueChanged, this,
                &cMixerConfigForm::FieldChanged);
    }
    mMainsSelect = new cListSelectionWidget(*this, mSetConfigPanel);
    mMainsSelect->setObjectName(QStringLiteral("mMainsSelect"));
    mMainsSelect->setGeometry(110, 45 + 55 * 5, 150, 35);
    if (fonts != nullptr)
        mMainsSelect->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                           fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    for (const sMode &mode : MODES)
        mMainsSelect->AddItem(QString::fromLatin1(mode.mText), false);
    mMainsSelect->UpdateList();
    // Open, the list's drop-down is what the help speaks of.
    if (mMainsSelect->GetPopup() != nullptr)
        mMainsSelect->GetPopup()->SetHelpName(QStringLiteral("MainModeSelect"));
    {
        cSyscallPollLocker lock;
        mMainsDriver = new cListboxControlDriverWrapper(mMainsSelect->GetUserControl(),
                                                        ApplyPrefix(GetTouchScreenType(), P::MAINS_COMBO_NAME).mName,
                                                        manager, cListboxControlDriverWrapper::SWITCH);
    }
    // Connected only after the items are in, so filling the list cannot start a validation, which
    // needs the strip buttons created further down.
    connect(mMainsSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cMixerConfigForm::FieldChanged);

    mMainChannelStripsLabel =
        label("mMainChannelStripsLabel", Common("Main Channel Strips"), mSetConfigPanel, QRect(300, 40, 240, 30));
    mMainChannelStripsLabel->SetAlignment(Qt::AlignCenter);
    mGanged = new cSwitchWidget(mSetConfigPanel);
    mGanged->setObjectName(QStringLiteral("mLRChannelsGanged"));
    mGanged->setGeometry(310, 80, 98, 202);
    // Picture buttons: the style is their artwork, with no label fonts.
    mGanged->SetStyle(QStringLiteral("MAIN_LR_GANGED_BUTTON"));
    mIndividual = new cSwitchWidget(mSetConfigPanel);
    mIndividual->setObjectName(QStringLiteral("mLRChannelsIndividual"));
    mIndividual->setGeometry(438, 80, 98, 202);
    mIndividual->SetStyle(QStringLiteral("MAIN_LR_INDIVIDUAL_BUTTON"));
    // Makes the two pictures one exclusive choice. Validation therefore reads only mGanged; off
    // means individual.
    mRadio = new cRadioButtonContainer(this);
    mRadio->AddButton(mGanged);
    mRadio->AddButton(mIndividual);
    connect(mRadio, &cRadioButtonContainer::SelectedIndexChanged, this, &cMixerConfigForm::FieldChanged);

    mApplyButton = new cSwitchWidget(mSetConfigPanel);
    mApplyButton->setObjectName(QStringLiteral("mApplyButton"));
    mApplyButton->setGeometry(300, 440, 110, 30);
    SetSwitchStyleAndFonts(mApplyButton, MOMENTARY_GREEN);
    mApplyButton->SetLabelText(Common("Apply", "Button label"));
    mResetButton = new cSwitchWidget(mSetConfigPanel);
    mResetButton->setObjectName(QStringLiteral("mResetButton"));
    mResetButton->setGeometry(430, 440, 110, 30);
    SetSwitchStyleAndFonts(mResetButton, MOMENTARY_RED);
    mResetButton->SetLabelText(Common("Cancel", "Button label"));
    connect(mApplyButton, &cSwitchWidget::Released, this, &cMixerConfigForm::ApplyButtonClicked);
    connect(mResetButton, &cSwitchWidget::Released, this, &cMixerConfigForm::CancelButtonClicked);

    // The counters one above the other, each its label over its count and
    // icon; a hidden icon takes no room, so a count alone stands centred.
    auto *counters = new QVBoxLayout(mDisplayConfigPanel);
    counters->setObjectName(QStringLiteral("DisplayConfigParentLayout"));
    counters->setSpacing(10);
    counters->setContentsMargins(10, 20, 10, 20);
    // Builds one counter and hands its count field and icon back through the two reference
    // parameters. Both calls must come before the fixed sizes are set below, which use those
    // members.
    const auto counter = [&](const char *captionName, const QString &caption, const char *fieldName,
                             const char *imageName, cTextDisplay *&field, cImageWidget *&image)
    {
        // One stretch before each counter and one after the last share the spare height equally.
        counters->addStretch(1);
        cTextDisplay *heading = label(captionName, caption, mDisplayConfigPanel, QRect());
        heading->SetAlignment(Qt::AlignCenter);
        counters->addWidget(heading);
        field = label(fieldName, QString(), mDisplayConfigPanel, QRect());
        field->SetAlignment(Qt::AlignCenter);
        image = new cImageWidget(mDisplayConfigPanel);
        image->setObjectName(QString::fromLatin1(imageName));
        auto *row = new QHBoxLayout;
        // Set, not inherited, so that scaling the panel scales it once.
        row->setSpacing(10);
        row->addStretch(1);
        row->addWidget(field);
        row->addWidget(image);
        row->addStretch(1);
        // The row was made without a parent; adding it here gives it to the outer layout, which
        // then owns it.
        counters->addLayout(row);
    };
    counter("mMixesRemainingLabel", tr("Mixes Remaining"), "mMixesRemainingField", "mMixesRemainingImage",
            mMixesRemainingField, mMixesRemainingImage);
    counter("mFXRemainingLabel", tr("FX Remaining"), "mFXRemainingField", "mFXRemainingImage", mFXRemainingField,
            mFXRemainingImage);
    counters->addStretch(1);
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // Sized once scaled: the scaling rounds a minimum up but a maximum down.
    const QSize cell = cQVTScreenScaling::GetScaledGeometry(0, 0, 30, 30).size();
    for (QWidget *widget : std::initializer_list<QWidget *>{mMixesRemainingField, mMixesRemainingImage,
                                                              mFXRemainingField, mFXRemainingImage})
        widget->setFixedSize(cell);
    mMixesRemainingImage->SetIcon(QStringLiteral("CROSS"), cImageWidget::STRETCHED);
    mFXRemainingImage->SetIcon(QStringLiteral("CROSS"), cImageWidget::STRETCHED);
    for (cStyledPanel *panel : {mSetConfigPanel, mDisplayConfigPanel})
        panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));

    mConfirmation =
        new cPopupMessage(this, tr("Mixer Reconfiguration"), tr("Apply selected mix configuration.\nContinue?"),
                          BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true, nullptr, false);
    mProgress = new cPopupMessage(this, tr("Applying Config"),
                                  QCoreApplication::translate("Common Popup Messages", PLEASE_WAIT_TEXT.toUtf8().constData()), nullptr,
                                  MESSAGE_ICON_INFORMATION, true, true, nullptr, false);
    // Qt stacks a new child above its older siblings, so creating this one after the panels puts
    // it over them.
    mBlocker = new cPermissionBlockingWidget(this, PERMISSION_4_CONFIGURATION, true);
}

// Loads the rack's configuration into the controls and discards what the user had selected. It
// serves the first display, Cancel, a change reported by the rack and a task that timed out.
// Without a rack the controls and buttons stay as they are.
void cMixerConfigForm::InitialiseComponents()
{
    sMixerConfigurationSettings rack;
    if (!MixerConfigFormDetail::RackConfiguration(rack))
        return;
    // Mono counts are halved into control values, so 24 mono groups become 12. An odd count loses
    // one: 7 becomes 3, which the page shows and would apply as 6.
    const UBYTE values[NUMBER_OF_FIELDS] = {
        UBYTE(rack.mNumberOfMonoGroups / 2),   rack.mNumberOfStereoGroups,         UBYTE(rack.mNumberOfMonoFXSends / 2),
        rack.mNumberOfStereoFXSends,           UBYTE(rack.mNumberOfMonoAuxes / 2), rack.mNumberOfStereoAuxes,
        UBYTE(rack.mNumberOfMonoMatrices / 2), rack.mNumberOfStereoMatrices,       rack.mNumberOfPAFLs};
    // The rack may hold a count the page does not offer (no PAFL bus, say):
    // its field shows the nearest it offers, and the page then differs from
    // the rack, as it does for an odd mono count.
    for (int field = 0; field < NUMBER_OF_FIELDS; ++field)
    {
        const MixerConfigFormDetail::sField &range = MixerConfigFormDetail::FIELDS[field];
        mDrivers[size_t(field)]->PostContinuousControllerValue(
            std::clamp<UWORD>(values[field], range.mMinimum, range.mMaximum));
    }
    SetMainsSelectSelectedItem(rack.mMainMixMode);
    mRadio->SetSelectedButton(rack.mMainLRStereo ? mGanged : mIndividual);
    // Called directly, so that the counters and buttons are right even if none of the values set
    // above differed from what the controls already held.
    ValidateConfiguration();
}

// Searches by mode, because position and mode number part ways at the end of the list: mode 5,
// surround, is item 6. A mode not in the table is traced and leaves the selection alone.
void cMixerConfigForm::SetMainsSelectSelectedItem(eMainMixMode mode)
{
    for (int item = 0; item < int(std::size(MixerConfigFormDetail::MODES)); ++item)
        if (MixerConfigFormDetail::MODES[item].mMode == mode)
        {
            mMainsSelect->SetCurrentIndex(item);
            return;
        }
    ERR_TRACE("MainsCombo attempt to set item out of range");
}

// With no list or no valid selection the answer is MAIN_MIX_MODE_NONE, which also makes
// ValidateConfiguration() hide the strip buttons.
eMainMixMode cMixerConfigForm::GetMainsSelectSelectedItem() const
{
    const int item = mMainsSelect != nullptr ? mMainsSelect->CurrentIndex() : -1;
    if (item < 0 || item >= int(std::size(MixerConfigFormDetail::MODES)))
    {
        ERR_TRACE("MainsCombo does not exist or selected item is not a valid mix mode");
        return MAIN_MIX_MODE_NONE;
    }
    return MixerConfigFormDetail::MODES[item].mMode;
}

// The count goes below zero when the selection exceeds the limit: two mixes too many show as -2
// with the icon beside it. Exactly 0 is still within the limit and shows no icon.
void cMixerConfigForm::SetNumberOfRemainingMixes(cTextDisplay *field, short count, QWidget *icon)
{
    field->SetText(QString::number(count));
    icon->setVisible(count < 0);
}

bool cMixerConfigForm::SystemBusy() const
{
    return cConfigPageConditions::SystemBusy();
}

void cMixerConfigForm::FieldChanged()
{
    ValidateConfiguration();
}

// Rebuilds mEdited completely from the controls, then derives the counters, the two permissions
// and the visibility of the strip buttons from it. It only reads the values of the controls, so it
// can run on any change signal without causing another.
void cMixerConfigForm::ValidateConfiguration()
{
    // The narrowing loses nothing: the largest control value is 32, and doubled it is 64, well
    // within a UBYTE.
    const auto value = [this](eField field)
    { return UBYTE(mDrivers[size_t(field)]->GetValueInterpreter()->GetCurrentValue()); };
    mEdited.mNumberOfMonoGroups = UBYTE(value(FIELD_GROUP_MONO) * 2);
    mEdited.mNumberOfStereoGroups = value(FIELD_GROUP_STEREO);
    mEdited.mNumberOfMonoFXSends = UBYTE(value(FIELD_FX_MONO) * 2);
    mEdited.mNumberOfStereoFXSends = value(FIELD_FX_STEREO);
    mEdited.mNumberOfMonoAuxes = UBYTE(value(FIELD_AUX_MONO) * 2);
    mEdited.mNumberOfStereoAuxes = value(FIELD_AUX_STEREO);
    mEdited.mNumberOfMonoMatrices = UBYTE(value(FIELD_MATRIX_MONO) * 2);
    mEdited.mNumberOfStereoMatrices = value(FIELD_MATRIX_STEREO);
    mEdited.mNumberOfPAFLs = value(FIELD_PAFL);
    mEdited.mMainMixMode = GetMainsSelectSelectedItem();
    mEdited.mMainLRStereo = mGanged->GetIsOn();

    const int mixes = mEdited.GetNumberOfMixes();
    // Mono and stereo sends count one each: 4 mono and 3 stereo sends use 7 of the maximum.
    const int fxSends = mEdited.mNumberOfMonoFXSends + mEdited.mNumberOfStereoFXSends;
    SetNumberOfRemainingMixes(mMixesRemainingField, short(sMixerConfigurationSettings::MAXIMUM_NUMBER_OF_MIXES - mixes),
                              mMixesRemainingImage);
    SetNumberOfRemainingMixes(
        mFXRemainingField, short(sMixerConfigurationSettings::MAXIMUM_NUMBER_OF_FX_SENDS - fxSends), mFXRemainingImage);
    const bool valid = mixes <= sMixerConfigurationSettings::MAXIMUM_NUMBER_OF_MIXES &&
                       fxSends <= sMixerConfigurationSettings::MAXIMUM_NUMBER_OF_FX_SENDS;
    sMixerConfigurationSettings rack;
    // Without a rack its configuration is unknown: nothing can be applied.
    const bool differs = MixerConfigFormDetail::RackConfiguration(rack) && mEdited != rack;
    // Apply needs a selection that fits and is new to the rack. Cancel is also offered for one
    // that does not fit, so the user can get back to the rack's values. With no rack and a fitting
    // selection both are off.
    mApplyAllowed = valid && differs;
    mCancelAllowed = !valid || differs;
    mResetButton->setEnabled(mCancelAllowed);
    UpdateApply();
    // Without a main mix there are no strips to arrange. The hidden buttons keep their state, and
    // it still counts in mMainLRStereo and so in the comparison with the rack.
    const bool mains = mEdited.mMainMixMode != MAIN_MIX_MODE_NONE;
    for (QWidget *widget : {static_cast<QWidget *>(mMainChannelStripsLabel), static_cast<QWidget *>(mGanged),
                            static_cast<QWidget *>(mIndividual)})
        widget->setVisible(mains);
}

// Combines the last validation result with the conditions outside the page. The result is kept in
// mApplyAllowed so that a change of the busy state or a scene flag can update the button without
// reading the controls again.
void cMixerConfigForm::UpdateApply()
{
    mApplyButton->setEnabled(mApplyAllowed && !SystemBusy() && !mSceneAutoUpdate && !mScenePreview);
}

// Only asks the question. The work starts in ActionPopupResult() once the user says yes.
void cMixerConfigForm::ApplyButtonClicked()
{
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
    mConfirmation->Display(UI_LAYER_POPUP);
}

void cMixerConfigForm::CancelButtonClicked()
{
    InitialiseComponents();
}

// Only a yes to the confirmation counts; results from the progress popup are ignored.
void cMixerConfigForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if (source != mConfirmation || result != MESSAGE_RESULT_POSITIVE)
        return;
    // A task is already under way, and starting over would lose track of the answer it is waiting
    // for.
    if (mTaskState != TASK_IDLE)
    {
        ERR_TRACE("Cannot apply mix config - form is busy");
        return;
    }
    // The system may have become busy while the question was open. The request is then remembered,
    // and SystemBusyNotification() starts it when the busy state ends.
    if (SystemBusy())
    {
        mPendingApply = true;
        return;
    }
    DoMixerConfigTask();
}

// Enters a waiting state and restarts the timer, so TASK_WAIT_MS bounds each step and not the task
// as a whole.
void cMixerConfigForm::Wait(eTaskState state)
{
    mTaskState = state;
    mTaskTimer.start();
}

// Performs the action of the present state and then either enters a waiting state or, where there
// is nothing to wait for, sets the next state and calls itself. The path is IDLE, STORING, STORED,
// SENT, ARRIVED, RECALLING, RECALLED and back to IDLE. STORING, SENT and RECALLING are left by a
// slot or by the timeout; a call during one of them only traces.
void cMixerConfigForm::DoMixerConfigTask()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cSceneManagerIntermediateClient *scenes = holder->GetSceneManagerClient();
    switch (mTaskState)
    {
    case TASK_IDLE:
        // Cleared as the task begins, so that a later end of the busy state does not start the
        // same request again.
        mPendingApply = false;
        if (cSystemBusyStatusClient *busy = holder->GetSystemBusyStatusClient())
            busy->SetSystemBusy(true);
        mProgress->Display(UI_LAYER_POPUP);
        if (scenes == nullptr)
        {
            // Nothing to keep the settings in: the configuration goes alone.
            ERR_TRACE("not wired: scene client for the mixer configuration");
            mTaskState = TASK_STORED;
            DoMixerConfigTask();
            return;
        }
        // Connected only for this step, as the slot disconnects it when the answer comes. The
        // unique connection keeps a repeated connect from calling the slot twice for one signal.
        connect(scenes, &cSceneManagerIntermediateClient::CurrentSettingsStored, this,
                &cMixerConfigForm::CurrentSettingsStored, Qt::UniqueConnection);
        // The state changes before the request goes out, so an answer given from within the call
        // already finds the state its slot expects. The sending and recalling steps keep the same
        // order.
        Wait(TASK_STORING);
        scenes->StoreCurrentSettings();
        return;
    case TASK_STORED:
    {
        // Has to be read before the new configuration is sent: ResetMainMixNamesIfNecessary()
        // later compares against it to see whether the main mix changed.
        MixerConfigFormDetail::RackConfiguration(mPrevious);
        Wait(TASK_SENT);
        cSyscallPollLocker lock;
        // If the rack has gone nothing is sent, and unless a configuration change still comes in,
        // the timer started above ends the task.
        if (cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
            rack->SendMixerConfigurationSetMessage(mEdited, false);
        return;
    }
    case TASK_ARRIVED:
        if (scenes == nullptr)
        {
            // No scene client means nothing was stored, so there is nothing to recall and the task
            // goes straight to its end.
            mTaskState = TASK_RECALLED;
            DoMixerConfigTask();
            return;
        }
        connect(scenes, &cSceneManagerIntermediateClient::SceneCurrentSettingsRecalled, this,
                &cMixerConfigForm::SceneCurrentSettingsRecalled, Qt::UniqueConnection);
        Wait(TASK_RECALLING);
        scenes->RecallCurrentSettings();
        return;
    case TASK_RECALLED:
        mTaskTimer.stop();
        mProgress->Close();
        mTaskState = TASK_IDLE;
        // The rack now holds the new configuration, so this comparison normally finds no
        // difference and turns Apply and Cancel off. It also refreshes mEdited, which the renaming
        // uses next, so the order matters.
        ValidateConfiguration();
        ResetMainMixNamesIfNecessary();
        return;
    default: ERR_TRACE("Unhandled mix config task state"); return;
    }
}

// Moves the task from storing to sending. In any other state the signal is traced and changes
// nothing, so a late answer cannot push the task on.
void cMixerConfigForm::CurrentSettingsStored()
{
    if (mTaskState != TASK_STORING)
    {
        ERR_TRACE("Unexpected mix config task state (%d)", mTaskState);
        return;
    }
    if (cSceneManagerIntermediateClient *scenes = cUIManagerHolder::Instance()->GetSceneManagerClient())
        disconnect(scenes, &cSceneManagerIntermediateClient::CurrentSettingsStored, this,
                   &cMixerConfigForm::CurrentSettingsStored);
    mTaskTimer.stop();
    mTaskState = TASK_STORED;
    DoMixerConfigTask();
}

// The counterpart of CurrentSettingsStored() for the recall; it leads to the final step, which
// closes the progress popup.
void cMixerConfigForm::SceneCurrentSettingsRecalled()
{
    if (mTaskState != TASK_RECALLING)
    {
        ERR_TRACE("Unexpected mix config task state (%d)", mTaskState);
        return;
    }
    if (cSceneManagerIntermediateClient *scenes = cUIManagerHolder::Instance()->GetSceneManagerClient())
        disconnect(scenes, &cSceneManagerIntermediateClient::SceneCurrentSettingsRecalled, this,
                   &cMixerConfigForm::SceneCurrentSettingsRecalled);
    mTaskTimer.stop();
    mTaskState = TASK_RECALLED;
    DoMixerConfigTask();
}

// The same signal has two meanings. With no task running, the configuration changed elsewhere and
// the page reloads, dropping unsaved edits. In TASK_SENT it is the rack's answer to this page's
// request, and the controls are left alone because they already show what was sent. In other
// states it is only traced.
void cMixerConfigForm::MixerConfigurationChanged()
{
    if (mTaskState == TASK_IDLE)
    {
        InitialiseComponents();
        return;
    }
    if (mTaskState != TASK_SENT)
    {
        ERR_TRACE("Unexpected mix config task state (%d)", mTaskState);
        return;
    }
    mTaskTimer.stop();
    mTaskState = TASK_ARRIVED;
    DoMixerConfigTask();
}

void cMixerConfigForm::TaskWaitExpired()
{
    // The rack refused, or the connection dropped: without a bound the
    // progress popup would stay and every later apply be refused as busy.
    ERR_TRACE("Mix config task gave up waiting in state %d", mTaskState);
    if (cSceneManagerIntermediateClient *scenes = cUIManagerHolder::Instance()->GetSceneManagerClient())
        scenes->disconnect(this);
    mProgress->Close();
    // Idle again before the reload, so a new apply is accepted. If the rack's change still comes
    // in after this, MixerConfigurationChanged() treats it as an ordinary update and reloads the
    // page.
    mTaskState = TASK_IDLE;
    InitialiseComponents();
}

// Busy turns Apply off at once, whatever the other conditions are. When the busy state ends they
// are all checked again, and an apply confirmed in the meantime starts now, provided no task is
// running.
void cMixerConfigForm::SystemBusyNotification(bool busy)
{
    if (busy)
    {
        mApplyButton->setEnabled(false);
        return;
    }
    UpdateApply();
    if (mPendingApply && mTaskState == TASK_IDLE)
        DoMixerConfigTask();
}

void cMixerConfigForm::SceneAutoUpdateStatusChangedSlot(bool on)
{
    mSceneAutoUpdate = on;
    UpdateApply();
}

void cMixerConfigForm::ScenePreviewModeStatusChangedSlot(bool on)
{
    mScenePreview = on;
    UpdateApply();
}

// Gives the main strips their default names after the main mix mode or the ganging changed. If
// neither did, or there is no main mix, the existing names stay.
void cMixerConfigForm::ResetMainMixNamesIfNecessary()
{
    using S = MixerConfigFormDetail::sStripName;
    const eMainMixMode mode = mEdited.mMainMixMode;
    if ((mode == mPrevious.mMainMixMode && mEdited.mMainLRStereo == mPrevious.mMainLRStereo) ||
        mode == MAIN_MIX_MODE_NONE)
        return;
    cUINameColourManager *names = cUIManagerHolder::Instance()->GetUINameColourManager();
    if (names == nullptr)
        return;
    const bool ganged = mEdited.mMainLRStereo;
    QList<S> strips;
    // Ganged, left and right share strip 0 and strip 1 gets no name. The other strips keep their
    // numbers either way, so centre is strip 2 in both cases.
    if (ganged)
        strips << S{0, &PART_LABEL_LR};
    else
        strips << S{0, &PART_LABEL_L} << S{1, &PART_LABEL_R};
    switch (mode)
    {
    case MAIN_MIX_MODE_LR_MSUM: strips << S{2, &PART_LABEL_M} << S{3, &PART_LABEL_MSUM}; break;
    case MAIN_MIX_MODE_LR_M: strips << S{2, &PART_LABEL_M}; break;
    case MAIN_MIX_MODE_LCR:
    case MAIN_MIX_MODE_LCR_PLUS: strips << S{2, &PART_LABEL_C}; break;
    // Ganged surround names strips 0, 2, 3 and 4 as LR, C, LFE and SLR. Individual surround names
    // 0 to 5 as L, R, C, LFE, SL and SR.
    case MAIN_MIX_MODE_5P1_SURROUND:
        strips << S{2, &PART_LABEL_C} << S{3, &PART_LABEL_LFE};
        if (ganged)
            strips << S{4, &PART_LABEL_SLR};
        else
            strips << S{4, &PART_LABEL_SL} << S{5, &PART_LABEL_SR};
        break;
    // Plain LR ends up here: the strips added before the switch are all it has.
    default: break;
    }
    for (const S &strip : strips)
        names->SetName(sChannelStripKey{MAIN_CHANNEL, strip.mStrip}, *strip.mName);
}
