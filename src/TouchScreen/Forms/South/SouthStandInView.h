// The view of a south view type whose own view is not built yet: the
// type's title on the screens' background. It keeps its configuration like
// every south view and has nothing to rebuild. GUI thread.
#pragma once

#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"

#include <QString>

class cTextDisplay;

// The title of a view type in the set-up's lists; empty for no type.
QString SouthViewTitle(int type);

class cSouthStandInView : public cSquishableWidget, public cSouthConfigurable
{
    Q_OBJECT
public:
    cSouthStandInView(int viewIndex, const cSouthConfigDataBase *config);

    bool FollowsSelectedChannel() const override { return false; }
    void Reconfigure() override;

    int GetViewIndex() const { return mViewIndex; }
    int GetReconfigureCount() const { return mReconfigured; }
    QString GetTitle() const;

private:
    int mViewIndex;
    int mReconfigured = 0;
    cTextDisplay *mTitle;
};
