// The artwork of the multiband dynamics (Kiv6) pages: logos, background and
// panels, the buttons of the compressor and dynamic-EQ pages, the images of
// their value controls and the hollow marker the dynamics graphs draw on a
// drag point. Each getter reads its files from ":/DynamicsImages/" on its
// first call and keeps them. Single images come back as copies of one
// shared image; a single image whose file did not load stays null and is
// read again on the next call. Switch and value-control sets come back as
// pointers the store owns and widgets only borrow, built once: a file
// missing from a set stays null for the store's life. Unless a getter says
// otherwise a switch state's up and down images are one file and its
// disabled image is derived from the up one. The UI manager holder owns
// the one instance and replaces it with its other image caches, so widgets
// holding its pointers must go first. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ResourceImageCache.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include <QObject>

#include <memory>

class cDynamicsImages : public QObject
{
    Q_OBJECT
public:
    static const char *const RESOURCE_ROOT; // ":/DynamicsImages/"

    // Files are read from `root` (the program's resources unless a caller
    // points the store at a folder of its own).
    explicit cDynamicsImages(const QString &root = QString::fromLatin1(RESOURCE_ROOT));
    ~cDynamicsImages() override;

    QImage GetKiv6Logo() { return Single("Kiv6_logo.png"); }
    QImage GetKiv6LogoSmall() { return Single("Kiv6_logo_small.png"); }
    QImage GetKiv6LogoTiny() { return Single("Kiv6_logo_tiny.png"); }
    QImage GetPravelBackground() { return Single("Background.png"); }
    QImage GetPravelOverviewSidePanel() { return Single("Screen1_side_panel.png"); }
    QImage GetPravelMBC4LowerPanel() { return Single("Screen3_btm_panel.png"); }
    QImage GetPravelMBC3LowerPanel() { return Single("Screen3_bottom_panel_MB3.png"); }
    QImage GetPravelDynEQLowerPanel() { return Single("Screen2_bottom_panel.png"); }
    QImage GetPravelSideChain() { return Single("External_key_source_button.png"); }
    QImage GetPravelSideChainActive() { return Single("External_key_source_button_active.png"); }
    QImage GetKiv6MasterTrim() { return Single("Master_trim.png"); }
    QImage GetDynEQFreqTFTActive() { return Single("Freq_btn.png"); }
    QImage GetDynEQFreqTFTInactive() { return Single("Freq_btn_off.png"); }
    QImage GetDynEQGainTFTActive() { return Single("Gain_btn.png"); }
    QImage GetDynEQGainTFTInactive() { return Single("Gain_btn_off.png"); }
    QImage GetPravelTFTHollowCentre16() { return Single("HollowCentre16.png"); }
    // The hollow marker of the UI manager holder's store; null without one.
    static QImage HeldTFTHollowCentre16();

    cSwitchImages *GetPravelBypassSwitch();
    cSwitchImages *GetPravelOverallModeSwitch();
    cSwitchImages *GetPravelDynEQModeSwitch();
    cSwitchImages *GetPravelMBC4ModeSwitch();
    cSwitchImages *GetPravelMBC3ModeSwitch();
    cSwitchImages *GetPravelLFSwitch();
    cSwitchImages *GetPravelLMSwitch();
    cSwitchImages *GetPravelMFSwitch();
    cSwitchImages *GetPravelHMSwitch();
    cSwitchImages *GetPravelHFSwitch();
    cSwitchImages *GetPravelLinkSwitch();
    cSwitchImages *GetPravelRelSwitch();
    cSwitchImages *GetPravelAboveBelowSwitch();
    cSwitchImages *GetPravelSlopeSwitch();
    cSwitchImages *GetPravelMBCTypeSwitch();
    cSwitchImages *GetPravelWideSplitSideChainSwitch();
    cSwitchImages *GetPravelKneeSwitch();
    cSwitchImages *GetDynEQBalisticsSwitch();
    cSwitchImages *GetPravelSelfExtSideChainSwitch();

    const sValueWidgetImages *GetMasterTrimTFTControlImages();
    const sValueWidgetImages *GetMBCThresholdTFTControlImages();
    const sValueWidgetImages *GetMBCGainTFTControlImages();
    const sValueWidgetImages *GetMBCRatioTFTControlImages();
    const sValueWidgetImages *GetMBCAttackTFTControlImages();
    const sValueWidgetImages *GetMBCReleaseTFTControlImages();
    const sValueWidgetImages *GetDynEQWidthTFTControlImages();

    // One switch state's files; a null down or disabled file means the
    // up file serves as the down image, or the disabled image is derived.
    struct sStateFiles
    {
        const char *mUp;
        const char *mDown;
        const char *mDisabled;
    };

private:
    enum eSwitchSet
    {
        SWITCH_BYPASS,
        SWITCH_OVERALL_MODE,
        SWITCH_DYN_EQ_MODE,
        SWITCH_MBC4_MODE,
        SWITCH_MBC3_MODE,
        SWITCH_LF,
        SWITCH_LM,
        SWITCH_MF,
        SWITCH_HM,
        SWITCH_HF,
        SWITCH_LINK,
        SWITCH_REL,
        SWITCH_ABOVE_BELOW,
        SWITCH_SLOPE,
        SWITCH_MBC_TYPE,
        SWITCH_WIDE_SPLIT,
        SWITCH_KNEE,
        SWITCH_DYN_EQ_BALLISTICS,
        SWITCH_SELF_EXT,
        NUMBER_OF_SWITCH_SETS
    };
    enum eValueSet
    {
        VALUE_MASTER_TRIM,
        VALUE_MBC_THRESHOLD,
        VALUE_MBC_GAIN,
        VALUE_MBC_RATIO,
        VALUE_MBC_ATTACK,
        VALUE_MBC_RELEASE,
        VALUE_DYN_EQ_WIDTH,
        NUMBER_OF_VALUE_SETS
    };

    QString PathOf(const char *file) const { return mRoot + QLatin1String(file); }
    QImage Single(const char *file) { return mImages.Get(PathOf(file)); }
    QImage Load(const char *file) const;
    cSwitchImages *Switch(eSwitchSet set, const sStateFiles *states, unsigned char count);
    const sValueWidgetImages *Values(eValueSet set, const char *inactive, const char *active, const char *disabled);

    const QString mRoot;
    cResourceImageCache mImages;
    std::unique_ptr<cSwitchImages> mSwitches[NUMBER_OF_SWITCH_SETS];
    std::unique_ptr<sValueWidgetImages> mValues[NUMBER_OF_VALUE_SETS];
};
