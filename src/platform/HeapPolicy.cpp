/*
 * Sets the heap's top padding under glibc; elsewhere it does nothing.
 */
#include "platform/HeapPolicy.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void HeapPolicy::keepSlack()
{
#if defined(__GLIBC__)
    mallopt(M_TOP_PAD, KEPT_BYTES);
#endif
}
