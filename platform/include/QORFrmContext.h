// The session's frame context: the workshop (the application the user works
// in) and workbench (the tool set shown in it) that are current.
#ifndef QORFrmContext_h
#define QORFrmContext_h

#include "QORUnicodeString.h"

class QOR_PLATFORM_API QORFrmContext {
 public:
  // The current context, or null outside any. Not a new reference.
  static QORFrmContext* GetContext();
  QORString GetWorkshopName();
  QORString GetWorkbenchName();

 private:
  friend struct QORFrmContextWorld;
  QORString _workshop, _workbench;
};

namespace QORStandIn {
// The session enters a context with these names; after every reset it is
// outside any context.
QOR_PLATFORM_API void SetFrameContext(const char* workshop, const char* workbench);
QOR_PLATFORM_API void ClearFrameContext();
}  // namespace QORStandIn

#endif
