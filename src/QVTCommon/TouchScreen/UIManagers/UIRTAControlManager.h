// The user interface's mirror of the real-time analysers' controls: per
// analyser its source, the channel it follows, the follow switch, the
// visualisation and sonogram settings and the display switches; the shared
// sonogram ranges, the PEQ analyser curve settings, whether the two
// analysers' controls are linked and whether the peak LEDs show the RTA
// maximum. It also keeps the latest meter data with a held peak per
// analyser and hands the sonogram frames to the image builder.
//
// Messages arrive on the dispatch thread; stored settings are written on
// the GUI thread by queued slots, so readers there see them in message
// order. Settings shared both ways are changed by posting a message to the
// object itself, which is handled like one from the surface.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/RTAProcessedMeterData.h"
#include "QVTCommon/RTASonogramMeterData.h"
#include "QVTCommon/RTASourceData.h"

#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <string>

class cSonogramImageManager;

// How an analyser is drawn: the RTA screen knows 0, 1 and 2 (2 the sonogram).
enum eRTAVisualisationMode : int
{
    // The values are sent as a single byte and cast back on arrival, so they are part of the
    // message format and must keep their numbers.
    RTA_VISUALISATION_MODE_0 = 0,
    RTA_VISUALISATION_MODE_1 = 1,
    RTA_VISUALISATION_MODE_SONOGRAM = 2
};

// Sent as one byte by PostRTASonogramMode, so these numbers are fixed by the message format as
// well.
enum eRTASonogramMode : int
{
    RTA_SONOGRAM_MODE_0 = 0,
    RTA_SONOGRAM_MODE_1 = 1
};

// The surface keeps only the modes these screens know.
static_assert(RTA_VISUALISATION_MODE_SONOGRAM + 1 == RTAControlProtocol::NUMBER_OF_VISUALISATION_MODES, "");
// The last mode is 1, so the protocol's count has to be 2. When a mode is added at the end, the
// assertion must name the new last one, or it will go on checking the old one.
static_assert(RTA_SONOGRAM_MODE_1 + 1 == RTAControlProtocol::NUMBER_OF_SONOGRAM_MODES, "");
static_assert(sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL + 1 == RTAControlProtocol::NUMBER_OF_SONOGRAM_DATA_TYPES,
              "");

// Makes the enums known to Qt's meta-type system, which the registration in the constructor relies
// on. The macro has to stand outside any namespace or class, after the full definition of the
// type.
Q_DECLARE_METATYPE(eRTAVisualisationMode)
Q_DECLARE_METATYPE(eRTASonogramMode)
Q_DECLARE_METATYPE(sRTASonogramMeterData::eRTASonogramDataType)

class cUIRTAControlManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    // Sizes the per-analyser arrays. Some initialisers and the paused arrays in the message
    // handlers spell out two elements, so a change here means editing those too.
    static constexpr int NUMBER_OF_RTAS = 2;
    // Counted in meter messages and not in time, so how long a peak is held depends on how often
    // they arrive.
    static constexpr int PEAK_HISTORY_LENGTH = 25;
    // Stands for "no level yet": the held peak at start and after a source change, and the answer
    // for an analyser number out of range.
    static constexpr GAIN NO_PEAK = -32767;

    // Under the dispatch lock. Queues the links to the surface's and the
    // rack's RTA control objects (named with the prefixes), the local
    // metering repeater and the surface's bank switcher manager.
    cUIRTAControlManager(const char *name, const std::string &rackPrefix, const std::string &surfacePrefix);
    ~cUIRTAControlManager() override;

    // GUI thread.
    sRTASourceData GetRTASourceData(UBYTE rta) const;
    // Takes effect when the posted message is handled; until then GetRTASourceData returns the old
    // record. The Post methods below work the same way.
    void UISetRTASourceData(UBYTE rta, const sRTASourceData &data);
    sChannelStripKey GetCurrentChannelSource(UBYTE rta) const;
    // Unlike the Post methods, this changes the stored range at once and takes the dispatch lock
    // itself to publish it.
    void SetRTASonogramDBRange(short minimum, short maximum);
    void SetRTASonogramDifferenceDBRange(short range);
    // Takes the master first, whereas RTAControlsLinkedUpdated and the network slot take the flag
    // first.
    void PostRTAControlsLinked(UBYTE master, bool linked);
    void PostPEQRTATopYFraction(UWORD fraction);
    void PostPEQRTABottomYFraction(UWORD fraction);
    // An analyser number out of range is ignored, here and in the two methods below.
    void PostRTAVisualisationMode(UBYTE rta, eRTAVisualisationMode mode);
    void PostRTASonogramMode(UBYTE rta, eRTASonogramMode mode);
    void PostRTASonogramDataType(UBYTE rta, sRTASonogramMeterData::eRTASonogramDataType type);

    bool GetRTAControlsLinked() const { return mControlsLinked; }
    // Read it together with GetRTAControlsLinked: unlinking from this side sends
    // NO_CONTROLS_MASTER in place of an analyser.
    UBYTE GetRTAControlsMaster() const { return mControlsMaster; }
    // For a number out of range, this and the other getters that go through Index answer with the
    // first analyser's setting.
    bool GetRTAFollowEnable(UBYTE rta) const { return mFollowEnable[Index(rta)]; }
    eRTAVisualisationMode GetRTAVisualisationMode(UBYTE rta) const { return mVisualisationMode[Index(rta)]; }
    eRTASonogramMode GetRTASonogramMode(UBYTE rta) const { return mSonogramMode[Index(rta)]; }
    sRTASonogramMeterData::eRTASonogramDataType GetRTASonogramDataType(UBYTE rta) const
    {
        return mSonogramDataType[Index(rta)];
    }
    GAIN GetRTASonogramDBRangeMin() const { return mSonogramDBRangeMin; }
    GAIN GetRTASonogramDBRangeMax() const { return mSonogramDBRangeMax; }
    GAIN GetRTASonogramDifferenceDBRange() const { return mSonogramDifferenceDBRange; }
    UWORD GetPEQRTADBRangeMin() const { return mPEQRTADBRangeMin; }
    UWORD GetPEQRTADBRangeMax() const { return mPEQRTADBRangeMax; }
    UWORD GetPEQRTAOpacity() const { return mPEQRTAOpacity; }
    bool GetPEQRTAType() const { return mPEQRTAType; }
    bool GetPEQRTAShowRTA() const { return mPEQRTAShowRTA; }
    UWORD GetPEQRTATopYFraction() const { return mPEQRTATopYFraction; }
    UWORD GetPEQRTABottomYFraction() const { return mPEQRTABottomYFraction; }
    bool GetPEQRTAAdjustingPosition() const { return mPEQRTAAdjustingPosition; }
    bool GetRTAShowRMS(UBYTE rta) const { return mShowRMS[Index(rta)]; }
    bool GetRTAShowCurrentPeak(UBYTE rta) const { return mShowCurrentPeak[Index(rta)]; }
    bool GetRTAShowMax(UBYTE rta) const { return mShowMax[Index(rta)]; }
    bool GetShowMaxRTAOnPeakLed() const { return mShowMaxRTAOnPeakLed; }

    // Any thread.
    bool GetMeterDataPaused(UBYTE rta) const { return mMeterDataPaused[Index(rta)].load(); }
    // Copies the whole record under the meter mutex; meant to be called after RTAMeterDataUpdated.
    void SetUIMeterDataToLatest(sRTACombinedMeterData &data) const;
    GAIN GetRTASourceMeterPeak(UBYTE rta) const;
    // Needs no lock, because the pointer is set in the constructor and not changed afterwards.
    cSonogramImageManager *GetSonogramImageManager() const { return mSonogramImageManager; }

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    // Emitted on the dispatch thread and carries no data: listeners fetch the newest record, so
    // several signals waiting in a queue all lead to the latest levels.
    void RTAMeterDataUpdated();
    // Also emitted on the dispatch thread, and only when the record differs from the stored one. A
    // direct connection would run its slot on that thread.
    void RTASourceDataUpdated(UBYTE RTANumber);
    // Emitted for each source message, even if the channel is the same. The channel itself is read
    // with GetCurrentChannelSource.
    void RTACurrentChannelSourceUpdated(UBYTE RTANumber);
    void RTAControlsLinkedUpdated(bool RTAControlsLinked, UBYTE RTAControlsMaster);
    void RTAFollowEnableUpdated(UBYTE RTANumber, bool FollowEnable);
    void RTAVisualisationModeUpdated(UBYTE RTANumber, eRTAVisualisationMode Mode);
    void PEQRTADBRangeMinUpdated(UWORD DBRangeMin);
    void PEQRTADBRangeMaxUpdated(UWORD DBRangeMax);
    void PEQRTAOpacityUpdated(UWORD Opacity);
    void PEQRTATypeUpdated(bool Type);
    void PEQRTAShowRTAUpdated(bool ShowRTA);
    void PEQRTATopYFractionUpdated(UWORD TopYFraction);
    void PEQRTABottomYFractionUpdated(UWORD BottomYFraction);
    // Emitted only on a real change between adjusting and not adjusting.
    void PEQRTAAdjustingPosition(bool Updating);
    void RTAShowRMSUpdated(UBYTE RTANumber, bool ShowRMS);
    void RTAShowCurrentPeakUpdated(UBYTE RTANumber, bool CurrentPeak);
    void RTAShowMaxUpdated(UBYTE RTANumber, bool ShowMax);
    void ShowMaxRTAOnPeakLedUpdated(bool ShowMaxRTAOnPeakLed);
    void RTASonogramModeUpdated(UBYTE RTANumber, eRTASonogramMode Mode);
    void RTASonogramDataTypeUpdated(UBYTE RTANumber,
                                    sRTASonogramMeterData::eRTASonogramDataType RTASonogramDataType);
    // The range signals say short, a type Qt can queue without registration.
    void RTASonogramDBRangeMinUpdated(short DBRange);
    void RTASonogramDBRangeMaxUpdated(short DBRange);
    void RTASonogramDifferenceDBRangeUpdated(short DBRange);

    // Dispatch thread to GUI thread.
    void NetworkUpdateCurrentChannelSource(UBYTE RTANumber, eChannelStripType ChannelStripType,
                                           UBYTE ChannelStripTypeNumber);
    // Each signal of this group is connected to the NetworkSet slot of the same ending. A new one
    // also needs its line in ConnectNetworkSignals, or the value never gets stored.
    void NetworkUpdateRTAControlsLinked(bool RTAControlsLinked, UBYTE RTAControlsMaster);
    void NetworkUpdateRTAFollowEnable(UBYTE RTANumber, bool FollowEnable);
    void NetworkUpdateRTAVisualisationMode(UBYTE RTANumber, eRTAVisualisationMode Mode);
    void NetworkUpdatePEQRTADBRangeMin(UWORD DBRangeMin);
    void NetworkUpdatePEQRTADBRangeMax(UWORD DBRangeMax);
    void NetworkUpdatePEQRTAOpacity(UWORD Opacity);
    void NetworkUpdatePEQRTAType(bool Type);
    void NetworkUpdatePEQRTAShowRTA(bool ShowRTA);
    void NetworkUpdatePEQRTATopYFraction(UWORD TopYFraction);
    void NetworkUpdatePEQRTABottomYFraction(UWORD BottomYFraction);
    void NetworkUpdateRTAShowRMS(UBYTE RTANumber, bool ShowRMS);
    void NetworkUpdateRTAShowCurrentPeak(UBYTE RTANumber, bool CurrentPeak);
    void NetworkUpdateRTAShowMax(UBYTE RTANumber, bool ShowMax);
    void NetworkUpdateShowMaxRTAOnPeakLed(bool ShowMaxRTAOnPeakLed);
    void NetworkUpdateRTASonogramMode(UBYTE RTANumber, eRTASonogramMode Mode);
    void NetworkUpdateRTASonogramDataType(UBYTE RTANumber,
                                          sRTASonogramMeterData::eRTASonogramDataType RTASonogramDataType);
    void NetworkUpdateRTASonogramDBRangeMin(short DBRange);
    void NetworkUpdateRTASonogramDBRangeMax(short DBRange);
    void NetworkUpdateRTASonogramDifferenceDBRange(short DBRange);

public slots:
    // Takes a byte and treats any non-zero value as true.
    void PEQRTASetAdjustingPosition(UBYTE Adjusting);

    // These slots are the receiving ends of the NetworkUpdate signals and write the stored
    // settings without a lock, so they must run on the GUI thread.
    void NetworkSetCurrentChannelSource(UBYTE RTANumber, eChannelStripType ChannelStripType,
                                        UBYTE ChannelStripTypeNumber);
    void NetworkSetRTAControlsLinked(bool RTAControlsLinked, UBYTE RTAControlsMaster);
    void NetworkSetRTAFollowEnable(UBYTE RTANumber, bool FollowEnable);
    void NetworkSetRTAVisualisationMode(UBYTE RTANumber, eRTAVisualisationMode Mode);
    void NetworkSetPEQRTADBRangeMin(UWORD DBRangeMin);
    void NetworkSetPEQRTADBRangeMax(UWORD DBRangeMax);
    void NetworkSetPEQRTAOpacity(UWORD Opacity);
    void NetworkSetPEQRTAType(bool Type);
    void NetworkSetPEQRTAShowRTA(bool ShowRTA);
    void NetworkSetPEQRTATopYFraction(UWORD TopYFraction);
    void NetworkSetPEQRTABottomYFraction(UWORD BottomYFraction);
    void NetworkSetRTAShowRMS(UBYTE RTANumber, bool ShowRMS);
    void NetworkSetRTAShowCurrentPeak(UBYTE RTANumber, bool CurrentPeak);
    void NetworkSetRTAShowMax(UBYTE RTANumber, bool ShowMax);
    void NetworkSetShowMaxRTAOnPeakLed(bool ShowMaxRTAOnPeakLed);
    void NetworkSetRTASonogramMode(UBYTE RTANumber, eRTASonogramMode Mode);
    void NetworkSetRTASonogramDataType(UBYTE RTANumber,
                                       sRTASonogramMeterData::eRTASonogramDataType RTASonogramDataType);
    void NetworkSetRTASonogramDBRangeMin(short DBRange);
    void NetworkSetRTASonogramDBRangeMax(short DBRange);
    void NetworkSetRTASonogramDifferenceDBRange(short DBRange);

private:
    // Maps 0 to 0, 1 to 1 and everything from 2 to 255 to 0, so a wrong number can't index past
    // the arrays.
    static int Index(UBYTE rta) { return rta < NUMBER_OF_RTAS ? rta : 0; }

    // Has to run before CreateAssignments, since a signal emitted with no connection is lost.
    void ConnectNetworkSignals();
    void CreateAssignments(const std::string &rackPrefix, const std::string &surfacePrefix);
    // Posts a message for `method` to this object itself.
    void PostToSelf(UWORD method, const UBYTE *payload, UWORD length);
    void PostByteToSelf(UWORD method, UBYTE value);
    void PostWordToSelf(UWORD method, UWORD value);
    // Under the dispatch lock: tells the listeners of `method` the gain.
    void InformGain(UWORD method, GAIN gain);

    // Dispatch thread.
    bool HandlePerAnalyser(cJTNetMessage &message);
    // Called only for messages that HandlePerAnalyser has refused. Both return true if the message
    // needs no further handling.
    bool HandleShared(cJTNetMessage &message);
    void NetworkExtractRTASourceData(cJTNetMessage &message, UBYTE rta);
    void NewCurrentChannelSource(const cJTNetMessage &message, UBYTE rta);
    // Works on both analysers at once, because one message carries the data of both.
    void NewMeterData(const cJTNetMessage &message);

    // Guards mSourceData, which the dispatch thread writes and the GUI thread reads. It is mutable
    // so that the const getter can lock it. It is never held together with mMeterMutex, so there
    // is no lock order to keep.
    mutable QMutex mSourceDataMutex;
    sRTASourceData mSourceData[NUMBER_OF_RTAS];
    // This and the plain settings below are written by GUI-thread code after construction and
    // carry no lock, so other threads must not read them.
    sChannelStripKey mCurrentChannelSource[NUMBER_OF_RTAS];
    bool mControlsLinked = false;
    // A value that names neither analyser, as the controls start out unlinked.
    UBYTE mControlsMaster = 255;
    bool mFollowEnable[NUMBER_OF_RTAS] = {false, false};
    // The values given here and below are what the getters return until the first message for each
    // setting has been handled.
    eRTAVisualisationMode mVisualisationMode[NUMBER_OF_RTAS] = {RTA_VISUALISATION_MODE_1, RTA_VISUALISATION_MODE_1};
    eRTASonogramMode mSonogramMode[NUMBER_OF_RTAS] = {RTA_SONOGRAM_MODE_0, RTA_SONOGRAM_MODE_0};
    sRTASonogramMeterData::eRTASonogramDataType mSonogramDataType[NUMBER_OF_RTAS] = {
        sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL, sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL};
    GAIN mSonogramDBRangeMin = -15360;
    GAIN mSonogramDBRangeMax = 4608;
    GAIN mSonogramDifferenceDBRange = 10;
    UWORD mPEQRTADBRangeMin = 0x4400;
    UWORD mPEQRTADBRangeMax = 0x9200;
    UWORD mPEQRTAOpacity = 70;
    bool mPEQRTAType = true;
    bool mPEQRTAShowRTA = false;
    UWORD mPEQRTATopYFraction = 0;
    UWORD mPEQRTABottomYFraction = 0;
    bool mPEQRTAAdjustingPosition = false;
    bool mShowRMS[NUMBER_OF_RTAS] = {false, false};
    bool mShowCurrentPeak[NUMBER_OF_RTAS] = {false, false};
    bool mShowMax[NUMBER_OF_RTAS] = {false, false};
    bool mShowMaxRTAOnPeakLed = false;
    // Written on the dispatch thread, read by any.
    std::atomic<bool> mMeterDataPaused[NUMBER_OF_RTAS];

    // Guards the three members below, which change together for each meter message. It is mutable
    // for the const readers.
    mutable QMutex mMeterMutex;
    sRTACombinedMeterData mLatestMeterData;
    // Oldest level first, at most PEAK_HISTORY_LENGTH entries; emptied when a message names the
    // analyser's channel.
    QList<GAIN> mPeakHistory[NUMBER_OF_RTAS];
    // The maximum of the history, worked out as each message arrives, so that readers hold the
    // lock only for a copy.
    GAIN mHeldPeak[NUMBER_OF_RTAS] = {NO_PEAK, NO_PEAK};

    // Used by HandleShared without a null check, so it must be set before any link can deliver a
    // sonogram frame.
    cSonogramImageManager *mSonogramImageManager = nullptr;
};
