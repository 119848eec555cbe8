// The ganging screen's attribute switches: one latching switch per
// parameter area a gang can link, shown by the gang's strip type. Keeps the
// user's current choice beside the last applied one; the two flags without
// a switch (polarity and the carried flag) keep what was last set.
#pragma once

#include "QVTCommon/Protocol/ChannelGangingProtocol.h"

#include <QWidget>

#include <array>

class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

class cGangAttributeAssignmentForm : public QWidget
{
    Q_OBJECT
public:
    // The switches, in their grid order.
    enum eSwitch
    {
        SWITCH_TRIM = 0,
        SWITCH_FILTER,
        SWITCH_GATE,
        SWITCH_PEQ,
        SWITCH_GEQ,
        SWITCH_COMP,
        SWITCH_DELAY,
        SWITCH_FADER,
        SWITCH_MUTE,
        SWITCH_PAN,
        SWITCH_ROUTING,
        NUMBER_OF_SWITCHES
    };

    // GUI thread, all of it. 619 x 157, scaled.
    explicit cGangAttributeAssignmentForm(QWidget *parent = nullptr);

    // Current and applied alike.
    void SetGangAttributes(sChannelGang::sAttributes attributes);
    const sChannelGang::sAttributes &GetCurrentAttributes() const { return mCurrent; }
    const sChannelGang::sAttributes &GetAppliedAttributes() const { return mApplied; }
    void MakeCurrentApplied() { mApplied = mCurrent; }
    bool AttributesChanged() const { return !(mCurrent == mApplied); }

    cSwitchWidget *GetSwitch(eSwitch which) const { return mSwitches[size_t(which)]; }
    cStyledPanel *GetPanel(eSwitch which) const { return mPanels[size_t(which)]; }
    // The attribute (record order) a switch drives.
    static int AttributeOf(eSwitch which);

signals:
    void StateChanged();

public slots:
    void SetGangChannelStripType(eChannelStripType ChannelStripType);
    void AttributeChanged(UBYTE State);

private:
    sChannelGang::sAttributes mApplied;
    sChannelGang::sAttributes mCurrent;
    std::array<cStyledPanel *, NUMBER_OF_SWITCHES> mPanels{};
    std::array<cTextDisplay *, NUMBER_OF_SWITCHES> mLabels{};
    std::array<cSwitchWidget *, NUMBER_OF_SWITCHES> mSwitches{};
};
