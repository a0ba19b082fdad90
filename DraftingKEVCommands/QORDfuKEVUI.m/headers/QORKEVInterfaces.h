// The three annotation interfaces that the module identifies and files: their
// identifiers and the module's own meta objects for them.
#ifndef QORKEVInterfaces_h
#define QORKEVInterfaces_h

#include "QORMetaClass.h"

namespace QORKEVInterfaces {

extern const IID IID_QORITPSView;            // {83AC740F-1500-11D4-949B-0004AC96129F}
extern const IID IID_QORITPSExtractionView;  // {0FB2C0F4-EF6D-4813-8950-6A61BC87F795}
extern const IID IID_QORIKEVSet;             // {4AAD053D-6478-4A49-B58C-D1CA77769EDB}

QORMetaClass* QORITPSViewMeta();
QORMetaClass* QORITPSExtractionViewMeta();
QORMetaClass* QORIKEVSetMeta();

}  // namespace QORKEVInterfaces

#endif
