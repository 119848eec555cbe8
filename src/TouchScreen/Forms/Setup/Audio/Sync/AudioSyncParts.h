// What the mix rack's and the surface's audio sync pages share: the word
// clock output row (its list, its driver and the list-box wrapper), the
// mapping between the driver's value positions and the list, the BNC
// socket direction switch and the links the pages build themselves.
// GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/Syscall.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>

class cFormBase;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cQtSignalSlotListBoxDriver;
class cSwitchWidget;
class cTextDisplay;

namespace AudioSyncParts
{
// The pages' drivers and wrappers own net objects that the dispatch thread
// may still be delivering to: they go while the dispatch lock is held.
struct sLockedDeleter
{
    template <class T> void operator()(T *owned) const
    {
        cSyscallPollLocker lock;
        delete owned;
    }
};
template <class T> using tLockedPtr = std::unique_ptr<T, sLockedDeleter>;

// A generated widget of a page: named (unless `name` is null) and placed
// in design pixels.
template <class tWidget> tWidget *MakeChild(QWidget *parent, const char *name, const QRect &at)
{
    auto *widget = new tWidget(parent);
    if (name != nullptr)
        widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(at);
    return widget;
}

// The rack object's parameter both pages link to: the word clock rate, the
// BNC socket direction (0 out, 1 in) and the surface inputs' SRC bypass.
constexpr UWORD UNIT_VALUE = 0x1000;
// The pages' drivers take the unit's value as their own first parameter.
constexpr UWORD DRIVER_VALUE = 0x1000;
constexpr UBYTE DRIVER_READ_COUNT = 50;
constexpr int LIST_HEIGHT = 35;

// The list offers 44.1, 48 and 96 kHz; the driver knows 0 too, which the
// rack drives like 96 kHz. -1 (traced) for a position the page cannot have.
int WordClockListIndexOfDriverIndex(int driverIndex);
// The value a list position stands for; -1 (traced) for any other index.
int WordClockValueOfListIndex(int listIndex);

// The list of a page's word clock row with its three rates, index 0 chosen.
cListSelectionWidget *MakeWordClockList(cFormBase *form, QWidget *parent, const QString &popupHelpName);
// The driver behind it (values 0 to 3), not a Qt child: the page owns it.
tLockedPtr<cQtSignalSlotListBoxDriver> MakeWordClockDriver(const char *name);
// The external controllers' wrapper of a list (switch type), a Qt child of
// the list.
cListboxControlDriverWrapper *MakeListWrapper(cFormBase *form, cListSelectionWidget *list, const char *name);

// The list follows the driver, and the driver the list.
void ShowWordClock(cListSelectionWidget *list, const cQtSignalSlotListBoxDriver *driver);
void ChooseWordClock(const cListSelectionWidget *list, cQtSignalSlotListBoxDriver *driver);

// The BNC row of a compact unit: the caption and an "Out"/"In" switch.
void StyleBNCRow(cTextDisplay *caption, const QString &text, cSwitchWidget *bnc);

// A synced two-way link of the unit object's UNIT_VALUE to a page object's
// first parameter, built here and queued with the system builder; with
// `remove` its removal. Empty names queue nothing.
void QueueLink(const std::string &unitObject, const char *pageObject, bool remove);

// The rack's name prefix and unit type; full size (0) with no rack known.
std::string RackPrefix();
int RackUnitType();
// The compact rack models (KHV20, KHV30, KHV40) have a BNC direction switch.
bool IsCompactRack(int unitType);
std::string SurfacePrefix();
// The compact surface models; false while no surface is known.
bool IsCompactSurface();
} // namespace AudioSyncParts
