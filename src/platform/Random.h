#pragma once

#include <QRandomGenerator>

// The one source of chance of the client; tests seed it so every draw is known.
class Random
{
public:
    static Random* get();

    void seed(quint32 value) { _generator.seed(value); }
    // A whole number in [0, bound).
    int bounded(int bound) { return bound <= 0 ? 0 : int(_generator.bounded(quint32(bound))); }
    double unit() { return _generator.generateDouble(); }

private:
    Random() : _generator(QRandomGenerator::securelySeeded()) {}
    QRandomGenerator _generator;
};
