/*
 * Runs the surface's bank switchers as one networked object and keeps banks, strips and spill
 * manager in step with the shared settings, the selected channel and the selected mix.
 * EntrypointMessage checks incoming messages, writes the store and tells the strips and banks;
 * peers hear of changes through PublishBytes or InformOtherObjects. Settings live in mStore, and
 * the part the strips use is mirrored in mSettings, which the channels object gets by pointer, so
 * the mirror has to be refreshed before strips are told. The spill manager shares fields of the
 * same store. Much of the store also travels as one versioned status block.
 */
#include "Surface/Core/BankSwitcher/BankSwitcherManager.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/FollowPanSettingsProtocol.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/RGBLEDColours.h"
#include "QVTCommon/SoftSettings/SoftSettingCheck.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/BankSwitcher/SpillManager.h"
#include "Surface/Core/BankSwitcher/SurfaceFollowPanSettings.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include <cstdio>
#include <cstring>
#include <string>

const char *const cBankSwitcherManager::OBJECT_NAME = BankSwitcherProtocol::OBJECT_NAME;

namespace BankSwitcherManagerDetail
{
constexpr UBYTE THIRD_BANK = 3;
constexpr int PERMISSION_GEQ_FLIP = 19;
// Status lengths by version 1 to 5.
constexpr int STATUS_LENGTHS[6] = {0, 27, 33, 34, 35, 37};
constexpr const char *PAFL_LED = SurfaceObjectNames::PAFL_LED;
constexpr const char *MAIN_METER_LEFT = SurfaceObjectNames::MAIN_METER_LEFT;
constexpr const char *MAIN_METER_RIGHT = SurfaceObjectNames::MAIN_METER_RIGHT;
// First parameter of the mix meters. GetPAFLLinks adds the number of meters that lie before the
// PAFLs and the place of the wanted PAFL to it.
constexpr UWORD PAFL_METERS = MeteringRepeaterProtocol::P_MIX_POST_FADER_METERS;
// Linked to both main meters when the wanted PAFL is not in the mixer configuration, so they show
// silence instead of the level of some unrelated mix.
constexpr UWORD NO_PAFL_METER = MeteringRepeaterProtocol::P_SILENCE_METER;

// False, with a trace, for a display mode or an encoder function that no
// key of its group selects.
bool IsDisplayModeTaken(SLONG mode)
{
    if (BankSwitcherProtocol::IsDisplayMode(mode))
        return true;
    ERR_TRACE("%s: display mode %d refused", BankSwitcherProtocol::OBJECT_NAME, int(mode));
    return false;
}

bool IsRotaryFunctionTaken(SLONG function)
{
    if (BankSwitcherProtocol::IsRotaryFunction(function))
        return true;
    ERR_TRACE("%s: encoder function %d refused", BankSwitcherProtocol::OBJECT_NAME, int(function));
    return false;
}

// Modes whose colour counts for a change of a custom rotary record.
bool ColourMatters(UBYTE mode) { return mode == 1 || (mode >= 3 && mode <= 7) || (mode >= 9 && mode <= 12); }
} // namespace BankSwitcherManagerDetail

// The order of the steps matters: the store is made valid first, then mirrored, then shown to the
// strips. The banks follow, and last the spill manager, which needs finished banks and pointers
// into the store. Links are requested at the end, when everything they lead to inside this manager
// exists.
cBankSwitcherManager::cBankSwitcherManager(const sSetup &setup)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mSetup(setup)
{
    // Without a storage manager the settings sit in a member of this object. They then work as
    // usual but start from the defaults at each construction.
    if (setup.mStorage != nullptr)
        mStore = static_cast<sStore *>(setup.mStorage->AllocateBBSRAM(sizeof(sStore)));
    else
        mStore = &mScratchStore;
    // Scratch memory counts as damaged on purpose, so that it gets the defaults too.
    const bool intact =
        setup.mStorage == nullptr
            ? false
            : setup.mStorage->AreSentinelsCorrect(&mStore->mBeginSentinel, SENTINEL_BEGINNING, &mStore->mEndSentinel,
                                                  SENTINEL_END, OBJECT_NAME);
    if (!intact)
        LoadDefaults();
    // Correct sentinels only show that the two ends of the store are whole. The values between
    // them are still checked before anything is derived from them.
    RepairStoredSettings();
    RefreshSettings();
    if (mSetup.mChannels != nullptr)
    {
        // The channels object gets the address of mSettings, not a copy made here. That address
        // has to stay valid until the destructor takes it back.
        mSetup.mChannels->SetSurfaceSettings(&mSettings);
        // The strips link under the rack's prefix, ask the surface's user
        // for permission and show their notices through this manager.
        sStripServices &services = mSetup.mChannels->GetServices();
        // These services are filled in before the banks are built, because the banks are given the
        // same channels object and the strips behind it use them.
        services.mRackPrefix = mSetup.mRackPrefix;
        services.mPermission = mSetup.mPermission;
        services.mPermissionBlocked = mSetup.mPermissionBlocked;
        services.mNotification = [this](int notification) { AssignModeChanged(true, UWORD(notification)); };
        // The spill manager is created further down, so this callback can exist before it does.
        // The null check covers that time, as does the one in the follow pan query below.
        services.mDCAMembershipChanged = [this](UBYTE dca) {
            if (mSpill != nullptr)
                mSpill->InformDCAAssign(dca);
        };
        services.mGEQWithdrawn = [this](const cChannelStripControl *strip) { CancelFlipFaderGEQ(strip); };
        mSetup.mChannels->SetFollowPanQuery(
            [this](UBYTE mix) { return mFollowPanSettings != nullptr && IsMixNumberFollowPanOn(mix); });
    }

    // Each bank gets the same shared collaborators and its own place on the hardware. Without a
    // hardware description the name, unit type, strip count and strip offset keep the defaults of
    // the setup struct, and the name is then made up below.
    for (int b = 0; b < NUMBER_OF_BANKS; ++b)
    {
        const eBank bank = eBank(b);
        cBankSwitcher::sSetup bankSetup;
        bankSetup.mOwner = this;
        bankSetup.mLEDs = setup.mLEDs;
        bankSetup.mBank = bank;
        bankSetup.mDisplays = setup.mDisplays;
        bankSetup.mStorage = setup.mStorage;
        bankSetup.mChannels = setup.mChannels;
        bankSetup.mRackPrefix = setup.mRackPrefix;
        bankSetup.mMakeLinks = setup.mMakeLinks;
        if (setup.mHardware != nullptr)
        {
            bankSetup.mName = setup.mHardware->GetBankSwitcherName(bank);
            bankSetup.mUnitType = setup.mHardware->GetUnitType();
            bankSetup.mStrips = setup.mHardware->GetNumberOfStripsForBank(bank);
            bankSetup.mStripOffset = setup.mHardware->GetStripOffsetForBank(bank);
        }
        // A bank needs a name to be reached as a network object. Numbering starts at one here, so
        // bank 0 becomes "Bank Switcher 1".
        if (bankSetup.mName.empty())
        {
            char name[OBJECT_PATH_SIZE];
            std::snprintf(name, sizeof name, "Bank Switcher %d", b + 1);
            bankSetup.mName = name;
        }
        mBanks[b] = MakeNetObject<cBankSwitcher>(bankSetup);
    }
    {
        // The spill manager gets plain pointers to the banks, which stay owned by mBanks. It
        // therefore has to be built after them and go before them.
        cSpillManager::sParticipants spill;
        spill.mOwner = this;
        spill.mChannels = setup.mChannels;
        for (int b = 0; b < NUMBER_OF_BANKS; ++b)
            spill.mBanks[b] = mBanks[b].get();
        // These are addresses inside the store, not values. A spill setting written to the store,
        // as SetStatus does, is thus seen by the spill manager without a further call.
        mSpill = std::make_unique<cSpillManager>(
            cSpillManager::sSettings{&mStore->mSpillModeActive, &mStore->mSpillOrder, &mStore->mSpillLayout,
                                     mStore->mSpillBanks, &mStore->mSpillDirection, &mStore->mSpillKeepFrozen,
                                     &mStore->mSpillPlaceDCA},
            spill);
    }
    mFollowPanSettings = MakeNetObject<cSurfaceFollowPanSettings>();
    // The stored PAFL link flags reach the banks here for the first time. Later changes come
    // through EntrypointMessage and SetStatus, which call this again.
    CopyLinkFlagsToBanks();
    if (mSetup.mMakeLinks)
    {
        CreateAssignments();
        LinkPAFL(0);
    }
}

// Undoes the constructor's registrations before any member goes. The callbacks capture this
// manager and the settings pointer leads into it, so the channels object, which is not owned here,
// must not keep them.
cBankSwitcherManager::~cBankSwitcherManager()
{
    if (mSetup.mChannels != nullptr)
    {
        mSetup.mChannels->SetSurfaceSettings(nullptr);
        mSetup.mChannels->GetServices().mNotification = nullptr;
        mSetup.mChannels->GetServices().mDCAMembershipChanged = nullptr;
        mSetup.mChannels->GetServices().mGEQWithdrawn = nullptr;
        mSetup.mChannels->SetFollowPanQuery(nullptr);
    }
    // The spill manager holds plain pointers to the banks and goes first, so that it cannot reach
    // a destroyed one.
    mSpill.reset();
    for (auto &bank : mBanks)
        bank.reset();
    mFollowPanSettings.reset();
}

// The settings are keyed by strip, the question is asked by mix number, so each key is translated
// through the current mixer configuration. The first setting whose strip exists and has this mix
// number decides; with no match the answer is false. The caller must make sure that the follow pan
// settings object exists.
bool cBankSwitcherManager::IsMixNumberFollowPanOn(UBYTE mix) const
{
    const sMixerConfigurationSettings configuration = MixerConfiguration();
    for (const sFollowPanSetting &setting : mFollowPanSettings->GetFollowPanSettings())
        if (configuration.DoesMixChannelExist(setting.mChannelStripKey) &&
            configuration.GetNumberOfMixChannel(setting.mChannelStripKey) == mix)
            return setting.mFollow;
    return false;
}

// Zero is the default for most settings, so the store is cleared as a whole and just the
// exceptions are set. A new setting whose default is not zero has to be added here. The clearing
// wipes the sentinels too, which is why they are written again at the end.
void cBankSwitcherManager::LoadDefaults()
{
    std::memset(mStore, 0, sizeof(sStore));
    mStore->mRTAPeakBand = 1;
    mStore->mGEQValuesOnDisplays = 1;
    // Banks 0 and 1 take part in a spill by default; the last bank stays out of it through the
    // zero fill.
    mStore->mSpillBanks[0] = 1;
    mStore->mSpillBanks[1] = 1;
    mStore->mSpillPlaceDCA = 1;
    mStore->mBeginSentinel = SENTINEL_BEGINNING;
    mStore->mEndSentinel = SENTINEL_END;
}

// A damaged store, an old show or an older build that kept what a peer sent
// can leave settings out of range; each goes back to its default (0), told
// in one line.
void cBankSwitcherManager::RepairStoredSettings()
{
    std::string repaired;
    // Notes the bad value before it overwrites it, so the trace still shows what was stored.
    // Several bad values are joined by commas into the one line.
    auto repair = [&](auto &slot, bool legal, const char *what) {
        if (legal)
            return;
        repaired += std::string(repaired.empty() ? "" : ", ") + what + " " + std::to_string(int(slot));
        slot = 0;
    };
    repair(mStore->mPAFLNumber, mStore->mPAFLNumber < NUMBER_OF_PAFL_NUMBERS, "PAFL number");
    repair(mStore->mDisplayMode, BankSwitcherProtocol::IsDisplayMode(mStore->mDisplayMode), "display mode");
    repair(mStore->mRotaryFunction, BankSwitcherProtocol::IsRotaryFunction(mStore->mRotaryFunction),
           "encoder function");
    if (!repaired.empty())
        ERR_TRACE("%s: stored %s out of range, reset to 0", OBJECT_NAME, repaired.c_str());
}

// Mirrors the stored values into the struct the strips read. It has to run after a change of the
// rotary function, the display mode or a custom rotary and before the strips are told, or they
// would act on the old value. The talkback and scene safe assign flags are not touched, since they
// exist in mSettings alone.
void cBankSwitcherManager::RefreshSettings()
{
    mSettings.mRotaryFunction = UBYTE(mStore->mRotaryFunction);
    mSettings.mTextDisplayMode = UBYTE(mStore->mDisplayMode);
    mSettings.mNoSendsOnFaders = mStore->mNoSendsOnFaders != 0;
    for (int i = 0; i < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES; ++i)
    {
        const sCustomRotaryRecord &record = mStore->mCustomRotaries[i];
        mSettings.mCustomRotaries[i].mMode = UBYTE(record.mMode);
        mSettings.mCustomRotaries[i].mChannel = sStripConfig{eChannelStripType(UBYTE(record.mType)), record.mNumber};
        mSettings.mCustomRotaries[i].mColour = UBYTE(record.mColour);
    }
}

// The banks keep their own copy of the three flags, so a change in the store has no effect on them
// until this has run.
void cBankSwitcherManager::CopyLinkFlagsToBanks()
{
    for (auto &bank : mBanks)
        bank->SetLinkFlags(mStore->mLinkPAFLToSelect != 0, mStore->mLinkInputPAFLToMix != 0,
                           mStore->mLinkMixPAFLToMix != 0);
}

// Asks the callback anew on every call, so the answer can differ before and after a configuration
// change. Code that needs the earlier figures has to keep them itself, as LinkPAFL does. With no
// callback the default configuration applies.
sMixerConfigurationSettings cBankSwitcherManager::MixerConfiguration() const
{
    return mSetup.mMixerConfiguration ? mSetup.mMixerConfiguration() : sMixerConfigurationSettings::Default();
}

// Gives null for a number outside the banks, so callers can pass on a bank from elsewhere and test
// the result. The manager keeps ownership.
cBankSwitcher *cBankSwitcherManager::GetBankSwitcher(eBank bank) const
{
    return bank >= 0 && bank < NUMBER_OF_BANKS ? mBanks[bank].get() : nullptr;
}

// ---- Links -----------------------------------------------------------------

void cBankSwitcherManager::CreateAssignments()
{
    // Requests just the manager's own links. The PAFL links are made by LinkPAFL, because they
    // have to be taken off and made again when the PAFL number or the mixer configuration changes.
    for (const sBankLink &l : GetOwnAssignments())
        RequestParameterLink(l.mSource, l.mSourceParameter, l.mDestination, l.mDestinationParameter, l.mSync,
                             l.mBidirectional);
}

std::vector<sBankLink> cBankSwitcherManager::GetOwnAssignments() const
{
    // Objects on the rack are addressed with this prefix before their name, while those of the
    // surface go by their plain name.
    const std::string rack = mSetup.mRackPrefix;
    // The two keys work in one direction, into this object. Display mode and encoder function are
    // linked both ways, so a key press reaches this object and a mode set elsewhere reaches the
    // key group.
    std::vector<sBankLink> links = {
        {SurfaceObjectNames::GEQ_FADER_FLIP_SWITCH, SurfaceObjectNames::SWITCH_VALUE, OBJECT_NAME, P_GEQ_FLIP, false,
         false},
        {SurfaceObjectNames::HOME_SWITCH, SurfaceObjectNames::SWITCH_VALUE, OBJECT_NAME, P_HOME, false, false},
        {OBJECT_NAME, P_DISPLAY_MODE, SurfaceObjectNames::VIEW_SWITCH_MANAGER, SurfaceObjectNames::RADIO_SELECTION,
         true, true},
        {OBJECT_NAME, P_ROTARY_FUNCTION, SurfaceObjectNames::ENCODER_FUNCTION_SWITCH_MANAGER,
         SurfaceObjectNames::RADIO_SELECTION, true, true},
        {OBJECT_NAME, P_HEADPHONE_SOURCE, rack + ChannelMapperProtocol::OBJECT_NAME,
         ChannelMapperProtocol::P_SURFACE_HEADPHONE_PAFL, true, false},
        {rack + FollowPanSettingsProtocol::OBJECT_NAME, FollowPanSettingsProtocol::P_SETTINGS,
         cSurfaceFollowPanSettings::OBJECT_NAME, cSurfaceFollowPanSettings::P_SETTINGS, true, false}};
    // The rack's channel selector serving this surface, when the rack has one.
    if (mSetup.mChannelSelectorNumber != NO_CHANNEL_SELECTOR)
    {
        // Selector numbers count from zero but names from one, so number 0 gives the name that
        // ends in the format's 1.
        char selector[OBJECT_PATH_SIZE];
        std::snprintf(selector, sizeof selector, ChannelSelectorProtocol::SELECTOR_NAME_FORMAT,
                      int(mSetup.mChannelSelectorNumber) + 1);
        links.push_back(
            {OBJECT_NAME, P_PAFL_NUMBER, rack + selector, ChannelSelectorProtocol::PARAM_PAFL_NUMBER, true, false});
    }
    return links;
}

// Lists what is linked now, in the order own links, PAFL links, then those of each bank. It uses
// mLinkedPAFLNumber and not the stored number, as that is the one the PAFL links were last made
// for.
std::vector<sBankLink> cBankSwitcherManager::GetAssignments() const
{
    std::vector<sBankLink> links = GetOwnAssignments();
    const std::vector<sBankLink> pafl = GetPAFLLinks(mLinkedPAFLNumber);
    links.insert(links.end(), pafl.begin(), pafl.end());
    for (const auto &bank : mBanks)
    {
        const std::vector<sBankLink> own = bank->GetAssignments();
        links.insert(links.end(), own.begin(), own.end());
    }
    return links;
}

// Builds the links from the PAFL's LED and from its two meters to the main meters. The result
// depends on mPAFLCount and mMeterBase as well as on the number, so the same three values give the
// same links again, which is what LinkPAFL relies on to remove them.
std::vector<sBankLink> cBankSwitcherManager::GetPAFLLinks(UBYTE number) const
{
    using namespace BankSwitcherManagerDetail;
    UWORD left = NO_PAFL_METER;
    UWORD right = NO_PAFL_METER;
    if (number < mPAFLCount)
    {
        // Each PAFL has a left and a right meter side by side. With a base of 13, PAFL number 1
        // gets left at 13 + 2 = 15 past the first mix meter and right at 16.
        left = UWORD(mMeterBase + 2 * number + PAFL_METERS);
        right = UWORD(left + 1);
    }
    return {{mSetup.mRackPrefix + DCALevelsAndMutesProtocol::OBJECT_NAME, DCALevelsAndMutesProtocol::PAFLActive(number),
             PAFL_LED, SurfaceObjectNames::LED_STATE, true, false},
            {MeteringRepeaterProtocol::OBJECT_NAME, left, MAIN_METER_LEFT,
             SurfaceObjectNames::METER_VALUE_NO_BALLISTICS, false, false},
            {MeteringRepeaterProtocol::OBJECT_NAME, right, MAIN_METER_RIGHT,
             SurfaceObjectNames::METER_VALUE_NO_BALLISTICS, false, false}};
}

// Makes the links for the stored PAFL number, or with a non-zero argument removes those made last.
// Removal must name exactly what was linked, so it uses the remembered number, count and base and
// leaves them alone; making links is what renews them. Call it with 1 before the stored number
// changes, then with 0.
void cBankSwitcherManager::LinkPAFL(UBYTE remove)
{
    const bool off = remove != 0;
    UBYTE number = mStore->mPAFLNumber;
    if (off)
        number = mLinkedPAFLNumber;
    else
    {
        const sMixerConfigurationSettings mixer = MixerConfiguration();
        mPAFLCount = mixer.mNumberOfPAFLs;
        // Counts the meters that lie before those of the PAFLs: one for each mono mix and main
        // channel, two for each stereo mix. With 4 mono groups, 2 mono auxes, 3 main channels and
        // 2 stereo groups this is 4 + 2 + 3 + 2 * 2 = 13.
        mMeterBase = UBYTE(mixer.mNumberOfMonoGroups + mixer.mNumberOfMonoFXSends + mixer.mNumberOfMonoAuxes +
                           mixer.GetNumberOfMainMixChannels() +
                           2 * (mixer.mNumberOfStereoGroups + mixer.mNumberOfStereoFXSends + mixer.mNumberOfStereoAuxes));
        mLinkedPAFLNumber = number;
    }
    for (const sBankLink &l : GetPAFLLinks(number))
        RequestParameterLink(l.mSource, l.mSourceParameter, l.mDestination, l.mDestinationParameter, l.mSync,
                             l.mBidirectional, off);
}

// ---- Start-up and configuration --------------------------------------------

void cBankSwitcherManager::ComputeDefaultMix()
{
    const sMixerConfigurationSettings mixer = MixerConfiguration();
    mDefaultMix = sStripConfig{mixer.GetNumberOfMainMixChannels() > 0 ? MAIN_CHANNEL : NO_CHANNEL_STRIP, 0};
}

// Brings up the strips first, then the banks, and only then makes the first selections, which are
// sent to both. A second call does nothing, so selections made since start-up are kept.
void cBankSwitcherManager::InitialEnquiryComplete()
{
    if (mStarted)
        return;
    mStarted = true;
    mSelected = mSetup.mChannels != nullptr ? mSetup.mChannels->GetUnusedChannel() : nullptr;
    if (mSetup.mChannels != nullptr)
        mSetup.mChannels->InitialEnquiryComplete();
    for (auto &bank : mBanks)
        bank->InitialEnquiryComplete();
    ComputeDefaultMix();
    SelectDefaultMixChannel();
    // With no channels object mSelected is null here, and the call ends with a trace and no
    // selection.
    SelectChannelControl(mSelected);
}

// Handles a new set of input strips in one go: let go of the old strips, have the channels object
// rebuild them, then load the banks and select again. The default mix is not worked out anew,
// because it depends on the mixer configuration alone.
void cBankSwitcherManager::NewInputConfiguration()
{
    // A spill's members and its flashing DCA are strips about to go.
    mSpill->Unspill();
    for (auto &bank : mBanks)
        bank->ClearChannels();
    // This would point to a strip that is about to go. Until the selection at the end, the methods
    // that use it have to cope with null.
    mSelected = nullptr;
    if (mSetup.mChannels != nullptr)
        mSetup.mChannels->NewInputConfiguration();
    SelectDefaultMixChannel();
    for (auto &bank : mBanks)
        bank->ReloadStrips();
    if (mSetup.mChannels != nullptr)
        SelectChannelControl(mSetup.mChannels->GetUnusedChannel());
}

void cBankSwitcherManager::ReloadAllStrips()
{
    for (auto &bank : mBanks)
        bank->ReloadStrips();
}

void cBankSwitcherManager::UpdateSurfaceToNewLayer()
{
    // A slot of mBanks is still empty while the constructor fills the array, so each one is tested
    // here.
    for (auto &bank : mBanks)
        if (bank)
            bank->UpdateSurfaceToNewLayer();
}

// First half of a mixer configuration change. It lets go of the strips while they still exist, and
// NewMixerConfiguration must follow to select and link again. In between no channel is selected,
// although mChannelSelected stays set.
void cBankSwitcherManager::MixerConfigurationChanging()
{
    mSpill->Unspill();
    for (auto &bank : mBanks)
        bank->ClearChannels();
    mSelected = nullptr;
}

// Second half of the change, to be called when the new configuration can be read. The default mix
// has to be worked out before it is selected, and the selections come after and before the banks
// take up the configuration as written.
void cBankSwitcherManager::NewMixerConfiguration()
{
    ComputeDefaultMix();
    SelectDefaultMixChannel();
    for (auto &bank : mBanks)
        bank->NewMixerConfiguration();
    if (mSetup.mChannels != nullptr)
        SelectChannelControl(mSetup.mChannels->GetUnusedChannel());
    // The old links are still removed correctly after the change, because the count and meter base
    // from the time of linking are kept until the call that makes the new ones.
    LinkPAFL(1);
    LinkPAFL(0);
}

// The flags for the banks start at the third byte: bank 0 reads byte 2, bank 1 byte 3 and so on. A
// filter too short for a bank switches that bank's filter off, so {0, 0, 1} sets it for bank 0
// alone.
void cBankSwitcherManager::SetRecallFilters(const std::vector<UBYTE> &filter)
{
    for (int b = 0; b < NUMBER_OF_BANKS; ++b)
    {
        const size_t byte = size_t(2 + b);
        mBanks[b]->SetRecallFilter(byte < filter.size() && filter[byte] != 0);
    }
}

// Ends a spill first, then goes back to the default mix, the unused channel and layer 0 on the
// banks. The stored settings, such as spill mode and layer links, are left as they are.
void cBankSwitcherManager::HomeKeyPressed()
{
    mSpill->Unspill();
    SelectDefaultMixChannel();
    if (mSetup.mChannels != nullptr)
        SelectChannelControl(mSetup.mChannels->GetUnusedChannel());
    for (auto &bank : mBanks)
        bank->SetCurrentLayer(0);
}

// ---- Selections and layers -------------------------------------------------

void cBankSwitcherManager::SelectChannelControl(cChannelStripControl *control)
{
    if (control == nullptr)
    {
        ERR_TRACE("Attempt to select non-existant channel");
        return;
    }
    mSelected = control;
    // Set from the first selection on and not cleared again. It tells a selection not yet made
    // from one that is briefly missing during a configuration change.
    mChannelSelected = true;
    for (auto &bank : mBanks)
        bank->OnSelectedChannel(control);
    PublishSelectedChannel();
}

void cBankSwitcherManager::PublishSelectedChannel()
{
    if (mSelected == nullptr)
        return;
    // The third byte, the rack channel, is for listeners; a message that sets the selection needs
    // the first two alone.
    const UBYTE bytes[3] = {UBYTE(mSelected->GetConfig().mType), mSelected->GetConfig().mNumber,
                            mSelected->GetRackChannel()};
    PublishBytes(P_SELECTED_CHANNEL, bytes, 3);
}

// Remembers where the last select key was pressed and tells the peers. Strip and bank go into the
// store, the layer just into a member, so the layer is not kept with the other two.
void cBankSwitcherManager::StripSelected(UBYTE strip, eBank bank, UBYTE layer)
{
    mStore->mLastSelectedStrip = strip;
    mStore->mLastSelectedBank = bank;
    mLastSelectedLayer = layer;
    const UBYTE bytes[3] = {strip, UBYTE(bank), layer};
    PublishBytes(P_LAST_SELECTED_STRIP, bytes, 3);
}

// Selects the mix the surface works on, unless the press is on a DCA in spill mode, which starts
// or ends a spill instead. Bank, layer and strip tell where the key is and matter for a DCA only.
void cBankSwitcherManager::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mix, eBank bank,
                                            UBYTE layer, UBYTE strip)
{
    // The place of a DCA is noted even with spill mode off, and before the check below, so the
    // spill manager knows it whichever way the press is handled.
    if (type == DCA_CHANNEL)
        mSpill->SetPreviousSpillEligibleMixSource(bank, layer, strip, UBYTE(type), number);
    if (type == DCA_CHANNEL && mStore->mSpillModeActive != 0)
    {
        // The spill manager takes the press; the DCA's mix key goes back off.
        mSpill->ToggleSpill(bank, layer, strip, UBYTE(type), number);
        if (cBankSwitcher *switcher = GetBankSwitcher(bank))
        {
            // The selected mix does not change in this branch, so the key must not stay lit as if
            // it had. The parameter is the first mix key's plus the strip number.
            const UBYTE off = 0;
            switcher->PublishStripValue(UWORD(cChannelListener::P_MIX + strip), &off, 1);
        }
        return;
    }
    mSelectedMix = sStripConfig{type, number};
    mSelectedMixThird = mix;
    if (mSetup.mChannels != nullptr)
        mSetup.mChannels->SelectMixChannel(type, number, mix);
    PublishSelectedMix();
}

void cBankSwitcherManager::PublishSelectedMix()
{
    const UBYTE bytes[3] = {UBYTE(mSelectedMix.mType), mSelectedMix.mNumber, mSelectedMixThird};
    PublishBytes(P_SELECTED_MIX, bytes, 3);
}

// Guards the selected mix against values from the network. "No strip" is legal with number 0 only,
// and a MIDI strip is refused whatever its number. Refusals are traced here, so callers need not
// do it.
bool cBankSwitcherManager::IsSelectableMix(UBYTE type, UBYTE number) const
{
    bool selectable = false;
    if (type == NO_CHANNEL_STRIP)
        selectable = number == 0;
    else if (type != MIDI_STRIP_CHANNEL && SoftSettingCheck::IsStripType(type))
        // Which strips there are is the configuration's: a mix it lacks, an
        // FX return or DCA past the last has no strip.
        selectable = mSetup.mChannels != nullptr
                         ? mSetup.mChannels->GetChannel(eChannelStripType(type), number) != nullptr
                         : SoftSettingCheck::IsStripKey({eChannelStripType(type), number});
    if (!selectable)
        ERR_TRACE("%s: selected mix of strip type %d, number %d refused", GetName(), int(type), int(number));
    return selectable;
}

void cBankSwitcherManager::SelectDefaultMixChannel()
{
    // The bank, layer and strip given here have no effect, as the default mix is a main channel or
    // none and those arguments count for a DCA alone.
    SelectMixChannel(mDefaultMix.mType, mDefaultMix.mNumber, 0, eBank(BankSwitcherManagerDetail::THIRD_BANK), 0, 0);
}

// Answers for one of two groups: the banks of the current spill, or the banks whose layers the
// user has linked. The range check comes first because the bank is used as an index. While the
// constructor runs there is no spill manager, which counts as no spill.
bool cBankSwitcherManager::LayerLinked(eBank bank, bool spill) const
{
    if (bank < BANK_LEFT || bank > BANK_RIGHT)
        return false;
    return spill ? mSpill != nullptr && mSpill->BankIsCurrentSpillBank(bank) : mStore->mLayersLinked[bank] != 0;
}

// Passes the new layer of one bank on to the rest of its group. With banks 0 and 2 linked and no
// spill, a move of bank 0 to layer 4 sets bank 2 to 4 and leaves bank 1 alone. A bank in neither
// group changes by itself.
void cBankSwitcherManager::BankLayerChanged(eBank bank)
{
    cBankSwitcher *changed = GetBankSwitcher(bank);
    if (changed == nullptr)
        return;
    // The banks of a spill page through its layers together, whatever their
    // own links.
    const bool spill = LayerLinked(bank, true);
    if (!spill && !LayerLinked(bank, false))
        return;
    const UBYTE layer = changed->GetCurrentLayer();
    for (int b = 0; b < NUMBER_OF_BANKS; ++b)
        if (b != bank && LayerLinked(eBank(b), spill))
            mBanks[b]->SetCurrentLayer(layer, spill);
}

// Brings each group back to one layer, with its lowest-numbered bank as the model. If banks 1 and
// 2 are linked and stand on layers 3 and 5, bank 2 goes to 3. Banks in a spill are passed over as
// the model for the linked group, since they follow the spill.
void cBankSwitcherManager::UpdateLinkedLayers()
{
    for (int b = 0; b < NUMBER_OF_BANKS; ++b)
        if (LayerLinked(eBank(b), false) && !LayerLinked(eBank(b), true))
        {
            BankLayerChanged(eBank(b));
            // One call already covers the whole group, so going on to its other banks would gain
            // nothing.
            break;
        }
    for (int b = 0; b < NUMBER_OF_BANKS; ++b)
        if (LayerLinked(eBank(b), true))
        {
            BankLayerChanged(eBank(b));
            break;
        }
}

// Without a permission callback everything is allowed.
bool cBankSwitcherManager::HasPermission(int permission) const
{
    return !mSetup.mPermission || mSetup.mPermission(permission);
}

void cBankSwitcherManager::PermissionBlocked()
{
    if (mSetup.mPermissionBlocked)
        mSetup.mPermissionBlocked();
}

// Shows or hides a notice on the peers. The number goes out high byte first, so 0x0123 is sent as
// 0x01, 0x23; hiding needs no number and sends an empty message.
void cBankSwitcherManager::AssignModeChanged(bool on, UWORD word)
{
    if (!on)
    {
        PublishBytes(P_HIDE_NOTIFICATION, nullptr, 0);
        return;
    }
    const UBYTE bytes[2] = {UBYTE(word >> 8), UBYTE(word)};
    PublishBytes(P_SHOW_NOTIFICATION, bytes, 2);
}

void cBankSwitcherManager::SetSceneSafeAssign(bool on)
{
    // The strips read this flag through the shared settings, so it has to be set before they are
    // told. It is not stored and so does not outlast this object; the same goes for the talkback
    // flag below.
    mSettings.mSceneSafeAssign = on;
    if (mSetup.mChannels != nullptr)
        mSetup.mChannels->SceneSafeAssignChanged();
}

void cBankSwitcherManager::InhibitDCAMixFlash(bool on) { mSpill->InhibitDCAMixFlash(on); }

void cBankSwitcherManager::VisibleChannelStripSettingsUpdated(eBank bank)
{
    // The banks are built before the spill manager that reads them.
    if (mSpill == nullptr || GetBankSwitcher(bank) == nullptr)
        return;
    mSpill->VisibleChannelStripSettingsUpdated();
}

// Tells the banks to flip their faders to the selected strip's GEQ. Nothing happens when no strip
// is selected or the selected one has no GEQ that can be flipped.
void cBankSwitcherManager::FlipFaderGEQ()
{
    if (mSelected == nullptr || mSelected->GetGEQType() == cChannelStripControl::GEQ_TYPE_NOT_FLIPPABLE)
        return;
    for (auto &bank : mBanks)
        bank->FlipFaderGEQ();
    // Layers changed while the banks showed bands are shown together again.
    UpdateLinkedLayers();
}

void cBankSwitcherManager::CancelFlipFaderGEQ()
{
    for (auto &bank : mBanks)
        bank->CancelFaderGEQ();
    UpdateLinkedLayers();
}

// Called when a strip loses its GEQ. The faders show the selected strip's bands, so the loss of
// another strip's GEQ must not end the flip.
void cBankSwitcherManager::CancelFlipFaderGEQ(const cChannelStripControl *control)
{
    if (control != nullptr && control == mSelected)
        CancelFlipFaderGEQ();
}

UBYTE cBankSwitcherManager::GetStripDisplayMode() const { return UBYTE(mStore->mDisplayMode); }

bool cBankSwitcherManager::GetGEQValuesOnDisplays() const { return mStore->mGEQValuesOnDisplays != 0; }

void cBankSwitcherManager::SendSpillChannelMessage()
{
    // Sends the strip type and number of the spill's source. Peers can hear this but not set it,
    // as EntrypointMessage refuses the parameter.
    const UBYTE bytes[2] = {mSpill->GetSpillSourceType(), mSpill->GetSpillSourceNumber()};
    PublishBytes(P_SPILL_CHANNEL, bytes, 2);
}

void cBankSwitcherManager::SetTalkbackAssign(bool on)
{
    mSettings.mTalkbackAssign = on;
    if (mSetup.mChannels != nullptr)
        mSetup.mChannels->TalkbackAssignChanged();
}

// Rotary functions 2 to 5 are the four custom ones and map to ids 0 to 3, so function 4 gives id
// 2. Another function is traced and gives 0, which is also a legal id, so callers should check the
// function first.
UBYTE cBankSwitcherManager::GetCustomIDFromRotaryFunction(UBYTE function) const
{
    if (function >= 2 && function <= 5)
        return UBYTE(function - 2);
    ERR_TRACE("Not a Custom Rotary Function: %d", int(function));
    return 0;
}

// ---- Messages --------------------------------------------------------------

void cBankSwitcherManager::PublishBytes(UWORD parameter, const UBYTE *bytes, UWORD length)
{
    // The length is set before the copy so that the buffer fits the bytes. With length 0 the copy
    // is left out, because the pointer may then be null, as it is for hiding a notice.
    mInformMessage.SetLength(length);
    if (length > 0)
        std::memcpy(mInformMessage.GetDataBuffer(), bytes, length);
    Publish(parameter, mInformMessage);
}

void cBankSwitcherManager::PublishByte(UWORD parameter, UBYTE value) { PublishBytes(parameter, &value, 1); }

void cBankSwitcherManager::PublishHeadphoneSource()
{
    // The second byte is the PAFL number; FillValue answers a new listener with the same two
    // bytes, so the two places have to be changed together.
    const UBYTE bytes[2] = {0, mStore->mPAFLNumber};
    PublishBytes(P_HEADPHONE_SOURCE, bytes, 2);
}

void cBankSwitcherManager::SetPAFLNumber(UBYTE number)
{
    if (number >= NUMBER_OF_PAFL_NUMBERS)
    {
        ERR_TRACE("PAFL number %d refused", int(number));
        return;
    }
    // The old links go while their number is still the linked one, and the new ones are made from
    // the store, so the write has to stand between the two calls.
    LinkPAFL(1);
    mStore->mPAFLNumber = number;
    LinkPAFL(0);
    if (mSetup.mChannels != nullptr)
        mSetup.mChannels->PAFLNumberChanged(number);
    PublishHeadphoneSource();
}

// Compares just what matters in the new mode, so a difference without effect causes no update. The
// record holds mode, strip type, strip number and colour. The strip counts in mode 2 only: in mode
// 8, where the colour does not count either, a record that differs in strip and colour is still
// unchanged. The id must be 0 to 3.
bool cBankSwitcherManager::CustomRotaryChanged(UBYTE id, const UBYTE record[4]) const
{
    const sCustomRotaryRecord &stored = mStore->mCustomRotaries[id];
    if (UBYTE(stored.mMode) != record[0])
        return true;
    if (BankSwitcherManagerDetail::ColourMatters(record[0]) && UBYTE(stored.mColour) != record[3])
        return true;
    return record[0] == 2 && (UBYTE(stored.mType) != record[1] || stored.mNumber != record[2]);
}

bool cBankSwitcherManager::IsCustomRotaryTaken(const UBYTE record[4]) const
{
    // Modes 0 "Unused" to 12 "Stereo Width"; the strip is shown and named at
    // every boot, and the colour one of the eight an LED has.
    constexpr UBYTE LAST_MODE = 12;
    const sChannelStripKey key{eChannelStripType(record[1]), record[2]};
    // The first failing part is the one named in the trace, in the order mode, strip, colour. The
    // strip has to be legal in every mode, even where the mode makes no use of it, because the
    // whole record is stored.
    const char *bad = record[0] > LAST_MODE                             ? "mode"
                      : !cChannelManager::IsShownChannelKey(key) ||
                                key.mChannelStripType == MIDI_STRIP_CHANNEL ? "strip"
                      : record[3] > RGB_LED_WHITE                       ? "colour"
                                                                        : nullptr;
    if (bad != nullptr)
        ERR_TRACE("%s: custom rotary of mode %d on strip %d %d in colour %d refused: its %s", GetName(),
                  int(record[0]), int(record[1]), int(record[2]), int(record[3]), bad);
    return bad == nullptr;
}

// Stores the record unchecked, so callers run IsCustomRotaryTaken first. It does not publish
// either: EntrypointMessage passes the received message on, and SetStatus sends the record itself.
void cBankSwitcherManager::SetCustomRotary(UBYTE id, const UBYTE record[4])
{
    sCustomRotaryRecord &stored = mStore->mCustomRotaries[id];
    stored.mMode = record[0];
    stored.mType = record[1];
    stored.mNumber = record[2];
    stored.mColour = record[3];
    RefreshSettings();
    if (mSetup.mChannels != nullptr)
        mSetup.mChannels->NewRotaryMode(id);
}

// Hands the message to the spill manager, which checks and applies it. The result tells
// EntrypointMessage whether peers are to hear of it. The three bank parameters share the default
// branch, so the caller must let nothing but spill parameters through.
bool cBankSwitcherManager::SetSpillSetting(const cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case P_SPILL_MODE: return mSpill->SetSpillModeActive(message);
    case P_SPILL_ORDER: return mSpill->SetSpillOrder(message);
    case P_SPILL_LAYOUT: return mSpill->SetSpillLayout(message);
    case P_SPILL_DIRECTION: return mSpill->SetSpillDirection(message);
    case P_SPILL_KEEP_FROZEN: return mSpill->SetSpillKeepFrozenChannels(message);
    case P_SPILL_PLACE_DCA: return mSpill->SetSpillPlaceSoftkeyActivatedDCAOnSurface(message);
    default: return mSpill->SetSpillBank(message, P_SPILL_BANK);
    }
}

// The strips are told before the banks.
void cBankSwitcherManager::ViewChanged()
{
    if (mSetup.mChannels != nullptr)
        mSetup.mChannels->ViewChanged();
    for (auto &bank : mBanks)
        bank->ViewChanged();
}

void cBankSwitcherManager::NewIPChannelPatch()
{
    if (mSetup.mChannels != nullptr)
        mSetup.mChannels->NewIPChannelPatch();
    ViewChanged();
}

void cBankSwitcherManager::NewOutputPatch()
{
    if (mSetup.mChannels != nullptr)
        mSetup.mChannels->NewOutputPatch();
    ViewChanged();
}

// Sorts messages into three kinds: status requests, those left to the base class, and the
// manager's own settings. For the settings, a case that breaks goes on to InformOtherObjects at
// the end, and a case that returns skips it, either because the value was refused or because no
// echo is sent from here.
void cBankSwitcherManager::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method == M_ALL_SET_CURRENT_STORE)
    {
        SetStatus(message);
        return;
    }
    if (method == M_ALL_GET_CURRENT_STORE)
    {
        GetStatus(message);
        return;
    }
    // Besides parameters out of range, some that this manager just sends are left to the base
    // class, so a peer cannot set them here.
    if (method < P_STORED_BYTE || method >= P_STORED_BYTE + NUMBER_OF_PARAMETERS || method == P_LAST_SELECTED_STRIP ||
        method == P_HEADPHONE_SOURCE || method == P_SHOW_NOTIFICATION || method == P_HIDE_NOTIFICATION ||
        method == 0x1009)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (method == P_SELECT_RELEASE)
        return;
    if (method == P_UNFREEZE_ALL)
    {
        for (auto &bank : mBanks)
            bank->ResetFreezeInLayers();
        return;
    }
    if (method == P_SPILL_CHANNEL)
    {
        ERR_TRACE("Spill channel should not be set from outside BSM");
        return;
    }
    // The least number of bytes each parameter needs. The check below covers the reads in the
    // switch, including the four bytes of a custom rotary record that are read straight from the
    // buffer.
    UWORD needed = 1;
    if (method == P_SELECTED_CHANNEL)
        needed = 2;
    else if (method == P_SELECTED_MIX || method == P_LAYERS_LINKED)
        needed = 3;
    else if (method >= P_CUSTOM_ROTARY && method < P_CUSTOM_ROTARY + 4)
        needed = 4;
    if (message.GetLength() < needed)
    {
        ERR_TRACE("Message length problem");
        return;
    }
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    switch (method)
    {
    case P_STORED_BYTE: break;
    case P_LINK_PAFL_TO_SELECT: mStore->mLinkPAFLToSelect = byte != 0; break;
    case P_LINK_INPUT_PAFL_TO_MIX: mStore->mLinkInputPAFLToMix = byte != 0; break;
    case P_LINK_MIX_PAFL_TO_MIX: mStore->mLinkMixPAFLToMix = byte != 0; break;
    case P_GEQ_FLIP:
        // The key sends a zero when it is let go. Only the press counts, or each stroke would flip
        // the faders twice; the home key below works the same way.
        if (byte == 0)
            return;
        if (HasPermission(BankSwitcherManagerDetail::PERMISSION_GEQ_FLIP))
            FlipFaderGEQ();
        else
            PermissionBlocked();
        break;
    case P_SELECTED_CHANNEL:
        // A strip that does not exist comes back as null and is refused in SelectChannelControl.
        // The peers hear a successful selection from there, with the rack channel added.
        if (mSetup.mChannels != nullptr)
            SelectChannelControl(mSetup.mChannels->GetChannel(eChannelStripType(byte), message.GetDataBufferUBYTE(1)));
        return;
    case P_SELECTED_MIX:
        if (!IsSelectableMix(byte, message.GetDataBufferUBYTE(1)))
        {
            // The peer hears the mix still selected.
            PublishSelectedMix();
            return;
        }
        SelectMixChannel(eChannelStripType(byte), message.GetDataBufferUBYTE(1), message.GetDataBufferUBYTE(2),
                         eBank(BankSwitcherManagerDetail::THIRD_BANK), 0, 0);
        return;
    case P_RTA_PEAK_BAND: mStore->mRTAPeakBand = byte != 0; break;
    case P_DISPLAY_MODE:
        if (!BankSwitcherManagerDetail::IsDisplayModeTaken(byte))
            return;
        mStore->mDisplayMode = byte;
        // The strips and banks read the mode from the mirror and the store, so both are up to date
        // before ViewChanged runs.
        RefreshSettings();
        ViewChanged();
        return;
    case P_ROTARY_FUNCTION:
        if (!BankSwitcherManagerDetail::IsRotaryFunctionTaken(byte))
            return;
        mStore->mRotaryFunction = byte;
        RefreshSettings();
        if (mSetup.mChannels != nullptr)
            mSetup.mChannels->RotaryFunctionChange();
        return;
    case P_GEQ_VALUES_ON_DISPLAYS: mStore->mGEQValuesOnDisplays = byte != 0; break;
    case P_LAYERS_LINKED:
        for (int b = 0; b < NUMBER_OF_BANKS; ++b)
            mStore->mLayersLinked[b] = message.GetDataBufferUBYTE(b) != 0;
        // A newly linked bank takes over the layer of the first bank in its group at once, without
        // waiting for the next layer change.
        UpdateLinkedLayers();
        break;
    case P_NO_SENDS_ON_FADERS:
        mStore->mNoSendsOnFaders = byte != 0;
        mSettings.mNoSendsOnFaders = byte != 0;
        if (mSetup.mChannels != nullptr)
            mSetup.mChannels->NoSendsOnFadersChanged();
        break;
    case P_PAFL_NUMBER:
        // SetPAFLNumber makes the same check but returns nothing. Without this one a refused
        // number would still be passed on to the other objects.
        if (byte >= NUMBER_OF_PAFL_NUMBERS)
        {
            ERR_TRACE("PAFL number %d refused", int(byte));
            return;
        }
        SetPAFLNumber(byte);
        break;
    case P_HOME:
        if (byte != 0)
            HomeKeyPressed();
        return;
    case P_SPILL_MODE:
    case P_SPILL_ORDER:
    case P_SPILL_LAYOUT:
    case P_SPILL_BANK:
    case P_SPILL_BANK + 1:
    case P_SPILL_BANK + 2:
    case P_SPILL_DIRECTION:
    case P_SPILL_KEEP_FROZEN:
    case P_SPILL_PLACE_DCA:
        // A setting the spill manager refuses is not passed on to the peers.
        if (!SetSpillSetting(message))
            return;
        break;
    default:
        if (method >= P_CUSTOM_ROTARY && method < P_CUSTOM_ROTARY + 4)
        {
            const UBYTE id = UBYTE(method - P_CUSTOM_ROTARY);
            if (!IsCustomRotaryTaken(message.GetDataBuffer()))
            {
                // The peer hears the definition kept.
                cJTNetMessage kept;
                if (FillValue(method, kept))
                    Publish(method, kept);
                return;
            }
            SetCustomRotary(id, message.GetDataBuffer());
            break;
        }
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The banks hold copies of these three flags, which have to follow the store.
    if (method >= P_LINK_PAFL_TO_SELECT && method <= P_LINK_MIX_PAFL_TO_MIX)
        CopyLinkFlagsToBanks();
    InformOtherObjects(message);
}

// Puts the current value of a parameter into the message in the form in which it is published.
// False means there is no value to give, as for keys and notices, and leaves the message
// untouched. Used for new listeners and to tell a peer which custom rotary was kept.
bool cBankSwitcherManager::FillValue(UWORD parameter, cJTNetMessage &message) const
{
    std::vector<UBYTE> bytes;
    switch (parameter)
    {
    case P_STORED_BYTE: bytes = {mStore->mStoredByte}; break;
    case P_LINK_PAFL_TO_SELECT: bytes = {mStore->mLinkPAFLToSelect}; break;
    case P_LINK_INPUT_PAFL_TO_MIX: bytes = {mStore->mLinkInputPAFLToMix}; break;
    case P_LINK_MIX_PAFL_TO_MIX: bytes = {mStore->mLinkMixPAFLToMix}; break;
    case P_SELECTED_CHANNEL:
        // Both checks are needed: the flag covers the time before the first selection, the pointer
        // the gap within a configuration change.
        if (!mChannelSelected || mSelected == nullptr)
            return false;
        bytes = {UBYTE(mSelected->GetConfig().mType), mSelected->GetConfig().mNumber, mSelected->GetRackChannel()};
        break;
    case P_SELECTED_MIX: bytes = {UBYTE(mSelectedMix.mType), mSelectedMix.mNumber, mSelectedMixThird}; break;
    case P_RTA_PEAK_BAND: bytes = {mStore->mRTAPeakBand}; break;
    case P_DISPLAY_MODE: bytes = {UBYTE(mStore->mDisplayMode)}; break;
    case P_ROTARY_FUNCTION: bytes = {UBYTE(mStore->mRotaryFunction)}; break;
    case P_GEQ_VALUES_ON_DISPLAYS: bytes = {mStore->mGEQValuesOnDisplays}; break;
    case P_LAYERS_LINKED:
        bytes = {mStore->mLayersLinked[0], mStore->mLayersLinked[1], mStore->mLayersLinked[2]};
        break;
    case P_NO_SENDS_ON_FADERS: bytes = {mStore->mNoSendsOnFaders}; break;
    case P_LAST_SELECTED_STRIP:
        bytes = {mStore->mLastSelectedStrip, UBYTE(mStore->mLastSelectedBank), mLastSelectedLayer};
        break;
    case P_PAFL_NUMBER: bytes = {mStore->mPAFLNumber}; break;
    case P_HEADPHONE_SOURCE: bytes = {0, mStore->mPAFLNumber}; break;
    case P_SPILL_MODE: bytes = {mStore->mSpillModeActive}; break;
    case P_SPILL_ORDER: bytes = {UBYTE(mStore->mSpillOrder)}; break;
    case P_SPILL_LAYOUT: bytes = {UBYTE(mStore->mSpillLayout)}; break;
    case P_SPILL_BANK:
    case P_SPILL_BANK + 1:
    case P_SPILL_BANK + 2: bytes = {mStore->mSpillBanks[parameter - P_SPILL_BANK]}; break;
    case P_SPILL_CHANNEL: bytes = {mSpill->GetSpillSourceType(), mSpill->GetSpillSourceNumber()}; break;
    case P_SPILL_DIRECTION: bytes = {mStore->mSpillDirection}; break;
    case P_SPILL_KEEP_FROZEN: bytes = {mStore->mSpillKeepFrozen}; break;
    case P_SPILL_PLACE_DCA: bytes = {mStore->mSpillPlaceDCA}; break;
    default:
        if (parameter >= P_CUSTOM_ROTARY && parameter < P_CUSTOM_ROTARY + 4)
        {
            const sCustomRotaryRecord &record = mStore->mCustomRotaries[parameter - P_CUSTOM_ROTARY];
            bytes = {UBYTE(record.mMode), UBYTE(record.mType), record.mNumber, UBYTE(record.mColour)};
            break;
        }
        return false;
    }
    message.SetLength(UWORD(bytes.size()));
    std::memcpy(message.GetDataBuffer(), bytes.data(), bytes.size());
    return true;
}

// Sends a newly linked object the current value so it need not wait for a change. Parameters
// without a value of their own are left to the base class.
void cBankSwitcherManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    // Before the first selection nothing is sent at all, not even the base class's answer.
    if (sourceMethod == P_SELECTED_CHANNEL && !mChannelSelected)
        return;
    if (!FillValue(sourceMethod, mMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

// ---- Status ----------------------------------------------------------------

std::vector<UBYTE> cBankSwitcherManager::PackStatus() const
{
    // The byte order here is the one SetStatus reads for the newest version. The size is 1 version
    // byte, 5 flags, 16 bytes of custom rotaries, function and display mode, 3 layer links, the
    // sends flag, then 9 spill bytes: 37 in all. A change needs a new version, a new length and a
    // matching read.
    std::vector<UBYTE> status = {VERSION, mStore->mLinkPAFLToSelect, mStore->mLinkInputPAFLToMix,
                                 mStore->mLinkMixPAFLToMix, mStore->mRTAPeakBand, mStore->mGEQValuesOnDisplays};
    for (const sCustomRotaryRecord &record : mStore->mCustomRotaries)
    {
        status.push_back(UBYTE(record.mMode));
        status.push_back(UBYTE(record.mType));
        status.push_back(record.mNumber);
        status.push_back(UBYTE(record.mColour));
    }
    status.push_back(UBYTE(mStore->mRotaryFunction));
    status.push_back(UBYTE(mStore->mDisplayMode));
    for (UBYTE linked : mStore->mLayersLinked)
        status.push_back(linked);
    status.push_back(mStore->mNoSendsOnFaders);
    status.push_back(mStore->mSpillModeActive);
    status.push_back(UBYTE(mStore->mSpillOrder));
    status.push_back(UBYTE(mStore->mSpillLayout));
    for (UBYTE bank : mStore->mSpillBanks)
        status.push_back(bank);
    status.push_back(mStore->mSpillDirection);
    status.push_back(mStore->mSpillKeepFrozen);
    status.push_back(mStore->mSpillPlaceDCA);
    return status;
}

void cBankSwitcherManager::GetStatus(const cJTNetMessage &request)
{
    const std::vector<UBYTE> status = PackStatus();
    // A wrong size is traced but the reply still goes out with its real length, so the receiver
    // can judge it.
    if (status.size() != STATUS_LENGTH)
        ERR_TRACE("Length is wrong %d %d", int(status.size()), int(STATUS_LENGTH));
    mMessage.SetLength(UWORD(status.size()));
    std::memcpy(mMessage.GetDataBuffer(), status.data(), status.size());
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

// Applies a status of any known version and publishes the settings that changed, plus the layer
// links in any case. Fields are read strictly in order, so each byte has to be consumed even when
// its value is refused; skipping one would shift all that follow. Settings an older version lacks
// keep their present values.
void cBankSwitcherManager::SetStatus(const cJTNetMessage &message)
{
    using namespace BankSwitcherManagerDetail;
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Bank Switcher Manager - Mismatch version numbers");
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version < 1 || version > VERSION)
    {
        ERR_TRACE("Bank Switcher Manager - Mismatch version numbers");
        return;
    }
    // Nothing is applied from a status shorter than its version's layout.
    const int length = STATUS_LENGTHS[version];
    if (message.GetLength() < length)
    {
        ERR_TRACE("Length is wrong %d %d", int(message.GetLength()), length);
        return;
    }
    int at = 1;
    // Reads without a bounds check of its own, which holds because the length was compared with
    // the version's layout above.
    auto next = [&]() { return message.GetDataBufferUBYTE(at++); };
    // Turns any non-zero byte into 1 before comparing, so 5 against a stored 1 is no change. An
    // unchanged flag is neither written nor published.
    auto applyFlag = [&](UBYTE &slot, UWORD parameter) {
        const UBYTE value = next() != 0 ? 1 : 0;
        if (slot == value)
            return;
        slot = value;
        PublishByte(parameter, value);
    };
    applyFlag(mStore->mLinkPAFLToSelect, P_LINK_PAFL_TO_SELECT);
    applyFlag(mStore->mLinkInputPAFLToMix, P_LINK_INPUT_PAFL_TO_MIX);
    applyFlag(mStore->mLinkMixPAFLToMix, P_LINK_MIX_PAFL_TO_MIX);
    // Runs once after the three link flags, so the banks get them as a set.
    CopyLinkFlagsToBanks();
    applyFlag(mStore->mRTAPeakBand, P_RTA_PEAK_BAND);
    applyFlag(mStore->mGEQValuesOnDisplays, P_GEQ_VALUES_ON_DISPLAYS);
    for (UBYTE id = 0; id < 4; ++id)
    {
        // The items of a braced list are evaluated from left to right, so the four reads fall in
        // the order mode, type, number, colour. Arguments of a function call would not give that
        // promise.
        const UBYTE record[4] = {next(), next(), next(), next()};
        // The comparison comes first, so a record without an effective change is passed over
        // without being checked or traced.
        if (!CustomRotaryChanged(id, record) || !IsCustomRotaryTaken(record))
            continue;
        SetCustomRotary(id, record);
        PublishBytes(UWORD(P_CUSTOM_ROTARY + id), record, 4);
    }
    const UBYTE function = next();
    if (UBYTE(mStore->mRotaryFunction) != function && IsRotaryFunctionTaken(function))
    {
        mStore->mRotaryFunction = function;
        RefreshSettings();
        if (mSetup.mChannels != nullptr)
            mSetup.mChannels->RotaryFunctionChange();
        PublishByte(P_ROTARY_FUNCTION, function);
    }
    // The display mode sits in the middle of the layout, not at its end. In versions 1 and 2 byte
    // 23 is already the first layer link, so reading a mode there would shift the rest.
    if (version >= 3)
    {
        const UBYTE mode = next();
        if (UBYTE(mStore->mDisplayMode) != mode && IsDisplayModeTaken(mode))
        {
            mStore->mDisplayMode = mode;
            RefreshSettings();
            ViewChanged();
            PublishByte(P_DISPLAY_MODE, mode);
        }
    }
    for (UBYTE &linked : mStore->mLayersLinked)
        linked = next() != 0 ? 1 : 0;
    UpdateLinkedLayers();
    // Sent without a comparison, unlike the other settings, and after the layers have been brought
    // together.
    PublishBytes(P_LAYERS_LINKED, mStore->mLayersLinked, 3);
    const UBYTE noSends = next() != 0 ? 1 : 0;
    if (noSends != mStore->mNoSendsOnFaders)
    {
        mStore->mNoSendsOnFaders = noSends;
        mSettings.mNoSendsOnFaders = noSends != 0;
        if (mSetup.mChannels != nullptr)
            mSetup.mChannels->NoSendsOnFadersChanged();
        PublishByte(P_NO_SENDS_ON_FADERS, noSends);
    }
    if (version >= 2)
    {
        applyFlag(mStore->mSpillModeActive, P_SPILL_MODE);
        const UBYTE order = next();
        // Only 0 and 1 are known. A refused order is traced and the rest of the status is still
        // applied; the layout below is handled alike.
        if (order >= 2)
            ERR_TRACE("Unknown spill order");
        else if (UBYTE(mStore->mSpillOrder) != order)
        {
            mStore->mSpillOrder = order;
            PublishByte(P_SPILL_ORDER, order);
        }
        const UBYTE layout = next();
        if (layout >= 2)
            ERR_TRACE("Unknown spill layout");
        else if (UBYTE(mStore->mSpillLayout) != layout)
        {
            mStore->mSpillLayout = layout;
            PublishByte(P_SPILL_LAYOUT, layout);
        }
        for (int b = 0; b < NUMBER_OF_BANKS; ++b)
            applyFlag(mStore->mSpillBanks[b], UWORD(P_SPILL_BANK + b));
    }
    if (version >= 4)
        applyFlag(mStore->mSpillDirection, P_SPILL_DIRECTION);
    // Version 5 adds these two at the end, which takes the length from 35 to 37.
    if (version >= 5)
    {
        applyFlag(mStore->mSpillKeepFrozen, P_SPILL_KEEP_FROZEN);
        applyFlag(mStore->mSpillPlaceDCA, P_SPILL_PLACE_DCA);
    }
    // By now the position equals the version's length, 27 for version 1. A longer message is
    // therefore just traced here, after its known part has been applied.
    if (at != message.GetLength())
        ERR_TRACE("Length is wrong %d %d", int(message.GetLength()), at);
}
