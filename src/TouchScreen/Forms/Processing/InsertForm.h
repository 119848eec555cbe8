// The insert page of the processing screen: where the selected channel's
// insert A or B send goes (one socket, two for a stereo channel), where its
// return comes from, or which FX unit or multiband dynamics (Kiv6) unit sits
// in the loop. The lists hold a pending choice, set from the patch and
// edited freely; a dirty test compares it with the patch after every change
// and enables Apply and Cancel; Apply patches through the UI channel model,
// Unassign (after a question) clears the insert. With an FX unit in the loop
// the page shows the unit's panel, insert controls and library; with a
// dynamics unit, the dynamics insert page covers it. The in switch and the
// operating level follow the surface's channel selector. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/SourceListItems.h"

#include <QMetaObject>
#include <QPointer>
#include <QVector>

#include <array>
#include <memory>

class Ui_cInsertForm;
class cAudioPoint;
class cAudioReceivePoint;
class cAudioSendPoint;
class cAudioSendReceivePointManager;
class cDynamicsInsertForm;
class cDynamicsUnitClient;
class cFXInsertControlForm;
class cFXLibraryForm;
class cFXPEQObject;
class cFXUnit;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cPermissionBlockingWidget;
class cPopupMessage;
class cSocketProxyManager;
class cSocketStatusWidget;
class cSwitchControlDriverWrapper;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;
struct sRepresentedData;

class cInsertForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 790;
    static constexpr int HEIGHT = 560;
    // The "Output and FX Patchbay" permission area.
    static constexpr int PERMISSION_AREA = 31;

    cInsertForm(const cControlData &data, QWidget *parent, cChannel::eInsertPoint point);
    ~cInsertForm() override;

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    // Sets the suspension and answers whether this call did.
    bool SuspendTestForDirtyStatus();
    // Lifts the suspension and tests when `resume` is true.
    void PerformTestForDirtyStatus(bool resume);
    // The unit feeding the insert return now, or null.
    cFXUnit *GetCurrentFXUnit() const;
    cDynamicsUnitClient *GetCurrentDynamicsUnit() const;
    void DisconnectValueWidgets();
    void ClosePEQPopup();

    // The selection side.
    static bool IsFX(const cAudioSendPoint *point);
    static bool IsFX(const cAudioReceivePoint *point);
    static bool IsSocket(const cAudioSendPoint *point);
    static bool IsSocket(const cAudioReceivePoint *point);
    static bool IsInvalidTarget(const cAudioReceivePoint *point);
    static bool IsMuted(const cAudioSendPoint *point);
    cSocket::eSocketLocation SocketLocationFromSelection(eSourceSelection selection) const;
    eSourceSelection SelectionFromSocketLocation(cSocket::eSocketLocation location) const;
    void SetSelection(eSourceSelection selection, cListSelectionWidget *list);
    sChannelInsertTargetAndSourcePoints CreateChannelInsertTargetAndSourcePoints() const;
    void UpdateToSendPoint();
    void UpdateToReceivePoint();
    void TestForDirtyStatus();

    // For tests and the processing screen.
    Ui_cInsertForm *GetUi() const { return ui; }
    cChannel::eInsertPoint GetInsertPoint() const { return mPoint; }
    cChannel *GetChannel() const { return mChannel; }
    bool IsSuspended() const { return mSuspended; }
    cListSelectionWidget *GetOperatingLevelModeSelect() const { return mOperatingLevelModeSelect; }
    cListSelectionWidget *GetSendLeftTargetSelect() const { return mSendLeftTargetSelect; }
    cListSelectionWidget *GetSendRightTargetSelect() const { return mSendRightTargetSelect; }
    cListSelectionWidget *GetReturnSourceSelect() const { return mReturnSourceSelect; }
    cUserControlDataRepresenter *GetSendLeftRepresenter() const { return mSendLeftRepresenter; }
    cUserControlDataRepresenter *GetSendRightRepresenter() const { return mSendRightRepresenter; }
    cUserControlDataRepresenter *GetReturnRepresenter() const { return mReturnRepresenter; }
    cSwitchControlDriverWrapper *GetInSwitchDriver() const { return mInSwitchDriver; }
    cListboxControlDriverWrapper *GetLevelDriver() const { return mLevelDriver; }
    cPopupMessage *GetUnassignPopup() const { return mUnassignPopup; }
    cPermissionBlockingWidget *GetPermissionBlocker() const { return mPermissionBlocker; }
    cFXUnit *GetShownFXUnit() const { return mShownFXUnit; }
    cDynamicsUnitClient *GetShownDynamicsUnit() const { return mShownDynamicsUnit; }
    cFormBase *GetFXControlUnit(int unit) const;
    cFXLibraryForm *GetFXLibraryForm() const { return mFXLibraryForm; }
    cFXInsertControlForm *GetFXInsertControlForm() const { return mFXInsertControlForm; }
    cDynamicsInsertForm *GetDynamicsInsertForm() const { return mDynamicsInsertForm; }
    bool IsDynamicsFormShown() const { return mDynamicsFormShown; }
    // The one active help tag, which the help path reads.
    QString GetHelpTag() const { return GetActiveHelpTags().value(0); }
    eSourceSelection CurrentSelection(const cListSelectionWidget *list) const;

private slots:
    void ChangeChannel(cChannel *Channel);
    void SendPointUpdated(cChannel *Channel);
    void ReceivePointUpdated(cChannel *Channel);
    void SendLeftTargetSelectChanged(int TargetTypeIndex);
    void SendRightTargetSelectChanged(int TargetTypeIndex);
    void ReturnSourceSelectChanged(int SourceTypeIndex);
    void SendLeftSocketViewChanged(QString Text);
    void SendRightSocketViewChanged(QString Text);
    void ReturnSocketViewChanged(QString Text);
    void SendLeftTargetDisplayStateChanged(bool Shown);
    void ReturnSourceDisplayStateChanged(bool Shown);
    void ApplyPressed();
    void CancelPressed();
    void UnassignPressed();
    void InsertInStateChanged(UBYTE State);
    void FXUnitChanged(cFXUnit *FXUnit);
    void FXUnitTypeChanged(cFXUnit *FXUnit);
    void PEQButtonPressedRequested();
    void DynamicsUnitChanged(cDynamicsUnitClient *DynamicsUnitClient);
    void TopologyChanged(eZorvaneConnection ZorvaneConnection);

private:
    using tSockets = QVector<cSocketProxy *>;

    // One direction of the loop as the page edits it: the send (its left
    // side) or the return. The same choice, view, read-back and patch
    // routines serve both; set up with the lists.
    struct sDirection
    {
        bool mIsReturn;
        cListSelectionWidget *mList;
        cUserControlDataRepresenter *mNumber;
        cValueWidget *mValue;
        cTextDisplay *mNumberLabel;
        cTextDisplay *mDescription;
        cTextDisplay *mSecondDescription;
        cTextDisplay *mKiv6Warning;
        cSocketStatusWidget *mStatus;
        tSockets *mSockets;
        const sRepresentedData **mDataSet;
        QObject **mWatched;
        QObject **mWatchedSecond;
    };

    void CreateUI();
    void CreateSelectionLists();
    void FollowTopology();
    void SetChannelAndInitState();
    void CheckIfAssigned();
    void SwitchMode(bool showUnit, bool assigned);
    void ShowFXControls();
    void HideFXControls();
    void ShowDynamicsControls();
    void HideDynamicsControls();
    void SetActiveHelpTag();
    // The help topic a list's drop-down shows while it is open.
    static void SetListHelpTag(cListSelectionWidget *list, const char *tag);
    // The units feeding the insert return now.
    cFXUnit *PatchedFXUnit() const;
    cDynamicsUnitClient *PatchedDynamicsUnit() const;
    cAudioSendPoint *InsertSend() const;
    cAudioSendPoint *ReturnSource() const;
    bool IsStereo() const;
    // The end of a multi-step update begun by Suspend.
    void Resume(bool suspendedHere);
    tSockets SocketsFor(eSourceSelection selection, bool output) const;
    // Gives the representer `data` and the range 0..max with value 0, as
    // the socket choices do.
    void SetSocketRange(cUserControlDataRepresenter *representer, const sRepresentedData *&current,
                        const sRepresentedData *data, int count, int last);
    void Watch(QObject *&slot, QObject *point, cTextDisplay *display);
    const sDirection &Other(const sDirection &direction) const;
    // Shows the send's right side for a stereo channel sending to sockets
    // and takes its sockets.
    void ShowSendRight();
    // A new selection in a direction's list: its widgets, number range and
    // data set; false for a selection it does not know.
    bool TakeChoice(const sDirection &direction);
    // The list closed on a unit: the other side follows to the same kind.
    void KeepUnitsTogether(const sDirection &closed);
    // The descriptions, socket status and Kiv6 warning of the chosen number.
    void ShowChoice(const sDirection &direction);
    // Watches what is patched to a unit's two points; answers whether
    // either is in use.
    bool WatchUnitEnds(const sDirection &direction, cAudioPoint *first, cAudioPoint *second);
    // Sets a list and number from a patched socket through the list's
    // handler; false when the socket has no known place.
    bool ReadSocket(const QObject *socket, cListSelectionWidget *list, void (cInsertForm::*chosen)(int),
                    cUserControlDataRepresenter *number, bool traceUnknown);
    // Sets a direction from what is patched there (the parent's kind, the
    // socket, the unit number or -1); answers the kind read, or -1.
    int ReadBack(const sDirection &direction, int kind, const QObject *parent, int number);
    // The chosen left and right points of a direction (left as they are
    // where nothing is chosen); false for a selection it does not know.
    bool ChosenPoints(const sDirection &direction, cAudioPoint *&left, cAudioPoint *&right) const;
    // A repatch of the bound channel's insert made elsewhere.
    void ReadPatchBack(cChannel *channel);
    bool IsUserOperating(cValueWidget *value) const;
    cFXUnit *FXUnitAt(int n) const;
    cDynamicsUnitClient *DynamicsUnitAt(int n) const;

    Ui_cInsertForm *ui = nullptr;
    cChannel::eInsertPoint mPoint;
    const char *mLetter;
    cChannel *mChannel = nullptr;
    cAudioSendReceivePointManager *mPoints = nullptr;
    QPointer<cSocketProxyManager> mFollowedProxies;
    cAudioSendPoint *mPairedInsertSend = nullptr;
    cFXUnit *mShownFXUnit = nullptr;
    cDynamicsUnitClient *mShownDynamicsUnit = nullptr;
    cFXUnit *mPatchedFXUnit = nullptr;
    cDynamicsUnitClient *mPatchedDynamicsUnit = nullptr;
    bool mSuspended = true;
    bool mUpdatingFromPatch = false;

    tSockets mSendLeftSockets;
    tSockets mSendRightSockets;
    tSockets mReturnSockets;
    QObject *mWatchedSendLeft = nullptr;
    QObject *mWatchedSendLeftSecond = nullptr;
    QObject *mWatchedSendRight = nullptr;
    QObject *mWatchedReturn = nullptr;
    QObject *mWatchedReturnSecond = nullptr;
    const sRepresentedData *mSendLeftDataSet = nullptr;
    const sRepresentedData *mSendRightDataSet = nullptr;
    const sRepresentedData *mReturnDataSet = nullptr;

    cListSelectionWidget *mOperatingLevelModeSelect = nullptr;
    cListSelectionWidget *mSendLeftTargetSelect = nullptr;
    cListSelectionWidget *mSendRightTargetSelect = nullptr;
    cListSelectionWidget *mReturnSourceSelect = nullptr;
    cSwitchControlDriverWrapper *mInSwitchDriver = nullptr;
    cListboxControlDriverWrapper *mLevelDriver = nullptr;
    cListboxControlDriverWrapper *mSendLeftTargetDriver = nullptr;
    cListboxControlDriverWrapper *mSendRightTargetDriver = nullptr;
    cListboxControlDriverWrapper *mReturnSourceDriver = nullptr;
    cUserControlDataRepresenter *mSendLeftRepresenter = nullptr;
    cUserControlDataRepresenter *mSendRightRepresenter = nullptr;
    cUserControlDataRepresenter *mReturnRepresenter = nullptr;
    sDirection mSend{};
    sDirection mReturn{};
    cPopupMessage *mUnassignPopup = nullptr;
    cPermissionBlockingWidget *mPermissionBlocker = nullptr;

    std::array<cFormBase *, 16> mFXControlUnits{};
    cFXLibraryForm *mFXLibraryForm = nullptr;
    bool mFXLibraryShown = false;
    cFXInsertControlForm *mFXInsertControlForm = nullptr;
    cFXPEQObject *mFXPEQObject = nullptr;
    cDynamicsInsertForm *mDynamicsInsertForm = nullptr;
    bool mDynamicsFormShown = false;
};
