// The channel names and colours page: the user picks a strip type and a
// range of its channels, then names the one channel shown, colours the
// range, or resets the range's names or colours (asked first). Everything
// goes through the UI name and colour manager as one batch per action; the
// page follows the manager's notices for the single channel it shows.
//
// The manager calls the listener operations on the thread that made the
// change (the dispatch thread for changes from the units). They only hop to
// the GUI thread with the page as context, so a call still queued when the
// page goes is dropped with it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/LCDBacklightColours.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/NameColourChangeListeners.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QString>

class cChannelColourSelectWidget;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cNamePopup;
class cPermissionBlockingWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cUserControlDataRepresenter;
class cValueWidget;

class cNameAndColourForm : public cFormBase, public cNameChangeListener, public cColourChangeListener
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_TYPES = 15;

    // GUI thread, all of it but the two listener calls.
    cNameAndColourForm(const cControlData &controlData, cFormBase *parent);
    ~cNameAndColourForm() override;

    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;
    // Any thread.
    virtual void NameChanged(const sChannelStripKey key, QString name) override;
    virtual void ColourChanged(const sChannelStripKey key, eLCDBacklightColours colour) override;

    // The strip type at a list index (input for one out of range).
    static eChannelStripType TypeAt(int index);
    // The permission that guards a type's names and colours.
    static int PermissionOf(eChannelStripType type);

    eChannelStripType GetChannelType() const { return mChannelType; }
    UWORD GetFirstChannel() const { return mFirstChannel; }
    UWORD GetLastChannel() const { return mLastChannel; }
    bool IsListening() const { return mListening; }
    sChannelStripKey GetListenedKey() const { return mListenedKey; }
    cListSelectionWidget *GetTypeSelect() const { return mTypeSelect; }
    cUserControlDataRepresenter *GetStartDriver() const { return mStartDriver; }
    cUserControlDataRepresenter *GetEndDriver() const { return mEndDriver; }
    cValueWidget *GetStartControl() const { return mStartControl; }
    cValueWidget *GetEndControl() const { return mEndControl; }
    cSwitchWidget *GetNameEditButton() const { return mNameEditButton; }
    cSwitchWidget *GetNameResetButton() const { return mNameResetButton; }
    cSwitchWidget *GetColourResetButton() const { return mColourResetButton; }
    cSwitchWidget *GetSelectAllButton() const { return mSelectAllButton; }
    cChannelColourSelectWidget *GetColourSelect() const { return mColourSelect; }
    cPopupMessage *GetColourResetPopup() const { return mColourResetPopup; }
    cPopupMessage *GetNameResetPopup() const { return mNameResetPopup; }
    cNamePopup *GetNamePopup() const { return mNamePopup; }
    cPermissionBlockingWidget *GetPageBlock() const { return mPageBlock; }
    const cPermissionBlockingWidget *GetBlock(int n) const { return n >= 0 && n < 4 ? mBlocks[n] : nullptr; }
    QString SelectedChannelsString() const;
    QString ColourResetMessage() const;
    QString NameResetMessage() const;

public slots:
    void ChannelTypeChanged(int ChannelType);
    void StartChannelChanged();
    void EndChannelChanged();
    void SelectAllChannels();
    void ColourResetButtonPressed();
    void ApplyColour(eLCDBacklightColours colour);
    void NameResetButtonPressed();
    void NameEditButtonPressed();
    void ApplyName(QString name);
    void MixerConfigurationChanged();

private:
    void CreateUI();
    void UpdateNameAndColourControls();
    void ListenToNameAndColourChanges(eChannelStripType type, UBYTE number);
    void StopListening();
    void ApplyNameChanges(const QString &name);
    void ResetNames();
    void ApplyColourChanges(eLCDBacklightColours colour);
    void UpdatePermissions();
    void DetachExternalController();
    // The notices' GUI-thread half: the key is checked here, where the
    // listened key is read and written.
    void ShowNotifiedName(const sChannelStripKey &key, const QString &name);
    void ShowNotifiedColour(const sChannelStripKey &key, eLCDBacklightColours colour);
    cPopupMessage *MakeResetPopup(const QString &title, const QString &text);

    eChannelStripType mChannelType = INPUT_CHANNEL;
    UWORD mFirstChannel = 0;
    UWORD mLastChannel = 0;
    sChannelStripKey mListenedKey = UNUSED_CHANNEL_KEY;
    bool mListening = false;
    cPopupMessage *mColourResetPopup = nullptr;
    cPopupMessage *mNameResetPopup = nullptr;
    cNamePopup *mNamePopup = nullptr;
    cStyledPanel *mChannelPanel = nullptr;
    cStyledPanel *mNamePanel = nullptr;
    cStyledPanel *mColourPanel = nullptr;
    cLabeledComponent *mTypeSelectEdit = nullptr;
    cLabeledComponent *mRangeStartEdit = nullptr;
    cLabeledComponent *mRangeEndEdit = nullptr;
    cListSelectionWidget *mTypeSelect = nullptr;
    cListboxControlDriverWrapper *mTypeDriver = nullptr;
    cValueWidget *mStartControl = nullptr;
    cValueWidget *mEndControl = nullptr;
    cUserControlDataRepresenter *mStartDriver = nullptr;
    cUserControlDataRepresenter *mEndDriver = nullptr;
    cSwitchWidget *mSelectAllButton = nullptr;
    cSwitchWidget *mNameEditButton = nullptr;
    cSwitchWidget *mNameResetButton = nullptr;
    cChannelColourSelectWidget *mColourSelect = nullptr;
    cSwitchWidget *mColourResetButton = nullptr;
    // Over the name edit button, the name reset button, the colour row and
    // the colour reset button; then the whole page.
    cPermissionBlockingWidget *mBlocks[4] = {};
    cPermissionBlockingWidget *mPageBlock = nullptr;
};
