// The talkback assignment page: the twelve talkback groups the rack's
// channel mapper keeps. Tab "Select" chooses the active groups and whether
// more than one may be active ("Additive Mode"); tab "Assign" chooses, group
// by group, the mixes a group talks to; the local page can also rename and
// recolour a group and jump to the soft-key set-up. The page is a net object
// too: it mirrors the mapper's group names, colours and mix assign lists and
// relays edits back to it.
//
// Two instances exist: the local page of the mix rack set-up screen and the
// global page the user-interface dialog makes once, which the talkback
// assign switch puts on the dialog's global layer.
//
// Threads: messages and new-listener syncs arrive on the dispatch thread;
// the mix assign table and the current Assign group are read and written
// only under the page's mutex, never held across a send. Names and colours
// reach the GUI thread through queued internal signals. Everything else runs
// on the GUI thread; create and delete the page there.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/RegistrationLock.h"
#include "QVTCommon/Protocol/TalkbackAssignmentFormProtocol.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include <QMutex>
#include <QPoint>
#include <QString>

#include <array>
#include <vector>

class cChannelStripAssignContainerWidget;
class cColouredWidget;
class cPermissionBlockingWidget;
class cPopupMessage;
class cRadioButtonContainer;
class cScenePreviewBlockingWidget;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTabWidget;
class cTalkbackGroupNameAndColourPopup;
class cTextDisplay;

class cTalkbackAssignmentForm : public cFormBase, private cRegistrationLock, public cNetObject
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_GROUPS = TalkbackAssignmentFormProtocol::NUMBER_OF_GROUPS;
    static constexpr int NUMBER_OF_MIXES = TalkbackAssignmentFormProtocol::NUMBER_OF_MIXES;
    static constexpr int MAX_GROUP_NAME_LENGTH = TalkbackAssignmentFormProtocol::GROUP_NAME_LENGTH;
    static constexpr int DESIGN_WIDTH = 763;
    static constexpr int DESIGN_HEIGHT = 495;

    // `local`: the mix rack set-up screen's page, else the dialog's global
    // page.
    cTalkbackAssignmentForm(const cControlData &controlData, bool local, QWidget *parent);
    ~cTalkbackAssignmentForm() override;

    // cFormBase
    void RemoveFromGlobalLayer(QWidget *widget) override;
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;
    // cNetObject, dispatch thread.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void EntrypointMessage(cJTNetMessage &message) override;

    virtual void AddTalkbackAssignmentFormToGlobalLayer(sLayeredWidgetDetail detail);
    // The global page takes its three popups off the global layer before
    // the page itself goes; the local page does nothing.
    void AboutToBeRemovedFromGlobalLayer();
    // How often the page was told it is about to be removed.
    int GetRemovalNoticeCount() const { return mRemovalNotices; }

    // Group 0 to 11, GUI thread; another group has an empty name and
    // colour 0. A group not yet coloured has colour 0.
    QString GetGroupName(UBYTE group) const;
    UBYTE GetGroupColour(UBYTE group) const;

    // Any thread, under the mutex.
    int GetCurrentAssignTabGroup() const;
    void SetCurrentAssignTabGroup(int group);
    bool GetGroupMixAssigns(int group, int mix) const;
    void SetGroupMixAssigns(int group, int mix, bool assigned);

    // Strips per row and unscaled strip size for the mixes shown now.
    void GetCellLayoutValues(int &perRow, int &width, int &height) const;
    // The rule for a number of counted channels.
    static void CellLayoutFor(int channels, int &perRow, int &width, int &height);
    // The switch style of a colour code.
    static QString GroupColourStyle(int colour);

    bool IsLocal() const { return mLocal; }
    cChannelStripAssignContainerWidget *GetSelectContainer() const { return mSelectContainer; }
    cChannelStripAssignContainerWidget *GetAssignContainer() const { return mAssignContainer; }
    cColouredWidget *GetSelectOverlay() const { return mSelectOverlay; }
    cTabWidget *GetTabWidget() const { return mTabWidget; }
    cSwitchWidget *GetSelectGroupButton(int group) const;
    cSwitchWidget *GetAssignGroupButton(int group) const;
    cRadioButtonContainer *GetAssignGroupRadio() const { return mAssignGroupRadio; }
    cSwitchWidget *GetAdditiveSwitch() const { return mAdditiveGroupModeSwitch; }
    cTextDisplay *GetAdditiveText() const { return mAdditiveModeText; }
    cSwitchWidget *GetJumpToSoftKeyButton() const { return mJumpToSoftKeyButton; }
    cSwitchWidget *GetNameEditButton() const { return mNameEditButton; }
    cTalkbackGroupNameAndColourPopup *GetGroupPopup() const { return mGroupPopup; }
    cPopupMessage *GetMainsPopup() const { return mMainsPopup; }
    cPopupMessage *GetPermissionPopup() const { return mPermissionPopup; }
    cPopupMessage *GetPreviewPopup() const { return mPreviewPopup; }
    cPermissionBlockingWidget *GetAssignBlocker() const { return mAssignBlocker; }
    cScenePreviewBlockingWidget *GetPreviewBlocker() const { return mPreviewBlocker; }

signals:
    void GroupNameChangedInternalSignal(UBYTE Group, QString Name);
    void GroupColourChangedInternalSignal(UBYTE Group, UBYTE Colour);
    void MainsChannelSelectConfirmSignal(UBYTE Confirm);
    void GroupNameOrColourChanged(UBYTE Group, QString Name, UBYTE Colour);

public slots:
    void NameEditButtonPressed();
    void ApplyResult(const QString &Name, UBYTE Colour);
    void KeyboardClosed();
    void GroupNameChangedInternalSlot(UBYTE Group, QString Name);
    void GroupColourChangedInternalSlot(UBYTE Group, UBYTE Colour);
    void JumpToSoftKeysPressed();
    void MainsChannelSelectedSlot();
    void PermissionBlocked() override;
    void ScenePreviewBlocked();
    void ExternalCloseRequest(QPoint) {}
    void MixerConfigurationChanged();
    void AssignTabGroupButtonChanged(UBYTE Group);
    void SelectAssignTabChanged(UBYTE Tab);

protected:
    void paintEvent(QPaintEvent *) override {}

private:
    void QueueMapperLinks();
    void CreateWidgets();
    void CreateGroupPanel();
    void CreatePopups();
    void ShowPopup(cPopupMessage *popup);
    void SetSubHelpTags(int tab);
    void SelectHint(QPoint);
    // Dispatch thread: the four message kinds.
    void GroupNameMessage(cJTNetMessage &message, int group);
    void GroupColourMessage(cJTNetMessage &message, int group);
    void EditedMixMessage(const cJTNetMessage &message, int mix);
    void GroupListMessage(const cJTNetMessage &message, int group);
    // Sends one byte or a list as the page's own change.
    void PublishBytes(UWORD parameter, const UBYTE *bytes, int length);
    void SendToSelf(UWORD method, const QByteArray &payload);
    std::string MapperName() const;
    int SelectedAssignGroup() const;

    const bool mLocal;
    int mRemovalNotices = 0;
    std::array<QString, NUMBER_OF_GROUPS> mGroupNames;
    std::array<UBYTE, NUMBER_OF_GROUPS> mGroupColours{};
    mutable QMutex mMutex; // guards the two below
    std::array<std::array<bool, NUMBER_OF_MIXES>, NUMBER_OF_GROUPS> mMixAssigns{};
    int mCurrentAssignTabGroup = 0;

    cChannelStripAssignContainerWidget *mAssignContainer = nullptr;
    cChannelStripAssignContainerWidget *mSelectContainer = nullptr;
    cColouredWidget *mSelectOverlay = nullptr;
    cPermissionBlockingWidget *mAssignBlocker = nullptr;
    cScenePreviewBlockingWidget *mPreviewBlocker = nullptr;
    cStyledPanel *mGroupPanel = nullptr;
    cTabWidget *mTabWidget = nullptr;
    std::array<cSwitchWidget *, NUMBER_OF_GROUPS> mSelectGroupButtons{};
    std::array<cSwitchWidget *, NUMBER_OF_GROUPS> mAssignGroupButtons{};
    std::vector<cSwitchControlDriverWrapper *> mActiveGroupDrivers;
    cRadioButtonContainer *mAssignGroupRadio = nullptr;
    cTextDisplay *mAdditiveModeText = nullptr;
    cSwitchWidget *mAdditiveGroupModeSwitch = nullptr;
    cSwitchControlDriverWrapper *mAdditiveDriver = nullptr;
    cSwitchWidget *mJumpToSoftKeyButton = nullptr;
    cSwitchWidget *mNameEditButton = nullptr;
    cPermissionBlockingWidget *mNameEditBlocker = nullptr;
    cTalkbackGroupNameAndColourPopup *mGroupPopup = nullptr;
    cPopupMessage *mMainsPopup = nullptr;
    cPopupMessage *mPermissionPopup = nullptr;
    cPopupMessage *mPreviewPopup = nullptr;
};
