#include "components/tops/ItemRendererTopPromo.h"

#include "platform/Browser.h"

// A promo without a link opens nothing.
void ItemRendererTopPromo::click()
{
    if (item() && !item()->url().isEmpty())
        Browser::open(item()->url(), QStringLiteral("_blank"));
}
