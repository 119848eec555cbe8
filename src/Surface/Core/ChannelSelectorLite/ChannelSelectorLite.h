// The surface's "Control Surface Channel Selector Lite": stands for the
// rack's "Control Surface Channel Selector %02d" (the number the rack's
// manager gave this surface, + 1). It links its 219 parameters 0x1000-
// 0x10DA one to one and both ways to the rack selector's, keeps the last
// message of each and relays every value between the rack selector and the
// surface's processing controls; an object that links to it later gets the
// last value at once. It follows the selection to show or hide the
// processing controls that fit, and links the preamps of the surface's own
// sockets (local inputs, remote I/O boxes on its link, option cards in its
// ports) to the rack selector's preamp parameters.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscoverySeams.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class cChannelMapperBase;
class cPortBPlusManager;
class cPreAmpOptionDiscovery;
class cProcessingSurfaceVisibilityActuator;
class cProcessingSurfaceVisibilityManager;
class cRotaryUSBDriver;
class cStrondStatusManager;
class cSwitchLEDUSBDriver;

// What the lite is built on; every pointer may be null.
struct sChannelSelectorLiteSetup
{
    cSwitchLEDUSBDriver *mSwitches = nullptr;
    cRotaryUSBDriver *mRotaries = nullptr;
    // The surface's view of the rack patch: each input's active source and
    // each mix's external source; and the far end of the surface's link.
    cChannelMapperBase *mChannelMapper = nullptr;
    std::function<int()> mFarEnd;
    cPreAmpOptionDiscovery *mPreampOptions = nullptr;
    cStrondStatusManager *mStrondStatus = nullptr;
    cPortBPlusManager *mPorts = nullptr;
    std::string mRackPrefix;
    UBYTE mSelectorNumber = 0;
    sMixerConfigurationSettings mMixerConfiguration;
    sIPStereoConfigurationData mInputStereo;
    // The rack's configurations as they stand now (on a change); may be
    // empty, and the copies above stay.
    std::function<sMixerConfigurationSettings()> mRackMixerConfiguration;
    std::function<sIPStereoConfigurationData()> mRackInputStereo;
};

class cChannelSelectorLite : public cNetObject, public cChannelMapperDiscoveryLite
{
public:
    cChannelSelectorLite(const char *name, const sChannelSelectorLiteSetup &setup);
    ~cChannelSelectorLite() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The surface's patch mirror and the surface object.
    void LinkInputPreAmp(UBYTE input, int connection, bool remove) override;
    void LinkMixPreAmp(UBYTE mix, int connection, bool remove) override;
    void UpdateInputPreAmp() override;
    void UpdateInputPreAmp(UBYTE input) override;
    void LinkSurfacePreAmps(int connection, bool remove) override;
    void UpdateMixPreAmp(UBYTE mix);
    void NewInputPreAmpOption(UBYTE input);
    void NewInputStereoConfiguration();
    // A new mixer configuration in two steps, for the patch-bay mirror maps
    // mix numbers by one configuration at a time: the mixes' preamp links go
    // while the mirror still maps by the configuration they were made for,
    // and come again, by the rack's new configuration, once it maps by that.
    void MixerConfigurationChanging();
    void NewMixerConfiguration();
    void NewUserPermissions();
    void StrondDeviceStatusChanging(int location);
    void StrondDeviceStatusChanged(int location);
    void PortBInputSocketTypeChanged();
    void UpdateKX6200ControlSurfaceControls();

    const std::string &GetRackSelectorName() const { return mRackSelectorName; }
    UBYTE GetSelectedChannelType() const { return mSelectedChannelType; }
    SLONG GetSelectedStripType() const { return mSelectedStripType; }
    UBYTE GetSelectedChannel() const { return mSelectedChannel; }
    cProcessingSurfaceVisibilityManager *GetVisibilityManager() const { return mVisibilityManager.get(); }
    cProcessingSurfaceVisibilityActuator *GetVisibilityActuator() const { return mVisibilityActuator.get(); }

private:
    void CreateChannelSelectorAssignments();
    void KX6200ChannelSelectSwitchPressed(const cJTNetMessage &message);
    void Refresh();
    bool IsSelectedInput(UBYTE input) const;
    bool IsInputStereo(UBYTE input) const { return mInputStereo.mStereo[(input / 2) % 64] != 0; }
    int FarEnd() const;
    void CreateInputAssignments(UBYTE remove);
    void CreateExternalInAssignments(UBYTE remove, bool skipAttenuator);
    void CreateStageBoxPreAmpAssignments(UBYTE type, UBYTE channel, bool stereo, bool right, UBYTE remove,
                                         int connection, bool skipAttenuator);
    void LinkSurfacePreAmp(UBYTE type, UBYTE channel, UWORD socket, bool stereo, bool right, UBYTE remove,
                           bool skipAttenuator);
    void LinkAnalogueMicPre(UBYTE remove, const std::string &preamp, bool stereo, bool right, UWORD gain,
                            UWORD phantom, UWORD pad);
    void LinkDigitalAttenuator(UBYTE remove, const std::string &preamp, UBYTE type, UBYTE channel);
    void LinkDigitalInput(UBYTE remove, const std::string &input, UWORD destination, UWORD source);
    void LinkIOPortDigitalInput(UBYTE slot, UBYTE pair, UBYTE remove, UWORD base, UBYTE channel);
    void CreateStrondAssignments(int location, UBYTE remove);
    void QueueLink(const std::string &source, UWORD sourceParameter, const std::string &destination,
                   UWORD destinationParameter, UBYTE sync, bool bidirectional, UBYTE remove);
    sAudioSource ChannelSource(UBYTE type, UBYTE channel) const;

    sChannelSelectorLiteSetup mSetup;
    tNetObjectPtr<cProcessingSurfaceVisibilityActuator> mVisibilityActuator;
    std::unique_ptr<cProcessingSurfaceVisibilityManager> mVisibilityManager;
    sIPStereoConfigurationData mInputStereo;
    sMixerConfigurationSettings mMixerConfiguration;
    std::string mRackSelectorName;
    SLONG mSelectedStripType = 0;
    UBYTE mSelectedChannelType = 4;
    UBYTE mSelectedChannel = 0;
    UBYTE mBand1Type = 0;
    UBYTE mBand4Type = 0;
    std::vector<std::unique_ptr<cJTNetMessage>> mLastMessages;
};
