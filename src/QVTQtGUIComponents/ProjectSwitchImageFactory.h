// The program's switch image factory: the number of states of every switch
// style and the up, down and disabled images of each state. A few styles
// come from picture resources or fixed-size icons; every other style is
// painted by the button painter, one image per state and display state.
#pragma once

#include "QtGUIComponents/Widgets/SwitchImageFactory.h"

class cProjectSwitchImageFactory : public cSwitchImageFactoryInterface
{
public:
    cProjectSwitchImageFactory() = default;
    ~cProjectSwitchImageFactory() override = default;

    // GUI thread. A new set the caller owns, never null. A style that
    // begins with a builder's name gets as many states as that builder
    // fills, even where the name has a suffix the count table lacks.
    cSwitchImages *GetSwitchImages(const QSize &size, const QString &style) override;
    // Any thread. 1, 2 or 3; a style outside the table is traced and
    // counts 1.
    int GetDefaultNumberOfSwitchStates(const QString &style) const override;
};
