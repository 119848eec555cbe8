// The content of the Kiv6 insert's setup menu: which unit (or stereo pair)
// it applies to, and the switch between the four-band and three-band
// compressor. The switch shows what the unit reports, never the press
// itself, so a unit that refuses the change is not shown as changed.
// GUI thread.
#pragma once

#include <QPointer>
#include <QWidget>

class cColouredWidget;
class cDynamicsUnitClient;
class cLabeledComponent;
class cSwitchWidget;
class cTextDisplay;

class cDynamicsSetupOptionsForm : public QWidget
{
    Q_OBJECT
public:
    explicit cDynamicsSetupOptionsForm(QWidget *parent);

    // `stereo` is the stereo state of the unit's control form. Binding the
    // client already bound changes nothing, the title included.
    void SetDynamicsUnitClient(cDynamicsUnitClient *client, bool stereo);

    cDynamicsUnitClient *GetDynamicsUnitClient() const { return mClient; }
    cTextDisplay *GetTitle() const { return mTitle; }
    cSwitchWidget *GetTypeSwitch() const { return mTypeSwitch; }
    cColouredWidget *GetPressOverlay() const { return mPressOverlay; }
    cLabeledComponent *GetSwitchLayout() const { return mSwitchLayout; }

public slots:
    void Kiv6MBCTypeSwitchPressed();
    void DynamicsTypeChanged();

private:
    cDynamicsUnitClient *mClient = nullptr;
    cTextDisplay *mTitle = nullptr;
    cSwitchWidget *mTypeSwitch = nullptr;
    cColouredWidget *mPressOverlay = nullptr;
    cLabeledComponent *mSwitchLayout = nullptr;
};
