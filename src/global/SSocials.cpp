#include "global/SSocials.h"

#include "TidewardenProfile.h"

ISoc* SSocials::getInstance()
{
    return TidewardenProfile::getInstance()->CSoc()();
}
