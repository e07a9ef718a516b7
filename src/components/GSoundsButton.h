#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The sound button: three buttons for the three steps of a cycle over the two switches of
// SSounds: music and sounds on, then music off, then everything off, then all on again. The
// button of the current step shows; each click plays "click" first. Its look is GSoundsButton.qml.
class GSoundsButton : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GSoundsButtonBase)
    Q_PROPERTY(QString shownButton READ shownButton NOTIFY shownButtonChanged)
public:
    static inline const QString BUTTON_MUSIC = QStringLiteral("buttonMusic");
    static inline const QString BUTTON_SOUND = QStringLiteral("buttonSound");
    static inline const QString BUTTON_MUTED = QStringLiteral("buttonMuted");

    explicit GSoundsButton(QQuickItem* parent = nullptr);

    // The name of the button that matches the settings now.
    QString shownButton() const;

    Q_INVOKABLE void clickMusic();
    Q_INVOKABLE void clickSound();
    Q_INVOKABLE void clickMuted();

signals:
    void shownButtonChanged();
};
