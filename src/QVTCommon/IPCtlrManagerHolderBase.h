// The holder of one unit's controller managers (the rack's or the
// surface's): 56 slots, 16 NR5, 16 NR9 and 16 NR2 IP controllers (slots 0
// to 47) and 8 GPIO units (48 to 55), with the assignment helper and the two
// factories their soft keys are built with. It routes the user interface's
// slot requests (methods 256 to 261) to the slot's manager, reports each
// slot's status on parameter 0x1000 + slot, and applies the inhibit switch
// (0x1038), local device linking, configuration changes and recall
// filters to every slot.
//
// Every manager starts inhibited, and stays so until the first tick has
// pushed the holder's flag, which is true until the program posts the
// user's saved choice.
//
// Dispatch thread, but PostSetInhibitConnections, which any thread may call.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/IPCtlrManagerBase.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/RirizOdu/IOSceneSafeRecallFilters.h"

#include <QByteArray>

#include <array>
#include <functional>
#include <memory>
#include <string>

class cGPIOUnitManager;
class cIPCtlrManager;
class cIPCtlrSoftControlFactory;
class cNonVolatileStorageManager;
class cSoftControlAssignmentHelpers;
class cSoftSettingFactoryBase;

// Where a holder reads the mixer and input configuration its side works to
// now; unset, the defaults.
struct sIPCtlrHolderConfiguration
{
    std::function<sMixerConfigurationSettings()> mMixer;
    std::function<sInputConfigurationSettings()> mInput;
    sMixerConfigurationSettings Mixer() const { return mMixer ? mMixer() : sMixerConfigurationSettings::Default(); }
    sInputConfigurationSettings Input() const { return mInput ? mInput() : sInputConfigurationSettings(); }
};

class cIPCtlrManagerHolderBase : public cNetObject
{
public:
    static constexpr int NUMBER_OF_SLOTS = IPControllerHolderProtocol::NUMBER_OF_SLOTS;
    static constexpr int NUMBER_OF_IP_CONTROLLER_SLOTS = 3 * IPControllerHolderProtocol::SLOTS_PER_CONTROLLER_TYPE;
    static constexpr int NUMBER_OF_GPIO_SLOTS = IPControllerHolderProtocol::GPIO_SLOTS;

    explicit cIPCtlrManagerHolderBase(const char *name);
    ~cIPCtlrManagerHolderBase() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The slot's manager; null, traced ("Index out of range", "Unknown IP
    // Type"), for a slot the holder does not have, and before the
    // managers are made.
    cIPCtlrManagerBase *GetIPCtlrManager(int kind, int index) const;
    // The slot's target host; empty for a slot the holder does not have.
    QByteArray GetTargetHost(int kind, int index) const;

    // Queues 0x1038 to the holder itself, so that the change is made on the
    // dispatch thread. Any thread.
    void PostSetInhibitConnections(bool inhibit) const;
    void internalSetInhibitConnections(bool inhibit);
    void SetChildInhibitFlags();
    bool GetInhibitConnections() const { return mInhibitConnections; }
    bool GetInhibitApplied() const { return mInhibitApplied; }

    void SendStatusUpdateForManager(int kind, int index);

    // The whole mixer configuration changes, or the input configuration
    // has changed: every manager, and the helper in between.
    void MixerConfigurationChanging();
    void InputConfigurationChanged();
    void SetLocalDeviceLinking(bool on);
    // Flag k to IP controller slot k; the GPIO units read their filters
    // themselves.
    void SetRecallFilter(const sIPControllersSceneSafeRecallFilter &filter);

    cSoftControlAssignmentHelpers *GetSoftControlAssignmentHelpers() const { return mHelpers.get(); }

protected:
    // The side's manager for one IP controller slot.
    using tIPCtlrManagerMaker = std::function<tNetObjectPtr<cIPCtlrManager>(
        const char *name, eIPControllerManagerType kind, UWORD index, UWORD parameters)>;

    // The helper named `helperName` on the side's objects, then the two
    // factories (the holder owns all three).
    void CreateHelpers(const char *helperName, const std::string &prefix, const char *meteringRepeater,
                       const char *midiManager, const char *sceneManager,
                       const sIPCtlrHolderConfiguration &configuration,
                       std::unique_ptr<cIPCtlrSoftControlFactory> controlFactory,
                       std::unique_ptr<cSoftSettingFactoryBase> settingFactory);
    // The 56 managers, in slot order, which is the order of their store
    // regions; the GPIO unit u keeps part u of both filters.
    void CreateManagers(cNonVolatileStorageManager &storage, const IPControllerHolderProtocol::sManagerNames &names,
                        const char *gpioSideName, const tIPCtlrManagerMaker &makeManager,
                        sGPIOControllerSceneSafeRecallFilter *firstFilters,
                        sGPIOControllerSceneSafeRecallFilter *secondFilters);

    virtual void UpdateSoftControlAssignmentHelpersToNewConfig() = 0;
    virtual void UpdateSoftControlAssignmentHelpersToNewInputConfig() = 0;

    cIPCtlrManager *GetIPController(int slot) const { return mIPControllers[size_t(slot)].get(); }
    cGPIOUnitManager *GetGPIOUnit(int unit) const { return mGPIOUnits[size_t(unit)].get(); }
    const cIPCtlrSoftControlFactory *GetControlFactory() const { return mControlFactory.get(); }
    const cSoftSettingFactoryBase *GetSettingFactory() const { return mSettingFactory.get(); }

private:
    // The slot a request's kind and index name, or null (traced) when the
    // request is too short to name one or names a slot the holder has not;
    // a null one is refused with M_REPLY_FAIL (no payload) when `refuse`.
    cIPCtlrManagerBase *RequestedManager(const cJTNetMessage &message, bool refuse);
    void SetTargetHostName(const cJTNetMessage &message);
    void GetTargetHostName(const cJTNetMessage &message);
    void SetNetworkSettings(const cJTNetMessage &message);
    void GetNetworkSettings(const cJTNetMessage &message);
    void SetUnitName(const cJTNetMessage &message);
    void GetUnitName(const cJTNetMessage &message);
    // M_REPLY_OK with the text, NUL-terminated.
    void ReplyText(const cJTNetMessage &request, const char *text);
    // The slot status of `manager` into `message`.
    static void WriteSlotStatus(const cIPCtlrManagerBase &manager, cJTNetMessage &message);
    cIPCtlrManagerBase *ManagerOfSlot(int slot) const;
    // Every IP controller and GPIO unit told of a coming change, the helper
    // brought up to date, then every one told it has been made.
    void ConfigurationChange(void (cIPCtlrManager::*ipChanging)(), void (cGPIOUnitManager::*gpioChanging)(),
                             void (cIPCtlrManagerHolderBase::*updateHelpers)(), void (cIPCtlrManager::*ipChanged)(),
                             void (cGPIOUnitManager::*gpioChanged)());

    bool mInhibitApplied = false;
    tNetObjectPtr<cSoftControlAssignmentHelpers> mHelpers;
    std::unique_ptr<cIPCtlrSoftControlFactory> mControlFactory;
    std::unique_ptr<cSoftSettingFactoryBase> mSettingFactory;
    std::array<tNetObjectPtr<cIPCtlrManager>, NUMBER_OF_IP_CONTROLLER_SLOTS> mIPControllers;
    std::array<tNetObjectPtr<cGPIOUnitManager>, NUMBER_OF_GPIO_SLOTS> mGPIOUnits;
    bool mInhibitConnections = true;
};
