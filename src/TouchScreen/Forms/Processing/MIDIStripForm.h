// The MIDI strip page of the processing screen: the MIDI message each
// control of the selected surface MIDI strip sends (fader, gain and pan
// rotaries, four custom rotaries, mute, mix and PAFL keys) and whether each
// key acts locally. Every row's UI object is linked both ways to its
// parameter of the strip's object; selecting another kind of channel keeps
// the strip shown last.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Processing/MIDIStripNetObject.h"

#include <array>
#include <string>

class cChannel;
class cCustomMIDIForm;
class cPermissionBlockingWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

class cMIDIStripForm : public cFormBase
{
    Q_OBJECT
public:
    enum eRow : int
    {
        ROW_FADER = 0,
        ROW_GAIN_ROTARY,
        ROW_PAN_ROTARY,
        ROW_CUSTOM_ROTARY_1,
        ROW_CUSTOM_ROTARY_2,
        ROW_CUSTOM_ROTARY_3,
        ROW_CUSTOM_ROTARY_4,
        ROW_MUTE_SWITCH,
        ROW_MIX_SWITCH,
        ROW_PAFL_SWITCH,
        NUMBER_OF_ROWS
    };

    // GUI thread, all of it. Shows the selected channel when it is a MIDI
    // strip.
    cMIDIStripForm(const cControlData &controlData, QWidget *parent);
    ~cMIDIStripForm() override;

    // Queues the links of the shown strip (remove 1 takes them away).
    void CreateDynamicChannelAssignments(UBYTE remove);
    void UpdatePermissionsBlocks();

    cChannel *GetChannel() const { return mChannel; }
    // The strip object the page is linked to; empty before a MIDI strip.
    std::string GetStripObjectName() const;
    cCustomMIDIForm *GetEditor(eRow row) const { return mRows[size_t(row)].mEditor; }
    cMIDIStripNetObject *GetNetObject(eRow row) const { return mRows[size_t(row)].mNetObject.get(); }
    cTextDisplay *GetLabel(eRow row) const { return mRows[size_t(row)].mLabel; }
    // Null for the fader and rotary rows.
    cSwitchWidget *GetLocalSwitch(eRow row) const { return mRows[size_t(row)].mLocalSwitch; }
    cPermissionBlockingWidget *GetPermissionBlock() const { return mPermissionBlock; }
    cStyledPanel *GetMainPanel() const { return mMainPanel; }

public slots:
    void ChangeChannel(cChannel *channel);

private:
    struct sRow
    {
        cTextDisplay *mLabel = nullptr;
        cCustomMIDIForm *mEditor = nullptr;
        cTextDisplay *mLocalLabel = nullptr;
        cSwitchWidget *mLocalSwitch = nullptr;
        tNetObjectPtr<cMIDIStripNetObject> mNetObject;
    };

    void CreateUI();
    void CreatePermissionsBlocks();
    static bool IsMIDIStrip(const cChannel *channel);

    cStyledPanel *mMainPanel = nullptr;
    cChannel *mChannel = nullptr;
    cPermissionBlockingWidget *mPermissionBlock = nullptr;
    std::array<sRow, NUMBER_OF_ROWS> mRows{};
};
