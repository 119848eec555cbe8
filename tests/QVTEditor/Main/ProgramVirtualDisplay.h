// A virtual X display of a program case's own, and the few libX11 calls a
// case makes on it (keys typed into the program's windows, the screen read
// back), loaded at run time so that the test binary needs no X library to
// link. KV_PROGRAM_X11 is defined where the X headers are present.
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QRandomGenerator>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QThread>

#include "QVTCommon/ApplicationBase/ProductVersion.h"
#include "QVTEditor/Application/ApplicationSettings.h"

#include <dlfcn.h>

#include <cstdlib>
#include <memory>

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#define KV_PROGRAM_X11 1
#endif

namespace ProgramVirtualDisplay
{
constexpr int DISPLAY_LIMIT_MS = 10000;
const QSize SCREEN(1280, 1024);

// On a display the first start of a home asks for the system first; this
// home's settings say it was answered.
inline void SkipInitialSetup(const QString &home)
{
    QSettings settings(home + "/.config/" + PRODUCT_ORGANISATION_NAME + "/" +
                           ApplicationNameForVersion(QString::fromLatin1(PRODUCT_VERSION_TEXT)) + ".ini",
                       QSettings::IniFormat);
    settings.setValue(QStringLiteral("Setup/ShowInitialSetup"), false);
    settings.sync();
}

// The program's environment for a window on `display` instead of offscreen.
inline void PutOnDisplay(QProcessEnvironment &environment, const QString &display)
{
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", display);
    environment.insert("QT_QUICK_BACKEND", "software");
    environment.remove("XAUTHORITY");
    // The X platform plugin leaves one allocation behind once it is unloaded,
    // where no suppression can name it; the offscreen cases keep the check.
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
}

#ifdef KV_PROGRAM_X11
// The few calls of libX11 the test makes, loaded at run time so that the
// test binary needs no X library to link.
class cXlib
{
public:
    cXlib() : mLibrary(dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL))
    {
        if (mLibrary == nullptr)
            return;
        Load(mOpen, "XOpenDisplay");
        Load(mClose, "XCloseDisplay");
        Load(mRoot, "XDefaultRootWindow");
        Load(mQueryTree, "XQueryTree");
        Load(mAttributes, "XGetWindowAttributes");
        Load(mSend, "XSendEvent");
        Load(mKeycode, "XKeysymToKeycode");
        Load(mFlush, "XFlush");
        Load(mSync, "XSync");
        Load(mFree, "XFree");
        Load(mGetImage, "XGetImage");
        Load(mDestroyImage, "XDestroyImage");
    }
    ~cXlib()
    {
        if (mDisplay != nullptr)
            mClose(mDisplay);
        if (mLibrary != nullptr)
            dlclose(mLibrary);
    }
    bool Loaded() const { return mComplete && mLibrary != nullptr; }
    bool Open(const QString &display)
    {
        if (mDisplay != nullptr)
            mClose(mDisplay);
        mDisplay = mOpen(display.toLatin1().constData());
        return mDisplay != nullptr;
    }
    // Types Alt+F into every window shown on the display.
    void TypeAltF()
    {
        const Window root = mRoot(mDisplay);
        Window rootReturn = 0, parent = 0;
        Window *children = nullptr;
        unsigned count = 0;
        if (mQueryTree(mDisplay, root, &rootReturn, &parent, &children, &count) == 0)
            return;
        for (unsigned i = 0; i < count; ++i)
        {
            XWindowAttributes attributes;
            if (mAttributes(mDisplay, children[i], &attributes) == 0 || attributes.map_state != IsViewable)
                continue;
            for (int type : {KeyPress, KeyRelease})
            {
                XEvent event{};
                event.xkey.type = type;
                event.xkey.display = mDisplay;
                event.xkey.window = children[i];
                event.xkey.root = root;
                event.xkey.subwindow = 0;
                event.xkey.time = CurrentTime;
                event.xkey.x = event.xkey.y = 1;
                event.xkey.x_root = event.xkey.y_root = 1;
                event.xkey.same_screen = True;
                event.xkey.keycode = mKeycode(mDisplay, XK_f);
                event.xkey.state = Mod1Mask;
                mSend(mDisplay, children[i], True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
            }
        }
        if (children != nullptr)
            mFree(children);
        mSync(mDisplay, False);
    }
    // Pixels of the overlay's red anywhere on the screen: the editor shows
    // the touch screen scaled into its own window, so the strip's colour is
    // looked for, not its exact place.
    int RedPixels(const QSize &size)
    {
        const QImage screen = Screen(size.width(), size.height());
        int count = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
            {
                const QColor pixel = screen.pixelColor(x, y);
                count += std::abs(pixel.red() - 240) < 30 && std::abs(pixel.green() - 50) < 40 &&
                                 std::abs(pixel.blue() - 60) < 40
                             ? 1
                             : 0;
            }
        return count;
    }
    // The whole screen, for a look at what the program shows.
    QImage Screen(int width, int height)
    {
        XImage *image = mGetImage(mDisplay, mRoot(mDisplay), 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
        QImage screen(width, height, QImage::Format_RGB32);
        if (image == nullptr)
            return screen;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                screen.setPixel(x, y, QRgb(XGetPixel(image, x, y) & 0xFFFFFF));
        mDestroyImage(image);
        return screen;
    }

private:
    template <typename tFunction> void Load(tFunction &function, const char *name)
    {
        function = reinterpret_cast<tFunction>(dlsym(mLibrary, name));
        mComplete = mComplete && function != nullptr;
    }

    void *mLibrary;
    bool mComplete = true;
    Display *mDisplay = nullptr;
    Display *(*mOpen)(const char *) = nullptr;
    int (*mClose)(Display *) = nullptr;
    Window (*mRoot)(Display *) = nullptr;
    Status (*mQueryTree)(Display *, Window, Window *, Window *, Window **, unsigned *) = nullptr;
    Status (*mAttributes)(Display *, Window, XWindowAttributes *) = nullptr;
    Status (*mSend)(Display *, Window, Bool, long, XEvent *) = nullptr;
    KeyCode (*mKeycode)(Display *, KeySym) = nullptr;
    int (*mFlush)(Display *) = nullptr;
    int (*mSync)(Display *, Bool) = nullptr;
    int (*mFree)(void *) = nullptr;
    XImage *(*mGetImage)(Display *, Drawable, int, int, unsigned, unsigned, unsigned long, int) = nullptr;
    int (*mDestroyImage)(XImage *) = nullptr;
};
#endif

// A virtual X display of the case's own, gone with the guard.
class cVirtualDisplay
{
public:
    // Empty when no server could be started.
    QString Start(const QSize &size = SCREEN)
    {
        const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (server.isEmpty())
            return QString();
        const int first = 100 + int(QRandomGenerator::global()->bounded(800));
        for (int number = first; number < first + 40; ++number)
        {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) ||
                QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
                continue;
            const QString display = QStringLiteral(":%1").arg(number);
            mServer = std::make_unique<QProcess>();
            mServer->setProcessChannelMode(QProcess::MergedChannels);
            mServer->start(server, {display, "-screen", "0", QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()), "-nolisten", "tcp"});
            if (!mServer->waitForStarted(DISPLAY_LIMIT_MS))
                continue;
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < DISPLAY_LIMIT_MS && mServer->state() == QProcess::Running)
            {
                if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
                    return display;
                QThread::msleep(50);
            }
            Stop();
        }
        return QString();
    }
    void Stop()
    {
        if (mServer == nullptr)
            return;
        mServer->terminate();
        if (!mServer->waitForFinished(DISPLAY_LIMIT_MS))
            mServer->kill();
        mServer->waitForFinished(DISPLAY_LIMIT_MS);
        mServer.reset();
    }
    ~cVirtualDisplay() { Stop(); }

private:
    std::unique_ptr<QProcess> mServer;
};
} // namespace ProgramVirtualDisplay

#ifdef KV_PROGRAM_X11
// The X headers' macros would rename Qt's own enumerators (QEvent::KeyPress,
// QQuickWidget::Status, QMetaType::Bool...) in the files compiled after this
// one in a unity batch.
#undef Bool
#undef Status
#undef True
#undef False
#undef None
#undef Always
#undef Success
#undef KeyPress
#undef KeyRelease
#undef FocusIn
#undef FocusOut
#undef Expose
#undef FontChange
#undef CursorShape
#undef Unsorted
#undef GrayScale
#undef Above
#undef Below
#undef DestroyAll
#endif
