// The fixture of painter tests: a scaling factor of 1 (tests may change
// it), an empty factory cache and the traces collected, all restored
// afterwards.
#pragma once

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>
#include <memory>

class cPainterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cGraphicsFactory::Instance()->ClearCache();
        mTraces = std::make_unique<cTraceCollector>();
    }
    void TearDown() override
    {
        mTraces.reset();
        cScreenScaling::SetScalingFactor(mFactor);
        cGraphicsFactory::Instance()->ClearCache();
    }
    int CountTraces(const char *part) const { return mTraces->Count(QString::fromLatin1(part)); }

    std::unique_ptr<cTraceCollector> mTraces;
    double mFactor = 1.0;
};

// Unpremultiplied, so that a translucent colour reads as itself.
inline QColor PixelAt(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// How many pixels of the area pass the test.
inline int CountPixelsIn(const QImage &image, const QRect &area, const std::function<bool(const QColor &)> &test)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(PixelAt(image, x, y)) ? 1 : 0;
    return count;
}
