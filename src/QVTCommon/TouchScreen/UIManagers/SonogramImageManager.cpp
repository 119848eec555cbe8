/*
 * Turns analyser frames into level histories and circular pixmaps. UpdateFrameData unpacks a
 * message on the dispatch thread and emits a signal queued to UISonogramData, which stores each
 * frame in a ring and lets AddEntry cascade the averages from short to medium to long. Storing
 * just raises counters of pending steps; the image-start getters spend them in PaintPending, with
 * colours from tables filled in the constructor. Range changes and resets go through ClearImages,
 * which makes whole rings pending again, and a range change also mutes the change signals for 50
 * frames.
 */
#include "QVTCommon/TouchScreen/UIManagers/SonogramImageManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace SonogramImageManagerDetail
{
// Null until SetColourLookups runs. Each constructor copies the colours into its own tables, so a
// later change does not reach managers that already exist.
std::atomic<cSonogramImageManager::tColourLookup> gNormalColour{nullptr};
std::atomic<cSonogramImageManager::tColourLookup> gAlternativeColour{nullptr};

// Sums and differences are worked out in int and cut to the symmetric range -32767..32767 before
// they become a GAIN: 40000 gives 32767.
GAIN Clamped(int value) { return GAIN(std::clamp(value, -32767, 32767)); }

// The C++ remainder takes the sign of the dividend, so the size is added and the remainder taken
// again: index -1 in a ring of 30 gives -1, then 29. Callers can therefore step back past slot 0.
int Wrapped(int index, int size) { return ((index % size) + size) % size; }
} // namespace SonogramImageManagerDetail

void cSonogramImageManager::SetColourLookups(tColourLookup normal, tColourLookup alternative)
{
    SonogramImageManagerDetail::gNormalColour.store(normal);
    SonogramImageManagerDetail::gAlternativeColour.store(alternative);
}

// The order matters: SetRanges dereferences the timelines and, through ClearImages, looks up a
// colour to decide whether a cleared image is plain black, so timelines and colour tables must be
// filled before it runs.
cSonogramImageManager::cSonogramImageManager(cUIRTAControlManager *manager) : QObject(manager), mManager(manager)
{
    namespace D = SonogramImageManagerDetail;
    // The frame record travels inside a queued signal, so Qt's metatype system has to know how to
    // copy it.
    qRegisterMetaType<sRTASonogramCombinedMeterData>("sRTASonogramCombinedMeterData");
    // Before C++20 a default-constructed atomic holds no defined value, so the counts are set
    // explicitly.
    for (std::atomic<int> &frames : mFramesTaken)
        frames.store(0);
    for (std::unique_ptr<sTimeline> &timeline : mTimelines)
        timeline = std::make_unique<sTimeline>();
    const tColourLookup normal = D::gNormalColour.load();
    const tColourLookup alternative = D::gAlternativeColour.load();
    if (normal == nullptr || alternative == nullptr)
    {
        // Shared by all managers, so the missing wiring is traced once per process. The manager
        // still works, with black for each colour it lacks.
        static std::atomic<bool> traced{false};
        if (!traced.exchange(true))
            ERR_TRACE("not wired: sonogram colours");
    }
    // The table has 201 entries because both ends are included: entry 0 is intensity 0, entry 100
    // is 0.5 and entry 200 is 1.
    for (int i = 0; i <= INTENSITY_STEPS; ++i)
    {
        const double x = i / double(INTENSITY_STEPS);
        mColourTable[i] = normal != nullptr ? normal(x) : QColor(Qt::black);
        mAlternativeColourTable[i] = alternative != nullptr ? alternative(x) : QColor(Qt::black);
    }
    if (mManager != nullptr)
    {
        connect(mManager, &cUIRTAControlManager::RTASonogramDBRangeMinUpdated, this,
                &cSonogramImageManager::DBRangeUpdated);
        connect(mManager, &cUIRTAControlManager::RTASonogramDBRangeMaxUpdated, this,
                &cSonogramImageManager::DBRangeUpdated);
        connect(mManager, &cUIRTAControlManager::RTASonogramDifferenceDBRangeUpdated, this,
                &cSonogramImageManager::DifferenceDBRangeUpdated);
        SetRanges(mManager->GetRTASonogramDBRangeMin(), mManager->GetRTASonogramDBRangeMax(), true);
        SetDifferenceRanges(mManager->GetRTASonogramDifferenceDBRange(), true);
    }
    else
    {
        // Without a manager these fixed bounds apply. With the display offset of 4608 they become
        // -19968..0 with a span of 19968; the difference runs from -2560 to 2560 with a span of
        // 5120.
        SetRanges(GAIN(-15360), GAIN(4608), true);
        SetDifferenceRanges(GAIN(2560), true);
    }
    // Queued explicitly, so storing and its signals run from this object's event loop whichever
    // thread emits, and the timelines need no lock.
    connect(this, &cSonogramImageManager::NetworkSonogramData, this, &cSonogramImageManager::UISonogramData,
            Qt::QueuedConnection);
}

cSonogramImageManager::~cSonogramImageManager() = default;

// ------------------------------------------------------------ the network side

void cSonogramImageManager::UpdateFrameData(const bool *paused, const cJTNetMessage &message)
{
    // A null array counts as both analysers running.
    const bool paused0 = paused != nullptr && paused[0];
    const bool paused1 = paused != nullptr && paused[1];
    bool taken = false;
    // The length is tested first, so neither the version byte nor the unpacking reads past the end
    // of a short message.
    if (message.GetLength() < sRTASonogramCombinedMeterData::SIZE_OF_DATA)
        ERR_TRACE("Sonogram frame of %d bytes too short, the last one kept", int(message.GetLength()));
    else if (message.GetDataBufferUBYTE(0) != sRTASonogramCombinedMeterData::CURRENT_MESSAGE_VERSION)
        ERR_TRACE("Unhandled RTACombinedMeterData Version: %d", int(message.GetDataBufferUBYTE(0)));
    else
    {
        UWORD cursor = 0;
        mLatestFrame.UnpackMessage(message, cursor);
        taken = true;
    }
    if (taken)
    {
        if (!paused0)
            mFramesTaken[0].fetch_add(1);
        if (!paused1)
            mFramesTaken[1].fetch_add(1);
    }
    // Emitted for a rejected message too. The timelines then store the previous frame once more
    // and keep their pace, and the pause flags still get through; just the taken counts stay as
    // they were.
    emit NetworkSonogramData(paused0, paused1, mLatestFrame);
}

int cSonogramImageManager::GetFramesTaken(UBYTE rta) const
{
    return rta < NUMBER_OF_RTAS ? mFramesTaken[rta].load() : 0;
}

// ------------------------------------------------------------ storing

void cSonogramImageManager::UISonogramData(bool paused0, bool paused1, sRTASonogramCombinedMeterData data)
{
    // Pausing affects painting alone: frames are still stored and averaged, and their steps stay
    // pending until the analyser runs again.
    mRTAPaused[0] = paused0;
    mRTAPaused[1] = paused1;
    mBothRTAsPaused = paused0 && paused1;
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
    {
        sTimeline &timeline = *mTimelines[rta];
        const sRTASonogramMeterData &record = data.mRTAData[rta];
        if (record.mResetSonogram)
        {
            // A run of reset frames clears the timeline once. Later ones are skipped until an
            // ordinary frame ends the reset state.
            if (timeline.mResetState)
                continue;
            ResetData(rta);
            ClearImages(rta);
            if (mRangeHoldOff == 0)
                EmitAll(rta);
            continue;
        }
        timeline.mResetState = false;
        sSonogramData frame;
        frame.SetData(record);
        StoreFrame(rta, frame);
        if (mRangeHoldOff == 0)
            emit SonogramUpdated(UBYTE(rta));
    }
    // Counted down after the loop, so the call that brings it from 1 to 0 has stored its frames
    // unannounced. EmitAll then reports all four images of each analyser, covering whatever
    // changed while the signals were muted.
    if (mRangeHoldOff != 0 && --mRangeHoldOff == 0)
        for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
            EmitAll(rta);
    if (mDifferenceHoldOff != 0 && --mDifferenceHoldOff == 0)
        EmitAll(DIFFERENCE);
    sTimeline &difference = *mTimelines[DIFFERENCE];
    // A difference needs levels from both analysers. As soon as either is in reset, the difference
    // timeline is cleared once and stays cleared until both deliver ordinary frames again.
    if (!mTimelines[0]->mResetState && !mTimelines[1]->mResetState)
    {
        difference.mResetState = false;
        sSonogramData frame;
        frame.SetGainLimitedDifferenceData(data);
        StoreFrame(DIFFERENCE, frame);
        if (mDifferenceHoldOff == 0)
            emit DifferenceSonogramUpdated();
    }
    else if (!difference.mResetState)
    {
        ResetDifferenceData();
        ClearImages(DIFFERENCE);
        if (mDifferenceHoldOff == 0)
            EmitAll(DIFFERENCE);
    }
}

// Writes the frame at the write index and counts it as one pending step of the current sonogram.
// Each 500th frame since the last reset also closes a short-history entry ending at this slot.
void cSonogramImageManager::StoreFrame(int index, const sSonogramData &frame)
{
    sTimeline &timeline = *mTimelines[index];
    const int slot = timeline.mFrameWriteIndex;
    timeline.mFrameRing[slot] = frame;
    timeline.mFrameWriteIndex = UWORD((slot + 1) % FRAME_RING_SIZE);
    // Capped at the ring size because the write has just replaced the oldest frame. With 2031
    // pending, the oldest one is the slot at the write index itself.
    if (timeline.mPending[IMAGE_SONOGRAM] < FRAME_RING_SIZE)
        ++timeline.mPending[IMAGE_SONOGRAM];
    // The ring now holds something to show, so the pending steps can no longer be skipped as
    // black.
    timeline.mPendingBlank[IMAGE_SONOGRAM] = false;
    timeline.mStoredFrames = std::min(timeline.mStoredFrames + 1, FRAME_RING_SIZE);
    if (++timeline.mFramesSinceShort == FRAMES_PER_SHORT)
    {
        timeline.mFramesSinceShort = 0;
        UpdateShortHistory(index, slot);
    }
}

// Looks back over the 500 frames ending at `slot`. The ring of 2031 is longer than that, so none
// of them has been overwritten yet.
void cSonogramImageManager::UpdateShortHistory(int index, int slot)
{
    namespace D = SonogramImageManagerDetail;
    const sTimeline &timeline = *mTimelines[index];
    sSonogramData entry;
    for (int band = 0; band < IMAGE_ROWS; ++band)
    {
        long sum = 0;
        if (index == DIFFERENCE)
        {
            // The difference is signed, so it takes a plain mean of the 500 frames; picking the
            // highest values would lean towards the first analyser.
            for (int back = 0; back < FRAMES_PER_SHORT; ++back)
                sum += timeline.mFrameRing[D::Wrapped(slot - back, FRAME_RING_SIZE)].mBandGains[band];
            entry.mBandGains[band] = D::Clamped(int(sum / FRAMES_PER_SHORT));
            continue;
        }
        // The loudest moment of each half second, so short bursts survive.
        constexpr int GROUPS = FRAMES_PER_SHORT / FRAMES_PER_SHORT_GROUP;
        // Takes the mean of 20 group maxima. With one frame at -2560 and the other 499 at -10000,
        // one group gives -2560 and 19 give -10000, so the entry is -192560 / 20 = -9628; a plain
        // mean would give -9985 and nearly lose the burst.
        for (int group = 0; group < GROUPS; ++group)
        {
            int loudest = -32768;
            for (int k = 0; k < FRAMES_PER_SHORT_GROUP; ++k)
            {
                const int back = group * FRAMES_PER_SHORT_GROUP + k;
                loudest = std::max<int>(loudest,
                                        timeline.mFrameRing[D::Wrapped(slot - back, FRAME_RING_SIZE)].mBandGains[band]);
            }
            sum += loudest;
        }
        entry.mBandGains[band] = D::Clamped(int(sum / GROUPS));
    }
    AddEntry(index, IMAGE_SHORT, entry);
}

// Averages the three short entries ending at `slot`, the one just written. With slot 1 it reads 1,
// 0 and 29. Integer division cuts towards zero: -3002 / 3 gives -1000.
void cSonogramImageManager::UpdateMediumHistory(int index, int slot)
{
    namespace D = SonogramImageManagerDetail;
    const sTimeline &timeline = *mTimelines[index];
    sSonogramData entry;
    for (int band = 0; band < IMAGE_ROWS; ++band)
    {
        int sum = 0;
        for (int back = 0; back < SHORTS_PER_MEDIUM; ++back)
            sum += timeline.mShortHistory[D::Wrapped(slot - back, SHORT_HISTORY_COLUMNS)].mBandGains[band];
        entry.mBandGains[band] = D::Clamped(sum / SHORTS_PER_MEDIUM);
    }
    AddEntry(index, IMAGE_MEDIUM, entry);
}

// Averages two medium entries, so one long entry stands for 2 x 3 x 500 = 3000 frames and the 60
// columns of the long image for 180000.
void cSonogramImageManager::UpdateLongHistory(int index, int slot)
{
    namespace D = SonogramImageManagerDetail;
    const sTimeline &timeline = *mTimelines[index];
    sSonogramData entry;
    for (int band = 0; band < IMAGE_ROWS; ++band)
    {
        int sum = 0;
        for (int back = 0; back < MEDIUMS_PER_LONG; ++back)
            sum += timeline.mMediumHistory[D::Wrapped(slot - back, MEDIUM_HISTORY_COLUMNS)].mBandGains[band];
        entry.mBandGains[band] = D::Clamped(sum / MEDIUMS_PER_LONG);
    }
    AddEntry(index, IMAGE_LONG, entry);
}

// Stores a finished average in its ring and, when enough have gathered, builds the next longer
// one. That one comes back through here, so a single frame can add a short, a medium and a long
// entry in turn.
void cSonogramImageManager::AddEntry(int index, int kind, const sSonogramData &entry)
{
    sTimeline &timeline = *mTimelines[index];
    sSonogramData *ring = Ring(timeline, kind);
    UWORD &writeIndex = kind == IMAGE_SHORT    ? timeline.mShortWriteIndex
                        : kind == IMAGE_MEDIUM ? timeline.mMediumWriteIndex
                                               : timeline.mLongWriteIndex;
    const int size = RingSize(kind);
    const int slot = writeIndex;
    ring[slot] = entry;
    ring[slot].mResetSonogram = true;
    writeIndex = UWORD((slot + 1) % size);
    if (timeline.mPending[kind] < size)
        ++timeline.mPending[kind];
    timeline.mPendingBlank[kind] = false;
    ++timeline.mEntries[kind];
    // Emitted once the entry and its pending step are in place, so a directly connected receiver
    // that asks for the image start already gets the new column.
    EmitChanged(index, kind);
    // `slot` is passed on rather than the write index, which has already moved to the next
    // position.
    if (kind == IMAGE_SHORT && ++timeline.mShortsSinceMedium == SHORTS_PER_MEDIUM)
    {
        timeline.mShortsSinceMedium = 0;
        UpdateMediumHistory(index, slot);
    }
    else if (kind == IMAGE_MEDIUM && ++timeline.mMediumsSinceLong == MEDIUMS_PER_LONG)
    {
        timeline.mMediumsSinceLong = 0;
        UpdateLongHistory(index, slot);
    }
}

sSonogramData *cSonogramImageManager::Ring(sTimeline &timeline, int kind)
{
    // Casting the const away is sound here because the timeline passed in is itself not const. It
    // keeps the choice of ring in one place.
    return const_cast<sSonogramData *>(static_cast<const cSonogramImageManager *>(this)->Ring(timeline, kind));
}

const sSonogramData *cSonogramImageManager::Ring(const sTimeline &timeline, int kind) const
{
    switch (kind)
    {
    case IMAGE_SONOGRAM: return timeline.mFrameRing;
    case IMAGE_SHORT: return timeline.mShortHistory;
    case IMAGE_MEDIUM: return timeline.mMediumHistory;
    default: return timeline.mLongHistory;
    }
}

// The analysers share one hold-off and the difference has its own, so changing one range does not
// mute the other's signals.
bool cSonogramImageManager::HeldOff(int index) const
{
    return index == DIFFERENCE ? mDifferenceHoldOff != 0 : mRangeHoldOff != 0;
}

// The difference timeline has signals of its own without an analyser number; index 2 is never sent
// as one.
void cSonogramImageManager::EmitChanged(int index, int kind)
{
    if (HeldOff(index))
        return;
    const UBYTE rta = UBYTE(index);
    switch (kind)
    {
    case IMAGE_SONOGRAM: index == DIFFERENCE ? emit DifferenceSonogramUpdated() : emit SonogramUpdated(rta); break;
    case IMAGE_SHORT: index == DIFFERENCE ? emit DifferenceShortHistoryChanged() : emit ShortHistoryChanged(rta); break;
    case IMAGE_MEDIUM:
        index == DIFFERENCE ? emit DifferenceMediumHistoryChanged() : emit MediumHistoryChanged(rta);
        break;
    default: index == DIFFERENCE ? emit DifferenceLongHistoryChanged() : emit LongHistoryChanged(rta); break;
    }
}

void cSonogramImageManager::EmitAll(int index)
{
    for (int kind = 0; kind < IMAGE_KINDS; ++kind)
        EmitChanged(index, kind);
}

// ------------------------------------------------------------ resets and ranges

void cSonogramImageManager::ResetData(int index)
{
    // Clears the rings, indexes and counters but not the pending steps, so a call to ClearImages
    // has to follow; otherwise the old counts would be applied to rings that start again at slot
    // 0.
    sTimeline &timeline = *mTimelines[index];
    const bool zero = index == DIFFERENCE;
    for (int kind = 0; kind < IMAGE_KINDS; ++kind)
    {
        sSonogramData *ring = Ring(timeline, kind);
        for (int i = 0; i < RingSize(kind); ++i)
            zero ? ring[i].ResetDataToZero() : ring[i].ResetData();
        timeline.mEntries[kind] = 0;
    }
    timeline.mResetState = true;
    // Indexes and counters go back together, so the first short entry after a reset waits for 500
    // new frames, the first medium for three new shorts and the first long for two new mediums. No
    // average takes in a cleared slot.
    timeline.mFrameWriteIndex = timeline.mShortWriteIndex = timeline.mMediumWriteIndex = timeline.mLongWriteIndex = 0;
    timeline.mFramesSinceShort = timeline.mShortsSinceMedium = timeline.mMediumsSinceLong = 0;
    timeline.mStoredFrames = 0;
}

// The timeline's data stays as it is, so this also serves to repaint kept data in the colours of a
// new range.
void cSonogramImageManager::ClearImages(int index)
{
    sTimeline &timeline = *mTimelines[index];
    // A cleared timeline paints as the colour of its cleared level; where
    // that is black, its pending steps change nothing on a black image.
    const bool alternative = index == DIFFERENCE;
    // Zero in the difference means equal levels and lies in the middle of its range, at table
    // entry 100, so its cleared colour need not be black.
    const GAIN cleared = alternative ? GAIN(0) : sRTASonogramMeterData::NO_LEVEL;
    const QColor colour = alternative
                              ? GetColourForMeterGain(cleared, mDifferenceMin, mDifferenceMax, mDifferenceSpan, true)
                              : GetColourForMeterGain(cleared, mDisplayMin, mDisplayMax, mDisplaySpan, false);
    // Longer entries are made from short ones, so these two counts being zero means that nothing
    // is stored in any of the four rings.
    const bool blank = timeline.mStoredFrames == 0 && timeline.mEntries[IMAGE_SHORT] == 0 &&
                       colour.rgba() == QColor(Qt::black).rgba();
    for (int kind = 0; kind < IMAGE_KINDS; ++kind)
    {
        if (mImages[index][kind])
            ResetImage(mImages[index][kind].get(), Columns(kind));
        // A full ring is exactly one turn of its image: 2031 frames at 3 per column are 677
        // columns, and a history ring has one entry per column. The next column can therefore stay
        // where it is and every column is still repainted.
        timeline.mPending[kind] = UWORD(RingSize(kind));
        timeline.mPendingBlank[kind] = blank;
    }
}

// Filled in place rather than replaced, because callers hold on to the pixmap's pointer.
void cSonogramImageManager::ResetImage(QPixmap *image, int)
{
    if (image != nullptr)
        image->fill(Qt::black);
}

// With `reset` the stored levels are dropped; without it they are kept and repainted in the
// colours of the new range.
void cSonogramImageManager::SetRanges(GAIN minimum, GAIN maximum, bool reset)
{
    namespace D = SonogramImageManagerDetail;
    // Each change starts the 50 frames afresh, so while a range is being dragged the signals stay
    // muted until it has rested that long.
    mRangeHoldOff = RANGE_HOLD_OFF_FRAMES;
    mDisplayMin = D::Clamped(int(minimum) - DISPLAY_OFFSET);
    mDisplayMax = D::Clamped(int(maximum) - DISPLAY_OFFSET);
    const int span = int(maximum) - int(minimum);
    // Taken from the bounds as given, since the offset moves both alike. A span below 2 becomes 1,
    // which keeps the divisor in ColourIndex above zero even when the bounds are equal or crossed.
    mDisplaySpan = span >= 2 ? D::Clamped(span) : GAIN(1);
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
    {
        if (reset)
            ResetData(rta);
        ClearImages(rta);
    }
}

// The range is applied to both sides of zero and without the display offset: 2560 gives
// -2560..2560 and a span of 5120.
void cSonogramImageManager::SetDifferenceRanges(GAIN range, bool reset)
{
    namespace D = SonogramImageManagerDetail;
    mDifferenceHoldOff = RANGE_HOLD_OFF_FRAMES;
    mDifferenceMin = D::Clamped(-int(range));
    mDifferenceMax = D::Clamped(int(range));
    const int span = 2 * int(range);
    mDifferenceSpan = span >= 2 ? D::Clamped(span) : GAIN(1);
    if (reset)
        ResetDifferenceData();
    ClearImages(DIFFERENCE);
}

// Serves the signals of both bounds and reads both from the manager, so the pair stays consistent
// whichever one moved. Stored data is kept.
void cSonogramImageManager::DBRangeUpdated()
{
    if (mManager != nullptr)
        SetRanges(mManager->GetRTASonogramDBRangeMin(), mManager->GetRTASonogramDBRangeMax(), false);
}

void cSonogramImageManager::DifferenceDBRangeUpdated()
{
    if (mManager != nullptr)
        SetDifferenceRanges(mManager->GetRTASonogramDifferenceDBRange(), false);
}

// ------------------------------------------------------------ colours

int cSonogramImageManager::ColourIndex(GAIN value, GAIN minimum, GAIN maximum, GAIN span)
{
    // Values at or outside the bounds are settled before the division. For -19968..0 with span
    // 19968, the level -4992 lies 14976 above the minimum, which is 0.75 of the span and gives
    // entry 150.
    if (value <= minimum)
        return 0;
    if (value >= maximum)
        return INTENSITY_STEPS;
    const double scaled = double(int(value) - int(minimum)) / double(span) * INTENSITY_STEPS;
    const int index = int(scaled);
    // The span may have been cut to 32767 and be smaller than the real distance. Bounds of -20000
    // and 20000 show as -24608..15392; the level 10000 then scales to 211 and must be held at 200.
    return index < 0 ? 0 : index >= INTENSITY_STEPS ? INTENSITY_STEPS : index;
}

QColor cSonogramImageManager::GetColourForMeterGain(GAIN value, GAIN minimum, GAIN maximum, GAIN span,
                                                    bool alternative) const
{
    const int index = ColourIndex(value, minimum, maximum, span);
    return alternative ? mAlternativeColourTable[index] : mColourTable[index];
}

QColor cSonogramImageManager::GetColourForIntensity(double intensity, bool alternative) const
{
    // An intensity of 0.5 gives entry 100. 1.7 scales to 340, is cut to 201 and ends at 200; a
    // negative one ends at 0.
    const double scaled = intensity * INTENSITY_STEPS;
    // Not a number paints as nothing; the clamp before the cast keeps the
    // conversion defined.
    const int index = scaled != scaled
                          ? 0
                          : std::clamp(int(std::clamp(scaled, -1.0, double(INTENSITY_STEPS + 1))), 0, INTENSITY_STEPS);
    return alternative ? mAlternativeColourTable[index] : mColourTable[index];
}

// ------------------------------------------------------------ images

int cSonogramImageManager::Columns(int kind)
{
    switch (kind)
    {
    case IMAGE_SONOGRAM: return SONOGRAM_COLUMNS;
    case IMAGE_SHORT: return SHORT_HISTORY_COLUMNS;
    case IMAGE_MEDIUM: return MEDIUM_HISTORY_COLUMNS;
    default: return LONG_HISTORY_COLUMNS;
    }
}

// Takes the image kind first and the timeline second, the reverse of the other helpers. Both are
// int, so the compiler does not notice a swap.
QPixmap *cSonogramImageManager::Image(int kind, int index)
{
    std::unique_ptr<QPixmap> &image = mImages[index][kind];
    if (!image)
    {
        image = std::make_unique<QPixmap>(Columns(kind), IMAGE_ROWS);
        image->fill(Qt::black);
    }
    return image.get();
}

// These getters do not paint. The matching image-start call brings the pixmap up to date, and
// until then a new one is plain black.
QPixmap *cSonogramImageManager::GetSonogramImage(int slot) { return Image(IMAGE_SONOGRAM, SlotOf(slot)); }
QPixmap *cSonogramImageManager::GetShortHistoryImage(int slot) { return Image(IMAGE_SHORT, SlotOf(slot)); }
QPixmap *cSonogramImageManager::GetMediumHistoryImage(int slot) { return Image(IMAGE_MEDIUM, SlotOf(slot)); }
QPixmap *cSonogramImageManager::GetLongHistoryImage(int slot) { return Image(IMAGE_LONG, SlotOf(slot)); }
QPixmap *cSonogramImageManager::GetDifferenceSonogramImage() { return Image(IMAGE_SONOGRAM, DIFFERENCE); }
QPixmap *cSonogramImageManager::GetDifferenceShortHistoryImage() { return Image(IMAGE_SHORT, DIFFERENCE); }
QPixmap *cSonogramImageManager::GetDifferenceMediumHistoryImage() { return Image(IMAGE_MEDIUM, DIFFERENCE); }
QPixmap *cSonogramImageManager::GetDifferenceLongHistoryImage() { return Image(IMAGE_LONG, DIFFERENCE); }

// The column moves just when PaintPending runs, so with `paint` false a paused image and its start
// stay put together.
int cSonogramImageManager::ImageStart(int index, int kind, int type, bool paint)
{
    if (paint)
        PaintPending(index, kind, type);
    const int next = mTimelines[index]->mNextColumn[kind];
    // The next column is where the coming paint goes, so the newest lies one before it: for the
    // current sonogram, next column 0 gives 676.
    return next == 0 ? Columns(kind) - 1 : next - 1;
}

// An analyser number out of range is read as analyser 0, for the pause flag as well as for the
// image.
int cSonogramImageManager::GetCurrentSonogramImageStart(UBYTE rta, sRTASonogramMeterData::eRTASonogramDataType type)
{
    const int index = rta < NUMBER_OF_RTAS ? rta : 0;
    return ImageStart(index, IMAGE_SONOGRAM, type, !mRTAPaused[index]);
}

int cSonogramImageManager::GetCurrentShortHistoryImageStart(UBYTE rta,
                                                            sRTASonogramMeterData::eRTASonogramDataType type)
{
    const int index = rta < NUMBER_OF_RTAS ? rta : 0;
    return ImageStart(index, IMAGE_SHORT, type, !mRTAPaused[index]);
}

int cSonogramImageManager::GetCurrentMediumHistoryImageStart(UBYTE rta,
                                                             sRTASonogramMeterData::eRTASonogramDataType type)
{
    const int index = rta < NUMBER_OF_RTAS ? rta : 0;
    return ImageStart(index, IMAGE_MEDIUM, type, !mRTAPaused[index]);
}

int cSonogramImageManager::GetCurrentLongHistoryImageStart(UBYTE rta, sRTASonogramMeterData::eRTASonogramDataType type)
{
    const int index = rta < NUMBER_OF_RTAS ? rta : 0;
    return ImageStart(index, IMAGE_LONG, type, !mRTAPaused[index]);
}

// The difference goes on painting while at least one analyser runs.
int cSonogramImageManager::GetCurrentDifferenceSonogramImageStart()
{
    return ImageStart(DIFFERENCE, IMAGE_SONOGRAM, 0, !mBothRTAsPaused);
}

int cSonogramImageManager::GetCurrentDifferenceShortHistoryImageStart()
{
    return ImageStart(DIFFERENCE, IMAGE_SHORT, 0, !mBothRTAsPaused);
}

int cSonogramImageManager::GetCurrentDifferenceMediumHistoryImageStart()
{
    return ImageStart(DIFFERENCE, IMAGE_MEDIUM, 0, !mBothRTAsPaused);
}

int cSonogramImageManager::GetCurrentDifferenceLongHistoryImageStart()
{
    return ImageStart(DIFFERENCE, IMAGE_LONG, 0, !mBothRTAsPaused);
}

// Works from the oldest pending step to the newest and leaves a remainder too small for a column:
// 7 pending frames make two columns and one frame waits.
void cSonogramImageManager::PaintPending(int index, int kind, int type)
{
    sTimeline &timeline = *mTimelines[index];
    const int size = RingSize(kind);
    const int step = kind == IMAGE_SONOGRAM ? FRAMES_PER_COLUMN : 1;
    const UWORD writeIndex = kind == IMAGE_SONOGRAM ? timeline.mFrameWriteIndex
                             : kind == IMAGE_SHORT  ? timeline.mShortWriteIndex
                             : kind == IMAGE_MEDIUM ? timeline.mMediumWriteIndex
                                                    : timeline.mLongWriteIndex;
    const sSonogramData *ring = Ring(timeline, kind);
    // Fetched, and made if need be, just when a column is due. The loop has the same condition, so
    // the pointer is not null inside it.
    QPixmap *image = timeline.mPending[kind] >= step ? Image(kind, index) : nullptr;
    while (timeline.mPending[kind] >= step)
    {
        if (!timeline.mPendingBlank[kind])
        {
            // The write index is fixed here while the pending count falls, so the start moves
            // forward. With write index 4 and 7 frames pending it is slot 2028, taking 2028 to
            // 2030; with 4 left it is slot 0.
            const int oldest = SonogramImageManagerDetail::Wrapped(writeIndex - timeline.mPending[kind], size);
            const sSonogramData *frames[FRAMES_PER_COLUMN] = {};
            for (int k = 0; k < step; ++k)
                frames[k] = &ring[(oldest + k) % size];
            PaintColumn(*image, timeline.mNextColumn[kind], frames, step, type, index == DIFFERENCE);
        }
        // Blank steps move the column as well, so the image position keeps in step with the ring
        // whether or not anything was drawn.
        timeline.mNextColumn[kind] = UWORD((timeline.mNextColumn[kind] + 1) % Columns(kind));
        timeline.mPending[kind] = UWORD(timeline.mPending[kind] - step);
    }
}

// `count` is 3 for the current sonogram and 1 for a history, so the mean never divides by zero.
// `alternative` selects the difference range together with its ramp.
void cSonogramImageManager::PaintColumn(QPixmap &image, int column, const sSonogramData *const frames[], int count,
                                        int type, bool alternative)
{
    // A new QImage has undefined pixels; the loop sets every one of its 61 rows, also for an
    // unhandled type, which shows as NO_LEVEL.
    QImage strip(1, IMAGE_ROWS, QImage::Format_RGB32);
    for (int band = 0; band < IMAGE_ROWS; ++band)
    {
        GAIN level = sRTASonogramMeterData::NO_LEVEL;
        if (type != sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL)
            ERR_TRACE("Unhandled eRTASonogramDataType: %d", type);
        else
        {
            int sum = 0;
            for (int k = 0; k < count; ++k)
                sum += frames[k]->mBandGains[band];
            level = GAIN(sum / count);
        }
        const QColor colour = alternative
                                  ? GetColourForMeterGain(level, mDifferenceMin, mDifferenceMax, mDifferenceSpan, true)
                                  : GetColourForMeterGain(level, mDisplayMin, mDisplayMax, mDisplaySpan, false);
        // Image rows count from the top, so band 0 lands on row 60 and the highest band on row 0.
        strip.setPixel(0, IMAGE_ROWS - 1 - band, colour.rgb());
    }
    // A QPixmap offers no access to single pixels, so the finished strip is drawn over the old
    // column in one step.
    QPainter painter(&image);
    painter.drawImage(column, 0, strip);
}

// ------------------------------------------------------------ inspection

int cSonogramImageManager::GetStoredFrames(int timeline) const
{
    return timeline >= 0 && timeline < NUMBER_OF_TIMELINES ? mTimelines[timeline]->mStoredFrames : 0;
}

// Kind 0, the current sonogram, answers 0 because its frames are counted by GetStoredFrames. The
// counts run on past the ring size and go back to zero on a reset.
int cSonogramImageManager::GetHistoryEntries(int timeline, int kind) const
{
    return timeline >= 0 && timeline < NUMBER_OF_TIMELINES && kind > 0 && kind < IMAGE_KINDS
               ? mTimelines[timeline]->mEntries[kind]
               : 0;
}

// An unknown timeline answers false.
bool cSonogramImageManager::IsInResetState(int timeline) const
{
    return timeline >= 0 && timeline < NUMBER_OF_TIMELINES && mTimelines[timeline]->mResetState;
}

// Refers into the ring itself, so the contents change when the slot is reused or the timeline
// reset; copy the entry to keep it. An unknown timeline gives that of timeline 0.
const sSonogramData &cSonogramImageManager::GetNewestShortEntry(int timeline) const
{
    const sTimeline &t = *mTimelines[timeline >= 0 && timeline < NUMBER_OF_TIMELINES ? timeline : 0];
    // With write index 0 this is slot 29, which right after a reset is a cleared entry.
    return t.mShortHistory[SonogramImageManagerDetail::Wrapped(t.mShortWriteIndex - 1, SHORT_HISTORY_COLUMNS)];
}
