/*
 * Draws from a seedable generator, or for unit() from a script while one is set.
 */
#include "platform/Random.h"

Random* Random::get()
{
    static Random random;
    return &random;
}

void Random::script(const QList<double>& draws)
{
    _script = draws;
    _scriptNext = 0;
}

double Random::unit()
{
    if (_script.isEmpty())
        return _generator.generateDouble();
    // With two draws the position runs 0, 1, 2, and 2 is read as 1.
    const double draw = _script.at(std::min(_scriptNext, _script.size() - 1));
    _scriptNext = std::min(_scriptNext + 1, _script.size());
    return draw;
}
