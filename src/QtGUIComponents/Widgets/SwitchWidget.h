// A push or toggle switch drawn from the switch image factory's images for
// its style and size, with a label in the font of its display state.
#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <array>

class cSwitchImages;

class cSwitchWidget : public cSquishableWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    explicit cSwitchWidget(QWidget *parent = nullptr);

    // A style containing "MOMENTARY_" makes a push switch; any other a
    // toggle switch that steps through the style's states on release.
    void SetStyle(const QString &style, bool repaint = true);
    QString GetStyle() const { return mStyle; }
    bool IsMomentary() const { return mMomentary; }
    int GetNumberOfStates() const { return mNumberOfStates; }
    int GetState() const { return mState; }
    void SetState(int state);

    // Label fonts and colours when up, down and disabled.
    void SetFonts(const sFontStyle &up, const sFontStyle &down, const sFontStyle &disabled);
    const sFontStyle &GetFont(int displayState) const { return mFonts[size_t(displayState)]; }
    void SetLabelText(const QString &text);
    QString GetLabelText() const { return mLabel; }

    bool IsDown() const { return mDown; }

signals:
    void Pressed();
    void Released();
    void StateChanged(int state);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void UpdateImages();

    QString mStyle;
    QString mLabel;
    bool mMomentary = true;
    bool mDown = false;
    int mNumberOfStates = 1;
    int mState = 0;
    cSwitchImages *mImages = nullptr; // the factory's cache owns it
    std::array<sFontStyle, 3> mFonts{};
};
