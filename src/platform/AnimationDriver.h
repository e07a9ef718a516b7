#pragma once

#include <QAnimationDriver>

// Drives Qt's animations from Clock in manual mode, so a test steps tweens with Clock::advance().
class AnimationDriver : public QAnimationDriver
{
    Q_OBJECT
public:
    static void useManual();
    qint64 elapsed() const override;

private:
    AnimationDriver();
    qint64 _startMs;
};
