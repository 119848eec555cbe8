#include "QtGUIComponents/Widgets/ThemeColours.h"

#include "Constants/Colours.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QQmlEngine>

#include <cmath>

cThemeColours *gThemeColours = nullptr;

namespace ThemeColoursDetail
{
// The I/O screen's cell is 50 pixels at factor 1.
constexpr double IO_CELL_STEPS = 50.0;
} // namespace ThemeColoursDetail

cThemeColours::cThemeColours(QObject *parent)
    : QObject(parent),
      mGrGraphActive(QColor(255, 255, 255), 2.0, QColor(255, 255, 255), QColor(0, 0, 0)),
      mGrGraphBypassed(QColor(225, 225, 225), 2.0, QColor(225, 225, 225), QColor(225, 225, 225)),
      mPeqGraphActive(QColor(255, 255, 0), QColor(0, 255, 0), QColor(255, 255, 0), QColor(255, 0, 0),
                      QColor(255, 0, 255), QColor(0, 255, 255), QColor(0, 0, 255), QColor(255, 0, 0)),
      mPeqGraphBypassed(QColor(127, 127, 127), QColor(127, 127, 127), QColor(127, 127, 127), QColor(127, 127, 127),
                        QColor(127, 127, 127), QColor(127, 127, 127), QColor(127, 127, 127), QColor(127, 127, 127)),
      mGraphLine(QColor(63, 63, 63), QColor(31, 31, 31)), mRotaryColours(QColor(0, 0, 0), QColor(255, 0, 0)),
      mMainThemeColour(225, 225, 225), mPeqZeroLineColour(255, 255, 255), mTftActiveColour(247, 173, 52),
      mBlockingLayerColour(0, 0, 0, 128), mVirtualSoundCheckColour(255, 90, 0), mPanIndicatorColour(255, 0, 0),
      mRoutingPostColour(180, 17, 204), mRoutingPreColour(30, 240, 30),
      mLedColours(QColor(0, 0, 0), QColor(255, 0, 0), QColor(0, 255, 0), QColor(255, 255, 0), QColor(0, 0, 255),
                  QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 255, 255)),
      mMajorSpacing(25.0), mMinorSpacing(8.0), mPanelGap(12.0), mMaxRoutingBarWidth(16.0),
      // Overwrite: the list boxes' overwrite colour, kept in 8-bit channels.
      mListItem(QColor(185, 223, 249), QColor(57, 181, 74), QColor(241, 148, 41), QColor(241, 148, 41),
                QColor(249, 237, 50), QColor(0, 174, 239), QColor(57, 181, 74), QColor(10, 90, 120),
                QColor(60, 60, 60), QColor(LISTBOX_OVERWRITE_COLOUR.rgb()), QColor(0, 0, 0), QColor(88, 89, 91),
                QColor(0, 255, 0)),
      mCopyColour(0, 255, 0), mPasteColour(0, 0, 255), mResetColour(255, 0, 0), mListenColour(255, 255, 0),
      mBankViewColours(QColor(127, 127, 127), QColor(0, 0, 0), QColor(0, 255, 0), QColor(127, 127, 127),
                       QColor(255, 0, 0)),
      mFormBackgroundColour(130, 130, 130),
      // Nothing sets these two later: the I/O cell follows the screen
      // scaling as the I/O screen's own does, the editor is unscaled.
      mIoCellSize(int(std::trunc(ThemeColoursDetail::IO_CELL_STEPS * cScreenScaling::GetScalingFactor()))),
      // One neutral grey for all four: the automatic mic mixers' own
      // colours belong to their drop targets and meter frames, not the theme.
      mAmmColours(QColor(127, 127, 127), QColor(127, 127, 127), QColor(127, 127, 127), QColor(127, 127, 127)),
      mEditorScaleFactor(1.0)
{
    qRegisterMetaType<cLEDColours>("cLEDColours");
    qRegisterMetaType<cRotaryColours>("cRotaryColours");
    qRegisterMetaType<cGRGraphColours>("cGRGraphColours");
    qRegisterMetaType<cPEQGraphColours>("cPEQGraphColours");
    qRegisterMetaType<cGraphLineColours>("cGraphLineColours");
    qRegisterMetaType<cListItemColours>("cListItemColours");
    qRegisterMetaType<cBankViewColours>("cBankViewColours");
    qRegisterMetaType<cAMMColours>("cAMMColours");
}

cThemeColours *cThemeColours::Instance()
{
    if (gThemeColours == nullptr)
        ERR_TRACE("gThemeColours is NULL");
    return gThemeColours;
}

QObject *cThemeColours::SingletonProvider(QQmlEngine *, QJSEngine *)
{
    cThemeColours *theme = Instance();
    // The graphics globals own the theme; the engine must not delete it.
    if (theme != nullptr)
        QQmlEngine::setObjectOwnership(theme, QQmlEngine::CppOwnership);
    return theme;
}

void cThemeColours::SetScaleFactor(double factor)
{
    if (factor == mScaleFactor)
        return;
    mScaleFactor = factor;
    emit scaleFactorChanged();
}
