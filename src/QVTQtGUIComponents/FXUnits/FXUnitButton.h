// One FX unit's button on the FX screens: its number, its program's name and
// a light while the unit is the one shown. A left press selects the unit in
// its host. GUI thread.
#pragma once

#include <QWidget>

class cControlData;
class cFXUnit;
class cFXUnitParent;

class cFXUnitButton : public QWidget
{
    Q_OBJECT
public:
    // 92 x 78 design pixels times the scaling; `unit` may be null.
    cFXUnitButton(cFXUnitParent *host, cFXUnit *unit, const cControlData &controlData, QWidget *parent);

    int GetNumber() const { return mNumber; }
    bool IsSelected() const { return mSelected; }
    void SetSelected(bool selected);
    QString GetLogoText() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    cFXUnitParent *mHost;
    cFXUnit *mUnit;
    int mNumber;
    bool mSelected = false;
};
