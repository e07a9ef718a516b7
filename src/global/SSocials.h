#pragma once

class ISoc;

// The one way to the social-network adapter that the profile names.
class SSocials
{
public:
    static ISoc* getInstance();
};
