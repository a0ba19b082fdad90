// The export mark of the markup library's factories.
#ifndef QORMarkupExport_h
#define QORMarkupExport_h

#if defined(_WIN32) && defined(QOR_BUILDING_MARKUP)
#define QOR_MARKUP_API __declspec(dllexport)
#elif defined(_WIN32)
#define QOR_MARKUP_API __declspec(dllimport)
#else
#define QOR_MARKUP_API __attribute__((visibility("default")))
#endif

#endif
