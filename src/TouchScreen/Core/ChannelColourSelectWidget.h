// A row of eight round colour buttons, one per channel colour, that behave
// as radio buttons; the selected one glows. It only reports the choice: it
// changes no channel itself. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/LCDBacklightColours.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <memory>

class cRadioButtonContainer;
class cSwitchImages;
class cSwitchWidget;

class cChannelColourSelectWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_COLOURS = 8;

    explicit cChannelColourSelectWidget(QWidget *parent = nullptr);
    ~cChannelColourSelectWidget() override;

    eLCDBacklightColours GetSelectedColour() const;
    // Colour codes 0 to 7; another code is traced and ignored.
    void SetSelectedColour(eLCDBacklightColours colour);
    // Fixes the size at 8 x size + 55 by size + 20 device pixels.
    void SetButtonSize(int size);
    cSwitchWidget *GetButton(int index) const;
    // The fill of a colour code; codes outside 1 to 7 give the "off" grey.
    static QColor FillColour(int colour);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void UserColourSelection(eLCDBacklightColours Colour);
    void ColourSelectionChanged(eLCDBacklightColours Colour);

public slots:
    void UserRadioSelection(UBYTE Index);
    void RadioSelectionChanged(UBYTE Index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateColourButtons();
    void CreateSwitchImages(int width, int height);
    static QImage CreateColourButtonPixmap(const QColor &fill, int width, int height, double outline);
    void SetGlow(int index);

    cRadioButtonContainer *mContainer = nullptr;
    std::array<cSwitchWidget *, NUMBER_OF_COLOURS> mButtons{};
    std::array<std::unique_ptr<cSwitchImages>, NUMBER_OF_COLOURS> mImages;
    int mButtonWidth = 0;
    int mButtonHeight = 0;
};
