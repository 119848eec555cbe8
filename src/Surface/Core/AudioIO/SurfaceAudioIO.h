// The surface's audio inputs, outputs and clocks, as the surface root
// makes them: the high-speed link status, the AES sample rate selector, the eight local preamps and
// the two local digital input pairs (first stage, after the patch bay);
// the preamps and digital inputs and outputs of the expanders on the
// surface's own expander link and on the link cards of option slots 4 and
// 5; and, once the rack has answered, the clock source and word clock
// drivers that follow the rack and the word clock BNC controller.
//
// Create, call and delete under the dispatch lock (dispatch thread).
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class cNetObject;
class cNonVolatileStorageManager;
class cPortBPlusManager;
class cPortBSocketType;
class cStrondDeviceManager;
class cStrondDriverBase;
class cSurfaceAESSampleRateSelectorDriver;
class cSurfaceChannelMapper;
class cSurfaceClockSourceSelectorDriver;
class cSurfaceDigitalInputDriver;
class cSurfaceHSLinkStatusDriver;
class cSurfaceMicPreDriver;
class cSurfaceStrondAnalogueInputDriver;
class cSurfaceStrondDigitalInputDriver;
class cSurfaceStrondDigitalOutputDriver;
class cSurfaceWordClockOutSelectorDriver;
class cSurfaceZorvaneDriver;
class cUSBManager;
class cWordClockBNCController;

class cSurfaceAudioIO
{
public:
    // The surface's own expander link, then option slots 4 and 5.
    static constexpr int NUMBER_OF_LINKS = 3;
    static constexpr UBYTE WORD_CLOCK_BNC_PIN = 3;
    static const char *const WORD_CLOCK_BNC_NAME; // "Surface Word Clock BNC controller"
    static const char *const ZORVANE_STATUS_NAME; // "Surface Zorvane Status"
    static const char *const ZORVANE_ID_NAME;     // "Surface Zorvane ID"
    static constexpr UBYTE ZORVANE_VALUE = 10;
    static constexpr UBYTE SURFACE_LINK_NUMBER = 12;
    // The system-wide option-card slot of link 1.
    static constexpr int FIRST_SURFACE_CARD_SLOT = 3;
    // Where the shares of the recall filter lie.
    static constexpr int FILTER_POLARITY = 6;
    static constexpr int FILTER_LINK_DIGITAL_OUTPUTS = 7;
    static constexpr int FILTER_LOCAL_PREAMPS = 98;
    static constexpr int FILTER_LINK_INPUTS[NUMBER_OF_LINKS] = {106, 138, 266};

    // The link status, the AES selector, the local preamps and the local
    // digital inputs.
    cSurfaceAudioIO(cUSBManager *audioLink, cNonVolatileStorageManager &storage, cSurfaceChannelMapper *mapper);
    ~cSurfaceAudioIO();
    cSurfaceAudioIO(const cSurfaceAudioIO &) = delete;
    cSurfaceAudioIO &operator=(const cSurfaceAudioIO &) = delete;

    // The link's driver and device manager, then the expander drivers of
    // one link (0 own link, with the expanders' MAC base; 1 slot 4 and 2
    // slot 5, with the slot's socket types, which may be null), then the
    // link is told it is initialised.
    // The option slots' links ask `cards` (may be null) whether their card
    // lets them use the bus, and their device managers whether the slot's
    // card runs redundant.
    void CreateStrondDrivers(int link, unsigned long long expanderMac = 0, cPortBSocketType *socketTypes = nullptr,
                             cPortBPlusManager *cards = nullptr);
    // Both option slots' links in the order their drivers take their store
    // regions: both links with their device managers, slot 4's expander
    // drivers, slot 5's, and only then both links told they are
    // initialised. `socketTypes` are slot 4's and slot 5's (may be null).
    void CreateOptionPortStrondDrivers(cPortBSocketType *const socketTypes[NUMBER_OF_LINKS - 1],
                                       cPortBPlusManager *cards);
    // The option slots' links and device managers forget the port manager
    // before it goes.
    void ForgetPortBPlusManager();
    // The link card's driver ("Surface Zorvane Status", "Surface Zorvane
    // ID"), which reports a new far end (previous, new) on a tick.
    void CreateZorvaneDriver(unsigned long long macAddress, std::function<void(int, int)> farEndChanged);
    // After the rack's enquiry: the clock followers and the BNC controller.
    void CreateClocks(const std::string &rackPrefix, int zorvaneConnection);

    void FarEndZorvaneIdChanged(int connection);
    // An expander's status changed at a location (4 own link, 5 and 6 the
    // option slots).
    void StrondDeviceStatusChanged(int location);
    // Scene preview: the preamps keep their values and give them back.
    void SetHardwareOffline(bool offline);
    // Hands the shares of the surface recall filter to the inputs.
    void SetRecallFilters(const std::vector<UBYTE> &filter, cSurfaceChannelMapper *mapper);

    cSurfaceMicPreDriver *GetMicPreDriver() const { return mMicPre.get(); }
    cSurfaceDigitalInputDriver *GetDigitalInputDriver() const { return mDigitalInputs.get(); }
    cSurfaceAESSampleRateSelectorDriver *GetAESSampleRateDriver() const { return mAESSampleRate.get(); }
    cSurfaceHSLinkStatusDriver *GetHSLinkStatusDriver() const { return mHSLinkStatus.get(); }
    cStrondDriverBase *GetStrondLink(int link) const;
    // The remote I/O device manager of a link (null when it is not built).
    cStrondDeviceManager *GetDeviceManager(int link) const;
    cSurfaceStrondAnalogueInputDriver *GetStrondAnalogueInputs(int link) const;
    cSurfaceStrondDigitalInputDriver *GetStrondDigitalInputs(int link) const;
    cSurfaceStrondDigitalOutputDriver *GetStrondDigitalOutputs(int link) const;
    cSurfaceClockSourceSelectorDriver *GetClockSourceDriver() const { return mClockSource.get(); }
    cSurfaceWordClockOutSelectorDriver *GetWordClockOutDriver() const { return mWordClockOut.get(); }
    cWordClockBNCController *GetWordClockBNCController() const { return mWordClockBNC.get(); }
    cSurfaceZorvaneDriver *GetZorvaneDriver() const { return mZorvane.get(); }
    cNetObject *GetZorvaneStatusObject() const;
    cNetObject *GetZorvaneIdObject() const;
    // The same two as net objects, for whoever holds neither header.
    cNetObject *GetAESSampleRateSelector() const;
    cNetObject *GetWordClockBNCControllerObject() const;

private:
    struct sStrondLink;

    // One link's driver and device manager, recorded.
    void CreateStrondLink(int link, unsigned long long expanderMac, cPortBSocketType *socketTypes,
                          cPortBPlusManager *cards);
    // The recorded link's three expander drivers.
    void CreateStrondIODrivers(int link);
    void StrondLinkInitialised(int link);

    cUSBManager *mAudioLink;
    cNonVolatileStorageManager &mStorage;
    cSurfaceChannelMapper *mChannelMapper;
    std::unique_ptr<cSurfaceHSLinkStatusDriver> mHSLinkStatus;
    std::unique_ptr<cSurfaceAESSampleRateSelectorDriver> mAESSampleRate;
    std::unique_ptr<cSurfaceMicPreDriver> mMicPre;
    std::unique_ptr<cSurfaceDigitalInputDriver> mDigitalInputs;
    std::unique_ptr<sStrondLink> mLinks[NUMBER_OF_LINKS];
    std::unique_ptr<cSurfaceClockSourceSelectorDriver> mClockSource;
    std::unique_ptr<cSurfaceWordClockOutSelectorDriver> mWordClockOut;
    tNetObjectPtr<cWordClockBNCController> mWordClockBNC;
    tNetObjectPtr<cSurfaceZorvaneDriver> mZorvane;
};
