#pragma once

#include "components/ScreenGroup.h"

class Timer;

// The layer shown while the connection is lost: animated dots, and a tap anywhere asks for the next
// reconnection attempt, after which the layer stays locked until an answer, a close or 10 s.
class GroupConnection : public ScreenGroup
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupConnectionBase)
    QML_UNCREATABLE("The application object builds the screens.")
    Q_PROPERTY(QString labelDots READ labelDots NOTIFY labelDotsChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
public:
    static constexpr int DOTS_MS = 700;
    static constexpr int DOTS_TICKS = 4;
    static constexpr int UNLOCK_MS = 10000;

    explicit GroupConnection(QObject* parent = nullptr);

    QString labelDots() const { return _labelDots; }
    bool enabled() const { return _enabled; }

    Q_INVOKABLE void tap();
    // The layer has come on screen: the dots start their cycle again.
    Q_INVOKABLE void shown();
    // Off screen the dots need no timer.
    Q_INVOKABLE void hidden();

signals:
    void labelDotsChanged();
    void enabledChanged();

private:
    void onDotsTick();
    void unlock();
    void setEnabled(bool enabled);

    Timer* _dots;
    Timer* _unlock;
    int _tick = 0;
    QString _labelDots;
    bool _enabled = true;
};
