// The gated reverb's envelope graph, a child of its panel: four hidden
// value holders of its own follow the predelay, attack, hold and release
// parameters of the FX unit, linked exactly as the panel's rotaries are
// but under names of their own, and every change of one of their values
// repaints the graph, which draws the gate's envelope (open after the
// predelay, rising over the attack, held, falling over the release) filled
// over a time scale marked 0 to 600 ms. It takes no touches. GUI thread;
// the values arrive from the dispatch thread and repaint through queued
// signals.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QWidget>

class cFXUnit;
class cGatedVerbControlUnit;
class cUserControlDriverWrapper;
class cValueWidget;
class QPainter;
class QPainterPath;

class cGatedVerbGraphWidget : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // The size of one design unit of the graph's 355 x 95 design.
    static constexpr double RELATIVE_PIXEL_PROPORTION_WIDTH = 0.002817;
    static constexpr double RELATIVE_PIXEL_PROPORTION_HEIGHT = 0.010526;
    // The holders in the order they are linked.
    enum eHolder
    {
        PREDELAY_HOLDER,
        ATTACK_HOLDER,
        HOLD_HOLDER,
        RELEASE_HOLDER,
        NUMBER_OF_HOLDERS
    };
    // The FX parameter each holder follows.
    static constexpr UBYTE HOLDER_PARAMS[NUMBER_OF_HOLDERS] = {0, 2, 3, 4};

    // `panel` is the parent and lends its control data and unit name.
    cGatedVerbGraphWidget(cGatedVerbControlUnit *panel, cFXUnit *unit);
    ~cGatedVerbGraphWidget() override;
    cGatedVerbGraphWidget(const cGatedVerbGraphWidget &) = delete;
    cGatedVerbGraphWidget &operator=(const cGatedVerbGraphWidget &) = delete;

    cValueWidget *GetHolder(int which) const;
    cUserControlDriverWrapper *GetWrapper(int which) const;
    // The envelope as the next paint fills it, from the holders' values.
    QPainterPath EnvelopePath() const;
    // Design units to pixels at the current size, rounded half away from 0.
    int GetRelativeX(int units) const;
    int GetRelativeY(int units) const;
    // How many times the graph was painted (tests read it).
    int GetPaintCount() const { return mPaints; }
    // Whether the next paint shows the "MAX" warning (attack, hold and
    // release together 500 ms or more), and the warning's left edge.
    bool IsWarningShown() const;
    int GetWarningX() const;
    // The layout fields of the current size.
    int GetLeft() const { return mLeft; }
    int GetRight() const { return mRight; }
    int GetBase() const { return mBase; }
    int GetTickTop() const { return mTickTop; }
    int GetTickBottom() const { return mTickBottom; }
    int GetLabelLine() const { return mLabelLine; }

public slots:
    // Asks for a repaint.
    void Update();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateControls();
    void SetSizeProperties();
    // The holder's time as a signed count of sixteenths of a millisecond.
    int Sixteenths(int which) const;
    // The holder's time in pixels across, never below 0.
    int Length(int which) const;
    // The x where the attack starts.
    int AttackStart() const;
    void PaintWarning(QPainter &painter, int x) const;

    cGatedVerbControlUnit *mPanel;
    cFXUnit *mUnit;
    cValueWidget *mHolders[NUMBER_OF_HOLDERS] = {};
    cUserControlDriverWrapper *mWrappers[NUMBER_OF_HOLDERS] = {};
    int mLeft = 0;
    int mRight = 0;
    int mBase = 0;
    int mBaseBottom = 0;
    int mTickTop = 0;
    int mTickBottom = 0;
    int mLabelLine = 0;
    int mPaints = 0;
};
