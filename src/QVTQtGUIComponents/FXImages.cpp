#include "QVTQtGUIComponents/FXImages.h"

#include "Constants/FXTypes.h"
#include "QVTQtGUIComponents/FXImageCatalogue.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/FXUnits/FXTapNoteWidgetImages.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/LEDMeterWidgets.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "Constants/FaderMeterLookups.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include <QCoreApplication>
#include <QThread>
#include <QPair>
#include <QRegularExpression>
#include <QVector>

#include <QFont>
#include <QMutexLocker>
#include <QPainter>

namespace FXImagesDetail
{
// By FX unit type: the getters of its logo and of its lit and unlit FX unit
// button, so that each picture has its path in one getter only.
using tPicture = QImage (cFXImages::*)();
struct sUnitTypePictures
{
    int mType;
    tPicture mLogo;
    tPicture mButtonOn;
    tPicture mButtonOff;
};
using I = cFXImages;
const sUnitTypePictures UNIT_TYPES[] = {
    {0, &I::GetNullUnitLogo, &I::GetNullUnitLabelOn, &I::GetNullUnitLabelOff},
    {1, &I::GetQRV1Logo, &I::GetQRV1ButtonON, &I::GetQRV1ButtonOFF},
    {2, &I::GetDDSubTsLogo, &I::GetDDSubTsButtonON, &I::GetDDSubTsButtonOFF},
    {3, &I::GetModulatorFlangerLogo, &I::GetModulatorFlangerButtonON, &I::GetModulatorFlangerButtonOFF},
    {4, &I::GetModulatorChorusLogo, &I::GetModulatorChorusButtonON, &I::GetModulatorChorusButtonOFF},
    {5, &I::GetModulatorDoublerLogo, &I::GetModulatorDoublerButtonON, &I::GetModulatorDoublerButtonOFF},
    {7, &I::GetDDSubTsLogo, &I::GetDDSubTsButtonON, &I::GetDDSubTsButtonOFF},
    {8, &I::GetModulatorSymphLogo, &I::GetModulatorSymphButtonON, &I::GetModulatorSymphButtonOFF},
    {9, &I::GetSubHarmonicLogo, &I::GetSubHarmonicButtonON, &I::GetSubHarmonicButtonOFF},
    {10, &I::GetGatedVerbLogo, &I::GetGatedVerbButtonON, &I::GetGatedVerbButtonOFF},
    {12, &I::GetModulatorPhaserLogo, &I::GetModulatorPhaserButtonON, &I::GetModulatorPhaserButtonOFF},
    {14, &I::GetFXVersion3FXUnitLabelTextOn, &I::GetFXVersion3FXUnitLabelTextOn, &I::GetFXVersion3FXUnitLabelTextOff},
    {15, &I::GetSDRAMTestLogo, &I::GetSDRAMTestButtonON, &I::GetSDRAMTestButtonOFF},
    {16, &I::GetSDRAMTestV2Logo, &I::GetSDRAMTestV2ButtonON, &I::GetSDRAMTestV2ButtonOFF},
    {17, &I::GetSDRAMTestV3Logo, &I::GetSDRAMTestV3ButtonON, &I::GetSDRAMTestV3ButtonOFF},
    {18, &I::GetSDRAMTestV4Logo, &I::GetSDRAMTestV4ButtonON, &I::GetSDRAMTestV4ButtonOFF},
    {19, &I::GetVocalShiftLogo, &I::GetVocalShiftButtonON, &I::GetVocalShiftButtonOFF},
    {20, &I::GetPitchDoublerLogo, &I::GetPitchDoublerButtonON, &I::GetPitchDoublerButtonOFF},
    {21, &I::GetDeEsserLogo, &I::GetDeEsserButtonON, &I::GetDeEsserButtonOFF},
    {22, &I::GetDDSubTsLogo, &I::GetDDSubTsButtonON, &I::GetDDSubTsButtonOFF},
    {23, &I::GetRotarySpeakerLogo, &I::GetRotarySpeakerButtonON, &I::GetRotarySpeakerButtonOFF},
    {24, &I::GetTransientLogo, &I::GetTransientButtonON, &I::GetTransientButtonOFF},
    {25, &I::GetDynamicEQLogo, &I::GetDynamicEQButtonON, &I::GetDynamicEQButtonOFF},
    {26, &I::GetMultiBCompFourLogo, &I::GetMultiBCompFourButtonON, &I::GetMultiBCompFourButtonOFF},
    {27, &I::GetMultiBCompThreeLogo, &I::GetMultiBCompThreeButtonON, &I::GetMultiBCompThreeButtonOFF},
    {29, &I::GetDistortionLogo, &I::GetDistortionButtonON, &I::GetDistortionButtonOFF},
    {31, &I::GetTapeDelayLogo, &I::GetTapeDelayButtonON, &I::GetTapeDelayButtonOFF},
    {32, &I::GetBucketBrigadeLogo, &I::GetBucketBrigadeButtonON, &I::GetBucketBrigadeButtonOFF},
    {33, &I::GetBeatDelayLogo, &I::GetBeatDelayButtonON, &I::GetBeatDelayButtonOFF},
    {34, &I::GetEchoLogo, &I::GetEchoButtonON, &I::GetEchoButtonOFF},
    {35, &I::GetDimensionLogo, &I::GetDimensionButtonON, &I::GetDimensionButtonOFF},
};
} // namespace FXImagesDetail

QImage cFXImages::ByType(int unitType, int which)
{
    using namespace FXImagesDetail;
    for (const sUnitTypePictures &row : UNIT_TYPES)
        if (row.mType == unitType)
            return (this->*(which == LOGO ? row.mLogo : which == BUTTON_ON ? row.mButtonOn : row.mButtonOff))();
    ERR_TRACE("Unandled EFXUnitType: %d", unitType);
    // Even the logo of an unknown type is the empty slot's lit label.
    return which == BUTTON_OFF ? GetNullUnitLabelOff() : GetNullUnitLabelOn();
}

QImage cFXImages::Standard(int model, int element)
{
    using namespace FXImageCatalogue;
    return Image(QLatin1String(StandardFolder(model)) + QLatin1String(StandardPrefix(model)) +
                 QLatin1String(StandardSuffix(element)));
}

QImage cFXImages::GetFXUnitLogo(int unitType) { return ByType(unitType, LOGO); }
QImage cFXImages::GetFXUnitButtonLogoOn(int unitType) { return ByType(unitType, BUTTON_ON); }
QImage cFXImages::GetFXUnitButtonLogoOff(int unitType) { return ByType(unitType, BUTTON_OFF); }
QImage cFXImages::GetNullUnitLogo() { return Image(QLatin1String(FXImageCatalogue::NULL_LOGO)); }
QImage cFXImages::GetNullUnitLabelOn() { return Image(QLatin1String(FXImageCatalogue::NULL_LABEL_ON)); }
QImage cFXImages::GetNullUnitLabelOff() { return Image(QLatin1String(FXImageCatalogue::NULL_LABEL_OFF)); }
QImage cFXImages::GetFXUnitLabelNumberOn() { return Image(QLatin1String(FXImageCatalogue::NUMBER_LABEL_ON)); }
QImage cFXImages::GetFXUnitLabelNumberOff() { return Image(QLatin1String(FXImageCatalogue::NUMBER_LABEL_OFF)); }
QImage cFXImages::GetNullFXUnitBackground() { return Image(QLatin1String(FXImageCatalogue::NULL_BACKGROUND)); }
QImage cFXImages::GetNullFXUnitThumbnail() { return Image(QLatin1String(FXImageCatalogue::NULL_THUMBNAIL)); }

QImage cFXImages::NullRearPanel(QImage &kept)
{
    // No file of its own: a copy of the empty slot's front, kept.
    const QImage front = GetNullFXUnitBackground();
    QMutexLocker lock(&mMutex);
    if (kept.isNull())
        kept = front;
    return kept;
}

QImage cFXImages::GetNullBackpanelSystemFXBackground() { return NullRearPanel(mNullSystemRear); }
QImage cFXImages::GetNullBackpanelInsertFXBackground() { return NullRearPanel(mNullInsertRear); }
QImage cFXImages::GetNullBackpanelExpandedIOBackground() { return NullRearPanel(mNullExpandedIORear); }

namespace FXImagesDetail
{
// The cut/boost pot turns 288 degrees in 48 steps of 6 from 216.
constexpr quint16 DYNAMIC_EQ_POT_DEGREES_PER_STEP = 6;
constexpr quint16 DYNAMIC_EQ_POT_START_ANGLE = 216;
constexpr quint16 DYNAMIC_EQ_POT_STEPS = 48;
} // namespace FXImagesDetail

const sAffinePotImages *cFXImages::GetDynamicEQTFTControlAffinePot()
{
    using namespace FXImagesDetail;
    QMutexLocker lock(&mMutex);
    if (!mDynamicEQPot)
    {
        // Body, connected body, disabled overlay (the body's own file), pointer.
        const QString folder = QStringLiteral(":/FXIMBCompDynEQ/DynamicEQ/Pot/");
        const QImage body = ReadImage(folder + QStringLiteral("Base_Off.png"));
        const QImage on = ReadImage(folder + QStringLiteral("Base_On.png"));
        const QImage overlay = ReadImage(folder + QStringLiteral("Base_Off.png"));
        const QImage pointer = ReadImage(folder + QStringLiteral("AffinePointer.png"));
        mDynamicEQPot = std::make_shared<sAffinePotImages>(body, on, overlay, pointer, DYNAMIC_EQ_POT_STEPS,
                                                           DYNAMIC_EQ_POT_START_ANGLE, 0, 0,
                                                           DYNAMIC_EQ_POT_DEGREES_PER_STEP);
    }
    return mDynamicEQPot.get();
}

const sValueWidgetImages *cFXImages::GetDynamicEQTFTControlImages()
{
    using namespace FXImagesDetail;
    QMutexLocker lock(&mMutex);
    if (!mDynamicEQBox)
    {
        mDynamicEQBox = std::make_shared<sValueWidgetImages>();
        mDynamicEQBox->mInactive = ReadImage(QStringLiteral(":/FXIMBCompDynEQ/DynamicEQ/TFTControl.png"));
        mDynamicEQBox->mActive = ReadImage(QStringLiteral(":/FXIMBCompDynEQ/DynamicEQ/TFTControlActive.png"));
        mDynamicEQBox->mDisabled = ReadImage(QStringLiteral(":/FXIMBCompDynEQ/DynamicEQ/TFTControl.png"));
    }
    return mDynamicEQBox.get();
}

namespace FXImagesDetail
{
const QString BUCKET_BRIGADE = QStringLiteral(":/FXIEchoAndDelay/BucketBrigade/");
// Every pot of the panels: 135 steps of 2 degrees from 225.
constexpr quint16 POT_DEGREES_PER_STEP = 2;
constexpr quint16 POT_START_ANGLE = 225;
constexpr quint16 POT_STEPS = 135;
constexpr int NUMBER_OF_NOTES = 15;
// The first note whose limit picture differs, and the last.
constexpr int FIRST_LIMIT_NOTE = 7;
constexpr int LAST_LIMIT_NOTE = 13;
const char *const NOTE_FILES[NUMBER_OF_NOTES] = {"A-1-16t", "B-1-16",  "C-1-8t", "D-1-16dot", "E-1-8",
                                                 "F-1-4t",  "G-1-8dot", "H-1-4", "I-1-2t",    "J-1-4dot",
                                                 "K-1-2",   "L-1t",     "M-1-2dot", "N-1",    "O-1dot"};
} // namespace FXImagesDetail

cFXImages::cFXImages() = default;
cFXImages::~cFXImages() = default;

QImage cFXImages::ReadImage(const QString &path)
{
    ++mReads[path];
    return QImage(path);
}

QImage cFXImages::Image(const QString &path)
{
    QMutexLocker lock(&mMutex);
    QImage &kept = mImages[path];
    if (kept.isNull())
        kept = ReadImage(path);
    return kept;
}

int cFXImages::GetFileReads(const QString &path) const
{
    QMutexLocker lock(&mMutex);
    return mReads.value(path);
}

sAffinePotImages *cFXImages::Pot(std::unique_ptr<sAffinePotImages> &kept, const QString &folder, const char *body,
                                 const char *on, const char *pointer)
{
    using namespace FXImagesDetail;
    QMutexLocker lock(&mMutex);
    if (!kept)
    {
        const QImage off = ReadImage(folder + QLatin1String(body));
        kept = std::make_unique<sAffinePotImages>(off, ReadImage(folder + QLatin1String(on)),
                                                  ReadImage(folder + QLatin1String(body)),
                                                  ReadImage(folder + QLatin1String(pointer)), POT_STEPS,
                                                  POT_START_ANGLE, 0, 0, POT_DEGREES_PER_STEP);
    }
    return kept.get();
}

cSwitchImages *cFXImages::Switch(std::unique_ptr<cSwitchImages> &kept, const QString &folder,
                                 std::initializer_list<const char *> states)
{
    QMutexLocker lock(&mMutex);
    if (!kept)
    {
        kept = std::make_unique<cSwitchImages>(static_cast<unsigned char>(states.size()));
        int state = 0;
        for (const char *file : states)
        {
            const QImage image = ReadImage(folder + QLatin1String(file));
            kept->SetPixmap(state, cSwitchImages::DISPLAY_STATE_UP, image);
            kept->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DOWN, image);
            ++state;
        }
        cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(kept.get());
    }
    return kept.get();
}

bool cFXImages::OnGuiThread(const char *what)
{
    if (QCoreApplication::instance() == nullptr || QThread::currentThread() != QCoreApplication::instance()->thread())
    {
        ERR_TRACE("%s artwork asked for off the GUI thread", what);
        return false;
    }
    return true;
}

cFXTapNoteWidgetImages *cFXImages::TapNotes(std::unique_ptr<cFXTapNoteWidgetImages> &kept, const QString &folder)
{
    using namespace FXImagesDetail;
    if (!OnGuiThread("Tap note"))
        return nullptr;
    QMutexLocker lock(&mMutex);
    if (!kept)
    {
        QString normal[NUMBER_OF_NOTES];
        QString limit[NUMBER_OF_NOTES];
        for (int i = 0; i < NUMBER_OF_NOTES; ++i)
        {
            const QString file = QLatin1String(NOTE_FILES[i]);
            normal[i] = folder + file + QStringLiteral(".png");
            // The limit picture greys the longer neighbour; the longest
            // note has none above it.
            limit[i] = i >= FIRST_LIMIT_NOTE && i <= LAST_LIMIT_NOTE
                           ? folder + file.left(1) + QStringLiteral("M") + file.mid(1) + QStringLiteral(".png")
                           : normal[i];
        }
        ++mReads[folder + QStringLiteral("overlay.png")];
        kept = std::make_unique<cFXTapNoteWidgetImages>(NUMBER_OF_NOTES, QPixmap(folder + QStringLiteral("overlay.png")),
                                                        normal, limit, true);
    }
    return kept.get();
}

QImage cFXImages::GetBucketBrigadeFXUnitBackground()
{
    return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("BucketBrigadeFXUnitBackground.png"));
}
QImage cFXImages::GetBucketBrigadeLogo() { return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("BucketBrigade_Logo.png")); }
QImage cFXImages::GetBucketBrigadeButtonON()
{
    return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("BucketBrigadeFXUnitButton_ON.png"));
}
QImage cFXImages::GetBucketBrigadeButtonOFF()
{
    return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("BucketBrigadeFXUnitButton_OFF.png"));
}
QImage cFXImages::GetBucketBrigadeBackpanelSystemFXBackground()
{
    return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("BucketBrigade_Rear.png"));
}
QImage cFXImages::GetBucketBrigadeBackpanelInsertFXBackground()
{
    return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("BucketBrigade_Rear_02.png"));
}
QImage cFXImages::GetBucketBrigadeLabel_L() { return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("Label_L.png")); }
QImage cFXImages::GetBucketBrigadeLabel_R() { return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("Label_R.png")); }
QImage cFXImages::GetBucketBrigadeLabel_L_TAP() { return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("Label_L_TAP.png")); }
QImage cFXImages::GetBucketBrigadeLabel_R_TAP() { return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("Label_R_TAP.png")); }
QImage cFXImages::GetBucketBrigadeLabel_TAP() { return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("Label_TAP.png")); }
QImage cFXImages::GetBucketBrigadeLabel_ms() { return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("Label_ms.png")); }
QImage cFXImages::GetBucketBrigadeLabel_BPM() { return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("Label_BPM.png")); }
QImage cFXImages::GetBucketBrigadeLabel_Fraction()
{
    return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("Label_Fraction.png"));
}
QImage cFXImages::GetBucketBrigadeLabel_Note() { return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("Label_Note.png")); }

sAffinePotImages *cFXImages::GetBucketBrigadeSmallTFTControlAffinePot()
{
    return Pot(mBucketBrigadeSmallPot, FXImagesDetail::BUCKET_BRIGADE, "SmallRotaryOff.png", "SmallRotaryOn.png",
               "SmallRotaryPointer.png");
}

sAffinePotImages *cFXImages::GetBucketBrigadeLargeTFTControlAffinePot()
{
    return Pot(mBucketBrigadeLargePot, FXImagesDetail::BUCKET_BRIGADE, "LargeRotaryOff.png", "LargeRotaryOn.png",
               "LargeRotaryPointer.png");
}

sValueWidgetImages *cFXImages::GetBucketBrigadeTapImages()
{
    QMutexLocker lock(&mMutex);
    if (!mBucketBrigadeTap)
    {
        using FXImagesDetail::BUCKET_BRIGADE;
        mBucketBrigadeTap = std::make_unique<sValueWidgetImages>();
        mBucketBrigadeTap->mInactive = ReadImage(BUCKET_BRIGADE + QStringLiteral("Screen.png"));
        mBucketBrigadeTap->mActive = ReadImage(BUCKET_BRIGADE + QStringLiteral("ScreenOn.png"));
        mBucketBrigadeTap->mDisabled = ReadImage(BUCKET_BRIGADE + QStringLiteral("Screen.png"));
    }
    return mBucketBrigadeTap.get();
}

cSwitchImages *cFXImages::GetBucketBrigadeSquareSwitch()
{
    return Switch(mBucketBrigadeSquare, FXImagesDetail::BUCKET_BRIGADE, {"SquareButtonOff.png", "SquareButtonOn.png"});
}

cSwitchImages *cFXImages::GetBucketBrigadeVerticalTwoSwitch()
{
    return Switch(mBucketBrigadeVerticalTwo, FXImagesDetail::BUCKET_BRIGADE,
                  {"VerticalSwitch2Up.png", "VerticalSwitch2Down.png"});
}

cSwitchImages *cFXImages::GetBucketBrigadeVerticalThreeSwitch()
{
    return Switch(mBucketBrigadeVerticalThree, FXImagesDetail::BUCKET_BRIGADE,
                  {"VerticalSwitch3Up.png", "VerticalSwitch3Mid.png", "VerticalSwitch3Down.png"});
}

sMeterWidgetImages *cFXImages::GetBucketBrigadeMeterImages()
{
    QMutexLocker lock(&mMutex);
    if (!mBucketBrigadeMeter)
    {
        using FXImagesDetail::BUCKET_BRIGADE;
        mBucketBrigadeMeter = std::make_unique<sMeterWidgetImages>();
        mBucketBrigadeMeter->mInactive = ReadImage(BUCKET_BRIGADE + QStringLiteral("TapLEDOff.png"));
        mBucketBrigadeMeter->mActive = ReadImage(BUCKET_BRIGADE + QStringLiteral("TapLEDOn.png"));
    }
    return mBucketBrigadeMeter.get();
}

cFXTapNoteWidgetImages *cFXImages::GetBucketBrigadeNoteImages()
{
    return TapNotes(mBucketBrigadeNotes, FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("NoteControl/"));
}

cFXTapNoteWidgetImages *cFXImages::GetBucketBrigadeFractionImages()
{
    return TapNotes(mBucketBrigadeFractions, FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("FractionControl/"));
}

namespace FXImagesDetail
{
const char *const DIGITAL_DELAY = ":/FXIDigitalDelay/DigitalDelay/";
const char *const SYMPH = ":/FXIModulator/Modulator/Symph/";
const char *const DOUBLER = ":/FXIModulator/Modulator/Doubler/";
const char *const CHORUS = ":/FXIModulator/Modulator/Chorus/";
const char *const FLANGER = ":/FXIModulator/Modulator/Flanger/";
const char *const PHASER = ":/FXIModulator/Modulator/Phaser/";
const char *const QRV1 = ":/FXImages/QRV1/";
const char *const SUB_HARMONIC = ":/FXImages/SubHarmonic/";
const char *const GATED_VERB = ":/FXImages/GatedVerb/";
const char *const VOCAL_SHIFT = ":/FXImages/VocalShift/";
const char *const PITCH_DOUBLER = ":/FXImages/PitchDoubler/";
const char *const ROTARY_SPEAKER = ":/FXImages/RotarySpeaker/";
const char *const DE_ESSER = ":/FXImages/DeEsser/";
const char *const MULTIBAND = ":/FXIMBCompDynEQ/MultiBandCompressor/";
const char *const DYNAMIC_EQ = ":/FXIMBCompDynEQ/DynamicEQ/";
const char *const DISTORTION = ":/FXIDistTrans/Distortion/";
const char *const TRANSIENT = ":/FXIDistTrans/TransientDesigner/";
const char *const BEAT_DELAY = ":/FXIEchoAndDelay/BeatDelay/";
const char *const ECHO = ":/FXIEchoAndDelay/Echo/";
const char *const DIMENSION = ":/FXIDimension/Dimension/";
const char *const SDRAM_1 = ":/FXISDRAMTest/SDRAMTest/";
const char *const SDRAM_2 = ":/FXISDRAMTest/SDRAMTestV2/";
const char *const SDRAM_3 = ":/FXISDRAMTest/SDRAMTestV3/";
const char *const SDRAM_4 = ":/FXISDRAMTest/SDRAMTestV4/";

struct sPotSpec
{
    int mSet;
    const char *mFolder;
    const char *mFiles[4]; // body, connected body, disabled overlay, pointer
    quint16 mDegreesPerStep;
    quint16 mStartAngle;
    quint16 mSteps;
};

// Most pots turn 270 degrees in 2-degree steps from 225.
#define KV_POT(Name, Folder, Body, On, Overlay, Pointer)                                                               \
    {cFXImages::SET_##Name, Folder, {Body, On, Overlay, Pointer}, 2, 225, 135}
const sPotSpec POTS[] = {
    KV_POT(DigitalDelayTFTControlAffinePot, DIGITAL_DELAY, "Pot_Base_Off.png", "Pot_Base_On.png", "Pot_Base_Off.png",
           "AffinePointer.png"),
    // Endless: only the 2-degree step matters to its users.
    {cFXImages::SET_DigitalDelayTFTControlAffineRotary, DIGITAL_DELAY,
     {"Pot_Base_Off.png", "Pot_Base_On.png", "DDR_Disabled.png", "AffinePointerless.png"}, 2, 0, 180},
    KV_POT(ModulatorSymphAffinePot, SYMPH, "POT_OFF.png", "POT_ON.png", "POT_OFF.png", "Symphonic_Chorus_Rotary.png"),
    KV_POT(ModulatorDoublerRedAffinePot, DOUBLER, "ADT-Doubler_Red_Rotary.png", "ADT-Doubler_Red_ON.png",
           "ADT-Doubler_Red_Rotary.png", "ADT-Doubler_Pointer.png"),
    KV_POT(ModulatorDoublerBlueAffinePot, DOUBLER, "ADT-Doubler_Blue_Rotary.png", "ADT-Doubler_Blue_ON.png",
           "ADT-Doubler_Blue_Rotary.png", "ADT-Doubler_Pointer.png"),
    KV_POT(ModulatorChorusBigAffinePot, CHORUS, "Retro_Rotary_Base.png", "Retro_Rotary_Base_On.png",
           "Retro_Rotary_Base.png", "Retro_Large_Surround.png"),
    KV_POT(ModulatorChorusSmallAffinePot, CHORUS, "Retro_Small_Base.png", "Retro_Small_Base_On.png",
           "Retro_Small_Base.png", "Retro_Small_Surround.png"),
    KV_POT(ModulatorFlangerAffinePot, FLANGER, "Flange_Rotary_Off.png", "Flange_Rotary_On.png", "Flange_Rotary_Off.png",
           "AffinePointer.png"),
    KV_POT(GatedVerbAffinePot, GATED_VERB, "GV_Rotary.png", "GV_Rotary_ON.png", "GV_Rotary.png",
           "GV_Rotary_Pointer.png"),
    {cFXImages::SET_GatedVerb360AffinePot, GATED_VERB,
     {"GV_Rotary.png", "GV_Rotary_ON.png", "GV_Rotary.png", "Rotary_Grating.png"}, 2, 225, 180},
    KV_POT(ModulatorPhaserAffinePot, PHASER, "Phaser_Rotary_Off.png", "Phaser_Rotary_On.png", "Phaser_Rotary_Off.png",
           "AffinePointer.png"),
    {cFXImages::SET_ModulatorPhaser180AffinePot, PHASER,
     {"Phaser_Rotary_Off.png", "Phaser_Rotary_On.png", "Phaser_Rotary_Off.png", "AffinePointer.png"}, 60, 271, 3},
    {cFXImages::SET_ModulatorPhaser150AffinePot, PHASER,
     {"Phaser_Rotary_Off.png", "Phaser_Rotary_On.png", "Phaser_Rotary_Off.png", "AffinePointer.png"}, 30, 285, 5},
    KV_POT(VocalShiftAffinePot, VOCAL_SHIFT, "Encoder_Off.png", "Encoder_On.png", "Encoder_Off.png",
           "Encoder_Pointer.png"),
    KV_POT(VocalShiftSmallAffinePot, VOCAL_SHIFT, "Small_Encoder_Off.png", "Small_Encoder_On.png",
           "Small_Encoder_Off.png", "Small_Encoder_Pointer.png"),
    KV_POT(RotarySpeakerAffinePot, ROTARY_SPEAKER, "RS_Rotary.png", "RS_Rotary_ON.png", "RS_Rotary.png",
           "RS_Rotary_Pointer.png"),
    KV_POT(DeEsserRedAffinePot, DE_ESSER, "Red_Rotary_Off.png", "Red_Rotary_On.png", "Red_Rotary_Off.png", "Pointer.png"),
    KV_POT(DeEsserGreenAffinePot, DE_ESSER, "Green_Rotary_Off.png", "Green_Rotary_On.png", "Green_Rotary_Off.png",
           "Pointer.png"),
    KV_POT(DeEsserBlackAffinePot, DE_ESSER, "Black_Rotary_Off.png", "Black_Rotary_On.png", "Black_Rotary_Off.png",
           "Pointer.png"),
    KV_POT(DistortionRedAffinePot, DISTORTION, "Red_Rotary_Off.png", "Red_Rotary_On.png", "Red_Rotary_Off.png",
           "Pointer.png"),
    KV_POT(TransientLargeAffinePot, TRANSIENT, "Large_Rotary_Off.png", "Large_Rotary_On.png", "Large_Rotary_Off.png",
           "Large_Rotary_Pointer.png"),
    KV_POT(TransientSmallAffinePot, TRANSIENT, "Small_Rotary_Off.png", "Small_Rotary_On.png", "Small_Rotary_Off.png",
           "Small_Rotary_Pointer.png"),
    KV_POT(BeatDelayTFTControlAffinePot, BEAT_DELAY, "RotaryOff.png", "RotaryOn.png", "RotaryOff.png",
           "RotaryPointer.png"),
    KV_POT(EchoAffinePot, ECHO, "RotaryOff.png", "RotaryOn.png", "RotaryOff.png", "RotaryPointer.png"),
    {cFXImages::SET_EchoLargeAffinePot, ECHO,
     {"LargeRotaryOff.png", "LargeRotaryOn.png", "LargeRotaryOff.png", "LargeRotaryPointer.png"}, 48, 215, 6},
};
#undef KV_POT

// States are separated by ';'; a state names one file for up and down, or
// "up|down".
struct sSwitchSpec
{
    int mSet;
    const char *mFolder;
    const char *mStates;
};

const sSwitchSpec SWITCHES[] = {
    {cFXImages::SET_DigitalDelayScatterSwitch, DIGITAL_DELAY, "Scatter_Button_OFF.png;Scatter_Button_ON.png"},
    {cFXImages::SET_DigitalDelayLinkSwitch, DIGITAL_DELAY, "Link_Button_OFF.png;Link_Button_ON.png"},
    {cFXImages::SET_DoublerHorizontalSwitch, DOUBLER, "ModulatorDoubler_SwitchLeft.png;ModulatorDoubler_SwitchRight.png"},
    {cFXImages::SET_ChorusVerticalSwitch, CHORUS, "Vertical_Toggle_Off.png;Vertical_Toggle_On.png"},
    {cFXImages::SET_ChorusHorizontalSwitch, CHORUS, "Horizontal_Toggle_Off.png;Horizontal_Toggle_On.png"},
    {cFXImages::SET_ModulatorFlangerSwitch, FLANGER, "Flange_Button_Off.png;Flange_Button_On.png"},
    {cFXImages::SET_QRV1ExpertSwitch, QRV1, "QRV1ExpertButton_light.png;QRV1ExpertButton_light.png"},
    // One state with a disabled picture of its own (built apart).
    {cFXImages::SET_QRV1PageSwitch, QRV1,
     "QRV1PageButton_light.png|QRV1PageButtonActive_light.png|QRV1PageButtonDisabled_light.png"},
    {cFXImages::SET_SubHarmonicSwitch, SUB_HARMONIC,
     "Select_TOP_ON.png|Select_BOTTOM_ON.png;Select_BOTTOM_ON.png|Select_TOP_ON.png"},
    {cFXImages::SET_ModulatorPhaserSwitch, PHASER, "Mono.png;Split.png"},
    {cFXImages::SET_VocalShiftSwitch, VOCAL_SHIFT, "Gray_Button_Off.png;Blue_Button_On.png"},
    {cFXImages::SET_PitchDoublerSwitch, PITCH_DOUBLER, "PitchDoubler_Button_Off.png;PitchDoubler_Button_On.png"},
    {cFXImages::SET_RotarySpeakerOnOffSwitch, ROTARY_SPEAKER, "SwitchOff.png;SwitchOn.png"},
    {cFXImages::SET_RotarySpeakerCurrentSwitch, ROTARY_SPEAKER, "Switch50.png;Switch60.png"},
    {cFXImages::SET_RotarySpeakerThreeStateSwitch, ROTARY_SPEAKER, "TriSwitchOne.png;TriSwitchTwo.png;TriSwitchThree.png"},
    {cFXImages::SET_DeEsserSwitch, DE_ESSER, "Button_Off.png;Button_On.png"},
    {cFXImages::SET_DeEsserFilterSwitch, DE_ESSER, "Switch_Classic.png;Switch_Shelf.png;Switch_BandPass.png"},
    {cFXImages::SET_DeEsserListenSwitch, DE_ESSER, "Listen_Off.png;Listen_On.png"},
    {cFXImages::SET_MBCGreyGreenMomentrySwitch, MULTIBAND, "MultiBCompGreyButton.png|MultiBCompGreenButton.png"},
    {cFXImages::SET_MBCGreyGreenLatchingSwitch, MULTIBAND,
     "MultiBCompGreyButton.png|MultiBCompGreenButton.png;MultiBCompGreyButton.png|MultiBCompGreenButton.png"},
    {cFXImages::SET_MBCGreyRedLatchingSwitch, MULTIBAND, "MultiBCompGreyButton.png;MultiBCompRedButton.png"},
    {cFXImages::SET_MBCPFLSwitch, MULTIBAND, "MultiBCompPFLButtonOff.png;MultiBCompPFLButtonOn.png"},
    {cFXImages::SET_MBCInSwitch, MULTIBAND, "MultiBCompInButtonOff.png;MultiBCompInButtonOn.png"},
    {cFXImages::SET_MBCLinkSwitch, MULTIBAND, "LinkButtonOff.png;LinkButtonOn.png"},
    {cFXImages::SET_MBCRelativeSwitch, MULTIBAND, "RelativeButtonOff.png;RelativeButtonOn.png"},
    {cFXImages::SET_DynamicEQGreySwitch, DYNAMIC_EQ, "DynEQGreyButton.png;DynEQGreyButton.png"},
    {cFXImages::SET_DynamicEQGreyGreenSwitch, DYNAMIC_EQ, "DynEQGreyButton.png;DynEQGreenButton.png"},
    {cFXImages::SET_DynamicEQGreyRedSwitch, DYNAMIC_EQ, "DynEQGreyButton.png;DynEQRedButton.png"},
    {cFXImages::SET_DynamicEQInSwitch, DYNAMIC_EQ, "DynEQInButtonOff.png;DynEQInButtonOn.png"},
    {cFXImages::SET_DynamicEQReleaseSwitch, DYNAMIC_EQ,
     "ReleaseButtonUp.png|ReleaseButtonDown.png;ReleaseButtonUp.png|ReleaseButtonDown.png"},
    {cFXImages::SET_DynamicEQAboveBelowSwitch, DYNAMIC_EQ, "Above.png;Below.png"},
    {cFXImages::SET_DistortionSwitch, DISTORTION, "Button_Off.png;Button_On.png"},
    {cFXImages::SET_TransientGreenSwitch, TRANSIENT, "Switch_Green_Up.png;Switch_Green_Down.png"},
    {cFXImages::SET_TransientYellowSwitch, TRANSIENT, "Switch_Yellow_Up.png;Switch_Yellow_Down.png"},
    {cFXImages::SET_TransientToggleSwitch, TRANSIENT, "Toggle_Switch_Down.png;Toggle_Switch_Up.png"},
    {cFXImages::SET_BeatDelayLinkSwitch, BEAT_DELAY, "LinkButtonOff.png;LinkButtonOn.png"},
    {cFXImages::SET_BeatDelayScatterSwitch, BEAT_DELAY, "ScatterButtonOff.png;ScatterButtonOn.png"},
    {cFXImages::SET_BeatDelayVerticalSwitch, BEAT_DELAY, "SwitchVerticalDown.png;SwitchVerticalUp.png"},
    {cFXImages::SET_EchoNoiseSwitch, ECHO, "Noise_Switch_On.png;Noise_Switch_Off.png"},
    {cFXImages::SET_DimensionSwitch1, DIMENSION, "Button_1_off.png;Button_1_on.png"},
    {cFXImages::SET_DimensionSwitch2, DIMENSION, "Button_2_off.png;Button_2_on.png"},
    {cFXImages::SET_DimensionSwitch3, DIMENSION, "Button_3_off.png;Button_3_on.png"},
    {cFXImages::SET_DimensionSwitch4, DIMENSION, "Button_4_off.png;Button_4_on.png"},
    {cFXImages::SET_DimensionSwitchE, DIMENSION, "E_off.png;E_on.png"},
    {cFXImages::SET_DimensionOffSwitch, DIMENSION, "Button_Off_off.png;Button_Off_on.png"},
    {cFXImages::SET_DimensionInsertSendSwitch, DIMENSION, "Switch_Insert.png;Switch_Send.png"},
};

// Value boxes read normal, active, disabled; meters unlit, lit; LEDs off, on.
struct sFilesSpec
{
    int mSet;
    const char *mFolder;
    const char *mFiles[3];
};

const sFilesSpec VALUES[] = {
    {cFXImages::SET_DigitalDelayTapImages, DIGITAL_DELAY,
     {"DD_SubTs_TapButton.png", "DD_SubTs_TapButtonActive.png", "DD_SubTs_TapButtonInActive.png"}},
    {cFXImages::SET_QRV1MainTFTControlImages, QRV1,
     {"QRV1TFTControl_light.png", "QRV1TFTControlActive_light.png", "QRV1TFTControlDisabled_light.png"}},
    {cFXImages::SET_QRV1DarkTFTControlImages, QRV1,
     {"QRV1TFTControlDarkBackground_light.png", "QRV1TFTControlDarkBackgroundActive_light.png",
      "QRV1TFTControlDarkBackgroundDisabled_light.png"}},
    {cFXImages::SET_MBCFrequencyTFTControlImages, MULTIBAND,
     {"FrequencyTFTControl.png", "FrequencyTFTControlActive.png", "FrequencyTFTControl.png"}},
    {cFXImages::SET_MBCSmallTFTControlImages, MULTIBAND,
     {"SmallTFTControl.png", "SmallTFTControlActive.png", "SmallTFTControl.png"}},
    {cFXImages::SET_MBCSquareTFTControlImages, MULTIBAND,
     {"ThresholdTFTControl.png", "ThresholdTFTControlActive.png", "ThresholdTFTControl.png"}},
    {cFXImages::SET_MBCAttackRelTFTControlImages, MULTIBAND,
     {"AttackRelTFTControl.png", "AttackRelTFTControlActive.png", "AttackRelTFTControlDisabled.png"}},
    {cFXImages::SET_MBCTrimTFTControlImages, MULTIBAND,
     {"TrimTFTControl.png", "TrimTFTControlActive.png", "TrimTFTControl.png"}},
    {cFXImages::SET_DynamicEQSmallTFTControlImages, DYNAMIC_EQ,
     {"Small/TFTControl.png", "Small/TFTControlActive.png", "Small/TFTControl.png"}},
    {cFXImages::SET_DynamicEQSquareTFTControlImages, DYNAMIC_EQ,
     {"Square/TFTControl.png", "Square/TFTControlActive.png", "Square/TFTControl.png"}},
    {cFXImages::SET_BeatDelayTapImages, BEAT_DELAY, {"TapScreenOff.png", "TapScreenOn.png", "TapScreenOff.png"}},
};

#define KV_SDRAM_METERS(Model, Folder)                                                                                 \
    {cFXImages::SET_##Model##PassedMeterImages, Folder, {"SDRAM_Blank_Message.png", "SDRAM_Passed_Message.png"}},      \
        {cFXImages::SET_##Model##FailedMeterImages, Folder, {"SDRAM_Blank_Message.png", "SDRAM_Failed_Message.png"}},  \
        {cFXImages::SET_##Model##RunningMeterImages, Folder, {"SDRAM_Finished_Message.png", "SDRAM_Running_Message.png"}}
const sFilesSpec METERS[] = {
    {cFXImages::SET_DigitalDelayMeterImages, DIGITAL_DELAY, {"DD_SubTs_LED.png", "DD_SubTs_LED_ON.png"}},
    {cFXImages::SET_SubHarmonicMeterImages, SUB_HARMONIC, {"LED_OFF.png", "LED_ON.png"}},
    KV_SDRAM_METERS(SDRAMTest, SDRAM_1),
    KV_SDRAM_METERS(SDRAMTestV2, SDRAM_2),
    KV_SDRAM_METERS(SDRAMTestV3, SDRAM_3),
    KV_SDRAM_METERS(SDRAMTestV4, SDRAM_4),
    {cFXImages::SET_DeEsserMeterImages, DE_ESSER, {"LED_OFF.png", "LED_ON.png"}},
    {cFXImages::SET_TransientMeterImages, TRANSIENT, {"Led_Red_Off.png", "Led_Red_On.png"}},
    {cFXImages::SET_BeatDelayMeterImages, BEAT_DELAY, {"TapLEDOff.png", "TapLEDOn.png"}},
    {cFXImages::SET_EchoLEDMeterImages, ECHO, {"LEDOff.png", "LEDOn.png"}},
    {cFXImages::SET_DimensionMeterImages, DIMENSION, {"Meter_off.png", "Meter_on.png"}},
};
#undef KV_SDRAM_METERS

const sFilesSpec LEDS[] = {
    {cFXImages::SET_ModulatorFlangerGreenLED, FLANGER, {"Flange_Green_LED_OFF.png", "Flange_Green_LED_ON.png"}},
    {cFXImages::SET_ModulatorFlangerRedLED, FLANGER, {"Flange_Red_LED_OFF.png", "Flange_Red_LED_ON.png"}},
    {cFXImages::SET_ModulatorFlangerYellowLED, FLANGER, {"Flange_Yellow_LED_OFF.png", "Flange_Yellow_LED_ON.png"}},
    // Shows red when off and green when on, from the two lit files.
    {cFXImages::SET_ModulatorFlangerRedGreenLED, FLANGER, {"Flange_Red_LED_ON.png", "Flange_Green_LED_ON.png"}},
};

template <typename tSpec, size_t N>
const tSpec *Find(const tSpec (&specs)[N], int set)
{
    for (const tSpec &spec : specs)
        if (spec.mSet == set)
            return &spec;
    return nullptr;
}

template <typename tSpec, size_t N>
QStringList Files(const tSpec (&specs)[N], int set, int count)
{
    QStringList files;
    const tSpec *spec = Find(specs, set);
    for (int i = 0; spec != nullptr && i < count && spec->mFiles[i] != nullptr; ++i)
        files << QLatin1String(spec->mFolder) + QLatin1String(spec->mFiles[i]);
    return files;
}

// Each state's up and down file.
QVector<QPair<QString, QString>> SwitchStates(int set)
{
    QVector<QPair<QString, QString>> states;
    const sSwitchSpec *spec = Find(SWITCHES, set);
    if (spec == nullptr)
        return states;
    const QString folder = QLatin1String(spec->mFolder);
    for (const QString &state : QString::fromLatin1(spec->mStates).split(QLatin1Char(';')))
    {
        const QStringList files = state.split(QLatin1Char('|'));
        states.append({folder + files.value(0), folder + files.value(files.size() > 1 ? 1 : 0)});
    }
    return states;
}
} // namespace FXImagesDetail

QStringList cFXImages::PotFiles(int set) { return FXImagesDetail::Files(FXImagesDetail::POTS, set, 4); }
QStringList cFXImages::ValueFiles(int set) { return FXImagesDetail::Files(FXImagesDetail::VALUES, set, 3); }
QStringList cFXImages::MeterFiles(int set) { return FXImagesDetail::Files(FXImagesDetail::METERS, set, 2); }
QStringList cFXImages::LEDFiles(int set) { return FXImagesDetail::Files(FXImagesDetail::LEDS, set, 2); }

QStringList cFXImages::SwitchFiles(int set)
{
    QStringList files;
    const FXImagesDetail::sSwitchSpec *spec = FXImagesDetail::Find(FXImagesDetail::SWITCHES, set);
    if (spec == nullptr)
        return files;
    const QString folder = QLatin1String(spec->mFolder);
    for (const QString &file : QString::fromLatin1(spec->mStates).split(QRegularExpression(QStringLiteral("[;|]"))))
        files << folder + file;
    return files;
}

sAffinePotImages *cFXImages::PotSet(int set)
{
    using namespace FXImagesDetail;
    const sPotSpec *spec = Find(POTS, set);
    if (spec == nullptr || set < 0 || set >= NUMBER_OF_POT_SETS)
        return nullptr;
    QMutexLocker lock(&mMutex);
    std::unique_ptr<sAffinePotImages> &kept = mPotSets[set];
    if (!kept)
    {
        const QString folder = QLatin1String(spec->mFolder);
        // Read in the set's order: body, connected body, overlay, pointer.
        const QImage body = ReadImage(folder + QLatin1String(spec->mFiles[0]));
        const QImage on = ReadImage(folder + QLatin1String(spec->mFiles[1]));
        const QImage overlay = ReadImage(folder + QLatin1String(spec->mFiles[2]));
        const QImage pointer = ReadImage(folder + QLatin1String(spec->mFiles[3]));
        kept = std::make_unique<sAffinePotImages>(body, on, overlay, pointer, spec->mSteps, spec->mStartAngle, 0, 0,
                                                  spec->mDegreesPerStep);
    }
    return kept.get();
}

cSwitchImages *cFXImages::SwitchSet(int set)
{
    using namespace FXImagesDetail;
    if (set < 0 || set >= NUMBER_OF_SWITCH_SETS || Find(SWITCHES, set) == nullptr)
        return nullptr;
    QMutexLocker lock(&mMutex);
    std::unique_ptr<cSwitchImages> &kept = mSwitchSets[set];
    if (!kept)
    {
        if (set == SET_QRV1PageSwitch)
        {
            // Its disabled look is drawn, not derived.
            const QStringList files = SwitchFiles(set);
            kept = std::make_unique<cSwitchImages>(1);
            kept->SetPixmap(0, cSwitchImages::DISPLAY_STATE_UP, ReadImage(files.value(0)));
            kept->SetPixmap(0, cSwitchImages::DISPLAY_STATE_DOWN, ReadImage(files.value(1)));
            kept->SetPixmap(0, cSwitchImages::DISPLAY_STATE_DISABLED, ReadImage(files.value(2)));
            return kept.get();
        }
        const QVector<QPair<QString, QString>> states = SwitchStates(set);
        kept = std::make_unique<cSwitchImages>(static_cast<unsigned char>(states.size()));
        for (int state = 0; state < states.size(); ++state)
        {
            // Up first; a state with one file shows it pressed too.
            const QImage up = ReadImage(states[state].first);
            kept->SetPixmap(state, cSwitchImages::DISPLAY_STATE_UP, up);
            kept->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DOWN,
                            states[state].second == states[state].first ? up : ReadImage(states[state].second));
        }
        cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(kept.get());
    }
    return kept.get();
}

sValueWidgetImages *cFXImages::ValueSet(int set)
{
    using namespace FXImagesDetail;
    const QStringList files = ValueFiles(set);
    if (files.size() != 3 || set < 0 || set >= NUMBER_OF_VALUE_SETS)
        return nullptr;
    QMutexLocker lock(&mMutex);
    std::unique_ptr<sValueWidgetImages> &kept = mValueSets[set];
    if (!kept)
    {
        kept = std::make_unique<sValueWidgetImages>();
        kept->mInactive = ReadImage(files[0]);
        kept->mActive = ReadImage(files[1]);
        kept->mDisabled = ReadImage(files[2]);
    }
    return kept.get();
}

sMeterWidgetImages *cFXImages::MeterSet(int set)
{
    const QStringList files = MeterFiles(set);
    if (files.size() != 2 || set < 0 || set >= NUMBER_OF_METER_SETS)
        return nullptr;
    QMutexLocker lock(&mMutex);
    std::unique_ptr<sMeterWidgetImages> &kept = mMeterSets[set];
    if (!kept)
    {
        kept = std::make_unique<sMeterWidgetImages>();
        kept->mInactive = ReadImage(files[0]);
        kept->mActive = ReadImage(files[1]);
    }
    return kept.get();
}

sLEDImages *cFXImages::LEDSet(int set)
{
    const QStringList files = LEDFiles(set);
    if (files.size() != 2 || set < 0 || set >= NUMBER_OF_LED_SETS)
        return nullptr;
    QMutexLocker lock(&mMutex);
    std::unique_ptr<sLEDImages> &kept = mLEDSets[set];
    if (!kept)
    {
        kept = std::make_unique<sLEDImages>();
        kept->mOff = ReadImage(files[0]);
        kept->mOn = ReadImage(files[1]);
    }
    return kept.get();
}

cFXTapNoteWidgetImages *cFXImages::GetBeatDelayNoteImages()
{
    return TapNotes(mBeatDelayNotes, QLatin1String(FXImagesDetail::BEAT_DELAY) + QStringLiteral("NoteControl/"));
}

cFXTapNoteWidgetImages *cFXImages::GetBeatDelayFractionImages()
{
    return TapNotes(mBeatDelayFractions, QLatin1String(FXImagesDetail::BEAT_DELAY) + QStringLiteral("FractionControl/"));
}

namespace FXImagesDetail
{
constexpr int ECHO_VU_FRAMES = 63;
constexpr unsigned short PULSING_LED_FRAMES = 40;
} // namespace FXImagesDetail

sVUMeterImages *cFXImages::GetEchoVUImages()
{
    using namespace FXImagesDetail;
    QMutexLocker lock(&mMutex);
    if (!mEchoVU)
    {
        // Frames are numbered from 1; the meter reads each as it needs it.
        QString names[ECHO_VU_FRAMES];
        for (int n = 1; n <= ECHO_VU_FRAMES; ++n)
            names[n - 1] = QStringLiteral(":/FXIEchoAndDelay/Echo/VUMeter/VUMeter") + QStringLiteral("_%1").arg(n) +
                           QStringLiteral(".png");
        mEchoVU = std::make_unique<sVUMeterImages>(ECHO_VU_FRAMES, &ECHO_VU_METER_LOOKUP, names);
    }
    return mEchoVU.get();
}

cSwitchImages *cFXImages::GetGatedVerbSwitch()
{
    using namespace FXImagesDetail;
    QMutexLocker lock(&mMutex);
    if (!mGatedVerbSwitch)
    {
        const QString folder = QLatin1String(GATED_VERB);
        const QImage unlit = ReadImage(folder + QStringLiteral("GV_LED_OFF.png"));
        const QImage lit = ReadImage(folder + QStringLiteral("GV_LED_ON.png"));
        const QImage down = ReadImage(folder + QStringLiteral("GV_Switch_Down.png"));
        const QImage up = ReadImage(folder + QStringLiteral("GV_Switch_UP.png"));
        const QPoint leds[3] = {QPoint(25, 5), QPoint(25, 22), QPoint(25, 39)};
        mGatedVerbSwitch = std::make_unique<cSwitchImages>(3);
        for (int state = 0; state < 3; ++state)
            for (int display : {cSwitchImages::DISPLAY_STATE_UP, cSwitchImages::DISPLAY_STATE_DOWN})
            {
                QImage composed = (display == cSwitchImages::DISPLAY_STATE_UP ? up : down)
                                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
                if (!composed.isNull())
                {
                    QPainter painter(&composed);
                    cDrawingUtility::SetHighQuality(painter);
                    for (int led = 0; led < 3; ++led)
                        painter.drawImage(leds[led], led == state ? lit : unlit);
                }
                mGatedVerbSwitch->SetPixmap(state, static_cast<cSwitchImages::eDisplayState>(display), composed);
            }
        cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(mGatedVerbSwitch.get());
    }
    return mGatedVerbSwitch.get();
}

sPulsingLEDImages *cFXImages::Pulsing(std::unique_ptr<sPulsingLEDImages> &kept, const QString &folder)
{
    if (!OnGuiThread("Pulsing LED"))
        return nullptr;
    QMutexLocker lock(&mMutex);
    if (!kept)
    {
        const QImage off = ReadImage(folder + QStringLiteral("LED_Off.png"));
        kept = std::make_unique<sPulsingLEDImages>(off, ReadImage(folder + QStringLiteral("LED_On.png")),
                                                   FXImagesDetail::PULSING_LED_FRAMES);
    }
    return kept.get();
}

sPulsingLEDImages *cFXImages::GetModulatorPhaserLED() { return Pulsing(mPhaserLED, QLatin1String(FXImagesDetail::PHASER)); }
sPulsingLEDImages *cFXImages::GetRotarySpeakerLED()
{
    return Pulsing(mRotarySpeakerLED, QLatin1String(FXImagesDetail::ROTARY_SPEAKER));
}

sMultiLEDImages *cFXImages::GetTransientMultiLED()
{
    if (!OnGuiThread("Multi-state LED"))
        return nullptr;
    QMutexLocker lock(&mMutex);
    if (!mTransientLED)
    {
        // Levels in the units of the meter value that drives the LED.
        const QString folder = QLatin1String(FXImagesDetail::TRANSIENT);
        mTransientLED = std::make_unique<sMultiLEDImages>(4);
        mTransientLED->AddTransition(ReadImage(folder + QStringLiteral("Led_Green_Off.png")), -25600, 0);
        mTransientLED->AddTransition(ReadImage(folder + QStringLiteral("Led_Green_On.png")), -7680, 1);
        mTransientLED->AddTransition(ReadImage(folder + QStringLiteral("Led_Yellow_On.png")), -3840, 2);
        mTransientLED->AddTransition(ReadImage(folder + QStringLiteral("Led_Orange_On.png")), -2560, 3);
    }
    return mTransientLED.get();
}
