/*
 * Holds a layer's settings twice: as objects in memory, which getters and validity checks use, and
 * as fixed-size records in non-volatile storage, from which they are rebuilt at the next start.
 * Construction fills the objects with defaults, then loading either replaces them from the records
 * or writes them out. After that, a setter swaps one object for a copy and rewrites the matching
 * record, so the two stay in step. Validity is worked out afresh at each question from the
 * assignment helpers, so it is not stored.
 */
#include "QVTCommon/IPCtlrLayerData.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/IPCtlrLayerDataChannelRule.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftSettingFactory.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"

#include <cstring>

namespace IPCtlrLayerDataDetail
{
// The %d needs an int, so callers cast their index before passing it to the trace.
constexpr const char *OUT_OF_BOUNDS = "Index %d out of bounds";

// The memory stays with the storage manager; the layer only keeps the pointer and never frees it.
UBYTE *Allocate(cNonVolatileStorageManager &storage, qint64 size)
{
    return static_cast<UBYTE *>(storage.AllocateBBSRAM(size));
}

// Copies byte by byte, so the target needs no alignment, and the word is stored in the machine's
// own byte order.
void WriteWord(UBYTE *at, UWORD value) { std::memcpy(at, &value, sizeof value); }
} // namespace IPCtlrLayerDataDetail

using namespace IPCtlrLayerDataDetail;

cIPCtlrLayerData::cIPCtlrLayerData(UWORD numberOfKeys, UWORD numberOfLEDs, UWORD numberOfControllers,
                                   cNonVolatileStorageManager &storage,
                                   const cSoftControlAssignmentHelpers *helpers,
                                   const cSoftSettingFactoryBase *factory, UWORD lcdViewKeyIndex)
    : mNumberOfKeys(numberOfKeys), mNumberOfLEDs(numberOfLEDs), mNumberOfControllers(numberOfControllers),
      mHelpers(helpers), mFactory(factory)
{
    // Every slot gets an object here, since the getters and the storing code dereference slots
    // without a null test.
    for (UWORD i = 0; i < mNumberOfKeys; ++i)
        mKeySettings.emplace_back(new cUnusedSoftSetting(RGB_LED_OFF));
    for (UWORD i = 0; i < mNumberOfLEDs; ++i)
        mLEDSettings.emplace_back(new cUnusedSoftSetting(RGB_LED_OFF));
    for (UWORD i = 0; i < mNumberOfControllers; ++i)
        mControllerSettings.emplace_back(new cIPCtlrContinuousControllerSetting);
    // A layer without keys has no place for the LCD view, so the index is not even checked and
    // nothing is traced.
    if (mNumberOfKeys != 0)
    {
        const cIPCtlrLCDViewSoftSetting lcdView(SOFT_FUNCTION_IP_CTLR_LCD_VIEW, RGB_LED_WHITE);
        if (lcdViewKeyIndex < mNumberOfKeys)
            mKeySettings[lcdViewKeyIndex].reset(lcdView.CreateNewCopy());
        else
            ERR_TRACE(OUT_OF_BOUNDS, int(lcdViewKeyIndex));
        // There may be fewer LEDs than keys. With 10 keys, 8 LEDs and index 9, the key gets the
        // LCD view and the LED is passed over without a trace.
        if (lcdViewKeyIndex < mNumberOfLEDs)
            mLEDSettings[lcdViewKeyIndex].reset(lcdView.CreateNewCopy());
    }
    // Has to come after the defaults: loading indexes the filled vectors, and with wrong sentinels
    // it stores exactly what they hold, the LCD view included.
    LoadFromNonVolatileStorage(storage);
    // Keys and LEDs share this one fallback object; controllers have their own.
    mInvalidKeySetting.reset(new cUnusedSoftSetting(RGB_LED_OFF));
    mInvalidControllerSetting.reset(new cIPCtlrContinuousControllerSetting);
}

// Defined here because the header only declares the setting classes, and unique_ptr needs the
// complete types to delete them.
cIPCtlrLayerData::~cIPCtlrLayerData() = default;

// Each call asks the manager for five regions again. With 10 keys, 10 LEDs and 4 controllers the
// record regions take 420, 420 and 48 bytes. Changing a record size or the order moves everything
// that follows.
void cIPCtlrLayerData::LoadFromNonVolatileStorage(cNonVolatileStorageManager &storage)
{
    mSentinelBeginning = Allocate(storage, sizeof(UWORD));
    mKeyRecords = Allocate(storage, qint64(KEY_RECORD_SIZE) * mNumberOfKeys);
    mLEDRecords = Allocate(storage, qint64(KEY_RECORD_SIZE) * mNumberOfLEDs);
    mControllerRecords = Allocate(storage, qint64(CONTROLLER_RECORD_SIZE) * mNumberOfControllers);
    mSentinelEnd = Allocate(storage, sizeof(UWORD));
    if (storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END,
                                    "IP Controller Layer"))
    {
        // Without a factory the loop ends at once: the settings in memory keep their defaults and
        // the stored records are left as they are.
        for (UWORD i = 0; i < mNumberOfKeys && mFactory != nullptr; ++i)
            mKeySettings[i].reset(mFactory->FromBBSRAM(mKeyRecords + KEY_RECORD_SIZE * i));
        for (UWORD i = 0; i < mNumberOfLEDs && mFactory != nullptr; ++i)
            mLEDSettings[i].reset(mFactory->FromBBSRAM(mLEDRecords + KEY_RECORD_SIZE * i));
        // Controllers are rebuilt by a static utility, so they load even when there is no factory.
        for (UWORD i = 0; i < mNumberOfControllers; ++i)
            mControllerSettings[i].reset(
                cIPCtlrCCSettingUtility::FromBBSRAM(mControllerRecords + CONTROLLER_RECORD_SIZE * i));
        return;
    }
    // Writing the sentinel words lets the next load accept the layer and read the records stored
    // below.
    WriteWord(mSentinelBeginning, SENTINEL_BEGINNING);
    WriteWord(mSentinelEnd, SENTINEL_END);
    for (UWORD i = 0; i < mNumberOfKeys; ++i)
        StoreKeyRecord(mKeyRecords, i, *mKeySettings[i]);
    for (UWORD i = 0; i < mNumberOfLEDs; ++i)
        StoreKeyRecord(mLEDRecords, i, *mLEDSettings[i]);
    for (UWORD i = 0; i < mNumberOfControllers; ++i)
        StoreControllerRecord(i);
}

// Serves both keys and LEDs, depending on the block passed. Record 3 starts 126 bytes into its
// block. The index is not checked here, so callers do that first.
void cIPCtlrLayerData::StoreKeyRecord(UBYTE *block, UWORD index, const cSoftSetting &setting)
{
    // The position counts from the start of this record, not of the block, and the record size is
    // passed along with it as the limit.
    UWORD position = 0;
    setting.WriteToBBSRAM(block + KEY_RECORD_SIZE * index, position, KEY_RECORD_SIZE);
}

// Writes the object already held at the index, so a setter has to replace it before calling this.
// Record 5 starts at byte 60.
void cIPCtlrLayerData::StoreControllerRecord(UWORD index)
{
    UWORD position = 0;
    mControllerSettings[index]->WriteToBBSRAM(mControllerRecords + CONTROLLER_RECORD_SIZE * index, position,
                                              CONTROLLER_RECORD_SIZE);
}

// ---------------------------------------------------------------- setters

void cIPCtlrLayerData::NewSoftSwitchSetting(const cSoftSetting &setting, UWORD index)
{
    if (index >= mNumberOfKeys)
    {
        ERR_TRACE(OUT_OF_BOUNDS, int(index));
        return;
    }
    // The copy is made before the old object is deleted, so a caller may pass the very setting
    // held in this slot. References handed out earlier for this index end here.
    mKeySettings[index].reset(setting.CreateNewCopy());
    // Stores from the slot, not from the argument, which may have been the object just deleted.
    StoreKeyRecord(mKeyRecords, index, *mKeySettings[index]);
}

void cIPCtlrLayerData::NewSoftLEDSetting(const cSoftSetting &setting, UWORD index)
{
    if (index >= mNumberOfLEDs)
    {
        ERR_TRACE(OUT_OF_BOUNDS, int(index));
        return;
    }
    mLEDSettings[index].reset(setting.CreateNewCopy());
    StoreKeyRecord(mLEDRecords, index, *mLEDSettings[index]);
}

void cIPCtlrLayerData::NewSoftContinuousControllerSetting(const cIPCtlrContinuousControllerSetting &setting,
                                                          UWORD index)
{
    if (index >= mNumberOfControllers)
    {
        ERR_TRACE(OUT_OF_BOUNDS, int(index));
        return;
    }
    // The caller keeps its own setting; the slot owns the copy and frees the one it replaces.
    mControllerSettings[index].reset(setting.CreateNewCopy());
    StoreControllerRecord(index);
}

// ---------------------------------------------------------------- getters

const cSoftSetting &cIPCtlrLayerData::GetSoftSwitchSetting(UWORD index) const
{
    // The reference lasts until this slot is set again or the layer is reloaded.
    if (index < mNumberOfKeys)
        return *mKeySettings[index];
    ERR_TRACE(OUT_OF_BOUNDS, int(index));
    return *mInvalidKeySetting;
}

const cSoftSetting &cIPCtlrLayerData::GetSoftLEDSetting(UWORD index) const
{
    if (index < mNumberOfLEDs)
        return *mLEDSettings[index];
    ERR_TRACE(OUT_OF_BOUNDS, int(index));
    return *mInvalidKeySetting;
}

const cIPCtlrContinuousControllerSetting &cIPCtlrLayerData::GetContinuousControllerSetting(UBYTE index) const
{
    if (index < mNumberOfControllers)
        return *mControllerSettings[index];
    ERR_TRACE(OUT_OF_BOUNDS, int(index));
    return *mInvalidControllerSetting;
}

// ---------------------------------------------------------------- validity

bool cIPCtlrLayerData::IsSoftSwitchSettingValid(UWORD index) const
{
    if (index < mNumberOfKeys)
        return SoftSettingChannelsAreValid(*mKeySettings[index]);
    ERR_TRACE(OUT_OF_BOUNDS, int(index));
    return false;
}

bool cIPCtlrLayerData::IsSoftLEDSettingValid(UWORD index) const
{
    if (index < mNumberOfLEDs)
        return SoftSettingChannelsAreValid(*mLEDSettings[index]);
    ERR_TRACE(OUT_OF_BOUNDS, int(index));
    return false;
}

bool cIPCtlrLayerData::IsContinuousControllerSettingValid(UBYTE index) const
{
    if (index < mNumberOfControllers)
        return SoftCCSettingChannelsAreValid(*mControllerSettings[index]);
    ERR_TRACE(OUT_OF_BOUNDS, int(index));
    return false;
}

// Without helpers the answer is false, and the null test stops the call from being made.
bool cIPCtlrLayerData::IsVisible(const sChannelStripKey &key) const
{
    return mHelpers != nullptr && mHelpers->ChannelIsNotHidden(key);
}

// Leaves the decision to the shared channel rule, choosing its variant for IP controllers. Null
// helpers are passed on as they are.
bool cIPCtlrLayerData::SoftSettingChannelsAreValid(const cSoftSetting &setting) const
{
    return IPCtlrLayerDataChannelRule::SoftSettingChannelsAreValid(setting, mHelpers,
                                                                   IPCtlrLayerDataChannelRule::RULE_OF_IP_CONTROLLER);
}

bool cIPCtlrLayerData::SoftCCSettingChannelsAreValid(const cIPCtlrContinuousControllerSetting &setting) const
{
    switch (setting.GetFunction())
    {
    // An unused controller counts as not valid, so callers can't tell it from one whose strip is
    // hidden.
    case IPCTLR_CC_UNUSED: return false;
    case IPCTLR_CC_INPUT_LEVEL:
    case IPCTLR_CC_MIX_LEVEL:
    case IPCTLR_CC_DCA_LEVEL:
    case IPCTLR_CC_PAN:
    case IPCTLR_CC_GAIN: return IsVisible(setting.GetFirstKey());
    case IPCTLR_CC_AUX_SEND_LEVEL:
    case IPCTLR_CC_FX_SEND_LEVEL:
    case IPCTLR_CC_MATRIX_SEND_LEVEL:
    case IPCTLR_CC_AUX_SEND_PAN:
    case IPCTLR_CC_FX_SEND_PAN:
    // A send names two strips and needs both: if the first is visible and the second hidden, the
    // setting is not valid.
    case IPCTLR_CC_MATRIX_SEND_PAN: return IsVisible(setting.GetFirstKey()) && IsVisible(setting.GetSecondKey());
    // These are accepted without asking the helpers, so they are valid even while no helpers are
    // set.
    default: return true; // above 11: source selectors, scene select and later functions
    }
}
