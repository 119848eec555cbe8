// The sonogram pictures: what a fresh builder shows, how frames become
// columns and history entries, the frame ring's bound, pausing, clearing,
// the colour of a level in a range, and the signals held back after a
// range change. Frames come in as the network side hands them over.
#include "QVTCommon/TouchScreen/UIManagers/SonogramImageManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "Support/TraceCollector.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace SonogramImageManagerTestDetail
{
using M = cSonogramImageManager;
constexpr GAIN NO_LEVEL = sRTASonogramMeterData::NO_LEVEL;

// Gives every band of one analyser the same level, so a test may read any band it likes. The two
// clear flags ask for a clear per analyser, and the default frame asks for none.
sRTASonogramCombinedMeterData Frame(GAIN level0, GAIN level1, bool clear0 = false, bool clear1 = false)
{
    sRTASonogramCombinedMeterData frame;
    for (int band = 0; band < sRTASonogramMeterData::NUMBER_OF_BANDS; ++band)
    {
        frame.mRTAData[0].mBandGains[band] = level0;
        frame.mRTAData[1].mBandGains[band] = level1;
    }
    frame.mRTAData[0].mResetSonogram = clear0;
    frame.mRTAData[1].mResetSonogram = clear1;
    return frame;
}

class SonogramImages : public testing::Test
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<UBYTE>("UBYTE");
        // The colour functions belong to the class, so the builders that a test makes itself paint
        // with them too.
        M::SetColourLookups(&cProjectUIUtility::GetSonogramColour, &cProjectUIUtility::GetAlternativeSonogramColour);
        mImages = std::make_unique<M>(nullptr);
    }
    void Store(const sRTASonogramCombinedMeterData &frame, int count = 1, bool paused0 = false)
    {
        for (int i = 0; i < count; ++i)
            mImages->UISonogramData(paused0, false, frame);
    }
    // Past the hold-off of a new range.
    void PassHoldOff() { Store(Frame(-5120, -5120), M::RANGE_HOLD_OFF_FRAMES); }

    std::unique_ptr<M> mImages;
};

TEST_F(SonogramImages, AFreshBuilderStandsClearedAndItsImagesAreBlack)
{
    for (int timeline = 0; timeline < 3; ++timeline)
        EXPECT_TRUE(mImages->IsInResetState(timeline)) << timeline;
    // A cleared picture starts on its last column, so the first painted step wraps to column 0:
    // 676 of 677 columns here, 59 of 60 for the long history.
    EXPECT_EQ(mImages->GetCurrentSonogramImageStart(0, sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL), 676);
    EXPECT_EQ(mImages->GetCurrentShortHistoryImageStart(1, sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL), 29);
    EXPECT_EQ(mImages->GetCurrentMediumHistoryImageStart(0, sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL), 29);
    EXPECT_EQ(mImages->GetCurrentLongHistoryImageStart(0, sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL), 59);
    EXPECT_EQ(mImages->GetCurrentDifferenceSonogramImageStart(), 676);
    EXPECT_EQ(mImages->GetCurrentDifferenceLongHistoryImageStart(), 59);
    const QImage image = mImages->GetSonogramImage(0)->toImage();
    EXPECT_EQ(image.size(), QSize(677, 61));
    EXPECT_EQ(image.pixelColor(300, 30), QColor(Qt::black));
    EXPECT_EQ(mImages->GetLongHistoryImage(1)->size(), QSize(60, 61));
}

// Three frames make one painted step and the column wraps after 677. From 676, 500 frames give 166
// whole steps and end on column 165; 1500 give 500 and end on 499. A short entry takes 500 frames,
// a medium one 1500 and a long one 3000, so 3000 frames leave 6, 2 and 1.
TEST_F(SonogramImages, FramesBecomeColumnsAndHistoryEntries)
{
    struct sCase
    {
        int mFrames;
        int mColumn;
        int mShort, mMedium, mLong;
    };
    // The column is that of the newest painted step; past 2031 frames the
    // ring holds the newest only, so 3000 frames paint the ring's 677.
    const sCase cases[] = {{2, 676, 0, 0, 0},     {3, 0, 0, 0, 0},      {500, 165, 1, 0, 0},
                           {1500, 499, 3, 1, 0}, {3000, 676, 6, 2, 1}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mFrames);
        mImages = std::make_unique<M>(nullptr);
        // Asking for the start also paints what is pending. This first request finds an empty
        // ring, so the second one sees just the frames stored in between.
        mImages->GetCurrentSonogramImageStart(0, sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL);
        Store(Frame(-2560, -5120), c.mFrames);
        EXPECT_EQ(mImages->GetCurrentSonogramImageStart(0, sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL), c.mColumn);
        EXPECT_EQ(mImages->GetHistoryEntries(0, 1), c.mShort);
        EXPECT_EQ(mImages->GetHistoryEntries(0, 2), c.mMedium);
        EXPECT_EQ(mImages->GetHistoryEntries(0, 3), c.mLong);
        EXPECT_EQ(mImages->GetHistoryEntries(2, 1), c.mShort) << "the difference keeps pace";
        EXPECT_EQ(mImages->GetStoredFrames(0), std::min(c.mFrames, M::FRAME_RING_SIZE));
    }
}

// One frame in 25 is loud. With half a second being 25 frames, each of the 20 maxima is -2560 and
// so is their mean, though 480 of the 500 frames hold -15360.
TEST_F(SonogramImages, AShortEntryIsTheMeanOfTwentyHalfSecondMaxima)
{
    // A loud frame differs from the second analyser by 2560 and a quiet one by -10240. Taking
    // maxima would make the difference entry 2560; the plain mean checked below is -9728.
    for (int f = 0; f < M::FRAMES_PER_SHORT; ++f)
        Store(Frame(f % 25 == 7 ? GAIN(-2560) : GAIN(-15360), -5120));
    EXPECT_EQ(mImages->GetNewestShortEntry(0).mBandGains[30], -2560);
    EXPECT_EQ(mImages->GetNewestShortEntry(1).mBandGains[30], -5120);
    // The difference is the plain mean: (20 x 2560 + 480 x -10240) / 500.
    EXPECT_EQ(mImages->GetNewestShortEntry(2).mBandGains[30], (20 * 2560 + 480 * -10240) / 500);
}

TEST_F(SonogramImages, TheRingNeverHoldsMoreThanItsFrames)
{
    // One frame beyond the 2031 the ring holds, which is 677 steps of three frames.
    Store(Frame(-2560, -2560), M::FRAME_RING_SIZE + 1);
    EXPECT_EQ(mImages->GetStoredFrames(0), M::FRAME_RING_SIZE);
    // All that is pending is the whole ring: 677 columns, ending on the last.
    EXPECT_EQ(mImages->GetCurrentSonogramImageStart(0, sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL), 676);
    Store(Frame(-2560, -2560), 3);
    EXPECT_EQ(mImages->GetCurrentSonogramImageStart(0, sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL), 0);
}

TEST_F(SonogramImages, ALevelIsPaintedInItsBandsRowInTheColourOfItsRange)
{
    mImages->GetCurrentSonogramImageStart(0, sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL);
    sRTASonogramCombinedMeterData frame = Frame(NO_LEVEL, NO_LEVEL);
    frame.mRTAData[0].mBandGains[5] = 0;       // at the top of the range: red
    frame.mRTAData[0].mBandGains[6] = -9984;   // the middle
    Store(frame, 3);
    ASSERT_EQ(mImages->GetCurrentSonogramImageStart(0, sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL), 0);
    const QImage image = mImages->GetSonogramImage(0)->toImage();
    // Band 0 lies in the bottom row, row 60, so band 5 is found in row 55.
    EXPECT_EQ(image.pixelColor(0, 60 - 5), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(0, 60 - 6), cProjectUIUtility::GetSonogramColour(0.5));
    EXPECT_EQ(image.pixelColor(0, 60 - 7), QColor(Qt::black));
    EXPECT_EQ(mImages->GetDisplayMin(), -19968);
    EXPECT_EQ(mImages->GetDisplayMax(), 0);
    EXPECT_EQ(mImages->GetDisplaySpan(), 19968);
    // Colour indexes run from 0 to 200: -9984 lies 9984 above the minimum, and 9984 x 200 / 19968
    // is 100, the 0.5 used for band 6.
    EXPECT_EQ(M::ColourIndex(-9984, -19968, 0, 19968), 100);
}

TEST_F(SonogramImages, ADifferenceRangeOfNothingKnowsOnlyTheTwoEnds)
{
    mImages->SetDifferenceRanges(0, false);
    EXPECT_EQ(mImages->GetDifferenceSpan(), 1);
    for (GAIN level : {GAIN(-3000), GAIN(0), GAIN(1), GAIN(3000)})
    {
        // With no width between the ends there is no colour in between, so a level gets the index
        // of the bottom or of the top, even 3000 units outside.
        const int index = M::ColourIndex(level, 0, 0, 1);
        EXPECT_TRUE(index == 0 || index == 200) << level;
    }
    EXPECT_EQ(mImages->GetColourForMeterGain(0, -2560, 2560, 5120, true), QColor(Qt::black)) << "the middle";
}

TEST_F(SonogramImages, APausedAnalyserKeepsStoringAndPaintsOnItsNextRequest)
{
    mImages->GetCurrentSonogramImageStart(0, sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL);
    mImages->GetCurrentSonogramImageStart(1, sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL);
    // The pause stops the painting, not the storing: the first analyser's start stays at 676 while
    // the second paints 6 / 3 = 2 steps and reaches column 1.
    Store(Frame(0, 0), 6, true);
    EXPECT_EQ(mImages->GetStoredFrames(0), 6);
    EXPECT_EQ(mImages->GetCurrentSonogramImageStart(0, sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL), 676);
    EXPECT_EQ(mImages->GetCurrentSonogramImageStart(1, sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL), 1);
    // The seventh frame completes no step. It ends the pause, and the next request paints the two
    // steps that were waiting.
    Store(Frame(0, 0), 1, false);
    EXPECT_EQ(mImages->GetCurrentSonogramImageStart(0, sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL), 1);
    EXPECT_EQ(mImages->GetSonogramImage(0)->toImage().pixelColor(1, 30), QColor(255, 0, 0));
}

TEST_F(SonogramImages, RepeatedClearRequestsClearOnceAndTheDifferenceWithThem)
{
    // A new builder holds its signals back as after a range change, so the spies would miss the
    // clear without this.
    PassHoldOff();
    QSignalSpy shorts(mImages.get(), &M::ShortHistoryChanged);
    QSignalSpy differences(mImages.get(), &M::DifferenceShortHistoryChanged);
    // Three requests in a row count as one clear. The frames that carry them are not stored, and
    // the difference needs both analysers, so it is cleared though the second one keeps its state.
    Store(Frame(-5120, -5120, true), 3);
    EXPECT_EQ(shorts.count(), 1);
    EXPECT_EQ(differences.count(), 1);
    EXPECT_TRUE(mImages->IsInResetState(0));
    EXPECT_FALSE(mImages->IsInResetState(1));
    EXPECT_TRUE(mImages->IsInResetState(2));
    EXPECT_EQ(mImages->GetStoredFrames(0), 0);
    Store(Frame(-5120, -5120), 1);
    EXPECT_FALSE(mImages->IsInResetState(0));
    EXPECT_FALSE(mImages->IsInResetState(2));
}

TEST_F(SonogramImages, ARangeChangeHoldsTheSignalsForFiftyFramesThenSendsThemAll)
{
    PassHoldOff();
    mImages->SetRanges(-10240, 0, false);
    QSignalSpy updates(mImages.get(), &M::SonogramUpdated);
    QSignalSpy shorts(mImages.get(), &M::ShortHistoryChanged);
    QSignalSpy longs(mImages.get(), &M::LongHistoryChanged);
    Store(Frame(-5120, -5120), M::RANGE_HOLD_OFF_FRAMES - 1);
    EXPECT_EQ(updates.count() + shorts.count() + longs.count(), 0);
    Store(Frame(-5120, -5120), 1);
    // A hundred frames are too few for a history entry, so these signals mark the end of the
    // hold-off, not a new entry.
    EXPECT_EQ(updates.count(), 2);
    EXPECT_EQ(shorts.count(), 2);
    EXPECT_EQ(longs.count(), 2);
    EXPECT_EQ(mImages->GetStoredFrames(0), 2 * M::RANGE_HOLD_OFF_FRAMES) << "the history stays";
}

TEST_F(SonogramImages, AShortOrForeignFrameHandsOnTheLastGoodOne)
{
    QSignalSpy frames(mImages.get(), &M::NetworkSonogramData);
    sRTASonogramCombinedMeterData good = Frame(-2560, -5120);
    cJTNetMessage message(sRTASonogramCombinedMeterData::SIZE_OF_DATA);
    message.SetLength(sRTASonogramCombinedMeterData::SIZE_OF_DATA);
    UWORD cursor = 0;
    good.PackMessage(message, cursor);
    const bool paused[2] = {false, true};
    mImages->UpdateFrameData(paused, message);
    cTraceCollector traces;
    // A length of 248 is one byte short, while 249 is long enough to reach the version check;
    // there the 1 written at the front is turned down.
    message.SetLength(248);
    mImages->UpdateFrameData(paused, message);
    message.SetLength(249);
    message.SetDataBufferUBYTE(1, 0);
    mImages->UpdateFrameData(paused, message);
    EXPECT_EQ(traces.Count("Unhandled RTACombinedMeterData Version: 1"), 1);
    EXPECT_EQ(traces.Count("too short"), 1);
    ASSERT_EQ(frames.count(), 3);
    for (const QList<QVariant> &emitted : frames)
    {
        EXPECT_FALSE(emitted[0].toBool());
        EXPECT_TRUE(emitted[1].toBool());
        EXPECT_EQ(emitted[2].value<sRTASonogramCombinedMeterData>().mRTAData[0].mBandGains[12], -2560);
    }
    // Counts good frames of an analyser that is not paused: one of three messages for the first,
    // none for the second, which is paused.
    EXPECT_EQ(mImages->GetFramesTaken(0), 1);
    EXPECT_EQ(mImages->GetFramesTaken(1), 0);
    // The copy crosses to the GUI thread's queue and is stored there.
    QApplication::processEvents();
    EXPECT_EQ(mImages->GetStoredFrames(0), 3);
}
} // namespace SonogramImageManagerTestDetail
