// The ganging screen: sixteen gang tabs over the member strips and the
// attribute switches of the shown gang. Edits stay on the screen until
// Apply hands them to the gang's driver (and so to the rack); Cancel drops
// them, and leaving a gang with edits asks first. A channel joins one gang
// only; the user's ganging permissions block editing. Each gang tab is a
// bookmark.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QList>
#include <QString>

class cBlockingWidget;
class cGangAttributeAssignmentForm;
class cGangMemberAssignmentForm;
class cGangingManager;
class cStyledPanel;
class cSwitchWidget;
class cTabBar;
class cTitleToolbar;

class cGangingForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr UBYTE NO_BLOCKED_TAB = 255;

    // GUI thread, all of it.
    cGangingForm(const cControlData &controlData, QWidget *parent);
    ~cGangingForm() override;

    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    // True (after showing its popup) when a gang other than the shown one
    // holds the key.
    bool PotentialMemberIsPartOfRivalGang(sChannelStripKey key);
    UBYTE GetShownGang() const { return mShownGang; }
    cGangingManager *GetGangingManager() const { return mManager; }
    QList<sChannelStripKey> GetGangMembers(UBYTE gang) const;
    void ValidateState();

    bool StateIsDirty() const;
    // Dirty, or hidden members that Apply would remove.
    bool StateIsUnsaved() const;
    void LoadGang(UBYTE gang);
    void PerformBlockedTabChange();
    void ResetBlockedTab() { mBlockedTab = NO_BLOCKED_TAB; }
    void UpdatePermissionBlocking();

    BookmarkCandidateList GetBookmarkCandidates() const;
    void GoToBookmark(const QString &name);
    QString GetCurrentFormPath() const;

    cTabBar *GetTabBar() const { return mTabBar; }
    cGangMemberAssignmentForm *GetMemberForm() const { return mMemberAssignmentForm; }
    cGangAttributeAssignmentForm *GetAttributeForm() const { return mAttributeAssignmentForm; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetResetButton() const { return mResetButton; }
    cBlockingWidget *GetAttributeBlocking() const { return mAttributeBlocking; }
    cPopupMessage *GetUnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    cPopupMessage *GetRivalGangPopup() const { return mRivalGangPopup; }
    UBYTE GetBlockedTab() const { return mBlockedTab; }

public slots:
    void GangTabSelected(UBYTE TabIndex);
    void ApplyButtonPressed();
    void ResetButtonPressed();
    void InternalStateChange();
    void ExternalStateChange(UBYTE GangIndex);
    void PermissionChanged(bool granted, eUserPermissions permission);

private:
    void BuildLayout();
    void CreateUI();
    void Init();
    void MarkTab(UBYTE gang, bool hasMembers);
    QWidget *MakeNote(QWidget *parent, const QString &name, const QString &text);

    cGangingManager *mManager = nullptr;
    UBYTE mShownGang = 0;
    UBYTE mBlockedTab = NO_BLOCKED_TAB;
    bool mHasInputGanging = false;
    bool mHasMixGanging = false;

    cTitleToolbar *mTitleToolbar = nullptr;
    cTabBar *mTabBar = nullptr;
    cStyledPanel *mBasePlatePanel = nullptr;
    cStyledPanel *mMembersPanel = nullptr;
    cGangMemberAssignmentForm *mMemberAssignmentForm = nullptr;
    QWidget *mGangFullFrame = nullptr;
    QWidget *mGangHasHiddenMembersFrame = nullptr;
    cStyledPanel *mAttributesPanel = nullptr;
    cGangAttributeAssignmentForm *mAttributeAssignmentForm = nullptr;
    cStyledPanel *mApplyCancelPanel = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mResetButton = nullptr;
    cBlockingWidget *mAttributeBlocking = nullptr;
    cPopupMessage *mUnsavedChangesPopup = nullptr;
    cPopupMessage *mRivalGangPopup = nullptr;
};
