// The user interface's mirror of the IP controller or GPIO unit being
// edited on one unit ("IPCtlr UI RirizOdu Manager" for the mix rack's,
// "IPCtlr UI Surface Manager" for the surface's): every key, LED and
// controller setting of every layer, the number of layers and the default
// mix, linked element by element to the controller's manager so that an
// edit on either side reaches the other. It keeps the quick set-up defaults
// in their files, builds a strip's settings when a channel is dropped on
// it, swaps strips and keeps the layer-select keys in step with the number
// of layers. It also keeps, for the screens, the channel (with its send
// mix) last dropped on each strip.
//
// Threads: messages and ticks on the dispatch thread; the screens call the
// rest on the GUI thread. The layer data sit under the layer mutex, the
// other fields the screens read under a state mutex of their own; neither
// is held while a message is sent or a signal emitted. Create and delete
// under the dispatch lock (tNetObjectPtr, or the UI manager holder).
#pragma once

#include "Constants/SoftKeyNames.h"
#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

// One value per controller model.
enum eIPControllerManagerType
{
    IPCTLR_MANAGER_TYPE_0 = 0,
    IPCTLR_MANAGER_TYPE_1 = 1,
    IPCTLR_MANAGER_TYPE_2 = 2,
    IPCTLR_MANAGER_TYPE_GPIO = 3
};

class cIPCtlrContinuousControllerSetting;
class cIPCtlrUILayerData;
class cSoftSetting;
class cSoftSettingFactoryBase;
class cSwitchBaseDriver;
struct sIPCtlrUIConfiguration;

// What a mirror is given by the layer that makes it.
struct sIPCtlrUIManagerParts
{
    // The unit's name prefix ("" here, "host/" for a remote unit).
    std::string mPrefix;
    // The surface object only: the surface's PAFL number now, and the maker
    // of the switch driver (a QObject with a Pressed(UBYTE) signal) that
    // follows it; without one the number stays as it was first given.
    UBYTE mSurfacePAFLNumber = 0;
    std::function<cSwitchBaseDriver *(const char *name)> mMakeSurfacePAFLDriver;
    // The mix rack's configuration and UI channels a dropped channel is
    // judged by; empty: cIPCtlrUIUtility::CurrentConfiguration.
    std::function<sIPCtlrUIConfiguration()> mConfiguration;
};

class cIPCtlrUIManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    struct sStripAssignment
    {
        sChannelStripKey mChannel = UNUSED_CHANNEL_KEY;
        sChannelStripKey mMix = UNUSED_CHANNEL_KEY;
    };
    // What the screens read of the mirror at one moment.
    struct sState
    {
        eIPControllerManagerType mCurrentKind = IPCTLR_MANAGER_TYPE_0;
        UBYTE mCurrentSlot = 0;
        eIPControllerManagerType mSelectedKind = IPCTLR_MANAGER_TYPE_0;
        UBYTE mSelectedSlot = 0;
        UBYTE mNumberOfLayers = 1;
        UBYTE mScreenLayer = 0;
        UBYTE mMaxNumOfLayers = 6;
        sChannelStripKey mMixChannelKey = UNUSED_CHANNEL_KEY;
        UWORD mKeys = 0;
        UWORD mLEDs = 0;
        UWORD mControllers = 0;
        UWORD mKeyFirst = 0;
        UWORD mLEDFirst = 0;
        UWORD mCCFirst = 0;
        eSoftFunction mDefaultUpperKeyFunction = SOFT_FUNCTION_MUTE;
        eSoftFunction mDefaultLowerKeyFunction = SOFT_FUNCTION_PAFL;
        SLONG mDefaultCCShiftFunction = 1;
        UBYTE mPAFLNumber = 0;
        bool mLinked = false;
    };

    static constexpr int STRIPS_PER_LAYER = 8;

    // The mirror of the program: registers the net object (326 parameters,
    // ticked) and reads the defaults. Under the dispatch lock.
    cIPCtlrUIManager(const char *name, bool rack, const sIPCtlrUIManagerParts &parts);
    // A mirror that links to no controller (no ticks), with `numberOfLayers`
    // (1 to 6) NR5 layers that exist at once and `numberOfLayers` x
    // `stripsPerLayer` strip assignments. The program never makes one (its
    // screens use the held mirrors); it stays for the screens' tests, which
    // show the pages without a controller or unit to link to.
    cIPCtlrUIManager(int numberOfLayers, int stripsPerLayer, QObject *parent = nullptr,
                     const char *name = "IPCtlr UI Manager Stand-in");
    ~cIPCtlrUIManager() override;

    bool IsRack() const { return mRack; }
    // Any thread: a copy of the fields the screens read.
    sState GetState() const;

    // Switches to another controller; SelectedUnitChanged follows at once
    // and again when the new controller's links are made. A unit outside
    // the type's slots (-1) selects nothing. Any thread.
    void SelectUnit(int unit, eIPControllerManagerType type);
    // -1 before any selection.
    int GetSelectedUnit() const;
    // The kind the screens selected last.
    eIPControllerManagerType GetManagerType() const;
    // The controller the layer data mirror now.
    eIPControllerManagerType GetCurrentKind() const;
    UBYTE GetCurrentSlot() const;
    UBYTE GetNumberOfLayers() const;
    UBYTE GetMaxNumOfLayers() const;

    // The screens' selection; the tick relinks. Any thread.
    void SelectedSlotChanged(int kind, UWORD slot);
    void SetMixChannelKey(const sChannelStripKey &mix);
    sChannelStripKey GetMixChannelKey() const;

    void SetDefaultUpperSoftKeyFunction(eSoftFunction function, bool rackFile);
    void SetDefaultLowerSoftKeyFunction(eSoftFunction function, bool rackFile);
    void SetDefaultCCShiftFunction(SLONG function);
    void SetPAFLNumber(UBYTE number);

    // New copies the caller owns; null when the layer has no data (or, for
    // controllers, on a GPIO unit).
    cSoftSetting *GetSoftSwitchSettingCopy(UBYTE layer, UWORD index) const;
    cSoftSetting *GetSoftLEDSettingCopy(UBYTE layer, UWORD index) const;
    cIPCtlrContinuousControllerSetting *GetSoftContinuousControllerSettingCopy(UBYTE layer, UWORD index) const;
    eSoftFunction GetSoftSwitchSettingFunction(UBYTE layer, UWORD index) const;

    // The caller keeps its setting; a copy is stored and sent to the manager.
    void SetSoftSwitchSetting(UBYTE layer, UWORD index, const cSoftSetting *setting);
    void SetSoftLEDSetting(UBYTE layer, UWORD index, const cSoftSetting *setting);
    void SetContinuousControllerSetting(UBYTE layer, UWORD index, const cIPCtlrContinuousControllerSetting *setting);
    void SwapSoftSwitchSettings(UBYTE layer, UWORD a, UWORD b);
    void SwapSoftLEDSettings(UBYTE layer, UWORD a, UWORD b);
    void SwapCCSettings(UBYTE layer, UWORD a, UWORD b);

    void ChannelStripAssigned(UBYTE layer, UWORD strip, const sChannelStripKey &channel, const sChannelStripKey &mix);
    void ChannelStripsSwapped(UBYTE layer, UWORD strip, UWORD otherStrip);
    // An empty assignment for a strip out of range.
    sStripAssignment GetAssignment(UBYTE layer, UWORD strip) const;

    void SetNumberOfLayers(UBYTE number);
    void UILayerChange(UBYTE layer);

    void ActionTick() override;
    void EntrypointMessage(cJTNetMessage &message) override;

public slots:
    void SurfacePAFLChanged(UBYTE PAFLNumber);

signals:
    void SelectedUnitChanged();
    void NumberOfLayersUpdated(UBYTE NumberOfLayers);
    void UILayerChanged(UBYTE LayerIndex);
    void MixChannelChanged(sChannelStripKey MixChannelStripKey);
    void SwitchSettingChanged(UBYTE LayerIndex, UWORD SwitchIndex);
    void LEDSettingChanged(UBYTE LayerIndex, UWORD LEDIndex);
    void CCSettingChanged(UBYTE LayerIndex, UWORD CCIndex);

private:
    enum eBlock
    {
        BLOCK_KEYS,
        BLOCK_LEDS,
        BLOCK_CONTROLLERS
    };

    void Init();
    void RebuildLayers();
    void CreateAssignments(bool remove);
    // False, traced, for an index past the block's count, a layer past the
    // kind's or no setting.
    bool CheckEntry(eBlock block, const sState &now, UBYTE layer, UWORD index, bool given) const;
    void SetSoftSetting(eBlock block, UBYTE layer, UWORD index, const cSoftSetting *setting);
    void SwapSoftSettings(eBlock block, UBYTE layer, UWORD a, UWORD b);
    void SendEntry(eBlock block, UBYTE layer, UWORD index);
    void SendToSelf(UWORD method, const cJTNetMessage &payload);
    // A message this mirror sent itself to pass a setter's value on.
    bool IsOwnEcho(const cJTNetMessage &message) const;
    // False when the setting was refused: nothing stored, nothing passed on.
    bool SoftSettingFromMessage(eBlock block, UBYTE layer, UWORD index, const cJTNetMessage &message);
    void ContinuousControllerSettingFromMessage(UBYTE layer, UWORD index, const cJTNetMessage &message);
    bool InBlock(UWORD method, UWORD first, UWORD count, UBYTE &layer, UWORD &index) const;
    void RecordAssignment(UBYTE layer, UWORD strip, const sStripAssignment &assignment);
    void MakeSurfacePAFLDriver(const sIPCtlrUIManagerParts &parts);
    void ReadDefaults();
    void WriteDefault(int which, bool rackFile, int value);

    bool mRack;
    bool mTicks;
    std::string mPrefix;
    // Guards mState (and the strip assignments); never held while the layer
    // mutex is taken.
    mutable QMutex mStateMutex;
    sState mState;
    int mSelectedUnit = -1;
    std::vector<std::vector<sStripAssignment>> mStrips;
    // Guards the layer data.
    mutable QMutex mLayerMutex;
    std::array<std::unique_ptr<cIPCtlrUILayerData>, IPControllerHolderProtocol::MAXIMUM_LAYERS> mLayers;
    std::unique_ptr<cSoftSettingFactoryBase> mFactory;
    cSwitchBaseDriver *mSurfacePAFLDriver = nullptr;
    // The most layers the object mirrors: a stand-in's own count, else all.
    UBYTE mLayerLimit = UBYTE(IPControllerHolderProtocol::MAXIMUM_LAYERS);
    // Dispatch thread only.
    UWORD mRebuildCountdown = 1;
    std::function<sIPCtlrUIConfiguration()> mConfiguration;
};
