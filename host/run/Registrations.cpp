/*
 * Copies the platform's registrations into plain records, in their order; one without an interface
 * metaobject gets an empty interface and the framework name in place of the creation function's
 * symbol.
 */
#include "Registrations.h"

#include "Library.h"
#include "QORMetaClass.h"
#include "QORStandIn.h"

namespace kevhost {

std::vector<Registration> ModuleRegistrations() {
  std::vector<Registration> registrations;
  for (const QORStandIn::Registration& r : QORStandIn::Registrations()) {
    if (r.interfaceMeta)
      registrations.push_back({r.classMeta->GetName(), r.interfaceMeta->GetName(),
                               SymbolName(reinterpret_cast<const void*>(r.create))});
    else
      registrations.push_back({r.classMeta->GetName(), "", r.classMeta->GetFWname()});
  }
  return registrations;
}

}  // namespace kevhost
