// Queries of the PLM repository.
#ifndef QORAdpProtectedQueryServices_h
#define QORAdpProtectedQueryServices_h

#include "QORIAdpPLMIdentificator.h"
#include "QORUnicodeString.h"

// One object found by a query. Allocated from the platform heap; whoever
// receives a result deletes it.
class QOR_PLATFORM_API QORAdpQueryResult {
 public:
  static void* operator new(size_t size) noexcept;
  static void operator delete(void* p);

  explicit QORAdpQueryResult(QORBaseUnknown* found);
  ~QORAdpQueryResult();
  QORAdpQueryResult(const QORAdpQueryResult&) = delete;
  QORAdpQueryResult& operator=(const QORAdpQueryResult&) = delete;

  // The found object's identificator as a new reference in *id; a failure
  // code, and null there, when the object has none.
  HRESULT GetIdentificator(QORIAdpPLMIdentificator** id);

 private:
  QORBaseUnknown_var _found;
};
using QORListPtrQORAdpQueryResult = QORListPtr<QORAdpQueryResult>;

class QOR_PLATFORM_API QORAdpProtectedQueryServices {
 public:
  // Appends to `results` the parents, with their instances, of the
  // representation reference `id`, filtered by type (`parentType`) and
  // `filter`. The caller deletes the results. A null entry stands for a
  // parent the repository could not give.
  static HRESULT GetParentsWithInstancesFromRepRef(QORIAdpPLMIdentificator* id,
                                                   QORListPtrQORAdpQueryResult& results,
                                                   const QORString& parentType,
                                                   const QORString& filter);
};

#endif
