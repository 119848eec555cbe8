// The fixture of painter tests: a scaling factor of 1 (tests may change
// it), an empty factory cache and the traces collected, all restored
// afterwards.
#pragma once

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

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
