#pragma once

#include <QList>
#include <QRandomGenerator>

// The one source of chance of the client; tests seed it so every draw is known, or script the
// draws themselves.
class Random
{
public:
    static Random* get();

    void seed(quint32 value) { _generator.seed(value); }
    // From now on every draw of unit() takes the next of these numbers in [0, 1), the last one
    // repeating; an empty script gives the seeded generator back.
    void script(const QList<double>& draws);
    // A whole number in [0, bound).
    int bounded(int bound) { return bound <= 0 ? 0 : int(_generator.bounded(quint32(bound))); }
    double unit();

private:
    Random() : _generator(QRandomGenerator::securelySeeded()) {}
    QRandomGenerator _generator;
    QList<double> _script;
    qsizetype _scriptNext = 0;
};
