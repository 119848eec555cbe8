// The mix rack setup screen: six main tabs (Config, Audio, Talkback, Mute
// Groups, SigGen, Controllers) over rows of page tabs, each page made the
// first time its tab shows and kept for the screen's life. The eight mute
// group tabs share one page that follows the tab chosen. It holds no
// mixing state: the pages link to their own net objects. Answers the
// shell's screen states and bookmark paths ("Config/MixerConfig",
// "MuteGroups/3", "Audio/IOPort/IO Port 2").
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "TouchScreen/Forms/Setup/SetupTabTree.h"

#include <array>
#include <memory>

class Ui_cTabbedForm;
class cMetaTabWidget;
class cTabWidget;

class cVodazuvSetupForm : public cFormBase
{
    Q_OBJECT
public:
    enum ePage
    {
        PAGE_MIXER_CONFIG = 0,
        PAGE_INPUT_STEREOS,
        PAGE_NAME_AND_COLOUR,
        PAGE_NETWORK,
        PAGE_USER_PROFILES,
        PAGE_RF_DEVICES,
        PAGE_IO_PORT,
        PAGE_AUDIO_SYNC,
        PAGE_SOURCE_SELECTOR,
        PAGE_AMM,
        PAGE_TALKBACK_ASSIGN,
        PAGE_TALKBACK_SETTINGS,
        PAGE_MUTE_GROUPS,
        PAGE_SIGGEN,
        PAGE_DEVICE_MANAGER,
        PAGE_QUICK_SETUP,
        PAGE_ADVANCED,
        PAGE_SIMULATOR,
        NUMBER_OF_PAGES
    };
    enum eMainTab
    {
        MAIN_CONFIG = 0,
        MAIN_AUDIO,
        MAIN_TALKBACK,
        MAIN_MUTE_GROUPS,
        MAIN_SIGGEN,
        MAIN_CONTROLLERS,
        NUMBER_OF_MAIN_TABS
    };

    // GUI thread, all of it. Shows Config / Mixer Config, whose page is
    // made here.
    cVodazuvSetupForm(const cControlData &controlData, QWidget *parent);
    ~cVodazuvSetupForm() override;

    // Only 12 (Audio / Audio Sync) is this screen's; others are traced.
    void SetScreenState(eScreenState state);
    // The last state handled; -1 before any.
    int GetScreenState() const { return mScreenState; }

    BookmarkCandidateList GetBookmarkCandidates() const;
    void GoToBookmark(const QString &path);
    QString GetCurrentFormPath() const;

    // Every page not made yet, in a fixed order; then every main tab in
    // turn. Nothing in the program needs them; they make a screen whole.
    void CreateAllForms();
    void CreateAllTabs();

    // Null until the page was made.
    cFormBase *GetPage(ePage page) const { return mPages[size_t(page)]; }
    const cSetupTabTree &GetTabTree() const { return mTree; }
    cMetaTabWidget *GetMainTabWidget() const;
    cTabWidget *GetPageTabWidget() const;

private slots:
    void TabChanged();
    void AboutToChangeMetaTab(UBYTE OldIndex, UBYTE NewIndex);
    void AssignNetworkTabContents();
    void SelectedIPCtlrUnitChanged();

private:
    cFormBase *MakePage(ePage page);
    void ShowPage(int pageTab);
    void ShowMuteGroups(int pageTab);

    std::unique_ptr<Ui_cTabbedForm> mUi;
    cSetupTabTree mTree;
    std::array<cFormBase *, NUMBER_OF_PAGES> mPages{};
    int mScreenState = -1;
};
