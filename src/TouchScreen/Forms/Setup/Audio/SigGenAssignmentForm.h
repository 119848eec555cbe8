// The signal generator page of the mix rack set-up screen: a scrollable
// grid of assign switches, one per mix of the auxes, matrices, groups and
// mains, that route the rack's signal generator into those mixes on the
// channel mapper, and below it the signal generator settings panel.
// Routing the generator into the mains asks first. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QList>

class cChannelStripAssignContainerWidgetStereoPairScrollable;
class cPermissionBlockingWidget;
class cPopupMessage;
class cScenePreviewBlockingWidget;
class cSigGenSettingsForm;
class cStyledPanel;
class QVBoxLayout;

class cSigGenAssignmentForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int DESIGN_WIDTH = 780;
    static constexpr int DESIGN_HEIGHT = 510;

    // The set-up container passes no parent form.
    cSigGenAssignmentForm(const cControlData &controlData, cFormBase *parent);
    ~cSigGenAssignmentForm() override;

    // The mains popup's answer: 1 switches the pending main on, else it is
    // forgotten. Other popups are not this page's.
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    cChannelStripAssignContainerWidgetStereoPairScrollable *GetAssignContainer() const { return mAssignContainer; }
    cSigGenSettingsForm *GetSettingsPanel() const { return mSigGenSettingsForm; }
    cStyledPanel *GetSettingsFrame() const { return mSigGenSettingsPanel; }
    cPopupMessage *GetMainsPopup() const { return mMainsPopup; }
    cPermissionBlockingWidget *GetSettingsBlocker() const { return mSettingsBlocker; }
    cScenePreviewBlockingWidget *GetPreviewBlocker() const { return mPreviewBlocker; }
    const QList<eChannelStripType> &GetStripTypes() const { return mStripTypes; }

signals:
    void MainsChannelSelectConfirmSignal(UBYTE Confirm);

public slots:
    // Shows the mains question on UI layer 13.
    void MainsChannelSelectedSlot();

protected:
    void paintEvent(QPaintEvent *) override {}

private:
    void CreateWidgets();

    QVBoxLayout *mVerticalLayout = nullptr;
    QList<eChannelStripType> mStripTypes;
    cChannelStripAssignContainerWidgetStereoPairScrollable *mAssignContainer = nullptr;
    cPopupMessage *mMainsPopup = nullptr;
    cSigGenSettingsForm *mSigGenSettingsForm = nullptr;
    cStyledPanel *mSigGenSettingsPanel = nullptr;
    cPermissionBlockingWidget *mSettingsBlocker = nullptr;
    cScenePreviewBlockingWidget *mPreviewBlocker = nullptr;
};
