// One FX unit's button on the FX rack screen: its number, its logo (lit
// while it is the unit shown), what feeds it, its program's name and two
// meters of its FX return. A left press selects the unit in its host. The
// meters stay linked for the button's life; only whether they show follows
// the unit's routing. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"

#include <QPixmap>
#include <QWidget>

class cFXUnit;
class cFXUnitParent;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cTextDisplay;

class cFXUnitButton : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // 92 x 78 design pixels times the scaling; `unit` may be null (a
    // screen without a rack): then the meters have no drivers.
    cFXUnitButton(cFXUnitParent *host, cFXUnit *unit, const cControlData &controlData, QWidget *parent);
    ~cFXUnitButton() override;

    int GetNumber() const { return mNumber; }
    bool IsSelected() const { return mOn; }
    void SetOn(bool on);
    void SetSelected(bool selected) { SetOn(selected); }
    QString GetLogoText() const;
    void SetFXReceivePointName(const QString &name);
    void SetFXProgramName(const QString &name);
    // The logos of the unit type shown now.
    void SetButtonPixmaps();

    cTextDisplay *GetNumberDisplay() const { return mNumberDisplay; }
    cTextDisplay *GetReceivePointNameDisplay() const { return mReceivePointName; }
    cTextDisplay *GetProgramNameDisplay() const { return mProgramName; }
    cMeterWidget *GetLeftMeter() const { return mLeftMeter; }
    cMeterWidget *GetRightMeter() const { return mRightMeter; }
    cMeterWidgetDriverWrapper *GetLeftMeterDriver() const { return mLeftMeterDriver; }
    cMeterWidgetDriverWrapper *GetRightMeterDriver() const { return mRightMeterDriver; }
    int GetLogoLoads() const { return mLogoLoads; }

public slots:
    void ShowHideMeters();
    void IFXDSPProgTypeChanged(cFXUnit *unit);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    cMeterWidget *MakeMeter(int x, const char *nameFormat, int meterType, cMeterWidgetDriverWrapper *&driver);

    cFXUnitParent *mHost;
    cFXUnit *mUnit;
    int mNumber;
    bool mOn = false;
    int mUnitType = 0;
    int mLogoLoads = 0;
    QPixmap mLabelNumberOff;
    QPixmap mLabelNumberOn;
    QPixmap mLogoOff;
    QPixmap mLogoOn;
    cTextDisplay *mNumberDisplay = nullptr;
    cTextDisplay *mReceivePointName = nullptr;
    cTextDisplay *mProgramName = nullptr;
    cMeterWidget *mLeftMeter = nullptr;
    cMeterWidget *mRightMeter = nullptr;
    cMeterWidgetDriverWrapper *mLeftMeterDriver = nullptr;
    cMeterWidgetDriverWrapper *mRightMeterDriver = nullptr;
};
