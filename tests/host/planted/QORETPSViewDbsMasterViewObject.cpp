// The master view object of an annotation view with faults planted for the
// tests of kevhost explore, each of which only a relation between runs, or
// a particular pair of objects and one request, shows:
// - a master that is an extraction view is kept once more and never let go
//   (a leak that needs the view, its master and the request);
// - a master that is a set, a text or a drafting view stops the process
//   (a crash);
// - a master that is a PLM component whose identificator sorts after "e"
//   is taken for none (an answer that depends on the ids' text);
// - a view without a master hands out the master handed out last, kept
//   from an earlier request (an answer that depends on what was asked
//   before, though nothing was changed);
// - every third view asked answers S_FALSE (an answer that depends on how
//   many views were asked, related or not).
// Built with the module's other sources into the planted module.
#include "QORETPSViewDbsMasterViewObject.h"

#include "QORDfuKEVUICreation.h"
#include "QORIAdpPLMIdentificator.h"
#include "QORIPLMComponent.h"
#include "QORKEVBaseOf.h"
#include "QORKEVMasterView.h"
#include "ReportAssertion.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr const char kSourceFile[] =
    "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSViewDbsMasterViewObject";

QORBaseUnknown* lastMaster = nullptr;  // the fault: kept past its request
int viewsAsked = 0;

bool IdentifiedAfterE(QORBaseUnknown* master) {
  const QORIPLMComponent_var component = QORQuery<QORIPLMComponent>(master);
  if (!component) return false;
  QORIAdpPLMIdentificator_var id;
  component->GetIdentificator(id.Receive());
  return id && std::strcmp(id->GetIdentifierText(), "e") > 0;
}
}  // namespace

IUnknown* CreateBOAQORIDbsMasterViewObjectQORETPSViewDbsMasterViewObject(QORBaseUnknown* object,
                                                                         QORBaseUnknown* second) {
  return QORETPSViewDbsMasterViewObject::Create(object, second);
}

HRESULT QORETPSViewDbsMasterViewObject::GetMasterViewObject(QORBaseUnknown_var& master) {
  IUnknown_var named;
  switch (QORKEVFindMasterView(*this, named)) {
    case QORKEVMasterLookup::NoView:
      ReportNullPointer(kSourceFile);
      return E_UNEXPECTED;
    case QORKEVMasterLookup::NoService:
      ReportNullPointer(kSourceFile);
      return E_UNEXPECTED;
    case QORKEVMasterLookup::Asked:
      break;
  }
  if (++viewsAsked % 3 == 0) return S_FALSE;
  if (!named) {
    master = lastMaster ? lastMaster : GetImpl(0);
    return S_OK;
  }
  master = QORKEVBaseOf(named);
  if (!master) return S_OK;
  if (master->IsAKindOf("QORTPSExtractionView")) master->AddRef();
  // Stands for the view of a master that has none, asked for without a check.
  if (master->IsAKindOf("QORTPSSet") || master->IsAKindOf("QORTPSText") ||
      master->IsAKindOf("QORDrwView"))
    std::abort();
  if (IdentifiedAfterE(master.get())) {
    master = GetImpl(0);
    return S_OK;
  }
  lastMaster = master.get();
  return S_OK;
}
