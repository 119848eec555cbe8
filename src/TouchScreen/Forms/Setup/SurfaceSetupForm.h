// The surface setup screen: four main tabs (Control, Audio, Config,
// Controllers) over rows of page tabs, each page made the first time its
// tab shows and kept for the screen's life. Besides the mix rack setup
// screen's duties it hands the touch screen's rotary to the dimmer page's
// brightness control, opens the USB audio page for its screen state, and
// records the
// topology of the rack-to-surface link.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "TouchScreen/Forms/Setup/SetupTabTree.h"

#include <array>
#include <memory>

class Ui_cTabbedForm;
class cMetaTabWidget;
class cPAFLForm;
class cTabWidget;

class cSurfaceSetupForm : public cFormBase
{
    Q_OBJECT
public:
    enum ePage
    {
        PAGE_STRIP_ASSIGN = 0,
        PAGE_SOFT_KEYS,
        PAGE_SURFACE_PREFS,
        PAGE_DIMMER,
        PAGE_DCA_MCA_OPTIONS,
        PAGE_PAFL,
        PAGE_SIP,
        PAGE_IO_PORT,
        PAGE_AUDIO_SYNC,
        PAGE_USB_AUDIO,
        PAGE_METERING_BALLISTICS,
        PAGE_NETWORK,
        PAGE_DEVICE_MANAGER,
        PAGE_QUICK_SETUP,
        PAGE_ADVANCED,
        PAGE_SIMULATOR,
        NUMBER_OF_PAGES
    };
    enum eMainTab
    {
        MAIN_CONTROL = 0,
        MAIN_AUDIO,
        MAIN_CONFIG,
        MAIN_CONTROLLERS,
        NUMBER_OF_MAIN_TABS
    };

    // GUI thread, all of it. Shows Control / Strip Assign, whose page is
    // made here; every other page is made when its tab first shows.
    cSurfaceSetupForm(const cControlData &controlData, QWidget *parent);
    ~cSurfaceSetupForm() override;

    // 0, 1, 9, 13, 14 and 17; others are traced and change nothing.
    void SetScreenState(eScreenState state);
    // The last state handled; -1 before any.
    int GetScreenState() const { return mScreenState; }
    // Makes the dimmer page when missing, without showing it, and hands it
    // the touch screen's rotary.
    void ConnectTFTBrightnessControl();
    int GetBrightnessConnectCount() const;

    BookmarkCandidateList GetBookmarkCandidates() const;
    // Every path may be tried; one the screen lacks opens nothing.
    static bool CanGoToBookmark(const QString &path);
    void GoToBookmark(const QString &path);
    QString GetCurrentFormPath() const;

    void CreateAllForms();
    void CreateAllTabs();

    // Null until the PAFL tab first shows.
    cPAFLForm *GetPAFLForm() const;

    cFormBase *GetPage(ePage page) const { return mPages[size_t(page)]; }
    const cSetupTabTree &GetTabTree() const { return mTree; }
    cMetaTabWidget *GetMainTabWidget() const;
    cTabWidget *GetPageTabWidget() const;
    eZorvaneConnection GetLinkTopology() const { return mTopology; }

private slots:
    void TabChanged();
    void AboutToChangeMetaTab(UBYTE OldIndex, UBYTE NewIndex);
    void AssignNetworkTabContents();
    void TopologyChanged(eZorvaneConnection connection);
    void SelectedIPCtlrUnitChanged();

private:
    cFormBase *MakePage(ePage page);
    // Makes, adds and links the page when missing.
    cFormBase *EnsurePage(int pageTab);
    void ShowPage(int pageTab);

    std::unique_ptr<Ui_cTabbedForm> mUi;
    cSetupTabTree mTree;
    std::array<cFormBase *, NUMBER_OF_PAGES> mPages{};
    int mScreenState = -1;
    eZorvaneConnection mTopology = eZorvaneConnection(0);
};
