#include "platform/Random.h"

Random* Random::get()
{
    static Random random;
    return &random;
}
