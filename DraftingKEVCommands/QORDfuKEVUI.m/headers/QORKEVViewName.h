// The view name of annotation views and extraction views in the view-properties
// dialog and for knowledge access. The platform's adapter answers for the
// objects whose names it keeps itself; for the others the name is the
// object's alias, corrected by the naming rules when it changes.
//
// Each extension calls its adapter and hands the answer here, with the site
// its reports name.
#ifndef QORKEVViewName_h
#define QORKEVViewName_h

#include "QORBaseUnknown.h"
#include "QORUnicodeString.h"
#include "ReportAssertion.h"

namespace QORKEVViewName {

// `adapterAnswer` is what the adapter's DoGetViewNameForKBX answered after filling `name`.
HRESULT Get(QORBaseUnknown* object, HRESULT adapterAnswer, QORUnicodeString& name,
            unsigned char& handled, const ReportSite& site);
// `adapterAnswer` is what the adapter's DoSetViewNameForKBX answered for `name`.
HRESULT Set(QORBaseUnknown* object, HRESULT adapterAnswer, const QORUnicodeString& name,
            const ReportSite& site);

}  // namespace QORKEVViewName

#endif
