// The FX panels' control sets against the program's own resources: every
// pot, switch, value box, meter and LED set finds and decodes its files, is
// built once and reads each of its files once, and carries the values and
// states its controls rely on.
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSet>

#include <functional>

namespace FXControlArtworkTestDetail
{
struct sKind
{
    const char *mName;
    int mCount;
    std::function<QStringList(int)> mFiles;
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

QImage File(const char *path) { return QImage(QLatin1String(path)); }
} // namespace FXControlArtworkTestDetail

TEST(FXControlArtworkTest, EverySetFindsItsFilesIsBuiltOnceAndReadsEachFileOncePerRole)
{
    using namespace FXControlArtworkTestDetail;
    for (const sKind &kind : KINDS)
        for (int set = 0; set < kind.mCount; ++set)
        {
            const QStringList files = kind.mFiles(set);
            const std::string where = std::string(kind.mName) + " " + std::to_string(set);
            ASSERT_FALSE(files.isEmpty()) << where;
            cFXImages images;
            const void *built = kind.mBuild(images, set);
            ASSERT_NE(built, nullptr) << where;
            EXPECT_EQ(kind.mBuild(images, set), built) << where << ": built once";
            for (const QString &file : files)
            {
                EXPECT_TRUE(QFile::exists(file)) << where << " " << file.toStdString();
                EXPECT_FALSE(QImage(file).isNull()) << where << " " << file.toStdString();
                EXPECT_EQ(images.GetFileReads(file), files.count(file)) << where << " " << file.toStdString();
            }
        }
}

TEST(FXControlArtworkTest, PotsCarryTheirTravelAndTheirOwnOverlay)
{
    using FXControlArtworkTestDetail::File;
    cFXImages images;
    const sAffinePotImages *large = images.GetEchoLargeAffinePot();
    EXPECT_EQ(large->mAngle, 48);
    EXPECT_EQ(large->mPointerOffset, 215);
    EXPECT_EQ(large->mX, 0);
    EXPECT_EQ(large->mY, 0);
    EXPECT_EQ(large->mStep, 6);
    struct sTravel
    {
        const sAffinePotImages *mPot;
        quint16 mAngle;
        quint16 mStart;
        quint16 mSteps;
    };
    const sTravel travels[] = {{images.GetModulatorPhaserAffinePot(), 2, 225, 135},
                               {images.GetModulatorPhaser180AffinePot(), 60, 271, 3},
                               {images.GetModulatorPhaser150AffinePot(), 30, 285, 5},
                               {images.GetGatedVerb360AffinePot(), 2, 225, 180},
                               {images.GetDigitalDelayTFTControlAffineRotary(), 2, 0, 180},
                               {images.GetDeEsserBlackAffinePot(), 2, 225, 135}};
    for (const sTravel &travel : travels)
    {
        EXPECT_EQ(travel.mPot->mAngle, travel.mAngle);
        EXPECT_EQ(travel.mPot->mPointerOffset, travel.mStart);
        EXPECT_EQ(travel.mPot->mStep, travel.mSteps);
    }
    EXPECT_NE(images.GetModulatorPhaser180AffinePot(), images.GetModulatorPhaserAffinePot()) << "three sets";
    // Only the endless rotary has an overlay file apart from its body.
    for (int set = 0; set < cFXImages::NUMBER_OF_POT_SETS; ++set)
    {
        const QStringList files = cFXImages::PotFiles(set);
        EXPECT_EQ(files[2] == files[0], set != cFXImages::SET_DigitalDelayTFTControlAffineRotary) << set;
    }
    EXPECT_EQ(images.GetDigitalDelayTFTControlAffineRotary()->mDisabled,
              File(":/FXIDigitalDelay/DigitalDelay/DDR_Disabled.png"));
    EXPECT_EQ(images.GetModulatorDoublerRedAffinePot()->mOff.size(), QSize(67, 68));
}

TEST(FXControlArtworkTest, SwitchStatesShowTheirFilesAndDeriveTheirDisabledLook)
{
    using FXControlArtworkTestDetail::File;
    cFXImages images;
    const cSwitchImages *sub = images.GetSubHarmonicSwitch();
    const QImage top = File(":/FXImages/SubHarmonic/Select_TOP_ON.png");
    const QImage bottom = File(":/FXImages/SubHarmonic/Select_BOTTOM_ON.png");
    EXPECT_EQ(top.size(), QSize(44, 69));
    EXPECT_EQ(sub->GetUpPixmap(0), top);
    EXPECT_EQ(sub->GetDownPixmap(0), bottom);
    EXPECT_EQ(sub->GetUpPixmap(1), bottom);
    EXPECT_EQ(sub->GetDownPixmap(1), top);
    EXPECT_NE(top, bottom) << "the states read differently";

    EXPECT_EQ(images.GetEchoNoiseSwitch()->GetUpPixmap(0), File(":/FXIEchoAndDelay/Echo/Noise_Switch_On.png"));
    const cSwitchImages *latching = images.GetMBCGreyGreenLatchingSwitch();
    for (int state = 0; state < 2; ++state)
    {
        EXPECT_EQ(latching->GetUpPixmap(state), File(":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreyButton.png"));
        EXPECT_EQ(latching->GetDownPixmap(state),
                  File(":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreenButton.png"));
    }
    EXPECT_EQ(images.GetQRV1ExpertSwitch()->GetUpPixmap(0), images.GetQRV1ExpertSwitch()->GetUpPixmap(1));

    const cSwitchImages *page = images.GetQRV1PageSwitch();
    EXPECT_EQ(page->GetDisabledPixmap(0), File(":/FXImages/QRV1/QRV1PageButtonDisabled_light.png"))
        << "its own disabled file";
    EXPECT_EQ(page->GetDownPixmap(0), File(":/FXImages/QRV1/QRV1PageButtonActive_light.png"));

    const cSwitchImages *three = images.GetRotarySpeakerThreeStateSwitch();
    for (int state = 0; state < 3; ++state)
    {
        const QImage up = three->GetUpPixmap(state);
        const QImage disabled = three->GetDisabledPixmap(state);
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
    EXPECT_EQ(redGreen->mOff, images.GetModulatorFlangerRedLED()->mOn) << "red lit when off";
    EXPECT_EQ(redGreen->mOn, images.GetModulatorFlangerGreenLED()->mOn) << "green lit when on";
    EXPECT_NE(images.GetModulatorFlangerYellowLED()->mOff, images.GetModulatorFlangerYellowLED()->mOn);
}
