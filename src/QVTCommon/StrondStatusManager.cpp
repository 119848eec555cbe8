#include "QVTCommon/StrondStatusManager.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/StrondStatusManagerParent.h"

#include <algorithm>
#include <cstring>

cStrondStatusManager::cStrondStatusManager(cStrondStatusManagerParent *parent, int location, const char *name,
                                           UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters)
    , mParent(parent)
    , mLocation(location)
{
}

cStrondStatusManager::~cStrondStatusManager() = default;

void cStrondStatusManager::CreateAssignments(const char *source)
{
    if (gSystemBuilder == nullptr)
    {
        ERR_TRACE("%s - no system builder, not linked to %s", GetName(), source);
        return;
    }
    for (UWORD slot = 0; slot < NUMBER_OF_BOX_SLOTS; ++slot)
    {
        sParameterLinkingCommand command;
        if (!command.SetSourcePath(source) || !command.SetDestinationPath(GetName()))
            return;
        command.mSourceParam = UWORD(SOURCE_STATUS_PARAMETER + slot);
        command.mDestParam = UWORD(PARAMETER_BASE + slot);
        command.mSync = 1;
        command.mNotFoundCallBack = [](sParameterLinkingCommand *dropped) {
            if (dropped->mSourceParam == SOURCE_STATUS_PARAMETER)
                TRACE("No \"%s\": \"%s\" shows no remote I/O boxes", dropped->mSourcePath,
                      dropped->mDestinationPath);
        };
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
}

void cStrondStatusManager::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method < PARAMETER_BASE || method >= PARAMETER_BASE + NUMBER_OF_BOX_SLOTS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < STATUS_MESSAGE_LENGTH)
    {
        ERR_TRACE("%s: box status of %d bytes for slot %d refused", GetName(), int(message.GetLength()),
                  int(method - PARAMETER_BASE));
        return;
    }
    DeviceStatusMessageReceived(UBYTE(method - PARAMETER_BASE), message);
}

void cStrondStatusManager::DeviceStatusMessageReceived(UBYTE slot, const cJTNetMessage &message)
{
    auto byte = [&message](int offset) { return message.GetDataBufferUBYTE(offset); };
    sStrondDeviceStatus next = mStatus[slot];
    next.mPresent = byte(9) != 0;
    next.mBoardId = byte(10);
    next.mUpdateState = byte(14);
    next.mLocked = byte(15) != 0;
    next.mPSU1Good = byte(16) != 0;
    next.mPSU2Good = byte(17) != 0;
    next.mLinkA = byte(18) != 0;
    next.mLinkB = byte(19) != 0;
    for (int card = 0; card < CARDS_PER_BOX; ++card)
        next.mCardIds[card] = byte(22 + card);
    next.mThruMode = byte(26) != 0;
    next.mAdditionalStatus = byte(27);
    next.mRedundant = byte(28) != 0;
    next.mInputStart = byte(29);
    next.mOutputStart = byte(30);
    next.mProductType = byte(31);

    const sStrondDeviceStatus &old = mStatus[slot];
    // Only what moves audio between sockets and channels is worth the
    // parent's re-linking.
    const bool matters = next.mPresent != old.mPresent || next.mRedundant != old.mRedundant ||
                         next.mAdditionalStatus != old.mAdditionalStatus ||
                         std::memcmp(next.mCardIds, old.mCardIds, sizeof(next.mCardIds)) != 0;
    if (matters && mParent != nullptr)
        mParent->StrondDeviceStatusChanging(mLocation);
    mStatus[slot] = next;
    if (matters && mParent != nullptr)
        mParent->StrondDeviceStatusChanged(mLocation);
}

bool cStrondStatusManager::IsAudioSourcedFromStrondLocation(int location, const sAudioSource &source)
{
    const UWORD socket = source.mSourceNumber;
    switch (location)
    {
    case 0: return source.mSourceType == SOURCE_STROND_1_INPUT || source.mSourceType == SOURCE_STROND_2_INPUT;
    case 1: return source.mSourceType == SOURCE_IO_MODULE_1_INPUT;
    case 2: return source.mSourceType == SOURCE_IO_MODULE_2_INPUT;
    case 3: return source.mSourceType == SOURCE_IO_MODULE_3_INPUT;
    case 4: return source.mSourceType == SOURCE_ZORVANE_INPUT && socket >= 12 && socket <= 43;
    case 5: return source.mSourceType == SOURCE_ZORVANE_INPUT && socket >= 44 && socket <= 171;
    case 6: return source.mSourceType == SOURCE_ZORVANE_INPUT && socket >= 172 && socket <= 299;
    default: return false;
    }
}

bool cStrondStatusManager::IsAudioSourcedFromStrondLocation(int location, const sAudioSource &source,
                                                            int zorvaneConnection)
{
    const int kind = int(source.mSourceType);
    if (kind < SOURCE_IO_MODULE_1_INPUT || kind > SOURCE_IO_MODULE_3_INPUT || zorvaneConnection < 2)
        return IsAudioSourcedFromStrondLocation(location, source);
    if (zorvaneConnection == kind)
        return location == 4;
    // The other two ports keep their own boxes while the surface hangs on
    // one of them.
    return zorvaneConnection <= 4 && IsAudioSourcedFromStrondLocation(location, source);
}

UBYTE cStrondStatusManager::GetPortNumberFromAudioSource(const sAudioSource &source)
{
    const int index = source.mSourceNumber;
    switch (source.mSourceType)
    {
    case SOURCE_ZORVANE_INPUT:
        if (index >= 12 && index <= 43)
            return UBYTE(index - 12);
        if (index >= 44 && index <= 171)
            return UBYTE(index - 44);
        if (index >= 172 && index <= 299)
            return UBYTE(index - 172);
        ERR_TRACE("Unhandled Audio Source %d %d", int(source.mSourceType), index);
        return 0;
    case SOURCE_IO_MODULE_1_INPUT:
    case SOURCE_IO_MODULE_2_INPUT:
    case SOURCE_IO_MODULE_3_INPUT:
    case SOURCE_STROND_1_INPUT: return UBYTE(index & 0xFF);
    case SOURCE_STROND_2_INPUT: return UBYTE((index + 64) % 256);
    default: ERR_TRACE("Unhandled AudioSource %d %d", int(source.mSourceType), index); return 0;
    }
}

const cStrondStatusManager::sStrondDeviceStatus *cStrondStatusManager::GetDeviceStatusForInputPortNumber(
    UBYTE port) const
{
    for (const sStrondDeviceStatus &status : mStatus)
    {
        if (!status.mPresent || status.mProductType == PRODUCT_NONE)
            continue;
        const int inputs = GetNumberOfInputs(status.mProductType);
        if (int(port) >= status.mInputStart && int(port) < int(status.mInputStart) + inputs)
            return &status;
    }
    return nullptr;
}

bool cStrondStatusManager::IsDeviceConnected(const sAudioSource &source) const
{
    return GetDeviceStatusForInputPortNumber(GetPortNumberFromAudioSource(source)) != nullptr;
}

int cStrondStatusManager::CardIdForPort(UBYTE port) const
{
    const sStrondDeviceStatus *status = GetDeviceStatusForInputPortNumber(port);
    if (status == nullptr || !HasLocalIO(status->mProductType))
        return -1;
    const int perCard = GetNumberOfInputsPerCard(status->mProductType);
    if (perCard <= 0)
        return -1;
    const int card = (int(port) - status->mInputStart) / perCard;
    return card < std::min(CARDS_PER_BOX, GetNumberOfCards(status->mProductType)) ? status->mCardIds[card] : -1;
}

bool cStrondStatusManager::IsAnalogueInputCard(const sAudioSource &source) const
{
    const int id = CardIdForPort(GetPortNumberFromAudioSource(source));
    return id >= 0 && IsAnalogueInputCard(UBYTE(id));
}

bool cStrondStatusManager::IsDigitalInputCard(const sAudioSource &source) const
{
    const int id = CardIdForPort(GetPortNumberFromAudioSource(source));
    return id >= 0 && IsDigitalInputCard(UBYTE(id));
}
