// The panel that edits the mix rack's signal generator. It is not a screen of
// its own: the signal generator page frames it, and the RTA screen shows it on
// its SigGen page. Until its controls are built it is an empty panel.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

#include <QString>

class cSigGenSettingsForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it. With noScale the panel keeps its design size: a
    // host that scales its whole widget tree scales the panel with it.
    cSigGenSettingsForm(const cControlData &controlData, bool noScale, QWidget *parent);

    // The name the panel's controls are known by and the form that hosts it.
    void Init(const QString &name, cFormBase *form);
    // Releases the panel's controls from the console's external controllers.
    void PublicRequestDisconnection();

    const QString &GetName() const { return mName; }
    cFormBase *GetHostForm() const { return mHostForm; }

    // The panel's design size.
    static constexpr int DESIGN_WIDTH = 612;
    static constexpr int DESIGN_HEIGHT = 130;

private:
    QString mName;
    cFormBase *mHostForm = nullptr;
};
