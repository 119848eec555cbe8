// The frame of the two pages that edit a unit-held filter through a net
// object (the global safes and the role filters): the editor over the one
// safes tree, Apply and Cancel, a 500 ms dirty check while shown, the
// "Unsaved Changes" guard when the tab host asks to leave, and the reload
// after a configuration change, all on the page's net object. GUI thread
// only.
#pragma once

#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <functional>

class cPopupMessage;
class cQuickScenesWidget;
class QTimerEvent;

class cSceneSafesPageForm : public cFormBase
{
    Q_OBJECT
public:
    cSceneSafesPageForm(const cControlData &controlData, QWidget *parent);
    ~cSceneSafesPageForm() override;

    cQuickScenesWidget *GetQuickScenesWidget() const { return mQuickScenesWidget; }
    cPopupMessage *GetUnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    bool IsDirtyCheckRunning() const { return mTimerID != 0; }

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;
    // False, with the popup shown, while the editor has edits.
    bool TabCanClose() override;

public slots:
    void ApplyPressed();
    void CancelPressed();
    // A show restore rebuilds nothing until its input configuration
    // arrives: reloading now would put the flags on the old tree's cells.
    void NewMixerConfiguration(bool showRestore);
    void NewInputConfiguration();

protected:
    // The editor and the popup, and the editor's and the holder's signals.
    void CreateEditor(cSceneSafeNode::eNodeType nodeType, const QString &title, const QString &popupTitle,
                      const QString &popupText);
    // The net object the frame works on; it outlives every call.
    template <typename tNetObject>
    void SetNetObject(tNetObject *netObject)
    {
        mIsDirty = [netObject] { return netObject->IsDirty(); };
        mApply = [netObject] { netObject->StoreAndSendFilters(); };
        mDiscard = [netObject] { netObject->LoadFilters(); };
        mRefit = [netObject](const sMixerConfigurationSettings &configuration) {
            netObject->FitToMixerConfiguration(configuration);
        };
    }
    // The applied filters back into the tree, the editor clean.
    void DiscardEdits();
    void timerEvent(QTimerEvent *event) override;

private:
    void Reconfigured();

    std::function<bool()> mIsDirty;
    std::function<void()> mApply;
    std::function<void()> mDiscard;
    std::function<void(const sMixerConfigurationSettings &)> mRefit;

    cQuickScenesWidget *mQuickScenesWidget = nullptr;
    int mTimerID = 0;
    cPopupMessage *mUnsavedChangesPopup = nullptr;
};
