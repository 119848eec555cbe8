/*
 * Paints the grid in layers with positions taken from the graph's own axis conversions, so lines
 * and labels follow its ranges. Paint first sorts the frequency lines into major and minor, then
 * draws dimmed lines, grid-coloured lines and labels, so that brighter lines cover dimmed ones
 * where they cross.
 */
#include "QVTQtGUIComponents/EQGraphGrid.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace EQGraphGridDetail
{
constexpr int SCALE_STYLE = 5; // light grey
constexpr int SCALE_FONT_PIXELS = 9;
} // namespace EQGraphGridDetail

void sEQGraphGrid::UseProjectScaleStyle()
{
    using namespace EQGraphGridDetail;
    // Stands when there is no font manager or its style has no colour.
    mTextColour = QColor(206, 207, 206);
    if (cProjectFontManager::Exists())
    {
        const sFontStyle &style = cProjectFontManager::Instance()->Style(SCALE_STYLE);
        if (style.mFont != nullptr)
            mFont = style.mFont->mFont;
        if (style.mColour != nullptr)
            mTextColour = *style.mColour;
    }
    // Set after the style's font is copied, so it replaces that font's size. The product is
    // truncated, so a factor of 1.5 gives 13, and the floor of 1 keeps the size valid for Qt.
    mFont.setPixelSize(std::max(1, int(SCALE_FONT_PIXELS * cScreenScaling::GetScalingFactor())));
}

void sEQGraphGrid::Paint(QPainter &painter, const cPEQGraph &graph) const
{
    const double penWidth = std::max(1.0, double(cScreenScaling::GetScalingFactor()));
    const double top = mBorderWidth;
    const double bottom = mHeight - mBorderWidth;
    painter.setFont(mFont);

    // Frequency lines: 20, 30 ... 90, 100, 200 ... each decade a major line.
    std::vector<double> minor;
    std::vector<double> major;
    const double low = graph.GetFreqMinHz();
    const double high = graph.GetFreqMaxHz();
    // Starts at the power of ten at or below the lowest frequency: 20 Hz gives 10, whose first
    // step is then skipped. Raising the minimum to 1 keeps log10 off zero and negative values.
    for (double decade = std::pow(10.0, std::floor(std::log10(std::max(low, 1.0)))); decade < high; decade *= 10.0)
        for (int step = 1; step <= 9; ++step)
        {
            const double hz = decade * step;
            // The small tolerance keeps a line that rounding puts just under the minimum; a line
            // at the maximum is left out.
            if (hz < low - 1e-9 || hz >= high)
                continue;
            // Half the pen's width is added to a whole pixel, so a pen 1 wide at pixel 100 is
            // centred on 100.5 and covers just that column.
            const double x = int(graph.GetGraphPosFromFreq(FreqToUWORD(hz))) + penWidth / 2.0;
            if (x < mBorderWidth)
                continue;
            (step == 1 ? major : minor).push_back(x);
        }
    const auto gainLine = [&](int gain) {
        const double y = graph.GetGraphPosFromGain(gain);
        painter.drawLine(QPointF(mBorderWidth, y), QPointF(mWidth - mBorderWidth, y));
    };
    if (mDimMinorLines)
    {
        painter.setPen(QPen(mDimGrid, penWidth));
        for (double x : minor)
            painter.drawLine(QPointF(x, top), QPointF(x, bottom));
        for (int i = 0; i < mGainCount; ++i)
            if (mGains[i] != 0)
                gainLine(mGains[i]);
    }
    painter.setPen(QPen(mGrid, penWidth));
    for (double x : major)
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    if (!mDimMinorLines)
        for (double x : minor)
            painter.drawLine(QPointF(x, top), QPointF(x, bottom));

    if (mLabelFrequencies)
    {
        painter.setPen(mTextColour);
        for (int i = 0; i < mFrequencyCount; ++i)
        {
            // The box is 23 wide and starts 11 to the left, so for x = 100 it spans 89 to 111 with
            // the line in its middle.
            const int x = int(graph.GetGraphPosFromFreq(FreqToUWORD(mFrequencies[i])));
            painter.drawText(QRect(x - 11, mHeight - 13, 23, 10), Qt::AlignCenter,
                             JTCCValueInterpreter::GetFrequencyString(mFrequencies[i], true));
        }
    }
    for (int i = 0; i < mGainCount; ++i)
    {
        // With dimming on, the other gains were already drawn above and only 0 dB is drawn here;
        // with it off, each gain is.
        if (mGains[i] == 0 || !mDimMinorLines)
        {
            // Set on every pass, because a label leaves the pen in the text colour.
            painter.setPen(QPen(mGrid, penWidth));
            gainLine(mGains[i]);
        }
        if (mLabelGains)
        {
            const int y = int(graph.GetGraphPosFromGain(mGains[i]));
            painter.setPen(mTextColour);
            // The sign is dropped, so -12 and 12 both read 12.
            painter.drawText(QRect(3, y - 5, 15, 10), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(std::abs(mGains[i])));
        }
    }
}
