/*
 * Builds a south view that only shows its type's translated title, centred with no margins around
 * it. The constructor takes the type from the configuration and looks the title up through the
 * free function here, which other code can call too. A rebuild request is merely counted, because
 * nothing on the view depends on settings.
 */
#include "TouchScreen/Forms/South/SouthStandInView.h"

#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QVBoxLayout>

QString SouthViewTitle(int type)
{
    // Indexed by view type, so the order must follow the enum. The entries are only marked here;
    // the lookup at the end translates them on each call.
    static const char *const TITLES[cSouthConfigDataBase::NUMBER_OF_VIEW_TYPES] = {
        QT_TRANSLATE_NOOP("cSouthForm", "Individual PEQ Bands"), QT_TRANSLATE_NOOP("cSouthForm", "Multiband PEQ Graph"),
        QT_TRANSLATE_NOOP("cSouthForm", "PEQ Values Only"),      QT_TRANSLATE_NOOP("cSouthForm", "Meters"),
        QT_TRANSLATE_NOOP("cSouthForm", "General Information"),  QT_TRANSLATE_NOOP("cSouthForm", "RTA"),
        QT_TRANSLATE_NOOP("cSouthForm", "PEQ with RTA"),         QT_TRANSLATE_NOOP("cSouthForm", "Automation and Clock")};
    if (type < 0 || type >= cSouthConfigDataBase::NUMBER_OF_VIEW_TYPES)
        return QString();
    return QCoreApplication::translate("cSouthForm", TITLES[type]);
}

// Without a configuration the type becomes -1, which gives an empty title.
cSouthStandInView::cSouthStandInView(int viewIndex, const cSouthConfigDataBase *config)
    : cSquishableWidget(nullptr), cSouthConfigurable(config), mViewIndex(viewIndex),
      mTitle(new cTextDisplay(SouthViewTitle(config != nullptr ? int(config->GetViewType()) : -1),
                              cTouchScreenFontManager::Instance()->mLargeWhiteTextStyle, this))
{
    setObjectName(QStringLiteral("SouthView%1").arg(viewIndex));
    mTitle->setObjectName(QStringLiteral("SouthViewTitle"));
    mTitle->SetAlignment(Qt::AlignCenter);
    // Touches go to the view itself, which the south area takes.
    mTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mTitle);
}

void cSouthStandInView::Reconfigure()
{
    ++mReconfigured;
}

QString cSouthStandInView::GetTitle() const
{
    return mTitle->GetText();
}
