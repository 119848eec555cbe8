// One PEQ band of the south values view: a panel in the band's colours
// with its title, the band-type indicator and the band's three read-outs,
// all following the band's parameters of the surface's channel selector.
// The outer bands (LF, HF) also follow their band type, which decides the
// read-outs shown; the inner bands always show all three. Nothing on the
// panel takes a touch. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/SinglePEQWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"

#include <QString>

#include <memory>
#include <string>

class QObject;
class cEQTypeSwitchDriverWrapper;
class cQtSignalSlotSwitchDriver;
class cSouthValueDisplay;
class cSwitchWidget;

namespace Ui
{
class cSouthValuePanel;
}

class cSouthValuePanel : public cStyledPanel
{
    Q_OBJECT
public:
    cSouthValuePanel(const cControlData &controlData, QWidget *parent = nullptr);
    ~cSouthValuePanel() override;

    // Once: names the panel after the view and the title, styles it for the
    // band of `mode` (PEQ_BAND_1 to PEQ_BAND_4; another mode is band 0
    // without band colours), builds the read-outs and links them to the
    // channel selector.
    void Init(int viewIndex, cSinglePEQWidget::ePEQModes mode, const QString &title);
    // The band's drivers and links: the read-outs, and for LF and HF the
    // band-type switch and the band-type driver, made and linked both ways
    // to the band's type parameter of `source`.
    void CreateBandAssignments(UBYTE band, const char *source);

    int GetBandIndex() const { return mBand; }
    int GetMode() const { return mMode; }
    QString GetStyleName() const { return mStyleName; }
    const std::string &GetPanelName() const { return mPanelName; }
    int GetLastType() const { return mLastType; }
    cSwitchWidget *GetBandTypeSwitch() const;
    cSouthValueDisplay *GetValueDisplay() const;
    cEQTypeSwitchDriverWrapper *GetBandTypeSwitchWrapper() const { return mBandTypeSwitchWrapper.get(); }
    cQtSignalSlotSwitchDriver *GetBandTypeDriver() const { return mBandTypeDriver.get(); }

public slots:
    void UpdateEQType(int Type);

private:
    // Deletes a driver that owns a net object while holding the dispatch lock.
    struct sLockedDelete
    {
        void operator()(QObject *driver) const;
    };

    std::unique_ptr<Ui::cSouthValuePanel> mUi;
    int mBand = 0;
    int mMode = 0;
    QString mStyleName;
    std::string mPanelName;
    // Both for LF and HF only; the wrapper goes first (its switch driver
    // under the lock), then the band-type driver.
    std::unique_ptr<cEQTypeSwitchDriverWrapper> mBandTypeSwitchWrapper;
    std::unique_ptr<cQtSignalSlotSwitchDriver, sLockedDelete> mBandTypeDriver;
    int mLastType = 0;
};
