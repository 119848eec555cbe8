// A display-only parametric EQ graph that shows each band's frequency and
// gain as small labels beside the band's point whenever they change. It
// follows the channel selected in the user interface and keeps the labels
// quiet for a moment after each channel change, so that the new channel's
// values arriving one by one do not flash up.
//
// GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/ParametricWidget.h"

#include <QList>

class QTimer;
class cGainFreqValueWidgetPair;

class cLabelledPEQWidget : public cParametricWidget
{
    Q_OBJECT
public:
    static constexpr int INHIBIT_MS = 200;

    explicit cLabelledPEQWidget(QWidget *parent = nullptr);
    ~cLabelledPEQWidget() override;

    // The byte is not used. Sets the graph up without filter drivers,
    // disabled, with its labels inhibited at once.
    void InitLabelled(const char *name, UBYTE unused, ePEQModes mode);
    void CreateLabels(const char *&name);
    // Links the labels only; the graph's driver is linked by the owner.
    void Link(const char *name, UBYTE remove);
    const QList<cGainFreqValueWidgetPair *> &GetPairs() const { return mPairs; }
    bool IsInhibiting() const;

public slots:
    void ChangeChannel(cChannel *Channel);
    void InhibitTimeout();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QList<cGainFreqValueWidgetPair *> mPairs;
    QTimer *mInhibitTimer = nullptr;
};
