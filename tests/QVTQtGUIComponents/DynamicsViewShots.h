// What the dynamics graphs' views draw, as a test sees it in their renders:
// the dynamics artwork held for a scope, as the touch screen holds it, and
// where a view draws it; whether the right frame line is smoothed.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/DynamicsImages.h"

#include "Support/PixelCount.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace DynamicsViewShots
{
// The holder holds the artwork until the end of the scope, then none again.
class HeldDynamicsImages
{
public:
    HeldDynamicsImages()
    {
        cUIManagerHolder::SetHeldObjectFactory(
            cUIManagerHolder::HELD_DYNAMICS_IMAGES,
            [](const cUIManagerHolder::sHeldObjectContext &) -> QObject * { return new cDynamicsImages; });
        cUIManagerHolder::Instance()->RecreateImageCaches();
    }
    ~HeldDynamicsImages()
    {
        cUIManagerHolder::SetHeldObjectFactory(cUIManagerHolder::HELD_DYNAMICS_IMAGES, cUIManagerHolder::tFactory());
        cUIManagerHolder::Instance()->RecreateImageCaches();
    }
    HeldDynamicsImages(const HeldDynamicsImages &) = delete;
    HeldDynamicsImages &operator=(const HeldDynamicsImages &) = delete;
};

inline QImage Shot(QWidget *view) { return view->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

// Where a view draws the artwork within `reach` pixels of a point, in the
// view's coordinates: what a render with the artwork held changes there.
inline QRect ArtworkDrawnAround(QWidget *view, const QPoint &centre, int reach)
{
    const QRect around(centre - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1));
    const QImage bare = Shot(view).copy(around);
    QImage drawn;
    {
        HeldDynamicsImages images;
        drawn = Shot(view).copy(around);
    }
    return DifferingArea(bare, drawn).translated(around.topLeft());
}

// A smoothed line through the last column spills half into the one before
// it, so that column at row `y` takes some of the frame's blue-green over
// what its neighbour further in shows.
inline testing::AssertionResult RightFrameIsSmoothed(QWidget *view, int y)
{
    const QImage shot = Shot(view);
    const int w = view->width();
    const QColor inside = shot.pixelColor(w - 3, y);
    const QColor edge = shot.pixelColor(w - 2, y);
    if (edge != inside && edge.green() - edge.red() > inside.green() - inside.red())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "column " << w - 2 << " is " << qPrintable(edge.name()) << " beside "
                                       << qPrintable(inside.name());
}
} // namespace DynamicsViewShots
