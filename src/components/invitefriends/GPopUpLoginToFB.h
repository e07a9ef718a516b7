#pragma once

#include "components/popups/PopUp.h"

#include <QString>

// Asks a guest to log in with the social network, so that the friends top can be filled.
class GPopUpLoginToFB : public PopUp
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GPopUpLoginToFBBase)
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_CLASSINFO("view", "components/invitefriends/GPopUpLoginToFB.qml")
    Q_PROPERTY(int fontSize READ fontSize CONSTANT)
    Q_PROPERTY(QString textAlign READ textAlign CONSTANT)
    Q_PROPERTY(int color READ color CONSTANT)
    Q_PROPERTY(QString labelCaption READ labelCaption NOTIFY textsChanged)
    Q_PROPERTY(QString labelText READ labelText NOTIFY textsChanged)
    Q_PROPERTY(QString labelLogin READ labelLogin NOTIFY textsChanged)
    Q_PROPERTY(QString labelCancel READ labelCancel NOTIFY textsChanged)
public:
    static constexpr double DESIGN_WIDTH = 420;
    static constexpr double DESIGN_HEIGHT = 250;

    GPopUpLoginToFB();

    int fontSize() const { return 18; }
    QString textAlign() const { return QStringLiteral("left"); }
    int color() const { return 0xFFFFFF; }

    // The login button and Enter: the social login starts, then the pop-up closes.
    Q_INVOKABLE void login();
    // The cancel and close buttons and Escape.
    Q_INVOKABLE void cancel();

    // The dictionary's texts of the pop-up, in the chosen locale.
    QString labelCaption() const;
    QString labelText() const;
    QString labelLogin() const;
    QString labelCancel() const;

signals:
    void textsChanged();
};
