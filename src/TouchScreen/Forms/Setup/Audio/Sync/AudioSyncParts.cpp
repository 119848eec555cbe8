/*
 * Supplies the pieces that audio sync pages share: the word clock list with its driver, the BNC
 * switch styling, parameter links and queries about the connected rack and surface. List rows and
 * driver values differ because the driver knows an off value and the list does not, so
 * ShowWordClock and ChooseWordClock convert between them. Code that creates drivers or touches the
 * discovery and system builder objects holds cSyscallPollLocker while it does so.
 */
#include "TouchScreen/Forms/Setup/Audio/Sync/AudioSyncParts.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/WordClockOutProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/RemoteSurfaceHardwareDiscovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/Surface/UnitTypes.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionPopup.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/SourceListItems.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>

namespace AudioSyncParts
{
// The rates the lists offer, in list order.
constexpr eWordClockOut OFFERED_RATES[] = {WORD_CLOCK_OUT_44K1, WORD_CLOCK_OUT_48K, WORD_CLOCK_OUT_96K};
constexpr int OFFERED_COUNT = int(sizeof OFFERED_RATES / sizeof OFFERED_RATES[0]);

// Driver index 2 is 48K and gives row 1. Off has no row of its own and shares row 2 with 96K. An
// unknown index is traced and gives -1, which ShowWordClock takes as no change.
int WordClockListIndexOfDriverIndex(int driverIndex)
{
    // The driver's values are 0 to 3, so its index is the rate itself.
    switch (driverIndex)
    {
    case WORD_CLOCK_OUT_44K1: return 0;
    case WORD_CLOCK_OUT_48K: return 1;
    case WORD_CLOCK_OUT_96K:
    case WORD_CLOCK_OUT_OFF: return 2;
    default: break;
    }
    ERR_TRACE("Unhandled mBNCWordClockDriver CurrentIndex %d", driverIndex);
    return -1;
}

// The reverse lookup: row 0 gives 44K1 and row 2 gives 96K, never off. A row outside the table,
// such as -1, is traced and returns -1.
int WordClockValueOfListIndex(int listIndex)
{
    if (listIndex >= 0 && listIndex < OFFERED_COUNT)
        return int(OFFERED_RATES[listIndex]);
    ERR_TRACE("Unhandled mBNCWordClockSelect %d", listIndex);
    return -1;
}

cListSelectionWidget *MakeWordClockList(cFormBase *form, QWidget *parent, const QString &popupHelpName)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *list = new cListSelectionWidget(*form, parent);
    list->Init(form, form, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1, fonts->mListboxStyle3,
               fonts->mListboxInactiveStyle);
    list->setFixedHeight(LIST_HEIGHT);
    // Rows are added in table order, which both conversion functions rely on; a new rate needs a
    // matching case in WordClockListIndexOfDriverIndex.
    for (eWordClockOut rate : OFFERED_RATES)
        list->AddItem(new cWordClockOutListItem(rate, list), true);
    list->SetCurrentIndex(0);
    if (cListSelectionPopup *popup = list->GetPopup())
        popup->SetHelpName(popupHelpName);
    return list;
}

tLockedPtr<cQtSignalSlotListBoxDriver> MakeWordClockDriver(const char *name)
{
    // Off is included although the list does not offer it, so that the driver can represent a rack
    // whose output is off. The order makes each value equal to its index.
    const QList<UBYTE> values{UBYTE(WORD_CLOCK_OUT_OFF), UBYTE(WORD_CLOCK_OUT_44K1), UBYTE(WORD_CLOCK_OUT_48K),
                              UBYTE(WORD_CLOCK_OUT_96K)};
    cSyscallPollLocker lock;
    return tLockedPtr<cQtSignalSlotListBoxDriver>(
        new cQtSignalSlotListBoxDriver(nullptr, name, values, DRIVER_READ_COUNT));
}

cListboxControlDriverWrapper *MakeListWrapper(cFormBase *form, cListSelectionWidget *list, const char *name)
{
    cSyscallPollLocker lock;
    auto *wrapper = new cListboxControlDriverWrapper(list->GetUserControl(), name, form->GetExternalControllerManager(),
                                                     cListboxControlDriverWrapper::SWITCH);
    // The list becomes the Qt parent and deletes the wrapper with itself, so callers must not
    // delete it.
    wrapper->setParent(list);
    return wrapper;
}

void ShowWordClock(cListSelectionWidget *list, const cQtSignalSlotListBoxDriver *driver)
{
    const int index = WordClockListIndexOfDriverIndex(driver->GetCurrentIndex());
    if (index >= 0)
        list->SetCurrentIndex(index);
}

void ChooseWordClock(const cListSelectionWidget *list, cQtSignalSlotListBoxDriver *driver)
{
    const int value = WordClockValueOfListIndex(list->CurrentIndex());
    // The check comes before the cast, because -1 as a UBYTE would become 255.
    if (value >= 0)
        driver->SetValue(UBYTE(value));
}

void StyleBNCRow(cTextDisplay *caption, const QString &text, cSwitchWidget *bnc)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    caption->SetFontStyle(fonts->mLabelStyle);
    caption->SetText(text);
    bnc->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
    bnc->SetFonts(fonts->mSwitchTextStyle, fonts->mSwitchTextStyle, fonts->mSwitchDisabledTextStyle);
    bnc->SetLabelText(QCoreApplication::translate("cUICommonTr", "Out", "Button label"),
                      QCoreApplication::translate("cUICommonTr", "In", "Button label"));
}

// Asks the system builder to join a unit's value to a page driver's value, or to undo that when
// remove is set. Both ends are given by name, so pageObject must match the name the driver was
// created with.
void QueueLink(const std::string &unitObject, const char *pageObject, bool remove)
{
    if (unitObject.empty() || pageObject == nullptr || pageObject[0] == '\0')
        return;
    sParameterLinkingCommand command;
    // A path the command refuses drops the whole request without a trace, as does an empty name
    // above.
    if (!command.SetSourcePath(unitObject.c_str()) || !command.SetDestinationPath(pageObject))
        return;
    command.mSourceParam = UNIT_VALUE;
    command.mDestParam = DRIVER_VALUE;
    command.mSync = 1;
    command.mDataGram = 0;
    command.mRemove = remove ? 1 : 0;
    // The command is filled in before the lock is taken, which keeps the locked part down to the
    // builder check and the call.
    cSyscallPollLocker lock;
    if (gSystemBuilder != nullptr)
        gSystemBuilder->AddLinkCommandToList(command, true);
}

std::string RackPrefix()
{
    return cDiscovery::NamePrefix();
}

int RackUnitType()
{
    // The lock covers the whole walk from discovery to rack object. Only a plain number leaves the
    // function, so no caller keeps a pointer to the rack; without a rack the result is
    // UNIT_TYPE_UNKNOWN.
    cSyscallPollLocker lock;
    cDiscovery *discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject *rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    return rack != nullptr ? int(rack->GetUnitType()) : int(UNIT_TYPE_UNKNOWN);
}

bool IsCompactRack(int unitType)
{
    return unitType == UNIT_TYPE_KHV20 || unitType == UNIT_TYPE_KHV30 || unitType == UNIT_TYPE_KHV40;
}

std::string SurfacePrefix()
{
    return cSurfaceDiscovery::NamePrefix();
}

bool IsCompactSurface()
{
    cSyscallPollLocker lock;
    cSurfaceDiscovery *discovery = cSurfaceDiscovery::Instance();
    const cSurfaceDiscoveryObject *surface = discovery != nullptr ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    const cRemoteSurfaceHardwareDiscovery *hardware =
        surface != nullptr ? surface->GetSurfaceHardwareDiscovery() : nullptr;
    // Any missing link in the chain counts as not compact, so a page built before the surface's
    // hardware is known gets the full layout.
    return hardware != nullptr && hardware->IsKXLSurface();
}
} // namespace AudioSyncParts
