// The fader bank of a channel's graphic EQ: one fader per band, each with
// its own controller net object, frequency labels under the faders and gain
// labels at both sides when asked for, drawn in the look of a fader style.
// GUI thread, except SetBypassed, which the driver calls on the dispatch
// thread and which is carried over to the GUI thread.
#pragma once

#include "QVTQtGUIComponents/GraphicEQWidgetBase.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <vector>

class cFaderWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class QHBoxLayout;

class cGraphicEQWidget : public QWidget, public cGraphicEQWidgetBase, public cControlData
{
    Q_OBJECT
public:
    static constexpr UWORD FADER_MIN_GAIN = 0x7400;
    static constexpr UWORD FADER_MAX_GAIN = 0x8C00;
    static constexpr int GEQ_FREQ_LABEL_HEIGHT = 9;
    static constexpr int GEQ_GAIN_LABEL_PADDING = 3;
    static constexpr int GEQ_GAIN_LABEL_WIDTH = 21;
    static constexpr int GEQ_GAIN_LABEL_EDITOR_WIDTH = 14;
    static constexpr int GEQ_GAIN_LABEL_PADDED_WIDTH = 24;
    static constexpr int GEQ_GAIN_LABEL_PADDED_EDITOR_WIDTH = 17;
    static constexpr int GEQ_GAIN_LABEL_HEIGHT = 20;
    // The frequency labels are the response graph's, one per band.
    static constexpr int LABELLED_BANDS = 28;

    cGraphicEQWidget(const cControlData &controlData, QWidget *parent = nullptr);
    ~cGraphicEQWidget() override;

    // Once; the driver exists from its end, so link after it.
    void Init(const char *name, UBYTE bandCount, const QString &style, bool showLabels);
    void SetStyle(const QString &style);
    void SetName(const char *name) override;
    void SetBypassed(bool bypassed) override;
    // Null with a trace before Init or for a band the bank does not have.
    const char *GetBandFaderNetObjectName(UBYTE band) const;

    const QString &GetStyle() const { return mStyle; }
    int GetBandCount() const { return mBandCount; }
    int GetTotalFaderWidth() const { return mTotalFaderWidth; }
    cFaderWidget *GetFader(int band) const;
    cTextDisplay *GetLabel(int band) const;
    bool GetBypassed() const { return mBypassed; }
    // The two layers the last paint drew: the look's face, and the scale
    // (gain lines or ticks and gain labels) over it.
    const QPixmap &GetBackgroundPixmap() const { return mBackground; }
    const QPixmap &GetScalePixmap() const { return mScale; }

public slots:
    void FaderConnectedToExternalControlChanged(int band);
    void FontSizeAdjusterChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void ApplyBypassed(bool bypassed);
    void UpdateSize();
    void UpdateLabelStyle();
    void UpdateBackgroundPixmap();
    void UpdateScalePixmap();
    bool IsSmallStyle() const;
    QString Family() const;

    bool mSetUp = false;
    UBYTE mBandCount = 0;
    bool mShowLabels = false;
    QHBoxLayout *mLayout = nullptr;
    std::vector<cFaderWidget *> mFaders;
    std::vector<cUserControlDriverWrapper *> mDrivers;
    std::vector<cTextDisplay *> mLabels;
    QString mStyle = QStringLiteral("INVALID_FADER");
    int mKnobHeight = 0;
    int mTotalFaderWidth = 0;
    bool mBypassed = false;
    bool mBypassApplied = false;
    sFontStyle mLabelStyle;
    sFontStyle mConnectedLabelStyle;
    bool mScaleDirty = true;
    bool mBackgroundDirty = true;
    QPixmap mScale;
    QPixmap mBackground;
};
