#pragma once

#include "components/lobby/duels/DuelPopUp.h"

#include <QVariantList>

class SocketEvent;

// The challenger chooses the bet and invites the other player ("requestGame"); on a successful
// answer the waiting pop-up follows, on a failed one the duel service shows the refusal.
class GroupDuelInvite : public DuelPopUp
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupDuelInviteBase)
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_CLASSINFO("view", "components/lobby/duels/GroupDuelInvite.qml")
    Q_PROPERTY(QVariantList acBets READ acBets CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int bet READ bet NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool requesting READ requesting NOTIFY requestingChanged)
    Q_PROPERTY(QString chipsText READ chipsText NOTIFY chipsTextChanged)
public:
    GroupDuelInvite();

    // The stakes: the first five multiples of 100, 1000, 10000 and 100000, then one million.
    static QVariantList bets();
    QVariantList acBets() const { return _acBets; }
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    int bet() const;
    // While the request waits for its answer the buttons are disabled.
    bool requesting() const { return _requesting; }
    // "_name has _num _chips": the other player's chips.
    QString chipsText() const { return _chipsText; }

    Q_INVOKABLE void clickInvite();
    Q_INVOKABLE void clickClose();
    Q_INVOKABLE void keyEnter();
    Q_INVOKABLE void keyEscape();

signals:
    void selectedIndexChanged();
    void requestingChanged();
    void chipsTextChanged();

protected:
    QString composeText() const override;
    void updateText() override;

private:
    void onRequestGame(const SocketEvent& event);
    void setRequesting(bool requesting);

    const QVariantList _acBets;
    int _selectedIndex = 0;
    bool _requesting = false;
    QString _chipsText;
};
