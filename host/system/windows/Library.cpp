#include "Library.h"

#include "WindowsText.h"

#include <windows.h>

namespace kevhost {
namespace {

const unsigned char* Base(HMODULE module) { return reinterpret_cast<const unsigned char*>(module); }

// One of the tables a loaded module's headers point at (exports, imports).
const IMAGE_DATA_DIRECTORY& Table(HMODULE module, int which) {
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(Base(module) + dos->e_lfanew);
  return nt->OptionalHeader.DataDirectory[which];
}

// The name under which a module exports the function at `address`, read from
// its export table; empty when it exports none there.
std::string ExportedName(HMODULE module, const void* address) {
  const unsigned char* base = Base(module);
  const IMAGE_DATA_DIRECTORY& entry = Table(module, IMAGE_DIRECTORY_ENTRY_EXPORT);
  if (!entry.Size) return "";
  const auto* exports =
      reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
  const auto* functions = reinterpret_cast<const DWORD*>(base + exports->AddressOfFunctions);
  const auto* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
  const auto* ordinals = reinterpret_cast<const WORD*>(base + exports->AddressOfNameOrdinals);
  for (DWORD i = 0; i < exports->NumberOfNames; ++i)
    if (base + functions[ordinals[i]] == address)
      return reinterpret_cast<const char*>(base + names[i]);
  return "";
}

}  // namespace

Library Library::Load(const std::string& path, const Failure& failure) {
  HMODULE module = LoadLibraryW(Wide(path).c_str());
  if (module) return Library(reinterpret_cast<void*>(module));
  throw failure.Because(ErrorText(GetLastError()));
}

void* Library::Find(const char* name) const {
  if (!_handle) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(_handle), name));
}

// GetProcAddress reads the library's own exports only; what it links is
// named in its import table, each of those loaded with it.
void* Library::FindLinked(const char* name) const {
  if (void* own = Find(name)) return own;
  if (!_handle) return nullptr;
  const auto module = static_cast<HMODULE>(_handle);
  const IMAGE_DATA_DIRECTORY& entry = Table(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
  if (!entry.Size) return nullptr;
  const unsigned char* base = Base(module);
  for (auto* import = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + entry.VirtualAddress);
       import->Name; ++import) {
    const HMODULE linked = GetModuleHandleA(reinterpret_cast<const char*>(base + import->Name));
    if (!linked) continue;
    if (const FARPROC found = GetProcAddress(linked, name)) return reinterpret_cast<void*>(found);
  }
  return nullptr;
}

void Library::Close() {
  if (_handle) FreeLibrary(static_cast<HMODULE>(_handle));
  _handle = nullptr;
}

std::string SymbolName(const void* address) {
  HMODULE module = nullptr;
  const DWORD flags =
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
  if (!address || !GetModuleHandleExW(flags, static_cast<LPCWSTR>(address), &module)) return "?";
  const std::string name = ExportedName(module, address);
  return name.empty() ? "?" : name;
}

}  // namespace kevhost
