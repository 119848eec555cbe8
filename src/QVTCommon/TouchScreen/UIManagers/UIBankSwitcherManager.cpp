#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"

cUIBankSwitcherManager::cUIBankSwitcherManager(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<eBank>("eBank");
    qRegisterMetaType<UBYTE>("UBYTE");
}

cUIBankSwitcherManager::~cUIBankSwitcherManager() = default;

sChannelStripKey cUIBankSwitcherManager::GetVisibleChannelStripKey(eBank bank, UBYTE layer, UBYTE position) const
{
    const QList<sChannelStripKey> keys = GetVisibleChannelStripKeys(bank, layer);
    return position < keys.size() ? keys.at(position) : UNUSED_CHANNEL_KEY;
}

QList<sChannelStripKey> cUIBankSwitcherManager::GetVisibleChannelStripKeys(eBank bank, UBYTE layer) const
{
    return mVisible.value(LayerIndex(bank, layer));
}

QList<sChannelStripKey> cUIBankSwitcherManager::GetSpillChannelStripKeys(eBank bank, UBYTE) const
{
    return mSpill.value(int(bank));
}

bool cUIBankSwitcherManager::GetBankSpilt(eBank bank) const
{
    return mSpilt.value(int(bank), false);
}

void cUIBankSwitcherManager::SetVisibleChannelStripKeys(eBank bank, UBYTE layer, const QList<sChannelStripKey> &keys)
{
    mVisible.insert(LayerIndex(bank, layer), keys);
    emit VisibleChannelStripsAssignmentsChanged();
}

void cUIBankSwitcherManager::SetSpill(eBank bank, bool spilt, const QList<sChannelStripKey> &keys)
{
    mSpilt.insert(int(bank), spilt);
    mSpill.insert(int(bank), keys);
    emit BankSpillConfigurationChanged(bank);
}

void cUIBankSwitcherManager::SetLayer(eBank bank, UBYTE layer)
{
    emit BankSwitcherLayerChange(bank, layer);
}

void cUIBankSwitcherManager::SetNoSendsOnFaders(bool noSends)
{
    if (noSends == mNoSendsOnFaders)
        return;
    mNoSendsOnFaders = noSends;
    emit NoSendsOnFadersChanged();
}
