#include "components/invitefriends/GPopUpLoginToFB.h"

#include "global/SSocials.h"
#include "sounds/SSounds.h"

GPopUpLoginToFB::GPopUpLoginToFB()
{
    setWidth(DESIGN_WIDTH);
    setHeight(DESIGN_HEIGHT);
}

void GPopUpLoginToFB::login()
{
    SSocials::loginFB();
    SSounds::getInstance()->play(SSounds::click);
    close();
}

void GPopUpLoginToFB::cancel()
{
    SSounds::getInstance()->play(SSounds::clickCancel);
    close();
}
