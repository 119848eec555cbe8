// Builds the sonogram pictures of the two real-time analysers from their
// frames. It keeps three timelines: one per analyser and one of their
// difference (the first analyser's levels minus the second's). Each stores
// the last 2031 frames and three histories of longer-term averages (an
// entry per 500 frames, per 3 of those and per 2 of those again), and
// paints four circular images from them: the current sonogram (677 x 61,
// a column the mean of 3 frames), the short and medium histories (30 x 61)
// and the long history (60 x 61). Band b is row 60 - b.
//
// Images are painted lazily: a frame only counts a pending step, and the
// display's request for an image's newest column paints what is pending,
// unless that analyser is paused (the difference: both are). The pixmaps
// are made on the GUI thread when first asked for, and their pointers stay
// the same for the manager's lifetime.
//
// Frames arrive on the dispatch thread (UpdateFrameData), which only keeps
// the latest frame and hands a copy to the GUI thread; everything else runs
// on the GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/RTASonogramMeterData.h"

#include <QColor>
#include <QMetaType>
#include <QObject>
#include <QPixmap>

#include <atomic>
#include <memory>

class cJTNetMessage;
class cUIRTAControlManager;

Q_DECLARE_METATYPE(sRTASonogramCombinedMeterData)

class cSonogramImageManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_RTAS = sRTASonogramCombinedMeterData::NUMBER_OF_RTAS;
    static constexpr int NUMBER_OF_SLOTS = 2;
    static constexpr int SONOGRAM_COLUMNS = 677;
    static constexpr int SHORT_HISTORY_COLUMNS = 30;
    static constexpr int MEDIUM_HISTORY_COLUMNS = 30;
    static constexpr int LONG_HISTORY_COLUMNS = 60;
    static constexpr int IMAGE_ROWS = sRTASonogramMeterData::NUMBER_OF_BANDS;
    static constexpr int INTENSITY_STEPS = 200;
    static constexpr int FRAME_RING_SIZE = 2031;
    static constexpr int FRAMES_PER_COLUMN = 3;
    static constexpr int FRAMES_PER_SHORT = 500;
    static constexpr int FRAMES_PER_SHORT_GROUP = 25;
    static constexpr int SHORTS_PER_MEDIUM = 3;
    static constexpr int MEDIUMS_PER_LONG = 2;
    static constexpr UWORD RANGE_HOLD_OFF_FRAMES = 50;
    // The displayed range lies this far (18 dB) below the given bounds.
    static constexpr GAIN DISPLAY_OFFSET = 4608;

    // The colour of an intensity 0..1: the analysers' ramp and the
    // difference ramp. Filled once at start, before any manager is made.
    using tColourLookup = QColor (*)(double);
    static void SetColourLookups(tColourLookup normal, tColourLookup alternative);

    // A child of `manager`, whose sonogram ranges it follows. GUI thread.
    explicit cSonogramImageManager(cUIRTAControlManager *manager);
    ~cSonogramImageManager() override;

    // Dispatch thread. `paused` holds one flag per analyser. A frame shorter
    // than its record, or of another version, is traced and the previous
    // frame is passed on.
    void UpdateFrameData(const bool *paused, const cJTNetMessage &message);
    // Any thread. Frames received for the analyser while it was not paused.
    int GetFramesTaken(UBYTE rta) const;

    // GUI thread from here on.
    void SetRanges(GAIN minimum, GAIN maximum, bool reset);
    void SetDifferenceRanges(GAIN range, bool reset);

    // The images of a slot (analyser + data type); a slot above 1 gives the
    // slot 0 images, which callers are to avoid.
    QPixmap *GetSonogramImage(int slot);
    QPixmap *GetShortHistoryImage(int slot);
    QPixmap *GetMediumHistoryImage(int slot);
    QPixmap *GetLongHistoryImage(int slot);
    QPixmap *GetDifferenceSonogramImage();
    QPixmap *GetDifferenceShortHistoryImage();
    QPixmap *GetDifferenceMediumHistoryImage();
    QPixmap *GetDifferenceLongHistoryImage();

    // Paints what is pending (unless paused) and answers the newest
    // column: the next column - 1, or the last column when that is 0.
    int GetCurrentSonogramImageStart(UBYTE rta, sRTASonogramMeterData::eRTASonogramDataType type);
    int GetCurrentShortHistoryImageStart(UBYTE rta, sRTASonogramMeterData::eRTASonogramDataType type);
    int GetCurrentMediumHistoryImageStart(UBYTE rta, sRTASonogramMeterData::eRTASonogramDataType type);
    int GetCurrentLongHistoryImageStart(UBYTE rta, sRTASonogramMeterData::eRTASonogramDataType type);
    int GetCurrentDifferenceSonogramImageStart();
    int GetCurrentDifferenceShortHistoryImageStart();
    int GetCurrentDifferenceMediumHistoryImageStart();
    int GetCurrentDifferenceLongHistoryImageStart();

    // Table entry int(intensity x 200), clamped to 0..200, of the analysers'
    // or the difference ramp.
    QColor GetColourForIntensity(double intensity, bool alternative) const;
    QColor GetColourForMeterGain(GAIN value, GAIN minimum, GAIN maximum, GAIN span, bool alternative) const;
    static int ColourIndex(GAIN value, GAIN minimum, GAIN maximum, GAIN span);

    GAIN GetDisplayMin() const { return mDisplayMin; }
    GAIN GetDisplayMax() const { return mDisplayMax; }
    GAIN GetDisplaySpan() const { return mDisplaySpan; }
    GAIN GetDifferenceSpan() const { return mDifferenceSpan; }
    // What a timeline holds (0, 1, or 2 for the difference): frames stored
    // since its last reset (at most the ring), history entries made, and
    // whether it stands cleared.
    int GetStoredFrames(int timeline) const;
    int GetHistoryEntries(int timeline, int kind) const;
    bool IsInResetState(int timeline) const;
    // The newest short-history entry of a timeline.
    const sSonogramData &GetNewestShortEntry(int timeline) const;

signals:
    void NetworkSonogramData(bool paused0, bool paused1, sRTASonogramCombinedMeterData data);
    void SonogramUpdated(UBYTE RTANumber);
    void ShortHistoryChanged(UBYTE RTANumber);
    void MediumHistoryChanged(UBYTE RTANumber);
    void LongHistoryChanged(UBYTE RTANumber);
    void DifferenceSonogramUpdated();
    void DifferenceShortHistoryChanged();
    void DifferenceMediumHistoryChanged();
    void DifferenceLongHistoryChanged();

public slots:
    void UISonogramData(bool paused0, bool paused1, sRTASonogramCombinedMeterData data);
    void DBRangeUpdated();
    void DifferenceDBRangeUpdated();

private:
    enum eImage : int
    {
        IMAGE_SONOGRAM = 0,
        IMAGE_SHORT = 1,
        IMAGE_MEDIUM = 2,
        IMAGE_LONG = 3,
        IMAGE_KINDS = 4
    };
    static constexpr int DIFFERENCE = 2;
    static constexpr int NUMBER_OF_TIMELINES = 3;

    struct sTimeline
    {
        sSonogramData mFrameRing[FRAME_RING_SIZE];
        sSonogramData mShortHistory[SHORT_HISTORY_COLUMNS];
        sSonogramData mMediumHistory[MEDIUM_HISTORY_COLUMNS];
        sSonogramData mLongHistory[LONG_HISTORY_COLUMNS];
        UWORD mFrameWriteIndex = 0;
        UWORD mShortWriteIndex = 0;
        UWORD mMediumWriteIndex = 0;
        UWORD mLongWriteIndex = 0;
        UWORD mFramesSinceShort = 0;
        UWORD mShortsSinceMedium = 0;
        UWORD mMediumsSinceLong = 0;
        // Per image.
        UWORD mNextColumn[IMAGE_KINDS] = {};
        UWORD mPending[IMAGE_KINDS] = {};
        // The image was cleared and what is pending is the cleared rings:
        // painting it would only paint black on black.
        bool mPendingBlank[IMAGE_KINDS] = {};
        bool mResetState = true;
        int mStoredFrames = 0;
        int mEntries[IMAGE_KINDS] = {};
    };

    static int Columns(int kind);
    static int RingSize(int kind) { return kind == IMAGE_SONOGRAM ? FRAME_RING_SIZE : Columns(kind); }
    static int SlotOf(int slot) { return slot >= 0 && slot < NUMBER_OF_SLOTS ? slot : 0; }
    QPixmap *Image(int kind, int timeline);
    const sSonogramData *Ring(const sTimeline &timeline, int kind) const;
    sSonogramData *Ring(sTimeline &timeline, int kind);

    void ResetData(int timeline);
    void ResetDifferenceData() { ResetData(DIFFERENCE); }
    // Blacks the timeline's images and makes all it holds pending again.
    void ClearImages(int timeline);
    void ResetImage(QPixmap *image, int width);
    void StoreFrame(int timeline, const sSonogramData &frame);
    void UpdateShortHistory(int timeline, int slot);
    void UpdateMediumHistory(int timeline, int slot);
    void UpdateLongHistory(int timeline, int slot);
    void AddEntry(int timeline, int kind, const sSonogramData &entry);
    void EmitChanged(int timeline, int kind);
    void EmitAll(int timeline);
    bool HeldOff(int timeline) const;

    int ImageStart(int timeline, int kind, int type, bool paint);
    void PaintPending(int timeline, int kind, int type);
    void PaintColumn(QPixmap &image, int column, const sSonogramData *const frames[], int count, int type,
                     bool alternative);

    cUIRTAControlManager *mManager;
    std::unique_ptr<sTimeline> mTimelines[NUMBER_OF_TIMELINES];
    std::unique_ptr<QPixmap> mImages[NUMBER_OF_TIMELINES][IMAGE_KINDS];
    bool mRTAPaused[NUMBER_OF_RTAS] = {false, false};
    bool mBothRTAsPaused = false;
    sRTASonogramCombinedMeterData mLatestFrame;
    std::atomic<int> mFramesTaken[NUMBER_OF_RTAS];

    GAIN mDisplayMin = 0;
    GAIN mDisplayMax = 0;
    GAIN mDisplaySpan = 1;
    UWORD mRangeHoldOff = 0;
    GAIN mDifferenceMin = 0;
    GAIN mDifferenceMax = 0;
    GAIN mDifferenceSpan = 1;
    UWORD mDifferenceHoldOff = 0;
    QColor mColourTable[INTENSITY_STEPS + 1];
    QColor mAlternativeColourTable[INTENSITY_STEPS + 1];
};
