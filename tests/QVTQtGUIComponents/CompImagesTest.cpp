// The compressor models' artwork store: every getter finds its picture in
// the program's resources, sets are made once and shared, rotaries turn by
// their steps, meters name their frames, and missing files are retried or
// kept null as a panel expects.
#include "QVTQtGUIComponents/CompImages.h"

#include "Constants/CompressorModelTables.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace CompImagesTest
{
// One picture getter with the resource path it should read. The getter is held as a function so
// that members of cCompImages can sit in one list and be called with any store.
struct sPicture
{
    const char *mGetter;
    QString mPath;
    std::function<QImage(cCompImages &)> mGet;
};

// Builds the list from the same macro tables that name the getters and paths, so an entry added to
// a table is tested without touching this function. The count in the test that uses it then has to
// be raised as well.
std::vector<sPicture> EveryPicture()
{
    std::vector<sPicture> pictures;
// The getter's name is turned into text for failure messages, and ":" is joined to the path at
// compile time, which makes it a Qt resource path. The macro that follows does the same for logos
// and adds two pictures for each table row, Off and On.
#define KV_TEST_SINGLE(getter, path) pictures.push_back({#getter, QStringLiteral(":" path), &cCompImages::getter});
    KV_COMP_SINGLE_IMAGES(KV_TEST_SINGLE)
#undef KV_TEST_SINGLE
#define KV_TEST_LOGO(size, type, word)                                                                                 \
    pictures.push_back({"GetGraph" #size "Logo" #type "Off",                                                           \
                        QStringLiteral(":" KV_COMP_LOGO_FOLDER word "_Off_" #size "x" #size ".png"),                  \
                        &cCompImages::GetGraph##size##Logo##type##Off});                                               \
    pictures.push_back({"GetGraph" #size "Logo" #type "On",                                                            \
                        QStringLiteral(":" KV_COMP_LOGO_FOLDER word "_On_" #size "x" #size ".png"),                   \
                        &cCompImages::GetGraph##size##Logo##type##On});
    KV_COMP_LOGOS(KV_TEST_LOGO)
#undef KV_TEST_LOGO
    return pictures;
}

// Every file a set getter reads, with the getter that makes the set.
std::vector<std::pair<QString, std::function<void(cCompImages &)>>> EverySetFile()
{
    // A getter appears once for each file of its set, so calling the whole list asks for the same
    // set several times. That is harmless, as a set is made on the first call only.
    std::vector<std::pair<QString, std::function<void(cCompImages &)>>> files;
// The table gives three file names for every switch, and an empty one means there is no such
// state, so it is skipped. The rotary and LED macros below have no such check because all their
// files are required. The lambdas capture nothing; the getter's name is pasted into the body.
#define KV_TEST_SWITCH(getter, states, first, second, third)                                                           \
    for (const char *file : {first, second, third})                                                                    \
        if (*file != 0)                                                                                                \
            files.push_back({QStringLiteral(":") + QLatin1String(file), [](cCompImages &s) { s.getter(); }});
    KV_COMP_SWITCHES(KV_TEST_SWITCH)
#undef KV_TEST_SWITCH
#define KV_TEST_ROTARY(getter, background, active, pointer, steps, degrees, offset)                                    \
    for (const char *file : {background, active, pointer})                                                             \
        files.push_back({QStringLiteral(":") + QLatin1String(file), [](cCompImages &s) { s.getter(); }});
    KV_COMP_ROTARIES(KV_TEST_ROTARY)
#undef KV_TEST_ROTARY
#define KV_TEST_LED(getter, off, on)                                                                                   \
    for (const char *file : {off, on})                                                                                 \
        files.push_back({QStringLiteral(":") + QLatin1String(file), [](cCompImages &s) { s.getter(); }});
    KV_COMP_LEDS(KV_TEST_LED)
#undef KV_TEST_LED
    return files;
}

// A folder holding copies of the named resources at their resource paths,
// for a store pointed at it.
class cCopiedResources
{
public:
    bool Add(const QString &resource)
    {
        // Dropping the leading ":" turns a resource path into one below the folder:
        // ":/CompSkins/27J/Red_Knob.png" lands at "/CompSkins/27J/Red_Knob.png" under the root.
        // The store is given that root in place of ":", so it looks for the same relative path.
        const QString target = mDir.path() + resource.mid(1);
        QDir().mkpath(QFileInfo(target).path());
        // QFile::copy does not overwrite, so adding the same resource twice returns false the
        // second time.
        return QFile::copy(resource, target);
    }
    bool Remove(const QString &resource) { return QFile::remove(mDir.path() + resource.mid(1)); }
    QString Root() const { return mDir.path(); }

private:
    // The folder and its copies are deleted with this object, so it has to outlive any store that
    // still needs to read from it. The tests declare it before the store for that reason.
    QTemporaryDir mDir;
};

// Counts the different angles a rotary stops at by sweeping it from 0 to 1 in 1001 small moves.
// With angles given, it also appends the pointer's angle at both ends of the sweep, first the
// start and then the end.
int CountPositions(const sAffinePotImages *images, std::vector<int> *angles = nullptr)
{
    cRotaryWidget rotary(0, nullptr);
    rotary.SetAffinePotImages(images, false);
    QSet<int> seen;
    // The moves must be finer than the steps or positions would be missed. The largest count
    // expected is 161, which leaves about six moves for each position.
    for (int i = 0; i <= 1000; ++i)
    {
        rotary.SetCurrentPos(float(i) / 1000.0f);
        seen.insert(rotary.GetCurrentAngle());
        // GetCurrentAngle is counted from the start of the sweep, so the set's pointer offset is
        // added to get the angle at which the pointer is drawn.
        if (angles && (i == 0 || i == 1000))
            angles->push_back(images->mPointerOffset + rotary.GetCurrentAngle());
    }
    return seen.size();
}
} // namespace CompImagesTest

TEST(CompImages, EveryPictureIsInTheResourcesAndASecondCallSharesTheDecodedCopy)
{
    cCompImages store;
    const auto pictures = CompImagesTest::EveryPicture();
    // 51 single pictures and 54 logos, the latter from 27 table rows with an Off and an On picture
    // each. A changed table fails here first, which keeps an entry from vanishing unnoticed.
    EXPECT_EQ(pictures.size(), 51u + 54u);
    for (const CompImagesTest::sPicture &picture : pictures)
    {
        EXPECT_TRUE(QFile::exists(picture.mPath)) << picture.mGetter << " " << qPrintable(picture.mPath);
        const QImage first = picture.mGet(store);
        // A null image ends the test at once, since comparing two null images below would prove
        // nothing about sharing.
        ASSERT_FALSE(first.isNull()) << picture.mGetter;
        const QImage second = picture.mGet(store);
        // Copies of a QImage keep the same cache key while they share data, and a second decoding
        // would get a new one. The pixel address is compared through constBits, because bits would
        // detach the image and make a private copy.
        EXPECT_EQ(second.cacheKey(), first.cacheKey()) << picture.mGetter << " decoded once";
        EXPECT_EQ(second.constBits(), first.constBits()) << picture.mGetter;
    }
}

TEST(CompImages, EverySetFileIsInTheResourcesAndDecodes)
{
    // Reads the files directly and makes no store, so a failure here points at the resource or its
    // path in the table and not at the way a set is built.
    for (const auto &file : CompImagesTest::EverySetFile())
        EXPECT_FALSE(QImage(file.first).isNull()) << qPrintable(file.first);
}

TEST(CompImages, LogosReadTheFileWordOfTheirTypeAtTheirSize)
{
    // Only the one file is present: the getter finds it at that exact path.
    struct sCase
    {
        QImage (cCompImages::*mGetter)();
        const char *mPath;
    };
    // The word in the file name need not be the one in the getter: Bus reads "BUS" and DynaComp
    // reads "Bruvik". The four rows cover all three sizes and both states.
    const sCase cases[] = {
        {&cCompImages::GetGraph130LogoBusOn, ":/CompGraphLogos/GraphLogos/BUS_On_130x130.png"},
        {&cCompImages::GetGraph45LogoDynaCompOff, ":/CompGraphLogos/GraphLogos/Bruvik_Off_45x45.png"},
        {&cCompImages::GetGraph65LogoLevelAmpOn, ":/CompGraphLogos/GraphLogos/LevelAmp_On_65x65.png"},
        {&cCompImages::GetGraph45Logo27JOff, ":/CompGraphLogos/GraphLogos/27J_Off_45x45.png"},
    };
    for (const sCase &c : cases)
    {
        // A new folder for each case, so a logo copied for an earlier case cannot stand in for the
        // one under test.
        CompImagesTest::cCopiedResources copied;
        ASSERT_TRUE(copied.Add(QString::fromLatin1(c.mPath))) << c.mPath;
        cCompImages store(copied.Root());
        const QImage logo = (store.*c.mGetter)();
        ASSERT_FALSE(logo.isNull()) << c.mPath;
        EXPECT_EQ(logo, QImage(QString::fromLatin1(c.mPath)));
    }
    cCompImages store;
    // Compares the real pixel size with the number in the getter's name, which the file name alone
    // would not prove.
    EXPECT_EQ(store.GetGraph130LogoBusOn().size(), QSize(130, 130));
    EXPECT_EQ(store.GetGraph65LogoPeakOff().size(), QSize(65, 65));
    EXPECT_EQ(store.GetGraph45LogoOptoOn().size(), QSize(45, 45));
}

TEST(CompImages, ASetIsMadeOnceAndReadsEachOfItsFilesOnlyThen)
{
    cCompImages store;
    struct sCase
    {
        const char *mName;
        std::function<const void *(cCompImages &)> mGet;
        // Files read while the set is made, not the number of different files. A rotary has three
        // files but counts four reads, because its background is read a second time for the
        // disabled picture.
        int mReads;
    };
    // The meter row expects no reads, since a meter set holds frame names and the frames are
    // loaded when they are shown.
    const sCase cases[] = {
        {"switch", [](cCompImages &s) -> const void * { return s.Get27JKneeSwitch(); }, 2},
        {"three-state switch", [](cCompImages &s) -> const void * { return s.GetOptoVerticalThreeStateSwitch(); }, 3},
        {"histogram switch", [](cCompImages &s) -> const void * { return s.GetRTAHistogramSwitch(); }, 2},
        {"rotary", [](cCompImages &s) -> const void * { return s.Get27JRedRotary(); }, 4},
        {"LED", [](cCompImages &s) -> const void * { return s.Get27JGreenLED(); }, 2},
        {"VU meter", [](cCompImages &s) -> const void * { return s.Get27VUImages(); }, 0},
    };
    for (const sCase &c : cases)
    {
        // The store's counter runs on through all the cases, so each one is measured as a
        // difference from its own start.
        const int before = store.GetSetFileReads();
        const void *first = c.mGet(store);
        ASSERT_NE(first, nullptr) << c.mName;
        EXPECT_EQ(store.GetSetFileReads() - before, c.mReads) << c.mName;
        // The same address means the same set, so callers can hold the pointer while the store
        // lives. The unchanged count after it shows that the files were not read again behind that
        // pointer.
        EXPECT_EQ(c.mGet(store), first) << c.mName;
        EXPECT_EQ(store.GetSetFileReads() - before, c.mReads) << c.mName << " read nothing the second time";
    }
}

TEST(CompImages, SwitchStatesShowTheirFileUpAndDownAndATintedDisabledCopy)
{
    cCompImages store;
    cSwitchImages *knee = store.Get27JKneeSwitch();
    ASSERT_EQ(knee->GetNumberOfStates(), 2);
    const QImage off(QStringLiteral(":/CompSkins/27J/Knee_off.png"));
    const QImage on(QStringLiteral(":/CompSkins/27J/Knee_on.png"));
    // An ordinary switch has one file per state and shows it both up and down, so pressing it
    // changes nothing until the state itself changes.
    EXPECT_EQ(knee->GetUpPixmap(0), off);
    EXPECT_EQ(knee->GetDownPixmap(0), off);
    EXPECT_EQ(knee->GetUpPixmap(1), on);
    EXPECT_EQ(knee->GetDownPixmap(1), on);
    for (int state = 0; state < 2; ++state)
    {
        // There is no file for the disabled look; it is derived from the state's own picture, so
        // it must keep the size and differ in its pixels.
        const QImage disabled = knee->GetDisabledPixmap(state);
        ASSERT_FALSE(disabled.isNull());
        EXPECT_EQ(disabled.size(), knee->GetUpPixmap(state).size());
        EXPECT_NE(disabled, knee->GetUpPixmap(state)) << "tinted";
    }

    cSwitchImages *histogram = store.GetRTAHistogramSwitch();
    const QImage histogramImage(QStringLiteral(":/CompSkins/Btn_GR_Histogram.png"));
    const QImage crestImage(QStringLiteral(":/CompSkins/Btn_GR_Spectral_Crest.png"));
    // Without this the four checks below would also pass if both files held the same picture, and
    // they could not tell the states apart.
    ASSERT_NE(histogramImage, crestImage);
    // This switch crosses its two files: state 0 shows the histogram and, while pressed, the crest
    // picture, and state 1 does the reverse. Pressing it therefore previews the state it is about
    // to enter.
    EXPECT_EQ(histogram->GetUpPixmap(0), histogramImage);
    EXPECT_EQ(histogram->GetDownPixmap(0), crestImage);
    EXPECT_EQ(histogram->GetUpPixmap(1), crestImage);
    EXPECT_EQ(histogram->GetDownPixmap(1), histogramImage);

    EXPECT_EQ(store.GetOptoVerticalThreeStateSwitch()->GetNumberOfStates(), 3);
    // In a three-state switch the middle position is state 1, between the first and third files of
    // its table row.
    EXPECT_EQ(store.GetOptoVerticalThreeStateSwitch()->GetUpPixmap(1),
              QImage(QStringLiteral(":/CompOptoSkins/Opto/Switch_Vertical_Mid.png")));
}

TEST(CompImages, RotariesTurnByTheirStepsAndSweepSymmetricallyAboutTheTop)
{
    cCompImages store;
    struct sCase
    {
        const char *mName;
        sAffinePotImages *(cCompImages::*mGetter)();
        int mPositions;
        int mFirstAngle;
        int mLastAngle;
    };
    // Positions and end angles determine the step. Opto stepped goes from 225 to 495, which is 270
    // degrees over 6 gaps, so 45 each; 27J red covers the same 270 over 135 gaps, so 2 each. An
    // angle of 360 is the top, so 225 and 495 both lie 135 from it. Bus 5 is the odd one: 128
    // degrees in steps of 32 puts its middle at 359.
    const sCase cases[] = {
        {"Opto stepped", &cCompImages::GetOptoSteppedRotary, 7, 225, 495},
        {"Bus 6", &cCompImages::GetBus6SteppedRotary, 6, 285, 435},
        {"Bus 5", &cCompImages::GetBus5SteppedRotary, 5, 295, 423},
        {"Bus 4", &cCompImages::GetBus4SteppedRotary, 4, 315, 405},
        {"LevelAmp VU", &cCompImages::GetLevelAmpVURotary, 3, 315, 405},
        {"27J red", &cCompImages::Get27JRedRotary, 136, 225, 495},
        {"A76 attack", &cCompImages::GetAmplifier76SmallAttackRotarySilver, 153, 208, 512},
        {"A76 input", &cCompImages::GetAmplifier76LargeInputRotaryOld, 161, 200, 520},
        {"Bus", &cCompImages::GetBusRotary, 151, 210, 510},
    };
    for (const sCase &c : cases)
    {
        sAffinePotImages *images = (store.*c.mGetter)();
        ASSERT_NE(images, nullptr) << c.mName;
        EXPECT_EQ(images->mX, 0) << c.mName;
        EXPECT_EQ(images->mY, 0) << c.mName;
        std::vector<int> ends;
        EXPECT_EQ(CompImagesTest::CountPositions(images, &ends), c.mPositions) << c.mName;
        // Must hold before the two ends are indexed below, as a wrong index into the vector would
        // be undefined behaviour.
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_EQ(ends[0], c.mFirstAngle) << c.mName;
        EXPECT_EQ(ends[1], c.mLastAngle) << c.mName;
        EXPECT_FALSE(images->mOff.isNull()) << c.mName;
        // QImage compares contents, so this holds even though the two pictures were decoded
        // separately and share no data.
        EXPECT_EQ(images->mDisabled, images->mOff) << c.mName << ": the background read again";
        EXPECT_NE(images->mOn, images->mOff) << c.mName;
        EXPECT_FALSE(images->mPointer.isNull()) << c.mName;
    }
    // The silver large rotaries share one pointer; the old ones have their own.
    EXPECT_EQ(store.GetAmplifier76LargeInputRotarySilver()->mPointer,
              store.GetAmplifier76LargeOutputRotarySilver()->mPointer);
    // The two Opto rotaries look alike but turn by different steps, so they need separate sets
    // even where a file is the same. Returning one set for both would give one of them the wrong
    // positions.
    EXPECT_EQ(store.GetOptoRotary()->mOff, store.GetOptoSteppedRotary()->mOff);
    EXPECT_NE(static_cast<void *>(store.GetOptoRotary()), static_cast<void *>(store.GetOptoSteppedRotary()));
}

TEST(CompImages, LEDsThatShareAnOffPictureStillHaveTheirOwnSets)
{
    cCompImages store;
    sLEDImages *red = store.GetDynaCompRedLED();
    sLEDImages *orange = store.GetDynaCompOrangeLED();
    // The sets are compared by address and their pictures by content. A store that looked sets up
    // by their Off file alone would hand out the red set for orange too, and this check would
    // catch it.
    ASSERT_NE(red, orange);
    EXPECT_EQ(red->mOff, orange->mOff);
    EXPECT_NE(red->mOn, orange->mOn);
    sLEDImages *squares[] = {store.GetDynaCompSquareRedLED(), store.GetDynaCompSquareOrangeLED(),
                             store.GetDynaCompSquareGreenLED()};
    EXPECT_NE(squares[0], squares[1]);
    EXPECT_NE(squares[1], squares[2]);
    EXPECT_EQ(squares[0]->mOff, squares[2]->mOff);
    EXPECT_NE(squares[0]->mOn, squares[1]->mOn);
    EXPECT_NE(squares[1]->mOn, squares[2]->mOn);
    // The orange getter of this model reads the file named yellow; the file name is the one to
    // keep when changing the table.
    EXPECT_EQ(store.Get27JOrangeLED()->mOn, QImage(QStringLiteral(":/CompSkins/27J/Yellow_led_on.png")));
}

TEST(CompImages, VUMetersNameEveryFrameWithoutLeadingZerosAndPointAtTheirLookup)
{
    cCompImages store;
    struct sCase
    {
        const char *mName;
        sVUMeterImages *(cCompImages::*mGetter)();
        // The number of frames is also the number in the last file name, since frames count from
        // 1.
        int mFrames;
        const char *mPrefix;
        const cVUMeterLookup *mLookup;
    };
    // The three A76 meters differ in their artwork but share one lookup and 76 frames, and the
    // three LevelAmp meters likewise share one lookup and 117 frames. A change to a shared lookup
    // affects all the meters that point at it.
    const sCase cases[] = {
        {"27VU", &cCompImages::Get27VUImages, 69, ":/Comp27VUSkins/27VU/VUMeter/VUMeter", &COMP_27_VU_METER_LOOKUP},
        {"Opto", &cCompImages::GetOptoVUImages, 117, ":/CompOptoSkins/Opto/VUMeter/VUMeter",
         &COMP_OPTO_VU_METER_LOOKUP},
        {"A76 silver", &cCompImages::GetAmplifier76VUSilverImages, 76,
         ":/Comp76AmplifierVUMeterSilverSkins/76_Amplifier/VUMeterSilver/VUMeter", &COMP_AMPLIFIER_76_VU_METER_LOOKUP},
        {"A76 old", &cCompImages::GetAmplifier76VUOldImages, 76,
         ":/Comp76AmplifierVUMeterSkins/76_Amplifier/VUMeter/VUMeter", &COMP_AMPLIFIER_76_VU_METER_LOOKUP},
        {"A76 blue", &cCompImages::GetAmplifier76VUBlueImages, 76,
         ":/Comp76AmplifierVUMeterBlueSkins/76_Amplifier/VUMeterBlue/VUMeter", &COMP_AMPLIFIER_76_VU_METER_LOOKUP},
        {"LevelAmp GR", &cCompImages::GetLevelAmpVUImagesGR, 117, ":/LevelAmpVUGRSkins/LevelAmp/VUMeterGR/VUMeter",
         &COMP_LEVEL_AMP_VU_METER_LOOKUP},
        {"LevelAmp out", &cCompImages::GetLevelAmpVUImagesOut, 117,
         ":/LevelAmpVUOutSkins/LevelAmp/VUMeterOut/VUMeter", &COMP_LEVEL_AMP_VU_METER_LOOKUP},
        {"LevelAmp +10", &cCompImages::GetLevelAmpVUImagesOutPlus, 117,
         ":/LevelAmpVUOutPlusSkins/LevelAmp/VUMeterPlus10/VUMeter", &COMP_LEVEL_AMP_VU_METER_LOOKUP},
        {"Bus", &cCompImages::GetBusVUImages, 113, ":/CompBusSkins/Bus/VUMeter/VUMeter", &COMP_BUS_VU_METER_LOOKUP},
    };
    for (const sCase &c : cases)
    {
        sVUMeterImages *images = (store.*c.mGetter)();
        ASSERT_NE(images, nullptr) << c.mName;
        EXPECT_EQ(images->mCount, c.mFrames) << c.mName;
        EXPECT_EQ(images->mLookup, c.mLookup) << c.mName;
        // Fails the test before front and back are used, as both need a list that isn't empty.
        ASSERT_EQ(images->mFileNames.size(), c.mFrames) << c.mName;
        EXPECT_EQ(images->mFileNames.front(), QString::fromLatin1(c.mPrefix) + QStringLiteral("_1.png")) << c.mName;
        // The number is written without padding, so Opto ends in "_117.png" and starts with
        // "_1.png", not "_001.png".
        EXPECT_EQ(images->mFileNames.back(), QStringLiteral("%1_%2.png").arg(QLatin1String(c.mPrefix)).arg(c.mFrames))
            << c.mName;
        // The lookup returns a frame index, so its last index must be one less than the frame
        // count: 116 for 117 frames. A larger one would ask for a frame that has no file, and a
        // smaller one would leave frames that never show.
        EXPECT_EQ(c.mLookup->GetLastIndex() + 1, c.mFrames) << c.mName << ": one frame a level";
        for (const QString &name : images->mFileNames)
            EXPECT_FALSE(QImage(name).isNull()) << qPrintable(name);
    }
    sVUMeterImages *vu27 = store.Get27VUImages();
    // The list counts from 0 and the files from 1, so index 6 is file 7.
    EXPECT_EQ(vu27->mFileNames[6], QStringLiteral(":/Comp27VUSkins/27VU/VUMeter/VUMeter_7.png"));
    // Three points pin the table's scale: 0 gives frame 47, 5120 gives 68, the last of 69 frames,
    // and -32768 gives the first.
    EXPECT_EQ(COMP_27_VU_METER_LOOKUP.GetMeterIndex(0), 47);
    EXPECT_EQ(COMP_27_VU_METER_LOOKUP.GetMeterIndex(5120), 68);
    EXPECT_EQ(COMP_27_VU_METER_LOOKUP.GetMeterIndex(-32768), 0);
    // A meter reads its frames when it shows them.
    EXPECT_FALSE(vu27->Picture(0).isNull());
    EXPECT_EQ(vu27->Picture(68).size(), QImage(vu27->mFileNames[68]).size());
}

TEST(CompImages, AMissingPictureIsReadAgainNextTimeWhileASetKeepsItsGap)
{
    CompImagesTest::cCopiedResources copied;
    const QString background = QStringLiteral(":/CompSkins/27J/Background.png");
    const QString knobOff = QStringLiteral(":/CompSkins/27J/Red_Knob.png");
    // The knob's selected and pointer files are copied but its Off file is not, so the set has a
    // gap in a known place. The background picture is left out as well.
    ASSERT_TRUE(copied.Add(QStringLiteral(":/CompSkins/27J/Red_Knob_sel.png")));
    ASSERT_TRUE(copied.Add(QStringLiteral(":/CompSkins/27J/Red_Knob_pointer.png")));
    cCompImages store(copied.Root());

    // Asked twice so that a null result kept from the first call would show up once the file has
    // been added.
    EXPECT_TRUE(store.Get27JBackground().isNull());
    EXPECT_TRUE(store.Get27JBackground().isNull());
    ASSERT_TRUE(copied.Add(background));
    EXPECT_FALSE(store.Get27JBackground().isNull()) << "read again once the file is there";

    // A missing file doesn't stop the set from being made: the pointer is valid and the other
    // pictures are there. Both mOff and mDisabled are null because they come from the same file,
    // so code that draws a rotary must cope with null pictures.
    sAffinePotImages *knob = store.Get27JRedRotary();
    ASSERT_NE(knob, nullptr);
    EXPECT_TRUE(knob->mOff.isNull());
    EXPECT_TRUE(knob->mDisabled.isNull());
    EXPECT_FALSE(knob->mOn.isNull());
    EXPECT_FALSE(knob->mPointer.isNull());
    ASSERT_TRUE(copied.Add(knobOff));
    // The set was made before the file arrived, and a later call returns it as it stands. Only a
    // new store would pick the file up.
    EXPECT_EQ(store.Get27JRedRotary(), knob);
    EXPECT_TRUE(store.Get27JRedRotary()->mOff.isNull()) << "a set keeps its gap for the store's life";

    // Meters name their frames whether or not the files are there.
    sVUMeterImages *bus = store.GetBusVUImages();
    ASSERT_EQ(bus->mFileNames.size(), 113);
    // The store's root takes the place of ":" in the frame names too, so a meter looks for its
    // frames in the copied folder.
    EXPECT_EQ(bus->mFileNames.back(), copied.Root() + QStringLiteral("/CompBusSkins/Bus/VUMeter/VUMeter_113.png"));
    // Index 112 is file 113, which was not copied. The gap shows only when the frame is asked for,
    // as a null picture.
    EXPECT_TRUE(bus->Picture(112).isNull());
}

TEST(CompImages, DeletingAStoreWithEverySetMadeFreesThemAll)
{
    // Run under the address sanitizer: every set is freed exactly once.
    auto store = std::make_unique<cCompImages>();
    // Calls the getters from the switch, rotary and LED tables, which makes their sets. The
    // histogram switch and the meters are made by the lines after it.
    for (const auto &file : CompImagesTest::EverySetFile())
        file.second(*store);
    store->GetRTAHistogramSwitch();
#define KV_TEST_VU(getter, frames, prefix, lookup) EXPECT_NE(store->getter(), nullptr);
    KV_COMP_VU_METERS(KV_TEST_VU)
#undef KV_TEST_VU
    EXPECT_GT(store->GetSetFileReads(), 100);
    // Destroyed here by hand so that freeing the sets is the last step of the test body, after the
    // read count has been checked.
    store.reset();
}
