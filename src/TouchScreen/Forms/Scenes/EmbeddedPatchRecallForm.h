// The popup that lists a scene's embedded recalls (the scenes of this or
// another unit that recalling the scene starts after a delay) and adds or
// removes one. Before an add it follows the chain of recalls the new one
// would start and refuses one that would come back to the edited scene.
// Two net objects of its own do the network work: the recall intermediate
// reads, stores and removes recalls in the rack's scene, the naming
// intermediate names the chosen scene on the chosen unit.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/QT/UnitAddressResolver.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchBoxType.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallOwner.h"

#include <QMetaType>
#include <QMutex>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>
#include <vector>

class cSystemBuilderIdleWait;
class cEmbeddedPatchRecallInt;
class cEmbeddedPatchRecallPatchNameInt;
class cFormBase;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cQVTListboxWidget;
class cStageBoxScene;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;

class cEmbeddedPatchRecallForm : public QWidget, public cControlData, public cEmbeddedPatchRecallOwner
{
    Q_OBJECT
    // The recall list's lines, one a line.
    Q_PROPERTY(QString RecallLines READ GetRecallLinesText)
public:
    // GUI thread, all of it but the owner's reads. Built hidden, with both
    // intermediates; shown on the parent's local layer.
    explicit cEmbeddedPatchRecallForm(cFormBase *parentForm);
    ~cEmbeddedPatchRecallForm() override;

    // The scene whose recalls are edited, 0-based; 0xFFFE when none is.
    void SetStoreSceneNumber(UWORD scene);
    void Display();
    bool IsDisplaying() const { return mDisplaying; }
    // Takes both intermediates down (the scene page goes).
    void DeleteNetObjects();
    void UpdateForLock();

    // The lines of the recall list, as shown.
    QStringList GetRecallLines() const;
    QString GetRecallLinesText() const { return GetRecallLines().join(QLatin1Char('\n')); }
    cEmbeddedPatchRecallInt *GetRecallIntermediate() const { return mRecallInt.get(); }
    cEmbeddedPatchRecallPatchNameInt *GetNamingIntermediate() const { return mNamingInt.get(); }
    // The scene number and delay controls' values (what a drag moves).
    cUserControlDataRepresenter *GetSceneNumberControl() const { return mSceneNumberRepresenter; }
    cUserControlDataRepresenter *GetDelayControl() const { return mDelayRepresenter; }
    cListSelectionWidget *GetUnitList() const { return mUnitList; }
    QString GetChosenUnit() const { return mChosenUnit; }

    // The delay as a list line shows it: "12.5s", "1m 5.5s".
    static QString DelayText(UWORD delay);
    // One line of the recall list.
    static QString RecallLine(const QString &unitName, UWORD scene, UWORD delay);

    // cEmbeddedPatchRecallOwner: any thread.
    UWORD GetStoreSceneNumber() const override;
    QString GetUnitName() const override;
    UWORD GetAddSceneNumber() const override;
    int GetDelayTime() const override;
    void GotNewPatch(const cStageBoxScene &scene) override;
    void SetAddPatchName(const QString &name) override;

signals:
    void DisplayingState(bool Showing);
    // From the intermediates to the GUI thread.
    void GotNewPatchSignal(std::shared_ptr<const cStageBoxScene> Patch);
    void SetAddPatchNameSignal(QString PatchName);
    void EnableAddButtonSignal(bool Enable);

public slots:
    // A touch outside the popup closes it.
    void ExternalCloseRequest(QPoint point);
    void UnitChanged(int index);
    void AddButtonPressed();
    void DeleteButtonPressed();
    void PopulateUnitsCombo();
    void SetAddPatchNameSlot(QString name);
    void Close();
    void EnableAddButtonSlot(bool enable);
    void CurrentRoleChanged(UBYTE role);
    void RoleProfileChanged(UBYTE role);

private slots:
    void GotNewPatchSlot(std::shared_ptr<const cStageBoxScene> scene);
    void UnitPopupDisplayStateChanged();
    void SceneHeaderChanged(UWORD scene);
    void ReplaceNamingIntermediate();

private:
    // What the net objects read, kept apart from the widgets.
    struct sChoice
    {
        UWORD mStoreScene = 0;
        QString mUnitName;
        UWORD mAddScene = 0;
        int mDelayTenths = 0;
    };

    void SetupUI();
    void CreateMessagePopups();
    void UpdateSceneNumberRange();
    void HandleUnitChange();
    void ShowMessage(cPopupMessage *message);
    bool IsSceneLocked() const;
    // The connected rack's unit name ("" before the rack is known).
    static std::string RackUnitName();
    // The found units of the families a recall can target.
    static std::vector<cUnitAddressResolver::sFoundUnit> KnownFoundUnits();
    void StoreChoice();

    cFormBase *mParentForm;
    QRect mShownRect;
    bool mDisplaying = false;

    cStyledPanel *mPanel = nullptr;
    cSwitchWidget *mCloseButton = nullptr;
    cListSelectionWidget *mUnitList = nullptr;
    cListboxControlDriverWrapper *mUnitListDriver = nullptr;
    cValueWidget *mSceneNumber = nullptr;
    cUserControlDataRepresenter *mSceneNumberRepresenter = nullptr;
    cTextDisplay *mPatchName = nullptr;
    cValueWidget *mDelay = nullptr;
    cUserControlDataRepresenter *mDelayRepresenter = nullptr;
    cSwitchWidget *mAddButton = nullptr;
    cTextDisplay *mCurrentTitle = nullptr;
    cQVTListboxWidget *mRecallList = nullptr;
    cListboxControlDriverWrapper *mRecallListDriver = nullptr;
    cSwitchWidget *mRemoveButton = nullptr;


    // The parent form may take its popups down before this popup goes.
    QPointer<cPopupMessage> mLoopWarning;
    QPointer<cPopupMessage> mSearchError;
    QPointer<cPopupMessage> mLoopDetected;
    QPointer<cPopupMessage> mNameConflict;

    bool mAddAllowed = true;
    bool mUnitChangePending = false;
    std::vector<cUnitAddressResolver::sFoundUnit> mFoundUnits;
    QString mChosenUnit;
    // The unit the naming intermediate is to be made for, once the
    // builder has no link of the old one queued.
    cSystemBuilderIdleWait *mReplaceWait = nullptr;

    mutable QMutex mChoiceMutex;
    sChoice mChoice;

    tNetObjectPtr<cEmbeddedPatchRecallInt> mRecallInt;
    tNetObjectPtr<cEmbeddedPatchRecallPatchNameInt> mNamingInt;
};

Q_DECLARE_METATYPE(std::shared_ptr<const cStageBoxScene>)
