// The export mark of the platform library's functions, classes and data.
// A DLL's users must mark what they import: with auto-import off, data such
// as an interface's identifier is otherwise a link error, as with the
// platform's own toolchain. On ELF, the default visibility.
#ifndef QORPlatformExport_h
#define QORPlatformExport_h

#if defined(_WIN32) && defined(QOR_BUILDING_PLATFORM)
#define QOR_PLATFORM_API __declspec(dllexport)
#elif defined(_WIN32)
#define QOR_PLATFORM_API __declspec(dllimport)
#else
#define QOR_PLATFORM_API __attribute__((visibility("default")))
#endif

#endif
