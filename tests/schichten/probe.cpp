// Includes the header BREVANTO_PROBE_KOPF names from a layer that must not see it: built by the
// layering tests, whose compile must fail for that header alone.
#include BREVANTO_PROBE_KOPF
