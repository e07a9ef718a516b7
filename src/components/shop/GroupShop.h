#pragma once

#include "components/popups/PopUp.h"

#include <QString>

// The shop pop-up until its tabs are built: it names the tab the catalogue selected.
class GroupShop : public PopUp
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_CLASSINFO("view", "components/shop/GroupShop.qml")
    Q_PROPERTY(QString tabName READ tabName NOTIFY tabNameChanged)
public:
    static constexpr double DESIGN_WIDTH = 460;
    static constexpr double DESIGN_HEIGHT = 300;

    GroupShop();

    QString tabName() const;

signals:
    void tabNameChanged();
};
