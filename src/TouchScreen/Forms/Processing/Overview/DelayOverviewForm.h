// The delay of the selected input or mix on an overview page, in the
// units the rack's delay settings choose, with a "Bypassed" label. Unlike
// the other panels it links to the channel's own delay relay on the rack,
// and moves those links on every channel change. Read-only: a press goes
// to the page. GUI thread, but for the driver's signals.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <string>

class cChannel;
class cDelayOverviewFormDriver;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class cDelayOverviewForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // Input: the short panel of the input page; otherwise the tall one of
    // the mix page.
    cDelayOverviewForm(bool input, const cControlData &controlData, QWidget *parent);
    ~cDelayOverviewForm() override;

    void Init(const QString &name);

    cChannel *GetChannel() const { return mChannel; }
    cDelayOverviewFormDriver *GetDriver() const { return mDriver.get(); }
    cStyledPanel *GetPanel() const { return mPanel; }
    cValueWidget *GetValueWidget() const { return mValue; }
    cUserControlDriverWrapper *GetValueDriver() const { return mValueDriver; }
    cTextDisplay *GetBypassedLabel() const { return mBypassed; }
    // The relay the panel is linked to now; empty while none.
    const std::string &GetLinkedIntermediate() const { return mLinkedIntermediate; }

    // The speed of sound at a temperature, and the entry of the delay-unit
    // table the value is shown in; a unit outside the table is traced and
    // changes nothing.
    void SetTemperature(float DegreesCelsius);
    void SetUnits(unsigned char Units);

signals:
    // Any thread (the driver's); queued to the value.
    void SignalTemperature(float DegreesCelsius);
    void SignalUnits(unsigned char Units);

public slots:
    void ChangeChannel(cChannel *Channel);
    void BypassChanged();
    void MixerConfigurationChanged();
    void InputConfigurationChanged();

private:
    void CreateUI(const QString &name);
    void CreateAssignments();
    // Links the held channel's relay, or takes away the links made last.
    void CreateDynamicAssignments(bool remove);
    void ForgetChannel();

    bool mInput;
    QPointer<cChannel> mChannel;
    tNetObjectPtr<cDelayOverviewFormDriver> mDriver;
    cStyledPanel *mPanel = nullptr;
    cValueWidget *mValue = nullptr;
    cUserControlDriverWrapper *mValueDriver = nullptr;
    cTextDisplay *mBypassed = nullptr;
    cSwitchWidget *mBypass = nullptr;
    cSwitchControlDriverWrapper *mBypassDriver = nullptr;
    // What the links were made with, so that they can be taken away after
    // the channel itself has gone or changed kind.
    std::string mLinkedIntermediate;
    UWORD mLinkedUnitsParameter = 0;
};
