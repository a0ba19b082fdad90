// Basic types of the platform's component object modeler: result codes,
// globally unique identifiers, and the platform library's export mark.
#ifndef QORPlatformTypes_h
#define QORPlatformTypes_h

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "QORPlatformExport.h"

typedef int32_t HRESULT;
typedef uint32_t ULONG;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);

inline bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline bool FAILED(HRESULT hr) { return hr < 0; }

struct GUID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
};
typedef GUID IID;
typedef GUID CLSID;

inline bool operator==(const GUID& a, const GUID& b) {
  return std::memcmp(&a, &b, sizeof(GUID)) == 0;
}
inline bool operator!=(const GUID& a, const GUID& b) { return !(a == b); }

// Type-of-class codes of meta objects.
constexpr int QOR_TYPE_IMPLEMENTATION = 1;
constexpr int QOR_TYPE_DATA_EXTENSION = 4;
constexpr int QOR_TYPE_TIE = 7;
constexpr int QOR_TYPE_INTERFACE = 8;

#endif
