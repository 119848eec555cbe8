// What the compressor and gate transfer graphs share: their driver net
// object, made once by Init under the given name, the drag point the graph
// has selected, and the framed area they draw in. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <vector>

class cDynamicsGraphDriver;
struct sFontStyle;

class cDynamicsGraphBase : public QWidget
{
    Q_OBJECT
public:
    static constexpr int NO_DRAG_POINT = -1;

    explicit cDynamicsGraphBase(QWidget *parent);
    ~cDynamicsGraphBase() override;

    // Null until Init.
    cDynamicsGraphDriver *GetDriver() const { return mDriver.get(); }
    int GetCurrentDragPoint() const { return mCurrentDragPoint; }

    // The scale labels' font and colour; a style without one keeps the
    // current one. Labels already drawn are redrawn.
    void SetFontStyle(const sFontStyle &style);
    const QFont &GetScaleFont() const { return mScaleFont; }
    const QColor &GetScaleTextColour() const { return mScaleTextColour; }

    // Dispatch thread: whether the driver takes a value that arrived for the
    // parameter at 0x1000 + index; one refused leaves its copy as it was.
    virtual bool DriverValueAcceptable(int index, int value) const = 0;
    // Dispatch thread: the driver has taken a value of the parameter at
    // 0x1000 + index; it has already stored it.
    virtual void DriverValueReceived(int index) = 0;
    // Dispatch thread: the driver's tick, when a graph sends what the user
    // dragged since the last one.
    virtual void DriverTick(cDynamicsGraphDriver &driver) = 0;

protected:
    // The scale's font or colour changed: a graph showing its labels
    // rebuilds them.
    virtual void ScaleFontStyleChanged() = 0;
    // Once; a second call is traced and changes nothing.
    void InitDriver(const char *name, const std::vector<UBYTE> &widths);
    void SetCurrentDragPoint(int point);
    void paintEvent(QPaintEvent *event) override;

private:
    tNetObjectPtr<cDynamicsGraphDriver> mDriver;
    int mCurrentDragPoint = NO_DRAG_POINT;
    QFont mScaleFont;
    QColor mScaleTextColour;
};
