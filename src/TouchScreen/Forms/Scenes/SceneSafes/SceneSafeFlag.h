// The one flag of a node a safes screen shows and toggles, picked by the
// screen's node type, and the press-and-release rule shared by the items
// that toggle it. GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QMetaObject>
#include <QPoint>
#include <QString>

class QMouseEvent;
class QObject;
class QTouchEvent;

struct sSceneSafeFlag
{
    typedef cSceneSafeNode::eSceneSafeOn (cSceneSafeNode::*tReader)() const;
    typedef void (cSceneSafeNode::*tToggler)();
    typedef void (cSceneSafeNode::*tSignal)(cSceneSafeNode::eSceneSafeOn);

    tReader mReader = nullptr;
    tToggler mToggler = nullptr;
    tSignal mChanged = nullptr;
    // "GlobalSafe", "RecallFilter", ...; empty for a type that is none of them.
    QString mName;

    bool Valid() const { return mReader != nullptr; }

    // An invalid flag for a value outside the four node types.
    static sSceneSafeFlag For(cSceneSafeNode::eNodeType nodeType);
};

// Remembers a press and says whether its release is a tap: a release
// within 9 whole screen pixels (|dx| + |dy|) of the press, or a touch end.
class cSceneSafeTapRule
{
public:
    void Press(QMouseEvent *event);
    bool IsTapRelease(QMouseEvent *event) const;
    static bool IsTapTouch(QTouchEvent *event);

private:
    QPoint mPressPosition;
};
