// The grid under an EQ graph's curves, shared by the plain parametric graph
// and the graph over the analyser: a line at every whole step of each
// frequency decade (the decades' own in the grid colour, the others dimmed
// or not), a line at each labelled gain, the frequency labels along the
// bottom and the gain magnitudes at the left.
//
// GUI thread: it paints into the caller's scale pixmap.
#pragma once

#include <QColor>
#include <QFont>

class cPEQGraph;
class QPainter;

struct sEQGraphGrid
{
    // The graph area's edge inside the widget's border, and the widget's
    // size.
    double mBorderWidth = 1.0;
    int mWidth = 0;
    int mHeight = 0;
    // Decade and (undimmed) step lines, and the dimmed step lines.
    QColor mGrid;
    QColor mDimGrid;
    bool mDimMinorLines = false;
    // Gains in whole dB with a line and a label; 0 dB keeps its line even
    // when the others are dimmed away.
    const int *mGains = nullptr;
    int mGainCount = 0;
    // Frequencies in Hz labelled along the bottom.
    const float *mFrequencies = nullptr;
    int mFrequencyCount = 0;
    bool mLabelFrequencies = true;
    bool mLabelGains = true;
    QFont mFont;
    QColor mTextColour;

    // The project's scale labels: light grey, 9 pixels at scale 1.
    void UseProjectScaleStyle();
    void Paint(QPainter &painter, const cPEQGraph &graph) const;
};
