#include "QVTQtGUIComponents/FXUnits/FXControlUnitBackPanelBase.h"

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
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>
#include <cstdio>

namespace FXControlUnitBackPanelBaseDetail
{
using B = cFXControlUnitBackPanelBase;

// The mixes the system-FX list offers after the unit's own bus, in order.
constexpr eChannelStripType MIX_STRIPS[] = {MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,
                                            STEREO_AUX_CHANNEL, MAIN_CHANNEL,         MONO_MATRIX_CHANNEL,
                                            STEREO_MATRIX_CHANNEL};
constexpr int LIST_FONT = 14;

QString Tr(const char *text, const char *disambiguation = nullptr)
{
    return QCoreApplication::translate("UserInterface", text, disambiguation);
}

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
} // namespace FXControlUnitBackPanelBaseDetail

cFXControlUnitBackPanelBase::cFXControlUnitBackPanelBase(cFormBase *parentForm, cFXUnit *unit)
    : cFormBase(parentForm), mUnit(unit)
{
    setObjectName(QStringLiteral("FXControlUnitBackPanelBase: %1").arg(unit != nullptr ? unit->GetNumber() + 1 : 0));
    SetHelpName(QStringLiteral("FXBackPanel"));
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    CreateControls();
    Resize();
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        mPoints = holder->GetAudioSendReceivePointManager();
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cFXControlUnitBackPanelBase::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cFXControlUnitBackPanelBase::InputConfigurationChanged);
    }
    if (mUnit != nullptr)
    {
        connect(mUnit, qOverload<cFXUnit *>(&cFXUnit::ReceivePointUpdated), this, &cFXControlUnitBackPanelBase::SyncState);
        connect(mUnit, qOverload<cFXUnit *>(&cFXUnit::SendPointUpdated), this, &cFXControlUnitBackPanelBase::SyncState);
        connect(mUnit, &cFXUnit::ExpandedIOTypeChanged, this, &cFXControlUnitBackPanelBase::SyncState);
        connect(mUnit, &cFXUnit::EFXUnitTypeChanged, this, &cFXControlUnitBackPanelBase::EFXUnitTypeChanged);
        connect(mUnit, &cFXUnit::FirstReceivePointNameChanged, mReceivePointName, &cTextDisplay::SetText);
    }
    PopulateSystemFXChannelTypeList();
    SyncState();
}

cFXControlUnitBackPanelBase::~cFXControlUnitBackPanelBase() = default;

cListSelectionWidget *cFXControlUnitBackPanelBase::MakeList(const char *driverFormat,
                                                             cListboxControlDriverWrapper *&driver)
{
    using namespace FXControlUnitBackPanelBaseDetail;
    auto *list = new cListSelectionWidget(*this, this);
    const sFontStyle &style = cProjectFontManager::Instance()->Style(LIST_FONT);
    list->Init(this, this, style, style, style, style, style);
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, driverFormat, mUnit != nullptr ? mUnit->GetNumber() + 1 : 0);
    if (mUnit != nullptr)
    {
        driver = new cListboxControlDriverWrapper(list->GetUserControl(), ApplyPrefix(GetTouchScreenType(), name).mName,
                                                  GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
        driver->setParent(this);
    }
    return list;
}

void cFXControlUnitBackPanelBase::CreateControls()
{
    using namespace FXControlUnitBackPanelBaseDetail;
    namespace P = FXBackPanelProtocol;
    mPatchingTypeList = MakeList(P::PATCHING_TYPE_LIST, mPatchingTypeDriver);
    for (const char *item : {"Unassigned", "Insert", "Mix->Return"})
        mPatchingTypeList->AddItem(Tr(item, "Audio source/destination"), false);
    mPatchingTypeList->UpdateList();
    mReceivePointName =
        Text(this, mUnit != nullptr ? mUnit->GetFirstSourceName() : QString(), Qt::AlignCenter);
    mPatchFromLabel = Text(this, Tr("Patch From"), Qt::AlignLeft | Qt::AlignVCenter);
    mSystemFXChannelTypeList = MakeList(P::SYSTEM_FX_CHANNEL_TYPE_LIST, mSystemFXChannelTypeDriver);
    mSystemFXNumberLabel = Text(this, QString(), Qt::AlignCenter);
    mSystemFXDescription = Text(this, QString(), Qt::AlignCenter);
    mInsertFXChannelTypeList = MakeList(P::INSERT_FX_CHANNEL_TYPE_LIST, mInsertFXChannelTypeDriver);
    const QString input = cProjectUIUtility::GetChannelTypeFullName(INPUT_CHANNEL, true);
    mInsertFXChannelTypeList->AddItem(input + Tr(" Ins A"), false);
    mInsertFXChannelTypeList->AddItem(input + Tr(" Ins B"), false);
    for (eChannelStripType type : MIX_STRIPS)
        mInsertFXChannelTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(type, true), false);
    mInsertFXChannelTypeList->UpdateList();
    mInsertNumberLabel = Text(this, Tr("Channel Number"), Qt::AlignCenter);
    mInsertLeftDescription = Text(this, QString(), Qt::AlignCenter);
    mInsertRightDescription = Text(this, QString(), Qt::AlignCenter);
    mUnassignButton = new cSwitchWidget(this);
    mUnassignButton->SetStyle(QStringLiteral("MOMENTARY_DEFAULT"));
    const sFontStyle &buttonStyle = cProjectFontManager::Instance()->Style(LIST_FONT);
    mUnassignButton->SetFonts(buttonStyle, buttonStyle);
    mUnassignButton->SetLabelText(Tr("Unassign"));
    connect(mUnassignButton, &cSwitchWidget::Released, this, &cFXControlUnitBackPanelBase::UnassignOutputsPressed);
    mUnassignPopup = new cPopupMessage(
        this, Tr("Unassign Outputs?"),
        Tr("Unassign all outputs from FX Unit %1.\nContinue?").arg(mUnit != nullptr ? mUnit->GetNumber() + 1 : 0),
        BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true, nullptr, false);
    // Over every patching control made so far.
    mPermission = new cPermissionBlockingWidget(this, PERMISSION_31_OUTPUT_AND_FX_PATCHBAY, true);
    connect(mPatchingTypeList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cFXControlUnitBackPanelBase::PatchingTypeChanged);
}

void cFXControlUnitBackPanelBase::LayoutControls()
{
    const auto place = [](QWidget *widget, int x, int y, int w, int h) {
        widget->setGeometry(cFXGUIIdentity::GetResizedRect(x, y, w, h));
    };
    place(mPatchingTypeList, 26, 23, 160, 31);
    place(mReceivePointName, 18, 82, 176, 30);
    place(mPatchFromLabel, 221, 55, 120, 30);
    place(mSystemFXChannelTypeList, 221, 80, 164, 31);
    place(mSystemFXNumberLabel, 221, 121, 164, 22);
    place(mSystemFXDescription, 221, 196, 164, 22);
    place(mInsertFXChannelTypeList, 221, 80, 164, 31);
    place(mInsertNumberLabel, 415, 40, 160, 22);
    place(mInsertLeftDescription, 415, 115, 160, 22);
    place(mInsertRightDescription, 415, 201, 160, 22);
    place(mUnassignButton, 441, 153, 110, 30);
    mPermission->setGeometry(rect());
}

void cFXControlUnitBackPanelBase::Resize()
{
    const float factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(std::lround(WIDTH * factor)), int(std::lround(HEIGHT * factor)));
    LayoutControls();
}

void cFXControlUnitBackPanelBase::PopulateSystemFXChannelTypeList()
{
    using namespace FXControlUnitBackPanelBaseDetail;
    mSystemFXChannelTypeList->RemoveAllItems();
    const sMixerConfigurationSettings *mixer = nullptr;
    {
        cSyscallPollLocker lock;
        mixer = MixerConfiguration();
    }
    const int number = mUnit != nullptr ? mUnit->GetNumber() : 0;
    const int mono = mixer != nullptr ? mixer->GetNumberOfChannels(MONO_FX_SEND_CHANNEL) : 0;
    const int stereo = mixer != nullptr ? mixer->GetNumberOfChannels(STEREO_FX_SEND_CHANNEL) : 0;
    QString bus;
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
    mSystemFXChannelTypeList->AddItem(Tr("Ip Direct Out", "Audio source/destination"), false);
    mSystemFXChannelTypeList->UpdateList();
}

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

cFXControlUnitBackPanelBase::ePatchingType cFXControlUnitBackPanelBase::GetPatchingType() const
{
    const int index = mPatchingTypeList->CurrentIndex();
    return index >= 0 && index < NUMBER_OF_PATCHING_TYPES ? ePatchingType(index) : PATCHING_UNHANDLED;
}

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

void cFXControlUnitBackPanelBase::SyncState()
{
    const bool outer = !mUpdating;
    mUpdating = true;
    sAudioSource first = NO_AUDIO_SOURCE;
    sAudioSource second = NO_AUDIO_SOURCE;
    if (GetCurrentSources(first, second))
    {
        const ePatchingType type = PatchingTypeOf(first.mSourceType);
        if (type == PATCHING_UNHANDLED)
            ERR_TRACE("UnKnown FX Source Patching Type. %d", int(first.mSourceType));
        else
        {
            mPatchingTypeList->SetCurrentIndex(int(type));
            PatchingTypeChanged(int(type));
        }
    }
    if (outer)
    {
        mUpdating = false;
        update();
    }
}

void cFXControlUnitBackPanelBase::PatchingTypeChanged(int index)
{
    ShowSystemFXControls(index == PATCHING_SYSTEM_FX);
    ShowInsertFXControls(index == PATCHING_INSERT);
    update();
}

void cFXControlUnitBackPanelBase::ShowSystemFXControls(bool show)
{
    for (QWidget *widget : {static_cast<QWidget *>(mPatchFromLabel), static_cast<QWidget *>(mSystemFXChannelTypeList),
                            static_cast<QWidget *>(mUnassignButton)})
        widget->setVisible(show);
    // The number and its texts come with a chosen mix.
    const bool numbered = show && mSystemFXChannelTypeList->CurrentIndex() > 0;
    mSystemFXNumberLabel->setVisible(numbered);
    mSystemFXDescription->setVisible(numbered);
}

void cFXControlUnitBackPanelBase::ShowInsertFXControls(bool show)
{
    for (QWidget *widget : {static_cast<QWidget *>(mInsertFXChannelTypeList), static_cast<QWidget *>(mInsertNumberLabel),
                            static_cast<QWidget *>(mInsertLeftDescription)})
        widget->setVisible(show);
    mInsertRightDescription->setVisible(false);
}

void cFXControlUnitBackPanelBase::EFXUnitTypeChanged()
{
    SetFxUnitBackPaneStyle();
    update();
}

void cFXControlUnitBackPanelBase::MixerConfigurationChanged(bool)
{
    PopulateSystemFXChannelTypeList();
    SyncState();
}

void cFXControlUnitBackPanelBase::InputConfigurationChanged() { SyncState(); }

void cFXControlUnitBackPanelBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QImage &background = GetPatchingType() == PATCHING_INSERT ? mInsertBackground : mSystemFXBackground;
    if (!background.isNull())
        painter.drawImage(rect(), background);
}

void cFXControlUnitBackPanelBase::UnassignOutputsPressed() { mUnassignPopup->Display(eUILayer(13)); }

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
