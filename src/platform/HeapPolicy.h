#pragma once

// How the process's heap gives memory back. A batch of server messages (a large "auth" answer, a
// round of tops) allocates a few hundred kilobytes for a moment; by default the C library hands the
// freed top of the heap back to the system after each batch and takes it again, page fault by page
// fault, on the next one.
class HeapPolicy
{
public:
    // Keeps this much free memory at the top of the heap instead of returning it.
    static constexpr int KEPT_BYTES = 1 << 20;

    static void keepSlack();
};
