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

#include <memory>

class cFXTapNoteWidgetImages;
class cSwitchImages;
struct sAffinePotImages;
struct sMeterWidgetImages;
struct sValueWidgetImages;

class cFXImages : public QObject
{
    Q_OBJECT
public:
    cFXImages();
    ~cFXImages() override;

    static constexpr int NUMBER_OF_UNIT_TYPES = 36;

    // By FX unit type: the front-panel logo and the FX unit button's lit
    // and unlit pictures. A type without pictures of its own is traced and
    // has the empty slot's labels (its lit label for the logo too).
    QImage GetFXUnitLogo(int unitType);
    QImage GetFXUnitButtonLogoOn(int unitType);
    QImage GetFXUnitButtonLogoOff(int unitType);
    // The empty slot's.
    QImage GetNullUnitLogo();
    QImage GetNullUnitLabelOn();
    QImage GetNullUnitLabelOff();
    QImage GetFXUnitLabelNumberOn();
    QImage GetFXUnitLabelNumberOff();
    QImage GetNullFXUnitBackground();
    QImage GetNullBackpanelSystemFXBackground();
    QImage GetNullBackpanelInsertFXBackground();
    QImage GetNullBackpanelExpandedIOBackground();
    // The dynamic-EQ band controls of the dynamics page: the cut/boost pot
    // and the frequency box, drawn on first use; owned by the store.
    const sAffinePotImages *GetDynamicEQTFTControlAffinePot();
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

    // How many times a file was read (tests count reads per role).
    int GetFileReads(const QString &path) const;

private:
    enum eByType
    {
        LOGO,
        BUTTON_ON,
        BUTTON_OFF
    };
    QImage ByType(int unitType, int which);
    QImage NullRearPanel(QImage &kept);
    // Loads and keeps the file's image; the lock is taken here.
    QImage Image(const QString &path);
    QImage ReadImage(const QString &path);
    sAffinePotImages *Pot(std::unique_ptr<sAffinePotImages> &kept, const QString &folder, const char *body,
                          const char *on, const char *pointer);
    cSwitchImages *Switch(std::unique_ptr<cSwitchImages> &kept, const QString &folder,
                          std::initializer_list<const char *> states);
    cFXTapNoteWidgetImages *TapNotes(std::unique_ptr<cFXTapNoteWidgetImages> &kept, const QString &folder);

    mutable QMutex mMutex;
    QHash<QString, QImage> mImages;
    QHash<QString, int> mReads;
    std::unique_ptr<sAffinePotImages> mBucketBrigadeSmallPot;
    std::unique_ptr<sAffinePotImages> mBucketBrigadeLargePot;
    std::unique_ptr<sValueWidgetImages> mBucketBrigadeTap;
    std::unique_ptr<cSwitchImages> mBucketBrigadeSquare;
    std::unique_ptr<cSwitchImages> mBucketBrigadeVerticalTwo;
    std::unique_ptr<cSwitchImages> mBucketBrigadeVerticalThree;
    std::unique_ptr<sMeterWidgetImages> mBucketBrigadeMeter;
    std::unique_ptr<cFXTapNoteWidgetImages> mBucketBrigadeNotes;
    std::unique_ptr<cFXTapNoteWidgetImages> mBucketBrigadeFractions;
    QImage mNullSystemRear;
    QImage mNullInsertRear;
    QImage mNullExpandedIORear;
    std::shared_ptr<sAffinePotImages> mDynamicEQPot;
    std::shared_ptr<sValueWidgetImages> mDynamicEQBox;
};
