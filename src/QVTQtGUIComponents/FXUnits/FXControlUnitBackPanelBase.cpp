/*
 * Lets the user choose what feeds an FX unit's two inputs, and view or clear its outputs. The
 * widgets hold a proposal while the unit's receive points hold the real patch. SyncState copies
 * the patch into the widgets, CheckDirtyStatus compares both and sets the buttons and crosses, and
 * ApplyPressed turns the proposal into tasks for the point manager, then syncs again. Changes the
 * code makes to widgets run inside Updating, so the handlers they set off never compare a half-set
 * proposal. Strip names arrive through keys registered with the name manager, which must be given
 * up before the panel goes.
 */
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBackPanelBase.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/FXBackPanelProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "Constants/PopupButtons.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/ScrollArea.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/CustomScrollBar.h"
#include "QVTQtGUIComponents/StyledPanel.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <vector>

namespace FXControlUnitBackPanelBaseDetail
{
using B = cFXControlUnitBackPanelBase;

// The mixes the system-FX list offers after the unit's own bus, in order.
constexpr eChannelStripType MIX_STRIPS[] = {MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,
                                            STEREO_AUX_CHANNEL, MAIN_CHANNEL,         MONO_MATRIX_CHANNEL,
                                            STEREO_MATRIX_CHANNEL};
constexpr int LIST_FONT = 14;

// Qt returns the source text itself when this context has no translation for it.
QString Tr(const char *text, const char *disambiguation = nullptr)
{
    return QCoreApplication::translate("UserInterface", text, disambiguation);
}

// The shared captions (patching kinds, sources, button labels) are
// translated once for every screen, in the common context.
QString Common(const char *text, const char *disambiguation)
{
    return QCoreApplication::translate("cUICommonTr", text, disambiguation);
}

// Null without a rack. The pointer leads into the rack's own object and is no copy, so callers
// should read what they need under the lock and not keep it.
const sMixerConfigurationSettings *MixerConfiguration()
{
    const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr ? &rack->GetMixerConfiguration() : nullptr;
}

cTextDisplay *Text(QWidget *parent, const QString &text, Qt::Alignment alignment)
{
    auto *display = new cTextDisplay(text, cFontManager::Instance()->GetDefaultLabelStyle(), parent);
    display->SetAlignment(alignment);
    return display;
}

// A list entry: the source kind it stands for, whether the value widget
// counts stereo mixes (the leg is twice the number), the strip type whose
// numbers it offers, and for the insert list the numbers Dual Mono offers
// (null: no Dual Mono).
struct sEntry
{
    eAudioSourceType mKind;
    bool mStereoMix;
    eChannelStripType mStrip;
    const sRepresentedData *(*mDualMono)();
};

// The tables store these as functions rather than as data pointers, so the tables can be constexpr
// and the data is fetched only when an entry is chosen.
const sRepresentedData *MonoInputs() { return cProjectUIUtility::GetMonoInputRepresentedData(); }
const sRepresentedData *MonoMains() { return cProjectUIUtility::GetMonoMainRepresentedData(); }
const sRepresentedData *MonoGroups() { return cProjectUIUtility::GetRepresentedData(MONO_GROUP_CHANNEL); }
const sRepresentedData *MonoAuxes() { return cProjectUIUtility::GetRepresentedData(MONO_AUX_CHANNEL); }
const sRepresentedData *MonoMatrices() { return cProjectUIUtility::GetRepresentedData(MONO_MATRIX_CHANNEL); }

// Index 0, the unit's own FX bus, has no number.
constexpr sEntry SYSTEM_ENTRIES[] = {
    {SOURCE_FX_SEND, false, eChannelStripType(0), nullptr},
    {SOURCE_MONO_GROUP, false, MONO_GROUP_CHANNEL, nullptr},
    {SOURCE_STEREO_GROUP, true, STEREO_GROUP_CHANNEL, nullptr},
    {SOURCE_MONO_AUX, false, MONO_AUX_CHANNEL, nullptr},
    {SOURCE_STEREO_AUX, true, STEREO_AUX_CHANNEL, nullptr},
    {SOURCE_MAIN, false, MAIN_CHANNEL, nullptr},
    {SOURCE_MONO_MATRIX, false, MONO_MATRIX_CHANNEL, nullptr},
    {SOURCE_STEREO_MATRIX, true, STEREO_MATRIX_CHANNEL, nullptr},
    {SOURCE_INPUT_DIRECT_OUT, false, INPUT_CHANNEL, nullptr},
};
// The rows must stand in the order in which CreateControls fills the insert list: the two input
// inserts, then the seven mixes of MIX_STRIPS. The system table likewise follows
// PopulateSystemFXChannelTypeList, because the list index is used directly as the row.
constexpr sEntry INSERT_ENTRIES[] = {
    {SOURCE_INPUT_INSERT_SEND_1, false, INPUT_CHANNEL, &MonoInputs},
    {SOURCE_INPUT_INSERT_SEND_2, false, INPUT_CHANNEL, &MonoInputs},
    {SOURCE_MONO_GROUP_INSERT_SEND, false, MONO_GROUP_CHANNEL, &MonoGroups},
    {SOURCE_STEREO_GROUP_INSERT_SEND, true, STEREO_GROUP_CHANNEL, nullptr},
    {SOURCE_MONO_AUX_INSERT_SEND, false, MONO_AUX_CHANNEL, &MonoAuxes},
    {SOURCE_STEREO_AUX_INSERT_SEND, true, STEREO_AUX_CHANNEL, nullptr},
    {SOURCE_MAIN_INSERT_SEND, false, MAIN_CHANNEL, &MonoMains},
    {SOURCE_MONO_MATRIX_INSERT_SEND, false, MONO_MATRIX_CHANNEL, &MonoMatrices},
    {SOURCE_STEREO_MATRIX_INSERT_SEND, true, STEREO_MATRIX_CHANNEL, nullptr},
};
// Both tables have nine rows. IndexOfKind and EntryAt take an array of exactly this size, so a row
// added to only one table does not compile.
constexpr int NUMBER_OF_ENTRIES = int(sizeof SYSTEM_ENTRIES / sizeof SYSTEM_ENTRIES[0]);

// The list index of a kind, or -1.
int IndexOfKind(const sEntry (&entries)[NUMBER_OF_ENTRIES], eAudioSourceType kind)
{
    for (int i = 0; i < NUMBER_OF_ENTRIES; ++i)
        if (entries[i].mKind == kind)
            return i;
    return -1;
}

// The entry a list index stands for; null for an empty list (-1) and, with
// the trace, for an index past the table.
const sEntry *EntryAt(const sEntry (&entries)[NUMBER_OF_ENTRIES], int index, const char *list)
{
    if (index < 0)
        return nullptr;
    if (index >= NUMBER_OF_ENTRIES)
    {
        ERR_TRACE("Unahndled %s->CurrentIndex() %d", list, index);
        return nullptr;
    }
    return &entries[index];
}

// Lists the kinds that are stereo by their nature. Inputs and mains are missing because their
// pairing has to be asked of TreatSourceAsStereo.
bool IsStereoMixKind(eAudioSourceType kind)
{
    switch (kind)
    {
    case SOURCE_STEREO_GROUP: case SOURCE_STEREO_AUX: case SOURCE_STEREO_MATRIX: case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND: case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return true;
    default:
        return false;
    }
}

bool IsInsertKind(eAudioSourceType kind)
{
    return cFXControlUnitBackPanelBase::PatchingTypeOf(kind) == cFXControlUnitBackPanelBase::PATCHING_INSERT;
}

// Only kind and number are compared; whatever else Source copies from NO_AUDIO_SOURCE plays no
// part.
bool Same(const sAudioSource &a, const sAudioSource &b)
{
    return a.mSourceType == b.mSourceType && a.mSourceNumber == b.mSourceNumber;
}

sAudioSource Source(eAudioSourceType kind, int number)
{
    sAudioSource source = NO_AUDIO_SOURCE;
    source.mSourceType = kind;
    source.mSourceNumber = UWORD(number);
    return source;
}

// A stereo input pair's or main's legs, chosen through either of them.
bool IsStereoPairOrMain(const sAudioSource &source)
{
    switch (source.mSourceType)
    {
    case SOURCE_INPUT_DIRECT_OUT: case SOURCE_INPUT_INSERT_SEND_1: case SOURCE_INPUT_INSERT_SEND_2: case SOURCE_MAIN:
    case SOURCE_MAIN_INSERT_SEND:
        return cFXUnit::TreatSourceAsStereo(source);
    default:
        return false;
    }
}

sChannelStripKey KeyOf(const sAudioSource &source) { return cProjectUIUtility::GetChannelStripKeyForAudioSource(source); }

// The distinct keys among three, in order, leaving out "no strip".
std::vector<sChannelStripKey> Distinct(const sChannelStripKey &a, const sChannelStripKey &b, const sChannelStripKey &c)
{
    // One strip can stand behind several keys, for instance when one mono strip feeds both sides.
    // It must be registered and released once, not twice.
    std::vector<sChannelStripKey> keys;
    for (const sChannelStripKey &key : {a, b, c})
        if (key != UNUSED_CHANNEL_KEY && std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
    return keys;
}

bool Holds(const std::vector<sChannelStripKey> &keys, const sChannelStripKey &key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void SetVisible(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *widget : widgets)
        widget->setVisible(visible);
}

// Null for a missing point and for one that does not belong to a channel, so callers need only
// this one check.
cChannel *ChannelOf(const cAudioSendPoint *point)
{
    if (point == nullptr || point->GetParentType() != AUDIO_POINT_PARENT_CHANNEL)
        return nullptr;
    return dynamic_cast<cChannel *>(point->GetParent());
}
} // namespace FXControlUnitBackPanelBaseDetail


// Widgets are made before the signals are connected, since several connections lead straight to
// them, and the first SyncState comes last, when the lists are filled. Without a UI manager
// holder, mPoints and mNames are left unset here and the code that uses them tests for null.
// Without a unit the panel is still built, but nothing can be patched.
cFXControlUnitBackPanelBase::cFXControlUnitBackPanelBase(cFormBase *parentForm, cFXUnit *unit)
    : cFormBase(parentForm), mUnit(unit)
{
    setObjectName(QStringLiteral("FXControlUnitBackPanelBase: %1").arg(unit != nullptr ? unit->GetNumber() + 1 : 0));
    SetHelpName(QStringLiteral("FXBackPanel"));
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        mPoints = holder->GetAudioSendReceivePointManager();
        mNames = holder->GetUINameColourManager();
    }
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    // Tells Qt that paintEvent paints the whole widget, so Qt does not erase it beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    CreateControls();
    Resize();
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cFXControlUnitBackPanelBase::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cFXControlUnitBackPanelBase::InputConfigurationChanged);
    }
    if (mUnit != nullptr)
    {
        // The signal is overloaded, so qOverload has to name the variant. SyncState takes no
        // argument and Qt drops the one sent.
        connect(mUnit, qOverload<cFXUnit *>(&cFXUnit::ReceivePointUpdated), this, &cFXControlUnitBackPanelBase::SyncState);
        connect(mUnit, qOverload<cFXUnit *>(&cFXUnit::SendPointUpdated), this, &cFXControlUnitBackPanelBase::SyncState);
        connect(mUnit, &cFXUnit::ExpandedIOTypeChanged, this, &cFXControlUnitBackPanelBase::SyncState);
        connect(mUnit, &cFXUnit::EFXUnitTypeChanged, this, &cFXControlUnitBackPanelBase::EFXUnitTypeChanged);
        connect(mUnit, &cFXUnit::FirstReceivePointNameChanged, mReceivePointName, &cTextDisplay::SetText);
        for (int output = 0; output < 2; ++output)
            if (cAudioSendPoint *point = mUnit->GetAudioSendPoint(UBYTE(output)))
            {
                // The signal reports later changes only, so the present text is fetched once by
                // hand.
                mOutputTargets[output]->SetText(point->GetConcatenatedReceivePointDescriptions());
                // With the display as the context object, the connection ends when the display is
                // destroyed and the lambda cannot reach a dead pointer.
                connect(point, &cAudioSendPoint::ConcatenatedReceivePointDescriptionsChanged, mOutputTargets[output],
                        [display = mOutputTargets[output]](QString text, cAudioSendPoint *) { display->SetText(text); });
            }
    }
    mSystemFXChannelTypeList->RemoveAllItems();
    PopulateSystemFXChannelTypeList();
    SyncState();
}

// The name manager is given this panel as a listener, so the panel has to withdraw before it is
// destroyed.
cFXControlUnitBackPanelBase::~cFXControlUnitBackPanelBase() { StopListening(); }

// Releases each registered strip once, through the same Distinct that UpdateChannelStripKeys uses
// to register them. The keys are then reset, so a second call finds nothing to release.
void cFXControlUnitBackPanelBase::StopListening()
{
    using namespace FXControlUnitBackPanelBaseDetail;
    if (mNames == nullptr)
        return;
    for (const sChannelStripKey &key : Distinct(mSystemKey, mLeftKey, mRightKey))
        mNames->StopListeningToNameChanges(this, key);
    mSystemKey = mLeftKey = mRightKey = UNUSED_CHANNEL_KEY;
}

// Units are numbered from 1 in the names, so unit number 0 gives 1, and a panel without a unit
// gives 0. A name longer than the buffer is cut off.
std::string cFXControlUnitBackPanelBase::DriverName(const char *format) const
{
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, format, mUnit != nullptr ? mUnit->GetNumber() + 1 : 0);
    return ApplyPrefix(GetTouchScreenType(), name).mName;
}

// Without a unit no driver is made and the caller's pointer keeps the value it had; the list
// itself still works.
cListSelectionWidget *cFXControlUnitBackPanelBase::MakeList(const char *driverFormat,
                                                             cListboxControlDriverWrapper *&driver)
{
    using namespace FXControlUnitBackPanelBaseDetail;
    auto *list = new cListSelectionWidget(*this, this);
    const sFontStyle &style = cProjectFontManager::Instance()->Style(LIST_FONT);
    list->Init(this, this, style, style, style, style, style);
    if (mUnit != nullptr)
    {
        driver = new cListboxControlDriverWrapper(list->GetUserControl(), DriverName(driverFormat).c_str(),
                                                  GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
        // Makes the panel the driver's owner, so it is deleted together with the panel.
        driver->setParent(this);
    }
    return list;
}

// Unlike MakeList this makes a driver even without a unit, because the selection code reads the
// drivers without a null check.
cValueWidget *cFXControlUnitBackPanelBase::MakeNumber(const char *driverFormat, const sRepresentedData *data,
                                                      cUserControlDataRepresenter *&driver)
{
    using namespace FXControlUnitBackPanelBaseDetail;
    const sFontStyle &style = cProjectFontManager::Instance()->Style(LIST_FONT);
    auto *number = new cValueWidget(style, style, int(GetControlFlags()), cValueWidget::VALUE_BOX, this);
    driver = new cUserControlDataRepresenter(number, DriverName(driverFormat).c_str(), data, GetExternalControllerManager(), cUserControl::DELTA, false, nullptr);
    driver->setParent(this);
    return number;
}

cSwitchWidget *cFXControlUnitBackPanelBase::MakeSwitch(const QString &style, const QString &off, const QString &on)
{
    using namespace FXControlUnitBackPanelBaseDetail;
    auto *button = new cSwitchWidget(this);
    button->SetStyle(style);
    const sFontStyle &font = cProjectFontManager::Instance()->Style(LIST_FONT);
    button->SetFonts(font, font);
    button->SetLabelText(off, on);
    return button;
}

// Siblings made later lie on top of earlier ones, so the order of creation here is also the
// stacking order and must not be shuffled.
void cFXControlUnitBackPanelBase::CreateControls()
{
    using namespace FXControlUnitBackPanelBaseDetail;
    namespace P = FXBackPanelProtocol;
    mPatchingTypeList = MakeList(P::PATCHING_TYPE_LIST, mPatchingTypeDriver);
    // The list index is cast to ePatchingType, so these items have to stand in the order of that
    // enum.
    for (const char *item : {"Unassigned", "Insert", "Mix->Return"})
        mPatchingTypeList->AddItem(Common(item, "Audio source/destination"), false);
    mPatchingTypeList->UpdateList();
    mReceivePointName =
        Text(this, mUnit != nullptr ? mUnit->GetFirstSourceName() : QString(), Qt::AlignCenter);

    mApplyButton = MakeSwitch(MOMENTARY_GREEN, Common("Apply", "Button label"), Common("Apply", "Button label"));
    mApplyButton->setEnabled(false);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cFXControlUnitBackPanelBase::ApplyPressed);
    mCancelButton = MakeSwitch(MOMENTARY_RED, Tr("Cancel"), Tr("Cancel"));
    mCancelButton->setEnabled(false);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cFXControlUnitBackPanelBase::CancelPressed);
    // Named for the window's readers, as the unit's other controls are; the
    // buttons have no net objects: only a touch presses them.
    mApplyButton->QWidget::setObjectName(QString::fromStdString(DriverName(APPLY_BUTTON_NAME)));
    // The qualified call takes the setObjectName that QWidget inherits, whatever the switch class
    // declares under the same name.
    mCancelButton->QWidget::setObjectName(QString::fromStdString(DriverName(CANCEL_BUTTON_NAME)));
    mApplyCross = new cImageWidget(this);
    mCancelCross = new cImageWidget(this);
    // Both crosses stay hidden until ShowDirty decides about them.
    for (cImageWidget *cross : {mApplyCross, mCancelCross})
    {
        cross->SetIcon(QStringLiteral("CROSS"), cImageWidget::STRETCHED);
        cross->hide();
    }

    mPatchFromLabel = Text(this, Tr("Patch From"), Qt::AlignLeft | Qt::AlignVCenter);
    mSystemFXChannelTypeList = MakeList(P::SYSTEM_FX_CHANNEL_TYPE_LIST, mSystemFXChannelTypeDriver);
    mSystemFXNumberLabel = Text(this, QString(), Qt::AlignCenter);
    mSystemFXChannelNumber = MakeNumber(P::SYSTEM_FX_CHANNEL_NUMBER,
                                        cProjectUIUtility::GetRepresentedData(MONO_GROUP_CHANNEL),
                                        mSystemFXNumberDriver);
    mSystemFXDescription = Text(this, QString(), Qt::AlignCenter);
    mUnassignButton = MakeSwitch(MOMENTARY_DEFAULT, Tr("Unassign"), Tr("Unassign"));
    connect(mUnassignButton, &cSwitchWidget::Released, this, &cFXControlUnitBackPanelBase::UnassignOutputsPressed);
    // The question is built once with the unit's number in it. The answer comes back through
    // ActionPopupResult.
    mUnassignPopup = new cPopupMessage(
        this, Tr("Unassign Outputs?"),
        Tr("Unassign all outputs from FX Unit %1.\nContinue?").arg(mUnit != nullptr ? mUnit->GetNumber() + 1 : 0),
        BUTTONS_CONFIRM_YES_NO, MESSAGE_ICON_QUESTION, true, true, nullptr, false);
    mConfigurationNotice = Text(this, Tr("Configuration changed, please press Apply"), Qt::AlignCenter);
    mConfigurationNotice->hide();

    mInsertFXChannelTypeList = MakeList(P::INSERT_FX_CHANNEL_TYPE_LIST, mInsertFXChannelTypeDriver);
    const QString input = cProjectUIUtility::GetChannelTypeFullName(INPUT_CHANNEL, true);
    // These two items are rows 0 and 1 of INSERT_ENTRIES, and the mixes below are rows 2 to 8.
    mInsertFXChannelTypeList->AddItem(input + Tr(" Ins A"), false);
    mInsertFXChannelTypeList->AddItem(input + Tr(" Ins B"), false);
    for (eChannelStripType type : MIX_STRIPS)
        mInsertFXChannelTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(type, true), false);
    mInsertFXChannelTypeList->UpdateList();
    mInsertNumberLabel = Text(this, Tr("Channel Number"), Qt::AlignCenter);
    mInsertFXChannelNumber = MakeNumber(P::INSERT_FX_CHANNEL_NUMBER, cProjectUIUtility::GetRepresentedData(INPUT_CHANNEL),
                                        mInsertFXNumberDriver);
    mInsertLeftDescription = Text(this, QString(), Qt::AlignCenter);
    mDualMonoSwitch = MakeSwitch("LATCHING_GREY_GREEN", Tr("Dual Mono"), Tr("Dual Mono"));
    // Both sides start with the mono inputs, which suit the first insert entry.
    // InsertFXChannelTypeChanged swaps the data when another entry offers Dual Mono.
    mDualMonoLeftNumber = MakeNumber(P::DUAL_MONO_LEFT_CHANNEL_NUMBER, MonoInputs(), mDualMonoLeftDriver);
    mDualMonoRightNumber = MakeNumber(P::DUAL_MONO_RIGHT_CHANNEL_NUMBER, MonoInputs(), mDualMonoRightDriver);
    mInsertRightDescription = Text(this, QString(), Qt::AlignCenter);

    // Over every patching control made so far, under View Outputs and the
    // outputs panel.
    mPermission = new cPermissionBlockingWidget(this, PERMISSION_31_OUTPUT_AND_FX_PATCHBAY, true);

    // Made after the permission widget and therefore above it, so the outputs can still be viewed
    // when patching is blocked.
    mViewOutputsSwitch = MakeSwitch("LATCHING_GREY_GREEN", Tr("View Outputs"), Tr("Hide Outputs"));
    mOutputsPanel = new cColouredWidget(this, QColor(0, 0, 0, 0));
    mOutputsPanel->hide();
    mOutputsStyledPanel = new cStyledPanel(mOutputsPanel);
    mOutputsStyledPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    // A finger or the mouse drags the targets along.
    mOutputsArea = new cScrollArea(mOutputsStyledPanel);
    mOutputsArea->setFrameShape(QFrame::NoFrame);
    mOutputsArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mOutputsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const float factor = cScreenScaling::GetScalingFactor();
    // The scroll area takes ownership of the bar. The sizes are narrowed to a UBYTE, so 28 times
    // the scaling factor must not pass 255, which holds for factors up to about 9.
    mOutputsArea->setHorizontalScrollBar(new cCustomScrollBar(mOutputsArea, true, UBYTE(std::lround(28 * factor)),
                                                              UBYTE(std::lround(8 * factor)), QColor(0, 0, 0)));
    // Needs no parent, since setWidget hands it to the scroll area.
    mOutputsContent = new QWidget;
    mOutputsContent->setAttribute(Qt::WA_TranslucentBackground);
    mOutputsContent->setStyleSheet(QStringLiteral("background: transparent;"));
    mOutputsArea->setWidget(mOutputsContent);
    mOutputsArea->viewport()->setStyleSheet(QStringLiteral("background: transparent;"));
    mOutputsTitle = Text(mOutputsStyledPanel, Tr("Output Targets"), Qt::AlignLeft | Qt::AlignVCenter);
    for (int output = 0; output < 2; ++output)
    {
        // The captions sit on the fixed panel and the targets in the scrolled content, so the
        // captions stay in place while long target texts move past them.
        mOutputLabels[output] = Text(mOutputsStyledPanel, Tr("OP %1 :").arg(output + 1), Qt::AlignLeft | Qt::AlignVCenter);
        mOutputTargets[output] = Text(mOutputsContent, QString(), Qt::AlignLeft | Qt::AlignVCenter);
    }

    // Connected only now, because the handlers touch widgets of both pages and must not run before
    // all of them exist.
    connect(mPatchingTypeList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cFXControlUnitBackPanelBase::PatchingTypeChanged);
    connect(mSystemFXChannelTypeList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cFXControlUnitBackPanelBase::SystemFXChannelTypeChanged);
    connect(mInsertFXChannelTypeList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cFXControlUnitBackPanelBase::InsertFXChannelTypeChanged);
    connect(mSystemFXNumberDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cFXControlUnitBackPanelBase::SystemFXChannelNumberChanged);
    connect(mInsertFXNumberDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cFXControlUnitBackPanelBase::InsertFXChannelNumberChanged);
    connect(mDualMonoLeftDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cFXControlUnitBackPanelBase::InsertFXDualMonoLeftChannelNumberChanged);
    connect(mDualMonoRightDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cFXControlUnitBackPanelBase::InsertFXDualMonoRightChannelNumberChanged);
    connect(mDualMonoSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cFXControlUnitBackPanelBase::DualMonoStateChangedSignal);
    connect(mViewOutputsSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cFXControlUnitBackPanelBase::ViewOutputsStateChangedSignal);
}

// Places are design coordinates that GetResizedRect scales. The two pages overlap on purpose: both
// type lists share one rectangle, and the left Dual Mono number takes the place of the single
// insert number. Visibility alone decides which of them is seen.
void cFXControlUnitBackPanelBase::LayoutControls()
{
    const auto place = [](QWidget *widget, int x, int y, int w, int h) {
        widget->setGeometry(cFXGUIIdentity::GetResizedRect(x, y, w, h));
    };
    place(mPatchingTypeList, 26, 23, 160, 31);
    place(mReceivePointName, 18, 82, 176, 30);
    place(mApplyButton, 633, 23, 100, 40);
    place(mCancelButton, 633, 70, 100, 40);
    place(mApplyCross, 605, 34, 20, 20);
    place(mCancelCross, 605, 81, 20, 20);
    place(mPatchFromLabel, 221, 55, 120, 30);
    place(mSystemFXChannelTypeList, 221, 80, 164, 31);
    place(mSystemFXNumberLabel, 221, 121, 164, 22);
    place(mSystemFXChannelNumber, 265, 145, 76, 45);
    place(mSystemFXDescription, 221, 196, 164, 22);
    place(mUnassignButton, 441, 153, 110, 30);
    place(mConfigurationNotice, 229, 234, 340, 33);
    place(mInsertFXChannelTypeList, 221, 80, 164, 31);
    place(mInsertNumberLabel, 415, 40, 160, 22);
    place(mInsertFXChannelNumber, 457, 64, 76, 45);
    place(mInsertLeftDescription, 415, 115, 160, 22);
    place(mDualMonoSwitch, 248, 150, 110, 30);
    place(mDualMonoLeftNumber, 457, 64, 76, 45);
    place(mDualMonoRightNumber, 457, 150, 76, 45);
    place(mInsertRightDescription, 415, 201, 160, 22);
    // Covers the whole panel through rect(), so the panel must have its final size before this
    // runs.
    mPermission->setGeometry(rect());
    place(mViewOutputsSwitch, 441, 80, 110, 30);
    place(mOutputsPanel, 100, 0, 300, 272);
    place(mOutputsStyledPanel, 5, 5, 290, 262);
    place(mOutputsArea, 60, 5, 220, 242);
    place(mOutputsContent, 0, 0, 2000, 222);
    place(mOutputsTitle, 5, 5, 200, 20);
    place(mOutputLabels[0], 10, 33, 50, 80);
    place(mOutputLabels[1], 10, 118, 50, 80);
    place(mOutputTargets[0], 0, 28, 1940, 80);
    place(mOutputTargets[1], 0, 113, 1940, 80);
}

// The size is fixed first because LayoutControls reads it back for the permission widget.
void cFXControlUnitBackPanelBase::Resize()
{
    const float factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(std::lround(WIDTH * factor)), int(std::lround(HEIGHT * factor)));
    LayoutControls();
}

// Only appends, so callers have to empty the list first. The items must match the rows of
// SYSTEM_ENTRIES: the unit's own bus, the seven mixes, then the direct outs.
void cFXControlUnitBackPanelBase::PopulateSystemFXChannelTypeList()
{
    using namespace FXControlUnitBackPanelBaseDetail;
    const sMixerConfigurationSettings *mixer = nullptr;
    int mono = 0;
    int stereo = 0;
    {
        // Held just long enough to read the two counts; the text is built from the copies after
        // the lock is gone.
        cSyscallPollLocker lock;
        mixer = MixerConfiguration();
        mono = mixer != nullptr ? mixer->GetNumberOfChannels(MONO_FX_SEND_CHANNEL) : 0;
        stereo = mixer != nullptr ? mixer->GetNumberOfChannels(STEREO_FX_SEND_CHANNEL) : 0;
    }
    const int number = mUnit != nullptr ? mUnit->GetNumber() : 0;
    QString bus;
    // Mono buses come before the stereo ones. With 4 mono and 4 stereo sends, unit number 2 is
    // mono FX3 and number 5 is stereo FX6, while number 8 has no bus. The item is added even then,
    // so that the other rows keep their index.
    if (number < mono + stereo)
        bus = Tr("%1 FX%2 Bus", "%1:'Mono'/'Stereo', %2:FX number")
                  .arg(number < mono ? cProjectUIUtility::GetChannelTypeFullMonoPrefix()
                                     : cProjectUIUtility::GetChannelTypeFullStereoPrefix())
                  .arg(number + 1);
    else
        bus = Tr("Bus Unavailable");
    mSystemFXChannelTypeList->AddItem(bus, false);
    for (eChannelStripType type : MIX_STRIPS)
        mSystemFXChannelTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(type, true), false);
    mSystemFXChannelTypeList->AddItem(Common("Ip Direct Out", "Audio source/destination"), false);
    mSystemFXChannelTypeList->UpdateList();
}

// Sorts the kinds by their numeric value and not by name, so the cases must be kept in step with
// eAudioSourceType. A value in none of the groups is unhandled, which SyncState traces without
// choosing a page.
cFXControlUnitBackPanelBase::ePatchingType cFXControlUnitBackPanelBase::PatchingTypeOf(eAudioSourceType kind)
{
    switch (int(kind))
    {
    case 0: case 2: case 3: case 4: case 7: case 12: case 13: case 14: case 15: case 16: case 17: case 18: case 28:
    case 29:
        return PATCHING_SYSTEM_FX;
    case 8: case 9: case 21: case 22: case 23: case 24: case 25: case 26: case 27:
        return PATCHING_INSERT;
    case 20:
        return PATCHING_UNASSIGNED;
    default:
        return PATCHING_UNHANDLED;
    }
}

// An empty selection, -1, also ends as PATCHING_UNHANDLED, for which the checks and Apply do
// nothing of their own.
cFXControlUnitBackPanelBase::ePatchingType cFXControlUnitBackPanelBase::GetPatchingType() const
{
    const int index = mPatchingTypeList->CurrentIndex();
    return index >= 0 && index < NUMBER_OF_PATCHING_TYPES ? ePatchingType(index) : PATCHING_UNHANDLED;
}

// Reads the real patch, not the proposal. When a receive point is missing it returns false and
// leaves both arguments as they were, so callers must stop there. A receive point without a send
// point reports NO_AUDIO_SOURCE.
bool cFXControlUnitBackPanelBase::GetCurrentSources(sAudioSource &first, sAudioSource &second) const
{
    const cAudioReceivePoint *one = mUnit != nullptr ? mUnit->GetAudioReceivePoint(0) : nullptr;
    const cAudioReceivePoint *two = mUnit != nullptr ? mUnit->GetAudioReceivePoint(1) : nullptr;
    if (one == nullptr || two == nullptr)
    {
        ERR_TRACE("FX back panel %s: the unit lacks a receive point, its patching is left alone",
                  qPrintable(objectName()));
        return false;
    }
    first = one->GetSendPoint() != nullptr ? one->GetSendPoint()->GetSource() : NO_AUDIO_SOURCE;
    second = two->GetSendPoint() != nullptr ? two->GetSendPoint()->GetSource() : NO_AUDIO_SOURCE;
    return true;
}

// Runs a change with the dirty check held back and then checks once. Calls nest: setting a list
// inside SyncState sets off a handler that calls Updating again, and only the outermost call
// clears the flag and compares. A return inside the lambda leaves only the lambda, so the flag is
// still cleared.
template <class tChange> void cFXControlUnitBackPanelBase::Updating(tChange change)
{
    const bool outer = !mUpdating;
    mUpdating = true;
    change();
    if (outer)
    {
        mUpdating = false;
        CheckDirtyStatus();
    }
}

// ------------------------------------------------------------ proposal

sAudioSource cFXControlUnitBackPanelBase::GetSelectedSystemFXAudioSource() const
{
    using namespace FXControlUnitBackPanelBaseDetail;
    const int index = mSystemFXChannelTypeList->CurrentIndex();
    const sEntry *entry = EntryAt(SYSTEM_ENTRIES, index, "mSystemFXChannelTypeList");
    // Nothing selected, or an index past the table, proposes a muted source.
    if (entry == nullptr)
        return Source(SOURCE_MUTED_CHANNEL, 0);
    // The own bus has no number box, so its number is the unit's.
    if (index == 0)
        return Source(entry->mKind, mUnit != nullptr ? mUnit->GetNumber() : 0);
    const int n = mSystemFXNumberDriver->GetSelectedData();
    // Sources count single legs while the box counts stereo mixes: number 3 of the stereo groups
    // is leg 6, and its partner is leg 7.
    return Source(entry->mKind, entry->mStereoMix ? 2 * n : n);
}

// Gives the proposed source for one side. The left argument matters only with dualMono set;
// otherwise both sides read the same box.
sAudioSource cFXControlUnitBackPanelBase::GetSelectedInsertFXAudioSource(bool dualMono, bool left) const
{
    using namespace FXControlUnitBackPanelBaseDetail;
    const sEntry *entry = EntryAt(INSERT_ENTRIES, mInsertFXChannelTypeList->CurrentIndex(),
                                  "mInsertFXChannelTypeList");
    if (entry == nullptr)
        return Source(SOURCE_MUTED_CHANNEL, 0);
    // A stereo mix reads the single number box even while the Dual Mono switch is still on from
    // another entry, because its two legs belong together.
    if (entry->mStereoMix)
        return Source(entry->mKind, 2 * mInsertFXNumberDriver->GetSelectedData());
    const cUserControlDataRepresenter *number =
        !dualMono ? mInsertFXNumberDriver : (left ? mDualMonoLeftDriver : mDualMonoRightDriver);
    return Source(entry->mKind, number->GetSelectedData());
}

// ---------------------------------------------------------- sync state

void cFXControlUnitBackPanelBase::SyncState()
{
    // Each sync also closes the outputs view. It stands outside Updating because the view is no
    // part of the proposal.
    mViewOutputsSwitch->SetState(0);
    // Everything is set within one Updating, so the comparison runs once, against the complete
    // selection.
    Updating([this] {
        sAudioSource first = NO_AUDIO_SOURCE;
        sAudioSource second = NO_AUDIO_SOURCE;
        if (!GetCurrentSources(first, second))
            return;
        // The first input alone chooses the page; how the second one fits is left to the dirty
        // checks.
        switch (PatchingTypeOf(first.mSourceType))
        {
        case PATCHING_SYSTEM_FX:
            // The page has to be set before its details: PatchingTypeChanged puts the page's type
            // list back to its first item and would wipe out a choice made earlier.
            mPatchingTypeList->SetCurrentIndex(PATCHING_SYSTEM_FX);
            UpdateSystemFXControls(first);
            break;
        case PATCHING_INSERT:
            mPatchingTypeList->SetCurrentIndex(PATCHING_INSERT);
            UpdateInsertFXControls(first);
            break;
        case PATCHING_UNASSIGNED:
            mPatchingTypeList->SetCurrentIndex(PATCHING_UNASSIGNED);
            break;
        default:
            ERR_TRACE("UnKnown FX Source Patching Type. %d", int(first.mSourceType));
            break;
        }
    });
    update();
}

// Shows the given source in the system list and its number box. An unknown kind leaves both as
// they are.
void cFXControlUnitBackPanelBase::UpdateSystemFXControls(const sAudioSource &source)
{
    using namespace FXControlUnitBackPanelBaseDetail;
    const int index = IndexOfKind(SYSTEM_ENTRIES, source.mSourceType);
    if (index < 0)
    {
        // Once for the list and once for the number.
        ERR_TRACE("Unhandled eAudioSourceType %d", int(source.mSourceType));
        ERR_TRACE("Unhandled eAudioSourceType %d", int(source.mSourceType));
        return;
    }
    // The type goes first, since SystemFXChannelTypeChanged loads the numbers of that strip type
    // and the number below has to be selected in the new set.
    mSystemFXChannelTypeList->SetCurrentIndex(index);
    if (index == 0)
        return;
    // Either leg leads to its mix: legs 6 and 7 both give stereo mix 3.
    const int number = SYSTEM_ENTRIES[index].mStereoMix ? source.mSourceNumber / 2 : source.mSourceNumber;
    mSystemFXNumberDriver->SetSelectedData(UWORD(number));
}

// Shows the unit's insert patch: the type, then Dual Mono, then the single number, each step able
// to overwrite what the one before has set.
void cFXControlUnitBackPanelBase::UpdateInsertFXControls(const sAudioSource &first)
{
    using namespace FXControlUnitBackPanelBaseDetail;
    const int index = IndexOfKind(INSERT_ENTRIES, first.mSourceType);
    if (index < 0)
        ERR_TRACE("Unhandled eAudioSourceType %d", int(first.mSourceType));
    else
        mInsertFXChannelTypeList->SetCurrentIndex(index);
    sAudioSource unused = NO_AUDIO_SOURCE;
    sAudioSource second = NO_AUDIO_SOURCE;
    // When the second input is no insert the Dual Mono switch is left as it stands.
    if (GetCurrentSources(unused, second) && IsInsertKind(second.mSourceType))
    {
        // One number is enough when both legs follow from the first source: a stereo mix, a paired
        // input or main, or the same source on both sides. Other combinations need Dual Mono.
        const bool single = IsStereoMixKind(first.mSourceType) || IsStereoPairOrMain(first) || Same(first, second);
        if (single)
            mDualMonoSwitch->SetState(0);
        else
        {
            // Switched on before the numbers are set, because DualMonoStateChangedSignal copies
            // the single number to both sides.
            mDualMonoSwitch->SetState(1);
            mDualMonoLeftDriver->SetSelectedData(first.mSourceNumber);
            mDualMonoRightDriver->SetSelectedData(second.mSourceNumber);
        }
    }
    const int number = IsStereoMixKind(first.mSourceType) ? first.mSourceNumber / 2 : first.mSourceNumber;
    // Comes after the switch, since turning Dual Mono off copies the left number into this box and
    // this line puts the real one there.
    mInsertFXNumberDriver->SetSelectedData(UWORD(number));
}

// ------------------------------------------------------------ handlers

void cFXControlUnitBackPanelBase::PatchingTypeChanged(int index)
{
    // Hides the old page's widgets and shows the new ones. The new page's list starts at its first
    // item; a caller with a known source sets the right one afterwards. Unassigned hides both
    // pages, and an unknown index leaves them as they are.
    Updating([this, index] {
        switch (index)
        {
        case PATCHING_SYSTEM_FX:
            HideInsertFXControls();
            ShowSystemFXControls();
            mSystemFXChannelTypeList->SetCurrentIndex(0);
            break;
        case PATCHING_INSERT:
            HideSystemFXControls();
            ShowInsertFXControls();
            mInsertFXChannelTypeList->SetCurrentIndex(0);
            break;
        case PATCHING_UNASSIGNED:
            HideSystemFXControls();
            HideInsertFXControls();
            break;
        default:
            break;
        }
    });
    update();
}

// Loads the numbers that belong to the chosen strip type. Item 0, the unit's own bus, has no
// number, so its label, box and description disappear.
void cFXControlUnitBackPanelBase::SystemFXChannelTypeChanged(int index)
{
    using namespace FXControlUnitBackPanelBaseDetail;
    Updating([this, index] {
        const bool numbered = index >= 1 && index < NUMBER_OF_ENTRIES;
        if (numbered)
        {
            mSystemFXNumberDriver->SetDataSet(cProjectUIUtility::GetRepresentedData(SYSTEM_ENTRIES[index].mStrip));
            mSystemFXNumberLabel->SetText(Tr("Channel Number"));
        }
        // The page is tested as well, so a change of this list while another page shows does not
        // bring its widgets up.
        SetVisible({mSystemFXNumberLabel, mSystemFXChannelNumber, mSystemFXDescription},
                   numbered && GetPatchingType() == PATCHING_SYSTEM_FX);
    });
    update();
}

// Loads the numbers for the chosen insert type and shows the controls it offers, if the insert
// page is the current one.
void cFXControlUnitBackPanelBase::InsertFXChannelTypeChanged(int index)
{
    using namespace FXControlUnitBackPanelBaseDetail;
    Updating([this, index] {
        if (index >= 0 && index < NUMBER_OF_ENTRIES)
        {
            const sEntry &entry = INSERT_ENTRIES[index];
            mInsertFXNumberDriver->SetDataSet(cProjectUIUtility::GetRepresentedData(entry.mStrip));
            // An entry without Dual Mono leaves the two side boxes with their former data; they
            // are hidden for it.
            if (entry.mDualMono != nullptr)
            {
                mDualMonoLeftDriver->SetDataSet(entry.mDualMono());
                mDualMonoRightDriver->SetDataSet(entry.mDualMono());
            }
        }
        if (GetPatchingType() == PATCHING_INSERT)
            ShowInsertFXControls();
    });
    update();
}

// Carries the number over in both directions. Switching on with number 5 gives 5 and 5; switching
// off from 5 and 9 keeps 5 and drops the 9.
void cFXControlUnitBackPanelBase::DualMonoStateChangedSignal(UBYTE state)
{
    Updating([this, state] {
        if (state != 0)
        {
            // The box that is about to be hidden gives up its surface control first, and the same
            // holds for the two side boxes in the other branch.
            mInsertFXChannelNumber->PublicRequestDisconnection();
            const UWORD number = mInsertFXNumberDriver->GetSelectedData();
            mDualMonoLeftDriver->SetSelectedData(number);
            mDualMonoRightDriver->SetSelectedData(number);
        }
        else
        {
            mDualMonoLeftNumber->PublicRequestDisconnection();
            mDualMonoRightNumber->PublicRequestDisconnection();
            mInsertFXNumberDriver->SetSelectedData(mDualMonoLeftDriver->GetSelectedData());
        }
        if (GetPatchingType() == PATCHING_INSERT)
            ShowInsertFXControls();
    });
    update();
}

// The four number handlers ignore the value and compare everything afresh. While Updating runs,
// CheckDirtyStatus returns at once, so numbers set by the code cause no checks in between.
void cFXControlUnitBackPanelBase::SystemFXChannelNumberChanged(UWORD) { CheckDirtyStatus(); }
void cFXControlUnitBackPanelBase::InsertFXChannelNumberChanged(UWORD) { CheckDirtyStatus(); }
void cFXControlUnitBackPanelBase::InsertFXDualMonoLeftChannelNumberChanged(UWORD) { CheckDirtyStatus(); }
void cFXControlUnitBackPanelBase::InsertFXDualMonoRightChannelNumberChanged(UWORD) { CheckDirtyStatus(); }

// Leaves the configuration notice alone, because only CheckDirtySystemFX can tell whether it
// applies.
void cFXControlUnitBackPanelBase::ShowSystemFXControls()
{
    using namespace FXControlUnitBackPanelBaseDetail;
    SetVisible({mPatchFromLabel, mSystemFXChannelTypeList, mViewOutputsSwitch, mUnassignButton}, true);
    const int index = mSystemFXChannelTypeList->CurrentIndex();
    SetVisible({mSystemFXNumberLabel, mSystemFXChannelNumber, mSystemFXDescription},
               index >= 1 && index < NUMBER_OF_ENTRIES);
}

// Takes the configuration notice down too, as no other page would hide it.
void cFXControlUnitBackPanelBase::HideSystemFXControls()
{
    using namespace FXControlUnitBackPanelBaseDetail;
    SetVisible({mPatchFromLabel, mSystemFXChannelTypeList, mViewOutputsSwitch, mUnassignButton, mSystemFXNumberLabel,
                mSystemFXChannelNumber, mSystemFXDescription, mConfigurationNotice},
               false);
}

// Chooses between one number and two. Since it reads the list and the switch afresh, it can be
// called after either has changed.
void cFXControlUnitBackPanelBase::ShowInsertFXControls()
{
    using namespace FXControlUnitBackPanelBaseDetail;
    SetVisible({mInsertFXChannelTypeList, mInsertNumberLabel, mInsertLeftDescription}, true);
    const int index = mInsertFXChannelTypeList->CurrentIndex();
    const bool offered = index >= 0 && index < NUMBER_OF_ENTRIES && INSERT_ENTRIES[index].mDualMono != nullptr;
    // The switch can still be on from an earlier entry when a stereo mix is chosen. It counts only
    // where the entry offers Dual Mono, so a stereo mix shows the single number.
    const bool dualMono = offered && mDualMonoSwitch->GetIsOn();
    mDualMonoSwitch->setVisible(offered);
    mInsertFXChannelNumber->setVisible(!dualMono);
    SetVisible({mDualMonoLeftNumber, mDualMonoRightNumber, mInsertRightDescription}, dualMono);
}

void cFXControlUnitBackPanelBase::HideInsertFXControls()
{
    using namespace FXControlUnitBackPanelBaseDetail;
    SetVisible({mInsertFXChannelTypeList, mInsertNumberLabel, mInsertFXChannelNumber, mInsertLeftDescription,
                mDualMonoSwitch, mDualMonoLeftNumber, mDualMonoRightNumber, mInsertRightDescription},
               false);
}

// --------------------------------------------------------- dirty check

bool cFXControlUnitBackPanelBase::IsInconsistent(const sAudioSource &first, const sAudioSource &second)
{
    // Tells whether the two present inputs fail to form a proper pair. One stereo and one mono
    // source never do.
    const bool stereo = cFXUnit::TreatSourceAsStereo(first);
    if (stereo != cFXUnit::TreatSourceAsStereo(second))
        return true;
    // Two mono sources may be any two, and an FX bus is not tested for its numbers.
    if (first.mSourceType == SOURCE_FX_SEND || !stereo)
        return false;
    // A pair starts on an even leg and goes on with the next: 4 and 5 fit, while 5 and 6 or 4 and
    // 4 do not.
    return first.mSourceNumber % 2 != 0 || second.mSourceNumber != first.mSourceNumber + 1;
}

// Sets all four indicators on every call, so nothing remains from an earlier check. The cross
// beside Cancel follows the inconsistency alone.
void cFXControlUnitBackPanelBase::ShowDirty(bool applyCross, bool applyEnabled, bool cancelEnabled, bool inconsistent)
{
    mApplyCross->setVisible(applyCross);
    mApplyButton->setEnabled(applyEnabled);
    mCancelButton->setEnabled(cancelEnabled);
    mCancelCross->setVisible(inconsistent);
}

void cFXControlUnitBackPanelBase::CheckDirtyStatus()
{
    // A change is still under way; the outermost Updating calls this again when it is complete.
    if (mUpdating)
        return;
    switch (GetPatchingType())
    {
    case PATCHING_SYSTEM_FX:
        CheckDirtySystemFX();
        break;
    case PATCHING_INSERT:
        CheckDirtyInsert();
        break;
    case PATCHING_UNASSIGNED:
        CheckDirtyUnassigned();
        break;
    default:
        break;
    }
    // Runs for every page, even for an unhandled type, and after the page's own check.
    CheckDirtyExpandedIO();
    update();
}

// Compares the patch with having no inputs. With both muted there is nothing to apply or cancel.
// With only the first muted the patch is half undone, so Apply is offered with its cross and
// Cancel is not. Otherwise Apply is offered, and Cancel only if the present inputs form a proper
// pair to go back to.
void cFXControlUnitBackPanelBase::CheckDirtyUnassigned()
{
    sAudioSource first = NO_AUDIO_SOURCE;
    sAudioSource second = NO_AUDIO_SOURCE;
    if (!GetCurrentSources(first, second))
        return;
    const bool inconsistent = IsInconsistent(first, second);
    const bool firstMuted = first.mSourceType == SOURCE_MUTED_CHANNEL;
    if (firstMuted && second.mSourceType == SOURCE_MUTED_CHANNEL)
        ShowDirty(false, false, false, inconsistent);
    else if (firstMuted)
        ShowDirty(true, true, false, inconsistent);
    else
        ShowDirty(false, true, !inconsistent, inconsistent);
}

// Works out the left and right source that Apply would patch, updates both strip names, and
// compares the result with the two inputs in use.
void cFXControlUnitBackPanelBase::CheckDirtyInsert()
{
    using namespace FXControlUnitBackPanelBaseDetail;
    sAudioSource first = NO_AUDIO_SOURCE;
    sAudioSource second = NO_AUDIO_SOURCE;
    if (!GetCurrentSources(first, second))
        return;
    const bool inconsistent = IsInconsistent(first, second);
    const bool dualMono = mDualMonoSwitch->GetIsOn();
    sAudioSource left = GetSelectedInsertFXAudioSource(dualMono, true);
    // The default is the same strip on both sides, which is what a mono insert without Dual Mono
    // means.
    sAudioSource right = left;
    // The legs of a stereo mix are adjacent: stereo aux 2 proposes 4 on the left and 5 on the
    // right.
    if (IsStereoMixKind(left.mSourceType) || (left.mSourceType == SOURCE_MAIN && cFXUnit::TreatSourceAsStereo(left)))
        right = Source(left.mSourceType, left.mSourceNumber + 1);
    else if ((left.mSourceType == SOURCE_INPUT_INSERT_SEND_1 || left.mSourceType == SOURCE_INPUT_INSERT_SEND_2 ||
              left.mSourceType == SOURCE_MAIN_INSERT_SEND) &&
             cFXUnit::TreatSourceAsStereo(left))
    {
        // Chosen through either leg of the pair: compared with both.
        left.mSourceNumber = UWORD(left.mSourceNumber & ~1);
        // Input number 7 of a stereo pair gives 6 on the left and 7 on the right, the same as
        // choosing 6. Without the rounding, 7 would look like a change from 6 and 7.
        right = Source(left.mSourceType, left.mSourceNumber + 1);
    }
    else if (dualMono)
        right = GetSelectedInsertFXAudioSource(true, false);
    // Has to come before the descriptions, which look up their names through the left and right
    // keys.
    UpdateChannelStripKeys(mSystemKey, KeyOf(left), KeyOf(right));
    // Both descriptions are set, whichever strip is missing.
    const bool leftExists = SetInsertFXInputLeftDescription();
    const bool rightExists = SetInsertFXInputRightDescription();
    const bool available = leftExists && rightExists;
    // The proposal is already patched, so neither button has work to do; the cross still reports a
    // missing strip.
    if (Same(left, first) && Same(right, second))
    {
        ShowDirty(!available, false, false, inconsistent);
        return;
    }
    // Apply needs both strips to exist. Cancel needs a consistent patch to go back to.
    ShowDirty(!available, available, !inconsistent, inconsistent);
}

// Compares the proposal with the first input, then judges whether the second input still belongs
// to it. The second can be off by itself after the configuration has changed under an existing
// patch.
void cFXControlUnitBackPanelBase::CheckDirtySystemFX()
{
    using namespace FXControlUnitBackPanelBaseDetail;
    sAudioSource first = NO_AUDIO_SOURCE;
    sAudioSource second = NO_AUDIO_SOURCE;
    if (!GetCurrentSources(first, second))
        return;
    const bool inconsistent = IsInconsistent(first, second);
    const sAudioSource proposal = GetSelectedSystemFXAudioSource();
    // The system key must be current before the description is set, because the name is looked up
    // by it. The insert keys are passed back unchanged.
    UpdateChannelStripKeys(KeyOf(proposal), mLeftKey, mRightKey);
    const bool unavailable = SetSystemFXInputDescription(proposal);
    // An ordinary edit by the user. Below this block the first input already matches the proposal,
    // so only the second can differ.
    if (!Same(first, proposal))
    {
        mConfigurationNotice->hide();
        ShowDirty(unavailable || inconsistent, !unavailable, !inconsistent, inconsistent);
        return;
    }
    bool changed = second.mSourceType != proposal.mSourceType;
    if (!changed)
        switch (proposal.mSourceType)
        {
        // A mono mix feeds both inputs, so group 3 needs 3 on the second input too.
        case SOURCE_MONO_GROUP: case SOURCE_MONO_AUX: case SOURCE_MONO_MATRIX:
            changed = second.mSourceNumber != proposal.mSourceNumber;
            break;
        case SOURCE_MAIN:
            // Mains agree when either input is treated as stereo, or when both inputs carry the
            // same number.
            changed = !(cFXUnit::TreatSourceAsStereo(first) || cFXUnit::TreatSourceAsStereo(second) ||
                        second.mSourceNumber == proposal.mSourceNumber);
            break;
        case SOURCE_INPUT_DIRECT_OUT:
            // A paired input is accepted here whatever its second number is; an unpaired one must
            // feed both inputs.
            changed = !(cFXUnit::TreatSourceAsStereo(proposal) || second.mSourceNumber == proposal.mSourceNumber);
            break;
        // The FX bus and the stereo mixes are judged by kind only.
        default:
            break;
        }
    // The widgets already show the first input's patch, so the notice tells the user why Apply is
    // lit. Cancel is off, as there is no edit to take back.
    mConfigurationNotice->setVisible(changed);
    if (changed)
        ShowDirty(true, true, false, inconsistent);
    else
        ShowDirty(inconsistent, false, false, inconsistent);
}

// --------------------------------------------------------------- names

void cFXControlUnitBackPanelBase::UpdateChannelStripKeys(sChannelStripKey systemKey, sChannelStripKey leftKey,
                                                         sChannelStripKey rightKey)
{
    using namespace FXControlUnitBackPanelBaseDetail;
    // Taken before the members are overwritten, so that the old and the new set can be compared.
    const std::vector<sChannelStripKey> old = Distinct(mSystemKey, mLeftKey, mRightKey);
    mSystemKey = systemKey;
    mLeftKey = leftKey;
    mRightKey = rightKey;
    const std::vector<sChannelStripKey> now = Distinct(mSystemKey, mLeftKey, mRightKey);
    // The keys are stored even without a name manager, since the descriptions also use them to
    // test whether a strip exists.
    if (mNames == nullptr)
        return;
    // Only the difference is passed on. Going from strips A and B to B and C releases A, adds C
    // and leaves B registered throughout.
    for (const sChannelStripKey &key : old)
        if (!Holds(now, key))
            mNames->StopListeningToNameChanges(this, key);
    for (const sChannelStripKey &key : now)
        if (!Holds(old, key))
            mNames->ListenToNameChanges(this, key);
}

void cFXControlUnitBackPanelBase::NameChanged(sChannelStripKey key, QString)
{
    // The manager may call from the dispatch thread; the texts change on
    // the panel's own, and not at all once the panel has gone.
    QMetaObject::invokeMethod(this, [this, key] { TakeNameChange(key); }, Qt::QueuedConnection);
}

// Compares with the keys as they are on delivery, so a change queued for a strip that has since
// been replaced alters nothing. The tests are independent because one strip can stand behind
// several keys. The name itself is fetched again from the manager.
void cFXControlUnitBackPanelBase::TakeNameChange(sChannelStripKey key)
{
    if (key == mSystemKey)
        SetSystemFXInputDescription(GetSelectedSystemFXAudioSource());
    if (key == mLeftKey)
        SetInsertFXInputLeftDescription();
    if (key == mRightKey)
        SetInsertFXInputRightDescription();
}

bool cFXControlUnitBackPanelBase::SetInsertFXInputLeftDescription()
{
    return SetStripDescription(mInsertLeftDescription, mLeftKey);
}

bool cFXControlUnitBackPanelBase::SetInsertFXInputRightDescription()
{
    return SetStripDescription(mInsertRightDescription, mRightKey);
}

// Returns true when the strip exists. Without a name manager the text reads as unavailable, but
// the result still follows the configuration alone.
bool cFXControlUnitBackPanelBase::SetStripDescription(cTextDisplay *display, const sChannelStripKey &key)
{
    using namespace FXControlUnitBackPanelBaseDetail;
    const bool exists = cProjectUIUtility::IsChannelStripKeyInCurrentConfig(key);
    display->SetText(exists && mNames != nullptr ? mNames->GetName(key) : Tr("Unavailable"));
    return exists;
}

// Returns true when the strip is unavailable, the opposite sense to SetStripDescription. The name
// comes from mSystemKey, so that key has to belong to the source passed in.
bool cFXControlUnitBackPanelBase::SetSystemFXInputDescription(const sAudioSource &source)
{
    using namespace FXControlUnitBackPanelBaseDetail;
    const QString name = mNames != nullptr ? mNames->GetName(mSystemKey) : QString();
    switch (source.mSourceType)
    {
    // A direct out is never reported as unavailable; it shows whatever name the manager has.
    case SOURCE_INPUT_DIRECT_OUT:
        mSystemFXDescription->SetText(name);
        return false;
    case SOURCE_MONO_GROUP: case SOURCE_STEREO_GROUP: case SOURCE_MONO_AUX: case SOURCE_STEREO_AUX: case SOURCE_MAIN:
    case SOURCE_MONO_MATRIX: case SOURCE_STEREO_MATRIX:
        if (cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mSystemKey))
        {
            mSystemFXDescription->SetText(name);
            return false;
        }
        mSystemFXDescription->SetText(Tr("Unavailable"));
        return true;
    // The description is left untouched, since neither of these sources has a strip number to
    // describe.
    case SOURCE_MUTED_CHANNEL: case SOURCE_FX_SEND:
        return false;
    default:
        ERR_TRACE("Unhandled eAudioSourceType %d", int(source.mSourceType));
        return false;
    }
}

// --------------------------------------------------------------- apply

void cFXControlUnitBackPanelBase::ApplyPressed()
{
    // Holds back the dirty checks while the tasks run, because the unit's signals can call
    // SyncState when only part of the patch is done.
    const bool outer = !mUpdating;
    mUpdating = true;
    switch (GetPatchingType())
    {
    case PATCHING_UNASSIGNED:
        if (mUnit != nullptr && mPoints != nullptr)
            mPoints->PerformTasks(mUnit->CreateFullyUnassignTasks());
        break;
    case PATCHING_INSERT:
        ApplyNewInsertFXSendAndReturn();
        break;
    case PATCHING_SYSTEM_FX:
        ApplyNewSystemFX();
        break;
    default:
        break;
    }
    // The flag has to be down before SyncState, or that call would count as nested and skip the
    // comparison that resets the buttons.
    if (outer)
        mUpdating = false;
    SyncState();
}

// Inserts the unit into the proposed channel, or into two channels for Dual Mono. The manager gets
// the tasks as one batch, and nothing is patched when the left source has no channel.
void cFXControlUnitBackPanelBase::ApplyNewInsertFXSendAndReturn()
{
    using namespace FXControlUnitBackPanelBaseDetail;
    if (mUnit == nullptr || mPoints == nullptr)
        return;
    const bool dualMonoOn = mDualMonoSwitch->GetIsOn();
    const sAudioSource left = GetSelectedInsertFXAudioSource(dualMonoOn, true);
    // Taken from the left side only; in Dual Mono both sides come from the same list entry and so
    // share the insert point.
    const cChannel::eInsertPoint point = cFXUnit::GetInsertPointForAudioSourceType(left.mSourceType);
    sAudioSource right = left;
    bool dualMono = false;
    // Tested before the switch, so a stereo source is patched as a standard insert even if Dual
    // Mono is still on.
    if (IsStereoMixKind(left.mSourceType) || IsStereoPairOrMain(left))
        right = Source(left.mSourceType, left.mSourceNumber + 1);
    else if (dualMonoOn)
    {
        right = GetSelectedInsertFXAudioSource(true, false);
        dualMono = true;
    }
    cChannel *first = ChannelOf(mPoints->GetSendPoint(left));
    cChannel *second = ChannelOf(mPoints->GetSendPoint(right));
    if (first == nullptr)
    {
        ERR_TRACE("Setting FX Inserts failed");
        return;
    }
    // If the right side has no channel, the left one is used for both.
    if (dualMono)
        mPoints->PerformTasks(
            mUnit->CreateDualMonoChannelInsertTasks(first, second != nullptr ? second : first, point));
    else
        mPoints->PerformTasks(mUnit->CreateStandardChannelInsertTasks(first, point));
}

// Patches both inputs from one source. The second input's number depends on whether the source is
// mono or stereo.
void cFXControlUnitBackPanelBase::ApplyNewSystemFX()
{
    using namespace FXControlUnitBackPanelBaseDetail;
    if (mUnit == nullptr || mPoints == nullptr)
        return;
    cAudioReceivePoint *one = mUnit->GetAudioReceivePoint(0);
    cAudioReceivePoint *two = mUnit->GetAudioReceivePoint(1);
    if (one == nullptr || two == nullptr)
    {
        ERR_TRACE("FX back panel %s: the unit lacks a receive point, Apply patches nothing", qPrintable(objectName()));
        return;
    }
    const sAudioSource source = GetSelectedSystemFXAudioSource();
    // The tasks that free the inputs and the insert returns stand first in the batch, ahead of the
    // new connections, so that they do not undo them.
    cFXUnit::tTasks tasks = mUnit->CreateUnassignReceivePointTasks();
    tasks += mUnit->CreateUnassignInsertReturnTasks();
    // A mono mix or the FX bus gives both inputs this same number; the stereo cases below move the
    // second to the next leg. Mono aux 3 patches 3 and 3, stereo aux 3 patches 6 and 7.
    int secondNumber = source.mSourceNumber;
    bool handled = true;
    switch (source.mSourceType)
    {
    case SOURCE_MONO_GROUP: case SOURCE_MONO_AUX: case SOURCE_MONO_MATRIX: case SOURCE_FX_SEND:
        break;
    case SOURCE_STEREO_GROUP: case SOURCE_STEREO_AUX: case SOURCE_STEREO_MATRIX:
        secondNumber = source.mSourceNumber + 1;
        break;
    case SOURCE_INPUT_DIRECT_OUT: case SOURCE_MAIN:
        if (cFXUnit::TreatSourceAsStereo(source))
            secondNumber = source.mSourceNumber + 1;
        break;
    // A muted source, which is what an empty list proposes, ends here: the inputs are freed and
    // nothing new is connected.
    default:
        ERR_TRACE("Unhandled eAudioSourceType %d", int(source.mSourceType));
        handled = false;
        break;
    }
    if (handled)
    {
        tasks.append({cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, one,
                      mPoints->GetSendPoint(source.mSourceType, source.mSourceNumber)});
        tasks.append({cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, two,
                      mPoints->GetSendPoint(source.mSourceType, UWORD(secondNumber))});
    }
    mPoints->PerformTasks(tasks);
}

// Drops the proposal by reading the real patch back into the widgets.
void cFXControlUnitBackPanelBase::CancelPressed() { SyncState(); }

// ------------------------------------------------------- configuration

void cFXControlUnitBackPanelBase::EFXUnitTypeChanged()
{
    SetFxUnitBackPaneStyle();
    update();
}

void cFXControlUnitBackPanelBase::MixerConfigurationChanged(bool)
{
    // The first item names the unit's bus, which depends on the numbers of mono and stereo sends,
    // so the list is rebuilt. Emptying it comes first because filling only appends, and the sync
    // afterwards restores the selection.
    mSystemFXChannelTypeList->RemoveAllItems();
    PopulateSystemFXChannelTypeList();
    SyncState();
}

// The lists are not built from the input settings, so comparing and displaying afresh is enough.
void cFXControlUnitBackPanelBase::InputConfigurationChanged() { SyncState(); }

// ------------------------------------------------------------- outputs

void cFXControlUnitBackPanelBase::ViewOutputsStateChangedSignal(UBYTE state)
{
    // Scrolls back to the start before the panel appears, so each opening shows the beginning of
    // the target texts.
    if (state != 0)
        mOutputsArea->ensureVisible(0, 0, 50, 50);
    mOutputsPanel->setVisible(state != 0);
}

// Only asks; the outputs are touched after a Yes in ActionPopupResult.
void cFXControlUnitBackPanelBase::UnassignOutputsPressed() { mUnassignPopup->Display(UI_LAYER_POPUP); }

// Popups other than the unassign question belong to the base class and are passed on. Any answer
// but Yes leaves the outputs as they are.
void cFXControlUnitBackPanelBase::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if (source != mUnassignPopup)
    {
        cFormBase::ActionPopupResult(source, result);
        return;
    }
    if (int(result) == BUTTON_YES.mResult)
        UnassignOutputs();
}

// Needs both send points and the manager; with one of them missing it does nothing at all rather
// than clearing half. The target texts follow through the send points' own signals.
void cFXControlUnitBackPanelBase::UnassignOutputs()
{
    if (mUnit == nullptr || mUnit->GetAudioSendPoint(0) == nullptr || mUnit->GetAudioSendPoint(1) == nullptr ||
        mPoints == nullptr)
    {
        ERR_TRACE("FX back panel %s: the unit lacks a send point, its outputs are left alone", qPrintable(objectName()));
        return;
    }
    mPoints->PerformTasks(mUnit->CreateUnassignSendPointTasks());
}

void cFXControlUnitBackPanelBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The insert page has its own picture and every other type shares the system one. This is why
    // the handlers that change the page end with update().
    const QImage &background = GetPatchingType() == PATCHING_INSERT ? mInsertBackground : mSystemFXBackground;
    if (!background.isNull())
        painter.drawImage(rect(), background);
}
