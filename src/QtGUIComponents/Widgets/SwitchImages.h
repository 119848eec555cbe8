// The images of a switch: for each of its states an up, a down and a
// disabled image, null until set.
#pragma once

#include <QImage>
#include <QVector>

#include <array>

class QString;
class QWidget;

class cSwitchImages
{
public:
    enum eDisplayState
    {
        DISPLAY_STATE_UP = 0,
        DISPLAY_STATE_DOWN = 1,
        DISPLAY_STATE_DISABLED = 2,
        eDisplayUp = DISPLAY_STATE_UP,
        eDisplayDown = DISPLAY_STATE_DOWN,
        eDisplayDisabled = DISPLAY_STATE_DISABLED
    };

    // Any thread; a set is used by one thread at a time.
    explicit cSwitchImages(unsigned char stateCount);
    virtual ~cSwitchImages() = default;

    // Overwriting an image that is set is traced. A state outside the set
    // is traced and ignored.
    void SetPixmap(int state, eDisplayState display, const QImage &image);
    // A file that cannot be read stores a null image.
    void SetPixmapFromFile(int state, eDisplayState display, const QString &path);

    // Null for a state outside the set.
    QImage GetUpPixmap(int state) const { return Get(state, DISPLAY_STATE_UP); }
    QImage GetDownPixmap(int state) const { return Get(state, DISPLAY_STATE_DOWN); }
    QImage GetDisabledPixmap(int state) const { return Get(state, DISPLAY_STATE_DISABLED); }
    QImage Get(int state, eDisplayState display) const;
    int GetNumberOfStates() const { return mImages.size(); }

    // GUI thread. Draws the image of the state and look scaled into the
    // widget less the four insets; rotated, a quarter turn clockwise with
    // the left inset measured from the widget's right edge. A state or look
    // outside the set is traced and nothing is drawn.
    void Paint(QWidget *widget, int state, int display, int top, int right, int bottom, int left,
               bool rotate) const;

private:
    QVector<std::array<QImage, 3>> mImages;
};
