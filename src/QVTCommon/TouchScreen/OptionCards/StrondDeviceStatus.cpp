/*
 * Holds the last status applied to one box position and turns each new one into signals for the
 * fields that differ. Applying an equal record emits nothing. The alias lives apart from the
 * status and has its own signal.
 */
#include "QVTCommon/TouchScreen/OptionCards/StrondDeviceStatus.h"

#include <cstring>

cStrondDeviceStatus::cStrondDeviceStatus(UBYTE position, QObject *parent) : QObject(parent), mPosition(position)
{
    mStatus.mProductType = cStrondStatusManager::PRODUCT_NONE;
}

QList<UBYTE> cStrondDeviceStatus::GetIOCards() const
{
    QList<UBYTE> cards;
    for (UBYTE card : mStatus.mCardIds)
        cards.append(card);
    return cards;
}

void cStrondDeviceStatus::SetAlias(const QString &alias)
{
    // The manager sets the alias again after each status it shows, so an equal one must stay
    // silent.
    if (alias == mAlias)
        return;
    mAlias = alias;
    emit AliasChanged();
}

void cStrondDeviceStatus::Apply(const cStrondStatusManager::sStrondDeviceStatus &status)
{
    // The new record is stored before the first signal, so a slot that calls a getter reads the
    // new state; the comparisons need this copy of the old one.
    const cStrondStatusManager::sStrondDeviceStatus old = mStatus;
    mStatus = status;
    if (old.mPresent != status.mPresent)
        emit PresentChanged(status.mPresent);
    if (old.mProductType != status.mProductType)
        emit BoardIdChanged(eAudioRackProductType(status.mProductType));
    if (old.mUpdateState != status.mUpdateState)
        emit UpdateStateChanged(int(status.mUpdateState));
    if (old.mLocked != status.mLocked)
        emit LockedChanged(status.mLocked);
    if (old.mPSU1Good != status.mPSU1Good)
        emit PSU1GoodChanged(status.mPSU1Good);
    if (old.mPSU2Good != status.mPSU2Good)
        emit PSU2GoodChanged(status.mPSU2Good);
    if (old.mLinkA != status.mLinkA)
        emit LinkAChanged(status.mLinkA);
    if (old.mLinkB != status.mLinkB)
        emit LinkBChanged(status.mLinkB);
    // One differing id sends the whole list.
    if (std::memcmp(old.mCardIds, status.mCardIds, sizeof old.mCardIds) != 0)
        emit IOCardsChanged(GetIOCards());
    if (old.mThruMode != status.mThruMode)
        emit ThruModeChanged(status.mThruMode);
    if (old.mAdditionalStatus != status.mAdditionalStatus)
        emit AdditionalStatusChanged(status.mAdditionalStatus);
}
