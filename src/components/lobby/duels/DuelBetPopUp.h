#pragma once

#include "components/lobby/duels/DuelPopUp.h"

// A duel pop-up about a challenge with a known bet, whose message names the other player and
// the bet ("_name", "_bet", "_chips").
class DuelBetPopUp : public DuelPopUp
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int bet READ bet WRITE setBet NOTIFY betChanged)
public:
    int bet() const { return _bet; }
    void setBet(int bet);

signals:
    void betChanged();

protected:
    DuelBetPopUp(const char* textKey, QObject* parent = nullptr);
    QString composeText() const override;

private:
    const char* const _textKey;
    int _bet = 0;
};
