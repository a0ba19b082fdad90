#include "Registrations.h"

#include "ModuleLoader.h"
#include "QORMetaClass.h"
#include "QORStandIn.h"

namespace kevhost {

void PrintRegistrations(std::ostream& out) {
  int row = 0;
  for (const QORStandIn::Registration& r : QORStandIn::Registrations()) {
    out << ++row << '\t' << r.classMeta->GetName() << '\t';
    if (r.interfaceMeta)
      out << r.interfaceMeta->GetName() << '\t'
          << SymbolName(reinterpret_cast<const void*>(r.create));
    else
      out << "(identifier)" << '\t' << r.classMeta->GetFWname();
    out << '\n';
  }
}

}  // namespace kevhost
