// The user interface's one store of channel names and colours, "UI Name
// Colour Manager": the name and colour of every channel of every strip type
// the system can have (1,056 parameters: per type a block of names, then a
// block of colours), mirrored from the rack's per-type name and colour
// objects (the MIDI strips' from the surface's) through links made with
// sync, the user's changes sent back on the next action tick, and every
// change told to the listeners registered for that channel.
//
// While input pair n is stereo, input 2n+1 reads input 2n's name and colour.
// Names travel as UTF-8, cut on a character boundary within 8 bytes.
// Channel numbers outside a type's count touch nothing and are traced.
//
// Threads: the GUI thread reads, changes and registers; the dispatch thread
// receives changes from the units and sends on ticks. Lock order: the
// dispatch lock, then name (colour) data, then the listener or to-send lock.
// Listeners are called with none of these locks held; stopping a listener
// waits for a call to it running on another thread and skips the calls
// still to come.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/LCDBacklightColours.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QColor>
#include <QList>
#include <QMutex>
#include <QWaitCondition>
#include <QObject>
#include <QString>
#include <QVector>

#include <array>
#include <atomic>
#include <string>

class cNameChangeListener;
class cColourChangeListener;

class cUINameColourManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static const char *const OBJECT_NAME; // "UI Name Colour Manager"
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1056;
    static constexpr int NUMBER_OF_CHANNELS = NUMBER_OF_PARAMETERS / 2;
    // Its own parameters: per strip type the first of its names, then the first
    // of its colours, one per channel; the wedge and the IEM share one block.
    static constexpr UWORD P_INPUT_NAMES = 0x1000;
    static constexpr UWORD P_INPUT_COLOURS = 0x1080;
    static constexpr UWORD P_MONO_GROUP_NAMES = 0x1100;
    static constexpr UWORD P_MONO_GROUP_COLOURS = 0x1140;
    static constexpr UWORD P_STEREO_GROUP_NAMES = 0x1180;
    static constexpr UWORD P_STEREO_GROUP_COLOURS = 0x11A0;
    static constexpr UWORD P_MONO_AUX_NAMES = 0x11C0;
    static constexpr UWORD P_MONO_AUX_COLOURS = 0x1200;
    static constexpr UWORD P_STEREO_AUX_NAMES = 0x1240;
    static constexpr UWORD P_STEREO_AUX_COLOURS = 0x1260;
    static constexpr UWORD P_MONO_FX_SEND_NAMES = 0x1280;
    static constexpr UWORD P_MONO_FX_SEND_COLOURS = 0x1290;
    static constexpr UWORD P_STEREO_FX_SEND_NAMES = 0x12A0;
    static constexpr UWORD P_STEREO_FX_SEND_COLOURS = 0x12B0;
    static constexpr UWORD P_MAIN_NAMES = 0x12C0;
    static constexpr UWORD P_MAIN_COLOURS = 0x12C6;
    static constexpr UWORD P_MONO_MATRIX_NAMES = 0x12CC;
    static constexpr UWORD P_MONO_MATRIX_COLOURS = 0x130C;
    static constexpr UWORD P_STEREO_MATRIX_NAMES = 0x134C;
    static constexpr UWORD P_STEREO_MATRIX_COLOURS = 0x136C;
    static constexpr UWORD P_FX_RETURN_NAMES = 0x138C;
    static constexpr UWORD P_FX_RETURN_COLOURS = 0x139C;
    static constexpr UWORD P_DCA_NAMES = 0x13AC;
    static constexpr UWORD P_DCA_COLOURS = 0x13C4;
    static constexpr UWORD P_WEDGE_NAMES = 0x13DC;
    static constexpr UWORD P_WEDGE_COLOURS = 0x13DE;
    static constexpr UWORD P_IEM_NAMES = 0x13DD;
    static constexpr UWORD P_IEM_COLOURS = 0x13DF;
    static constexpr UWORD P_MIDI_STRIP_NAMES = 0x13E0;
    static constexpr UWORD P_MIDI_STRIP_COLOURS = 0x1400;

    // A name change: the key and its new name. From a key alone it carries
    // the key's default name.
    struct sUINCMNameTask
    {
        sUINCMNameTask(const sChannelStripKey &key, const QString &name) : mKey(key), mName(name) {}
        explicit sUINCMNameTask(const sChannelStripKey &key);
        sChannelStripKey mKey;
        QString mName;
    };
    // A colour change: the key and its new colour. From a key alone it
    // carries the strip type's default colour.
    struct sUINCMColourTask
    {
        sUINCMColourTask(const sChannelStripKey &key, eLCDBacklightColours colour) : mKey(key), mColour(colour) {}
        explicit sUINCMColourTask(const sChannelStripKey &key);
        sChannelStripKey mKey;
        eLCDBacklightColours mColour;
    };

    // Queues the links to the units' objects named by the two prefixes
    // ("" for the units in this process); takes the dispatch lock itself.
    explicit cUINameColourManager(const char *name = OBJECT_NAME, const std::string &rackPrefix = std::string(),
                                  const std::string &surfacePrefix = std::string());
    ~cUINameColourManager() override;

    // Which input pairs are stereo; every pair mono until set. Any thread.
    void SetInputConfiguration(const sInputConfigurationSettings &configuration);

    // True for no channel and for a key the names hold; any thread.
    static bool HasName(const sChannelStripKey &key);

    // Reads, any thread. Type 0 gives "Unused" and off; a type not held
    // "NoName" and off, traced.
    QString GetName(const sChannelStripKey &key) const;
    QString GetName(eChannelStripType type, UBYTE number) const { return GetName(sChannelStripKey{type, number}); }
    eLCDBacklightColours GetLCDBacklightColour(const sChannelStripKey &key) const;
    eLCDBacklightColours GetLCDBacklightColour(eChannelStripType type, UBYTE number) const
    {
        return GetLCDBacklightColour(sChannelStripKey{type, number});
    }
    QColor GetQColor(const sChannelStripKey &key) const;
    QColor GetQColor(eChannelStripType type, UBYTE number) const { return GetQColor(sChannelStripKey{type, number}); }
    // A whole type's names or colours, as stored (a stereo pair's right half
    // its own entry); empty for a type not held. Any thread.
    QVector<QString> GetNames(eChannelStripType type) const;
    QVector<eLCDBacklightColours> GetColours(eChannelStripType type) const;
    // The registered listeners of one channel (none for a key not held).
    QList<cNameChangeListener *> GetNameListeners(const sChannelStripKey &key) const;
    QList<cColourChangeListener *> GetColourListeners(const sChannelStripKey &key) const;

    // Changes from the user interface: stored and told at once, sent on the
    // next tick. The wedge's and IEM's names are the rack's alone.
    void SetName(const sChannelStripKey &key, const QString &name);
    void ResetName(const sChannelStripKey &key);
    void PerformNameTask(const sUINCMNameTask &task);
    void PerformNameTasks(const QList<sUINCMNameTask> &tasks);
    void SetColour(const sChannelStripKey &key, eLCDBacklightColours colour);
    void PerformColourTask(const sUINCMColourTask &task);
    void PerformColourTasks(const QList<sUINCMColourTask> &tasks);

    // Per channel; a listener registered twice is held once. Mute groups
    // (DCA numbers above 23) are refused with a trace.
    void ListenToNameChanges(cNameChangeListener *listener, const sChannelStripKey &key);
    void StopListeningToNameChanges(cNameChangeListener *listener, const sChannelStripKey &key);
    void ListenToColourChanged(cColourChangeListener *listener, const sChannelStripKey &key);
    void StopListeningToColourChanged(cColourChangeListener *listener, const sChannelStripKey &key);

    // The parameters of a key (0 for a key not held).
    static UWORD NameParameter(const sChannelStripKey &key);
    static UWORD ColourParameter(const sChannelStripKey &key);
    // The default name and colour of a key.
    static QString DefaultName(const sChannelStripKey &key);
    static eLCDBacklightColours DefaultColour(eChannelStripType type);
    // The display colour of a channel colour.
    static QColor DisplayColour(eLCDBacklightColours colour);
    // The 9-byte wire form of a name: UTF-8, cut on a character boundary
    // within 8 bytes, NUL-padded.
    static std::array<char, 9> EncodeName(const QString &name);

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;

private:
    struct sNameEvent
    {
        cNameChangeListener *mListener;
        sChannelStripKey mKey;
        QString mName;
    };
    struct sColourEvent
    {
        cColourChangeListener *mListener;
        sChannelStripKey mKey;
        eLCDBacklightColours mColour;
    };

    void CreateAssignments(const std::string &rackPrefix, const std::string &surfacePrefix);
    // The flat index of a held key, -1 otherwise.
    static int IndexOf(const sChannelStripKey &key);
    // The index whose entry a read of `index` shows (a stereo right input
    // shows its left half).
    int ShownIndex(int index) const;
    bool IsPairStereo(int pair) const;
    void ActionNameTask(const sUINCMNameTask &task, QList<sChannelStripKey> &changed);
    void ActionColourTask(const sUINCMColourTask &task, QList<sChannelStripKey> &changed);
    // With the data lock held: one event per listener of each key, and of
    // the right half of a stereo pair whose left half changed.
    QList<sNameEvent> CreateNameChangeEvents(QList<sChannelStripKey> keys) const;
    QList<sColourEvent> CreateColourChangeEvents(QList<sChannelStripKey> keys) const;
    template <class tEvent, class tListener, class tValue>
    QList<tEvent> CreateChangeEvents(QList<sChannelStripKey> keys, QMutex &listenerMutex,
                                     const QVector<QList<tListener *>> &listeners,
                                     const QVector<tValue> &values) const;
    template <class tListener>
    void Register(QMutex &mutex, QVector<QList<tListener *>> &lists, tListener *listener, const sChannelStripKey &key,
                  bool add, const char *muteGroupRefusal);
    void ProcessNameChangeEvents(const QList<sNameEvent> &events);
    void ProcessColourChangeEvents(const QList<sColourEvent> &events);
    struct sRunningCall
    {
        const void *mListener;
        Qt::HANDLE mThread;
    };
    // Whether the listener still listens to the key, marking its call as
    // running when it does; EndCall clears the mark.
    template <class tListener>
    bool BeginCall(QMutex &mutex, const QVector<QList<tListener *>> &lists, tListener *listener,
                   const sChannelStripKey &key);
    void EndCall(const void *listener);
    // Returns once no call to the listener runs on another thread.
    void WaitForCallsOn(const void *listener);
    void QueueNames(const QList<sChannelStripKey> &keys);
    void QueueColours(const QList<sChannelStripKey> &keys);
    void CreateNameMessage(const sChannelStripKey &key);
    void CreateColourMessage(const sChannelStripKey &key);
    void NewName(cJTNetMessage &message, const sChannelStripKey &key);
    void NewColour(cJTNetMessage &message, const sChannelStripKey &key);
    // The key a parameter carries, and whether it is a name; false when the
    // parameter is no name or colour.
    static bool KeyOfParameter(UWORD parameter, sChannelStripKey &key, bool &isName);

    mutable QMutex mNameDataMutex;
    mutable QMutex mColourDataMutex;
    mutable QMutex mNameListenerMutex;
    mutable QMutex mColourListenerMutex;
    QMutex mNamesToSendMutex;
    QMutex mColoursToSendMutex;
    // Taken before a listener lock, never with a data lock held.
    QMutex mCallStateMutex;
    QWaitCondition mCallEnded;
    QList<sRunningCall> mRunningCalls;
    QVector<QString> mNames;
    QVector<eLCDBacklightColours> mColours;
    QVector<QList<cNameChangeListener *>> mNameListeners;
    QVector<QList<cColourChangeListener *>> mColourListeners;
    QList<sChannelStripKey> mNamesToSend;
    QList<sChannelStripKey> mColoursToSend;
    std::atomic<bool> mNamesWaiting{false};
    std::atomic<bool> mColoursWaiting{false};
    std::array<std::atomic<bool>, sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS> mStereoPairs{};
    cJTNetMessage mSendMessage;
};
