// The static look of the gain-over-frequency graphs of the dynamics and FX
// screens: where the grid lines go, the axis labels, the label font, the
// spacing round the labels and the colours. Screens keep these as
// constants and hand them to the graph widgets, which copy the style and
// point at the line and label data. The records own nothing.
#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QColor>
#include <QString>

// The grid in dark and light lines: frequency words on the frequency axis,
// gains on the gain axis, each array with its length.
struct sGainFreqGraphLineData
{
    sGainFreqGraphLineData(const unsigned short *freqDark, const int *gainDark, const unsigned short *freqLight,
                           const int *gainLight, int numFreqDark, int numGainDark, int numFreqLight,
                           int numGainLight)
        : mFreqLinesDark(freqDark), mGainLinesDark(gainDark), mFreqLinesLight(freqLight),
          mGainLinesLight(gainLight), mNumFreqLinesDark(numFreqDark), mNumGainLinesDark(numGainDark),
          mNumFreqLinesLight(numFreqLight), mNumGainLinesLight(numGainLight)
    {
    }
    virtual ~sGainFreqGraphLineData() = default;

    const unsigned short *mFreqLinesDark;
    const int *mGainLinesDark;
    const unsigned short *mFreqLinesLight;
    const int *mGainLinesLight;
    int mNumFreqLinesDark;
    int mNumGainLinesDark;
    int mNumFreqLinesLight;
    int mNumGainLinesLight;
};

// One axis label: a frequency word or a gain, and its text.
struct sGraphLegend
{
    sGraphLegend(int position, const QString &text) : mPosition(position), mText(text) {}
    virtual ~sGraphLegend() = default;

    int mPosition;
    QString mText;
};

struct sGainFreqGraphLineDataWithLegend
{
    sGainFreqGraphLineDataWithLegend(const sGainFreqGraphLineData *lines, const sGraphLegend *freqLegends,
                                     const sGraphLegend *gainLegends, int numFreqLegends, int numGainLegends)
        : mLineData(lines), mFreqLegends(freqLegends), mGainLegends(gainLegends), mNumFreqLegends(numFreqLegends),
          mNumGainLegends(numGainLegends)
    {
    }
    virtual ~sGainFreqGraphLineDataWithLegend() = default;

    const sGainFreqGraphLineData *mLineData;
    const sGraphLegend *mFreqLegends;
    const sGraphLegend *mGainLegends;
    int mNumFreqLegends;
    int mNumGainLegends;
};

// The look: the label font (copied), the spaces round the labels in pixels
// and the pens and fill of the grid, the scale image and the labels.
struct sGraphStyleData
{
    sGraphStyleData(const sFont &font, int gainLegendLeftSpace, int gainLegendRightSpace, int freqLegendTopSpace,
                    int freqLegendBottomSpace, const QColor &darkLine, const QColor &lightLine,
                    const QColor &background, const QColor &text)
        : mFont(font), mGainLegendLeftSpace(gainLegendLeftSpace), mGainLegendRightSpace(gainLegendRightSpace),
          mFreqLegendTopSpace(freqLegendTopSpace), mFreqLegendBottomSpace(freqLegendBottomSpace),
          mDarkLineColour(darkLine), mLightLineColour(lightLine), mBackgroundColour(background), mTextColour(text)
    {
    }
    sGraphStyleData(const sGraphStyleData &other) = default;
    sGraphStyleData &operator=(const sGraphStyleData &other) = default;
    virtual ~sGraphStyleData() = default;

    sFont mFont;
    int mGainLegendLeftSpace;
    int mGainLegendRightSpace;
    int mFreqLegendTopSpace;
    int mFreqLegendBottomSpace;
    QColor mDarkLineColour;
    QColor mLightLineColour;
    QColor mBackgroundColour;
    QColor mTextColour;
};
