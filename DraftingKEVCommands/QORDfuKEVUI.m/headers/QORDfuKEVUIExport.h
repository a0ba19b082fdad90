#ifndef QORDfuKEVUIExport_h
#define QORDfuKEVUIExport_h

// What the module exports: its creation functions and the tooltip-item
// classes. Its users (the markup code) import them: the classes' static
// meta objects are data, which a DLL's user reaches only through an import.
#if defined(_WIN32) && defined(QOR_BUILDING_MODULE)
#define QOR_KEV_EXPORT __declspec(dllexport)
#elif defined(_WIN32)
#define QOR_KEV_EXPORT __declspec(dllimport)
#else
#define QOR_KEV_EXPORT __attribute__((visibility("default")))
#endif

#endif
