#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The lobby menu: Play, Tournaments, Quests, the profile's optional game modes, the player's own
// profile and the social login. Each time it reaches the screen it counts the optional hooks the
// profile has and takes the sizes of its items from that count. Its look is GroupLobbyMenu.qml.
class GroupLobbyMenu : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupLobbyMenuBase)
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
    Q_PROPERTY(int heightMainItem READ heightMainItem NOTIFY heightMainItemChanged)
    Q_PROPERTY(int heightItem READ heightItem NOTIFY heightItemChanged)
    Q_PROPERTY(int fontSize READ fontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(QStringList hooks READ hooks NOTIFY lengthChanged)
    Q_PROPERTY(QQuickItem* buttonPlay READ buttonPlay WRITE setButtonPlay NOTIFY buttonPlayChanged)
    Q_PROPERTY(bool loginOffered READ loginOffered NOTIFY loginOfferedChanged)
public:
    static constexpr int START_FONT_SIZE = 10;

    explicit GroupLobbyMenu(QQuickItem* parent = nullptr);

    int length() const { return _length; }
    int heightMainItem() const { return _heightMainItem; }
    int heightItem() const { return _heightItem; }
    int fontSize() const { return _fontSize; }
    // The optional hooks that the profile has, in the menu's order.
    QStringList hooks() const { return _hooks; }
    QQuickItem* buttonPlay() const { return _buttonPlay; }
    void setButtonPlay(QQuickItem* button);
    // Whether the social login button shows: while the player is not logged in with the network.
    bool loginOffered() const;

    // The sizing, as it runs when the menu reaches the screen.
    void size();

    Q_INVOKABLE void clickPlay();
    Q_INVOKABLE void clickTournaments();
    // One of the optional hooks, by its name.
    Q_INVOKABLE void clickHook(const QString& hook);
    Q_INVOKABLE void clickThisUserInfo();
    Q_INVOKABLE void clickLoginFB();

signals:
    void lengthChanged();
    void heightMainItemChanged();
    void heightItemChanged();
    void fontSizeChanged();
    void buttonPlayChanged();
    void loginOfferedChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void setSizes(int heightMainItem, int heightItem, int fontSize);

    int _length = 0;
    int _heightMainItem = 0;
    int _heightItem = 0;
    int _fontSize = START_FONT_SIZE;
    QStringList _hooks;
    QPointer<QQuickItem> _buttonPlay;
};
