// The FX artwork registry against the program's own resources: the logo
// and FX unit button pictures of every unit type, the empty slot's
// pictures, the bucket-brigade panel's sets, what a missing file gives, and
// that every picture is read once and then shared.
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXTapNoteWidgetImages.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QThread>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace FXArtworkTestDetail
{
// One unit type with the resource paths its pictures are expected at. The paths are typed out
// rather than taken from the registry, so a wrong path in the registry can't confirm itself.
struct sTypeRow
{
    // Passed unchanged to the by-type getters. The numbers have gaps: 6 and 28, for example, have
    // no row because they have no pictures, and
    // ATypeWithoutPicturesIsTracedAndHasTheEmptySlotsLabels covers them.
    int mType;
    const char *mLogo; // empty: the model has no logo among the resources
    const char *mOn;
    const char *mOff;
};

// Typed from the table of logos and FX unit buttons by type.
const std::vector<sTypeRow> TYPES = {
    {0, ":/FXImages/Null/Null_Logo.png", ":/FXImages/Null/Null_ON.png", ":/FXImages/Null/Null_OFF.png"},
    {1, ":/FXImages/QRV1/QRV_Logo.png", ":/FXImages/QRV1/QRV_Button_ON.png", ":/FXImages/QRV1/QRV_Button_OFF.png"},
    {2, "", ":/FXIDigitalDelay/DigitalDelay/DD_SubTs_Button_ON.png",
     ":/FXIDigitalDelay/DigitalDelay/DD_SubTs_Button_OFF.png"},
    {5, ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Logo.png", ":/FXIModulator/Modulator/Doubler/ADT_ON_But.png",
     ":/FXIModulator/Modulator/Doubler/ADT_OFF_But.png"},
    {12, ":/FXIModulator/Modulator/Phaser/ModulatorPhaser_Logo.png",
     ":/FXIModulator/Modulator/Phaser/ModulatorPhaserFXUnitButton_ON.png",
     ":/FXIModulator/Modulator/Phaser/ModulatorPhaserFXUnitButton_OFF.png"},
    {14, ":/FXImages/FXVersion3/FX_V3_ON_But.png", ":/FXImages/FXVersion3/FX_V3_ON_But.png",
     ":/FXImages/FXVersion3/FX_V3_OFF_But.png"},
    {16, "", ":/FXISDRAMTest/SDRAMTestV2/SDRAM_ON.png", ":/FXISDRAMTest/SDRAMTestV2/SDRAM_OFF.png"},
    {21, ":/FXImages/DeEsser/DeEsser_Logo.png", ":/FXImages/DeEsser/DeEsserFXUnitButton_ON.png",
     ":/FXImages/DeEsser/DeEsserFXUnitButton_OFF.png"},
    {24, ":/FXIDistTrans/TransientDesigner/Transient_Logo.png",
     ":/FXIDistTrans/TransientDesigner/TransientFXUnitButton_ON.png",
     ":/FXIDistTrans/TransientDesigner/TransientFXUnitButton_OFF.png"},
    {27, ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompThree_Logo.png",
     ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompThreeFXUnitButton_ON.png",
     ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompThreeFXUnitButton_OFF.png"},
    {29, "", ":/FXIDistTrans/Distortion/DistortionFXUnitButton_ON.png",
     ":/FXIDistTrans/Distortion/DistortionFXUnitButton_OFF.png"},
    {31, "", ":/FXIEchoAndDelay/TapeDelay/TapeDelayFXUnitButton_ON.png",
     ":/FXIEchoAndDelay/TapeDelay/TapeDelayFXUnitButton_OFF.png"},
    {32, ":/FXIEchoAndDelay/BucketBrigade/BucketBrigade_Logo.png",
     ":/FXIEchoAndDelay/BucketBrigade/BucketBrigadeFXUnitButton_ON.png",
     ":/FXIEchoAndDelay/BucketBrigade/BucketBrigadeFXUnitButton_OFF.png"},
    {34, ":/FXIEchoAndDelay/Echo/Echo_Logo.png", ":/FXIEchoAndDelay/Echo/EchoFXUnitButton_ON.png",
     ":/FXIEchoAndDelay/Echo/EchoFXUnitButton_OFF.png"},
    {35, ":/FXIDimension/Dimension/Dimension_Logo.png", ":/FXIDimension/Dimension/Dimension_ON_But.png",
     ":/FXIDimension/Dimension/Dimension_OFF_But.png"},
};
} // namespace FXArtworkTestDetail

// Compares pixels, since QImage equality looks at contents and not at shared data. This proves
// that each type gets the right picture; that the picture is also the registry's one shared copy
// is proved by the tests using cacheKey and constBits.
TEST(FXArtworkTest, EveryUnitTypeHasItsLogoAndButtonPicturesAtTheirPaths)
{
    using namespace FXArtworkTestDetail;
    cFXImages images;
    for (const sTypeRow &row : TYPES)
    {
        const QImage logo = images.GetFXUnitLogo(row.mType);
        if (std::string(row.mLogo).empty())
            EXPECT_TRUE(logo.isNull()) << row.mType << ": no logo among the resources";
        else
        {
            // The file must be known to exist before the comparison: two null images compare
            // equal, so a path missing on both sides would pass as a match. ASSERT leaves the
            // whole test here, so the later rows aren't checked once one file is gone.
            ASSERT_TRUE(QFile::exists(QLatin1String(row.mLogo))) << row.mLogo;
            EXPECT_EQ(logo, QImage(QLatin1String(row.mLogo))) << row.mType;
            // Type 14 uses its lit button picture as its logo, as its row shows, so its logo has
            // the button size of 68 by 45 and not the usual 56 by 45.
            EXPECT_EQ(logo.size(), row.mType == 14 ? QSize(68, 45) : QSize(56, 45)) << row.mType;
        }
        // The same guard for both button pictures, for the same reason: without it a missing file
        // would equal a null result from the getter.
        for (const char *button : {row.mOn, row.mOff})
            ASSERT_TRUE(QFile::exists(QLatin1String(button))) << button;
        EXPECT_EQ(images.GetFXUnitButtonLogoOn(row.mType), QImage(QLatin1String(row.mOn))) << row.mType;
        EXPECT_EQ(images.GetFXUnitButtonLogoOff(row.mType), QImage(QLatin1String(row.mOff))) << row.mType;
        EXPECT_EQ(images.GetFXUnitButtonLogoOn(row.mType).size(), QSize(68, 45)) << row.mType;
    }
    // Two types with different logos must not give the same image, which would happen if the type
    // were ignored.
    EXPECT_NE(images.GetFXUnitLogo(12), images.GetFXUnitLogo(0));
    EXPECT_EQ(images.GetFXUnitLabelNumberOn().size(), QSize(24, 45));
    EXPECT_EQ(images.GetNullFXUnitBackground().size(), QSize(790, 272));
    EXPECT_EQ(images.GetNullFXUnitThumbnail(), QImage(QStringLiteral(":/FXImages/Null/NullFXThumbnail.png")));
    // The equality just before would also hold if both sides were null, so this line is what gives
    // it meaning.
    EXPECT_FALSE(images.GetNullFXUnitThumbnail().isNull());
}

// A unit type's logo and buttons are the pictures of its models' own named
// getters: the very images those keep, not a second reading of a path.
TEST(FXArtworkTest, PicturesByTypeAreThoseOfTheNamedGetters)
{
    using tPicture = QImage (cFXImages::*)();
    using I = cFXImages;
    // Pairs a unit type with the member functions that return the same pictures by model name. The
    // getters are called through these pointers on the one registry object, so both routes are
    // asked of the same cache.
    struct sNamed
    {
        int mType;
        tPicture mLogo, mOn, mOff;
    };
    // Type 14 names one getter twice because its logo is its lit label. Types 2 and 22 name the
    // same three getters, so two unit types can share one model's pictures.
    const sNamed named[] = {
        {1, &I::GetQRV1Logo, &I::GetQRV1ButtonON, &I::GetQRV1ButtonOFF},
        {2, &I::GetDDSubTsLogo, &I::GetDDSubTsButtonON, &I::GetDDSubTsButtonOFF},
        {5, &I::GetModulatorDoublerLogo, &I::GetModulatorDoublerButtonON, &I::GetModulatorDoublerButtonOFF},
        {9, &I::GetSubHarmonicLogo, &I::GetSubHarmonicButtonON, &I::GetSubHarmonicButtonOFF},
        {14, &I::GetFXVersion3FXUnitLabelTextOn, &I::GetFXVersion3FXUnitLabelTextOn,
         &I::GetFXVersion3FXUnitLabelTextOff},
        {17, &I::GetSDRAMTestV3Logo, &I::GetSDRAMTestV3ButtonON, &I::GetSDRAMTestV3ButtonOFF},
        {22, &I::GetDDSubTsLogo, &I::GetDDSubTsButtonON, &I::GetDDSubTsButtonOFF},
        {32, &I::GetBucketBrigadeLogo, &I::GetBucketBrigadeButtonON, &I::GetBucketBrigadeButtonOFF},
        {35, &I::GetDimensionLogo, &I::GetDimensionButtonON, &I::GetDimensionButtonOFF},
    };
    cFXImages images;
    for (const sNamed &row : named)
    {
        // Must be non-null before keys are compared: cacheKey is 0 for every null image, so two
        // missing pictures would seem to be the same one.
        const QImage on = (images.*row.mOn)();
        EXPECT_FALSE(on.isNull()) << row.mType;
        // cacheKey is equal for copies sharing the same data, while a second decoding of the same
        // file gets a new key. Equal keys therefore prove sharing, which a pixel comparison could
        // not.
        EXPECT_EQ(images.GetFXUnitButtonLogoOn(row.mType).cacheKey(), on.cacheKey()) << row.mType;
        EXPECT_EQ(images.GetFXUnitButtonLogoOff(row.mType).cacheKey(), (images.*row.mOff)().cacheKey()) << row.mType;
        const QImage logo = (images.*row.mLogo)();
        // Whether there is a logo is compared first, and the keys only when there is one. For type
        // 2 both routes give null, so the row passes here and skips the key check.
        EXPECT_EQ(images.GetFXUnitLogo(row.mType).isNull(), logo.isNull()) << row.mType;
        if (!logo.isNull())
            EXPECT_EQ(images.GetFXUnitLogo(row.mType).cacheKey(), logo.cacheKey()) << row.mType;
    }
    EXPECT_TRUE(images.GetDDSubTsLogo().isNull()) << "the digital delays have no logo among the resources";
    EXPECT_EQ(images.GetQRV1Logo(), QImage(QStringLiteral(":/FXImages/QRV1/QRV_Logo.png")));
}

// The four memory-test models have their pictures by name, each in its
// own folder; none has a logo.
TEST(FXArtworkTest, TheMemoryTestModelsHaveTheirPicturesByName)
{
    cFXImages images;
    struct sModel
    {
        // Serves both as the resource folder and as the label in failure messages.
        const char *mFolder;
        QImage mLogo, mOff, mOn, mFront;
    };
    // All pictures are fetched while the table is built. QImage is implicitly shared, so the rows
    // hold references to the pixel data and not full copies.
    const sModel models[] = {
        {"SDRAMTest", images.GetSDRAMTestLogo(), images.GetSDRAMTestButtonOFF(), images.GetSDRAMTestButtonON(),
         images.GetSDRAMTestFXUnitBackground()},
        {"SDRAMTestV2", images.GetSDRAMTestV2Logo(), images.GetSDRAMTestV2ButtonOFF(), images.GetSDRAMTestV2ButtonON(),
         images.GetSDRAMTestV2FXUnitBackground()},
        {"SDRAMTestV3", images.GetSDRAMTestV3Logo(), images.GetSDRAMTestV3ButtonOFF(), images.GetSDRAMTestV3ButtonON(),
         images.GetSDRAMTestV3FXUnitBackground()},
        {"SDRAMTestV4", images.GetSDRAMTestV4Logo(), images.GetSDRAMTestV4ButtonOFF(), images.GetSDRAMTestV4ButtonON(),
         images.GetSDRAMTestV4FXUnitBackground()}};
    for (const sModel &model : models)
    {
        // For "SDRAMTestV3" this gives ":/FXISDRAMTest/SDRAMTestV3/". The file names are the same
        // in all four folders, so only the folder tells the models apart, and a getter pointed at
        // a neighbour's folder shows up in the comparisons where the pictures differ.
        const QString folder = QStringLiteral(":/FXISDRAMTest/%1/").arg(QLatin1String(model.mFolder));
        EXPECT_TRUE(model.mLogo.isNull()) << model.mFolder;
        EXPECT_EQ(model.mOff, QImage(folder + "SDRAM_OFF.png")) << model.mFolder;
        EXPECT_EQ(model.mOn, QImage(folder + "SDRAM_ON.png")) << model.mFolder;
        EXPECT_EQ(model.mFront, QImage(folder + "SDRAMFXUnitBackground.png")) << model.mFolder;
        // Keeps the lit button's equality from passing on two null images. The front needs no such
        // line, as its size check already fails for a null image, whose size is 0 by 0.
        EXPECT_FALSE(model.mOn.isNull()) << model.mFolder;
        EXPECT_EQ(model.mFront.size(), QSize(790, 272)) << model.mFolder;
    }
    EXPECT_NE(models[0].mFront, models[3].mFront) << "each model its own front";
}

// Covers the fallback for types the registry doesn't know: it traces the type number and answers
// with the empty slot's lit or unlit label, so callers still have something to draw. Type 0 is a
// known type and must take the ordinary route without a trace.
TEST(FXArtworkTest, ATypeWithoutPicturesIsTracedAndHasTheEmptySlotsLabels)
{
    cFXImages images;
    {
        // The blocks end each collector's life before the next one is made, so the counts of the
        // cases stay apart.
        cTraceCollector traces;
        EXPECT_EQ(images.GetFXUnitLogo(6), images.GetNullUnitLabelOn()) << "the lit label, not the slot's logo";
        // The text has to keep the exact spelling of the traced message, or the count falls to 0.
        EXPECT_EQ(traces.Count(QStringLiteral("Unandled EFXUnitType: 6")), 1);
    }
    {
        cTraceCollector traces;
        // The unlit button falls back to the unlit label, whereas the logo getter above falls back
        // to the lit one.
        EXPECT_EQ(images.GetFXUnitButtonLogoOff(28), images.GetNullUnitLabelOff());
        EXPECT_EQ(traces.Count(QStringLiteral("Unandled EFXUnitType: 28")), 1);
    }
    cTraceCollector traces;
    EXPECT_EQ(images.GetFXUnitLogo(0), images.GetNullUnitLogo());
    EXPECT_EQ(traces.Count(QStringLiteral("Unandled")), 0) << "the empty slot is no unknown type";
}

// GetFileReads counts reads per path on this registry object, which makes caching visible. A
// picture that loaded is kept after the first call; a failed load is not remembered, so each call
// tries the file again.
TEST(FXArtworkTest, PicturesAreReadOnceAndSharedAndMissingOnesAreTriedAgain)
{
    cFXImages images;
    const QImage first = images.GetBucketBrigadeFXUnitBackground();
    const QImage second = images.GetBucketBrigadeFXUnitBackground();
    EXPECT_FALSE(first.isNull());
    // constBits gives the address of the pixels without detaching, where bits would make a private
    // copy of shared data. Both images are still held, so equal addresses can only mean one
    // buffer.
    EXPECT_EQ(first.constBits(), second.constBits()) << "one picture, shared";
    const QString path = QStringLiteral(":/FXIEchoAndDelay/BucketBrigade/BucketBrigadeFXUnitBackground.png");
    EXPECT_EQ(images.GetFileReads(path), 1);
    const QString tape = QStringLiteral(":/FXIEchoAndDelay/TapeDelay/TapeDelay_Logo.png");
    EXPECT_TRUE(images.GetFXUnitLogo(31).isNull());
    EXPECT_TRUE(images.GetFXUnitLogo(31).isNull());
    // Two calls make two reads, so null is not stored as a result. Caching the failure would leave
    // 1 here.
    EXPECT_EQ(images.GetFileReads(tape), 2) << "a missing logo is looked for at every call";
    // The empty slot's rear panels are copies of its front and read nothing.
    EXPECT_EQ(images.GetNullBackpanelInsertFXBackground(), images.GetNullFXUnitBackground());
    // The line above asked for the rear panel and for the front, yet the front's file was read
    // once: the rear panel comes from the stored front.
    EXPECT_EQ(images.GetFileReads(QStringLiteral(":/FXImages/Null/NullFXUnitBackground.png")), 1);
}

// Covers one panel's pot, switch, meter and note sets. The getters hand out pointers, and a second
// call must return the same object, since the first call builds the set and the registry keeps it.
TEST(FXArtworkTest, TheBucketBrigadeSetsAreBuiltOnceWithTheirStatesAndValues)
{
    cFXImages images;
    sAffinePotImages *pot = images.GetBucketBrigadeSmallTFTControlAffinePot();
    ASSERT_NE(pot, nullptr);
    EXPECT_EQ(pot, images.GetBucketBrigadeSmallTFTControlAffinePot());
    // mAngle holds the number of steps and mStep the degrees of each. Here 135 steps of 2 degrees
    // make 270 degrees of travel, starting from 225, so the pointer ends at 495, which is 135
    // degrees past a full turn.
    EXPECT_EQ(pot->mAngle, 135) << "steps";
    EXPECT_EQ(pot->mPointerOffset, 225);
    EXPECT_EQ(pot->mStep, 2) << "degrees per step";
    EXPECT_EQ(pot->mOff, pot->mDisabled) << "the body is its own disabled overlay";
    EXPECT_EQ(pot->mOff.size(), QSize(44, 44));
    cSwitchImages *three = images.GetBucketBrigadeVerticalThreeSwitch();
    // Asserted because the lines below index states up to 2.
    ASSERT_EQ(three->GetNumberOfStates(), 3);
    EXPECT_NE(three->GetUpPixmap(0), three->GetUpPixmap(2)) << "the states read differently";
    EXPECT_EQ(three->GetDisabledPixmap(1).size(), three->GetUpPixmap(1).size());
    sMeterWidgetImages *meter = images.GetBucketBrigadeMeterImages();
    EXPECT_FALSE(meter->mActive.isNull());
    // This meter has only its two ordinary pictures; the alternative pair is optional and stays
    // null.
    EXPECT_TRUE(meter->mAlternativeActive.isNull());
    cFXTapNoteWidgetImages *notes = images.GetBucketBrigadeNoteImages();
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes, images.GetBucketBrigadeNoteImages());
    // The count has to hold before the paths and images below are asked for, as they use indexes
    // up to 14.
    ASSERT_EQ(notes->GetNumberOfImages(), 15);
    EXPECT_TRUE(notes->IsDragInverted());
    EXPECT_EQ(notes->GetPath(8, true), QStringLiteral(":/FXIEchoAndDelay/BucketBrigade/NoteControl/IM-1-2t.png"));
    // The flag chooses between two pictures of a note. Notes 14 and 6 have one file for both, so
    // their paths are equal whichever way the flag is set.
    EXPECT_EQ(notes->GetPath(14, true), notes->GetPath(14, false));
    EXPECT_EQ(notes->GetPath(6, true), notes->GetPath(6, false));
    for (int i = 0; i < 15; ++i)
    {
        EXPECT_EQ(notes->GetImage(i, false).size(), QSize(48, 76)) << i;
        EXPECT_FALSE(notes->GetImage(i, true).isNull()) << i;
    }
    EXPECT_EQ(notes->GetOverlay().size(), QSize(48, 76));
}

namespace FXArtworkTestDetail
{
using tGetter = QImage (cFXImages::*)();
// One model whose six pictures follow the common naming scheme. The index into mGetters is also
// the index into SUFFIXES and SIZES, so the three must keep the same order.
struct sStandardRow
{
    const char *mFolder;
    const char *mPrefix;
    tGetter mGetters[6]; // logo, system rear, insert rear, unlit, lit, front
};
// Writes the model name once and uses it twice: as text for the file prefix and pasted into the
// six getter names. DeEsser gives "DeEsser", GetDeEsserLogo, GetDeEsserButtonOFF and so on. A
// model lacking one of the getters fails to compile here.
#define KV_ROW(folder, Model)                                                                                          \
    {                                                                                                                  \
        folder, #Model,                                                                                                \
        {                                                                                                              \
            &cFXImages::Get##Model##Logo, &cFXImages::Get##Model##BackpanelSystemFXBackground,                         \
                &cFXImages::Get##Model##BackpanelInsertFXBackground, &cFXImages::Get##Model##ButtonOFF,               \
                &cFXImages::Get##Model##ButtonON, &cFXImages::Get##Model##FXUnitBackground                            \
        }                                                                                                              \
    }
// The two multi-band compressors share a folder, so only the prefix keeps their files apart.
const std::vector<sStandardRow> STANDARD = {
    KV_ROW(":/FXIModulator/Modulator/Symph/", ModulatorSymph),
    KV_ROW(":/FXIModulator/Modulator/Chorus/", ModulatorChorus),
    KV_ROW(":/FXIModulator/Modulator/Flanger/", ModulatorFlanger),
    KV_ROW(":/FXIModulator/Modulator/Phaser/", ModulatorPhaser),
    KV_ROW(":/FXImages/SubHarmonic/", SubHarmonic),
    KV_ROW(":/FXImages/GatedVerb/", GatedVerb),
    KV_ROW(":/FXImages/VocalShift/", VocalShift),
    KV_ROW(":/FXImages/PitchDoubler/", PitchDoubler),
    KV_ROW(":/FXImages/RotarySpeaker/", RotarySpeaker),
    KV_ROW(":/FXImages/DeEsser/", DeEsser),
    KV_ROW(":/FXIMBCompDynEQ/MultiBandCompressor/", MultiBCompThree),
    KV_ROW(":/FXIMBCompDynEQ/MultiBandCompressor/", MultiBCompFour),
    KV_ROW(":/FXIMBCompDynEQ/DynamicEQ/", DynamicEQ),
    KV_ROW(":/FXIDistTrans/Distortion/", Distortion),
    KV_ROW(":/FXIDistTrans/TransientDesigner/", Transient),
    KV_ROW(":/FXIEchoAndDelay/BeatDelay/", BeatDelay),
    KV_ROW(":/FXIEchoAndDelay/TapeDelay/", TapeDelay),
    KV_ROW(":/FXIEchoAndDelay/Echo/", Echo),
};
#undef KV_ROW
// Appended to folder and prefix. Entry 3 for Echo gives
// ":/FXIEchoAndDelay/Echo/EchoFXUnitButton_OFF.png", which goes with GetEchoButtonOFF and the size
// 68 by 45. Reordering this list alone would pair getters with the wrong files.
const char *const SUFFIXES[6] = {"_Logo.png",           "_Rear.png",           "_Rear_02.png",
                                 "FXUnitButton_OFF.png", "FXUnitButton_ON.png", "FXUnitBackground.png"};
const QSize SIZES[6] = {QSize(56, 45), QSize(790, 272), QSize(790, 272), QSize(68, 45), QSize(68, 45), QSize(790, 272)};
} // namespace FXArtworkTestDetail

// Walks every model and picture kind on one registry object, so a file already read for an earlier
// row would show up as an unexpected read count.
TEST(FXArtworkTest, TheStandardSixOfEveryModelAreAtTheirPathsAndSizes)
{
    using namespace FXArtworkTestDetail;
    cFXImages images;
    for (const sStandardRow &row : STANDARD)
        for (int e = 0; e < 6; ++e)
        {
            const QString path = QLatin1String(row.mFolder) + QLatin1String(row.mPrefix) + QLatin1String(SUFFIXES[e]);
            const QImage image = (images.*row.mGetters[e])();
            // The distortion's and the tape delay's logos are not among the
            // resources.
            const bool missing = e == 0 && (std::string(row.mPrefix) == "Distortion" ||
                                            std::string(row.mPrefix) == "TapeDelay");
            // Checks both directions: a file expected to be missing must really be absent. Adding
            // one of the two logos to the resources fails here until its exception is removed.
            EXPECT_EQ(QFile::exists(path), !missing) << path.toStdString();
            EXPECT_EQ(image.isNull(), missing) << path.toStdString();
            if (!missing)
            {
                EXPECT_EQ(image.size(), SIZES[e]) << path.toStdString();
                // The first image is still held, so its buffer can't be freed and reused at the
                // same address; equal addresses mean the second call gave the stored picture.
                EXPECT_EQ((images.*row.mGetters[e])().constBits(), image.constBits()) << path.toStdString();
                EXPECT_EQ(images.GetFileReads(path), 1) << path.toStdString();
            }
        }
    // The loop checks sizes and read counts but not contents, and both rear panels are 790 by 272.
    // This compares the pixels for one model, and the next line does so for a lit button.
    EXPECT_EQ(images.GetEchoBackpanelInsertFXBackground(),
              QImage(QStringLiteral(":/FXIEchoAndDelay/Echo/Echo_Rear_02.png")));
    EXPECT_EQ(images.GetDeEsserButtonON(), QImage(QStringLiteral(":/FXImages/DeEsser/DeEsserFXUnitButton_ON.png")));
}

// The QML image thread asks for logos while the GUI thread asks for its
// own pictures: every file is still read once and every caller gets it whole.
TEST(FXArtworkTest, LogosAskedForOnSeveralThreadsAreReadOnce)
{
    cFXImages images;
    // Decoded directly by QImage and not through the registry, so it doesn't add to the read count
    // checked at the end.
    const QImage expected(QStringLiteral(":/FXIModulator/Modulator/Phaser/ModulatorPhaser_Logo.png"));
    std::vector<std::unique_ptr<QThread>> threads;
    // Written by four threads, hence atomic. The workers only count mismatches, and the single
    // check is made on the test's own thread once they are done.
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(QThread::create([&] {
            // Four threads make 800 requests in all. The comparison covers every pixel, so a
            // picture handed out before it was fully decoded would be counted as wrong.
            for (int i = 0; i < 200; ++i)
                if (images.GetFXUnitLogo(12) != expected)
                    ++wrong;
        }));
    // QThread::create returns threads that haven't started. Starting them only when all exist
    // brings their first requests close together, when the logo may not be read yet.
    for (auto &thread : threads)
        thread->start();
    // Meanwhile this thread asks the same registry for another file, so lookups of two pictures
    // overlap.
    for (int i = 0; i < 200; ++i)
        images.GetFXUnitButtonLogoOn(12);
    // The workers use images, expected and wrong by reference, so they must end before the results
    // are read and those locals go away. Destroying a QThread that is still running also aborts
    // the program.
    for (auto &thread : threads)
        thread->wait();
    EXPECT_EQ(wrong.load(), 0);
    // One read for the 800 requests: threads that found the picture absent at the same moment must
    // not each load it.
    EXPECT_EQ(images.GetFileReads(QStringLiteral(":/FXIModulator/Modulator/Phaser/ModulatorPhaser_Logo.png")), 1);
    EXPECT_EQ(images.GetFileReads(QStringLiteral(":/FXIModulator/Modulator/Phaser/ModulatorPhaserFXUnitButton_ON.png")),
              1);
}
