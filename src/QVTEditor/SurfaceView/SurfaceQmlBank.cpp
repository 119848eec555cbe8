/*
 * Builds the strips and layer drivers of one fader bank in the constructor, and from then on only
 * changes which channel each strip shows. Signals from the bank switcher and the manager holder
 * lead to UpdateChannelStripListContents, which asks for the channel keys of the current layer and
 * hands the matching channels to the strips in order. Stepping to another layer takes a longer way
 * round: it only sets a key's driver, and the strips follow once the bank switcher reports the new
 * layer.
 */
#include "QVTEditor/SurfaceView/SurfaceQmlBank.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTEditor/SurfaceView/QmlAssignmentsUtility.h"
#include "QVTEditor/SurfaceView/SurfaceQmlBackEnd.h"
#include "QVTEditor/SurfaceView/SurfaceQmlStrip.h"
#include "QVTEditor/SurfaceView/SurfaceViewDefaults.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

cSurfaceQmlBank::cSurfaceQmlBank(eBank bank, cSurfaceQmlBackEnd *backEnd, QObject *parent)
    : QObject(parent), mBackEnd(backEnd), mBank(bank), mBankNumber(int(bank) + 1),
      mStrips(new QQmlObjectListModel<cSurfaceQmlStrip>(this)),
      mLayerSwitches(new QQmlObjectListModel<cQtSignalSlotSwitchDriver>(this)),
      mPeakLEDs(new QQmlObjectListModel<cQtSignalSlotSwitchDriver>(this))
{
    // A missing back end is only traced. The bank is still built, from a default-constructed
    // surface description.
    if (!mBackEnd)
        ERR_TRACE("Back end should not be null");
    // The strips have to exist before the contents are filled in at the end, because that step
    // compares their count with the number of keys it receives.
    UpdateChannelStripList();
    UpdateLayerSwitchDrivers();
    UpdatePeakLEDDrivers();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (cUIBankSwitcherManager *banks = holder->GetBankSwitcherManager())
    {
        connect(banks, &cUIBankSwitcherManager::BankSwitcherLayerChange, this,
                &cSurfaceQmlBank::BankSwitcherLayerChange);
        connect(banks, &cUIBankSwitcherManager::BankSpillConfigurationChanged, this,
                &cSurfaceQmlBank::BankSpillConfigurationChangedSlot);
        connect(banks, &cUIBankSwitcherManager::VisibleChannelStripsAssignmentsChanged, this,
                &cSurfaceQmlBank::VisibleChannelStripsAssignmentsChanged);
    }
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cSurfaceQmlBank::MixerConfigurationChangedSlot);
    UpdateChannelStripListContents();
}

cSurfaceQmlBank::~cSurfaceQmlBank()
{
    // Held to the end of the body, so the strips and both sets of drivers are deleted under it.
    cSyscallPollLocker lock;
    DeleteChannelStripList();
    DeleteSwitchDrivers(*mLayerSwitches);
    DeleteSwitchDrivers(*mPeakLEDs);
}

void cSurfaceQmlBank::DeleteChannelStripList()
{
    SurfaceView::DeleteItems(*mStrips);
}

void cSurfaceQmlBank::DeleteSwitchDrivers(QQmlObjectListModel<cQtSignalSlotSwitchDriver> &drivers)
{
    SurfaceView::DeleteItems(drivers);
}

void cSurfaceQmlBank::UpdateChannelStripList()
{
    DeleteChannelStripList();
    static const cSurfaceHardwareDiscoveryBase noSurface;
    const cSurfaceHardwareDiscoveryBase &description = mBackEnd ? mBackEnd->SurfaceDescription() : noSurface;
    const int strips = description.GetNumberOfStripsForBank(mBank);
    const int offset = description.GetStripOffsetForBank(mBank);
    for (int i = 0; i < strips; ++i)
    {
        // With an offset of 12, the first strip gets the surface-wide number 13, counted from 1,
        // and the index 0 within its bank. The strip needs both forms for its links.
        auto *strip = new cSurfaceQmlStrip(offset + i + 1, mBankNumber, i, mBackEnd, this);
        mStrips->append(strip);
    }
    emit channelStripListChanged();
}

// Serves the layer keys and the peak LEDs alike; the two member pointers choose the name and the
// link method. The old drivers go first, so a repeated call replaces the list instead of doubling
// it.
void cSurfaceQmlBank::MakeLayerDrivers(QQmlObjectListModel<cQtSignalSlotSwitchDriver> &drivers,
                                       QString (cQmlAssignmentsUtility::*name)(int, int) const,
                                       void (cQmlAssignmentsUtility::*link)(int, int) const)
{
    DeleteSwitchDrivers(drivers);
    const cQmlAssignmentsUtility &links = *cQmlAssignmentsUtility::GetInstance();
    cSyscallPollLocker lock;
    // Layers are counted from 1 for the names and links but from 0 in the list, so layer 3 sits at
    // index 2.
    for (int layer = 1; layer <= NUMBER_OF_LAYERS; ++layer)
    {
        auto *driver = new cQtSignalSlotSwitchDriver(nullptr, SurfaceView::READ_REPORT_PERIOD, true);
        driver->setNetObjectName((links.*name)(mBankNumber, layer));
        (links.*link)(mBankNumber, layer);
        // Owned by the bank, so the list never deletes it outside the lock.
        driver->setParent(this);
        drivers.append(driver);
    }
}

void cSurfaceQmlBank::UpdateLayerSwitchDrivers()
{
    MakeLayerDrivers(*mLayerSwitches, &cQmlAssignmentsUtility::qmlControlSurfaceFaderBankLayerSwitchName,
                     &cQmlAssignmentsUtility::createControlSurfaceFaderBankLayerSwitchLink);
    emit layerSwitchDriversChanged();
}

void cSurfaceQmlBank::UpdatePeakLEDDrivers()
{
    MakeLayerDrivers(*mPeakLEDs, &cQmlAssignmentsUtility::qmlControlSurfaceFaderBankLayerPeakLEDName,
                     &cQmlAssignmentsUtility::createControlSurfaceFaderBankLayerPeakLEDLink);
    emit peakLEDDriversChanged();
}

void cSurfaceQmlBank::UpdateChannelStripListContents()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cUIBankSwitcherManager *banks = holder->GetBankSwitcherManager();
    cChannelManager *channels = holder->GetChannelManager();
    if (!banks || !channels)
        return;
    // A spilt bank takes its keys from the spill, otherwise from the normal assignment. Both use
    // mCurrentLayer, which stays 0 until the first layer change is reported.
    const QList<sChannelStripKey> keys = banks->GetBankSpilt(mBank)
                                             ? banks->GetSpillChannelStripKeys(mBank, mCurrentLayer)
                                             : banks->GetVisibleChannelStripKeys(mBank, mCurrentLayer);
    // Key i belongs to strip i, so with differing counts there is no pairing to apply, and the
    // strips keep the channels they had.
    if (keys.size() != mStrips->count())
    {
        ERR_TRACE("Size mismatch");
        return;
    }
    for (int i = 0; i < keys.size(); ++i)
        mStrips->at(i)->SetChannel(channels->GetChannel(keys.at(i)));
}

int cSurfaceQmlBank::GetCurrentLayerIndex() const
{
    for (int i = 0; i < mLayerSwitches->count(); ++i)
        if (mLayerSwitches->at(i)->GetValue())
            return i;
    return -1;
}

void cSurfaceQmlBank::changeCurrentLayerToNext(bool up)
{
    const int current = GetCurrentLayerIndex();
    if (current < 0)
        return;
    // From index 3, up asks for 2 and down for 4. At the ends the result is -1 or 6, which
    // WrapLayer brings back into the six.
    const int next = SurfaceView::WrapLayer(up ? current - 1 : current + 1);
    // Neither the old key nor mCurrentLayer is touched here; mCurrentLayer changes only in
    // BankSwitcherLayerChange.
    if (cQtSignalSlotSwitchDriver *driver = mLayerSwitches->at(next))
        driver->setValue(true);
}

void cSurfaceQmlBank::BankSwitcherLayerChange(eBank bank, UBYTE layer)
{
    if (bank != mBank)
        return;
    mCurrentLayer = layer;
    UpdateChannelStripListContents();
}

void cSurfaceQmlBank::BankSpillConfigurationChangedSlot(eBank bank)
{
    if (bank == mBank)
        UpdateChannelStripListContents();
}

void cSurfaceQmlBank::VisibleChannelStripsAssignmentsChanged()
{
    // The signal names no bank, so the refresh is unconditional. It costs little, as SetChannel
    // returns at once when a strip's channel is unchanged.
    UpdateChannelStripListContents();
}

void cSurfaceQmlBank::MixerConfigurationChangedSlot(bool)
{
    UpdateChannelStripListContents();
}
