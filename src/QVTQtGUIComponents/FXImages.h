// The FX units' front-panel logos: one per FX unit type (0 to 35), the
// unit's name on a dark plate, drawn on first use and kept. The UI manager
// holder owns the one instance. Any thread.
#pragma once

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

    static constexpr int LOGO_WIDTH = 120;
    static constexpr int LOGO_HEIGHT = 36;
    static constexpr int NUMBER_OF_UNIT_TYPES = 36;

    // A type above 35 is traced and gets the empty unit's logo.
    QImage GetFXUnitLogo(int unitType);
    // The empty unit's (type 0) logo.
    QImage GetNullUnitLabelOn();
    // The dynamic-EQ band controls of the dynamics page: the cut/boost pot
    // and the frequency box, drawn on first use; owned by the store.
    const sAffinePotImages *GetDynamicEQTFTControlAffinePot();
    const sValueWidgetImages *GetDynamicEQTFTControlImages();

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
    QHash<int, QImage> mLogos;
    std::shared_ptr<sAffinePotImages> mDynamicEQPot;
    std::shared_ptr<sValueWidgetImages> mDynamicEQBox;
};
