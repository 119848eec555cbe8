// The notice a network page shows while its unit's network objects do not
// exist, as offline.
#pragma once

#include <QWidget>

class cStyledPanel;
class cTextDisplay;

class cUnavailableNetworkForm : public QWidget
{
    Q_OBJECT
public:
    // GUI thread. 790 by 511 until the owner gives it its scaled size; it
    // lays its panel and notice out for whatever size it is given.
    explicit cUnavailableNetworkForm(QWidget *parent);

    cTextDisplay *GetLabel() const { return mUnavailableLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void LayOut();

    cStyledPanel *mNetworkPanel = nullptr;
    cTextDisplay *mUnavailableLabel = nullptr;
};
