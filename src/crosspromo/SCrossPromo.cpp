/*
 * Gives C++ and QML the same store, made on first use.
 */
#include "crosspromo/SCrossPromo.h"

#include <QJSEngine>

SCrossPromo* SCrossPromo::getInstance()
{
    static SCrossPromo* instance = new SCrossPromo();
    return instance;
}

SCrossPromo* SCrossPromo::create(QQmlEngine*, QJSEngine*)
{
    // Keeps the QML engine from deleting an object C++ still uses.
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SCrossPromo::SCrossPromo() : _ac(new ObjectListModel(this))
{
}
