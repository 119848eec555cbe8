// The user interface's mirror of the rack's automatic mic mixers,
// "TouchScreen Auto Mic Mixer Manager". It links (sync, both ways) to
// nearly every parameter of the rack's "AutoMicMixer", keeps the values,
// passes each change on to its other listeners and answers the screens'
// sync requests from its store, so the screens never talk to the rack
// object directly. It unpacks the rack's block of 128 channel meters into
// one parameter per channel (0x1001 + ch), and it owns the AMM set-up the
// screens edit: which input sits in which AMM channel, the number of AMMs
// and the AMM meter and input PAFL source points, sent on the next tick.
//
// An AMM channel index (0-63) is one flat list over all AMMs: with n AMMs
// (1, 2 or 4) each has 64 / n channels, so index i is channel i mod (64/n)
// of AMM i / (64/n).
//
// Threads: set-up changes on the GUI thread, messages and ticks on the
// dispatch thread. The state lock guards the set-up values, their dirty
// flags and the assignment table; the network lock the pending flag. The
// tick only tries the network lock and takes the state lock inside it;
// setters never hold both. Mirrored values are single atomic words.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <array>
#include <atomic>
#include <string>

enum eAMMNumber : int
{
    AMM_1 = 0,
    AMM_2 = 1,
    AMM_3 = 2,
    AMM_4 = 3,
    AMM_NONE = 4
};

class cUIAutoMicMixerManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static const char *const OBJECT_NAME; // "TouchScreen Auto Mic Mixer Manager"
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_AMM_CHANNELS = 64;
    static constexpr int MAX_AMMS = 4;

    // This object's parameters; the rack's are in AutoMicMixerProtocol.
    static constexpr UWORD P_METERS = 0x1000;          // rack block, not answered on sync
    static constexpr UWORD P_METER = 0x1001;           // + ch, gain word, made here
    static constexpr UWORD P_CHANNEL_ACTIVE = 0x1081;  // + ch
    static constexpr UWORD P_NUMBER_OF_AMMS = 0x1101;
    static constexpr UWORD P_INPUT_ASSIGN = 0x1102;
    static constexpr UWORD P_GATE_DEPTH = 0x1103;
    static constexpr UWORD P_HOLD_TIME = 0x1104;
    static constexpr UWORD P_ATTENUATION = 0x1105;
    static constexpr UWORD P_PRIORITY = 0x1106;        // + ch
    static constexpr UWORD P_MODE = 0x1186;
    static constexpr UWORD P_SC_HPF = 0x1187;
    static constexpr UWORD P_SC_LPF = 0x1188;
    static constexpr UWORD P_SOLO = 0x1189;            // + ch
    static constexpr UWORD P_CHAIR = 0x1209;           // + ch
    static constexpr UWORD P_CHAIR_OVERRIDE = 0x1289;
    static constexpr UWORD P_BMO = 0x128A;             // + a
    static constexpr UWORD P_CHAIR_THRESHOLD = 0x128E;
    static constexpr UWORD P_BYPASS = 0x128F;          // + a
    static constexpr UWORD P_FOLLOW_FADER = 0x1293;
    static constexpr UWORD P_AMM_MUTE = 0x1294;        // + ch
    static constexpr UWORD P_METER_SOURCE = 0x1314;
    static constexpr UWORD P_PAFL_SOURCE = 0x1315;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 790;

    // Values before the rack's sync answers arrive.
    static constexpr GAIN DEFAULT_GATE_DEPTH = -10240;
    static constexpr int DEFAULT_HOLD_TIME = 150;
    static constexpr UWORD DEFAULT_SC_HPF = 0x29CB;
    static constexpr UWORD DEFAULT_SC_LPF = 0xDD2E;
    static constexpr GAIN DEFAULT_CHAIR_OVERRIDE = -2560;
    static constexpr int DEFAULT_CHAIR_THRESHOLD = 5;

    struct sInputToAMMAssignTask
    {
        eAMMNumber mAMM;
        UBYTE mChannel;
        sChannelStripKey mKey;
    };

    // Queues the links; caller holds the dispatch lock.
    explicit cUIAutoMicMixerManager(const std::string &rackPrefix = std::string(), const char *name = OBJECT_NAME);
    ~cUIAutoMicMixerManager() override;

    // GUI thread: the set-up, sent on the next tick.
    void SetAMMInput(eAMMNumber amm, UBYTE channel, sChannelStripKey key);
    void PerformInputToAMMAssignTasks(const QList<sInputToAMMAssignTask> &tasks);
    // Any number is stored: callers check it with NumberOfAMMsIsValid.
    void SetNumberOfAMMs(UBYTE number);
    void SetAMMMeterSourcePoint(UBYTE point);
    void SetAMMInputPAFLSourcePoint(UBYTE point);
    UBYTE GetNumberOfAMMs() const;
    UBYTE GetAMMMeterSourcePoint() const;
    UBYTE GetAMMInputPAFLSourcePoint() const;

    // True for 1, 2 and 4; otherwise traced.
    static bool NumberOfAMMsIsValid(UBYTE number);
    // Whether changing to `number` AMMs would drop assigned inputs.
    bool NumberOfAMMsWillUnassignInputs(UBYTE number) const;

    // AMM_NONE, traced, for an index above 63.
    eAMMNumber GetAMMNumberFromIndex(UBYTE index) const;
    eAMMNumber GetAMMNumberFromChannelStrip(sChannelStripKey key) const;
    // (0, 0) for an index above 63 (traced), an AMM above 3 or a channel
    // above 63.
    sChannelStripKey GetChannelStripKeyFromIndex(UBYTE index) const;
    sChannelStripKey GetChannelStripKeyFromAMMChannel(eAMMNumber amm, UBYTE channel) const;

    // The mirrored value of a parameter as stored (gains as GAIN, the hold
    // time and chair threshold as the user sees them, flags 0/1); 0 for a
    // parameter without one.
    int GetMirroredValue(UWORD parameter) const;
    GAIN GetMeter(int channel) const { return GAIN(GetMirroredValue(UWORD(P_METER + channel))); }

    void FlushChangesToNetwork();

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

signals:
    void AMMInputsChanged();
    void NumberOfAMMsChanged(UBYTE number);
    void AMMMeterSourceChanged(UBYTE point);
    void AMMInputPAFLSourceChanged(UBYTE point);

private:
    void CreateAssignments(const std::string &rackPrefix);
    void SetAMMInputs(const cJTNetMessage &message);
    void UnpackAndForwardMeters(const cJTNetMessage &message);
    // Holding the state lock: the table position of a flat index.
    bool PositionOf(int index, int &amm, int &channel) const;
    void SetPending();
    // Dispatch thread: the stored value as the parameter's payload.
    bool Encode(UWORD parameter, cJTNetMessage &payload) const;

    mutable QMutex mStateMutex;
    UBYTE mNumberOfAMMs = 1;
    UBYTE mMeterSourcePoint = 2;
    UBYTE mPAFLSourcePoint = 0;
    bool mNumberOfAMMsDirty = false;
    bool mMeterSourceDirty = false;
    bool mPAFLSourceDirty = false;
    bool mAssignmentsDirty = false;
    std::array<std::array<sChannelStripKey, NUMBER_OF_AMM_CHANNELS>, MAX_AMMS> mAssignments{};

    QMutex mNetworkMutex;
    bool mPending = false;

    std::array<std::atomic<int>, NUMBER_OF_PARAMETERS> mValues;
};

Q_DECLARE_METATYPE(eAMMNumber)
