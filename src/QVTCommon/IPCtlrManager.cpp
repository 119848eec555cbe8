/*
 * Keeps the state of one IP controller manager: its layers of key, LED and controller settings,
 * its layer count, default mix and brightness. The last three live in a small sentinel-guarded
 * region of non-volatile storage, the settings in the layer objects. Network messages enter
 * through EntrypointMessage, which changes a value and then tells the other objects, answering
 * some refusals with the value still in force. A whole status is read and checked before
 * ApplyStatus changes anything. Setters raise mStoreChanged for change tracking, and
 * mInformMessage and mMessage are scratch buffers shared by the methods, so each must be sent
 * before it is packed again.
 */
#include "QVTCommon/IPCtlrManager.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/IPCtlrLCDScreenManager.h"
#include "QVTCommon/IPCtlrLayerData.h"
#include "QVTCommon/IPCtlrSoftSettingFactory.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"
#include "QVTCommon/Protocol/NRUnitObjectsProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/SoftSettings/SoftSettingCheck.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace IPCtlrManagerDetail
{
namespace Holder = IPControllerHolderProtocol;

// The region's fields.
constexpr int REGION_SENTINEL_BEGINNING = 0;
constexpr int REGION_LAYERS = 2;
constexpr int REGION_MIX_TYPE = 3;
constexpr int REGION_MIX_NUMBER = 4;
// A word at an odd offset, between single bytes at 2 to 4 and the closing sentinel word at 7.
// ReadRegionWord and WriteRegionWord therefore copy bytes and do not cast the pointer.
constexpr int REGION_BRIGHTNESS = 5;
constexpr int REGION_SENTINEL_END = 7;
static_assert(REGION_SENTINEL_END + 2 == cIPCtlrManager::REGION_SIZE, "manager region");

// Evaluated at compile time so that the assertions below can compare the tables this manager works
// with against the protocol's constants. A change on one side alone then stops the build.
constexpr cIPCtlrManager::sKindCounts NR5 = cIPCtlrManager::KindCounts(IPCTLR_MANAGER_TYPE_0);
constexpr cIPCtlrManager::sKindCounts NR9 = cIPCtlrManager::KindCounts(IPCTLR_MANAGER_TYPE_1);
constexpr cIPCtlrManager::sKindCounts NR2 = cIPCtlrManager::KindCounts(IPCTLR_MANAGER_TYPE_2);
constexpr cIPCtlrManager::sParameterBlocks NR5_BLOCKS = cIPCtlrManager::ParameterBlocks(NR5);
constexpr cIPCtlrManager::sParameterBlocks NR9_BLOCKS = cIPCtlrManager::ParameterBlocks(NR9);
constexpr cIPCtlrManager::sParameterBlocks NR2_BLOCKS = cIPCtlrManager::ParameterBlocks(NR2);
static_assert(NR5.mKeys == Holder::NR5_KEYS && NR5.mControllers == Holder::NR5_CONTROLLERS &&
                  NR5.mPushSwitches == Holder::NR5_ROTARIES && NR9.mKeys == Holder::NR9_KEYS &&
                  NR9.mControllers == Holder::NR9_CONTROLLERS && NR2.mControllers == Holder::NR2_CONTROLLERS,
              "kind counts");
static_assert(NR5.mLCDViewKey == Holder::NR5_LCD_VIEW_KEY && NR9.mLCDViewKey == Holder::NR9_LCD_VIEW_KEY,
              "LCD view keys");
// The blocks follow from the counts, so a changed count moves the blocks after it. These checks
// catch parameter numbers that no longer agree with what peers use.
static_assert(NR5_BLOCKS.mSwitchSettings == Holder::NR5_P_SWITCH_SETTINGS &&
                  NR5_BLOCKS.mLEDSettings == Holder::NR5_P_LED_SETTINGS &&
                  NR5_BLOCKS.mPushSwitches == Holder::NR5_P_PUSH_SWITCHES &&
                  NR5_BLOCKS.mControllerSettings == Holder::NR5_P_CC_SETTINGS &&
                  NR5_BLOCKS.mEnd == PARAMETER_BASE + Holder::NR5_MANAGER_PARAMETERS,
              "NR5 blocks");
static_assert(NR9_BLOCKS.mSwitchSettings == Holder::NR9_P_SWITCH_SETTINGS &&
                  NR9_BLOCKS.mLEDSettings == Holder::NR9_P_LED_SETTINGS &&
                  NR9_BLOCKS.mControllerSettings == Holder::NR9_P_CC_SETTINGS &&
                  NR9_BLOCKS.mEnd == PARAMETER_BASE + Holder::NR9_MANAGER_PARAMETERS,
              "NR9 blocks");
static_assert(NR2_BLOCKS.mSwitchStates == Holder::NR2_P_SWITCH_STATES &&
                  NR2_BLOCKS.mControllerSettings == Holder::NR2_P_CC_SETTINGS &&
                  NR2_BLOCKS.mEnd == PARAMETER_BASE + Holder::NR2_MANAGER_PARAMETERS,
              "NR2 blocks");

// The soft setting factory the layers of a side read their records with:
// the IP-controller factories hold no state, so one of each serves all.
const cSoftSettingFactoryBase *SideSettingFactory(const std::string &sideName)
{
    // Function-local statics live until the program ends, so managers and layers can hold the
    // returned pointer without owning it.
    static const cIPCtlrStageBoxSoftSettingFactory stageBox;
    static const cIPCtlrSurfaceSoftSettingFactory surface;
    if (sideName == Holder::SURFACE_SIDE_NAME)
        return &surface;
    // A name other than the surface's, including the empty one the constructor puts in place of
    // null, gets the stage box factory.
    return &stageBox;
}

// Where a parameter falls in a per-layer settings block of `count` entries.
bool InSettingsBlock(UWORD parameter, UWORD base, UWORD count, UBYTE layers, UBYTE &layer, UWORD &index)
{
    // The outputs are written only on a match. With base 100, 12 entries and 4 layers the block
    // covers 100 to 147. Parameter 127 has offset 27, which is layer 2 (27 / 12) and index 3 (27 %
    // 12). An empty block matches nothing, so the divisions below never see a zero count.
    if (count == 0 || parameter < base || parameter >= base + layers * count)
        return false;
    const UWORD offset = UWORD(parameter - base);
    layer = UBYTE(offset / count);
    index = UWORD(offset % count);
    return true;
}
} // namespace IPCtlrManagerDetail

using namespace IPCtlrManagerDetail;

// The order of the steps matters: counts come before the blocks and the region check, the display
// name before the screens named after it, and the setting factory before the layers that are given
// it.
cIPCtlrManager::cIPCtlrManager(const char *name, const char *sideName, const std::string &namePrefix,
                               eIPControllerManagerType kind, UWORD slotIndex, cNonVolatileStorageManager &storage,
                               UWORD numberOfParameters)
    : cIPCtlrManagerBase(name, kind, slotIndex, storage, numberOfParameters),
      mSideName(sideName != nullptr ? sideName : ""), mNamePrefix(namePrefix)
{
    // An unknown kind is traced but still constructed. It keeps the default counts and gets no
    // display name of its own.
    const bool known = Holder::ModelText(kind) != nullptr;
    if (!known)
        ERR_TRACE("Unknown Manager Type");
    else
        mCounts = KindCounts(kind);
    mBlocks = ParameterBlocks(mCounts);
    LoadOwnRegion(storage);
    if (!known)
        ERR_TRACE("Unknown IP Type");
    else
        mDisplayName = Holder::DisplayName(mSideName.c_str(), kind, slotIndex);
    CreateScreenManagers();
    mSettingFactory = SideSettingFactory(mSideName);
    SetupLayers(storage);
    // Per-key, per-LED and per-controller tables are sized by the counts, so an index must be
    // checked against the matching count before it is used on them.
    mSwitchControls.resize(mCounts.mKeys);
    mLEDControls.resize(mCounts.mLEDs);
    mCCSettingManagers.resize(mCounts.mControllers);
    mControllerValues.assign(mCounts.mControllers, 0);
    mKeyValid.assign(mCounts.mKeys, 0);
    mLEDValid.assign(mCounts.mLEDs, 0);
    mControllerValid.assign(mCounts.mControllers, 0);
    mKeyDirty.assign(mCounts.mKeys, 0);
    mLEDDirty.assign(mCounts.mLEDs, 0);
}

// The destructor's body runs before the members are destroyed, so the controls go while the layers
// and screens still exist.
cIPCtlrManager::~cIPCtlrManager() { DeleteControls(); }

void cIPCtlrManager::CreateScreenManagers()
{
    for (UWORD screen = 0; screen < mCounts.mScreens; ++screen)
    {
        char name[96] = {};
        // Screens are counted from 0 in code and from 1 in their names: index 0 gets number 1. A
        // name too long for the buffer is cut at 95 characters, still terminated.
        std::snprintf(name, sizeof name, IPControllerScreenProtocol::SCREEN_MANAGER_NAME_FORMAT,
                      mDisplayName.c_str(), int(screen) + 1);
        mScreens.push_back(MakeNetObject<cIPCtlrLCDScreenManager>(name, this));
    }
}

cIPCtlrLCDScreenManager *cIPCtlrManager::GetScreenManager(int screen) const
{
    // The manager keeps ownership, and a caller has to expect null for a screen this kind does not
    // have.
    return screen >= 0 && size_t(screen) < mScreens.size() ? mScreens[size_t(screen)].get() : nullptr;
}

// ---------------------------------------------------------------- storage

void cIPCtlrManager::LoadOwnRegion(cNonVolatileStorageManager &storage)
{
    // mRegion points into the storage itself, so writing through it changes the stored values
    // directly, with no separate save step here.
    mRegion = static_cast<UBYTE *>(storage.AllocateBBSRAM(REGION_SIZE));
    if (storage.AreSentinelsCorrect(mRegion + REGION_SENTINEL_BEGINNING, SENTINEL_BEGINNING,
                                    mRegion + REGION_SENTINEL_END, SENTINEL_END, GetName()))
    {
        // A store written by another build may hold values this one refuses.
        const UBYTE layers = mRegion[REGION_LAYERS];
        // With a maximum of 0 no count could be in range, so the check is skipped for such a
        // manager. Otherwise a bad count falls back to 1, which leaves the other stored values
        // usable.
        if (mCounts.mMaximumLayers != 0 && (layers == 0 || layers > mCounts.mMaximumLayers))
        {
            ERR_TRACE("%s: %d layers in the store refused", GetName(), int(layers));
            mRegion[REGION_LAYERS] = 1;
        }
        if (ReadRegionWord(REGION_BRIGHTNESS) > MAXIMUM_BRIGHTNESS)
        {
            ERR_TRACE("%s: brightness %d in the store refused", GetName(), int(ReadRegionWord(REGION_BRIGHTNESS)));
            WriteRegionWord(REGION_BRIGHTNESS, MAXIMUM_BRIGHTNESS);
        }
        return;
    }
    // One or both sentinels were wrong, so nothing in the region is kept: it starts with one
    // layer, a zero mix and full brightness. Both sentinels are written, which lets the next start
    // recognise the contents.
    WriteRegionWord(REGION_SENTINEL_BEGINNING, SENTINEL_BEGINNING);
    mRegion[REGION_LAYERS] = 1;
    mRegion[REGION_MIX_TYPE] = 0;
    mRegion[REGION_MIX_NUMBER] = 0;
    WriteRegionWord(REGION_BRIGHTNESS, MAXIMUM_BRIGHTNESS);
    WriteRegionWord(REGION_SENTINEL_END, SENTINEL_END);
}

void cIPCtlrManager::SetupLayers(cNonVolatileStorageManager &storage)
{
    // The layers are built whatever count is in force. Raising the count later therefore needs no
    // new objects, and lowering it leaves the settings of the layers above untouched.
    for (auto &layer : mLayers)
        layer = std::make_unique<cIPCtlrLayerData>(mCounts.mKeys, mCounts.mLEDs, mCounts.mControllers, storage,
                                                   nullptr, mSettingFactory, mCounts.mLCDViewKey);
}

UWORD cIPCtlrManager::ReadRegionWord(int offset) const
{
    UWORD value = 0;
    // A byte copy works at any alignment. It keeps the machine's own byte order, so these words
    // are not in message format.
    std::memcpy(&value, mRegion + offset, sizeof value);
    return value;
}

void cIPCtlrManager::WriteRegionWord(int offset, UWORD value) { std::memcpy(mRegion + offset, &value, sizeof value); }

cIPCtlrLayerData *cIPCtlrManager::GetLayerData(int layer) const
{
    // The bound is the number of layer objects, not the count in force, so a layer not currently
    // in use can still be fetched.
    return layer >= 0 && layer < NUMBER_OF_LAYER_DATA ? mLayers[size_t(layer)].get() : nullptr;
}

void cIPCtlrManager::SetLayerAssignmentHelpers(const cSoftControlAssignmentHelpers *helpers)
{
    // The pointer is kept, not owned, and must stay valid while the manager, its layers and its
    // screens use it. The manager itself needs it to look up a default mix.
    mHelpers = helpers;
    for (auto &layer : mLayers)
        layer->SetAssignmentHelpers(helpers);
    for (auto &screen : mScreens)
        screen->SetAssignmentHelpers(helpers);
}

// ---------------------------------------------------------------- values

UBYTE cIPCtlrManager::GetNumberOfLayers() const { return mRegion[REGION_LAYERS]; }

// Returns false with nothing changed when the count is 0 or above this kind's maximum. Callers use
// the result to choose between relaying the request and answering with the count in force.
bool cIPCtlrManager::SetNumberOfLayers(UBYTE layers)
{
    if (layers > mCounts.mMaximumLayers)
    {
        ERR_TRACE("NumberOfLayers is more than the maximum possible value");
        return false;
    }
    if (layers == 0)
    {
        ERR_TRACE("NumberOfLayers is less than the minimum possible value");
        return false;
    }
    // Raised before the comparison, so setting the same count again also counts as a change for
    // UpdateCurrentStore.
    mStoreChanged = true;
    if (layers == GetNumberOfLayers())
        return true;
    mRegion[REGION_LAYERS] = layers;
    // Both layers must still exist. Going from 4 layers to 2 with current layer 1 and pending
    // layer 3 fails on the pending one, so both return to 0 and the controls are redrawn.
    if (mCurrentLayer < layers && mPendingLayer < layers)
        return true;
    mCurrentLayer = 0;
    mPendingLayer = 0;
    // Must follow the two assignments, because it publishes mPendingLayer.
    InformCurrentLayer();
    SetAllControlsDirty();
    return true;
}

void cIPCtlrManager::SetAndInformNumberOfLayers(UBYTE layers)
{
    // The result can be ignored: the count is read back for the message, so after a refusal the
    // others hear the old value.
    SetNumberOfLayers(layers);
    InformByteParameter(IPControllerHolderProtocol::MANAGER_P_NUMBER_OF_LAYERS, GetNumberOfLayers());
}

UBYTE cIPCtlrManager::GetDefaultMixChannelType() const { return mRegion[REGION_MIX_TYPE]; }

UBYTE cIPCtlrManager::GetDefaultMixChannelNumber() const { return mRegion[REGION_MIX_NUMBER]; }

void cIPCtlrManager::SetDefaultMixChannel(UBYTE type, UBYTE number)
{
    // The pair is stored without a check. A caller that needs a mix that exists asks
    // IsDefaultMixChannel first, as ApplyStatus does.
    mStoreChanged = true;
    mRegion[REGION_MIX_TYPE] = type;
    mRegion[REGION_MIX_NUMBER] = number;
}

bool cIPCtlrManager::IsMixOrNoChannel(UBYTE type, UBYTE number)
{
    // Looks at the kind of strip alone, without the mixer configuration, so a mix type passes here
    // with a number that does not exist.
    return (type == NO_CHANNEL_STRIP && number == 0) || IsMixProcessorStripType(type);
}

bool cIPCtlrManager::IsDefaultMixChannel(UBYTE type, UBYTE number) const
{
    // Having no mix is a valid choice. It is settled first because the existence lookup below is
    // about mix channels and has no answer for it.
    if (type == NO_CHANNEL_STRIP && number == 0)
        return true;
    // The type is tested before it is cast and looked up. Without helpers there is no
    // configuration to ask, and a mix type is accepted on its type alone.
    return IsMixOrNoChannel(type, number) &&
           (mHelpers == nullptr ||
            mHelpers->GetMixerConfiguration().DoesMixChannelExist(eChannelStripType(type), number));
}

void cIPCtlrManager::SetAndInformDefaultMixChannel(UBYTE type, UBYTE number)
{
    SetDefaultMixChannel(type, number);
    // Packing reads the pair back from the region, so it has to come after the store.
    PackDefaultMix(mInformMessage);
    Publish(IPControllerHolderProtocol::MANAGER_P_DEFAULT_MIX, mInformMessage);
}

void cIPCtlrManager::InformCurrentLayer()
{
    // The pending layer is sent, not mCurrentLayer, so a caller must set mPendingLayer before
    // calling this.
    InformByteParameter(IPControllerHolderProtocol::MANAGER_P_CURRENT_LAYER, mPendingLayer);
}

void cIPCtlrManager::InformOtherObjectsOfBrightnessValue()
{
    PackBrightness(mInformMessage);
    Publish(IPControllerHolderProtocol::MANAGER_P_BRIGHTNESS, mInformMessage);
}

UWORD cIPCtlrManager::GetBrightnessLevel() const { return ReadRegionWord(REGION_BRIGHTNESS); }

void cIPCtlrManager::SetBrightnessLevel(UWORD level)
{
    // A refused level leaves both the region and mStoreChanged as they were. This keeps the stored
    // word within the limit that LoadOwnRegion enforces at the next start.
    if (level > MAXIMUM_BRIGHTNESS)
    {
        ERR_TRACE("%s: brightness %d refused", GetName(), int(level));
        return;
    }
    WriteRegionWord(REGION_BRIGHTNESS, level);
    mStoreChanged = true;
}

void cIPCtlrManager::NewSoftSwitchSetting(const cSoftSetting &setting, UBYTE layer, UWORD index)
{
    // Checked against the layer objects held, not the count in force, so a setting can be stored
    // for a layer that is not in use yet.
    if (layer >= NUMBER_OF_LAYER_DATA)
    {
        ERR_TRACE("Index %d out of bounds", int(layer));
        return;
    }
    mLayers[layer]->NewSoftSwitchSetting(setting, index);
    mStoreChanged = true;
    // Only a key of the layer being shown needs refreshing now. The index is tested because the
    // dirty marks cover mCounts.mKeys entries.
    if (layer == mCurrentLayer && index < mCounts.mKeys)
        MarkKeyDirty(index);
}

void cIPCtlrManager::NewSoftLEDSetting(const cSoftSetting &setting, UBYTE layer, UWORD index)
{
    if (layer >= NUMBER_OF_LAYER_DATA)
    {
        ERR_TRACE("Index %d out of bounds", int(layer));
        return;
    }
    // Works as for keys: the layer takes the setting first, so that the refresh asked for by the
    // dirty mark finds the new one.
    mLayers[layer]->NewSoftLEDSetting(setting, index);
    mStoreChanged = true;
    if (layer == mCurrentLayer && index < mCounts.mLEDs)
        MarkLEDDirty(index);
}

void cIPCtlrManager::NewContinuousControllerSetting(const cIPCtlrContinuousControllerSetting &setting, UBYTE layer,
                                                    UWORD index)
{
    if (layer >= NUMBER_OF_LAYER_DATA)
    {
        ERR_TRACE("Index %d out of bounds", int(layer));
        return;
    }
    mLayers[layer]->NewSoftContinuousControllerSetting(setting, index);
    mStoreChanged = true;
    // A controller setting for another layer is stored without a refresh, since the controls now
    // in use do not depend on it.
    if (layer == mCurrentLayer && index < mCounts.mControllers)
        MarkControllerDirty(index);
}

// ---------------------------------------------------------------- messages

void cIPCtlrManager::PackStatus(cJTNetMessage &message) const
{
    // A count beyond the layer objects packs the header alone, so the loops below cannot index
    // past mLayers.
    const UBYTE layers = GetNumberOfLayers() <= NUMBER_OF_LAYER_DATA ? GetNumberOfLayers() : 0;
    // Key and LED records vary in size with their setting, so a first pass adds up the length that
    // SetLength needs before data is written. Controller records have one fixed size and are
    // multiplied. Both passes must cover the same settings.
    ULONG length = STATUS_HEADER_SIZE;
    for (UBYTE layer = 0; layer < layers; ++layer)
    {
        const cIPCtlrLayerData &data = *mLayers[layer];
        for (UWORD i = 0; i < mCounts.mKeys; ++i)
            length += data.GetSoftSwitchSetting(i).GetSizeofData();
        for (UWORD i = 0; i < mCounts.mLEDs; ++i)
            length += data.GetSoftLEDSetting(i).GetSizeofData();
        length += ULONG(mCounts.mControllers) * cIPCtlrContinuousControllerSetting::MESSAGE_SIZE;
    }
    message.SetLength(UWORD(length));
    message.SetDataBufferUBYTE(CURRENT_VERSION, 0);
    message.SetDataBufferUBYTE(GetNumberOfLayers(), 1);
    message.SetDataBufferUBYTE(GetDefaultMixChannelType(), 2);
    message.SetDataBufferUBYTE(GetDefaultMixChannelNumber(), 3);
    message.SetDataBufferUWORD(GetBrightnessLevel(), 4);
    // PackMessage moves the position past what it wrote. The order, layer by layer with keys, LEDs
    // and then controllers, is the one ReadStatus expects; records carry no index, so changing it
    // on one side would mix up the settings.
    UWORD position = STATUS_HEADER_SIZE;
    for (UBYTE layer = 0; layer < layers; ++layer)
    {
        const cIPCtlrLayerData &data = *mLayers[layer];
        for (UWORD i = 0; i < mCounts.mKeys; ++i)
            data.GetSoftSwitchSetting(i).PackMessage(message, position);
        for (UWORD i = 0; i < mCounts.mLEDs; ++i)
            data.GetSoftLEDSetting(i).PackMessage(message, position);
        for (UBYTE i = 0; i < mCounts.mControllers; ++i)
            data.GetContinuousControllerSetting(i).PackMessage(message, position);
    }
}

void cIPCtlrManager::InformByteParameter(UWORD parameter, UBYTE value)
{
    // The length is set first, so the byte written next lies inside the message.
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(value, 0);
    Publish(parameter, mInformMessage);
}

void cIPCtlrManager::PackDefaultMix(cJTNetMessage &message) const
{
    message.SetLength(2);
    message.SetDataBufferUBYTE(GetDefaultMixChannelType(), 0);
    message.SetDataBufferUBYTE(GetDefaultMixChannelNumber(), 1);
}

void cIPCtlrManager::PackBrightness(cJTNetMessage &message) const
{
    message.SetLength(6);
    // The same value goes out three times, at bytes 0, 2 and 4, scaled by 256: level 1 is sent as
    // three words of 256. The brightness word in a status is not scaled.
    for (int word = 0; word < 3; ++word)
        message.SetDataBufferUWORD(UWORD(GetBrightnessLevel() * 256), word * 2);
}

// Two answers are given: the return value says whether the parameter belongs to a settings block
// at all, and `taken` whether the setting was accepted. A refused setting thus still returns true
// and is not passed on to other handlers.
bool cIPCtlrManager::SettingFromMessage(const cJTNetMessage &message, bool &taken)
{
    UBYTE layer = 0;
    UWORD index = 0;
    const UWORD parameter = message.mMethod;
    // The blocks are laid out for the maximum number of layers, so a setting's parameter number
    // stays the same when the count in force changes.
    const UBYTE layers = mCounts.mMaximumLayers;
    taken = true;
    if (InSettingsBlock(parameter, mBlocks.mSwitchSettings, mCounts.mKeys, layers, layer, index))
    {
        // The factory hands over a new object, and the unique_ptr frees it on return.
        // NewSoftSwitchSetting takes it by reference, so the stored setting must not rely on this
        // object staying alive.
        std::unique_ptr<cSoftSetting> setting(mSettingFactory->FromJTNetMessage(message));
        // Stored as sent: a function or colour a controller's screen cannot
        // show is its screen's to trace.
        taken = SoftSettingCheck::Accept(*setting, GetName());
        if (taken)
            NewSoftSwitchSetting(*setting, layer, index);
        return true;
    }
    if (InSettingsBlock(parameter, mBlocks.mLEDSettings, mCounts.mLEDs, layers, layer, index))
    {
        std::unique_ptr<cSoftSetting> setting(mSettingFactory->FromJTNetMessage(message));
        taken = SoftSettingCheck::Accept(*setting, GetName());
        if (taken)
            NewSoftLEDSetting(*setting, layer, index);
        return true;
    }
    if (InSettingsBlock(parameter, mBlocks.mControllerSettings, mCounts.mControllers, layers, layer, index))
    {
        // The controller reader works from a position, as it also serves a status with many
        // records. A single setting starts at 0.
        UWORD position = 0;
        std::unique_ptr<cIPCtlrContinuousControllerSetting> setting(
            cIPCtlrCCSettingUtility::FromJTNetMessage(message, position));
        taken = cIPCtlrCCSettingUtility::Accept(*setting, GetName());
        if (taken)
            NewContinuousControllerSetting(*setting, layer, index);
        return true;
    }
    return false;
}

// The reverse of SettingFromMessage: it maps a parameter to its layer and index the same way and
// packs what is stored. For a parameter outside the three blocks it returns false and leaves the
// message alone, so the caller can try another packer.
bool cIPCtlrManager::PackSettingParameter(UWORD parameter, cJTNetMessage &message) const
{
    UBYTE layer = 0;
    UWORD index = 0;
    const UBYTE layers = mCounts.mMaximumLayers;
    if (InSettingsBlock(parameter, mBlocks.mSwitchSettings, mCounts.mKeys, layers, layer, index))
        mLayers[layer]->GetSoftSwitchSetting(index).SetLengthAndPackMessage(message);
    else if (InSettingsBlock(parameter, mBlocks.mLEDSettings, mCounts.mLEDs, layers, layer, index))
        mLayers[layer]->GetSoftLEDSetting(index).SetLengthAndPackMessage(message);
    else if (InSettingsBlock(parameter, mBlocks.mControllerSettings, mCounts.mControllers, layers, layer, index))
        mLayers[layer]->GetContinuousControllerSetting(UBYTE(index)).SetLengthAndPackMessage(message);
    else
        return false;
    return true;
}

// Handlers are tried from the most specific on: the fixed methods, then the settings blocks, then
// the unit's own block, and last the base class. A message that one of them takes goes no further.
void cIPCtlrManager::EntrypointMessage(cJTNetMessage &message)
{
    namespace Holder = IPControllerHolderProtocol;
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE: SetStatus(message); return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // With the recall filter on, this form of recall is dropped without a reply or a change,
        // while M_ALL_SET_CURRENT_STORE above is applied regardless.
        if (!mRecallFilter)
            SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE: GetStatus(message); return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE: UpdateCurrentStore(message); return;
    case M_CURRENT_STORE_TRACKING_CHANGES: SetTrackingChanges(message); return;
    case Holder::MANAGER_P_LCD_VIEW_KEY:
        if (message.GetLength() < 1)
            return;
        LCDViewSwitchPressed(message.GetDataBufferUBYTE(0) != 0);
        InformOtherObjects(message);
        return;
    case NRUnitObjectsProtocol::MANAGER_P_BRIGHTNESS_SWITCH:
        // Unlike the LCD view key, the press is acted on without being relayed from here.
        if (message.GetLength() >= 1)
            BrightnessSwitchPressed(message.GetDataBufferUBYTE(0) != 0);
        return;
    case Holder::MANAGER_P_CURRENT_LAYER:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: layer request without a value", GetName());
            return;
        }
        // A refused request is answered with the pending layer instead.
        LayerChanged(message.GetDataBufferUBYTE(0));
        // Layers count from 0, so with 4 layers a request for 3 is relayed and one for 4 is not.
        if (message.GetDataBufferUBYTE(0) < GetNumberOfLayers())
            InformOtherObjects(message);
        return;
    case Holder::MANAGER_P_NUMBER_OF_LAYERS:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: number of layers without a value", GetName());
            return;
        }
        // A refused count is answered with the count in force.
        if (SetNumberOfLayers(message.GetDataBufferUBYTE(0)))
            InformOtherObjects(message);
        else
            InformByteParameter(Holder::MANAGER_P_NUMBER_OF_LAYERS, GetNumberOfLayers());
        return;
    case Holder::MANAGER_P_DEFAULT_MIX:
        // Type and number are stored as a pair, so a message carrying just the type is refused and
        // the old pair stays whole.
        if (message.GetLength() < 2)
        {
            ERR_TRACE("%s: default mix channel of %d bytes refused", GetName(), int(message.GetLength()));
            return;
        }
        // Kept as sent, without a check: the screens trace a strip they
        // cannot show, and a mixer configuration change or a restore clears
        // a mix that does not exist.
        SetDefaultMixChannel(message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1));
        InformOtherObjects(message);
        return;
    default: break;
    }
    bool taken = false;
    // The factory is tested first because SettingFromMessage uses it without a check of its own.
    if (mSettingFactory != nullptr && SettingFromMessage(message, taken))
    {
        cJTNetMessage kept;
        if (taken)
            InformOtherObjects(message);
        // A setting refused: the peer hears the setting kept.
        else if (PackSettingParameter(message.mMethod, kept))
            Publish(message.mMethod, kept);
        return;
    }
    // Reached only by parameters outside the settings blocks. A true result means the unit's block
    // has dealt with the message.
    if (UnitBlockMessage(message))
        return;
    cIPCtlrManagerBase::EntrypointMessage(message);
}

// Sends one value to the object that asked for it, using the same packers as the published
// updates, so a newcomer and a longtime listener read the same layout.
void cIPCtlrManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    namespace Holder = IPControllerHolderProtocol;
    switch (sourceMethod)
    {
    case Holder::MANAGER_P_BRIGHTNESS: PackBrightness(mMessage); break;
    case Holder::MANAGER_P_NUMBER_OF_LAYERS:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(GetNumberOfLayers(), 0);
        break;
    case Holder::MANAGER_P_DEFAULT_MIX: PackDefaultMix(mMessage); break;
    case Holder::MANAGER_P_CURRENT_LAYER:
        mMessage.SetLength(1);
        // The reply carries the layer in force, where InformCurrentLayer publishes the pending
        // one.
        mMessage.SetDataBufferUBYTE(mCurrentLayer, 0);
        break;
    default:
        // The second packer is tried only if the first does not know the parameter. When neither
        // does, the base class gets the request with its original arguments and sends any reply
        // itself.
        if (!PackSettingParameter(sourceMethod, mMessage) && !PackUnitBlockParameter(sourceMethod, mMessage))
        {
            cIPCtlrManagerBase::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
            return;
        }
        break;
    }
    // The cases that break out of the switch share this ending, with the value already packed in
    // mMessage.
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}


// ---------------------------------------------------------------- status

// A status read whole: the header and, for each layer it carries, every
// key's, LED's and controller's setting, owned until applied.
struct cIPCtlrManager::sStatusLayer
{
    // An entry becomes null when its setting was refused. It stays in the vector, so the positions
    // after it still match their key numbers.
    std::vector<std::unique_ptr<cSoftSetting>> mKeys;
    std::vector<std::unique_ptr<cSoftSetting>> mLEDs;
    std::vector<std::unique_ptr<cIPCtlrContinuousControllerSetting>> mControllers;
};

// Holds the values apart from the region and the layers, so that a status refused halfway has
// changed nothing.
struct cIPCtlrManager::sStatus
{
    UBYTE mNumberOfLayers = 0;
    UBYTE mMixType = 0;
    UBYTE mMixNumber = 0;
    UWORD mBrightness = 0;
    std::vector<sStatusLayer> mLayers;
};

namespace IPCtlrManagerDetail
{
// Zero bytes read after a status's end: a record cut short reads into them
// and so ends past the status, where a whole one never does.
constexpr UWORD STATUS_READ_PADDING = 64;
} // namespace IPCtlrManagerDetail

// Changes nothing in the manager. When it returns false the status may be partly filled and has to
// be thrown away, as SetStatus does.
bool cIPCtlrManager::ReadStatus(const cJTNetMessage &message, sStatus &status) const
{
    const UWORD length = message.GetLength();
    // The upper limit keeps length plus padding within 16 bits: 65535 - 64 = 65471 is the longest
    // status that can be copied below without the sum wrapping.
    if (length < STATUS_HEADER_SIZE || length > 0xFFFF - STATUS_READ_PADDING)
    {
        ERR_TRACE("%s: status of %d bytes refused", GetName(), int(length));
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != CURRENT_VERSION)
    {
        ERR_TRACE("Version number mismatch, Version  = %d", int(version));
        return false;
    }
    status.mNumberOfLayers = message.GetDataBufferUBYTE(1);
    // This limit also protects ApplyStatus, which uses the layer numbers of the status to index
    // mLayers directly.
    if (status.mNumberOfLayers > mCounts.mMaximumLayers)
    {
        ERR_TRACE("NumberOfLayers is more than the maximum possible value");
        return false;
    }
    if (status.mNumberOfLayers == 0)
    {
        ERR_TRACE("NumberOfLayers is less than the minimum possible value");
        return false;
    }
    status.mMixType = message.GetDataBufferUBYTE(2);
    status.mMixNumber = message.GetDataBufferUBYTE(3);
    status.mBrightness = message.GetDataBufferUWORD(4);
    // A level past the last would be refused at the next boot: it alone is
    // refused, and the level in force stays.
    if (status.mBrightness > MAXIMUM_BRIGHTNESS)
    {
        ERR_TRACE("%s: status with brightness %d refused", GetName(), int(status.mBrightness));
        // Putting the present level in its place lets ApplyStatus write the field without a
        // special case.
        status.mBrightness = GetBrightnessLevel();
    }
    if (mSettingFactory == nullptr)
        return false;
    // The zeroed tail exists only in this copy. In a status of 100 bytes, a 10-byte record
    // starting at 96 takes its last 6 bytes from the tail and leaves the position at 106, which is
    // past the end.
    cJTNetMessage padded(UWORD(length + STATUS_READ_PADDING));
    std::memcpy(padded.GetDataBuffer(), message.GetDataBuffer(), length);
    std::memset(padded.GetDataBuffer() + length, 0, STATUS_READ_PADDING);
    UWORD position = STATUS_HEADER_SIZE;
    status.mLayers.resize(status.mNumberOfLayers);
    for (sStatusLayer &layer : status.mLayers)
    {
        // The factory advances the position by the size of the record it read, so a record can be
        // found only after the ones before it have been read, in PackStatus's order.
        for (UWORD i = 0; i < mCounts.mKeys; ++i)
            layer.mKeys.emplace_back(mSettingFactory->FromJTNetMessage(padded, position));
        for (UWORD i = 0; i < mCounts.mLEDs; ++i)
            layer.mLEDs.emplace_back(mSettingFactory->FromJTNetMessage(padded, position));
        for (UWORD i = 0; i < mCounts.mControllers; ++i)
            layer.mControllers.emplace_back(cIPCtlrCCSettingUtility::FromJTNetMessage(padded, position));
        // Tested before the settings are judged, so records filled up with padding are not traced
        // as bad settings. It also stops a following layer from reading further past the end; the
        // refusal itself comes after the loop.
        if (position > length)
            break;
        // A setting no boot could show leaves its key, LED or controller as
        // it was; the others stand alone. A function no factory knows loses
        // its record's length, and with it every setting after it: such a
        // status is refused whole, as a short one is.
        for (auto &setting : layer.mKeys)
            if (!SoftSettingCheck::Accept(*setting, GetName()))
            {
                // The question must be asked before the reset, which destroys the setting.
                if (SoftSettingCheck::IsUnknownFunction(*setting))
                    return false;
                setting.reset();
            }
        for (auto &setting : layer.mLEDs)
            if (!SoftSettingCheck::Accept(*setting, GetName()))
            {
                // The length of an LED record depends on its function too, so an unknown one
                // refuses the status just as a key's does.
                if (SoftSettingCheck::IsUnknownFunction(*setting))
                    return false;
                setting.reset();
            }
        // No unknown-function test is needed here, as controller records have one fixed size and a
        // bad one cannot shift those after it.
        for (auto &setting : layer.mControllers)
            if (!cIPCtlrCCSettingUtility::Accept(*setting, GetName()))
                setting.reset();
    }
    // Only running past the end is refused; bytes left over after the last setting are ignored.
    if (position > length)
    {
        ERR_TRACE("%s: status of %d bytes ends inside its settings", GetName(), int(length));
        return false;
    }
    return true;
}

void cIPCtlrManager::ApplyStatus(const sStatus &status)
{
    namespace Holder = IPControllerHolderProtocol;
    // The count goes first because it can send the current layer back to 0, and the current layer
    // decides which of the settings stored below are marked for refresh.
    SetNumberOfLayers(status.mNumberOfLayers);
    InformByteParameter(Holder::MANAGER_P_NUMBER_OF_LAYERS, GetNumberOfLayers());
    // Unlike a single default mix message, a status has its mix checked against the mixer
    // configuration, and one that does not exist is replaced by 0, 0.
    if (IsDefaultMixChannel(status.mMixType, status.mMixNumber))
        SetDefaultMixChannel(status.mMixType, status.mMixNumber);
    else
        SetDefaultMixChannel(0, 0);
    PackDefaultMix(mInformMessage);
    Publish(Holder::MANAGER_P_DEFAULT_MIX, mInformMessage);
    // Written without a range check, since ReadStatus has already replaced a level above the
    // maximum.
    WriteRegionWord(REGION_BRIGHTNESS, status.mBrightness);
    PackBrightness(mInformMessage);
    Publish(Holder::MANAGER_P_BRIGHTNESS, mInformMessage);
    // Layers beyond those in the status keep their settings.
    for (UBYTE layer = 0; layer < status.mLayers.size(); ++layer)
    {
        const sStatusLayer &read = status.mLayers[layer];
        cIPCtlrLayerData &stored = *mLayers[layer];
        // A null entry is a refused setting and leaves the stored one alone. An equal one is
        // skipped too, so recalling a status close to the present state causes few messages and
        // refreshes. The comparison must come before the store, as `stored` is the live layer.
        for (UWORD i = 0; i < mCounts.mKeys; ++i)
            if (read.mKeys[i] && *read.mKeys[i] != stored.GetSoftSwitchSetting(i))
            {
                NewSoftSwitchSetting(*read.mKeys[i], layer, i);
                read.mKeys[i]->SetLengthAndPackMessage(mInformMessage);
                // The reverse of InSettingsBlock: with 12 keys, key 3 of layer 2 goes out as the
                // base plus 2 * 12 + 3 = 27.
                Publish(UWORD(mBlocks.mSwitchSettings + layer * mCounts.mKeys + i), mInformMessage);
            }
        for (UWORD i = 0; i < mCounts.mLEDs; ++i)
            if (read.mLEDs[i] && *read.mLEDs[i] != stored.GetSoftLEDSetting(i))
            {
                NewSoftLEDSetting(*read.mLEDs[i], layer, i);
                read.mLEDs[i]->SetLengthAndPackMessage(mInformMessage);
                // The step from layer to layer is the LED count here, as each block is laid out by
                // its own number of entries.
                Publish(UWORD(mBlocks.mLEDSettings + layer * mCounts.mLEDs + i), mInformMessage);
            }
        for (UWORD i = 0; i < mCounts.mControllers; ++i)
            if (read.mControllers[i] && *read.mControllers[i] != stored.GetContinuousControllerSetting(UBYTE(i)))
            {
                NewContinuousControllerSetting(*read.mControllers[i], layer, i);
                read.mControllers[i]->SetLengthAndPackMessage(mInformMessage);
                Publish(UWORD(mBlocks.mControllerSettings + layer * mCounts.mControllers + i), mInformMessage);
            }
    }
    // Recalling a status counts as a change even when its settings all matched the stored ones.
    mStoreChanged = true;
}

bool cIPCtlrManager::SetStatus(const cJTNetMessage &message)
{
    sStatus status;
    // Reading and applying are separate steps so that a status is refused before the first value
    // is stored or published.
    if (!ReadStatus(message, status))
        return false;
    ApplyStatus(status);
    return true;
}

void cIPCtlrManager::GetStatus(const cJTNetMessage &request)
{
    // The full status is packed anew for each request, so the reply holds the values of this
    // moment. It goes only to the requester.
    PackStatus(mMessage);
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

void cIPCtlrManager::UpdateCurrentStore(const cJTNetMessage &request)
{
    // With tracking on and no change noted, an empty failure reply spares the requester a full
    // status it already has. Sending the status does not clear mStoreChanged, so later requests
    // get it in full until SetTrackingChanges is called again.
    if (mTrackingChanges && !mStoreChanged)
    {
        mMessage.SetLength(0);
        mMessage.mSource = GetHandle();
        SendReply(request.mConnectionId, request.mSource, M_REPLY_FAIL);
        return;
    }
    GetStatus(request);
}

void cIPCtlrManager::SetTrackingChanges(const cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: tracking changes without a value", GetName());
        return;
    }
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    // Turning tracking on or off both start afresh: changes made before this message no longer
    // count.
    mStoreChanged = false;
}
