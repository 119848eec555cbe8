// The screens' copy of one of the rack's twenty source selectors ("Source
// Select Controller %02d"): the output mix, twenty sources with their names,
// colours and on levels, and the two fade times, linked (sync,
// bidirectional) parameter by parameter. User requests go to the client
// itself as messages and are applied on the dispatch thread under the list
// rules: no gaps, no duplicates, no aux or main source for an aux output.
//
// Threads: requests and getters on the GUI thread, every change of the copy
// on the dispatch thread; the output, the sources and the description each
// have their own mutex. Signals are emitted on the dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <string>

class cChannel;
class cChannelManager;
class cUINameColourManager;

class cSourceSelectorClient : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr int NUMBER_OF_SOURCES = SourceSelectorProtocol::NUMBER_OF_SOURCES;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 67;
    static constexpr int NAME_LENGTH = 8;
    static constexpr UWORD PARAM_SOURCES = 0x1000;     // 20 x (type, number)
    static constexpr UWORD PARAM_OUTPUT = 0x1001;      // type, number
    static constexpr UWORD PARAM_ON_LEVEL = 0x1002;    // + n: gain word
    static constexpr UWORD PARAM_NAME = 0x1016;        // + n: 9 bytes
    static constexpr UWORD PARAM_COLOUR = 0x102A;      // + n: 1 byte
    static constexpr UWORD PARAM_FADE_IN_TIME = 0x103E;
    static constexpr UWORD PARAM_FADE_OUT_TIME = 0x103F;
    static constexpr UWORD REQUEST_SET_OUTPUT = 0x1040; // type, number
    static constexpr UWORD REQUEST_SET_SOURCE = 0x1041; // index, type, number, take name and colour
    static constexpr UWORD REQUEST_SWAP = 0x1042;       // first, second
    static const sChannelStripKey OFF_KEY;              // input 255: the "off" source

    // Seam to the user interface's channel type short names; without it a
    // missing output mix has an empty short name.
    using tShortNameLookup = QString (*)(eChannelStripType type);
    static void SetShortNameLookup(tShortNameLookup lookup);

    // Takes the dispatch lock itself to queue its links to the rack's
    // controller (`rackPrefix` names the rack, "" for this process). A
    // source set with its channel's name and colour takes them from `names`
    // (without it, an empty name and colour 0).
    cSourceSelectorClient(UBYTE selector, const char *objectName, const char *rackPrefix = "",
                          cChannelManager *channels = nullptr, const cUINameColourManager *names = nullptr);
    ~cSourceSelectorClient() override;

    UBYTE GetSelectorNumber() const { return mSelector; }
    sChannelStripKey GetOutputChannelStripKey() const;
    QString GetOutputDescription() const;
    sChannelStripKey GetSourceChannelStripKey(int index) const;
    QString GetSourceChannelName(int index) const;
    UBYTE GetSourceChannelColour(int index) const;
    GAIN GetSourceOnLevel(int index) const;
    UWORD GetFadeInTime() const;
    UWORD GetFadeOutTime() const;

    // GUI thread: each posts its request and returns.
    void UISetOutputChannelStripKey(const sChannelStripKey &key);
    void UISetSourceChannelStripKey(int index, const sChannelStripKey &key, bool takeNameAndColour);
    void UISwapSourceChannelStripKey(int first, int second);
    void UISetSourceChannelName(int index, const QString &text);
    void UISetSourceChannelColour(int index, UBYTE colour);

    bool CanSetSourceChannelStripKey(const sChannelStripKey &key) const;
    bool InvalidChannelsPresent() const;
    int FindIndexOfFirstUnusedGap() const;

    // The rack's mixer configuration, which decides which outputs exist.
    void NewMixerConfiguration(const sMixerConfigurationSettings &configuration);

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

signals:
    void SourcesChanged(UBYTE SourceSelectorNumber);
    void OutputChanged(UBYTE SourceSelectorNumber, sChannelStripKey OutputChannel);
    void OutputDescriptionChanged(UBYTE SourceSelectorNumber, QString OutputDescription);
    void SourcesOnLevelChanged(UBYTE SourceSelectorNumber, UBYTE SourceNumber);
    void SourcesChannelNameChanged(UBYTE SourceSelectorNumber, UBYTE SourceNumber);
    void SourcesChannelColourChanged(UBYTE SourceSelectorNumber, UBYTE SourceNumber);

private slots:
    void SetOuputDescription();

private:
    struct sSource
    {
        sChannelStripKey mKey = UNUSED_CHANNEL_KEY;
        std::array<char, NAME_LENGTH + 1> mName{};
        UBYTE mColour = 0;
        GAIN mOnLevel = 0;
    };

    static bool IsAux(const sChannelStripKey &key)
    {
        return key.mChannelStripType == MONO_AUX_CHANNEL || key.mChannelStripType == STEREO_AUX_CHANNEL;
    }
    static bool IsInvalidForAux(const sChannelStripKey &key) { return IsAux(key) || key.mChannelStripType == MAIN_CHANNEL; }
    static bool IsOff(const sChannelStripKey &key) { return key == OFF_KEY; }
    void CreateAssignments(const char *rackPrefix);
    void PostToSelf(UWORD method, const UBYTE *bytes, int length);
    void SetOuputDescriptionKey();
    // Caller holds the source mutex; both answer the first position whose
    // contents moved (20 when none).
    int CollapseIfRequired();
    int FirstGap() const;
    void Swap(int first, int second);
    int NormalisedIndex(int index) const; // caller holds the source mutex
    void TrimAllInvalidChannels();

    void SetSourcesFromNetwork(const cJTNetMessage &message);
    void SetOutputFromNetwork(const cJTNetMessage &message);
    void StoreOnLevelFromNetwork(const cJTNetMessage &message, int index);
    void StoreNameFromNetwork(const cJTNetMessage &message, int index);
    void StoreColourFromNetwork(const cJTNetMessage &message, int index);
    void SetOutputFromUI(const cJTNetMessage &message);
    void SetSourceFromUI(const cJTNetMessage &message);
    void SwapFromUI(const cJTNetMessage &message);
    bool SetOutputKey(const sChannelStripKey &key); // true: the output became an aux

    void InformAllOfSourceChannelAssignments();
    void InformAllOfSourceChannelDataChanges(int index);
    void InformDataAfterMove(int moved, int lower, int higher, bool informLower, bool informHigher);

    UBYTE mSelector;
    cChannelManager *mChannels;
    const cUINameColourManager *mNames;
    mutable QMutex mOutputMutex;
    sChannelStripKey mOutput = UNUSED_CHANNEL_KEY;
    mutable QMutex mSourceMutex; // also guards the on levels and the times
    std::array<sSource, NUMBER_OF_SOURCES> mSources;
    UWORD mFadeInTime = 0;
    UWORD mFadeOutTime = 0;
    mutable QMutex mDescriptionMutex;
    QString mOutputDescription;
    QPointer<cChannel> mOutputChannel;
    QMetaObject::Connection mOutputNameConnection;
    sMixerConfigurationSettings mConfiguration = sMixerConfigurationSettings::Default();
};
