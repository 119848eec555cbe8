// The processing screen: the pages of the selected channel as tabs, one
// group of tabs per kind of channel (input, mix, DCA and monitor, FX send,
// FX return, MIDI strip), each page made the first time its tab shows. Its
// "Channel Options" menu chooses whether the PEQ or the compressor comes
// first, for the selected input channel or, after a confirmation, for all
// input channels; the PEQ and Comp tabs follow the selected input's order
// (Comp first: swapped and underlined). It offers its tabs as bookmark
// targets, follows bookmark paths, reports its page path, and jumps to a
// page on request of other screens. GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "Constants/UserPermissionTexts.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

#include <array>

class QHBoxLayout;
class QSpacerItem;
class cChannel;
class cFormContextMenu;
class cInsertForm;
class cInsertsInPopup;
class cPopupMessage;
class cProcessingOrderingNetObject;
class cRadioButtonContainer;
class cSwitchWidget;
class cTab;
class cTabBar;
class cTabGroup;
class cTabWidget;
class cTextDisplay;

// The page another screen asks the processing screen for.
enum eProcessingState : int
{
    PROCESSING_STATE_PREAMP = 0, // input preamp, or a mix's external input
    PROCESSING_STATE_INSERT_A = 1,
    PROCESSING_STATE_GATE = 2,
    PROCESSING_STATE_PEQ = 3,
    PROCESSING_STATE_GEQ = 4,
    PROCESSING_STATE_COMP = 5,
    PROCESSING_STATE_INSERT_B = 6,
    PROCESSING_STATE_DELAY = 7,
    PROCESSING_STATE_FX_UNIT = 9,
    PROCESSING_STATE_FILTER = 10
};

class cProcessingForm : public cFormBase
{
    Q_OBJECT
public:
    // The pages, one tab each.
    enum ePage : int
    {
        PAGE_BANK = 0,
        PAGE_INPUT_OVERVIEW,
        PAGE_MIX_OVERVIEW,
        PAGE_PREAMP,
        PAGE_FILTER,
        PAGE_GATE,
        PAGE_INSERT_A,
        PAGE_INSERT_B,
        PAGE_CHANNEL_PEQ,
        PAGE_FX_UNIT_PEQ,
        PAGE_GEQ,
        PAGE_COMP,
        PAGE_INPUT_DELAY,
        PAGE_MIX_DELAY,
        PAGE_EXT_IN,
        PAGE_FX_UNIT,
        PAGE_MIDI_STRIP,
        NUMBER_OF_PAGES
    };
    // The tab groups, in the order the tab controller holds them.
    enum eGroup : int
    {
        GROUP_INPUT = 0,
        GROUP_MIX,
        GROUP_DCA,
        GROUP_FX_SEND,
        GROUP_FX_RETURN,
        GROUP_MIDI,
        NUMBER_OF_GROUPS
    };

    cProcessingForm(const cControlData &controlData, QWidget *parent);
    ~cProcessingForm() override;

    // Makes every page that does not exist yet; each in turn becomes the
    // current page, the filter page last.
    void CreateAllForms();

    void ChangeProccessingTab(eProcessingState state);
    // Requests of a page's tab; each does nothing without a current channel
    // that has the page.
    void ShowPreampTab();
    void ShowFiltersTab();
    void ShowGateTab();
    void ShowInsertATab();
    void ShowInsertBTab();
    void ShowPEQTab();
    void ShowCompTab();
    void ShowDelayTab();
    void ShowExtInTab();
    void ShowGEQTab();
    void ShowMIDIStripTab() {}
    // "Bank" becomes the current tab of the channel's group; nothing shows.
    void ForceMultiChannelTabForChannelType(cChannel *channel);
    void TryToTFTConnectFilter(bool lpf);
    // The processing screen has no screen states: traced as an error.
    void SetScreenState(eScreenState state);

    QRect GetContextMenuSetupGeometry() const override;
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    BookmarkCandidateList GetBookmarkCandidates() const;
    void GoToBookmark(const QString &path, const sChannelStripKey &key);
    QString GetCurrentFormPath() const;

    cChannel *GetChannel() const { return mChannel; }
    cTabWidget *GetTabWidget() const { return mTabWidget; }
    cTabBar *GetTabBar() const { return mTabBar; }
    cTab *GetTab(ePage page) const { return mTabs[size_t(page)]; }
    cTabGroup *GetTabGroup(eGroup group) const { return mGroups[size_t(group)]; }
    // The page of the tab; null until first shown.
    cFormBase *GetPage(ePage page) const { return mPages[size_t(page)]; }
    // The insert pages; null until first shown.
    cInsertForm *GetInsertAForm() const;
    cInsertForm *GetInsertBForm() const;
    cInsertsInPopup *GetInsertsInPopup() const { return mInsertsInPopup; }
    cProcessingOrderingNetObject *GetOrderingObject() const { return mOrderingObject; }
    cFormContextMenu *GetOptionsMenu() const { return mMenu; }
    cPopupMessage *GetGlobalConfirmation() const { return mConfirmation; }
    cSwitchWidget *GetChannelPEQCompSwitch() const { return mChannelPEQComp; }
    cSwitchWidget *GetChannelCompPEQSwitch() const { return mChannelCompPEQ; }
    cSwitchWidget *GetGlobalPEQCompSwitch() const { return mGlobalPEQComp; }
    cSwitchWidget *GetGlobalCompPEQSwitch() const { return mGlobalCompPEQ; }
    cTextDisplay *GetMenuTitle() const { return mMenuTitle; }
    bool GetChannelPEQComp() const { return mChannelOrderPEQComp; }
    bool IsUnderlined() const { return mUnderlined; }

signals:
    void CloseContextMenuSignal();

public slots:
    void ChangeChannel(cChannel *Channel);
    void ShowActiveTab();
    void PermissionChanged(bool Active, eUserPermissions Permission);
    void PEQCompOrderingChangedBackend(bool PEQComp);
    void PEQCompOrderingChangedFrontEnd(cSwitchWidget *Selected);
    void PEQCompGlobalSwitchStateChanged();
    void CompPEQGlobalSwitchStateChanged();
    void CloseContextMenuSlot();

private:
    void CreateHeader();
    void CreateTabs();
    void CreateSetupMenuPopup();
    void CreateSetupMenuGlobalAssignments();
    // Links (remove false) or unlinks (true) the input channel's ordering
    // select object and the ordering object; nothing for other channels.
    void CreateSetupMenuChannelAssignments(bool remove, cChannel *channel);
    void UpdateTabOrderingForPEQCompChange();
    void ApplyPEQCompGlobalStateChange();
    void UpdateMenuTitle();
    void ShowGroup(eGroup group, const char *helpTag);
    void ShowInputChannelTabs() { ShowGroup(GROUP_INPUT, "InputChannelProcessing"); }
    void ShowMixChannelTabs();
    void ShowDCAChannelTabs() { ShowGroup(GROUP_DCA, "DCAProcessing"); }
    void ShowFXSendTabs() { ShowGroup(GROUP_FX_SEND, "FXSendProcessing"); }
    void ShowFXReturnTabs() { ShowGroup(GROUP_FX_RETURN, "FXReturnProcessing"); }
    void ShowMonitorChannelTabs() { ShowGroup(GROUP_DCA, "MonitorProcessing"); }
    void ShowMIDIStripChannelTabs() { ShowGroup(GROUP_MIDI, "MIDIStripProcessing"); }
    // The page of the tab, made, added as a child form and linked to its
    // tab when it does not exist yet.
    cFormBase *MakePage(ePage page);
    void LoadAndActivate(ePage page);
    void RequestPage(ePage page);
    // The tab of the page shown for an eProcessingState; -1 when the
    // current channel has none.
    int PageForState(eProcessingState state) const;
    int ActivePage() const;
    int ShownGroup() const;

    cChannel *mChannel = nullptr;
    cTabWidget *mTabWidget = nullptr;
    QWidget *mHeader = nullptr;
    QHBoxLayout *mHeaderLayout = nullptr;
    cTabBar *mTabBar = nullptr;
    QSpacerItem *mSpacer = nullptr;
    std::array<cTab *, NUMBER_OF_PAGES> mTabs{};
    std::array<cTabGroup *, NUMBER_OF_GROUPS> mGroups{};
    std::array<cFormBase *, NUMBER_OF_PAGES> mPages{};

    bool mChannelOrderPEQComp = false;
    bool mUnderlined = false;
    bool mGlobalOrderPEQComp = false;
    cFormContextMenu *mMenu = nullptr;
    cSwitchWidget *mChannelPEQComp = nullptr;
    cSwitchWidget *mChannelCompPEQ = nullptr;
    cRadioButtonContainer *mChannelOrder = nullptr;
    cSwitchWidget *mGlobalPEQComp = nullptr;
    cSwitchWidget *mGlobalCompPEQ = nullptr;
    cTextDisplay *mMenuTitle = nullptr;
    cTextDisplay *mGlobalTitle = nullptr;
    cProcessingOrderingNetObject *mOrderingObject = nullptr;
    cPopupMessage *mConfirmation = nullptr;
    cInsertsInPopup *mInsertsInPopup = nullptr;
};
