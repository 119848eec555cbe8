// A processing block of the selected channel on an overview page that is
// shown by its titled frame alone: a panel of the page's grid that takes
// the page's presses like any other, until it mirrors its block's values.
#pragma once

#include <QString>
#include <QWidget>

class cStyledPanel;

class cOverviewBlockPanel : public QWidget
{
    Q_OBJECT
public:
    // GUI thread.
    cOverviewBlockPanel(const QString &title, const QSize &size, QWidget *parent);

    cStyledPanel *GetPanel() const { return mPanel; }

private:
    cStyledPanel *mPanel;
};
