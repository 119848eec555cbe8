// The FX panels' control sets against the program's own resources: every
// pot, switch, value box, meter and LED set finds and decodes its files, is
// built once and reads each of its files once, and carries the values and
// states its controls rely on.
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QVTQtGUIComponents/FXUnits/FXTapNoteWidgetImages.h"
#include "QtGUIComponents/Widgets/LEDMeterWidgets.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSet>
#include <QWidget>

#include <functional>

namespace FXControlArtworkTestDetail
{
// Describes one family of control sets, so that a single test body can run through all five
// although their set types differ.
struct sKind
{
    const char *mName;
    // Taken from the registry's own constants, so a set added there is tested without a change
    // here.
    int mCount;
    // Lists the files of a set by its index. It needs no registry object, so asking for the list
    // reads nothing into one.
    std::function<QStringList(int)> mFiles;
    // Builds or fetches a set. The result is only tested for null and compared by address, which
    // is why an untyped pointer is enough.
    std::function<const void *(cFXImages &, int)> mBuild;
};

const sKind KINDS[] = {
    {"pot", cFXImages::NUMBER_OF_POT_SETS, &cFXImages::PotFiles,
     [](cFXImages &images, int set) -> const void * { return images.PotSet(set); }},
    {"switch", cFXImages::NUMBER_OF_SWITCH_SETS, &cFXImages::SwitchFiles,
     [](cFXImages &images, int set) -> const void * { return images.SwitchSet(set); }},
    {"value box", cFXImages::NUMBER_OF_VALUE_SETS, &cFXImages::ValueFiles,
     [](cFXImages &images, int set) -> const void * { return images.ValueSet(set); }},
    {"meter", cFXImages::NUMBER_OF_METER_SETS, &cFXImages::MeterFiles,
     [](cFXImages &images, int set) -> const void * { return images.MeterSet(set); }},
    {"LED", cFXImages::NUMBER_OF_LED_SETS, &cFXImages::LEDFiles,
     [](cFXImages &images, int set) -> const void * { return images.LEDSet(set); }},
};

// Decodes a resource outside the registry, leaving its read counts alone. A missing file gives a
// null image.
QImage File(const char *path) { return QImage(QLatin1String(path)); }
} // namespace FXControlArtworkTestDetail

TEST(FXControlArtworkTest, EverySetFindsItsFilesIsBuiltOnceAndReadsEachFileOncePerRole)
{
    using namespace FXControlArtworkTestDetail;
    for (const sKind &kind : KINDS)
        for (int set = 0; set < kind.mCount; ++set)
        {
            // The list is asserted to be non-empty before use, because the loop over it would
            // otherwise pass without checking a file.
            const QStringList files = kind.mFiles(set);
            const std::string where = std::string(kind.mName) + " " + std::to_string(set);
            ASSERT_FALSE(files.isEmpty()) << where;
            // A new registry for each set: sets may share files, and reads made for an earlier set
            // would spoil the counts.
            cFXImages images;
            const void *built = kind.mBuild(images, set);
            ASSERT_NE(built, nullptr) << where;
            // The second call comes before the reads are counted, so a set that was built again
            // would also show as doubled reads.
            EXPECT_EQ(kind.mBuild(images, set), built) << where << ": built once";
            for (const QString &file : files)
            {
                EXPECT_TRUE(QFile::exists(file)) << where << " " << file.toStdString();
                EXPECT_FALSE(QImage(file).isNull()) << where << " " << file.toStdString();
                // The expected count is how often the file stands in the set's list. Most pots
                // name their body at index 0 and again at index 2 as the disabled overlay, so that
                // file is read twice, once for each role.
                EXPECT_EQ(images.GetFileReads(file), files.count(file)) << where << " " << file.toStdString();
            }
        }
}

TEST(FXControlArtworkTest, PotsCarryTheirTravelAndTheirOwnOverlay)
{
    using FXControlArtworkTestDetail::File;
    cFXImages images;
    // Steps, start angle and degrees per step; the margins are always 0.
    struct sTravel
    {
        const sAffinePotImages *mPot;
        quint16 mSteps;
        quint16 mStart;
        quint16 mDegreesPerStep;
    };
    // Steps times degrees gives the travel: 135 by 2 is 270 degrees, 6 by 48 is 288, 3 by 60 is
    // 180, 5 by 30 is 150 and 180 by 2 is a whole turn.
    const sTravel travels[] = {{images.GetModulatorPhaserAffinePot(), 135, 225, 2},
                               {images.GetEchoLargeAffinePot(), 6, 215, 48},
                               {images.GetModulatorPhaser180AffinePot(), 3, 271, 60},
                               {images.GetModulatorPhaser150AffinePot(), 5, 285, 30},
                               {images.GetGatedVerb360AffinePot(), 180, 225, 2},
                               {images.GetDigitalDelayTFTControlAffineRotary(), 180, 0, 2},
                               {images.GetDeEsserBlackAffinePot(), 135, 225, 2}};
    for (const sTravel &travel : travels)
    {
        // The field called mAngle holds the number of steps, and mStep below the degrees of one
        // step; swapping them would leave the product, and so the full travel, unchanged.
        EXPECT_EQ(travel.mPot->mAngle, travel.mSteps) << "steps";
        EXPECT_EQ(travel.mPot->mPointerOffset, travel.mStart);
        EXPECT_EQ(travel.mPot->mX, 0);
        EXPECT_EQ(travel.mPot->mY, 0);
        EXPECT_EQ(travel.mPot->mStep, travel.mDegreesPerStep) << "degrees per step";
    }
    // Compares addresses: pots that differ in travel need objects of their own, even where they
    // look alike.
    EXPECT_NE(images.GetModulatorPhaser180AffinePot(), images.GetModulatorPhaserAffinePot()) << "three sets";
    // Only the endless rotary has an overlay file apart from its body.
    for (int set = 0; set < cFXImages::NUMBER_OF_POT_SETS; ++set)
    {
        const QStringList files = cFXImages::PotFiles(set);
        // Index 0 is the body and index 2 the disabled overlay. Equal names mean the body is
        // reused; a new pot with its own overlay file has to be added to this condition.
        EXPECT_EQ(files[2] == files[0], set != cFXImages::SET_DigitalDelayTFTControlAffineRotary) << set;
    }
    EXPECT_EQ(images.GetDigitalDelayTFTControlAffineRotary()->mDisabled,
              File(":/FXIDigitalDelay/DigitalDelay/DDR_Disabled.png"));
    EXPECT_EQ(images.GetModulatorDoublerRedAffinePot()->mOff.size(), QSize(67, 68));

    // The dynamic EQ's cut/boost pot: 288 degrees in 48 steps of 6 from
    // 216, from its files, as its frequency box.
    const sAffinePotImages *cutBoost = images.GetDynamicEQTFTControlAffinePot();
    EXPECT_EQ(cutBoost->mAngle, 48) << "steps";
    EXPECT_EQ(cutBoost->mPointerOffset, 216);
    EXPECT_EQ(cutBoost->mStep, 6) << "degrees per step";
    EXPECT_EQ(cutBoost->mOff, File(":/FXIMBCompDynEQ/DynamicEQ/Pot/Base_Off.png"));
    EXPECT_EQ(cutBoost->mOn, File(":/FXIMBCompDynEQ/DynamicEQ/Pot/Base_On.png"));
    EXPECT_EQ(cutBoost->mDisabled, cutBoost->mOff);
    EXPECT_EQ(cutBoost->mPointer, File(":/FXIMBCompDynEQ/DynamicEQ/Pot/AffinePointer.png"));
    EXPECT_EQ(images.GetDynamicEQTFTControlAffinePot(), cutBoost) << "built once";
    // The frequency box has no disabled picture of its own, so its normal one serves for both.
    const sValueWidgetImages *frequency = images.GetDynamicEQTFTControlImages();
    EXPECT_EQ(frequency->mInactive, File(":/FXIMBCompDynEQ/DynamicEQ/TFTControl.png"));
    EXPECT_EQ(frequency->mActive, File(":/FXIMBCompDynEQ/DynamicEQ/TFTControlActive.png"));
    EXPECT_EQ(frequency->mDisabled, frequency->mInactive);
}

// What a user sees: the pointer follows the value through the pot's steps,
// and an endless rotary turns by its pot's step per delta.
TEST(FXControlArtworkTest, ARotaryOnAnFXPotStepsThroughItsTravel)
{
    // Declared before the widgets, which are given pointers to its sets, so it is destroyed after
    // them.
    cFXImages images;
    QWidget host;
    struct sTurn
    {
        const char *mName;
        const sAffinePotImages *mPot;
        float mPosition;
        int mSteps;
        int mAngle; // of the travel at that position
        int mPointer; // the pointer's turn: start angle plus travel
    };
    // The position is cut down to whole steps, not rounded. At 0.999 of 135 steps it is 134.865,
    // so 134 steps of 2 degrees make 268, and with the start angle of 225 the pointer stands at
    // 493. At 0.7 of 3 steps it is 2.1, so 2 steps of 60 make 120, and 271 more give 391.
    const sTurn turns[] = {
        {"a 135-step pot just short of the top", images.GetBucketBrigadeSmallTFTControlAffinePot(), 0.999f, 135, 268,
         493},
        {"a 135-step pot at the top", images.GetBucketBrigadeSmallTFTControlAffinePot(), 1.0f, 135, 270, 495},
        {"the large echo pot half way", images.GetEchoLargeAffinePot(), 0.5f, 6, 144, 359},
        {"the large echo pot at the top", images.GetEchoLargeAffinePot(), 1.0f, 6, 288, 503},
        {"the dynamic EQ pot at the top", images.GetDynamicEQTFTControlAffinePot(), 1.0f, 48, 288, 504},
        {"the 180-degree phaser pot two thirds up", images.GetModulatorPhaser180AffinePot(), 0.7f, 3, 120, 391},
        {"the 150-degree phaser pot at the top", images.GetModulatorPhaser150AffinePot(), 1.0f, 5, 150, 435},
        {"the whole-turn gated reverb pot half way", images.GetGatedVerb360AffinePot(), 0.5f, 180, 180, 405},
    };
    for (const sTurn &turn : turns)
    {
        // A new rotary for each row, so no position carries over. It lives on the stack with host
        // as its parent and must go first, since a parent deletes the children it still has; the
        // order of declaration sees to that.
        cRotaryWidget rotary(0, &host);
        rotary.SetAffinePotImages(turn.mPot, false);
        rotary.UpdateToPos(turn.mPosition);
        EXPECT_EQ(rotary.GetNumberOfSteps(), turn.mSteps) << turn.mName;
        EXPECT_EQ(rotary.GetCurrentAngle(), turn.mAngle) << turn.mName;
        // GetCurrentAngle covers the travel alone. The start angle is added here and the sum isn't
        // wrapped at 360, hence pointer turns such as 495.
        EXPECT_EQ(rotary.GetCurrentAngle() + int(turn.mPot->mPointerOffset), turn.mPointer) << turn.mName;
    }
    cInfiniteRotaryWidget endless(images.GetDigitalDelayTFTControlAffineRotary(), 0, false, &host);
    endless.ApplyDelta(1);
    EXPECT_EQ(endless.GetAngle(), 2) << "one delta turns the delay rotary 2 degrees";
    endless.ApplyDelta(-3);
    // Three steps back from 2 degrees is -4, which wraps to 356: the endless rotary has no end
    // stop and keeps its angle within one turn.
    EXPECT_EQ(endless.GetAngle(), 356);
}

TEST(FXControlArtworkTest, SwitchStatesShowTheirFilesAndDeriveTheirDisabledLook)
{
    using FXControlArtworkTestDetail::File;
    cFXImages images;
    const cSwitchImages *sub = images.GetSubHarmonicSwitch();
    const QImage top = File(":/FXImages/SubHarmonic/Select_TOP_ON.png");
    const QImage bottom = File(":/FXImages/SubHarmonic/Select_BOTTOM_ON.png");
    EXPECT_EQ(top.size(), QSize(44, 69));
    // In this two-state switch the pressed picture of a state is the released picture of the
    // other, so the lever already shows where it will go.
    EXPECT_EQ(sub->GetUpPixmap(0), top);
    EXPECT_EQ(sub->GetDownPixmap(0), bottom);
    EXPECT_EQ(sub->GetUpPixmap(1), bottom);
    EXPECT_EQ(sub->GetDownPixmap(1), top);
    EXPECT_NE(top, bottom) << "the states read differently";

    EXPECT_EQ(images.GetEchoNoiseSwitch()->GetUpPixmap(0), File(":/FXIEchoAndDelay/Echo/Noise_Switch_On.png"));
    const cSwitchImages *latching = images.GetMBCGreyGreenLatchingSwitch();
    // Both states share the same pair here: grey when up and green when down, whatever the state.
    for (int state = 0; state < 2; ++state)
    {
        EXPECT_EQ(latching->GetUpPixmap(state), File(":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreyButton.png"));
        EXPECT_EQ(latching->GetDownPixmap(state),
                  File(":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreenButton.png"));
    }
    EXPECT_EQ(images.GetQRV1ExpertSwitch()->GetUpPixmap(0), images.GetQRV1ExpertSwitch()->GetUpPixmap(1));

    const cSwitchImages *page = images.GetQRV1PageSwitch();
    // A set may bring its own disabled file, which is then used as it is. The three-state switch
    // below has its disabled look derived from the up picture instead.
    EXPECT_EQ(page->GetDisabledPixmap(0), File(":/FXImages/QRV1/QRV1PageButtonDisabled_light.png"))
        << "its own disabled file";
    EXPECT_EQ(page->GetDownPixmap(0), File(":/FXImages/QRV1/QRV1PageButtonActive_light.png"));

    const cSwitchImages *three = images.GetRotarySpeakerThreeStateSwitch();
    for (int state = 0; state < 3; ++state)
    {
        const QImage up = three->GetUpPixmap(state);
        const QImage disabled = three->GetDisabledPixmap(state);
        // The derived picture must keep the size of the up picture and still differ from it, or a
        // disabled switch would look enabled.
        EXPECT_EQ(disabled.size(), up.size());
        EXPECT_NE(disabled, up) << "tinted";
    }
    EXPECT_NE(three->GetUpPixmap(0), three->GetUpPixmap(2));
}

TEST(FXControlArtworkTest, ValueMeterAndLEDSetsHoldTheirImages)
{
    using FXControlArtworkTestDetail::File;
    cFXImages images;
    // Four boxes have a disabled picture of their own; the rest reuse normal.
    const QSet<int> ownDisabled = {cFXImages::SET_QRV1MainTFTControlImages, cFXImages::SET_QRV1DarkTFTControlImages,
                                   cFXImages::SET_MBCAttackRelTFTControlImages, cFXImages::SET_DigitalDelayTapImages};
    for (int set = 0; set < cFXImages::NUMBER_OF_VALUE_SETS; ++set)
    {
        const sValueWidgetImages *box = images.ValueSet(set);
        // Compares pixels, and works both ways: a listed box must differ from its normal picture
        // and an unlisted one must match it. A box that gains its own disabled file must be added
        // to the set above.
        EXPECT_EQ(box->mDisabled == box->mInactive, !ownDisabled.contains(set)) << set;
        EXPECT_NE(box->mActive, box->mInactive) << set;
    }
    EXPECT_EQ(images.GetBeatDelayTapImages()->mInactive.size(), QSize(67, 58));

    const sMeterWidgetImages *meter = images.GetSDRAMTestV3RunningMeterImages();
    EXPECT_EQ(meter->mInactive, File(":/FXISDRAMTest/SDRAMTestV3/SDRAM_Finished_Message.png"));
    EXPECT_EQ(meter->mActive, File(":/FXISDRAMTest/SDRAMTestV3/SDRAM_Running_Message.png"));
    EXPECT_TRUE(meter->mAlternativeInactive.isNull());
    EXPECT_TRUE(meter->mAlternativeActive.isNull());

    const sLEDImages *redGreen = images.GetModulatorFlangerRedGreenLED();
    // This LED has no dark state. It is put together from the lit pictures of the red and the
    // green LED, so both of its states glow.
    EXPECT_EQ(redGreen->mOff, images.GetModulatorFlangerRedLED()->mOn) << "red lit when off";
    EXPECT_EQ(redGreen->mOn, images.GetModulatorFlangerGreenLED()->mOn) << "green lit when on";
    EXPECT_NE(images.GetModulatorFlangerYellowLED()->mOff, images.GetModulatorFlangerYellowLED()->mOn);
}

// The lever's pictures are composed: the lever itself with three LEDs beside it, one of them lit
// for the state. The test samples single pixels at places where only one of the parts can be.
TEST(FXControlArtworkTest, TheGatedReverbLeverLightsTheLEDOfItsState)
{
    using FXControlArtworkTestDetail::File;
    cFXImages images;
    const cSwitchImages *lever = images.GetGatedVerbSwitch();
    ASSERT_NE(lever, nullptr);
    EXPECT_EQ(images.GetGatedVerbSwitch(), lever);
    const QImage lit = File(":/FXImages/GatedVerb/GV_LED_ON.png");
    const QImage unlit = File(":/FXImages/GatedVerb/GV_LED_OFF.png");
    // Half the LED's width, used as the offset in both directions to reach the middle of an LED
    // from its top-left corner.
    const int centre = lit.width() / 2;
    // Lit and unlit must differ at the sampled point, otherwise the pixel checks below could not
    // tell which LED is on.
    ASSERT_NE(lit.pixel(centre, centre), unlit.pixel(centre, centre));
    // State 1 up lights the middle LED over the lever-up picture.
    const QImage middle = lever->GetUpPixmap(1);
    // The LEDs stand in one column at x 25, with their tops at y 5, 22 and 39, 17 pixels apart.
    // State 1 lights the one at 22, and the next line checks that the one at 5 is dark.
    EXPECT_EQ(middle.pixel(25 + centre, 22 + centre), lit.pixel(centre, centre));
    EXPECT_EQ(middle.pixel(25 + centre, 5 + centre), unlit.pixel(centre, centre));
    const QImage up = File(":/FXImages/GatedVerb/GV_Switch_UP.png");
    // The point at x 12 lies left of the LED column, so it shows the lever picture underneath.
    EXPECT_EQ(middle.pixel(12, 10), up.pixel(12, 10)) << "the lever-up picture";
    // State 2 down lights the bottom LED over the lever-down picture.
    const QImage bottom = lever->GetDownPixmap(2);
    const QImage down = File(":/FXImages/GatedVerb/GV_Switch_Down.png");
    EXPECT_EQ(bottom.pixel(25 + centre, 39 + centre), lit.pixel(centre, centre));
    EXPECT_EQ(bottom.pixel(25 + centre, 22 + centre), unlit.pixel(centre, centre));
    // Measured 12 pixels up from the bottom of the lever-down picture, the end where this check
    // looks for the lowered lever.
    EXPECT_EQ(bottom.pixel(12, down.height() - 12), down.pixel(12, down.height() - 12)) << "the lever-down picture";
    EXPECT_EQ(lever->GetDisabledPixmap(0).size(), lever->GetUpPixmap(0).size());
}

TEST(FXControlArtworkTest, EchoVUBeatDelayNotesAndLEDSetsAreBuiltOnceFromTheirFiles)
{
    cFXImages images;
    const sVUMeterImages *vu = images.GetEchoVUImages();
    ASSERT_NE(vu, nullptr);
    EXPECT_EQ(images.GetEchoVUImages(), vu);
    // Frames are numbered from 1 to 63. They are decoded here only to check their size; the
    // registry's own count stays at 0 because it hands the frames on without reading them.
    for (int n = 1; n <= 63; ++n)
    {
        const QString frame = QStringLiteral(":/FXIEchoAndDelay/Echo/VUMeter/VUMeter_%1.png").arg(n);
        EXPECT_EQ(QImage(frame).size(), QSize(106, 47)) << n;
        EXPECT_EQ(images.GetFileReads(frame), 0) << "the meter reads its frames itself";
    }
    // There is no frame 0, so code that turns a level into a frame number must start at 1.
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/FXIEchoAndDelay/Echo/VUMeter/VUMeter_0.png")));
    EXPECT_NE(QImage(QStringLiteral(":/FXIEchoAndDelay/Echo/VUMeter/VUMeter_1.png")),
              QImage(QStringLiteral(":/FXIEchoAndDelay/Echo/VUMeter/VUMeter_63.png")));

    cFXTapNoteWidgetImages *notes = images.GetBeatDelayNoteImages();
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(images.GetBeatDelayNoteImages(), notes);
    // Beat delay has two separate sets, notes and fractions, and each needs its own object.
    EXPECT_NE(images.GetBeatDelayFractionImages(), notes);
    for (const char *file : {"NoteControl/A-1-16t.png", "NoteControl/NM-1.png", "FractionControl/O-1dot.png",
                             "FractionControl/overlay.png"})
        EXPECT_EQ(QImage(QStringLiteral(":/FXIEchoAndDelay/BeatDelay/") + QLatin1String(file)).size(), QSize(48, 76))
            << file;

    const sPulsingLEDImages *phaser = images.GetModulatorPhaserLED();
    ASSERT_NE(phaser, nullptr);
    EXPECT_EQ(phaser->FrameCount(), 40);
    EXPECT_EQ(images.GetModulatorPhaserLED(), phaser);
    EXPECT_NE(images.GetRotarySpeakerLED(), nullptr);

    const sMultiLEDImages *transient = images.GetTransientMultiLED();
    ASSERT_NE(transient, nullptr);
    // The index rises with the level: -25600 gives 0, -7680 gives 1, -3840 gives 2 and -2560 gives
    // 3. These calls pin one value for each picture, not the exact borders between them.
    EXPECT_EQ(transient->GetLEDImageIndex(-25600), 0);
    EXPECT_EQ(transient->GetLEDImageIndex(-7680), 1);
    EXPECT_EQ(transient->GetLEDImageIndex(-3840), 2);
    EXPECT_EQ(transient->GetLEDImageIndex(-2560), 3);
    EXPECT_EQ(images.GetFileReads(QStringLiteral(":/FXIDistTrans/TransientDesigner/Led_Orange_On.png")), 1);
}

TEST(FXControlArtworkTest, PanelPicturesAreAtTheirPathsAndSizes)
{
    cFXImages images;
    struct sPicture
    {
        // A pointer to a getter, so the same picture can be asked for twice in the loop below.
        QImage (cFXImages::*mGetter)();
        QSize mSize;
    };
    const sPicture pictures[] = {
        {&cFXImages::GetBeatDelayLabel_R_TAP, QSize(40, 9)},
        {&cFXImages::GetDimensionFXUnitBackground, QSize(790, 272)},
        {&cFXImages::GetDimensionBackpanelInsertFXBackground, QSize(790, 272)},
        {&cFXImages::GetDimensionLogo, QSize(56, 45)},
        {&cFXImages::GetDimensionButtonON, QSize(68, 45)},
        {&cFXImages::GetStereoDelayFXUnitBackground, QSize(790, 272)},
        {&cFXImages::GetDigitalDelaySubTsBackpanelSystemFXBackground, QSize(790, 272)},
        {&cFXImages::GetRotarySpeakerSeperationActiveImage, QSize(64, 64)},
        {&cFXImages::GetTransientPanelFade, QSize(64, 64)},
        {&cFXImages::GetMultiBCompHFAttackBox, QSize(64, 64)},
        {&cFXImages::GetMultiBCompMFAttackBox, QSize(64, 64)},
        {&cFXImages::GetFXVersion3_TFT_Control_Disabled, QSize(64, 64)},
    };
    for (const sPicture &picture : pictures)
    {
        const QImage image = (images.*picture.mGetter)();
        EXPECT_EQ(image.size(), picture.mSize);
        // The size check before it rules out two null images, whose pixel addresses would also be
        // equal. With the first image still held, the same address means that the picture is
        // shared and wasn't decoded again.
        EXPECT_EQ((images.*picture.mGetter)().constBits(), image.constBits());
    }
}
