#include "QORETPSSetContextualMenuInfos.h"

#include "QORDfuKEVUICreation.h"
#include "QORIDbsViewsOfComponent.h"
#include "QORIDftCheckableObject.h"
#include "QORIKEVSet.h"
#include "QORSysSettingRepository.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] =
    "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSSetContextualMenuInfos";

// The setting value that forbids every root upgrade.
constexpr int kPreventRootUpgrade = 1;
}  // namespace

IUnknown* CreateBOAQORIDftContextualMenuInfosQORETPSSetContextualMenuInfos(QORBaseUnknown* object,
                                                                           QORBaseUnknown* second) {
  return QORETPSSetContextualMenuInfos::Create(object, second);
}

HRESULT QORETPSSetContextualMenuInfos::AllowReservedAction() { return E_NOTIMPL; }

// A set's view texts are its views'; the generic rule applies unchanged.
HRESULT QORETPSSetContextualMenuInfos::AllowViewTextAlignment() {
  return AllowViewTextAlignmentGeneric();
}

// The editor setting is read at every call, so that a change takes effect at once.
HRESULT QORETPSSetContextualMenuInfos::AllowRootUpgrade() {
  QORSysSettingRepository* settings = QORSysSettingRepository::GetRepository("QORTPSEditor", 0);
  if (!settings) {
    ReportNullPointer(kSourceFile);
    return E_UNEXPECTED;
  }
  int prevent = 0;
  if (settings->ReadAttr("PreventRootUpgrade", &prevent, 1) != 1) {
    // Unreadable: refuse rather than upgrade against the user's wish.
    ReportFalse(kSourceFile);
    return S_FALSE;
  }
  if (prevent == kPreventRootUpgrade) return S_FALSE;
  QORIKEVSet_var set = QORQuery<QORIKEVSet>(GetImpl(0));
  if (!set) {
    ReportNullHandle(kSourceFile);
    return E_UNEXPECTED;
  }
  unsigned char upgradable = 0;
  set->IsUpgradable(upgradable);
  return upgradable ? S_OK : S_FALSE;
}

// The history may be deleted while any of the set's views is checked.
HRESULT QORETPSSetContextualMenuInfos::AllowDeleteDisplayViewHistory() {
  QORIDbsViewsOfComponent_var viewsOf = QORQuery<QORIDbsViewsOfComponent>(GetImpl(0));
  if (!viewsOf) {
    ReportNullHandle(kSourceFile);
    return E_UNEXPECTED;
  }
  QORListValQORBaseUnknown_var views;
  if (viewsOf->GetSubViews(views, 0) < 0) {
    ReportFalse(kSourceFile);
    return E_UNEXPECTED;
  }
  if (viewsOf->GetAdditionalViews(views, 0) < 0) {
    ReportFalse(kSourceFile);
    return E_UNEXPECTED;
  }
  for (int i = views.Size(); i >= 1; --i) {
    QORIDftCheckableObject_var checkable = QORQuery<QORIDftCheckableObject>(views[i]);
    if (checkable && checkable->IsChecked()) return S_OK;
  }
  return S_FALSE;
}
