#include "global/SSocials.h"

#include "tidewarden.h"

ISoc* SSocials::getInstance()
{
    return tidewarden::getInstance()->CSoc()();
}
