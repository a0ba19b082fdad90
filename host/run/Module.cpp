#include "Module.h"

#include "Library.h"
#include "ModuleLocation.h"
#include "QORStandIn.h"

#include <optional>

namespace kevhost {
namespace {

std::optional<Library> module, markup;

// A function the module exports, through which the markup code's own link
// to the module is told apart from another copy of it, and the module from
// another library.
constexpr const char* kModuleWitness = "CreateBOAQORI3DMTooltipItemQOR3DMTooltipItemDmtDoc";

// What keeps the markup code from being had is the module's trouble, never
// the scene's that wanted a tooltip item.
const Library& Markup() {
  if (markup) return *markup;
  const std::string path = MarkupPath();
  const Failure failure(kTrouble, path, "", "cannot load the markup code");
  if (!module) throw failure.Because("the module is not loaded");
  // The markup code links the module by its library name: loaded already,
  // it is the same module, unless the one loaded goes by another name.
  Library loaded = Library::Load(path, failure);
  if (loaded.FindLinked(kModuleWitness) != module->Find(kModuleWitness)) {
    loaded.Close();
    throw failure.Because("it links another module than the one loaded");
  }
  return markup.emplace(loaded);
}

}  // namespace

void LoadModule(const std::string& path) {
  if (module) return;
  Library loaded = Library::Load(path, Failure(kTrouble, path, "", "cannot load the module"));
  // The module files its classes in the dictionary as it loads; a library
  // that filed nothing and has none of its functions is another library.
  if (QORStandIn::Registrations().empty() && !loaded.Find(kModuleWitness)) {
    loaded.Close();
    throw Failure(kTrouble, path, "",
                  "not the module: loading it filed no registration, and it has none of the "
                  "module's creation functions");
  }
  module = loaded;
}

void* MarkupFunction(const char* name) {
  void* function = Markup().Find(name);
  if (!function)
    throw Failure(kTrouble, MarkupPath(), "", "the markup code exports no " + std::string(name));
  return function;
}

}  // namespace kevhost
