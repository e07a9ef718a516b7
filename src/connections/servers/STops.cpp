#include "connections/servers/STops.h"

#include "connections/servers/Top.h"

#include <QJSEngine>

STops* STops::getInstance()
{
    static STops* instance = new STops();
    return instance;
}

STops* STops::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

STops::STops()
{
    push(FRIENDS_TOP_ID, LENGTH, true);
}

Top* STops::getTop(int id) const
{
    for (Top* top : _acTops) {
        if (top->id() == id)
            return top;
    }
    return nullptr;
}

Top* STops::push(int id, int length, bool placesUnset)
{
    if (Top* known = getTop(id))
        return known;
    auto* top = new Top(id, length, placesUnset, this);
    _acTops.append(top);
    return top;
}
