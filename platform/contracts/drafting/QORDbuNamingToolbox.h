// Naming rules of the drafting application: what a view name may hold and
// how it is kept unique among the names of its context.
#ifndef QORDbuNamingToolbox_h
#define QORDbuNamingToolbox_h

#include "QORPathElement.h"
#include "QORUnicodeString.h"

class QOR_PLATFORM_API QORDbuNamingToolbox {
 public:
  // Rewrites `name` in place into a name acceptable for the object at the
  // leaf of `path` (null: no context known, only the rules on characters
  // apply). Fails, leaving `name` as it was, when no acceptable name can be
  // made of it. The rules are given in QORDbuNamingToolbox.cpp.
  static HRESULT RetrieveCorrectedName(QORPathElement* path, QORUnicodeString& name);
};

#endif
