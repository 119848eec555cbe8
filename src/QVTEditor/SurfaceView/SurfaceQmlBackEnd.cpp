#include "QVTEditor/SurfaceView/SurfaceQmlBackEnd.h"

#include "Constants/SettingsKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/RemoteSurfaceHardwareDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTEditor/Application/ApplicationSettings.h"
#include "QVTEditor/SurfaceView/QmlAssignmentsUtility.h"
#include "QVTEditor/SurfaceView/SurfaceQmlBank.h"
#include "QVTEditor/SurfaceView/SurfaceQmlStrip.h"
#include "QVTEditor/SurfaceView/SurfaceViewDefaults.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QSettings>

namespace SurfaceQmlBackEndText
{
constexpr int SEND_LEVEL_FUNCTION = 2;
constexpr int FIRST_SEARCHED_LAYER = 3; // where a tab starts when no layer key is on
constexpr int COMPACT_SOFT_KEYS = 19;
constexpr int FULL_SIZE_SOFT_KEYS = 26;
} // namespace SurfaceQmlBackEndText


cSurfaceQmlBackEnd::cSurfaceQmlBackEnd(QObject *parent, const cSurfaceHardwareDiscoveryBase *description)
    : QObject(parent), mDescription(description), mBankList(new QQmlObjectListModel<cSurfaceQmlBank>(this)),
      mSoftkeySwitches(new QQmlObjectListModel<cQtSignalSlotSwitchDriver>(this)),
      mSoftkeyLeds(new QQmlObjectListModel<cQtSignalSlotSwitchDriver>(this)),
      mRotaryFunctionDriver(new cQtSignalSlotSwitchDriver(nullptr, SurfaceView::READ_REPORT_PERIOD, true)),
      mSpillActiveDriver(new cQtSignalSlotSwitchDriver(nullptr, SurfaceView::READ_REPORT_PERIOD, true))
{
    mCustomRotaryNames = QStringList{tr("Unused"),          tr("Direct Out"),    tr("Send Level"),
                          tr("HPF Frequency"),   tr("LPF Frequency"), tr("Compressor Threshold"),
                          tr("Gate Threshold"),  tr("Gate Depth"),    tr("Channel Level"),
                          tr("AMM Priority"),    tr("L C R + Divergence"), tr("Front/Rear Pan"),
                          tr("Stereo Width")};
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (cUICustomRotaryManager *rotaries = holder->GetCustomRotaryManager())
        connect(rotaries, &cUICustomRotaryManager::CustomRotarySettingChanged, this,
                &cSurfaceQmlBackEnd::UpdateRotaryFunctionTextList);
    UpdateRotaryFunctionTextList();

    UpdateBankList();
    LoadSelectedBank();
    CreateSoftkeyDrivers();

    const cQmlAssignmentsUtility &links = *cQmlAssignmentsUtility::GetInstance();
    {
        cSyscallPollLocker lock;
        mRotaryFunctionDriver->setNetObjectName(links.qmlControlSurfaceRotaryFunctionIndexSwitchName());
        links.createControlSurfaceRotaryFunctionIndexSwitchLink();
        mSpillActiveDriver->setNetObjectName(links.qmlControlSurfaceSpillActiveSwitchName());
        connect(mSpillActiveDriver, QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cSurfaceQmlBackEnd::SpillActiveChanged);
        links.createControlSurfaceSpillActiveSwitchLink();
    }

    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cSurfaceQmlBackEnd::ChangeChannel);
    connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cSurfaceQmlBackEnd::ChangeMixChannel);
    connect(holder, &cUIManagerHolder::SpillChannelChanged, this, &cSurfaceQmlBackEnd::ChangeSpillChannel);

    if (cSceneManagerIntermediateClient *scenes = holder->GetSceneManagerClient())
    {
        SetCurrentSceneNumber(scenes->GetCurrentSceneNumber(), true);
        SetGoSceneNumber(scenes->GetGoSceneNumber(), true);
        SetLastRecalledSceneNumber(scenes->GetLastSceneRecalled(), false);
        connect(scenes, &cSceneManagerIntermediateClient::SceneIndexesChanged, this,
                &cSurfaceQmlBackEnd::SceneIndexesChanged, Qt::QueuedConnection);
        connect(scenes, qOverload<UWORD>(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &cSurfaceQmlBackEnd::SceneHeaderChanged, Qt::QueuedConnection);
        connect(scenes, &cSceneManagerIntermediateClient::LastRecalledSceneNumberChangedSignal, this,
                [this](UWORD number) { SetLastRecalledSceneNumber(number, false); });
    }
    if (cPreferencesManagerClient *preferences = holder->GetPreferencesManagerClient())
    {
        mShowLastRecalledScene = preferences->GetBoolPreference(PREF_SCENE_DISPLAY_LAST_RECALLED);
        connect(preferences, &cPreferencesManagerClient::SceneDisplayLastRecalledChange, this,
                &cSurfaceQmlBackEnd::SetShowLastRecalledScene);
    }
}

cSurfaceQmlBackEnd::~cSurfaceQmlBackEnd()
{
    SaveSelectedBank();
    ChangeChannel(nullptr);
    ChangeMixChannel(nullptr);
    cSyscallPollLocker lock;
    mSelectedBank = nullptr;
    DeleteBanks();
    DeleteSoftkeyDrivers();
    cQtSignalSlotSwitchDriver *rotaryFunction = mRotaryFunctionDriver;
    mRotaryFunctionDriver = nullptr;
    emit rotaryFunctionDriverChanged();
    delete rotaryFunction;
    delete mSpillActiveDriver;
    mSpillActiveDriver = nullptr;
}

const cSurfaceHardwareDiscoveryBase &cSurfaceQmlBackEnd::SurfaceDescription() const
{
    if (mDescription)
        return *mDescription;
    if (const cSurfaceDiscoveryObject *object = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        if (const cSurfaceHardwareDiscoveryBase *description = object->GetSurfaceHardwareDiscovery())
            return *description;
    static const cSurfaceHardwareDiscoveryBase noSurface;
    return noSurface;
}

// ---- banks

void cSurfaceQmlBackEnd::DeleteBanks()
{
    SurfaceView::DeleteItems(*mBankList);
}

void cSurfaceQmlBackEnd::UpdateBankList()
{
    if (mSelectedBank)
    {
        mSelectedBank = nullptr;
        emit selectedBankChanged();
    }
    DeleteBanks();
    for (eBank bank : SurfaceDescription().GetBankList())
        mBankList->append(new cSurfaceQmlBank(bank, this, this));
    emit bankListChanged();
}

void cSurfaceQmlBackEnd::LoadSelectedBank()
{
    const int index = cApplicationSettings::SelectedBankIndex();
    mSelectedBankVisible = cApplicationSettings::SelectedBankVisible();
    setSelectedBank(index >= 0 && index < mBankList->count() ? mBankList->at(index) : nullptr);
}

void cSurfaceQmlBackEnd::SaveSelectedBank() const
{
    int index = -1;
    for (int i = 0; i < mBankList->count(); ++i)
        if (mBankList->at(i) == mSelectedBank)
            index = i;
    QSettings settings;
    settings.setValue(SETTINGS_SELECTED_BANK_INDEX, index);
    settings.setValue(SETTINGS_SELECTED_BANK_VISIBLE, mSelectedBankVisible);
}

void cSurfaceQmlBackEnd::setSelectedBank(cSurfaceQmlBank *bank)
{
    if (bank == mSelectedBank)
        return;
    mSelectedBank = bank;
    emit selectedBankChanged();
}

void cSurfaceQmlBackEnd::setSelectedBankVisible(bool visible)
{
    if (visible == mSelectedBankVisible)
        return;
    mSelectedBankVisible = visible;
    emit selectedBankVisibleChanged();
}

// ---- soft keys

void cSurfaceQmlBackEnd::CreateSoftkeyDrivers()
{
    const int keys = SurfaceDescription().IsKXLSurface() ? SurfaceQmlBackEndText::COMPACT_SOFT_KEYS
                                                         : SurfaceQmlBackEndText::FULL_SIZE_SOFT_KEYS;
    const cQmlAssignmentsUtility &links = *cQmlAssignmentsUtility::GetInstance();
    cSyscallPollLocker lock;
    for (int key = 1; key <= keys; ++key)
    {
        auto *keySwitch = new cQtSignalSlotSwitchDriver(nullptr, SurfaceView::READ_REPORT_PERIOD, true);
        keySwitch->setNetObjectName(links.qmlControlSurfaceSoftKeySwitchName(key));
        // Owned by the back end, so the lists never delete them outside the lock.
        keySwitch->setParent(this);
        mSoftkeySwitches->append(keySwitch);
        links.createControlSurfaceSoftKeySwitchLink(key);
        auto *led = new cQtSignalSlotSwitchDriver(nullptr, SurfaceView::READ_REPORT_PERIOD, true);
        led->setNetObjectName(links.qmlControlSurfaceSoftKeyLedName(key));
        led->setParent(this);
        mSoftkeyLeds->append(led);
        links.createControlSurfaceSoftKeyLedLink(key);
    }
    emit softkeySwitchDriverListChanged();
    emit softkeyLedDriverListChanged();
}

void cSurfaceQmlBackEnd::DeleteSoftkeyDrivers()
{
    SurfaceView::DeleteItems(*mSoftkeySwitches);
    SurfaceView::DeleteItems(*mSoftkeyLeds);
}

// ---- rotary functions

sCustomRotaryDefinition cSurfaceQmlBackEnd::RotaryCustomFunctionMode(eCustomRotaryId id) const
{
    cUICustomRotaryManager *rotaries = cUIManagerHolder::Instance()->GetCustomRotaryManager();
    return rotaries ? rotaries->GetCustomRotarySetting(id) : sCustomRotaryDefinition();
}

void cSurfaceQmlBackEnd::UpdateRotaryFunctionTextList()
{
    QStringList texts = {tr("Gain"), tr("Pan")};
    for (int rotary = CUSTOM_ROTARY_1; rotary <= CUSTOM_ROTARY_4; ++rotary)
    {
        const sCustomRotaryDefinition setting = RotaryCustomFunctionMode(eCustomRotaryId(rotary));
        if (setting.mMode == SurfaceQmlBackEndText::SEND_LEVEL_FUNCTION)
            texts.append(QString("%1  %2 %3")
                             .arg(mCustomRotaryNames.at(SurfaceQmlBackEndText::SEND_LEVEL_FUNCTION))
                             .arg(cProjectUIUtility::GetChannelTypeShortName(setting.mChannel.mChannelStripType, false))
                             .arg(setting.mChannel.mChannelStripNumber + 1));
        else if (setting.mMode >= 0 && setting.mMode < mCustomRotaryNames.size())
            texts.append(mCustomRotaryNames.at(setting.mMode));
        else
            texts.append(QString());
    }
    texts.append(tr("Sends"));
    mRotaryFunctionTextList = texts;
    emit rotaryFunctionTextListChanged();
}

// ---- channels and spill

void cSurfaceQmlBackEnd::ChangeChannel(cChannel *channel)
{
    if (channel == mSelectedChannel)
        return;
    mSelectedChannel = channel;
    emit selectedChannelChanged();
}

void cSurfaceQmlBackEnd::ChangeMixChannel(cChannel *channel)
{
    if (channel == mSelectedMixChannel)
        return;
    mSelectedMixChannel = channel;
    emit selectedMixChannelChanged();
}

void cSurfaceQmlBackEnd::ChangeSpillChannel(cChannel *channel)
{
    mSpillChannelIsDCA = channel && channel->GetChannelKind() == cChannel::DCA_KIND;
    UpdateCurrentlySpilling();
}

void cSurfaceQmlBackEnd::SpillActiveChanged(bool)
{
    UpdateCurrentlySpilling();
}

void cSurfaceQmlBackEnd::UpdateCurrentlySpilling()
{
    // Only a DCA spill shows as spilling.
    const bool spilling = mSpillChannelIsDCA && mSpillActiveDriver && mSpillActiveDriver->GetValue();
    if (spilling == mCurrentlySpilling)
        return;
    mCurrentlySpilling = spilling;
    emit currentlySpillingChanged();
}

// ---- scenes

bool cSurfaceQmlBackEnd::RefreshSceneName(UWORD &storedNumber, QString &storedName, UWORD number, bool force) const
{
    if (!force && number == storedNumber)
        return false;
    storedNumber = number;
    cSceneManagerIntermediateClient *scenes = cUIManagerHolder::Instance()->GetSceneManagerClient();
    const QString name = scenes ? scenes->GetSceneName(number) : QString();
    if (name == storedName)
        return false;
    storedName = name;
    return true;
}

void cSurfaceQmlBackEnd::SetCurrentSceneNumber(UWORD number, bool force)
{
    if (RefreshSceneName(mCurrentSceneNumber, mCurrentSceneName, number, force))
        emit currentSceneNameChanged();
}

void cSurfaceQmlBackEnd::SetGoSceneNumber(UWORD number, bool force)
{
    if (RefreshSceneName(mGoSceneNumber, mGoSceneName, number, force))
        emit goSceneNameChanged();
}

void cSurfaceQmlBackEnd::SetLastRecalledSceneNumber(UWORD number, bool force)
{
    if (RefreshSceneName(mLastRecalledSceneNumber, mLastRecalledSceneName, number, force))
        emit lastRecalledSceneNameChanged();
}

void cSurfaceQmlBackEnd::SceneIndexesChanged(UWORD, UWORD currentSceneNumber, UWORD, UWORD goSceneNumber)
{
    SetCurrentSceneNumber(currentSceneNumber, false);
    SetGoSceneNumber(goSceneNumber, false);
}

void cSurfaceQmlBackEnd::SceneHeaderChanged(UWORD sceneNumber)
{
    if (sceneNumber == mGoSceneNumber)
        SetGoSceneNumber(sceneNumber, true);
    if (sceneNumber == mCurrentSceneNumber)
        SetCurrentSceneNumber(sceneNumber, true);
    if (sceneNumber == mLastRecalledSceneNumber)
        SetLastRecalledSceneNumber(sceneNumber, true);
}

void cSurfaceQmlBackEnd::SetShowLastRecalledScene(bool show)
{
    if (show == mShowLastRecalledScene)
        return;
    mShowLastRecalledScene = show;
    emit showLastRecalledSceneChanged();
}

// ---- tab keys

void cSurfaceQmlBackEnd::tabPressed()
{
    PerformTab(true);
}

void cSurfaceQmlBackEnd::backTabPressed()
{
    PerformTab(false);
}

void cSurfaceQmlBackEnd::PerformTab(bool forward)
{
    if (!mSelectedBank)
    {
        if (mBankList->count() == 0)
            return;
        setSelectedBank(mBankList->at(0));
    }
    mTabForward = forward;
    SelectNextStrip(GetSelectedStripIndex());
}

int cSurfaceQmlBackEnd::GetSelectedStripIndex() const
{
    if (!mSelectedBank)
        return -1;
    QQmlObjectListModel<cSurfaceQmlStrip> *strips = mSelectedBank->GetChannelStripList();
    for (int i = 0; i < strips->count(); ++i)
        if (strips->at(i)->GetSelSwitchDriver() && strips->at(i)->GetSelSwitchDriver()->GetValue())
            return i;
    return -1;
}

void cSurfaceQmlBackEnd::SelectNextStrip(int start)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cUIBankSwitcherManager *banks = holder->GetBankSwitcherManager();
    cChannelManager *channels = holder->GetChannelManager();
    if (!mSelectedBank || !banks || !channels)
        return;
    const eBank bank = mSelectedBank->GetBank();
    const int strips = SurfaceDescription().GetNumberOfStripsForBank(bank);
    const int current = mSelectedBank->GetCurrentLayerIndex();
    const int firstLayer = current >= 0 ? current : SurfaceQmlBackEndText::FIRST_SEARCHED_LAYER;
    for (int j = 0; j < cSurfaceQmlBank::NUMBER_OF_LAYERS; ++j)
    {
        const int layer = SurfaceView::WrapLayer(mTabForward ? firstLayer + j : firstLayer - j);
        int position = mTabForward ? start + 1 : (start < 0 ? strips - 1 : start - 1);
        for (; position >= 0 && position < strips; position += mTabForward ? 1 : -1)
        {
            const sChannelStripKey key = banks->GetVisibleChannelStripKey(bank, UBYTE(layer), UBYTE(position));
            cChannel *channel = channels->GetChannel(key);
            if (!channel || !channel->property("isVisible").toBool())
                continue;
            if (cQtSignalSlotSwitchDriver *layerKey = mSelectedBank->GetLayerSwitchDrivers()->at(layer))
                layerKey->setValue(true);
            if (cUIChannelSelectListener *listener = holder->GetChannelSelectListener())
                listener->SelectChannel(key);
            return;
        }
        start = -1;
    }
}
