#ifndef QORDfuKEVUIExport_h
#define QORDfuKEVUIExport_h

// What the module exports: its creation functions and the tooltip-item classes.
#define QOR_KEV_EXPORT __attribute__((visibility("default")))

#endif
