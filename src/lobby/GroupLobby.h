#pragma once

#include "components/ScreenGroup.h"
#include "components/lobby/GroupLobbyBg.h"
#include "components/lobby/GroupLobbyMenu.h"

#include <QPointer>
#include <QQuickItem>

class SocketEvent;

// The lobby screen, the first child of the main group, shown while the global state is not the
// game. Beside its backdrop, menu, balance and shop links it fills the class registry, plays the
// lobby music while the state is the lobby, points the player short of chips to the shop, and
// clears the duel toasts whenever it is shown or hidden and on every authentication answer.
class GroupLobby : public ScreenGroup
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupLobbyBase)
    QML_UNCREATABLE("The application object builds the screens.")
    Q_PROPERTY(GroupLobbyBg* gLobbyBg READ gLobbyBg WRITE setGLobbyBg NOTIFY gLobbyBgChanged)
    Q_PROPERTY(GroupLobbyMenu* groupMenu READ groupMenu WRITE setGroupMenu NOTIFY groupMenuChanged)
    Q_PROPERTY(QQuickItem* labelShop READ labelShop WRITE setLabelShop NOTIFY labelShopChanged)
    Q_PROPERTY(QQuickItem* labelChips READ labelChips WRITE setLabelChips NOTIFY labelChipsChanged)
public:
    static constexpr int LOW_MONEY_PULSES = 11;
    static constexpr int PLAY_PULSES = 6;
    static constexpr int ERROR_NOT_ENOUGH_CHIPS = 201;
    // Below the account state's handler, so that the low-money test sees the new balance.
    static constexpr int UPDATE_MONEY_PRIORITY = -1;

    // Pre-initialises (the registry) and initialises (listeners, the state binding, the registry
    // again): the registry is full before the main group calls up the services.
    explicit GroupLobby(QObject* parent = nullptr);

    // Every class slot of the registry that has its class in the client, and a new smiley table.
    static void InitCC();

    void playMusic();
    void stopMusic();
    void onUpdateMoney(const SocketEvent& event);

    GroupLobbyBg* gLobbyBg() const { return _gLobbyBg; }
    void setGLobbyBg(GroupLobbyBg* backdrop);
    GroupLobbyMenu* groupMenu() const { return _groupMenu; }
    void setGroupMenu(GroupLobbyMenu* menu);
    QQuickItem* labelShop() const { return _labelShop; }
    void setLabelShop(QQuickItem* label);
    QQuickItem* labelChips() const { return _labelChips; }
    void setLabelChips(QQuickItem* label);

    // The controls: the shop links and pictures open the shop on a tab (0 chips, 1 VIP).
    Q_INVOKABLE void openShop(int tab);
    Q_INVOKABLE void clickHelp();
    Q_INVOKABLE void clickFullScreen();
    Q_INVOKABLE void clickToggle();

signals:
    void gLobbyBgChanged();
    void groupMenuChanged();
    void labelShopChanged();
    void labelChipsChanged();

private:
    void initialize();
    void onStateChanged();
    void onVisibleChanged();
    void onTableAnswer(const SocketEvent& event);
    void flashShopLabels();
    static bool hasLobbyMusic();

    QPointer<GroupLobbyBg> _gLobbyBg;
    QPointer<GroupLobbyMenu> _groupMenu;
    QPointer<QQuickItem> _labelShop;
    QPointer<QQuickItem> _labelChips;
};
