/*
 * Keeps the MADI card's set-up in non-volatile storage and in step with the driver and the
 * listeners. The constructor takes the fields from the store, or defaults, and pushes them to the
 * driver. After that a change arrives either as a single parameter message or as a whole status;
 * both write the stored field, push it to the driver if there is one, tell the listeners and mark
 * the store changed.
 */
#include "QVTCommon/MADIOptionCardStatus.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

namespace MADIOptionCardStatusDetail
{
using namespace OptionCardProtocol;
constexpr int CONFIGURATION_LENGTH = MADI_SETUP_LINK_CONFIGURATION_LENGTH;
// Each link takes an equal half of the block: four flag bytes, then the value byte. The second
// link therefore starts at LINK_BYTES.
constexpr int LINK_BYTES = CONFIGURATION_LENGTH / 2;
} // namespace MADIOptionCardStatusDetail

using namespace MADIOptionCardStatusDetail;

cMADIOptionCardStatus::cMADIOptionCardStatus(cNonVolatileStorageManager &storage, const char *name,
                                             cMADIOptionCardDriver *driver)
    : cOptionCardStatusBase(name, MADI_SETUP_PARAMETERS, true)
    , mDriver(driver)
{
    // The order and types of the allocations fix the layout of the stored region. Swapping two of
    // them, or changing a type, would make an existing store read back into the wrong fields.
    cOptionCardStore store(storage, MADI_SENTINEL_BEGINNING, MADI_SENTINEL_END);
    mSyncSource = store.Allocate<ULONG>();
    mRedundant = store.Allocate<UBYTE>();
    mAuxBNCMode = store.Allocate<ULONG>();
    mInputRouting = store.Allocate<UBYTE>();
    mRxConfig[0] = store.Allocate<sMADIRxConfig>();
    mRxConfig[1] = store.Allocate<sMADIRxConfig>();
    // When Close fails, the fields get the same values the driver starts with: sync source 0,
    // redundancy on, the default aux mode and input routing 0.
    if (!store.Close(name))
    {
        *mSyncSource = 0;
        *mRedundant = 1;
        *mAuxBNCMode = cMADIOptionCardDriver::AUX_BNC_MODE_DEFAULT;
        *mInputRouting = 0;
        *mRxConfig[0] = sMADIRxConfig();
        *mRxConfig[1] = sMADIRxConfig();
    }
    *mAuxBNCMode = KeptAuxMode(*mAuxBNCMode);
    // Comes last, so that the driver gets the restored or default values with the aux mode already
    // passed through KeptAuxMode.
    PushAll();
}

cMADIOptionCardStatus::~cMADIOptionCardStatus() = default;

void cMADIOptionCardStatus::PushRxConfigs()
{
    if (mDriver == nullptr)
        return;
    mDriver->SetMADIRxConfig(*mRxConfig[0], cMADIOptionCardDriver::MADI_LINK_0);
    mDriver->SetMADIRxConfig(*mRxConfig[1], cMADIOptionCardDriver::MADI_LINK_1);
}

// The driver rebuilds its configuration byte in each of the first three calls, so that byte
// matches the store only once the aux mode has been set.
void cMADIOptionCardStatus::PushAll()
{
    if (mDriver == nullptr)
        return;
    mDriver->SetSyncSource(*mSyncSource);
    mDriver->SetEnableRedundant(*mRedundant != 0);
    mDriver->SetAuxBNCMode(*mAuxBNCMode);
    mDriver->SetInputRoutingByte(*mInputRouting);
    PushRxConfigs();
}

// Writes the message form, not the stored 8-byte struct: the unused bytes are left out and flags
// become exactly 0 or 1. The buffer must hold CONFIGURATION_LENGTH bytes.
void cMADIOptionCardStatus::RxConfigBytes(UBYTE *bytes) const
{
    for (int link = 0; link < 2; ++link)
    {
        for (int f = 0; f < 4; ++f)
            bytes[link * LINK_BYTES + f] = mRxConfig[link]->mFlags[f] ? 1 : 0;
        bytes[link * LINK_BYTES + 4] = mRxConfig[link]->mValue;
    }
}

// The reverse of RxConfigBytes, starting at 0 in a parameter message and at 5 in a status. The
// length is not checked here, so callers must call HasPayload first.
void cMADIOptionCardStatus::TakeRxConfigBytes(const cJTNetMessage &message, int offset)
{
    for (int link = 0; link < 2; ++link)
    {
        for (int f = 0; f < 4; ++f)
            mRxConfig[link]->mFlags[f] = message.GetDataBufferUBYTE(offset + link * LINK_BYTES + f) != 0;
        mRxConfig[link]->mValue = message.GetDataBufferUBYTE(offset + link * LINK_BYTES + 4);
    }
    // Both links are pushed even if just one differs, as the message carries them together.
    PushRxConfigs();
}

void cMADIOptionCardStatus::SetStatus(const cJTNetMessage &message)
{
    // An empty message counts as version 0, so byte 0 is read only if it is there.
    const UBYTE version = message.GetLength() >= 1 ? message.GetDataBufferUBYTE(0) : 0;
    if (version != MADI_SETUP_VERSION_1 && version != MADI_SETUP_VERSION_2)
    {
        ERR_TRACE("Mismatched version numbers");
        return;
    }
    // The whole length is checked before the first field is written, so a status that is too short
    // changes nothing.
    if (!HasPayload(message, version == MADI_SETUP_VERSION_2 ? MADI_SETUP_STATUS_LENGTH_2 : MADI_SETUP_STATUS_LENGTH_1))
        return;
    *mSyncSource = message.GetDataBufferUBYTE(1);
    if (mDriver != nullptr)
        mDriver->SetSyncSource(*mSyncSource);
    PublishByte(MADI_SETUP_P_SYNC_SOURCE, UBYTE(*mSyncSource));
    *mRedundant = message.GetDataBufferUBYTE(2) != 0 ? 1 : 0;
    if (mDriver != nullptr)
        mDriver->SetEnableRedundant(*mRedundant != 0);
    PublishByte(MADI_SETUP_P_REDUNDANCY, *mRedundant);
    *mAuxBNCMode = KeptAuxMode(message.GetDataBufferUBYTE(3));
    if (mDriver != nullptr)
        mDriver->SetAuxBNCMode(*mAuxBNCMode);
    PublishByte(MADI_SETUP_P_AUX_BNC_MODE, UBYTE(*mAuxBNCMode));
    // Always published as 0, whatever the message held; no field is stored for this parameter.
    PublishByte(MADI_SETUP_P_ALWAYS_ZERO, 0);
    *mInputRouting = message.GetDataBufferUBYTE(version == MADI_SETUP_VERSION_2 ? 4 : 5);
    if (mDriver != nullptr)
        mDriver->SetInputRoutingByte(*mInputRouting);
    PublishByte(MADI_SETUP_P_INPUT_ROUTING, *mInputRouting);
    // A version 1 status carries no link configurations, so the stored ones stay as they are and
    // are not published.
    if (version == MADI_SETUP_VERSION_2)
    {
        TakeRxConfigBytes(message, 5);
        UBYTE bytes[CONFIGURATION_LENGTH];
        // Listeners get the bytes rebuilt from the stored fields, not those received: a flag sent
        // as 7 goes out as 1.
        RxConfigBytes(bytes);
        PublishBytes(MADI_SETUP_P_LINK_CONFIGURATION, bytes, CONFIGURATION_LENGTH);
    }
    MarkChanged();
}

// Always answers in the version 2 layout, whichever version was last received. SetStatus reads the
// same offsets, so a reply can be sent back as a status to restore this set-up.
void cMADIOptionCardStatus::FillStatus(cJTNetMessage &reply)
{
    reply.SetLength(MADI_SETUP_STATUS_LENGTH_2);
    reply.SetDataBufferUBYTE(MADI_SETUP_VERSION_2, 0);
    reply.SetDataBufferUBYTE(UBYTE(*mSyncSource), 1);
    reply.SetDataBufferUBYTE(*mRedundant != 0 ? 1 : 0, 2);
    reply.SetDataBufferUBYTE(UBYTE(*mAuxBNCMode), 3);
    reply.SetDataBufferUBYTE(*mInputRouting, 4);
    UBYTE bytes[CONFIGURATION_LENGTH];
    RxConfigBytes(bytes);
    for (int i = 0; i < CONFIGURATION_LENGTH; ++i)
        reply.SetDataBufferUBYTE(bytes[i], 5 + i);
}

// Cases that end in break reach the shared tail, which marks the store changed and forwards the
// message. A payload that is too short returns before that, with no field written and no listener
// told.
void cMADIOptionCardStatus::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleStatusMessage(message))
        return;
    switch (message.mMethod)
    {
    // Passed on to the listeners without marking the store, since no field changes here.
    case MADI_SETUP_P_STATUS: InformOtherObjects(message); return;
    case MADI_SETUP_P_SYNC_SOURCE:
        if (!HasPayload(message, 1))
            return;
        *mSyncSource = message.GetDataBufferUBYTE(0);
        if (mDriver != nullptr)
            mDriver->SetSyncSource(*mSyncSource);
        break;
    case MADI_SETUP_P_REDUNDANCY:
        if (!HasPayload(message, 1))
            return;
        *mRedundant = message.GetDataBufferUBYTE(0) != 0 ? 1 : 0;
        if (mDriver != nullptr)
            mDriver->SetEnableRedundant(*mRedundant != 0);
        break;
    case MADI_SETUP_P_AUX_BNC_MODE:
        if (!HasPayload(message, 1))
            return;
        *mAuxBNCMode = KeptAuxMode(message.GetDataBufferUBYTE(0));
        // The same message is forwarded below, so the kept mode is written back into it; listeners
        // then see the value in force and not the one requested.
        message.SetDataBufferUBYTE(UBYTE(*mAuxBNCMode), 0);
        if (mDriver != nullptr)
            mDriver->SetAuxBNCMode(*mAuxBNCMode);
        break;
    case MADI_SETUP_P_INPUT_ROUTING:
        if (!HasPayload(message, 1))
            return;
        *mInputRouting = message.GetDataBufferUBYTE(0);
        if (mDriver != nullptr)
            mDriver->SetInputRoutingByte(*mInputRouting);
        break;
    case MADI_SETUP_P_LINK_CONFIGURATION:
        if (!HasPayload(message, CONFIGURATION_LENGTH))
            return;
        TakeRxConfigBytes(message, 0);
        break;
    // Returns directly: a method not handled here belongs to the base class and must not mark this
    // store changed.
    default: cNetObject::EntrypointMessage(message); return;
    }
    MarkChanged();
    InformOtherObjects(message);
}

// Gives one new listener the current value of the parameter it asked for. The single-byte
// parameters share the answer at the end.
void cMADIOptionCardStatus::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    UBYTE value = 0;
    switch (sourceMethod)
    {
    case MADI_SETUP_P_SYNC_SOURCE: value = UBYTE(*mSyncSource); break;
    case MADI_SETUP_P_REDUNDANCY: value = *mRedundant != 0 ? 1 : 0; break;
    case MADI_SETUP_P_AUX_BNC_MODE: value = UBYTE(*mAuxBNCMode); break;
    case MADI_SETUP_P_INPUT_ROUTING: value = *mInputRouting; break;
    case MADI_SETUP_P_LINK_CONFIGURATION:
    {
        // This parameter is longer than one byte, so it is answered from its own buffer and
        // returns before the one-byte answer below.
        UBYTE bytes[CONFIGURATION_LENGTH];
        RxConfigBytes(bytes);
        AnswerListener(connectionId, handle, destinationMethod, bytes, CONFIGURATION_LENGTH);
        return;
    }
    default: cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); return;
    }
    AnswerListener(connectionId, handle, destinationMethod, &value, 1);
}
