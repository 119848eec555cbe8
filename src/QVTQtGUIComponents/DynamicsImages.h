// The dynamics screens' images: the multiband dynamics (Kiv6) unit's logo
// and the pictures of its control page, read from ":/DynamicsImages/" on
// first use and kept. Single images are returned as copies; switch and value
// box sets as pointers the store owns and widgets only borrow (up and down
// from one file, the disabled picture derived from the up one). A missing
// resource gives null pictures and no error. The UI manager holder owns the
// one instance. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ResourceImageCache.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include <QObject>

#include <map>
#include <memory>
#include <string>

class cDynamicsImages : public QObject
{
    Q_OBJECT
public:
    static const char *const KIV6_LOGO_PATH; // ":/DynamicsImages/Kiv6_logo.png"

    QImage GetKiv6Logo() { return mImages.Get(QString::fromLatin1(KIV6_LOGO_PATH)); }
    QImage GetPravelBackground() { return Single("Pravel_background"); }
    QImage GetPravelOverviewSidePanel() { return Single("Pravel_overview_side_panel"); }
    QImage GetPravelMBC4LowerPanel() { return Single("Pravel_MBC4_lower_panel"); }
    QImage GetPravelMBC3LowerPanel() { return Single("Pravel_MBC3_lower_panel"); }
    QImage GetPravelDynEQLowerPanel() { return Single("Pravel_DynEQ_lower_panel"); }
    QImage GetPravelSideChain() { return Single("Pravel_side_chain"); }
    QImage GetPravelSideChainActive() { return Single("Pravel_side_chain_active"); }
    QImage GetKiv6MasterTrim() { return Single("Kiv6_master_trim"); }
    QImage GetDynEQGainTFTActive() { return Single("DynEQ_gain_btn_on"); }
    QImage GetDynEQGainTFTInactive() { return Single("Gain_btn_off"); }
    QImage GetDynEQFreqTFTActive() { return Single("Freq_btn"); }
    QImage GetDynEQFreqTFTInactive() { return Single("Freq_btn_off"); }

    cSwitchImages *GetPravelOverallModeSwitch() { return Switch("GetPravelOverallModeSwitch", "Mode_switch", 2); }
    cSwitchImages *GetPravelMBC4ModeSwitch() { return Switch("GetPravelMBC4ModeSwitch", "Switch_2", 2); }
    cSwitchImages *GetPravelMBC3ModeSwitch() { return Switch("GetPravelMBC3ModeSwitch", "Switch_2", 2); }
    cSwitchImages *GetPravelDynEQModeSwitch() { return Switch("GetPravelDynEQModeSwitch", "Switch_2", 2); }
    cSwitchImages *GetPravelBypassSwitch() { return Switch("GetPravelBypassSwitch", "Switch_2", 2); }
    cSwitchImages *GetPravelLFSwitch() { return Switch("GetPravelLFSwitch", "Switch_2", 2); }
    cSwitchImages *GetPravelLMSwitch() { return Switch("GetPravelLMSwitch", "Switch_2", 2); }
    cSwitchImages *GetPravelHMSwitch() { return Switch("GetPravelHMSwitch", "Switch_2", 2); }
    cSwitchImages *GetPravelHFSwitch() { return Switch("GetPravelHFSwitch", "Switch_2", 2); }
    cSwitchImages *GetPravelMFSwitch() { return Switch("GetPravelMFSwitch", "Switch_2", 2); }
    cSwitchImages *GetPravelSelfExtSideChainSwitch() { return Switch("GetPravelSelfExtSideChainSwitch", "Switch_2", 2); }
    cSwitchImages *GetPravelWideSplitSideChainSwitch() { return Switch("GetPravelWideSplitSideChainSwitch", "Switch_2", 2); }
    cSwitchImages *GetPravelSlopeSwitch() { return Switch("GetPravelSlopeSwitch", "Switch_3", 3); }
    cSwitchImages *GetPravelMBCTypeSwitch() { return Switch("GetPravelMBCTypeSwitch", "Switch_6", 6); }
    cSwitchImages *GetPravelKneeSwitch() { return Switch("GetPravelKneeSwitch", "Switch_2", 2); }
    cSwitchImages *GetPravelLinkSwitch() { return Switch("GetPravelLinkSwitch", "Switch_2", 2); }
    cSwitchImages *GetPravelRelSwitch() { return Switch("GetPravelRelSwitch", "Switch_2", 2); }
    cSwitchImages *GetPravelAboveBelowSwitch() { return Switch("GetPravelAboveBelowSwitch", "Switch_2", 2); }
    cSwitchImages *GetDynEQBalisticsSwitch() { return Switch("GetDynEQBalisticsSwitch", "Switch_2", 2); }

    const sValueWidgetImages *GetMasterTrimTFTControlImages() { return Box("GetMasterTrimTFTControlImages"); }
    const sValueWidgetImages *GetMBCThresholdTFTControlImages() { return Box("GetMBCThresholdTFTControlImages"); }
    const sValueWidgetImages *GetMBCGainTFTControlImages() { return Box("GetMBCGainTFTControlImages"); }
    const sValueWidgetImages *GetMBCRatioTFTControlImages() { return Box("GetMBCRatioTFTControlImages"); }
    const sValueWidgetImages *GetMBCAttackTFTControlImages() { return Box("GetMBCAttackTFTControlImages"); }
    const sValueWidgetImages *GetMBCReleaseTFTControlImages() { return Box("GetMBCReleaseTFTControlImages"); }
    const sValueWidgetImages *GetDynEQWidthTFTControlImages() { return Box("GetDynEQWidthTFTControlImages"); }

private:
    QImage Single(const char *file);
    // `file` holds the states one above the other.
    cSwitchImages *Switch(const char *key, const char *file, int states);
    const sValueWidgetImages *Box(const char *key);

    cResourceImageCache mImages;
    std::map<std::string, std::unique_ptr<cSwitchImages>> mSwitches;
    std::map<std::string, std::unique_ptr<sValueWidgetImages>> mBoxes;
};
