#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class Timer;

// The three dots of the challenger's wait, lit one after the other, one step every STEP_MS. They
// step only while they are on screen: hidden, or off the window, they ask for no frames.
// Its look is DuelWaitingDots.qml.
class DuelWaitingDots : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DuelWaitingDotsBase)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(int lit READ lit NOTIFY litChanged)
public:
    static constexpr int COUNT = 3;
    static constexpr int STEP_MS = 400;

    explicit DuelWaitingDots(QQuickItem* parent = nullptr);

    int count() const { return COUNT; }
    // The index of the lit dot.
    int lit() const { return _lit; }

signals:
    void litChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void followShown();
    void step();

    Timer* _step;
    int _lit = 0;
};
