// The FX artwork: every picture and image set of the FX screens, each
// loaded from the program's resources on first use and kept (a missing
// file is tried again at the next call). The UI manager holder owns the one
// instance. Image getters any thread; the tap-note sets GUI thread only.
#pragma once

#include "QVTQtGUIComponents/FXImageCatalogue.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

// The set types are only declared here. That is enough for the pointers in this header and keeps
// the definitions out of every includer. Code that looks inside a set has to include the header
// that defines its type.
class cFXTapNoteWidgetImages;
class cSwitchImages;
struct sAffinePotImages;
struct sLEDImages;
struct sMultiLEDImages;
struct sPulsingLEDImages;
struct sVUMeterImages;
struct sMeterWidgetImages;
struct sValueWidgetImages;

// The getters rest on three kinds of storage. Pictures named by a path go through Image() and are
// kept by that path. The listed control sets go through PotSet() and its siblings into arrays
// indexed by set id. Sets outside the lists have a member each. A picture leaves as a QImage value
// whose pixels are shared until someone writes, so painting on it detaches the copy and leaves the
// kept one alone. A set leaves as a raw pointer to the one kept object: callers must not delete it
// or use it after the store is gone.
class cFXImages : public QObject
{
    Q_OBJECT
public:
    // Takes no QObject parent, so the lifetime lies with whoever creates the store and not with an
    // object tree. Like the destructor it has no body here: a constructor must be able to destroy
    // the members already built, and that needs the full set types.
    cFXImages();
    // The body has to stay in a source file that sees the full definitions of the set types,
    // because each unique_ptr member deletes its object here. Defaulting it in this header would
    // not compile with the types only declared. Some sets hold pixmaps, so destroy the store on
    // the GUI thread while the application object still exists.
    ~cFXImages() override;

    // A compile-time constant, so other code can size an array or bound a loop with it without
    // having a store. A loop that starts at 0 and stays below it visits 0 to 35.
    static constexpr int NUMBER_OF_UNIT_TYPES = 36;

    // By FX unit type: the front-panel logo and the FX unit button's lit
    // and unlit pictures. A type without pictures of its own is traced and
    // has the empty slot's labels (its lit label for the logo too).
    QImage GetFXUnitLogo(int unitType);
    // The unit type is not the model number that Standard() takes. There are 36 unit types, but
    // only 18 models are listed under the standard rule, so the two numberings must not be mixed,
    // although both are plain ints and the compiler would accept either.
    QImage GetFXUnitButtonLogoOn(int unitType);
    QImage GetFXUnitButtonLogoOff(int unitType);
    // The empty slot's.
    QImage GetNullUnitLogo();
    QImage GetNullUnitLabelOn();
    QImage GetNullUnitLabelOff();
    QImage GetFXUnitLabelNumberOn();
    QImage GetFXUnitLabelNumberOff();
    QImage GetNullFXUnitBackground();
    QImage GetNullFXUnitThumbnail();
    QImage GetNullBackpanelSystemFXBackground();
    QImage GetNullBackpanelInsertFXBackground();
    QImage GetNullBackpanelExpandedIOBackground();
    // The dynamic-EQ band controls of the dynamics page: the cut/boost pot
    // and the frequency box, drawn on first use; owned by the store.
    const sAffinePotImages *GetDynamicEQTFTControlAffinePot();
    // The result is const, unlike the sets from the lists further down: the same object is handed
    // to every caller, so none of them can alter it for the others through this pointer.
    const sValueWidgetImages *GetDynamicEQTFTControlImages();

    // The six standard pictures of the models that follow the one rule.
#define KV_FX_STANDARD_SIX(Model)                                                                                      \
    QImage Get##Model##Logo() { return Standard(FXImageCatalogue::STANDARD_##Model, FXImageCatalogue::ELEMENT_LOGO); }   \
    QImage Get##Model##BackpanelSystemFXBackground()                                                                   \
    {                                                                                                                  \
        return Standard(FXImageCatalogue::STANDARD_##Model, FXImageCatalogue::ELEMENT_SYSTEM_REAR);                    \
    }                                                                                                                  \
    QImage Get##Model##BackpanelInsertFXBackground()                                                                   \
    {                                                                                                                  \
        return Standard(FXImageCatalogue::STANDARD_##Model, FXImageCatalogue::ELEMENT_INSERT_REAR);                    \
    }                                                                                                                  \
    QImage Get##Model##ButtonOFF()                                                                                     \
    {                                                                                                                  \
        return Standard(FXImageCatalogue::STANDARD_##Model, FXImageCatalogue::ELEMENT_BUTTON_OFF);                     \
    }                                                                                                                  \
    QImage Get##Model##ButtonON()                                                                                      \
    {                                                                                                                  \
        return Standard(FXImageCatalogue::STANDARD_##Model, FXImageCatalogue::ELEMENT_BUTTON_ON);                      \
    }                                                                                                                  \
    QImage Get##Model##FXUnitBackground()                                                                              \
    {                                                                                                                  \
        return Standard(FXImageCatalogue::STANDARD_##Model, FXImageCatalogue::ELEMENT_FRONT);                          \
    }
    // Each use writes six inline getters. The model name is pasted into both the getter's name and
    // the catalogue's enumerator: Echo gives GetEchoButtonON(), which returns
    // Standard(STANDARD_Echo, ELEMENT_BUTTON_ON). A model added here therefore needs a STANDARD_
    // enumerator of exactly the same spelling in FXImageCatalogue, or the header stops compiling.
    KV_FX_STANDARD_SIX(ModulatorSymph)
    KV_FX_STANDARD_SIX(ModulatorChorus)
    KV_FX_STANDARD_SIX(ModulatorFlanger)
    KV_FX_STANDARD_SIX(ModulatorPhaser)
    KV_FX_STANDARD_SIX(SubHarmonic)
    KV_FX_STANDARD_SIX(GatedVerb)
    KV_FX_STANDARD_SIX(VocalShift)
    KV_FX_STANDARD_SIX(PitchDoubler)
    KV_FX_STANDARD_SIX(RotarySpeaker)
    KV_FX_STANDARD_SIX(DeEsser)
    KV_FX_STANDARD_SIX(MultiBCompThree)
    KV_FX_STANDARD_SIX(MultiBCompFour)
    KV_FX_STANDARD_SIX(DynamicEQ)
    KV_FX_STANDARD_SIX(Distortion)
    KV_FX_STANDARD_SIX(Transient)
    KV_FX_STANDARD_SIX(BeatDelay)
    KV_FX_STANDARD_SIX(TapeDelay)
    KV_FX_STANDARD_SIX(Echo)
#undef KV_FX_STANDARD_SIX
    // One of the standard six pictures.
    QImage Standard(int model, int element);

    // The bucket-brigade delay's panel: images come back as shared copies,
    // sets as pointers the store keeps. A missing file gives a null image,
    // tried again at the next call.
    QImage GetBucketBrigadeFXUnitBackground();
    // This model offers the same six kinds of picture as the standard models, under the same
    // naming pattern, but it is not in the KV_FX_STANDARD_SIX list. Its getters are declared one
    // by one and have no STANDARD_ number in this header.
    QImage GetBucketBrigadeLogo();
    QImage GetBucketBrigadeButtonON();
    QImage GetBucketBrigadeButtonOFF();
    QImage GetBucketBrigadeBackpanelSystemFXBackground();
    QImage GetBucketBrigadeBackpanelInsertFXBackground();
    QImage GetBucketBrigadeLabel_L();
    QImage GetBucketBrigadeLabel_R();
    QImage GetBucketBrigadeLabel_L_TAP();
    QImage GetBucketBrigadeLabel_R_TAP();
    QImage GetBucketBrigadeLabel_TAP();
    QImage GetBucketBrigadeLabel_ms();
    QImage GetBucketBrigadeLabel_BPM();
    QImage GetBucketBrigadeLabel_Fraction();
    QImage GetBucketBrigadeLabel_Note();
    // The pot, tap, switch and meter sets of this panel have no SET_ id. Each has an owning member
    // of its own, such as mBucketBrigadeSmallPot, so PotSet() and its siblings cannot reach them,
    // and a loop over the set ids passes them by.
    sAffinePotImages *GetBucketBrigadeSmallTFTControlAffinePot();
    sAffinePotImages *GetBucketBrigadeLargeTFTControlAffinePot();
    sValueWidgetImages *GetBucketBrigadeTapImages();
    cSwitchImages *GetBucketBrigadeSquareSwitch();
    cSwitchImages *GetBucketBrigadeVerticalTwoSwitch();
    cSwitchImages *GetBucketBrigadeVerticalThreeSwitch();
    sMeterWidgetImages *GetBucketBrigadeMeterImages();
    // GUI thread only: the sets hold pixmaps.
    cFXTapNoteWidgetImages *GetBucketBrigadeNoteImages();
    cFXTapNoteWidgetImages *GetBucketBrigadeFractionImages();

    // The panels' control sets, by kind. Each getter builds its set once
    // from its own files and keeps it; the store owns every set.
#define KV_FX_POT_SETS(X)                                                                                              \
    X(DigitalDelayTFTControlAffinePot)                                                                                 \
    X(DigitalDelayTFTControlAffineRotary)                                                                              \
    X(ModulatorSymphAffinePot)                                                                                         \
    X(ModulatorDoublerRedAffinePot)                                                                                    \
    X(ModulatorDoublerBlueAffinePot)                                                                                   \
    X(ModulatorChorusBigAffinePot)                                                                                     \
    X(ModulatorChorusSmallAffinePot)                                                                                   \
    X(ModulatorFlangerAffinePot)                                                                                       \
    X(GatedVerbAffinePot)                                                                                              \
    X(GatedVerb360AffinePot)                                                                                           \
    X(ModulatorPhaserAffinePot)                                                                                        \
    X(ModulatorPhaser180AffinePot)                                                                                     \
    X(ModulatorPhaser150AffinePot)                                                                                     \
    X(VocalShiftAffinePot)                                                                                             \
    X(VocalShiftSmallAffinePot)                                                                                        \
    X(RotarySpeakerAffinePot)                                                                                          \
    X(DeEsserRedAffinePot)                                                                                             \
    X(DeEsserGreenAffinePot)                                                                                           \
    X(DeEsserBlackAffinePot)                                                                                           \
    X(DistortionRedAffinePot)                                                                                          \
    X(TransientLargeAffinePot)                                                                                         \
    X(TransientSmallAffinePot)                                                                                         \
    X(BeatDelayTFTControlAffinePot)                                                                                    \
    X(EchoAffinePot)                                                                                                   \
    X(EchoLargeAffinePot)
// One X line is all this header needs for a new set: the id, the getter and the slot in the array
// follow from it. A name must be unique across all five lists, not just within its own, because
// the ids are unscoped enumerators of one class. The same name in two lists would define its SET_
// id twice and fail to compile.
#define KV_FX_SWITCH_SETS(X)                                                                                           \
    X(DigitalDelayScatterSwitch)                                                                                       \
    X(DigitalDelayLinkSwitch)                                                                                          \
    X(DoublerHorizontalSwitch)                                                                                         \
    X(ChorusVerticalSwitch)                                                                                            \
    X(ChorusHorizontalSwitch)                                                                                          \
    X(ModulatorFlangerSwitch)                                                                                          \
    X(QRV1ExpertSwitch)                                                                                                \
    X(QRV1PageSwitch)                                                                                                  \
    X(SubHarmonicSwitch)                                                                                               \
    X(ModulatorPhaserSwitch)                                                                                           \
    X(VocalShiftSwitch)                                                                                                \
    X(PitchDoublerSwitch)                                                                                              \
    X(RotarySpeakerOnOffSwitch)                                                                                        \
    X(RotarySpeakerCurrentSwitch)                                                                                      \
    X(RotarySpeakerThreeStateSwitch)                                                                                   \
    X(DeEsserSwitch)                                                                                                   \
    X(DeEsserFilterSwitch)                                                                                             \
    X(DeEsserListenSwitch)                                                                                             \
    X(MBCGreyGreenMomentrySwitch)                                                                                      \
    X(MBCGreyGreenLatchingSwitch)                                                                                      \
    X(MBCGreyRedLatchingSwitch)                                                                                        \
    X(MBCPFLSwitch)                                                                                                    \
    X(MBCInSwitch)                                                                                                     \
    X(MBCLinkSwitch)                                                                                                   \
    X(MBCRelativeSwitch)                                                                                               \
    X(DynamicEQGreySwitch)                                                                                             \
    X(DynamicEQGreyGreenSwitch)                                                                                        \
    X(DynamicEQGreyRedSwitch)                                                                                          \
    X(DynamicEQInSwitch)                                                                                               \
    X(DynamicEQReleaseSwitch)                                                                                          \
    X(DynamicEQAboveBelowSwitch)                                                                                       \
    X(DistortionSwitch)                                                                                                \
    X(TransientGreenSwitch)                                                                                            \
    X(TransientYellowSwitch)                                                                                           \
    X(TransientToggleSwitch)                                                                                           \
    X(BeatDelayLinkSwitch)                                                                                             \
    X(BeatDelayScatterSwitch)                                                                                          \
    X(BeatDelayVerticalSwitch)                                                                                         \
    X(EchoNoiseSwitch)                                                                                                 \
    X(DimensionSwitch1)                                                                                                \
    X(DimensionSwitch2)                                                                                                \
    X(DimensionSwitch3)                                                                                                \
    X(DimensionSwitch4)                                                                                                \
    X(DimensionSwitchE)                                                                                                \
    X(DimensionOffSwitch)                                                                                              \
    X(DimensionInsertSendSwitch)
// The lines of a list are joined by their closing backslashes, and the last line has none. To
// append an entry, give the line before it a backslash. Do not put a // comment inside a list:
// lines are joined before comments are removed, so the comment would swallow every entry after it.
#define KV_FX_VALUE_SETS(X)                                                                                            \
    X(DigitalDelayTapImages)                                                                                           \
    X(QRV1MainTFTControlImages)                                                                                        \
    X(QRV1DarkTFTControlImages)                                                                                        \
    X(MBCFrequencyTFTControlImages)                                                                                    \
    X(MBCSmallTFTControlImages)                                                                                        \
    X(MBCSquareTFTControlImages)                                                                                       \
    X(MBCAttackRelTFTControlImages)                                                                                    \
    X(MBCTrimTFTControlImages)                                                                                         \
    X(DynamicEQSmallTFTControlImages)                                                                                  \
    X(DynamicEQSquareTFTControlImages)                                                                                 \
    X(BeatDelayTapImages)
// The position in the list is the id, counted from 0: DigitalDelayMeterImages is 0,
// SDRAMTestPassedMeterImages is 2 and DimensionMeterImages is 18, which makes NUMBER_OF_METER_SETS
// 19. An entry put in the middle moves all later ids up by one, so refer to sets by their SET_
// names and do not store the numbers.
#define KV_FX_METER_SETS(X)                                                                                            \
    X(DigitalDelayMeterImages)                                                                                         \
    X(SubHarmonicMeterImages)                                                                                          \
    X(SDRAMTestPassedMeterImages)                                                                                      \
    X(SDRAMTestFailedMeterImages)                                                                                      \
    X(SDRAMTestRunningMeterImages)                                                                                     \
    X(SDRAMTestV2PassedMeterImages)                                                                                    \
    X(SDRAMTestV2FailedMeterImages)                                                                                    \
    X(SDRAMTestV2RunningMeterImages)                                                                                   \
    X(SDRAMTestV3PassedMeterImages)                                                                                    \
    X(SDRAMTestV3FailedMeterImages)                                                                                    \
    X(SDRAMTestV3RunningMeterImages)                                                                                   \
    X(SDRAMTestV4PassedMeterImages)                                                                                    \
    X(SDRAMTestV4FailedMeterImages)                                                                                    \
    X(SDRAMTestV4RunningMeterImages)                                                                                   \
    X(DeEsserMeterImages)                                                                                              \
    X(TransientMeterImages)                                                                                            \
    X(BeatDelayMeterImages)                                                                                            \
    X(EchoLEDMeterImages)                                                                                              \
    X(DimensionMeterImages)
#define KV_FX_LED_SETS(X)                                                                                              \
    X(ModulatorFlangerGreenLED)                                                                                        \
    X(ModulatorFlangerRedLED)                                                                                          \
    X(ModulatorFlangerYellowLED)                                                                                       \
    X(ModulatorFlangerRedGreenLED)

// The comma belongs to the macro, since the lists put nothing between their entries. It also
// separates the last id from the NUMBER_OF_ enumerator that follows in each enum.
#define KV_FX_SET_ID(Name) SET_##Name,
    // The enum is unscoped on purpose of use: its ids convert to int by themselves, both as the
    // argument of PotSet() and as an array index. The count has to stay last, because its value is
    // the number of ids before it and it sizes mPotSets. With the 25 pots listed, the ids run from
    // 0 to 24 and the count is 25.
    enum ePotSet { KV_FX_POT_SETS(KV_FX_SET_ID) NUMBER_OF_POT_SETS };
    enum eSwitchSet { KV_FX_SWITCH_SETS(KV_FX_SET_ID) NUMBER_OF_SWITCH_SETS };
    enum eValueSet { KV_FX_VALUE_SETS(KV_FX_SET_ID) NUMBER_OF_VALUE_SETS };
    enum eMeterSet { KV_FX_METER_SETS(KV_FX_SET_ID) NUMBER_OF_METER_SETS };
    // The shortest list shows the result in full: ModulatorFlangerGreenLED gets 0, RedLED 1,
    // YellowLED 2 and RedGreenLED 3, each with SET_ and the model name in front.
    // NUMBER_OF_LED_SETS becomes 4, so mLEDSets has four slots.
    enum eLEDSet { KV_FX_LED_SETS(KV_FX_SET_ID) NUMBER_OF_LED_SETS };
#undef KV_FX_SET_ID
// The listed name is pasted twice, once into the getter and once into the id. EchoAffinePot gives
// GetEchoAffinePot(), which returns PotSet(SET_EchoAffinePot), that is PotSet(23). The getters
// hold no logic of their own, so a change to how sets are built or kept belongs in PotSet() and
// its siblings.
#define KV_FX_POT_GETTER(Name) sAffinePotImages *Get##Name() { return PotSet(SET_##Name); }
#define KV_FX_SWITCH_GETTER(Name) cSwitchImages *Get##Name() { return SwitchSet(SET_##Name); }
#define KV_FX_VALUE_GETTER(Name) sValueWidgetImages *Get##Name() { return ValueSet(SET_##Name); }
#define KV_FX_METER_GETTER(Name) sMeterWidgetImages *Get##Name() { return MeterSet(SET_##Name); }
#define KV_FX_LED_GETTER(Name) sLEDImages *Get##Name() { return LEDSet(SET_##Name); }
    // Here the lists turn into member functions. The getter macros are undefined right afterwards,
    // but the five list macros stay defined, so their names are taken in every file that includes
    // this header.
    KV_FX_POT_SETS(KV_FX_POT_GETTER)
    KV_FX_SWITCH_SETS(KV_FX_SWITCH_GETTER)
    KV_FX_VALUE_SETS(KV_FX_VALUE_GETTER)
    KV_FX_METER_SETS(KV_FX_METER_GETTER)
    KV_FX_LED_SETS(KV_FX_LED_GETTER)
#undef KV_FX_POT_GETTER
#undef KV_FX_SWITCH_GETTER
#undef KV_FX_VALUE_GETTER
#undef KV_FX_METER_GETTER
#undef KV_FX_LED_GETTER
    sAffinePotImages *PotSet(int set);
    // Takes an id from eSwitchSet, 0 to NUMBER_OF_SWITCH_SETS - 1. The parameter is a plain int,
    // so the compiler does not notice an id from another list. SET_DigitalDelayTFTControlAffinePot
    // and SET_DigitalDelayScatterSwitch are both 0, for example, and passing the pot's id here
    // would ask for the scatter switch.
    cSwitchImages *SwitchSet(int set);
    sValueWidgetImages *ValueSet(int set);
    sMeterWidgetImages *MeterSet(int set);
    sLEDImages *LEDSet(int set);
    // The files a set reads, in the order it reads them (tests check the
    // paths against the resources).
    static QStringList PotFiles(int set);
    // The file lists are static: they can be asked for without a store, and they neither load a
    // picture nor touch what a store keeps. The id has the same range as for SwitchSet().
    static QStringList SwitchFiles(int set);
    static QStringList ValueFiles(int set);
    static QStringList MeterFiles(int set);
    static QStringList LEDFiles(int set);

    // The memory-test panels: four models, one folder each, the same file
    // names. Their logo is drawn by no one: a null image.
#define KV_FX_SDRAM_PICTURES(Model, Folder)                                                                            \
    QImage Get##Model##Logo() { return Image(QStringLiteral(":/FXISDRAMTest/" Folder "/SDRAM_Logo.png")); }            \
    QImage Get##Model##ButtonOFF() { return Image(QStringLiteral(":/FXISDRAMTest/" Folder "/SDRAM_OFF.png")); }        \
    QImage Get##Model##ButtonON() { return Image(QStringLiteral(":/FXISDRAMTest/" Folder "/SDRAM_ON.png")); }          \
    QImage Get##Model##FXUnitBackground()                                                                              \
    {                                                                                                                  \
        return Image(QStringLiteral(":/FXISDRAMTest/" Folder "/SDRAMFXUnitBackground.png"));                           \
    }
    // The folder must be a string literal, because it is joined with the literals on either side
    // of it at compile time. SDRAMTestV2 makes GetSDRAMTestV2ButtonON() read
    // :/FXISDRAMTest/SDRAMTestV2/SDRAM_ON.png. Since the file names are the same for each model,
    // the folder alone keeps their pictures apart, and a wrong folder would silently show another
    // model's.
    KV_FX_SDRAM_PICTURES(SDRAMTest, "SDRAMTest")
    KV_FX_SDRAM_PICTURES(SDRAMTestV2, "SDRAMTestV2")
    KV_FX_SDRAM_PICTURES(SDRAMTestV3, "SDRAMTestV3")
    KV_FX_SDRAM_PICTURES(SDRAMTestV4, "SDRAMTestV4")
#undef KV_FX_SDRAM_PICTURES

    // The logos and FX unit buttons that follow no rule (the digital
    // delays' logo is not among the resources: a null image).
    QImage GetDDSubTsLogo() { return Image(QStringLiteral(":/FXIDigitalDelay/DigitalDelay/2TapDelay_Logo.png")); }
    // The path is the only link between a getter and its picture. The compiler does not check it:
    // a misspelt path builds and gives a null image at run time. Resource paths are
    // case-sensitive, so ON and On are different files. Getters with the same path share one kept
    // image.
    QImage GetDDSubTsButtonOFF() { return Image(QStringLiteral(":/FXIDigitalDelay/DigitalDelay/DD_SubTs_Button_OFF.png")); }
    QImage GetDDSubTsButtonON() { return Image(QStringLiteral(":/FXIDigitalDelay/DigitalDelay/DD_SubTs_Button_ON.png")); }
    QImage GetQRV1Logo() { return Image(QStringLiteral(":/FXImages/QRV1/QRV_Logo.png")); }
    QImage GetQRV1ButtonOFF() { return Image(QStringLiteral(":/FXImages/QRV1/QRV_Button_OFF.png")); }
    QImage GetQRV1ButtonON() { return Image(QStringLiteral(":/FXImages/QRV1/QRV_Button_ON.png")); }
    QImage GetModulatorDoublerLogo() { return Image(QStringLiteral(":/FXIModulator/Modulator/Doubler/ADT-Doubler_Logo.png")); }
    QImage GetModulatorDoublerButtonOFF() { return Image(QStringLiteral(":/FXIModulator/Modulator/Doubler/ADT_OFF_But.png")); }
    QImage GetModulatorDoublerButtonON() { return Image(QStringLiteral(":/FXIModulator/Modulator/Doubler/ADT_ON_But.png")); }
    QImage GetFXVersion3FXUnitLabelTextOff() { return Image(QStringLiteral(":/FXImages/FXVersion3/FX_V3_OFF_But.png")); }
    QImage GetFXVersion3FXUnitLabelTextOn() { return Image(QStringLiteral(":/FXImages/FXVersion3/FX_V3_ON_But.png")); }

    // Single pictures of the panels beyond the standard six.
    QImage GetDigitalDelaySubTsBackpanelSystemFXBackground() { return Image(QStringLiteral(":/FXIDigitalDelay/DigitalDelay/2TapDelay_Rear.png")); }
    // The system and insert views of a model's rear are separate pictures. For this delay, the
    // QRV1 and the doubler, the insert picture carries the system picture's name with _02 added,
    // so the two are easily swapped when a line is copied.
    QImage GetDigitalDelaySubTsBackpanelInsertFXBackground() { return Image(QStringLiteral(":/FXIDigitalDelay/DigitalDelay/2TapDelay_Rear_02.png")); }
    QImage GetDigitalDelaySubTsFXUnitBackground() { return Image(QStringLiteral(":/FXIDigitalDelay/DigitalDelay/DigitalDelaySubTsFXUnitBackground.png")); }
    // The stereo delay has only this front picture of its own among the getters here. The file
    // lies in the same folder as those of the DigitalDelaySubTs getters.
    QImage GetStereoDelayFXUnitBackground() { return Image(QStringLiteral(":/FXIDigitalDelay/DigitalDelay/StereoDelayFXUnitBackground.png")); }
    QImage GetQRV1PageNameSpacer() { return Image(QStringLiteral(":/FXImages/QRV1/QRV1PageNameSpacer_light.png")); }
    // The file's name says nothing of its use; this getter is what ties it to the front panel.
    // Keep that in mind before renaming or removing the resource.
    QImage GetQRV1FXUnitBackground() { return Image(QStringLiteral(":/FXImages/QRV1/p2.png")); }
    QImage GetQRV1BackpanelSystemFXBackground() { return Image(QStringLiteral(":/FXImages/QRV1/QRV_Rear_04.png")); }
    QImage GetQRV1BackpanelInsertFXBackground() { return Image(QStringLiteral(":/FXImages/QRV1/QRV_Rear_04_02.png")); }
    QImage GetModulatorDoublerFXUnitBackground()
    {
        return Image(QStringLiteral(":/FXIModulator/Modulator/Doubler/ADT-Doubler_Faceplate.png"));
    }
    QImage GetModulatorDoublerBackpanelSystemFXBackground()
    {
        return Image(QStringLiteral(":/FXIModulator/Modulator/Doubler/ADT-Doubler_Rear.png"));
    }
    QImage GetModulatorDoublerBackpanelInsertFXBackground()
    {
        return Image(QStringLiteral(":/FXIModulator/Modulator/Doubler/ADT-Doubler_Rear_02.png"));
    }
    QImage GetPitchDoublerBlockingImage() { return Image(QStringLiteral(":/FXImages/PitchDoubler/PitchDoubler_Shade.png")); }
    QImage GetPitchDoublerFaderImage() { return Image(QStringLiteral(":/FXImages/PitchDoubler/PitchDoubler_Fader.png")); }
    QImage GetPitchDoublerFaderTFTImage() { return Image(QStringLiteral(":/FXImages/PitchDoubler/PitchDoubler_Fader_Select.png")); }
    // The spelling in the path has to equal the resource's name letter for letter, so the file,
    // its resource entry and this literal can only be renamed together.
    QImage GetRotarySpeakerSeperationActiveImage() { return Image(QStringLiteral(":/FXImages/RotarySpeaker/SpereationActive.png")); }
    QImage GetMBCAttackRelPanelFade() { return Image(QStringLiteral(":/FXIMBCompDynEQ/MultiBandCompressor/AttackRelPanelFade.png")); }
    QImage GetMBCBandPanelFade() { return Image(QStringLiteral(":/FXIMBCompDynEQ/MultiBandCompressor/BandPanelFade.png")); }
    QImage GetMultiBCompLargeGraphBackground() { return Image(QStringLiteral(":/FXIMBCompDynEQ/MultiBandCompressor/LargeGraphBackground.png")); }
    QImage GetDynamicEQPotMarks() { return Image(QStringLiteral(":/FXIMBCompDynEQ/DynamicEQ/Pot/Marks.png")); }
    QImage GetDynamicEQPanelFade() { return Image(QStringLiteral(":/FXIMBCompDynEQ/DynamicEQ/Fade.png")); }
    QImage GetDynamicEQLargeGraphBackground() { return Image(QStringLiteral(":/FXIMBCompDynEQ/DynamicEQ/LargeGraphBackground.png")); }
    QImage GetTransientPanelFade() { return Image(QStringLiteral(":/FXIDistTrans/TransientDesigner/ShadowAlpha.png")); }
    // The five box getters differ in two letters, both in the name and in the file. Exchanging two
    // of them still compiles and merely shows the wrong box, so check each pair of letters when
    // editing.
    QImage GetMultiBCompHFAttackBox() { return Image(QStringLiteral(":/FXIMBCompDynEQ/MultiBandCompressor/HFAttackBox.png")); }
    QImage GetMultiBCompHMAttackBox() { return Image(QStringLiteral(":/FXIMBCompDynEQ/MultiBandCompressor/HMAttackBox.png")); }
    QImage GetMultiBCompLFAttackBox() { return Image(QStringLiteral(":/FXIMBCompDynEQ/MultiBandCompressor/LFAttackBox.png")); }
    QImage GetMultiBCompLMAttackBox() { return Image(QStringLiteral(":/FXIMBCompDynEQ/MultiBandCompressor/LMAttackBox.png")); }
    QImage GetMultiBCompMFAttackBox() { return Image(QStringLiteral(":/FXIMBCompDynEQ/MultiBandCompressor/MFAttackBox.png")); }
    // The plain, active and disabled looks are three whole pictures. The store knows nothing of a
    // control's state; the caller chooses the getter that fits it.
    QImage GetFXVersion3_TFT_Control() { return Image(QStringLiteral(":/FXImages/FXVersion3/TFTControl.png")); }
    QImage GetFXVersion3_TFT_Control_Active() { return Image(QStringLiteral(":/FXImages/FXVersion3/TFTControlActive.png")); }
    QImage GetFXVersion3_TFT_Control_Disabled() { return Image(QStringLiteral(":/FXImages/FXVersion3/TFTControlDisabled.png")); }
    QImage GetEchoVUCompoundBackground() { return Image(QStringLiteral(":/FXIEchoAndDelay/Echo/VUCompoundBackground.png")); }
    // These labels have the same endings as the bucket-brigade ones but come from their own
    // folder, so a change to one panel's artwork leaves the other alone. There is no ms or BPM
    // label here, which the bucket-brigade panel does have.
    QImage GetBeatDelayLabel_L() { return Image(QStringLiteral(":/FXIEchoAndDelay/BeatDelay/Label_L.png")); }
    QImage GetBeatDelayLabel_R() { return Image(QStringLiteral(":/FXIEchoAndDelay/BeatDelay/Label_R.png")); }
    QImage GetBeatDelayLabel_L_TAP() { return Image(QStringLiteral(":/FXIEchoAndDelay/BeatDelay/Label_L_TAP.png")); }
    QImage GetBeatDelayLabel_R_TAP() { return Image(QStringLiteral(":/FXIEchoAndDelay/BeatDelay/Label_R_TAP.png")); }
    QImage GetBeatDelayLabel_TAP() { return Image(QStringLiteral(":/FXIEchoAndDelay/BeatDelay/Label_TAP.png")); }
    QImage GetBeatDelayLabel_Note() { return Image(QStringLiteral(":/FXIEchoAndDelay/BeatDelay/Label_Note.png")); }
    QImage GetBeatDelayLabel_Fraction() { return Image(QStringLiteral(":/FXIEchoAndDelay/BeatDelay/Label_Fraction.png")); }
    // This model has all six standard kinds of picture, but it is read by path and not through
    // Standard(). Its front and rears are called Front.png, Rear1.png for the system view and
    // Rear2.png for the insert view.
    QImage GetDimensionLogo() { return Image(QStringLiteral(":/FXIDimension/Dimension/Dimension_Logo.png")); }
    QImage GetDimensionButtonOFF() { return Image(QStringLiteral(":/FXIDimension/Dimension/Dimension_OFF_But.png")); }
    QImage GetDimensionButtonON() { return Image(QStringLiteral(":/FXIDimension/Dimension/Dimension_ON_But.png")); }
    QImage GetDimensionFXUnitBackground() { return Image(QStringLiteral(":/FXIDimension/Dimension/Front.png")); }
    QImage GetDimensionBackpanelSystemFXBackground() { return Image(QStringLiteral(":/FXIDimension/Dimension/Rear1.png")); }
    QImage GetDimensionBackpanelInsertFXBackground() { return Image(QStringLiteral(":/FXIDimension/Dimension/Rear2.png")); }

    // The echo's VU frames, read by the meter as it shows them.
    sVUMeterImages *GetEchoVUImages();
    // The gated reverb's lever with its three position LEDs.
    cSwitchImages *GetGatedVerbSwitch();
    // GUI thread only: these sets hold pixmaps.
    cFXTapNoteWidgetImages *GetBeatDelayNoteImages();
    cFXTapNoteWidgetImages *GetBeatDelayFractionImages();
    sPulsingLEDImages *GetModulatorPhaserLED();
    sPulsingLEDImages *GetRotarySpeakerLED();
    sMultiLEDImages *GetTransientMultiLED();

    // How many times a file was read (tests count reads per role).
    int GetFileReads(const QString &path) const;

private:
    // The values tell ByType() which of a unit type's pictures is wanted, one for each of the
    // three public getters that take a unit type. They are separate from the catalogue's ELEMENT_
    // values and must not be passed to Standard().
    enum eByType
    {
        LOGO,
        BUTTON_ON,
        BUTTON_OFF
    };
    // Both arguments are plain ints, so exchanging them compiles. The unit type comes first, the
    // eByType value second.
    QImage ByType(int unitType, int which);
    // The caller passes the member that keeps the picture, by reference, so one helper can serve
    // several rear panels. It gets no path and no panel number: the slot is its only argument.
    QImage NullRearPanel(QImage &kept);
    // Loads and keeps the file's image; the lock is taken here.
    QImage Image(const QString &path);
    QImage ReadImage(const QString &path);
    // The owning pointer comes in by reference so that the finished set can be stored in the
    // caller's member, while the raw pointer returned carries no ownership. Pass the member
    // itself: a set stored in a local unique_ptr would be deleted on return and leave the result
    // dangling.
    sAffinePotImages *Pot(std::unique_ptr<sAffinePotImages> &kept, const QString &folder, const char *body,
                          const char *on, const char *pointer);
    // The list may have any length, so the same helper can serve two-state and three-state
    // switches. The names are in a fixed order, which the caller decides. The array behind an
    // initializer_list lasts only for the call, so the list itself must not be kept.
    cSwitchImages *Switch(std::unique_ptr<cSwitchImages> &kept, const QString &folder,
                          std::initializer_list<const char *> states);
    // Guards the sets that hold pixmaps, which Qt allows only on the GUI thread. It is static and
    // touches nothing of the store, so it can be asked before any lock is taken. The bool is there
    // to be tested: a caller has to turn back on false before it creates a pixmap.
    static bool OnGuiThread(const char *what);
    // The set holds pixmaps, so the GUI-thread rule of its public getters applies to this helper
    // too. The folder is what tells one pulsing LED's files from another's.
    sPulsingLEDImages *Pulsing(std::unique_ptr<sPulsingLEDImages> &kept, const QString &folder);
    // One helper for several tap-note sets, told apart by folder and by the member that owns the
    // result. GUI thread only, like the getters that return these sets.
    cFXTapNoteWidgetImages *TapNotes(std::unique_ptr<cFXTapNoteWidgetImages> &kept, const QString &folder);

    // Guards what the store fills in on first use, since picture getters may be called from
    // several threads at once. It is mutable so that the const GetFileReads() can lock it. A
    // QMutex is not recursive by default: code that already holds it must not call Image(), which
    // takes it again and would wait for ever.
    mutable QMutex mMutex;
    // Keyed by the full resource path. Callers get copies and never a reference into the hash,
    // because an insertion by another thread could invalidate such a reference. A copy costs
    // little, as the pixels are shared.
    QHash<QString, QImage> mImages;
    // Uses the same paths as mImages for its keys, but holds counts and no pictures, so a repeated
    // read of one file can be seen even though only one image is kept for it.
    QHash<QString, int> mReads;
    // From here to mBucketBrigadeFractions each pointer belongs to one bucket-brigade getter and
    // is null until the set is first built. Once handed out, a set must not be reset or replaced,
    // since callers hold raw pointers to it.
    std::unique_ptr<sAffinePotImages> mBucketBrigadeSmallPot;
    std::unique_ptr<sAffinePotImages> mBucketBrigadeLargePot;
    std::unique_ptr<sValueWidgetImages> mBucketBrigadeTap;
    std::unique_ptr<cSwitchImages> mBucketBrigadeSquare;
    std::unique_ptr<cSwitchImages> mBucketBrigadeVerticalTwo;
    std::unique_ptr<cSwitchImages> mBucketBrigadeVerticalThree;
    std::unique_ptr<sMeterWidgetImages> mBucketBrigadeMeter;
    std::unique_ptr<cFXTapNoteWidgetImages> mBucketBrigadeNotes;
    std::unique_ptr<cFXTapNoteWidgetImages> mBucketBrigadeFractions;
    // The five arrays are sized by the counts that close their enums, so they grow with the lists.
    // An id is valid only in the array of its own kind: index 4 is the last LED plus one, yet a
    // normal slot in the other four. Slots start null and stay so until their set is asked for.
    std::unique_ptr<sAffinePotImages> mPotSets[NUMBER_OF_POT_SETS];
    std::unique_ptr<cSwitchImages> mSwitchSets[NUMBER_OF_SWITCH_SETS];
    std::unique_ptr<sValueWidgetImages> mValueSets[NUMBER_OF_VALUE_SETS];
    std::unique_ptr<sMeterWidgetImages> mMeterSets[NUMBER_OF_METER_SETS];
    std::unique_ptr<sLEDImages> mLEDSets[NUMBER_OF_LED_SETS];
    // The members from here to mTransientLED belong to sets with getters of their own, outside the
    // lists. As with the arrays, null means not built yet, and the object must stay in place once
    // its pointer has been given out.
    std::unique_ptr<sVUMeterImages> mEchoVU;
    std::unique_ptr<cSwitchImages> mGatedVerbSwitch;
    std::unique_ptr<cFXTapNoteWidgetImages> mBeatDelayNotes;
    std::unique_ptr<cFXTapNoteWidgetImages> mBeatDelayFractions;
    std::unique_ptr<sPulsingLEDImages> mPhaserLED;
    std::unique_ptr<sPulsingLEDImages> mRotarySpeakerLED;
    std::unique_ptr<sMultiLEDImages> mTransientLED;
    // The three empty rear panels, kept apart from mImages and not reachable by a path. They start
    // as null images, which is how an unfilled slot can be told from a finished picture.
    QImage mNullSystemRear;
    QImage mNullInsertRear;
    QImage mNullExpandedIORear;
    // These two are shared_ptr where the other sets are unique_ptr, so a second owner could keep
    // one alive beyond the store. The raw pointers from the getters are no such share: they end
    // with the last owner.
    std::shared_ptr<sAffinePotImages> mDynamicEQPot;
    std::shared_ptr<sValueWidgetImages> mDynamicEQBox;
};
