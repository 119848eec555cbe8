// The wireless device browser panel: every valid channel of the Shure and
// Sennheiser receivers that the two UI managers mirror, sorted, with the
// two makers' system switches, locate, add device, clearing and unassign
// controls, and the sub-panel that ties the selected channel to an input
// socket. The set-up page makes it in browser mode (the user picks the
// channel, then the socket); the associate popup in popup mode (the socket
// is fixed by the processing screen's channel, the user picks the channel
// that feeds it). Hidden while neither system is on. The panel never
// changes an association itself: it asks the managers and follows their
// reports. GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Processing/ExternalRFDeviceListItems.h"

#include <QList>

#include <array>
#include <vector>

class cColouredWidget;
class cExternalDeviceBrowserOptionsForm;
class cFormContextMenu;
class cHighlightWidget;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cPreferencesManagerClient;
class cQVTListboxWidget;
class cSennheiserMediaControlAddDevicePopup;
class cSocketProxy;
class cSocketStatusWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUIExternalDeviceManager;
class cUISennheiserMediaControlManager;
class cUserControlDataRepresenter;
class cValueWidget;
struct sRepresentedData;

class cExternalDeviceBrowserPanel : public cFormBase
{
    Q_OBJECT
public:
    enum eDeviceListOrder : int
    {
        ORDER_NODE = 0,
        ORDER_DEVICE = 1,
        ORDER_CHANNEL = 2,
        ORDER_ASSIGNED = 3
    };
    // The confirmation questions, one popup each.
    enum eQuestion : int
    {
        QUESTION_UNASSIGN_ALL_OFFLINE = 0,
        QUESTION_UNASSIGN_ALL,
        QUESTION_MOVE_ASSOCIATION,
        QUESTION_DISABLE_RF,
        QUESTION_DISABLE_SHURE,
        QUESTION_DISABLE_SENNHEISER,
        NUMBER_OF_QUESTIONS
    };
    // The Shure devices first, then the Sennheiser ones, each with the
    // channels a device has at most.
    static constexpr int NUMBER_OF_SLOTS =
        ExternalDeviceProtocol::NUMBER_OF_DEVICES + SennheiserMediaControlProtocol::NUMBER_OF_DEVICES;
    static constexpr int CHANNELS_PER_SLOT = ExternalDeviceProtocol::NUMBER_OF_CHANNELS;
    static constexpr int NUMBER_OF_SOCKET_GROUPS = 12;

    // A child form of `owner`; `namePrefix` begins the drivers' names, the
    // touch-screen prefix is put before it.
    cExternalDeviceBrowserPanel(cFormBase *owner, const cControlData &controlData, QWidget *parent,
                                const char *namePrefix, bool browserMode);
    ~cExternalDeviceBrowserPanel() override;

    bool IsBrowserMode() const { return mBrowserMode; }
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;
    // The two systems' UI managers of the UI manager holder, null without
    // them, and their states as reported now (false without a manager).
    static cUIExternalDeviceManager *ShureManager();
    static cUISennheiserMediaControlManager *SennheiserManager();
    static bool ShureActive();
    static bool SennheiserActive();
    static bool AnySystemActive() { return ShureActive() || SennheiserActive(); }

    // Builds the setup menu on the owner form and registers it there as the
    // owner's menu, so its setup overlay covers and its menu centres on the
    // whole owner. The options form inside it is a child form of this panel.
    void CreateSetupMenuPopup();
    cFormContextMenu *GetSetupMenu() const { return mSetupMenu; }
    void SetSelectionToCurrentDevice();
    // The association (see the sub-panel's slots below).
    void CalculateSocketInfo(const sAudioSource &source);
    void ForceToSocketInfo(const sAudioSource &source);
    sAudioSource GetSelectedAudioSource(bool &valid) const;
    void CreateAssociation(eExternalRFDeviceTypes type, UBYTE device, UBYTE channel, const sAudioSource &source);
    bool SuspendTestForDirtyStatus();
    void PerformTestForDirtyStatus(bool wasClear);
    bool CalculateDirtyStatus() const;
    static QList<UBYTE> GetDisabledSelections(eZorvaneConnection connection);
    std::vector<cSocketProxy *> GetInputSocketsBySourceSelectIndex(UBYTE index) const;
    const sRepresentedData *GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const;
    // The location of a socket group; -1 for "Unassigned" and unknown ones.
    static int LocationOfGroup(int group);

    // What the screen shows, for the screen's owners and tests.
    eDeviceListOrder GetDeviceListOrder() const { return mOrder; }
    cQVTListboxWidget *GetDeviceList() const { return mDeviceList; }
    cExternalRFDeviceListItemBase *GetItem(int slot, int channel) const
    {
        return mItems[size_t(slot)][size_t(channel)];
    }
    cExternalRFDeviceListItemBase *GetCurrentItem() const { return mCurrentItem; }
    cTextDisplay *GetCapacityText() const { return mCapacityText; }
    cHighlightWidget *GetShureTile() const { return mShureTile; }
    cHighlightWidget *GetSennheiserTile() const { return mSennheiserTile; }
    cHighlightWidget *GetShureTick() const { return mShureTick; }
    cHighlightWidget *GetSennheiserTick() const { return mSennheiserTick; }
    cSwitchWidget *GetLocateButton() const { return mLocateButton; }
    cSwitchWidget *GetAddSennheiserButton() const { return mAddButton; }
    cSwitchWidget *GetClearOfflineButton() const { return mClearOfflineButton; }
    cSwitchWidget *GetUnassignAllOfflineButton() const { return mUnassignOfflineButton; }
    cSwitchWidget *GetUnassignAllButton() const { return mUnassignAllButton; }
    cPopupMessage *GetQuestion(eQuestion question) const { return mQuestions[size_t(question)]; }
    cSennheiserMediaControlAddDevicePopup *GetAddDevicePopup() const { return mAddDevicePopup; }
    cExternalDeviceBrowserOptionsForm *GetOptionsForm() const { return mOptionsForm; }
    cStyledPanel *GetAssociationPanel() const { return mAssociationPanel; }
    cListSelectionWidget *GetSocketGroupSelect() const { return mGroupSelect; }
    cValueWidget *GetSocketField() const { return mSocketField; }
    cUserControlDataRepresenter *GetSocketDriver() const { return mSocketDriver; }
    cTextDisplay *GetSocketLabel() const { return mSocketLabel; }
    cSocketStatusWidget *GetSocketStatus() const { return mSocketStatus; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetCancelButton() const { return mCancelButton; }
    int GetSocketGroupIndex() const { return mGroupIndex; }
    int GetSocketIndex() const { return mSocketIndex; }
    QString GetAssociationTitle() const { return mAssociationTitle; }
    int GetDirtyTestCount() const { return mDirtyTests; }

signals:
    void DelayTestForDirtyStatus();
    void NowTestForDirtyStatus();
    void DeviceListSortOrderingChanged(cExternalDeviceBrowserPanel::eDeviceListOrder order);

public slots:
    void PopupResult(cPopupMessage *source, eMessageResult result);
    void SetDeviceListOrdering(cExternalDeviceBrowserPanel::eDeviceListOrder order);
    void UpdateInfoToCurrentDevice();
    void DisableRFSystemButtonPressed();

private slots:
    void RebuildDeviceChannelList();
    void AvailableDeviceSelectedItemChanged();
    void AddNewSennheiserDeviceButtonPressed();
    void ClearOfflineButtonPressed();
    void LocateButtonPressed();
    void DisableShureButtonPressed();
    void DisableSennheiserButtonPressed();
    void UnassignAllOfflineButtonPressed();
    void UnassignAllButtonPressed();
    void DeviceCapacityExceededStateChanged();
    void ExternalRFSystemActiveStateChanged();
    void PreferenceManagerSortOrderChanged(UBYTE mode);
    void EnableShureButtonPressed();
    void EnableSennheiserButtonPressed();
    void SelectedItemChanged();
    void SocketNumberChanged();
    // The field driver's own change: the field now names a socket.
    void SocketFieldChanged();
    void TestForDirtyStatus();
    void ApplyPressed();
    void CancelPressed();
    void TopologyChanged(eZorvaneConnection connection);

private:
    struct sDeviceChannel
    {
        UBYTE mDevice = 255;
        UBYTE mChannel = 255;
        eExternalRFDeviceTypes mType = EXTERNAL_RF_DEVICE_NONE;
    };

    void BuildList();
    void BuildStrip();
    void BuildButtons();
    void BuildAssociationPanel();
    void MakeAssociationDrivers(const char *namePrefix);
    void MakeItems();
    cHighlightWidget *MakeTile(int x, const QImage &logo, cHighlightWidget *&tick, const char *name);
    cSwitchWidget *MakeButton(QWidget *parent, const char *name, const QString &label, const QString &style,
                              QRect rect);
    void Ask(eQuestion question, const QString &title, const QString &text);
    void CloseQuestion(eQuestion question);
    void ApplySortOrder(eDeviceListOrder order);
    void SetAssociationTitle(const QString &title);
    // Puts the group and socket into the selector and the field.
    void ShowSocketInfo();
    bool CurrentChannelHasSource() const;
    void ConnectCurrentItem(cExternalRFDeviceListItemBase *item);
    void DisconnectCurrentItem();

    cFormBase *mOwner;
    const bool mBrowserMode;
    cUIExternalDeviceManager *mShure = nullptr;
    cUISennheiserMediaControlManager *mSennheiser = nullptr;
    cPreferencesManagerClient *mPreferences = nullptr;
    std::array<std::array<cExternalRFDeviceListItemBase *, CHANNELS_PER_SLOT>, NUMBER_OF_SLOTS> mItems{};
    cExternalRFDeviceListItemBase *mCurrentItem = nullptr;
    sDeviceChannel mCurrent;
    sDeviceChannel mFoundHolder;
    eDeviceListOrder mOrder = ORDER_NODE;

    int mGroupIndex = 0;
    int mSocketIndex = 0;
    // Set while the channel's socket is not in its group's list: the field
    // then names no socket, whatever value it holds.
    bool mNoSocket = false;
    std::vector<cSocketProxy *> mSocketList;
    bool mDirtySuspended = false;
    bool mDirtyPending = false;
    int mDirtyTests = 0;

    cStyledPanel *mBackground = nullptr;
    cQVTListboxWidget *mDeviceList = nullptr;
    cListboxControlDriverWrapper *mListDriver = nullptr;
    cTextDisplay *mCapacityText = nullptr;
    cHighlightWidget *mStrip = nullptr;
    cHighlightWidget *mShureTile = nullptr;
    cHighlightWidget *mSennheiserTile = nullptr;
    cHighlightWidget *mShureTick = nullptr;
    cHighlightWidget *mSennheiserTick = nullptr;
    cColouredWidget *mShurePress = nullptr;
    cColouredWidget *mSennheiserPress = nullptr;
    cSwitchWidget *mLocateButton = nullptr;
    cSwitchWidget *mAddButton = nullptr;
    cSwitchWidget *mClearOfflineButton = nullptr;
    cSwitchWidget *mUnassignOfflineButton = nullptr;
    cSwitchWidget *mUnassignAllButton = nullptr;
    std::array<cPopupMessage *, NUMBER_OF_QUESTIONS> mQuestions{};
    cSennheiserMediaControlAddDevicePopup *mAddDevicePopup = nullptr;
    cExternalDeviceBrowserOptionsForm *mOptionsForm = nullptr;
    cFormContextMenu *mSetupMenu = nullptr; // the owner's child

    cStyledPanel *mAssociationPanel = nullptr;
    QString mAssociationTitle;
    cListSelectionWidget *mGroupSelect = nullptr;
    cListboxControlDriverWrapper *mGroupDriver = nullptr;
    cTextDisplay *mSocketLabel = nullptr;
    cValueWidget *mSocketField = nullptr;
    cUserControlDataRepresenter *mSocketDriver = nullptr;
    cSocketStatusWidget *mSocketStatus = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mCancelButton = nullptr;
};
