// The artwork of the automatic mic mixer screens, read from ":/AMM/" on
// first use and kept: single images, the switch faces and the two sets of
// the orbital value widget's rotary. The UI manager holder owns the one
// instance and makes a new one when the image caches are recreated, so a
// getter after that reads its files again.
//
// GUI thread, all of it: the switch sets and rotary sets are built and
// handed out there; single images are shared copies.
#pragma once

#include "QVTQtGUIComponents/ResourceImageCache.h"

#include <QImage>
#include <QObject>

#include <array>
#include <memory>

class cSwitchImages;
struct sAffinePotImages;

class cAMMImages : public QObject
{
    Q_OBJECT
public:
    enum eImage
    {
        FADER_KNOB,
        FADER,
        FADER_SELECTED,
        CHANNEL_CONTROL_BACKGROUND_ACTIVE,
        CHANNEL_CONTROL_BACKGROUND_DISABLED,
        SPEAKER_OFF,
        SPEAKER_ON,
        BIG_METER_BACKGROUND_AMM1,
        BIG_METER_BACKGROUND_AMM2,
        BIG_METER_BACKGROUND_AMM3,
        BIG_METER_BACKGROUND_AMM4,
        BIG_METER_OFF,
        BIG_METER_ON,
        BIG_METER_BYPASSED,
        SMALL_METER_OFF,
        SMALL_METER_ON,
        SMALL_METER_DISABLED,
        PRIORITY_LEVEL_VALUE_WIDGET_BACKGROUND,
        TOP_PANEL,
        BOTTOM_PANEL,
        SETUP_PANEL,
        NOM_LOGO,
        DCLASSIC_LOGO,
        OVERVIEW_PANEL_NOM_1_AMMS,
        OVERVIEW_PANEL_NOM_2_AMMS,
        OVERVIEW_PANEL_NOM_4_AMMS,
        OVERVIEW_PANEL_DCLASSIC_1_AMMS,
        OVERVIEW_PANEL_DCLASSIC_2_AMMS,
        OVERVIEW_PANEL_DCLASSIC_4_AMMS,
        LIST_SELECTION_ARROW,
        ORBITAL_VALUE_WIDGET_MASKING_LAYER,
        IMAGE_COUNT
    };

    enum eSwitchSet
    {
        ON_SWITCH,
        CHAIR_SWITCH,
        SOLO_SWITCH,
        SETUP_SWITCH,
        GLOBAL_BYPASS_SWITCH,
        BEST_MIC_ON_SWITCH,
        NOM_MODE_SWITCH,
        DCLASSIC_SWITCH,
        FOLLOW_FADER_SWITCH,
        BLOCK_SELECT_SWITCH,
        CLEAR_SWITCH,
        ASSIGN_SWITCH,
        CLOSE_SWITCH,
        SWITCH_SET_COUNT
    };

    cAMMImages();
    ~cAMMImages() override;

    // The resource path of an image; empty outside the table.
    static QString PathOf(eImage image);
    // The image, read on first use; null outside the table or when its
    // file does not load.
    QImage Image(eImage image);
    // The set, built on first use and owned here; null outside the table.
    cSwitchImages *SwitchSet(eSwitchSet set);

    QImage GetFaderKnob() { return Image(FADER_KNOB); }
    QImage GetFader() { return Image(FADER); }
    QImage GetFaderSelected() { return Image(FADER_SELECTED); }
    QImage GetChannelControlBackgroundActive() { return Image(CHANNEL_CONTROL_BACKGROUND_ACTIVE); }
    QImage GetChannelControlBackgroundDisabled() { return Image(CHANNEL_CONTROL_BACKGROUND_DISABLED); }
    QImage GetSpeakerOff() { return Image(SPEAKER_OFF); }
    QImage GetSpeakerOn() { return Image(SPEAKER_ON); }
    QImage GetBigMeterBackgroundAMM1() { return Image(BIG_METER_BACKGROUND_AMM1); }
    QImage GetBigMeterBackgroundAMM2() { return Image(BIG_METER_BACKGROUND_AMM2); }
    QImage GetBigMeterBackgroundAMM3() { return Image(BIG_METER_BACKGROUND_AMM3); }
    QImage GetBigMeterBackgroundAMM4() { return Image(BIG_METER_BACKGROUND_AMM4); }
    QImage GetBigMeterOff() { return Image(BIG_METER_OFF); }
    QImage GetBigMeterOn() { return Image(BIG_METER_ON); }
    QImage GetBigMeterBypassed() { return Image(BIG_METER_BYPASSED); }
    QImage GetSmallMeterOff() { return Image(SMALL_METER_OFF); }
    QImage GetSmallMeterOn() { return Image(SMALL_METER_ON); }
    QImage GetSmallMeterDisabled() { return Image(SMALL_METER_DISABLED); }
    QImage GetPriorityLevelValueWidgetBackground() { return Image(PRIORITY_LEVEL_VALUE_WIDGET_BACKGROUND); }
    QImage GetTopPanel() { return Image(TOP_PANEL); }
    QImage GetBottomPanel() { return Image(BOTTOM_PANEL); }
    QImage GetSetupPanel() { return Image(SETUP_PANEL); }
    QImage GetNOMLogo() { return Image(NOM_LOGO); }
    QImage GetDClassicLogo() { return Image(DCLASSIC_LOGO); }
    QImage GetOverviewPanelNOM1AMMs() { return Image(OVERVIEW_PANEL_NOM_1_AMMS); }
    QImage GetOverviewPanelNOM2AMMs() { return Image(OVERVIEW_PANEL_NOM_2_AMMS); }
    QImage GetOverviewPanelNOM4AMMs() { return Image(OVERVIEW_PANEL_NOM_4_AMMS); }
    QImage GetOverviewPanelDClassic1AMMs() { return Image(OVERVIEW_PANEL_DCLASSIC_1_AMMS); }
    QImage GetOverviewPanelDClassic2AMMs() { return Image(OVERVIEW_PANEL_DCLASSIC_2_AMMS); }
    QImage GetOverviewPanelDClassic4AMMs() { return Image(OVERVIEW_PANEL_DCLASSIC_4_AMMS); }
    QImage GetListSelectionArrow() { return Image(LIST_SELECTION_ARROW); }
    QImage GetOrbitalValueWidgetMaskingLayer() { return Image(ORBITAL_VALUE_WIDGET_MASKING_LAYER); }

    cSwitchImages *GetOnSwitch() { return SwitchSet(ON_SWITCH); }
    cSwitchImages *GetChairSwitch() { return SwitchSet(CHAIR_SWITCH); }
    cSwitchImages *GetSoloSwitch() { return SwitchSet(SOLO_SWITCH); }
    cSwitchImages *GetSetupSwitch() { return SwitchSet(SETUP_SWITCH); }
    cSwitchImages *GetGlobalBypassSwitch() { return SwitchSet(GLOBAL_BYPASS_SWITCH); }
    cSwitchImages *GetBestMicOnSwitch() { return SwitchSet(BEST_MIC_ON_SWITCH); }
    cSwitchImages *GetNOMModeSwitch() { return SwitchSet(NOM_MODE_SWITCH); }
    cSwitchImages *GetDClassicSwitch() { return SwitchSet(DCLASSIC_SWITCH); }
    cSwitchImages *GetFollowFaderSwitch() { return SwitchSet(FOLLOW_FADER_SWITCH); }
    cSwitchImages *GetBlockSelectSwitch() { return SwitchSet(BLOCK_SELECT_SWITCH); }
    cSwitchImages *GetClearSwitch() { return SwitchSet(CLEAR_SWITCH); }
    cSwitchImages *GetAssignSwitch() { return SwitchSet(ASSIGN_SWITCH); }
    cSwitchImages *GetCloseSwitch() { return SwitchSet(CLOSE_SWITCH); }

    // The orbital value widget's rotary: 130 steps, or nine.
    sAffinePotImages *GetOrbitalValueWidgetAffineImages();
    sAffinePotImages *GetOrbitalValueWidgetAffineImages9Steps();

    // The instance the UI manager holder keeps; null without a holder or
    // before its image caches are made.
    static cAMMImages *Held();

private:
    sAffinePotImages *Rotary(std::unique_ptr<sAffinePotImages> &kept, quint16 angle, quint16 pointerOffset,
                             quint16 step);

    cResourceImageCache mImages;
    std::array<std::unique_ptr<cSwitchImages>, SWITCH_SET_COUNT> mSwitchSets;
    std::unique_ptr<sAffinePotImages> mRotary;
    std::unique_ptr<sAffinePotImages> mRotary9Steps;
};
