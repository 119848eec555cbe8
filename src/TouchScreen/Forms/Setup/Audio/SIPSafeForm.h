// The surface's solo-in-place page: SIP enable with its confirmation, the
// PAFL bus SIP uses with its warnings, a shortcut to the soft-key set-up,
// and the SIP safe switches of every visible input, FX return and group.
// The rack keeps the SIP state, the SIP PAFL bus and the safes; the page
// follows and changes them through synced two-way links, and follows the
// surface's PAFL number, which SIP must match to act on the surface.
#pragma once

#include "Constants/PopupButtons.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QList>

#include <array>
#include <memory>

class cChannel;
class cChannelStripAssignWidget;
class cColouredWidget;
class cImageWidget;
class cPopupMessage;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTab;
class cTabLinkedWidget;
class cTabWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;
struct sFont;
struct sTabWidgetStyle;

class cSIPSafeForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 770;
    static constexpr int FORM_HEIGHT = 502;
    static constexpr int TAB_BAR_HEIGHT = 36;
    static constexpr int SWITCH_SIZE = 43;
    static constexpr int SWITCH_SPACING = 3;
    static constexpr int SWITCHES_PER_ROW = 16;
    static constexpr int AUDIO_SETTINGS_PERMISSION = 0;
    // The surface set-up's soft-key page.
    static constexpr int SOFT_KEY_TFT_STATE = 7;
    static constexpr int SOFT_KEY_SCREEN_STATE = 14;

    enum eSafePage
    {
        INPUT_PAGE = 0,
        FX_RETURN_PAGE = 1,
        GROUP_PAGE = 2,
        NUMBER_OF_SAFE_PAGES = 3
    };

    // GUI thread, all of it. The parent form may be null; the page is then
    // placed by whoever adds it.
    cSIPSafeForm(const cControlData &controlData, cFormBase *parentForm);
    ~cSIPSafeForm() override;
    cSIPSafeForm(const cSIPSafeForm &) = delete;
    cSIPSafeForm &operator=(const cSIPSafeForm &) = delete;

    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;
    // Popups go on the global layers of the screen's dialog, wherever the
    // page is held.
    void AddToGlobalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromGlobalLayer(QWidget *widget) override;
    // The warning shows while the SIP and the surface PAFL numbers differ.
    void CheckPAFLMatch();
    // Lit while any of the switches is on.
    void UpdateTabDot(cTab *tab, const QList<cChannelStripAssignWidget *> &switches);

    UBYTE GetSIPPAFLNumber() const { return mSIPPAFLNumber; }
    UBYTE GetSurfacePAFLNumber() const { return mSurfacePAFLNumber; }
    cSwitchWidget *GetEnableButton() const { return mEnableButton; }
    cSwitchWidget *GetStateSwitch() const { return mStateSwitch; }
    cSwitchWidget *GetPAFLNumberSwitch() const { return mPAFLNumberSwitch; }
    cSwitchWidget *GetSurfacePAFLNumberSwitch() const { return mSurfacePAFLNumberSwitch; }
    cValueWidget *GetPAFLNumberField() const { return mPAFLNumberField; }
    cUserControlDriverWrapper *GetPAFLNumberDriver() const { return mPAFLNumberDriver; }
    cImageWidget *GetPAFLNumberCross() const { return mPAFLNumberCross; }
    cTextDisplay *GetPAFLNumberLabel() const { return mPAFLNumberLabel; }
    cTextDisplay *GetWarningLabel() const { return mWarningLabel; }
    cSwitchWidget *GetSoftkeyShortcutButton() const { return mSoftkeyShortcutButton; }
    cColouredWidget *GetSafesPanel() const { return mSafesPanel; }
    cTabWidget *GetSourceTabs() const { return mSourceTabs; }
    cTab *GetTab(eSafePage page) const { return mPages[size_t(page)].mTab; }
    const QList<cChannelStripAssignWidget *> &GetSafeSwitches(eSafePage page) const
    {
        return mPages[size_t(page)].mSwitches;
    }
    cPopupMessage *GetEnablePopup() const { return mEnablePopup; }

signals:
    void StateChanged(UBYTE State);

public slots:
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void MixerSIPStateChanged(UBYTE State);
    void SIPButtonSwitchPressedHandler();
    void SIPSoftkeyShortcutButtonPressed();
    void SIPPAFLRotaryValueChanged();
    void SIPPAFLNumberChanged(UBYTE Number);
    void UpdatePAFLNumberCross();
    void SurfacePAFLChangeHandler(UBYTE Number);
    void InputSafeStateChanged(UBYTE State);
    void FXReturnSafeStateChanged(UBYTE State);
    void GroupSafeStateChanged(UBYTE State);

private:
    struct sSafePage
    {
        cTab *mTab = nullptr;
        cTabLinkedWidget *mPage = nullptr;
        QWidget *mPanel = nullptr;
        QList<cChannelStripAssignWidget *> mSwitches;
    };

    void CreateUI();
    void CreateTopRow();
    void CreateSafesPanel();
    void CreatePopup();
    void CreateStaticAssignments();
    void CreateInputsPanel();
    void CreateFXReturnPanel();
    void CreateGroupPanel();
    // Deletes the page's switches, and so their drivers, before the new ones
    // register under the same names.
    void CreatePanel(eSafePage page, const QList<cChannel *> &channels, const char *objectName, UWORD base,
                     void (cSIPSafeForm::*changed)(UBYTE));
    void LayoutScaledChannelWidgets(sSafePage &page, const QList<cChannel *> &channels, const std::string &object,
                                    UWORD base, void (cSIPSafeForm::*changed)(UBYTE));
    void ShowPopup();

    cSwitchWidget *mEnableButton = nullptr;
    cSwitchWidget *mStateSwitch = nullptr;
    cSwitchControlDriverWrapper *mStateDriver = nullptr;
    UBYTE mSIPPAFLNumber = 0;
    UBYTE mSurfacePAFLNumber = 0;
    cTextDisplay *mPAFLNumberLabel = nullptr;
    cImageWidget *mPAFLNumberCross = nullptr;
    cValueWidget *mPAFLNumberField = nullptr;
    cUserControlDriverWrapper *mPAFLNumberDriver = nullptr;
    cTextDisplay *mWarningLabel = nullptr;
    cSwitchWidget *mPAFLNumberSwitch = nullptr;
    cSwitchControlDriverWrapper *mPAFLNumberSwitchDriver = nullptr;
    cSwitchWidget *mSurfacePAFLNumberSwitch = nullptr;
    cSwitchControlDriverWrapper *mSurfacePAFLNumberSwitchDriver = nullptr;
    cSwitchWidget *mSoftkeyShortcutButton = nullptr;
    cColouredWidget *mSafesPanel = nullptr;
    cTextDisplay *mSafesTitle = nullptr;
    cTabWidget *mSourceTabs = nullptr;
    std::unique_ptr<sTabWidgetStyle> mTabStyle;
    std::array<sSafePage, NUMBER_OF_SAFE_PAGES> mPages;
    cPopupMessage *mEnablePopup = nullptr;
    // The safe tiles' font, alive as long as they are.
    std::unique_ptr<sFont> mTileFont;
    const QColor *mTileColour = nullptr;
};
