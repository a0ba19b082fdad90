/*
 * Answers which views belong to an extraction view. The view itself is both main and owning view,
 * the entries of its view list are the sub-views, and all views are the first followed by the
 * second. AppendViewList fetches the list for both operations that need it and AppendItems copies
 * its entries. Results are appended to the caller's list, which is not cleared here.
 */
#include "QOREQORTPSExtractionView3DMViewsOfComponent.h"

#include "QORDfuKEVUICreation.h"
#include "QORITPSExtractionView.h"
#include "QORKEVBaseOf.h"
#include "QORKEVInterfaces.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] =
    "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QOREQORTPSExtractionView3DMViewsOfComponent";

// Appends each view the list can give, in its order; the others are
// reported and skipped so that one bad entry does not hide the rest.
void AppendItems(QORITPSObjectList& list, QORListValQORBaseUnknown_var& views) {
  // Starts at zero because GetCount's result code is not read: a call that sets nothing leaves the
  // loop with no turns. Indexes run from 0 to count - 1.
  unsigned int count = 0;
  list.GetCount(count);
  for (unsigned int index = 0; index < count; ++index) {
    IUnknown_var item;
    list.GetItem(index, item.Receive());
    if (!item) {
      ReportNullPointer(kSourceFile);
      continue;
    }
    const QORBaseUnknown_var view = QORKEVBaseOf(item);
    item.Reset();
    if (!view) {
      ReportNullHandle(kSourceFile);
      continue;
    }
    views.Append(view);
  }
}

}  // namespace

IUnknown* CreateBOAQORI3DMViewsOfComponentQOREQORTPSExtractionView3DMViewsOfComponent(
    QORBaseUnknown* object, QORBaseUnknown* second) {
  return QOREQORTPSExtractionView3DMViewsOfComponent::Create(object, second);
}

HRESULT QOREQORTPSExtractionView3DMViewsOfComponent::GetAllViews(
    QORListValQORBaseUnknown_var& views) {
  // The view itself goes in first and stays there even when the list cannot be read and
  // E_UNEXPECTED is returned. That failure is reported twice: by AppendViewList with its cause,
  // then here.
  views.Append(GetImpl(0));
  if (AppendViewList(views) == S_OK) return S_OK;
  ReportFalse(kSourceFile);
  return E_UNEXPECTED;
}

HRESULT QOREQORTPSExtractionView3DMViewsOfComponent::GetSubViews(
    QORListValQORBaseUnknown_var& views) {
  return AppendViewList(views);
}

HRESULT QOREQORTPSExtractionView3DMViewsOfComponent::GetMainView(
    QORListValQORBaseUnknown_var& views) {
  views.Append(GetImpl(0));
  return S_OK;
}

HRESULT QOREQORTPSExtractionView3DMViewsOfComponent::GetOwningView(
    QORListValQORBaseUnknown_var& views) {
  return GetMainView(views);
}

HRESULT QOREQORTPSExtractionView3DMViewsOfComponent::GetAdditionalViews(
    QORListValQORBaseUnknown_var&) {
  // There are no additional views to give, which counts as success with the caller's list
  // untouched.
  return S_OK;
}

// S_OK means that the list was obtained, not that each entry was usable: of three entries with one
// null, two are appended, one is reported, and the answer is still S_OK.
HRESULT QOREQORTPSExtractionView3DMViewsOfComponent::AppendViewList(
    QORListValQORBaseUnknown_var& views) {
  QORITPSExtractionView_var extraction =
      QORQuery<QORITPSExtractionView>(this, QORKEVInterfaces::IID_QORITPSExtractionView);
  if (!extraction) {
    ReportNullPointer(kSourceFile);
    return E_UNEXPECTED;
  }
  QORITPSObjectList_var list;
  extraction->GetViewList(list.Receive());
  extraction.Reset();
  if (!list) {
    ReportNullPointer(kSourceFile);
    return E_UNEXPECTED;
  }
  AppendItems(*list, views);
  return S_OK;
}
