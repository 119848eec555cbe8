// The routing screen's menu of the input direct outputs' global options:
// the point in the channel's processing every direct output takes its
// signal from, and whether the direct outputs follow the channel fader,
// the channel mute, or everything. All of it belongs to the rack's "Global
// Direct Outputs". The source point travels through the menu's own net
// object, linked both ways to the rack: a choice is posted to it, and what
// it receives (a choice, or the rack's value) moves the list on the GUI
// thread. The follow switches have drivers of their own.
//
// GUI thread, but EntrypointMessage, which runs on the dispatch thread and
// touches no widget.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/RegistrationLock.h"
#include "QVTQtGUIComponents/FormBase.h"

class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;

class cDirectOutSourceSelectMenu : public cFormBase, private cRegistrationLock, public cNetObject
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 270;
    static constexpr int HEIGHT = 300;

    cDirectOutSourceSelectMenu(const cControlData &controlData, QWidget *parent);
    ~cDirectOutSourceSelectMenu() override;

    // The text of the selected row.
    QString GetCurrentSource() const;
    UBYTE GetCurrentSourcePoint() const { return mSourcePoint; }
    void EntrypointMessage(cJTNetMessage &message) override;

    cListSelectionWidget *GetSourceList() const { return mSourceList; }
    cSwitchWidget *GetFollowFaderSwitch() const { return mFollowFader; }
    cSwitchWidget *GetFollowMuteSwitch() const { return mFollowMute; }
    cSwitchWidget *GetFollowTotalMainGainSwitch() const { return mFollowTotalMainGain; }
    cTextDisplay *GetFollowFaderLabel() const { return mFollowFaderLabel; }
    cTextDisplay *GetFollowMuteLabel() const { return mFollowMuteLabel; }
    cPermissionBlockingWidget *GetPermissionBlocker() const { return mBlocker; }

signals:
    void SourcePointChanged();
    void PrivateUpdateSourcePoint(UBYTE Value);

public slots:
    void SourcePointComboChanged(int Row);
    void FollowDCAsButtonChanged(UBYTE State);
    void NewSourcePoint(UBYTE Value);

private:
    void SetupUi();
    void CreateAssignments();

    UBYTE mSourcePoint = 0;
    cLabeledComponent *mSourcesCombo = nullptr;
    cTextDisplay *mGlobalLabel = nullptr;
    cTextDisplay *mFollowTotalMainGainLabel = nullptr;
    cTextDisplay *mFollowFaderLabel = nullptr;
    cTextDisplay *mFollowMuteLabel = nullptr;
    cSwitchWidget *mFollowTotalMainGain = nullptr;
    cSwitchWidget *mFollowFader = nullptr;
    cSwitchWidget *mFollowMute = nullptr;
    cListSelectionWidget *mSourceList = nullptr;
    cListboxControlDriverWrapper *mSourceListDriver = nullptr;
    cSwitchControlDriverWrapper *mFollowFaderDriver = nullptr;
    cSwitchControlDriverWrapper *mFollowMuteDriver = nullptr;
    cSwitchControlDriverWrapper *mFollowTotalMainGainDriver = nullptr;
    cPermissionBlockingWidget *mBlocker = nullptr;
};
