// The RF devices page of the mix rack's set-up screens. While neither wireless
// system is active it shows the enable page: the user ticks the Shure system,
// the Sennheiser system or both and applies, and the page asks the rack to
// switch detection on through the two UI managers. As soon as either system
// is active the device browser panel covers the page. The ticks hold the
// user's unapplied choice; the systems' actual states are read from the
// managers every time. GUI thread, all of it.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cExternalDeviceBrowserPanel;
class cHighlightWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;

class cExternalDeviceBrowserForm : public cPlainForm
{
    Q_OBJECT
public:
    cExternalDeviceBrowserForm(const cControlData &controlData, QWidget *parent);
    ~cExternalDeviceBrowserForm() override;

    void SetShureCheckBoxTicked(bool ticked);
    void SetSennheiserCheckBoxTicked(bool ticked);
    void UpdateApplyCancelButtons();
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    bool IsShureSelected() const { return mShureSelected; }
    bool IsSennheiserSelected() const { return mSennheiserSelected; }
    cStyledPanel *GetEnablePanel() const { return mEnablePanel; }
    cHighlightWidget *GetShureTile() const { return mShureTile; }
    cHighlightWidget *GetSennheiserTile() const { return mSennheiserTile; }
    cHighlightWidget *GetShureTick() const { return mShureTick; }
    cHighlightWidget *GetSennheiserTick() const { return mSennheiserTick; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetCancelButton() const { return mCancelButton; }
    cPopupMessage *GetConfirmationPopup() const { return mConfirmationPopup; }
    cExternalDeviceBrowserPanel *GetBrowserPanel() const { return mBrowserPanel; }

public slots:
    void SetHelp();
    void EnableShureSystemButtonPressed();
    void EnableSennheiserSystemButtonPressed();
    void ApplyButtonClicked();
    void CancelButtonClicked();
    void ShureSystemActive();
    void SennheiserSystemActive();

private:
    void BuildEnablePage();
    cHighlightWidget *MakeTile(int y, const QImage &logo, QSize logoSize, cHighlightWidget *&tick);

    bool mShureSelected = false;
    bool mSennheiserSelected = false;
    cStyledPanel *mEnablePanel = nullptr;
    cHighlightWidget *mShureTile = nullptr;
    cHighlightWidget *mSennheiserTile = nullptr;
    cHighlightWidget *mShureTick = nullptr;
    cHighlightWidget *mSennheiserTick = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mCancelButton = nullptr;
    cPopupMessage *mConfirmationPopup = nullptr;
    cExternalDeviceBrowserPanel *mBrowserPanel = nullptr;
};
