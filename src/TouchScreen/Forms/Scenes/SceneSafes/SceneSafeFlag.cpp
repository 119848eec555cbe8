/*
 * Maps a node type to the reader, toggler and change signal of one flag, so the items can work
 * through member pointers without knowing which flag they show, and decides which releases count
 * as taps.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeFlag.h"

#include <QMouseEvent>
#include <QTouchEvent>

namespace SceneSafeFlag
{
// A tap may wander this far (Manhattan, whole screen pixels) before its
// release counts as a drag.
constexpr int TAP_SLOP = 9;
} // namespace SceneSafeFlag

sSceneSafeFlag sSceneSafeFlag::For(cSceneSafeNode::eNodeType nodeType)
{
    sSceneSafeFlag flag;
    // Each case sets all four members, because Valid() tests the reader alone. A value matching no
    // case leaves the pointers null.
    switch (nodeType)
    {
    case cSceneSafeNode::GlobalSafe:
        flag.mReader = &cSceneSafeNode::onGS;
        flag.mToggler = &cSceneSafeNode::toggleOn<cSceneSafeNode::GSOn>;
        flag.mChanged = &cSceneSafeNode::onGSChanged;
        flag.mName = QStringLiteral("GlobalSafe");
        break;
    case cSceneSafeNode::RecallFilter:
        flag.mReader = &cSceneSafeNode::onRF;
        flag.mToggler = &cSceneSafeNode::toggleOn<cSceneSafeNode::RFOn>;
        flag.mChanged = &cSceneSafeNode::onRFChanged;
        flag.mName = QStringLiteral("RecallFilter");
        break;
    case cSceneSafeNode::UpdateFilter:
        flag.mReader = &cSceneSafeNode::onUF;
        flag.mToggler = &cSceneSafeNode::toggleOn<cSceneSafeNode::UFOn>;
        flag.mChanged = &cSceneSafeNode::onUFChanged;
        flag.mName = QStringLiteral("UpdateFilter");
        break;
    case cSceneSafeNode::RoleFilter:
        flag.mReader = &cSceneSafeNode::onRoF;
        flag.mToggler = &cSceneSafeNode::toggleOn<cSceneSafeNode::RoFOn>;
        flag.mChanged = &cSceneSafeNode::onRoFChanged;
        flag.mName = QStringLiteral("RoleFilter");
        break;
    }
    return flag;
}

void cSceneSafeTapRule::Press(QMouseEvent *event)
{
    // Screen coordinates do not shift when the item itself moves or scales between press and
    // release. Accepting the press makes the item receive the release.
    mPressPosition = event->screenPos().toPoint();
    event->accept();
}

bool cSceneSafeTapRule::IsTapRelease(QMouseEvent *event) const
{
    // The limit is inclusive: a move of (5, 4) sums to 9 and is a tap, (5, 5) sums to 10 and is
    // not.
    return (event->screenPos().toPoint() - mPressPosition).manhattanLength() <= SceneSafeFlag::TAP_SLOP;
}

bool cSceneSafeTapRule::IsTapTouch(QTouchEvent *event)
{
    return event->type() == QEvent::TouchEnd;
}
