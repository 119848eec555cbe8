// The meter scale at either end of a row of metered strips: "+10", "0",
// "-10" and "-20" beside the meters' heights for those gains.
// GUI thread, all of it.
#pragma once

#include <QList>
#include <QWidget>

class cTextDisplay;

class cStripLayoutRowLabels : public QWidget
{
    Q_OBJECT
public:
    explicit cStripLayoutRowLabels(QWidget *parent = nullptr);

    void UpdatePositions();
    void SetAlignment(Qt::Alignment alignment);
    const QList<cTextDisplay *> &GetLabels() const { return mLabels; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<cTextDisplay *> mLabels;
};
