// The user interface's mirror of the four custom rotary functions that the
// surface's bank switcher manager keeps: what each rotary controls (mode),
// for the send-level mode which mix it sends to, and its LED ring colour.
// Kept in step with the bank switcher manager both ways: a change made on
// screen is sent on the next action tick, a change made elsewhere is
// stored, announced and passed on to the other listeners.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/CustomRotaryProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QMetaType>
#include <QMutex>
#include <QObject>

#include <array>
#include <atomic>
#include <string>

enum eCustomRotaryId : int
{
    CUSTOM_ROTARY_1 = 0,
    CUSTOM_ROTARY_2 = 1,
    CUSTOM_ROTARY_3 = 2,
    CUSTOM_ROTARY_4 = 3,
    NUMBER_OF_CUSTOM_ROTARIES = 4
};

// What a custom rotary controls, in the order the preferences page lists
// the modes.
enum eCustomRotaryMode : int
{
    CUSTOM_ROTARY_UNUSED = 0,
    CUSTOM_ROTARY_IP_DIRECT_OUT = 1,
    CUSTOM_ROTARY_SEND_LEVEL = 2,
    CUSTOM_ROTARY_HPF_FREQUENCY = 3,
    CUSTOM_ROTARY_LPF_FREQUENCY = 4,
    CUSTOM_ROTARY_COMPRESSOR_THRESHOLD = 5,
    CUSTOM_ROTARY_GATE_THRESHOLD = 6,
    CUSTOM_ROTARY_GATE_DEPTH = 7,
    CUSTOM_ROTARY_CHANNEL_LEVEL = 8,
    CUSTOM_ROTARY_AMM_PRIORITY_LEVEL = 9,
    CUSTOM_ROTARY_LCR_DIVERGENCE = 10,
    CUSTOM_ROTARY_FRONT_REAR_PAN = 11,
    CUSTOM_ROTARY_STEREO_WIDTH = 12,
    NUMBER_OF_CUSTOM_ROTARY_MODES = 13
};

struct sCustomRotaryDefinition
{
    eCustomRotaryMode mMode = CUSTOM_ROTARY_UNUSED;
    sChannelStripKey mChannel = UNUSED_CHANNEL_KEY;
    // The ring's RGB LED colour: 0 off, 1 red, 2 green, 3 yellow, 4 blue,
    // 5 magenta, 6 cyan, 7 white.
    SLONG mLEDColour = 0;

    // Whether `other`, as a new setting, changes anything that matters for
    // its mode: the mode alone for unused, channel level and unknown modes,
    // the channel too for send level, the colour too for the others.
    bool DiffersForModeOf(const sCustomRotaryDefinition &other) const;
};

Q_DECLARE_METATYPE(eCustomRotaryId)
Q_DECLARE_METATYPE(sCustomRotaryDefinition)

class cUICustomRotaryManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    // Under the dispatch lock. Links both ways, with sync, to the custom
    // rotaries of the surface's bank switcher manager named by the prefix.
    explicit cUICustomRotaryManager(const char *name = CustomRotaryProtocol::UI_CUSTOM_ROTARY_MANAGER_NAME,
                                    const std::string &surfacePrefix = std::string());
    ~cUICustomRotaryManager() override;

    // Any thread. An id above 3 is traced and gives the all-zero setting.
    sCustomRotaryDefinition GetCustomRotarySetting(eCustomRotaryId id) const;
    // GUI thread. Stores a new setting when something that matters for its
    // mode changed, sends it on the next tick and announces it.
    void SetCustomRotarySetting(eCustomRotaryId id, const sCustomRotaryDefinition &definition);
    // Marks the rotary for sending on the next tick without changing it.
    void SignalChangesToNetwork(eCustomRotaryId id);

    // Dispatch thread.
    void SendCustomRotarySettingMessage(eCustomRotaryId id);
    void NewCustomRotarySettingMessage(cJTNetMessage &message, eCustomRotaryId id);
    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;

signals:
    void CustomRotarySettingChanged(eCustomRotaryId CustomID, sCustomRotaryDefinition Setting);

private:
    static bool CheckId(eCustomRotaryId id);
    void MarkPending(eCustomRotaryId id);

    mutable QMutex mSettingsMutex;
    std::array<sCustomRotaryDefinition, NUMBER_OF_CUSTOM_ROTARIES> mSettings{};
    QMutex mPendingMutex;
    std::array<bool, NUMBER_OF_CUSTOM_ROTARIES> mPending{};
    std::atomic<bool> mAnyPending{false};
};
