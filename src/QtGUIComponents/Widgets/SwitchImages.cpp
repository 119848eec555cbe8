#include "QtGUIComponents/Widgets/SwitchImages.h"

#include "JTNet/Core/Trace.h"

#include <QString>

cSwitchImages::cSwitchImages(unsigned char stateCount) : mImages(stateCount)
{
}

void cSwitchImages::SetPixmap(int state, eDisplayState display, const QImage &image)
{
    if (state < 0 || state >= mImages.size() || display < DISPLAY_STATE_UP || display > DISPLAY_STATE_DISABLED)
    {
        ERR_TRACE("cSwitchImages::SetPixmap() state %d of %d does not exist", state, int(mImages.size()));
        return;
    }
    QImage &slot = mImages[state][display];
    if (!slot.isNull())
        ERR_TRACE("cSwitchImages::SetPixmap() where a Pixmap already exists! Are you sure you meant to do this?");
    slot = image;
}

void cSwitchImages::SetPixmapFromFile(int state, eDisplayState display, const QString &path)
{
    SetPixmap(state, display, QImage(path));
}

QImage cSwitchImages::Get(int state, eDisplayState display) const
{
    if (state < 0 || state >= mImages.size() || display < DISPLAY_STATE_UP || display > DISPLAY_STATE_DISABLED)
        return QImage();
    return mImages[state][display];
}
