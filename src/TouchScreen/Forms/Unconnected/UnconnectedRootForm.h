// The page the touch screen shows when a connection attempt failed: why it
// failed, the state, target and version of the surface and of the mix rack,
// and the ways on: choose another mix rack, see the network settings, the
// firmware versions and the event log, power down or restart. The sub-pages
// are built the first time they are opened and kept while the page lives.
// While a unit answers, the page keeps a network-connection counter and a
// network settings manager for it, for the network sub-page.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Unconnected/ShutDownQuestions.h"

#include <QMap>
#include <memory>

class cEventLogForm;
class cNetworkConnectionCounter;
class cSwitchWidget;
class cTextDisplay;
class cUIFirmwareVersions;
class cUINetworkSettingsManager;
class cUnconnectedSubForm;

class cUnconnectedRootForm : public cFormBase
{
    Q_OBJECT
public:
    // The failure sub-types, as the application's touch-screen states name
    // them: 1 to 4 the screen's own link to the surface, 5 to 8 its link to
    // the mix rack, 9 to 12 the mix rack failures the surface reports.
    static constexpr int NUMBER_OF_SUB_TYPES = 13;

    enum eButton
    {
        BUTTON_CHOOSE_VODAZUV,
        BUTTON_NETWORK_SETTINGS,
        BUTTON_FIRMWARE,
        BUTTON_DIAGNOSTICS,
        BUTTON_POWER_DOWN,
        BUTTON_RESTART,
        BUTTON_CHOOSE_SURFACE,
        BUTTON_CHANGE_USER,
        BUTTON_HELP,
        NUMBER_OF_BUTTONS
    };
    enum eSubPage
    {
        SUB_PAGE_TARGET_VODAZUV,
        SUB_PAGE_TARGET_SURFACE,
        SUB_PAGE_NETWORK,
        SUB_PAGE_FIRMWARE,
        SUB_PAGE_DIAGNOSTICS
    };

    // GUI thread, all of it. A sub-type outside 0 to 12 is traced and shown
    // as an unknown error.
    cUnconnectedRootForm(int subType, const cControlData &controlData, QWidget *parent);
    ~cUnconnectedRootForm() override;

    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    int GetSubType() const { return mSubType; }
    cSwitchWidget *GetButton(eButton button) const { return mButtons[button]; }
    // The texts by object name: "Heading", "HelpHint", "ProgramVersion",
    // "SurfaceState", "SurfaceFirmware", "TargetVodAzuv", "VodAzuvState",
    // "VodAzuvFirmware".
    cTextDisplay *GetText(const QString &name) const;
    bool IsSurfaceReachable() const { return mSurfaceReachable; }
    bool IsVodAzuvReachable() const { return mVodAzuvReachable; }
    // Null until the sub-page was first opened.
    cUnconnectedSubForm *GetSubPage(eSubPage page) const { return mSubPages.value(page); }
    cEventLogForm *GetEventLogForm() const { return mEventLog; }
    const cShutDownQuestions &GetQuestions() const { return mQuestions; }

public slots:
    void ChooseSurfacePressed();
    void ChooseVodAzuvPressed();
    void NetworkSettingsPressed();
    void FirmwareVersionsPressed();
    void ChangeUserPressed() {}
    void EventLogsPressed();
    void HelpPressed() {}
    void ShutDownPressed();
    void RestartPressed();
    // "UnconnectedRoot" becomes the only active help tag; no child is active.
    void SetHelpTag();

private:
    struct sUnitState
    {
        QString mText;
        bool mReachable = false;
    };

    void BuildTexts();
    void BuildButtons();
    void CreateNetworkObjects();
    cTextDisplay *AddText(const QString &name, const QString &text, QRect rect, Qt::Alignment alignment);
    cTextDisplay *AddLabel(const QString &text, int top);
    // Builds the sub-page on first use (null from the builder opens nothing),
    // then shows it and leaves the help context to it.
    template <typename tBuilder>
    void OpenSubPage(eSubPage page, const QString &title, const QString &helpTag, tBuilder build);

    int mSubType;
    std::unique_ptr<cUIFirmwareVersions> mVersions;
    QMap<QString, cTextDisplay *> mTexts;
    cSwitchWidget *mButtons[NUMBER_OF_BUTTONS] = {};
    QMap<eSubPage, cUnconnectedSubForm *> mSubPages;
    cEventLogForm *mEventLog = nullptr;
    bool mSurfaceReachable = false;
    bool mVodAzuvReachable = false;
    cShutDownQuestions mQuestions;
    tNetObjectPtr<cNetworkConnectionCounter> mSurfaceCounter;
    cUINetworkSettingsManager *mSurfaceSettings = nullptr;
    tNetObjectPtr<cNetworkConnectionCounter> mVodAzuvCounter;
    cUINetworkSettingsManager *mVodAzuvSettings = nullptr;
};
